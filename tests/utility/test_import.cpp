// Importing the catalogue from an emulator program (a script standing in
// for SDLMAME).

#include "platform/files.h"
#include "settings/settings_keys.h"
#include "test_support.h"
#include "utility/catalogue_import.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <functional>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// A program that prints a small -listxml (two games and a device) when asked
// for -listxml, then exits with `status`.
QString writeEmulator(const QTemporaryDir& dir, int status = 0, const QByteArray& extra = {}) {
    // The blank in the name makes an import fail that splits the program's path into words.
    const QString path = dir.filePath("fake mame");
    // The quoted 'END' keeps the shell from expanding anything in the list. `extra` runs after the
    // whole list is printed and before the exit line, so with "exec sleep 30" the shell is
    // replaced by sleep and `status` is never reached.
    writeFile(path,
              "#!/bin/sh\n"
              "[ \"$1\" = \"-listxml\" ] || exit 9\n"
              "cat <<'END'\n"
              "<?xml version=\"1.0\"?>\n<mame build=\"0.251\">\n"
              "\t<machine name=\"pong\" sourcefile=\"atari/pong.cpp\">\n"
              "\t\t<description>Pong</description>\n\t\t<year>1972</year>\n"
              "\t\t<manufacturer>Atari</manufacturer>\n\t\t<driver status=\"good\" emulation=\"good\"/>\n"
              "\t</machine>\n"
              "\t<machine name=\"z80\" sourcefile=\"z80.cpp\" isdevice=\"yes\" runnable=\"no\">\n\t</machine>\n"
              "\t<machine name=\"pongd\" sourcefile=\"atari/pong.cpp\" cloneof=\"pong\" romof=\"pong\">\n"
              "\t\t<description>Pong Doubles</description>\n\t</machine>\n"
              "</mame>\n"
              "END\n" +
                  extra + "exit " + QByteArray::number(status) + "\n");
    // A freshly written file is not executable; without this the import could not start the
    // script.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

// Runs an import that something stops (a cancel, the emulator's silence) and
// checks that it ends well before the emulator's own 30 seconds.
CatalogueBuildResult runStoppedImport(CatalogueImport& import) {
    QElapsedTimer timer;
    timer.start();
    CatalogueBuildResult result = import.runBlocking();
    // Ten seconds leaves room for a slow machine and is still well below the 30 seconds an
    // unstopped emulator would sleep, so a stop that merely waits for the program to end fails
    // here.
    EXPECT_LT(timer.elapsed(), 10000);
    return result;
}

}  // namespace

TEST(CatalogueImport, RunsTheEmulatorAndBuildsItsList) {
    FakePlatform fake;
    QTemporaryDir dir;
    CatalogueImport import(fake);
    import.setEmulator(writeEmulator(dir));
    qint64 lastBytes = 0, lastRecords = 0;
    // The handler keeps the latest values, so after the run they hold the final byte and record
    // counts.
    QObject::connect(&import, &CatalogueImport::progress, [&](qint64 b, qint64 r) {
        lastBytes = b;
        lastRecords = r;
    });
    const CatalogueBuildResult r = import.runBlocking();
    ASSERT_TRUE(r.ok()) << r.statusText.toStdString();
    // pong and pongd count; z80 is marked as a device and is left out of the catalogue.
    EXPECT_EQ(r.games, 2);
    EXPECT_EQ(r.statusText, "The conversion work is finished.  ( 2 games )");
    EXPECT_GT(lastBytes, 400);
    EXPECT_EQ(lastRecords, 2);  // the device is not counted
    // Without a Japanese list every titlejp is the title.
    EXPECT_TRUE(
        r.output.contains("<attribute name=\"titlejp\" type=\"string\">Pong Doubles</attribute>\n"
                          "<attribute name=\"year\" type=\"string\">????"
                          "</attribute>"));
    // pongd names pong as the set it is cloned from, and that link must survive as the parent.
    EXPECT_TRUE(r.output.contains("<attribute name=\"parentid\" type=\"string\">pong</attribute>"));
    EXPECT_TRUE(r.output.contains("<nextObjectID>103</nextObjectID>"));
}

