// The emulator's -verifysoftlist: its lines read, a run in the background
// with its end in every form (summary, nothing found, killed, nothing
// printed, cancelled), the results kept per emulator version and ROM
// folder, and the real emulator on a bad dump.

#include "software/software_audit.h"
#include "software/software_list.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// Feeds single output lines to the parser, then drives SoftwareAudit with small shell scripts that
// play the emulator, so each kind of ending can be produced at will. The spies are attached before
// start(), and the event loop turns until finished or failed arrives; the second argument of
// finished holds the ListAudit, that of failed the message. Saved results make a round trip
// through a temporary folder. The last test repeats the run with an installed emulator and then
// through the command line tool, and is skipped where the emulator or its hash file is absent.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vorlane;

// For a line that is no verdict, the last three fields are placeholders: the test returns before
// it looks at them.
struct VerdictCase {
    const char* line;
    bool isVerdict;
    const char* list;
    const char* software;
    bool available;
};

class SoftwareVerdictLine : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(SoftwareVerdictLine, IsReadAsTheEmulatorMeansIt) {
    const auto v = parseSoftwareVerdict(QString::fromUtf8(GetParam().line));
    ASSERT_EQ(v.has_value(), GetParam().isVerdict) << GetParam().line;
    // The assertion above has already stopped on a mismatch, so an empty value here is the
    // expected answer and there is nothing to dereference.
    if (!v) return;
    EXPECT_EQ(v->list, GetParam().list);
    EXPECT_EQ(v->software, GetParam().software);
    EXPECT_EQ(v->available, GetParam().available);
}

// A verdict must match to its very end: "is good enough" starts like one and is refused. "Best
// available" counts as available, and a romset without a list before the colon is no verdict.
INSTANTIATE_TEST_SUITE_P(
    Lines, SoftwareVerdictLine,
    ::testing::Values(VerdictCase{"romset nes:smb is good", true, "nes", "smb", true},
                      VerdictCase{"romset nes:smb is bad", true, "nes", "smb", false},
                      VerdictCase{"romset hp9831_rom:matrix is best available", true, "hp9831_rom", "matrix", true},
                      VerdictCase{"romset smb is good", false, "", "", false},
                      VerdictCase{"nes:smb     : pal-sm-0 prg (32768 bytes) - INCORRECT CHECKSUM:", false, "", "",
                                  false},
                      VerdictCase{"5 romsets found in 662 software lists, 4 were OK.", false, "", "", false},
                      VerdictCase{"no romsets found for software list \"gx4000\"!", false, "", "", false},
                      VerdictCase{"romset nes:smb is good enough", false, "", "", false}));

