// The file-reading verbs of vorlane-tool against inputs that are no regular
// file (a FIFO, a folder, a device) and against malformed files: every run
// ends promptly with a clear status, never waits on a FIFO and never writes
// an output from input it could not read. The fast part of the attack
// harness; bench/utility/attack.sh runs the long one. A verb asked for its
// help prints its usage instead.

#include "test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

using namespace vorlane;
using namespace vorlane::test;

namespace {

struct Verb {
    const char* name;
    // The arguments with `input` as the file under attack; `good` holds
    // well-formed companions, `out` is the output path.
    std::function<QStringList(const QString& input, const QString& good, const QString& out)> args;
};

const Verb kVerbs[] = {
    {"list",
     [](const QString& in, const QString&, const QString&) {
         return QStringList{"list", in};
     }},
    {"build-catalogue-listxml",
     [](const QString& in, const QString& good, const QString& out) {
         return QStringList{"build-catalogue", in, good + "/mame32jp.lst", "-o", out};
     }},
    {"build-catalogue-mame32jp",
     [](const QString& in, const QString&, const QString& out) {
         return QStringList{"build-catalogue", fixturePath("utility/fixtures/builder/game.xml"), in, "-o", out};
     }},
    {"existence-report",
     [](const QString& in, const QString& good, const QString& out) {
         return QStringList{"existence-report", in, good + "/roms", "-o", out};
     }},
    {"separate-roms",
     [](const QString& in, const QString& good, const QString&) {
         return QStringList{"separate-roms", in, good + "/roms", good + "/moved"};
     }},
    {"convert-verifyroms",
     [](const QString& in, const QString&, const QString& out) {
         return QStringList{"convert-verifyroms", in, "-o", out};
     }},
    {"history",
     [](const QString& in, const QString& good, const QString&) {
         return QStringList{"history", "pacman", "--history", in, "--mameinfo", good + "/mameinfo.dat"};
     }},
    {"mameinfo",
     [](const QString& in, const QString& good, const QString&) {
         return QStringList{"history", "pacman", "--history", good + "/history.dat", "--mameinfo", in};
     }},
};

void PrintTo(const Verb& v, std::ostream* os) { *os << v.name; }

class BadInputs : public ::testing::TestWithParam<Verb> {
protected:
    void SetUp() override {
        writeFile(good.filePath("mame32jp.lst"), "pacman\tPac\n");
        writeFile(good.filePath("roms/pacman.zip"), "zip");
        writeFile(good.filePath("roms/unknown.zip"), "zip");
        QDir().mkpath(good.filePath("moved"));
        writeFile(good.filePath("history.dat"), "$info=pacman\n$bio\nA game.\n$end\n");
        writeFile(good.filePath("mameinfo.dat"), "$info=pacman\n$mame\nNotes.\n$end\n");
    }
    ToolRun run(const QString& input) {
        QElapsedTimer t;
        t.start();
        const ToolRun r =
            runToolProgram(GetParam().args(input, good.path(), out.filePath("out.txt")), out.filePath("config"), 20000);
        EXPECT_LT(t.elapsed(), 15000) << input.toStdString();
        return r;
    }
    TempDir good, out, attack;
};

// vorlane-tool run with each "@FF@" in its arguments replaced by the byte
// 0xFF, which is no UTF-8 and which QProcess cannot pass itself.
ToolRun runWithByteFF(const QStringList& args, const QString& configHome) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    p.setProcessEnvironment(env);
    const QString script =
        QStringLiteral(R"(ff=$'\xff'; a=(); for x in "$@"; do a+=("${x//@FF@/$ff}"); done; exec "${a[@]}")");
    p.start(QStringLiteral("/bin/bash"), QStringList{"-c", script, "bash", toolPath()} + args);
    return finishToolRun(p, 20000);
}

// The message for an argument that cannot name a file exactly.
QString notExactly(const char* verb, const QString& argument) {
    return QStringLiteral(
               "vorlane-tool %1: %2 cannot name a file exactly: it is not valid in the locale's encoding "
               "(UTF-8)\n")
        .arg(QLatin1String(verb), QString(argument).replace("@FF@", "\\xff"));
}

}  // namespace

// A name whose bytes are no text in the locale's encoding would be read as
// another file (with U+FFFD in the byte's place): refused.
TEST_P(BadInputs, AnInputNameThatIsNoValidTextIsRefused) {
    const QString input = attack.filePath("in@FF@");
    // The names the argument would otherwise turn into.
    for (const char* twin : {"in\xef\xbf\xbd", "in?"}) writeFile(attack.filePath(QString::fromUtf8(twin)), "");
    const ToolRun r =
        runWithByteFF(GetParam().args(input, good.path(), out.filePath("out.txt")), out.filePath("config"));
    EXPECT_EQ(r.status, 2) << r.err.toStdString();
    EXPECT_EQ(r.err, notExactly(GetParam().args({}, {}, {})[0].toLatin1().constData(), input));
    EXPECT_FALSE(QFile::exists(out.filePath("out.txt")));
    EXPECT_EQ(QDir(good.filePath("roms")).count(), 4u);
}

TEST_P(BadInputs, WhatIsNoRegularFileIsRefusedAtOnce) {
    const QString fifo = attack.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkpath(attack.filePath("folder"));
    for (const QString& input : {fifo, attack.filePath("folder"), QStringLiteral("/dev/zero")}) {
        const ToolRun r = run(input);
        EXPECT_EQ(r.status, 1) << input.toStdString() << ": " << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out.filePath("out.txt"))) << input.toStdString();
        EXPECT_EQ(QDir(good.filePath("roms")).count(), 4u);  // ".", "..", two ROMs: nothing moved
    }
}