TEST(CatalogueImport, UsesTheJapaneseListWhenGiven) {
    FakePlatform fake;
    QTemporaryDir dir;
    CatalogueImport import(fake);
    import.setEmulator(writeEmulator(dir));
    import.setJapaneseList(writeFile(dir.filePath("mame32jp.lst"), "pong\t\x83\x7c\x83\x93\r\n"));
    const CatalogueBuildResult r = import.runBlocking();
    ASSERT_TRUE(r.ok());
    // The list's title bytes are not valid UTF-8, so the import has to convert them. Expected are
    // the characters U+30DD and U+30F3 in UTF-8, directly followed by the closing tag, so the
    // line's carriage return must be gone too.
    EXPECT_TRUE(r.output.contains(
        QString::fromUtf8("<attribute name=\"titlejp\" type=\"string\">\u30dd\u30f3</attribute>").toUtf8()));
}

TEST(CatalogueImport, Failures) {
    FakePlatform fake;
    QTemporaryDir dir;
    {
        CatalogueImport import(fake);
        import.setEmulator(dir.filePath("no-such-mame"));
        EXPECT_EQ(import.runBlocking().statusText, "The SDLMAME program is not found.");
    }
    {
        CatalogueImport import(fake);
        import.setEmulator(writeEmulator(dir, 3));
        // The list printed before the exit is complete and well formed; the exit status 3 alone
        // must turn the import into a failure.
        const CatalogueBuildResult r = import.runBlocking();
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.shouldBeep());
        EXPECT_EQ(r.statusText, "The SDLMAME program ended with status 3.");
    }
    {
        // The file exists but has no execute permission, so it passes the "not found" check and
        // fails at the start. The text after the dash comes from the system, so the test compares
        // just the beginning.
        const QString notProgram = writeFile(dir.filePath("plain.txt"), "not a program");
        CatalogueImport import(fake);
        import.setEmulator(notProgram);
        const CatalogueBuildResult r = import.runBlocking();
        EXPECT_TRUE(r.statusText.startsWith("The SDLMAME program could not be started - "))
            << r.statusText.toStdString();
    }
    {
        CatalogueImport import(fake);
        import.setEmulator(writeEmulator(dir));
        import.setJapaneseList(dir.filePath("missing.lst"));
        // Leaving the Japanese list out is fine, but naming one that does not exist is an error
        // even with a working emulator.
        EXPECT_EQ(import.runBlocking().statusText, "mame32jp.lst file is not found.");
    }
}

TEST(CatalogueImport, CancelStopsTheEmulator) {
    FakePlatform fake;
    QTemporaryDir dir;
    CatalogueImport import(fake);
    import.setEmulator(writeEmulator(dir, 0, "exec sleep 30\n"));
    // The cancel comes from inside the progress handler, while the import is running and the
    // emulator sleeps after its list. cancel() therefore has to work when called from the import's
    // own signal.
    QObject::connect(&import, &CatalogueImport::progress, &import, [&] { import.cancel(); });
    const CatalogueBuildResult r = runStoppedImport(import);
    EXPECT_EQ(r.status, CatalogueBuildResult::Status::Cancelled);
    EXPECT_EQ(r.statusText, "The import was cancelled.");
    // A cancel is the user's wish, so unlike the failures above it makes no sound.
    EXPECT_FALSE(r.shouldBeep());
}