namespace {

// The run starts this path directly as a program, so the file needs its executable bit; the other
// permission bits are kept as they were.
QString script(const QString& path, const QByteArray& body) {
    test::writeFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

}  // namespace

// The two lists must be written in sorted order, since the test sorts what it gets before
// comparing. The message is looked at when finishes is false.
struct RunCase {
    const char* description;
    QByteArray body;
    bool finishes;
    QStringList available;
    QStringList bad;
    const char* message;  // of a failure
};

class SoftwareAuditRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(SoftwareAuditRun, EndsWithAResultOrSaysWhy) {
    test::TempDir dir;
    const QString program = script(dir.filePath("mame"), GetParam().body);
    SoftwareAudit audit;
    // Both spies exist before start(), so a script that ends at once cannot send its signal
    // unseen.
    QSignalSpy finished(&audit, &SoftwareAudit::finished);
    QSignalSpy failed(&audit, &SoftwareAudit::failed);
    ASSERT_TRUE(audit.start(program, "nes", dir.filePath("roms"), 3));
    // Waiting for either signal lets an unexpected failure end the wait at once instead of using
    // up the 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 20000));
    ASSERT_EQ(finished.size(), GetParam().finishes ? 1 : 0);
    if (GetParam().finishes) {
        const auto result = finished[0][1].value<ListAudit>();
        // The results are sets without a fixed order, so they are turned into sorted lists to
        // compare.
        QStringList available(result.available.begin(), result.available.end());
        QStringList bad(result.bad.begin(), result.bad.end());
        available.sort();
        bad.sort();
        EXPECT_EQ(available, GetParam().available);
        EXPECT_EQ(bad, GetParam().bad);
    } else {
        ASSERT_EQ(failed.size(), 1);
        EXPECT_TRUE(failed[0][1].toString().contains(GetParam().message)) << failed[0][1].toString().toStdString();
    }
}

// The exit code does not decide alone: 2 after a summary or after "no romsets found" is a result,
// while 0 with no output is a failure. In the first case other:x is good but belongs to another
// list, so just proto and zelda are available. In the killed case one good verdict was printed,
// yet without the end of the run it gives no result.
INSTANTIATE_TEST_SUITE_P(
    Runs, SoftwareAuditRun,
    ::testing::Values(
        RunCase{"verdicts and summary",
                "echo 'nes:smb : a.prg (32768 bytes) - INCORRECT CHECKSUM:'\necho 'romset nes:smb is bad'\n"
                "echo 'romset nes:zelda is good'\necho 'romset nes:proto is best available'\n"
                "echo 'romset other:x is good'\necho '4 romsets found in 1 software lists, 2 were OK.'\nexit 2\n",
                true,
                {"proto", "zelda"},
                {"smb"},
                ""},
        RunCase{"nothing found", "echo 'no romsets found for software list \"nes\"!'\nexit 2\n", true, {}, {}, ""},
        RunCase{
            "killed halfway", "echo 'romset nes:zelda is good'\nkill -9 $$\n", false, {}, {}, "stopped by a signal"},
        RunCase{"printing nothing", "exit 0\n", false, {}, {}, "printed nothing"},
        RunCase{"an error of its own",
                "echo 'Unknown option: -verifysoftlist'\nexit 1\n",
                false,
                {},
                {},
                "Unknown option: -verifysoftlist"}),
    [](const ::testing::TestParamInfo<RunCase>& c) { return test::caseName(c.param.description); });

TEST(SoftwareAuditRun, CancelEndsTheRunWithoutAResult) {
    test::TempDir dir;
    // With exec, sleep takes over the shell's own process, so ending that process leaves no child
    // sleeping on for 30 seconds.
    const QString program = script(dir.filePath("mame"), "echo 'romset nes:smb is good'\nexec sleep 30\n");
    SoftwareAudit audit;
    QSignalSpy finished(&audit, &SoftwareAudit::finished);
    QSignalSpy cancelled(&audit, &SoftwareAudit::cancelled);
    QSignalSpy progress(&audit, &SoftwareAudit::progressChanged);
    ASSERT_TRUE(audit.start(program, "nes", {}, 2));
    ASSERT_TRUE(progress.wait(10000));
    // Waits until the one verdict has been counted, so the cancel falls in the middle of a run
    // that has already given something. The wait before it makes sure last() has a signal to
    // return.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.last().at(0).toInt() == 1; }, 10000));
    audit.cancel();
    // No event loop runs between cancel() and these checks, so the signal and the stopped state
    // must both be there when cancel() returns.
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_FALSE(audit.isRunning());
    // Gives a late end of the process time to arrive; it must not turn into a result after the
    // cancel.
    QTest::qWait(100);
    EXPECT_TRUE(finished.isEmpty());
}

TEST(SoftwareAudits, AreKeptPerEmulatorVersionAndRomFolderAndAnUnreadableFileIsLeftAlone) {
    test::TempDir dir;
    SoftwareAudits audits;
    audits.emulatorVersion = "MAME v0.251 (unknown)";
    audits.romFolder = "/roms";
    audits.lists["nes"].available = {"smb", "zelda"};
    audits.lists["nes"].bad = {"metroid"};
    // This list has a time but no names in either set. It must come back all the same, since a
    // list checked with nothing found differs from one not checked.
    audits.lists["gx4000"].checked = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(saveSoftwareAudits(dir.path(), audits));
    const auto back = loadSoftwareAudits(dir.path(), "MAME v0.251 (unknown)", "/roms");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lists.value("nes").available, (QSet<QString>{"smb", "zelda"}));
    EXPECT_EQ(back->lists.value("nes").bad, (QSet<QString>{"metroid"}));
    EXPECT_TRUE(back->lists.contains("gx4000"));
    // Another version or folder gives a value with no lists in it, not an empty optional; that one
    // stands for a file that could not be used.
    EXPECT_TRUE(loadSoftwareAudits(dir.path(), "MAME v0.252 (unknown)", "/roms")->lists.isEmpty());
    EXPECT_TRUE(loadSoftwareAudits(dir.path(), "MAME v0.251 (unknown)", "/other")->lists.isEmpty());