TEST_P(BadInputs, MalformedFilesEndWithAClearStatusAndNoCrash) {
    QByteArray random(64 * 1024, '\0');
    quint32 seed = 7;
    for (char& c : random) c = char((seed = seed * 1664525u + 1013904223u) >> 24);
    const QByteArray cases[] = {
        "",
        random,
        QByteArray("\xff\xfe<\0m\0a\0m\0e\0>\0", 14),
        "<mame><machine name=\"pacman\"><description>cut",
        "<mame><machine name=\"a\x1b[2J\"><description>\x01\x02&bogus;</description></machine></mame>",
        "$info=pacman\n$bio\n" + QByteArray(300000, 'x'),
        QByteArray(1 << 20, '\n'),
    };
    int i = 0;
    for (const QByteArray& bytes : cases) {
        const QString input = writeFile(attack.filePath(QStringLiteral("case%1").arg(i++)), bytes);
        const ToolRun r = run(input);
        EXPECT_TRUE(r.status == 0 || r.status == 1) << i << ": status " << r.status << " " << r.err.toStdString();
        if (r.status == 1) {  // said on stderr (the history verb says it in its text)
            EXPECT_FALSE((r.err + r.out).trimmed().isEmpty()) << i;
        }
        EXPECT_EQ(QDir(good.filePath("roms")).count(), 4u) << i;  // no list of these names moves a ROM
        QFile::remove(out.filePath("out.txt"));
    }
}

TEST_P(BadInputs, InputsFarLargerThanAnyRealFileAreRefusedUnread) {
    // 4 GB that take no room on disk and would all be read.
    const QString sparse = attack.filePath("sparse");
    QFile f(sparse);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(4) << 30));
    f.close();
    const ToolRun r = run(sparse);
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_TRUE((r.err + r.out).contains("File too large (4096.0 MB; at most ")) << (r.err + r.out).toStdString();
    EXPECT_FALSE(QFile::exists(out.filePath("out.txt")));
    EXPECT_EQ(QDir(good.filePath("roms")).count(), 4u);
}