TEST(CatalogueImport, AProgramNamedWithoutAFolderIsTheOneInTheCurrentFolder) {
    FakePlatform fake;
    // "fake mame" in the current folder lists two games; the one on PATH
    // fails with status 7.
    QTemporaryDir here, onPath;
    writeEmulator(here);
    // Both programs have the same name, so the status text is what tells them apart: the one on
    // PATH would be reported as ending with status 7.
    writeEmulator(onPath, 7);
    ASSERT_TRUE(QDir().mkpath(here.filePath("sub")));
    // QFile::copy takes the permissions along, so the copy can be run as it is.
    ASSERT_TRUE(QFile::copy(here.filePath("fake mame"), here.filePath("sub/fake mame")));
    QTemporaryDir elsewhere;  // a current folder without the program
    const QString oldFolder = QDir::currentPath();
    const QByteArray oldPath = qgetenv("PATH");
    // The failing program comes first, so a lookup through PATH would find it. The old PATH stays
    // behind it because the script itself needs `cat`.
    qputenv("PATH", QFile::encodeName(onPath.path()) + ':' + oldPath);
    const struct {
        QString folder, program, status;
    } cases[] = {
        {here.path(), "fake mame", "The conversion work is finished.  ( 2 games )"},
        {here.path(), "sub/fake mame", "The conversion work is finished.  ( 2 games )"},
        {here.path(), "./fake mame", "The conversion work is finished.  ( 2 games )"},
        {elsewhere.path(), "fake mame", "The SDLMAME program is not found."},
    };
    // The last case matters most: the program can be found through PATH, yet from a folder without
    // it the import must say that it is not found.
    for (const auto& c : cases) {
        ASSERT_TRUE(QDir::setCurrent(c.folder));
        CatalogueImport import(fake);
        import.setEmulator(c.program);
        EXPECT_EQ(import.runBlocking().statusText, c.status) << c.program.toStdString();
    }
    // The current folder and PATH belong to the whole process, so later tests would inherit them
    // if they were not put back.
    QDir::setCurrent(oldFolder);
    qputenv("PATH", oldPath);
}

TEST(CatalogueImport, DefaultEmulatorPrefersTheStoredPath) {
    test::TempSettings store;
    store->setString(Key::executionPath, "/opt/sdlmame/mame");
    EXPECT_EQ(CatalogueImport::defaultEmulator(*store), "/opt/sdlmame/mame");
    store->remove(Key::executionPath);
    // Whether mame is installed depends on the machine, so the expected value comes from the same
    // PATH lookup, with /usr/games/mame as the fallback when the lookup finds nothing.
    const QString onPath = QStandardPaths::findExecutable("mame");
    EXPECT_EQ(CatalogueImport::defaultEmulator(*store), onPath.isEmpty() ? QString("/usr/games/mame") : onPath);
    EXPECT_EQ(CatalogueImport::installedEmulator(), onPath.isEmpty() ? QString("/usr/games/mame") : onPath);
}

TEST(CatalogueImport, AnEmulatorThatFallsSilentIsStopped) {
    FakePlatform fake;
    QTemporaryDir dir;
    // With exec the shell becomes the sleep itself, so the import has a single process to stop.
    // The cases with child processes are tested separately.
    const QString silent = writeFile(dir.filePath("silent mame"), "#!/bin/sh\nexec sleep 30\n");
    QFile::setPermissions(silent, QFile::permissions(silent) | QFile::ExeOwner);
    // Silent from the start, and silent after part of the list.
    for (const QString& program : {silent, writeEmulator(dir, 0, "exec sleep 30\n")}) {
        CatalogueImport import(fake);
        EXPECT_EQ(import.noOutputTimeout(), 60000);
        import.setNoOutputTimeout(400);
        import.setEmulator(program);
        const CatalogueBuildResult r = runStoppedImport(import);
        EXPECT_EQ(r.status, CatalogueBuildResult::Status::ProcessError);
        // The limit of 400 ms reads as "1 seconds" in the message rather than 0.
        EXPECT_EQ(r.statusText, "The SDLMAME program printed nothing for 1 seconds and was stopped.");
        EXPECT_TRUE(r.shouldBeep());
    }
    // Output that keeps coming is no silence, however long the run.
    const QString slow =
        writeFile(dir.filePath("slow mame"),
                  "#!/bin/sh\nfor i in 1 2 3 4 5 6; do echo '<!-- still listing -->'; sleep 0.2; done\n"
                  "echo '<mame build=\"0\"><machine name=\"a\"><description>A</description></machine></mame>'\n");
    QFile::setPermissions(slow, QFile::permissions(slow) | QFile::ExeOwner);
    // The slow script prints six comments 0.2 seconds apart, about 1.2 seconds in all. That is
    // longer than the 700 ms limit, but each gap is shorter, so the import succeeds only if output
    // restarts the silence timer.
    CatalogueImport import(fake);
    import.setNoOutputTimeout(700);
    import.setEmulator(slow);
    const CatalogueBuildResult r = import.runBlocking();
    EXPECT_TRUE(r.ok()) << r.statusText.toStdString();
}

