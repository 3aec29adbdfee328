// vorlane-tool's standard output that cannot be written (/dev/full, a full
// file system): every verb that prints fails with exit status 1 and one line
// on standard error, never with the success of a cut or lost output.

#include "test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>

using namespace vorlane;
using namespace vorlane::test;

namespace {

const QString kWriteError = "vorlane-tool: write error: No space left on device\n";

// Files every case can use, below `dir`: a catalogue, a favorites list of
// one entry, history files, an emulator program on PATH, a picture folder,
// the builder's and the ROM tools' inputs.
class ToolOutput : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::copy(fixturePath("catalogue/fixtures/builder_four.xml"), path("Vorlane.xml"));
        writeFile(path("history.dat"), "$info=pacman\n$bio\nA game.\n$end\n");
        writeFile(path("mameinfo.dat"), "$info=pacman\n$mame\nNotes.\n$end\n");
        writeFile(path("bin/mame"), "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(path("bin/mame"), QFile::permissions(path("bin/mame")) | QFile::ExeOwner);
        writeFile(path("snap/pacman.png"), "png");
        writeFile(path("listfull.txt"), "Name:             Description:\npacman           \"Pac-Man\"\n");
        writeFile(path("roms/pacman.zip"), "zip");
        writeFile(path("roms/other.zip"), "zip");
        QDir().mkpath(path("moved"));
        QDir().mkpath(path("scripts"));
        writeFile(path("verifyroms.txt"), "romset pacman is good\n1 romsets found, 1 were OK.\n");
        const ToolRun added = run({"favorites", "add", "pacman", "--catalogue", path("Vorlane.xml")});
        ASSERT_EQ(added.status, 0) << added.err.toStdString();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // vorlane-tool with `args`, standard output into `output` (a pipe when
    // empty), its own settings and the emulator program on PATH.
    ToolRun run(const QStringList& args, const QString& output = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("PATH", path("bin") + ":/usr/bin:/bin");
        p.setProcessEnvironment(env);
        if (!output.isEmpty()) p.setStandardOutputFile(output);
        p.start(toolPath(), args);
        return finishToolRun(p, 60000);
    }

    // The arguments of every verb that prints on standard output.
    std::vector<QStringList> printingRuns() const {
        const QString builder = fixturePath("utility/fixtures/builder/");
        return {
            {"list", path("Vorlane.xml")},
            {"favorites", "list"},
            {"history", "pacman", "--history", path("history.dat"), "--mameinfo", path("mameinfo.dat")},
            {"launch-args", "pacman"},
            {"picture", "pacman", "--folder", path("snap")},
            {"build-catalogue", builder + "game.xml", builder + "mame32jp.lst", "-o", path("built.xml")},
            {"existence-report", path("listfull.txt"), path("roms"), "-o", path("report.txt")},
            {"separate-roms", path("listfull.txt"), path("roms"), path("moved"), "--dry-run"},
            {"convert-verifyroms", path("verifyroms.txt"), "-o", path("verifyroms.html")},
            {"make-script", "pacman", "--format", "0", "--emulator", "0", "--filename", "0", "-o", path("scripts")},
            {"--help"},
            {"--version"},
        };
    }

    TempDir dir;
};

}  // namespace

TEST_F(ToolOutput, EveryVerbFailsWhenItsOutputCannotBeWritten) {
    for (const QStringList& args : printingRuns()) {
        const std::string name = args.join(' ').toStdString();
        // The fixture is right: the verb succeeds and prints.
        const ToolRun good = run(args, path("stdout.txt"));
        EXPECT_EQ(good.status, 0) << name << ": " << good.err.toStdString();
        EXPECT_GT(QFileInfo(path("stdout.txt")).size(), 0) << name;

        const ToolRun full = run(args, "/dev/full");
        EXPECT_EQ(full.status, 1) << name << ": " << full.err.toStdString();
        EXPECT_TRUE(full.err.endsWith(kWriteError)) << name << ": " << full.err.toStdString();
        EXPECT_EQ(full.err.count(QStringLiteral("write error")), 1) << name;
    }
}

TEST_F(ToolOutput, OutputCutByAFullFileSystemIsAFailure) {
    FullFileSystem fs(64 * 1024);
    if (!fs.available()) GTEST_SKIP() << fs.skipReason().toStdString();
    // A history entry of 200 KB: more than the file system has room for.
    QByteArray entry = "$info=pacman\n$bio\n";
    for (int i = 0; i < 4000; ++i) entry += "A line of the game's long history, line " + QByteArray::number(i) + ".\n";
    writeFile(path("history.dat"), entry + "$end\n");
    fs.fill();
    const QStringList args = {"history",           "pacman",     "--history",
                              path("history.dat"), "--mameinfo", path("mameinfo.dat")};
    const ToolRun r = run(args, fs.filePath("out.txt"));
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.endsWith(kWriteError)) << r.err.toStdString();
    EXPECT_LT(QFileInfo(fs.filePath("out.txt")).size(), entry.size());
}

TEST_F(ToolOutput, ClosedStandardOutputIsNoFailureWhenNothingIsPrinted) {
    // "favorites add" prints nothing: standard output closed from the start
    // does not matter to it.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", path("config"));
    p.setProcessEnvironment(env);
    p.start("/bin/sh", {"-c", "exec \"$0\" \"$@\" >&-", toolPath(), "favorites", "remove", "pacman"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // What has to be printed fails there.
    p.start("/bin/sh", {"-c", "exec \"$0\" \"$@\" >&-", toolPath(), "--version"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().startsWith("vorlane-tool: write error: "));
}