TEST(BadSettings, ASettingsFileFarLargerThanAnyRealOneIsRefusedUnread) {
    TempDir config;
    QDir().mkpath(config.filePath("Vorlane"));
    QFile f(config.filePath("Vorlane/Vorlane.conf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(4) << 30));
    f.close();
    const ToolRun r = runToolProgram({"--version"}, config.path(), 20000);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.contains("could not be read (File too large (4096.0 MB; at most 64 MB))")) << r.err.toStdString();
}

TEST(BadFavorites, AFavoritesFileFarLargerThanAnyRealOneIsRefusedUnread) {
    TempDir config;
    QDir().mkpath(config.filePath("Vorlane"));
    QFile f(config.filePath("Vorlane/org.vorlane.Vorlane_Favorites.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(4) << 30));
    f.close();
    const ToolRun r = runToolProgram({"favorites", "list"}, config.path(), 20000);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("File too large (4096.0 MB; at most 256 MB)")) << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Verbs, BadInputs, ::testing::ValuesIn(kVerbs), [](const auto& testCase) {
    std::string n = testCase.param.name;
    for (char& c : n)
        if (c == '-') c = '_';
    return n;
});

// "VERB --help" is no bad input: every verb the tool lists prints its own
// usage line on stdout and exits 0, whatever else is on the command line.
TEST(ToolHelp, EveryVerbPrintsItsUsageAndExitsZero) {
    TempDir config;
    const ToolRun all = runToolProgram({"--help"}, config.path());
    ASSERT_EQ(all.status, 0);
    const QRegularExpression line(QStringLiteral("^(?:Usage:|  or:) +vorlane-tool (([a-z][a-z-]*).*)$"),
                                  QRegularExpression::MultilineOption);
    int verbs = 0;
    for (auto it = line.globalMatch(all.out); it.hasNext(); ++verbs) {
        const QRegularExpressionMatch m = it.next();
        const QString verb = m.captured(2), usage = m.captured(1);
        for (const QStringList& args :
             {QStringList{verb, "--help"}, QStringList{verb, "-h"}, QStringList{verb, "no-such-file", "--help"}}) {
            const ToolRun r = runToolProgram(args, config.path());
            EXPECT_EQ(r.status, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
            EXPECT_EQ(r.out, QStringLiteral("Usage: vorlane-tool %1\n").arg(usage)) << args.join(' ').toStdString();
            EXPECT_TRUE(r.err.isEmpty()) << args.join(' ').toStdString() << ": " << r.err.toStdString();
        }
    }
    EXPECT_GT(verbs, 1) << all.out.toStdString();
}

// The same for outputs and option values: nothing is written under another
// name, and a valid non-ASCII name is taken as it is.
TEST(BadArguments, OutputsAndOptionValuesThatAreNoValidTextAreRefused) {
    TempDir dir, config;
    const QString listxml = fixturePath("utility/fixtures/builder/game.xml");
    const QString japanese = fixturePath("utility/fixtures/builder/mame32jp.lst");
    const QString listfull = writeFile(dir.filePath("listfull.txt"), "Name: Description:\npacman \"Pac-Man\"\n");
    writeFile(dir.filePath("roms/pacman.zip"), "zip");
    const QString verifyroms = writeFile(dir.filePath("verify.txt"), "romset pacman is good\n");
    const QString history = writeFile(dir.filePath("h\xef\xbf\xbd.dat"), "$info=pacman\n$bio\nA game.\n$end\n");
    QDir().mkpath(dir.filePath("scripts\xef\xbf\xbd"));
    const struct {
        QStringList args;
        int status;
    } cases[] = {
        {{"build-catalogue", listxml, japanese, "-o", dir.filePath("out@FF@.xml")}, 2},
        {{"existence-report", listfull, dir.filePath("roms"), "-o", dir.filePath("out@FF@.txt")}, 2},
        {{"convert-verifyroms", verifyroms, "-o", dir.filePath("out@FF@.txt")}, 2},
        {{"make-script", "pacman", "--format", "0", "--emulator", "0", "--filename", "0", "-o",
          dir.filePath("scripts@FF@")},
         2},
        {{"history", "pacman", "--history=" + dir.filePath("h@FF@.dat"), "--mameinfo", history}, 2},
        {{"history", "pacman", "--history", history, "--mameinfo", history}, 0},  // the file by its own name
        {{"convert-verifyroms", verifyroms, "-o", dir.filePath("caf\xc3\xa9.txt")}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun r = runWithByteFF(c.args, config.path());
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        if (c.status == 2) {
            const auto bad =
                std::find_if(c.args.begin(), c.args.end(), [](const QString& a) { return a.contains("@FF@"); });
            EXPECT_EQ(r.err, notExactly(c.args[0].toLatin1().constData(), *bad));
        }
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("caf\xc3\xa9.txt")));
    QStringList written = QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    written.sort();
    EXPECT_EQ(written, (QStringList{"caf\xc3\xa9.txt", "h\xef\xbf\xbd.dat", "listfull.txt", "verify.txt"}));
    EXPECT_TRUE(QDir(dir.filePath("scripts\xef\xbf\xbd")).isEmpty());
}