namespace {

// A stand-in for an emulator that starts a program of its own (as a script
// may) and then does `body`; it writes its pid and that program's to "pids".
QString writeFamilyEmulator(const QTemporaryDir& dir, const QByteArray& body) {
    const QString path = dir.filePath("family mame");
    // In the shell, $$ is the script's own pid and $! that of the sleep it put in the background.
    // The sleep of 300 seconds outlasts the waits in these tests, so it disappears in time only
    // when something kills it. It also inherits the script's output pipe and can hold it open
    // after the script has died.
    writeFile(path,
              "#!/bin/sh\nsleep 300 &\necho $$ $! > '" + QFile::encodeName(dir.filePath("pids")) + "'\n" + body + "\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

// Returns the script's pid first and its child's second. Text that is still empty splits into one
// empty piece, which converts to 0 and is skipped, so callers can poll until the size is 2.
QList<qint64> familyPids(const QTemporaryDir& dir) {
    QList<qint64> pids;
    for (const QByteArray& p : readFile(dir.filePath("pids")).simplified().split(' '))
        if (p.toLongLong() > 0) pids << p.toLongLong();
    return pids;
}

// Gone, or a zombie nobody has reaped yet.
bool processGone(qint64 pid) {
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The program name stands in parentheses and may itself hold blanks or parentheses, so the
    // state is looked up after the last one. In "123 (sleep) Z 1" the parenthesis is at 10 and the
    // state letter at 12.
    const qsizetype paren = stat.lastIndexOf(')');
    return stat.isEmpty() || (paren > 0 && stat.mid(paren + 2, 1) == "Z");
}

}  // namespace

TEST(CatalogueImport, AStoppedEmulatorEndsWithEverythingItStarted) {
    FakePlatform fake;
    // Each row stops the import in a different way, and `status` shows which stop took effect. The
    // "cancelled" emulator prints nothing, so that row also needs a progress signal that does not
    // wait for output; the late cancel below would break the ten-second limit.
    const struct {
        const char* what;
        QByteArray body;
        std::function<void(CatalogueImport&)> set;
        QString status;
    } cases[] = {
        {"cancelled", "wait",
         [](CatalogueImport& i) { QObject::connect(&i, &CatalogueImport::progress, &i, [&i] { i.cancel(); }); },
         "The import was cancelled."},
        {"silent", "wait", [](CatalogueImport& i) { i.setNoOutputTimeout(400); },
         "The SDLMAME program printed nothing for 1 seconds and was stopped."},
        // A line now and then keeps the silence timer from running out.
        {"never done", "while :; do echo '<!-- still listing -->'; sleep 0.1; done",
         [](CatalogueImport& i) {
             // The default of 600000 ms, ten minutes, is checked before the row replaces it.
             EXPECT_EQ(i.totalTimeout(), 600000);
             // The silence limit is longer than the total limit of 1000 ms, and a line arrives
             // about every 0.1 seconds, so the total limit is the one to run out.
             i.setNoOutputTimeout(2000);
             i.setTotalTimeout(1000);
         },
         "The SDLMAME program did not finish within 1 seconds and was stopped."},
        {"endless list", "yes '<machine name=\"again\">'",
         [](CatalogueImport& i) {
             EXPECT_EQ(i.maxListBytes(), InputLimit::listxml);
             // 4 << 20 is 4194304 bytes, the "4 MB" of the message. `yes` fills that quickly and
             // would go on without end.
             i.setMaxListBytes(4 << 20);
         },
         "The SDLMAME program printed more than 4 MB, far more than any game list, and was stopped."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        CatalogueImport import(fake);
        import.setEmulator(writeFamilyEmulator(dir, c.body));
        // The row's settings and connections have to be in place before the run begins.
        c.set(import);
        qint64 bytes = 0;
        QObject::connect(&import, &CatalogueImport::progress, [&bytes](qint64 b, qint64) { bytes = b; });
        // What never stops by itself is stopped here at the latest.
        QTimer::singleShot(20000, &import, [&import] { import.cancel(); });
        const CatalogueBuildResult r = runStoppedImport(import);
        EXPECT_EQ(r.statusText, c.status);
        // The count may pass the cap by one byte, 4194305 at most, which is enough to tell a list
        // that is too long from one that just fits.
        EXPECT_LE(bytes, (4 << 20) + 1);  // the list never grows beyond its cap
        const QList<qint64> pids = familyPids(dir);
        ASSERT_EQ(pids.size(), 2);
        // A killed process may take a moment to vanish, so the test polls instead of looking once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return processGone(pids[0]) && processGone(pids[1]); }, 10000));
        // If the check above failed, this keeps the sleeping child from outliving the test.
        for (qint64 pid : pids) ::kill(pid_t(pid), SIGKILL);
    }
}

TEST(CatalogueImport, TheEmulatorNeverOutlivesTheToolThatIsKilled) {
    for (int signal : {SIGKILL, SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Gives the tool a settings folder of its own, so the user's stored settings do not affect
        // the run.
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(toolPath(), {"import-catalogue", "--emulator", writeFamilyEmulator(dir, "wait"), "-o",
                                dir.filePath("Vorlane.xml")});
        ASSERT_TRUE(tool.waitForStarted());
        // The signal must wait until the emulator and its child are both running; sent earlier, it
        // would prove nothing about them.
        ASSERT_TRUE(QTest::qWaitFor([&] { return familyPids(dir).size() == 2; }, 10000));
        const QList<qint64> pids = familyPids(dir);
        ::kill(pid_t(tool.processId()), signal);
        ASSERT_TRUE(tool.waitForFinished(10000));
        // A crash exit is expected for SIGTERM and SIGINT as well: whatever the tool does on these
        // signals, it must still die by the signal and not return an ordinary exit code.
        EXPECT_EQ(tool.exitStatus(), QProcess::CrashExit);
        // The emulator ends with the tool. What it started ends too when the
        // tool can still act (SIGKILL leaves it no last act).
        EXPECT_TRUE(QTest::qWaitFor([&] { return processGone(pids[0]); }, 10000));
        if (signal != SIGKILL) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return processGone(pids[1]); }, 10000));
        }
        // After SIGKILL the sleeping child may still be alive, so it has to be ended here.
        for (qint64 pid : pids) ::kill(pid_t(pid), SIGKILL);
        EXPECT_FALSE(QFile::exists(dir.filePath("Vorlane.xml")));
    }
}

