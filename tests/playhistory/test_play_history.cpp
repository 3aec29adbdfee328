// The play history database: sessions through their life, totals, two
// programs writing at once, migration, repair and damaged files.

#include "playhistory/play_history.h"
#include "playhistory/play_recorder.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

using namespace vorlane;

namespace {

// Runs the play history and its recorder against real SQLite files in temporary folders or on
// small file systems. Most tests open a history, write sessions, then read them back through
// another handle or a raw connection, so what is checked is what reached the file and not what an
// object remembers. Each session has to show up twice, as a row and in its game's totals, and the
// two are compared after crashes, repairs, parallel writers and full disks. The recorder tests
// drive start and end calls with clocks of their own or a blocked database, and wait for the
// background write before reading.
const LaunchSubject kPong{QStringLiteral("pong"), {}};
// The second field names software run on the system; left empty, as in kPong, the subject is the
// machine itself. Totals are kept per pair, so this one never counts towards a plain "nes".
const LaunchSubject kNesSmb{QStringLiteral("nes"), QStringLiteral("nes:smb")};

// Leaves duration, ending and exit code at the defaults of PlaySession; tests that need a finished
// session set them afterwards.
PlaySession sessionOf(const LaunchSubject& game, qint64 startedUtcMs) {
    PlaySession s;
    s.game = game;
    s.emulatorKind = QStringLiteral("SDLMAME");
    s.emulatorVersion = QStringLiteral("0.251");
    s.startedUtcMs = startedUtcMs;
    return s;
}

// What the tables hold, read with a connection of the test's own.
struct RawCounts {
    // Stays -1 when the file can't be opened or the query fails, which keeps a failed read apart
    // from an empty table.
    int sessions = -1;
    int totalsSessions = -1;
};
// Reads past PlayHistory, so a mistake in its own reading code can't hide a mismatch between the
// tables.
RawCounts rawCounts(const QString& path) {
    RawCounts c;
    {
        // The inner block matters: the connection object and its query must be destroyed before
        // removeDatabase, or Qt warns that the connection is still in use. The name "raw" keeps it
        // apart from the default connection and is free again once removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM session")) && q.next()) c.sessions = q.value(0).toInt();
            // TOTAL gives 0 for a table without rows, where SUM would give NULL.
            if (q.exec(QStringLiteral("SELECT TOTAL(sessions) FROM totals")) && q.next())
                c.totalsSessions = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return c;
}

// Changes the file behind the library's back. It returns void because ASSERT_TRUE leaves the
// function with a plain return; the statements run in the order given, and the first that fails
// ends the run.
void execRaw(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements) {
            ASSERT_TRUE(q.exec(s)) << s.toStdString() << q.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

// --- the life of a session -------------------------------------------------------------

struct LifeCase {
    // Also becomes the test's name, by way of caseName.
    const char* name;
    // How the session ends: with an ending of its own, or not at all (its
    // Vorlane was killed; the next one closes it).
    std::optional<SessionEnding> ending;
    // Serves both as the value handed to endSession and as the one expected in the row. For a
    // session that is never ended it must therefore be 0, what the row holds without an ending.
    int exitCode;
    qint64 durationMs;
    // What the history says afterwards.
    SessionEnding recorded;
    // -1 stands for a length nobody knows; the row keeps it, while the totals add nothing for it.
    qint64 expectedDuration;
};

class SessionLife : public ::testing::TestWithParam<LifeCase> {};

// Plays two runs of the program one after the other: the first begins a session and perhaps ends
// it, the second cleans up and reads. The count is taken at the beginning of a session, so it must
// still be 1 after the ending or the clean-up.
TEST_P(SessionLife, EndsAsRecordedAndIsCounted) {
    const LifeCase& c = GetParam();
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("PlayHistory.sqlite"));
    {
        PlayHistory first;
        // A Vorlane that is gone by the time the next one starts.
        first.setOwner(QStringLiteral("1:0"));
        // The owner is set before any session begins, since it is what the next run later judges
        // the session by.
        ASSERT_TRUE(first.open(path)) << first.errorString().toStdString();
        const auto id = first.beginSession(sessionOf(kPong, 1'000'000));
        ASSERT_TRUE(id);
        // While it runs, it is counted and open.
        EXPECT_EQ(first.figures(kPong).sessions, 1);
        ASSERT_EQ(first.sessions(kPong).size(), 1u);
        EXPECT_EQ(first.sessions(kPong)[0].ending, SessionEnding::Open);
        if (c.ending) { ASSERT_TRUE(first.endSession(*id, *c.ending, c.exitCode, c.durationMs)); }
    }
    PlayHistory next;
    ASSERT_TRUE(next.open(path));
    // Returns how many sessions it closed. A session with an ending must not be touched even
    // though its owner is gone, so only the killed case gives 1.
    EXPECT_EQ(next.closeAbandonedSessions(&PlayHistory::isOwnerAlive), c.ending ? 0 : 1);
    const std::vector<PlaySession> sessions = next.sessions(kPong);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].ending, c.recorded);
    EXPECT_EQ(sessions[0].durationMs, c.expectedDuration);
    EXPECT_EQ(sessions[0].exitCode, c.exitCode);
    EXPECT_EQ(sessions[0].startedUtcMs, 1'000'000);
    EXPECT_EQ(sessions[0].emulatorVersion, QStringLiteral("0.251"));
    const PlayFigures f = next.figures(kPong);
    EXPECT_EQ(f.sessions, 1);
    // For the killed case the duration is -1 and the expected played time is max(0, -1) = 0; for
    // the normal exit it is 65,000.
    EXPECT_EQ(f.playedMs, qMax<qint64>(0, c.expectedDuration));
    EXPECT_EQ(f.lastPlayedMs, 1'000'000);
}