    const QString file = softwareAuditFile(dir.path(), "MAME v0.251 (unknown)", "/roms");
    // Well-formed JSON, so it is the content and not the syntax that makes the load fail.
    test::writeFile(file, "{\"version\": \"something else\"}");
    QString error;
    EXPECT_FALSE(loadSoftwareAudits(dir.path(), "MAME v0.251 (unknown)", "/roms", &error));
    EXPECT_TRUE(error.contains(file));
}

TEST(SoftwareAuditOfTheEmulator, ReportsABadDumpAndTheToolPrintsTheSame) {
    const QString mame = test::installedMame();
    if (mame.isEmpty() || !QFileInfo("/usr/share/games/mame/hash/nes.xml").exists())
        GTEST_SKIP() << "no emulator with its hash folder installed";
    test::TempDir dir;
    // Filler bytes under the names the list expects: the files are found, but their checksums
    // cannot match, which makes the item bad and not missing.
    test::writeFile(dir.filePath("roms/nes/smb/pal-sm-0 prg"), QByteArray(32768, 'x'));
    test::writeFile(dir.filePath("roms/nes/smb/hvc-sm-0 chr"), QByteArray(8192, 'y'));
    SoftwareAudit audit;
    QSignalSpy finished(&audit, &SoftwareAudit::finished);
    QSignalSpy failed(&audit, &SoftwareAudit::failed);
    ASSERT_TRUE(audit.start(mame, "nes", dir.filePath("roms"), 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 60000));
    ASSERT_EQ(finished.size(), 1) << (failed.isEmpty() ? "" : failed[0][1].toString().toStdString());
    const auto result = finished[0][1].value<ListAudit>();
    EXPECT_EQ(result.bad, QSet<QString>{"smb"});
    EXPECT_TRUE(result.available.isEmpty());

    // The tool: the same verdict, the count, and the result kept.
    const QString config = dir.filePath("config");
    {
        FakePlatform quiet;
        // The path lies under the folder given to the tool as XDG_CONFIG_HOME below. The block
        // closes the store before the tool starts, with the settings already written by
        // synchronize().
        SettingsStore store(config + "/Vorlane/Vorlane.conf", quiet);
        store.setString(Key::executionPath, mame);
        store.setBool(Key::romsPathCheckButton, true);
        store.setString(Key::romsPath, dir.filePath("roms"));
        store.synchronize();
    }
    const SoftwareLists lists = SoftwareLists::readFiles({"/usr/share/games/mame/hash/nes.xml"});
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both folders are moved into the temporary one, so the tool neither reads the user's settings
    // nor writes among the user's data.
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    p.setProcessEnvironment(env);
    p.start(test::toolPath(), {"software", "verify", "nes"});
    const test::ToolRun r = test::finishToolRun(p, 120000);
    // A bad dump is an answer, not a failure of the tool, so the status is still 0.
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The total is the item count of the hash file itself, so the test holds for whichever
    // emulator release is installed.
    EXPECT_EQ(r.out, QString("smb\tbad\n0 of %1 available\n").arg(lists.find("nes")->items.size()));
    EXPECT_EQ(QDir(dir.filePath("data/Vorlane/software-audit")).entryList(QDir::Files).size(), 1);
}