TEST(CatalogueImport, TheToolTakesATimeLimit) {
    QTemporaryDir dir;
    // The steady output rules out the silence limit, which leaves the one-second time limit to end
    // the run.
    const QString emulator = writeFamilyEmulator(dir, "while :; do echo '<!-- still listing -->'; sleep 0.1; done");
    ToolRun r = runToolProgram(
        {"import-catalogue", "--emulator", emulator, "--time-limit", "1", "-o", dir.filePath("Vorlane.xml")},
        dir.filePath("config"), 20000);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("The SDLMAME program did not finish within 1 seconds and was stopped."))
        << r.err.toStdString();
    // Cleans up in case the tool left a process of the family running.
    for (qint64 pid : familyPids(dir)) ::kill(pid_t(pid), SIGKILL);
    // 0 lies just below the accepted range. The value is refused as a usage error with status 2,
    // unlike the status 1 of an import that ran and failed.
    r = runToolProgram({"import-catalogue", "--time-limit", "0", "-o", dir.filePath("Vorlane.xml")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("--time-limit takes seconds from 1 to 86400, not '0'")) << r.err.toStdString();
}

TEST(CatalogueImport, AKilledImportLeavesNoListBehind) {
    QTemporaryDir tmp;
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The temporary folder starts empty and belongs to this tool run, so a file found in it
    // afterwards was left by the import.
    env.insert("TMPDIR", tmp.path());
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(toolPath(), {"import-catalogue", "--emulator", writeEmulator(dir, 0, "exec sleep 30\n"), "-o",
                            dir.filePath("Vorlane.xml")});
    ASSERT_TRUE(tool.waitForStarted());
    // Killed while the emulator is still listing.
    QElapsedTimer timer;
    timer.start();
    while (!tool.readAllStandardError().contains("MB read") && timer.elapsed() < 10000) tool.waitForReadyRead(100);
    ::kill(pid_t(tool.processId()), SIGKILL);
    tool.waitForFinished();
    // SIGKILL gives the tool no chance to tidy up, so the folder is empty only if removing the
    // list did not depend on the tool's own cleanup.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_FALSE(QFile::exists(dir.filePath("Vorlane.xml")));
}