// In the last row the duration of -1 is never passed on, as no ending means endSession isn't
// called; Unknown and -1 are what closeAbandonedSessions has to write.
const LifeCase kLifeCases[] = {
    {"normal exit", SessionEnding::Exited, 0, 65'000, SessionEnding::Exited, 65'000},
    {"exit with an error status", SessionEnding::Exited, 1, 800, SessionEnding::Exited, 800},
    {"crash exit", SessionEnding::Crashed, 11, 3'000, SessionEnding::Crashed, 3'000},
    {"stopped by Vorlane", SessionEnding::Stopped, 0, 12'000, SessionEnding::Stopped, 12'000},
    {"killed Vorlane", std::nullopt, 0, -1, SessionEnding::Unknown, -1},
};
INSTANTIATE_TEST_SUITE_P(PlayHistory, SessionLife, ::testing::ValuesIn(kLifeCases),
                         [](const ::testing::TestParamInfo<LifeCase>& param) {
                             return test::caseName(param.param.name);
                         });

TEST(PlayHistory, ARunningCopysOpenSessionIsLeftOpenByAnotherCopy) {
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("PlayHistory.sqlite"));
    // Sets no owner, so the session carries that of this test process, which isOwnerAlive finds
    // running.
    PlayHistory running;  // this process: alive
    ASSERT_TRUE(running.open(path));
    const auto id = running.beginSession(sessionOf(kPong, 5));
    ASSERT_TRUE(id);
    PlayHistory other;
    other.setOwner(QStringLiteral("another"));
    ASSERT_TRUE(other.open(path));
    EXPECT_EQ(other.closeAbandonedSessions(&PlayHistory::isOwnerAlive), 0);
    // The running copy completes it later with its real length.
    ASSERT_TRUE(running.endSession(*id, SessionEnding::Exited, 0, 4'000));
    // Read through the other handle, which was open before the session ended: its figures must
    // follow what a different handle writes.
    EXPECT_EQ(other.figures(kPong).playedMs, 4'000);
}

// An owner is text of the form "pid:start time". The number alone isn't enough because the system
// hands process numbers out again, so both parts have to match a running process.
TEST(PlayHistory, OwnersAreAliveOnlyWhileTheirProcessRuns) {
    EXPECT_TRUE(PlayHistory::isOwnerAlive(PlayHistory::currentProcessOwner()));
    QProcess child;
    child.start(QStringLiteral("/bin/true"), {});
    ASSERT_TRUE(child.waitForFinished());
    const QString ownPid = QString::number(QCoreApplication::applicationPid());
    // The same number with another start time is another process.
    EXPECT_FALSE(PlayHistory::isOwnerAlive(ownPid + QStringLiteral(":1")));
    EXPECT_FALSE(PlayHistory::isOwnerAlive(QStringLiteral("%1:0").arg(child.processId())));
    EXPECT_FALSE(PlayHistory::isOwnerAlive(QString()));
}

TEST(PlayHistory, TotalsKeepMachinesAndTheirSoftwareApartAndFollowForgetting) {
    test::TempDir dir;
    PlayHistory h;
    ASSERT_TRUE(h.open(dir.filePath(QStringLiteral("h.sqlite"))));
    // The three sessions differ in start and length so that each figure can be told apart: pong
    // gets 1,000 ms and an unknown length, nes:smb gets 7,000 ms.
    PlaySession a = sessionOf(kPong, 100);
    a.durationMs = 1'000;
    a.ending = SessionEnding::Exited;
    PlaySession b = sessionOf(kPong, 300);
    b.durationMs = -1;
    b.ending = SessionEnding::Unknown;
    PlaySession c = sessionOf(kNesSmb, 200);
    c.durationMs = 7'000;
    c.ending = SessionEnding::Exited;
    for (const PlaySession& s : {a, b, c}) ASSERT_TRUE(h.addSession(s));

    const PlayFiguresTable machines = h.machineFigures();
    // The fields are sessions, played time and last start: 2 sessions, 1,000 + 0 for the unknown
    // length, and the later start of 100 and 300.
    EXPECT_EQ(machines.value(QStringLiteral("pong")), (PlayFigures{2, 1'000, 300}));
    // The software's sessions are its own, not the system's.
    EXPECT_FALSE(machines.contains(QStringLiteral("nes")));
    EXPECT_EQ(h.figures(kNesSmb), (PlayFigures{1, 7'000, 200}));
    // One entry for pong and one for nes with nes:smb, not one for each of the three sessions.
    EXPECT_EQ(h.totals().size(), 2u);

    ASSERT_TRUE(h.forget(kPong));
    EXPECT_EQ(h.figures(kPong), PlayFigures{});
    EXPECT_TRUE(h.sessions(kPong).empty());
    // Forgetting one game must leave the totals of the others as they were.
    EXPECT_EQ(h.figures(kNesSmb).sessions, 1);
    ASSERT_TRUE(h.forgetAll());
    EXPECT_TRUE(h.totals().empty());
    EXPECT_TRUE(h.sessions().empty());
}

TEST(PlayHistory, TwoProgramsWritingAThousandSessionsEachLoseNone) {
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("PlayHistory.sqlite"));
    {
        // Creates the tables up front, so the two writers compete over sessions alone and not over
        // setting up the schema.
        PlayHistory create;
        ASSERT_TRUE(create.open(path));
    }
    const QString writer = test::binaryDir() + QStringLiteral("/tests/playhistory/play_history_writer");
    QProcess one, two;
    // Both are started before either is waited for; that is what makes their writes overlap.
    one.start(writer, {path, QStringLiteral("one"), QStringLiteral("1000")});
    two.start(writer, {path, QStringLiteral("two"), QStringLiteral("1000")});
    for (QProcess* p : {&one, &two}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    PlayHistory h;
    ASSERT_TRUE(h.open(path));
    const std::vector<PlaySession> all = h.sessions();
    // A write given up because the other program held the lock would make its writer exit with 1,
    // and a lost one would leave fewer than 2,000 rows.
    ASSERT_EQ(all.size(), 2000u);
    int complete = 0;
    for (const PlaySession& s : all) complete += s.ending == SessionEnding::Exited && s.durationMs == 10;
    EXPECT_EQ(complete, 2000);
    // Each writer starts its sessions at 0 to 999 and ends each with 10 ms: 1,000 sessions, 1,000
    // x 10 = 10,000 ms, last start 999.
    EXPECT_EQ(h.figures({QStringLiteral("one"), {}}), (PlayFigures{1000, 10'000, 999}));
    EXPECT_EQ(h.figures({QStringLiteral("two"), {}}), (PlayFigures{1000, 10'000, 999}));
}

// --- schema and damage ----------------------------------------------------------------

TEST(PlayHistory, AnEmptyFileIsMigratedFromTheFirstSchemaOn) {
    test::TempDir dir;
    const QString path = test::writeFile(dir.filePath(QStringLiteral("h.sqlite")), QByteArray());
    PlayHistory h;
    ASSERT_TRUE(h.open(path)) << h.errorString().toStdString();
    // Tells the version the file had before this open, not after it: 0 here, and the current one
    // when the migrated file is opened again below.
    EXPECT_EQ(h.foundSchemaVersion(), 0);
    // An empty file counts as a new database, not as a damaged one, so nothing may be moved aside.
    EXPECT_TRUE(h.movedAsidePath().isEmpty());
    ASSERT_TRUE(h.addSession(sessionOf(kPong, 1)));
    PlayHistory again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.foundSchemaVersion(), PlayHistory::kSchemaVersion);
    EXPECT_EQ(again.figures(kPong).sessions, 1);
    // WAL, so that other programs read while one writes.
    QSqlQuery q(QSqlDatabase::database());
    execRaw(path, {QStringLiteral("SELECT 1")});
    QFile header(path);
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QByteArray bytes = header.read(20);
    EXPECT_EQ(bytes.at(18), 2) << "file format write version 2 is WAL";
}

TEST(PlayHistory, TablesDroppedByHandAreMadeAgainAndTotalsRebuilt) {
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("h.sqlite"));
    {
        PlayHistory h;
        ASSERT_TRUE(h.open(path));
        PlaySession s = sessionOf(kPong, 50);
        s.durationMs = 2'000;
        s.ending = SessionEnding::Exited;
        // The same session is added twice on purpose: equal content still makes two rows, and both
        // must count when the totals are rebuilt.
        ASSERT_TRUE(h.addSession(s));
        ASSERT_TRUE(h.addSession(s));
    }
    execRaw(path, {QStringLiteral("DROP TABLE totals"), QStringLiteral("DROP TRIGGER session_completed")});
    {
        PlayHistory h;
        ASSERT_TRUE(h.open(path));
        // The list is compared in order, so totals has to be repaired before the trigger.
        EXPECT_EQ(h.repairedObjects(), (QStringList{QStringLiteral("totals"), QStringLiteral("session_completed")}));
        // Worked out from the surviving rows: 2 x 2,000 = 4,000 ms, last start 50.
        EXPECT_EQ(h.figures(kPong), (PlayFigures{2, 4'000, 50}));
        // A further session shows that the totals are kept up again and not just rebuilt once: 2 +
        // 1 sessions, 4,000 + 1,000 ms, last start 60.
        const auto id = h.beginSession(sessionOf(kPong, 60));
        ASSERT_TRUE(id);
        ASSERT_TRUE(h.endSession(*id, SessionEnding::Exited, 0, 1'000));
        EXPECT_EQ(h.figures(kPong), (PlayFigures{3, 5'000, 60}));
    }
    // SQLite drops the triggers of a table along with it, so more than the table may need making
    // again. That is why the check below asks whether the list contains session and not whether it
    // equals it.
    execRaw(path, {QStringLiteral("DROP TABLE session")});
    PlayHistory h;
    ASSERT_TRUE(h.open(path));
    EXPECT_TRUE(h.repairedObjects().contains(QStringLiteral("session")));
    EXPECT_TRUE(h.addSession(sessionOf(kPong, 70))) << h.errorString().toStdString();
}

TEST(PlayHistory, AFileThatIsNoDatabaseIsMovedAsideAndANewOneStarted) {
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("PlayHistory.sqlite"));
    // 22 bytes times 300, or 6,600: well over the 100 bytes of an SQLite header, and without its
    // opening signature.
    const QByteArray garbage = QByteArray("not a database at all ").repeated(300);
    test::writeFile(path, garbage);
    PlayHistory h;
    ASSERT_TRUE(h.open(path)) << h.errorString().toStdString();
    EXPECT_EQ(h.movedAsidePath(), path + QStringLiteral(".damaged"));
    // The old content must survive byte for byte, since it may be all that is left of somebody's
    // history.
    EXPECT_EQ(test::readFile(path + QStringLiteral(".damaged")), garbage);
    EXPECT_TRUE(h.addSession(sessionOf(kPong, 1)));
    EXPECT_EQ(h.figures(kPong).sessions, 1);
}

TEST(PlayHistory, AFolderInItsPlaceIsRefusedAndLeftAlone) {
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("PlayHistory.sqlite"));
    // Makes a folder under the very name of the database file.
    QDir().mkpath(path);
    PlayHistory h;
    EXPECT_FALSE(h.open(path));
    EXPECT_TRUE(h.errorString().contains(QStringLiteral("not a file")));
    EXPECT_TRUE(QFileInfo(path).isDir());
    // Moving aside is for damaged files only; a folder may hold things that have nothing to do
    // with the history, so it keeps its name.
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".damaged")));
}

// --- bad places -------------------------------------------------------------------------

TEST(PlayHistory, AFullDiskFailsTheWriteAndLeavesNothingHalfWritten) {
    test::FullFileSystem disk;
    if (!disk.available()) GTEST_SKIP() << disk.skipReason().toStdString();
    const QString path = disk.filePath(QStringLiteral("h.sqlite"));
    {
        PlayHistory h;
        ASSERT_TRUE(h.open(path));
        // Written while there is room, so at least one row must be found at the end whatever fails
        // later.
        ASSERT_TRUE(h.addSession(sessionOf(kPong, 1)));
    }
    disk.fill();
    {
        PlayHistory h;
        h.open(path);  // may fail already: no room for its journal
        int failed = 0;
        // Some of these may still fit into space the files already have; enough are tried that at
        // least one has to fail.
        for (int i = 0; i < 200; ++i) failed += !h.addSession(sessionOf(kPong, 2 + i));
        EXPECT_GT(failed, 0);
        EXPECT_FALSE(h.errorString().isEmpty());
    }
    QFile::remove(disk.filePath(QStringLiteral(".filler")));
    // What was written is whole: every session row with its totals.
    const RawCounts c = rawCounts(path);
    // Needed beside the comparison below: if the file couldn't be read, both counts would be -1
    // and equal.
    EXPECT_GE(c.sessions, 1);
    EXPECT_EQ(c.sessions, c.totalsSessions);
}

TEST(PlayHistory, AReadOnlyDatabaseIsReadAndItsWritesFail) {
    // Its own small file system is needed because the whole mount is turned read-only; the test is
    // skipped where one can't be set up.
    test::FullFileSystem disk(512 * 1024);
    if (!disk.available()) GTEST_SKIP() << disk.skipReason().toStdString();
    const QString path = disk.filePath(QStringLiteral("h.sqlite"));
    {
        PlayHistory h;
        ASSERT_TRUE(h.open(path));
        ASSERT_TRUE(h.addSession(sessionOf(kPong, 1)));
    }
    const QByteArray mountPoint = QFile::encodeName(disk.path());
    // Linux refuses this remount while a file on the mount is open for writing, so the history
    // above has to be closed by the end of its block.
    ASSERT_EQ(::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    PlayHistory h;
    // The result isn't checked: whether open reports success here is left free, as long as writes
    // fail with a message and the old session can still be read.
    h.open(path);
    EXPECT_FALSE(h.addSession(sessionOf(kPong, 2)));
    EXPECT_FALSE(h.errorString().isEmpty());
    EXPECT_EQ(h.figures(kPong).sessions, 1);
    ::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT, nullptr);
}

TEST(PlayHistory, ADatabaseLockedByAnotherProgramForTenSecondsDelaysNoLaunch) {
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("PlayHistory.sqlite"));
    {
        PlayHistory create;
        ASSERT_TRUE(create.open(path));
    }
    // Another program takes the write lock and keeps it ten seconds.
    const QString writer = test::binaryDir() + QStringLiteral("/tests/playhistory/play_history_writer");
    QProcess locker;
    locker.start(writer, {path, QStringLiteral("--hold-lock"), QStringLiteral("10000")});
    // The program prints only after BEGIN IMMEDIATE has succeeded, so once output arrives the lock
    // is surely held.
    ASSERT_TRUE(locker.waitForReadyRead(10000));  // "locked"

    PlayRecorder recorder(path);
    QSignalSpy recorded(&recorder, &PlayRecorder::sessionRecorded);
    QElapsedTimer launch;
    launch.start();
    recorder.gameStarted(kPong, QStringLiteral("SDLMAME"), QStringLiteral("0.251"));
    recorder.gameEnded(0, false);
    // Both calls together stay under 50 ms with the lock held, which they can only do by not
    // waiting for the database.
    EXPECT_LT(launch.elapsed(), 50);
    // Written once the lock is given back.
    ASSERT_TRUE(recorded.wait(30000));
    // Shows that the write really waited for the lock. The limit is well below ten seconds because
    // the lock was taken before this clock started.
    EXPECT_GE(launch.elapsed(), 5000);
    // The program may have ended already, and waitForFinished returns false for a process that
    // isn't running, so the state is asked first.
    ASSERT_TRUE(locker.state() == QProcess::NotRunning || locker.waitForFinished(30000));
    PlayHistory h;
    ASSERT_TRUE(h.open(path));
    ASSERT_EQ(h.sessions(kPong).size(), 1u);
    EXPECT_EQ(h.sessions(kPong)[0].ending, SessionEnding::Exited);
}

// --- the recorder -----------------------------------------------------------------------

TEST(PlayRecorder, DurationsComeFromTheSteadyClockWhenTheWallClockJumpsBack) {
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("PlayHistory.sqlite"));
    qint64 wall = 1'700'000'000'000, steady = 0;
    {
        // The first function is the wall clock and the second the steady one. Both read the
        // variables by reference, so the test moves time by changing them.
        PlayRecorder recorder(path, nullptr, {[&] { return wall; }, [&] { return steady; }});
        recorder.gameStarted(kPong, QStringLiteral("SDLMAME"), QStringLiteral("0.251"));
        // An hour back on the wall, ninety seconds played.
        wall -= 3'600'000;
        steady += 90'000;
        recorder.gameEnded(0, false);
        ASSERT_TRUE(recorder.waitUntilWritten());
    }
    PlayHistory h;
    ASSERT_TRUE(h.open(path));
    ASSERT_EQ(h.sessions(kPong).size(), 1u);
    // The wall clock would give -3,600,000 ms; the steady one gives 90,000 - 0. The start time is
    // still the wall time as it stood at the launch.
    EXPECT_EQ(h.sessions(kPong)[0].durationMs, 90'000);
    EXPECT_EQ(h.sessions(kPong)[0].startedUtcMs, 1'700'000'000'000);
}

TEST(PlayRecorder, ANewLaunchOrTheEndOfTheRecorderStopsTheRunningGame) {
    test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("PlayHistory.sqlite"));
    // Declared outside the block because the recorder reads it once more while it is being
    // destroyed.
    qint64 steady = 0;
    {
        // The wall clock stands still at 1,000, so the lengths can't come from it.
        PlayRecorder recorder(path, nullptr, {[] { return qint64(1000); }, [&] { return steady; }});
        recorder.gameStarted(kPong, QStringLiteral("SDLMAME"), QStringLiteral("0.251"));
        steady = 2'000;
        recorder.gameStarted(kNesSmb, QStringLiteral("SDLMAME"), QStringLiteral("0.251"));
        steady = 5'000;
    }
    PlayHistory h;
    ASSERT_TRUE(h.open(path));
    ASSERT_EQ(h.sessions(kPong).size(), 1u);
    EXPECT_EQ(h.sessions(kPong)[0].ending, SessionEnding::Stopped);
    // Pong runs from 0 until the next launch at 2,000. The second game runs from there until the
    // recorder goes at 5,000, which gives 3,000.
    EXPECT_EQ(h.sessions(kPong)[0].durationMs, 2'000);
    ASSERT_EQ(h.sessions(kNesSmb).size(), 1u);
    EXPECT_EQ(h.sessions(kNesSmb)[0].durationMs, 3'000);
}

TEST(PlayRecorder, AFailingDatabaseIsSaidOnceAndItsSessionsWrittenWhenItWorksAgain) {
    test::FullFileSystem disk;
    if (!disk.available()) GTEST_SKIP() << disk.skipReason().toStdString();
    const QString path = disk.filePath(QStringLiteral("h.sqlite"));
    {
        PlayHistory create;
        // The tables must exist before the disk is filled, so that what fails is the writing of
        // sessions.
        ASSERT_TRUE(create.open(path));
    }
    disk.fill();
    PlayRecorder recorder(path);
    QSignalSpy problems(&recorder, &PlayRecorder::problemOccurred);
    QSignalSpy recorded(&recorder, &PlayRecorder::sessionRecorded);
    for (int i = 0; i < 3; ++i) {
        recorder.gameStarted(kPong, QStringLiteral("SDLMAME"), QStringLiteral("0.251"));
        recorder.gameEnded(0, false);
    }
    ASSERT_TRUE(recorder.waitUntilWritten());
    // Lets signals that wait in this thread's event queue arrive before they are counted.
    QCoreApplication::processEvents();
    // Three sessions fail but the user is told once; none may be announced as recorded.
    EXPECT_EQ(problems.count(), 1);
    EXPECT_EQ(recorded.count(), 0);
    QFile::remove(disk.filePath(QStringLiteral(".filler")));
    recorder.gameStarted(kPong, QStringLiteral("SDLMAME"), QStringLiteral("0.251"));
    recorder.gameEnded(0, false);
    ASSERT_TRUE(recorder.waitUntilWritten());
    QCoreApplication::processEvents();
    // The three sessions kept back and the new one: 3 + 1. The new launch is what sets off the
    // fresh attempt.
    EXPECT_EQ(recorded.count(), 4);
    PlayHistory h;
    ASSERT_TRUE(h.open(path));
    EXPECT_EQ(h.figures(kPong).sessions, 4);
}

}  // namespace