TEST(CatalogueImport, ListsOfImportsThatAreGoneAreRemovedAtTheNextStart) {
    FakePlatform fake;
    QTemporaryDir tmp;
    QProcess gone;
    gone.start("true");
    ASSERT_TRUE(gone.waitForStarted());
    // The pid has to be read while QProcess still regards the program as running, since
    // processId() returns 0 afterwards. waitForFinished() then reaps it, and the number belongs to
    // no process.
    const QString dead = QString::number(gone.processId());
    ASSERT_TRUE(gone.waitForFinished());
    const QString own = QString::number(QCoreApplication::applicationPid());
    // A list's name carries the pid of the import that wrote it. This one's process is gone, so
    // the file must go; pid 1 and the test's own pid are alive, so the next two must stay.
    writeFile(tmp.filePath("vorlane-listxml-" + dead + "-a1b2c3.xml"), "of a killed import");
    writeFile(tmp.filePath("vorlane-listxml-1-d4e5f6.xml"), "of a running process");
    writeFile(tmp.filePath("vorlane-listxml-" + own + "-g7h8i9.xml"), "of this process");
    writeFile(tmp.filePath("vorlane-listxml-OLD123.xml"), "an old name, long untouched");
    QFile old(tmp.filePath("vorlane-listxml-OLD123.xml"));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // A name without a pid can be judged by its age alone. One hour is old enough for removal,
    // while NEW456, written just now, has to stay. Setting the time needs the open file handle.
    old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    old.close();
    writeFile(tmp.filePath("vorlane-listxml-NEW456.xml"), "an old name, being written");
    writeFile(tmp.filePath("other.xml"), "not a list");

    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    // Created after TMPDIR was changed, so this folder lies inside `tmp`. The listing below asks
    // for files only and therefore does not show it.
    QTemporaryDir dir;
    CatalogueImport import(fake);
    import.setEmulator(writeEmulator(dir));
    EXPECT_TRUE(import.runBlocking().ok());
    // A null value means that TMPDIR was not set at all, which differs from set but empty, so it
    // is removed again instead of being set to nothing.
    if (savedTmp.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", savedTmp);

    // Beyond the removal of stale lists, this also shows that the import just run left no list of
    // its own.
    QStringList left = QDir(tmp.path()).entryList(QDir::Files);
    left.sort();
    QStringList expected{"other.xml", "vorlane-listxml-1-d4e5f6.xml", "vorlane-listxml-" + own + "-g7h8i9.xml",
                         "vorlane-listxml-NEW456.xml"};
    expected.sort();
    EXPECT_EQ(left.join(" ").toStdString(), expected.join(" ").toStdString());
}
