// Game launches from the application: arguments and output of the fixture
// emulator, the exit-status alert, the emulator alerts, the
// launch-using choice in step with the menu, and Pong on the real mame.

#include "settings/settings_keys.h"
#include "test_launch_fixture.h"

#include "emulator/command_line.h"
#include "emulator/preferences_window_controller.h"
#include "platform/plist_reader.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// Chooses MacMAME, with a stand-in application in the fixture's folder;
// returns its path.
QString useMacMame(LaunchFixture& f) {
    const QString app = writeFile(f.dir.filePath(QStringLiteral("MacMAME")), "#!/bin/sh\n");
    QFile::setPermissions(app, QFile::ReadOwner | QFile::ExeOwner);
    f.settings->setString(Key::applicationPath, app);
    // 2 is the position of MacMAME in the launch-using choice, after SDLMAME at 0 and MAME OS X at
    // 1.
    f.settings->setFloat(Key::launchgamesusing, 2);
    return app;
}

// Launches with HOME at the fixture's folder, where MacMAME's
// "~/Documents/MacMAME User Data/ROMs" is then looked for.
void launchWithHomeInFixture(LaunchFixture& f, const QString& file) {
    // The variable belongs to the whole process, so it is changed for this one call and then put
    // back, which keeps later tests in the same program from looking in the fixture's folder.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", f.dir.path().toLocal8Bit());
    f.launch->launchGame(file);
    qputenv("HOME", home);
}

}  // namespace

TEST(Launch, RunsTheEmulatorWithGameAndOptionsAndCapturesItsOutput) {
    LaunchFixture f;
    f.useEmulator(f.emulatorPath);
    f.launch->launchGame(QStringLiteral("my game"));
    ASSERT_TRUE(f.waitForEnded(1));
    const QStringList args = f.recordedArguments();
    ASSERT_FALSE(args.isEmpty());
    EXPECT_EQ(args.first(), QStringLiteral("my game"));  // one argument, spaces kept
    EXPECT_TRUE(args.contains(QStringLiteral("-video")));
    // Arguments go to the process as a list without a shell, so a quotation mark would reach the
    // emulator as part of the text.
    for (const QString& a : args) EXPECT_FALSE(a.contains(QLatin1Char('"'))) << a.toStdString();
    const QString log = f.logText();
    EXPECT_TRUE(log.startsWith(QStringLiteral("SDLMAME :  my game  Launch...\n\n"))) << log.toStdString();
    // Both output streams of the script end up in the one log, in the order they were written.
    EXPECT_TRUE(log.contains(QStringLiteral("running my game\nto stderr\n")));
    EXPECT_EQ(f.lastExit, 0);
    EXPECT_TRUE(f.fake->alerts.isEmpty());
    // No ROM file where the program looks: the set is noted by name.
    EXPECT_EQ(f.fake->recent.value(0), QStringLiteral("my game"));
}

TEST(Launch, NonZeroExitRaisesTheStatusAlertAndLogBringsTheLogWindow) {
    LaunchFixture f;
    f.useEmulator(f.emulatorPath);
    // Answers are button positions: 0 is "OK" and 1 is "Log". Without choosing the second one the
    // log window would not be expected to open.
    f.fake->alertAnswers = {1};  // "Log"
    f.launch->launchGame(QStringLiteral("fail3"));
    ASSERT_TRUE(f.waitForEnded(1));
    ASSERT_EQ(f.fake->alerts.size(), 1);
    EXPECT_EQ(f.fake->alerts[0].message, QStringLiteral("Problem generation in MAME.\nterminationStatus 3"));
    EXPECT_EQ(f.fake->alerts[0].informative, QStringLiteral("Please refer to 'Log' for details."));
    EXPECT_EQ(f.fake->alerts[0].buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Log")}));
    EXPECT_TRUE(f.logWindow->window()->isVisible());
    EXPECT_TRUE(f.logText().contains(QStringLiteral("failing game\n")));
}

TEST(Launch, CrashBySignalIsLoggedAndAlerted) {
    LaunchFixture f;
    f.useEmulator(f.emulatorPath);
    f.launch->launchGame(QStringLiteral("crash"));
    ASSERT_TRUE(f.waitForEnded(1));
    ASSERT_EQ(f.fake->alerts.size(), 1);
    // After a signal the alert gives the signal's number where an exit code would stand. The line
    // added to the log tells the two apart, as an emulator could also exit with 9.
    EXPECT_EQ(f.fake->alerts[0].message, QStringLiteral("Problem generation in MAME.\nterminationStatus 9"));
    EXPECT_TRUE(f.logText().contains(QStringLiteral("crashing\n\nThe emulator was stopped by signal 9.\n")));
}

TEST(Launch, NewLaunchStopsTheRunningGameWithoutAnAlert) {
    LaunchFixture f;
    f.useEmulator(f.emulatorPath);
    f.launch->launchGame(QStringLiteral("slow"));
    // The launch that follows must wait for this line: the script has its TERM trap in place only
    // by the time it prints it. Without the wait, the stop could end the script before the trap
    // exists, and status 5 would not be tested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.logText().contains(QStringLiteral("slow started")); }, 10000));
    EXPECT_TRUE(f.launch->currentTask()->isRunning());
    f.launch->launchGame(QStringLiteral("second"));
    // One end is enough, although two games were started: a game stopped for a new launch is not
    // reported as ended, so this is the end of "second".
    ASSERT_TRUE(f.waitForEnded(1));
    EXPECT_TRUE(f.fake->alerts.isEmpty());  // the stopped game's status 5 raises nothing
    // The log is replaced at each launch and not added to, hence the text begins with the second
    // game.
    EXPECT_TRUE(f.logText().startsWith(QStringLiteral("SDLMAME :  second  Launch...")));
    EXPECT_EQ(f.recordedArguments().value(0), QStringLiteral("second"));
}

TEST(Launch, EmptySelectionOnDoubleClickOnlyBeeps) {
    LaunchFixture f;
    f.useEmulator(f.emulatorPath);
    f.logWindow->logPane()->replaceText(QStringLiteral("before"));
    f.launch->launchSelectedGame();
    EXPECT_EQ(f.fake->beeps, 1);
    // The old log text shows that the launch was given up before anything was written.
    EXPECT_EQ(f.logText(), QStringLiteral("before"));
    EXPECT_EQ(f.launch->currentTask(), nullptr);
}

TEST(Launch, OpenFileLaunchesTheRomFileAndAnswersYes) {
    LaunchFixture f;
    f.useEmulator(f.emulatorPath);
    const QString rom = writeFile(f.dir.filePath(QStringLiteral("roms/pacman.zip")), "PK");
    // The answer tells whoever asked for the file to be opened that it was taken; it comes back
    // before the emulator has ended.
    EXPECT_TRUE(f.launch->launchFile(rom));
    ASSERT_TRUE(f.waitForEnded(1));
    EXPECT_EQ(f.recordedArguments().value(0), rom);  // the whole path as the first argument
    EXPECT_TRUE(f.logText().startsWith(QStringLiteral("SDLMAME :  pacman  Launch...")));
    EXPECT_EQ(f.fake->recent.value(0), rom);
}

// --- emulator checks and their alerts ------------------------------------------

struct AlertCase {
    const char* name;
    // Also the index into the lists of settings keys and text fields in the test, which therefore
    // have to keep this order.
    int kind;           // launchusingPop position
    const char* setup;  // what lies at the path
    const char* message;
};

// The word for what lies at the path is acted on in the test body. "missing" has no branch there,
// because leaving the path empty is the whole setup. "folder" and "plainfile" show that a path
// which merely exists is not enough: it has to be a file that can be executed.
const AlertCase kAlertCases[] = {
    {"missing program", 0, "missing", "The execution file of SDLMAME is not found."},
    {"program is a folder", 0, "folder", "The execution file of SDLMAME is not found."},
    {"program not executable", 0, "plainfile", "The execution file of SDLMAME is not found."},
    {"bundle without Info.plist", 1, "bundle", "The execution file of MAME OS X is not found."},
    {"MacMAME missing", 2, "missing", "The execution file of MacMAME is not found."},
};

class EmulatorAlerts : public ::testing::TestWithParam<AlertCase> {};

TEST_P(EmulatorAlerts, CheckShowsTheKindsAlertAndSelectPicksTheProgram) {
    const AlertCase& c = GetParam();
    LaunchFixture f;
    QString path = f.dir.filePath(QStringLiteral("target"));
    const QString setup = QString::fromLatin1(c.setup);
    if (setup == QLatin1String("folder")) QDir().mkpath(path);
    if (setup == QLatin1String("plainfile")) writeFile(path, "#!/bin/sh\n");
    if (setup == QLatin1String("bundle")) {
        path += QStringLiteral(".app");
        // The bundle has a file in Contents/MacOS but no Info.plist to name it, so the program
        // cannot be found from the bundle.
        writeFile(path + QStringLiteral("/Contents/MacOS/MAME OS X"), "#!/bin/sh\n");
    }
    const SettingsKey keys[] = {Key::executionPath, Key::mameosxPath, Key::applicationPath};
    f.settings->setString(keys[c.kind], path);
    f.settings->setFloat(Key::launchgamesusing, c.kind);
    const QString picked = f.dir.filePath(QStringLiteral("picked"));
    // The two answers work together: choosing the first button opens a file panel, and that panel
    // then returns the picked path.
    f.fake->alertAnswers = {0};  // "Select"
    f.fake->openPanelAnswers = {{picked}};
    f.launch->checkEmulator();
    ASSERT_EQ(f.fake->alerts.size(), 1);
    EXPECT_EQ(f.fake->alerts[0].message, QString::fromLatin1(c.message));
    EXPECT_EQ(f.fake->alerts[0].informative, QStringLiteral("Please select the execution file and preserve path."));
    EXPECT_EQ(f.fake->alerts[0].buttons, (QStringList{QStringLiteral("Select"), QStringLiteral("Cancel")}));
    EXPECT_EQ(f.fake->beeps, 1);
    // The picked path is stored although no file was made there, so the choice is kept without a
    // new check. The text field of the same kind must show it too, as the preferences follow the
    // stored value.
    EXPECT_EQ(f.settings->storedString(keys[c.kind]), picked);
    const QLineEdit* fields[] = {f.prefsControl<QLineEdit>("exeTextField"), f.prefsControl<QLineEdit>("osxTextField"),
                                 f.prefsControl<QLineEdit>("appTextField")};
    EXPECT_EQ(fields[c.kind]->text(), picked);
}

// GoogleTest accepts only letters, digits and underscores in these names, while the cases are
// named in plain words with blanks and a full stop. They go through caseName for that reason.
INSTANTIATE_TEST_SUITE_P(Cases, EmulatorAlerts, ::testing::ValuesIn(kAlertCases),
                         [](const auto& testCase) { return vorlane::test::caseName(testCase.param.name); });

TEST(EmulatorAlerts, MacMameWithoutItsRomShowsItsAlertAndOpensNothing) {
    LaunchFixture f;
    useMacMame(f);
    // The application itself is in place, so this gets past the check for a missing program and
    // fails at the archive.
    launchWithHomeInFixture(f, QStringLiteral("pacman"));  // no ~/Documents/MacMAME User Data
    ASSERT_EQ(f.fake->alerts.size(), 1);
    EXPECT_EQ(f.fake->alerts[0].message, QStringLiteral("MacMAME was not able to launch it."));
    EXPECT_EQ(f.fake->alerts[0].informative,
              QStringLiteral("ROM is not found or ROM directory is wrong.\n~/Documents/MacMAME User Data/ROMs"));
    EXPECT_EQ(f.fake->alerts[0].buttons.value(0), QStringLiteral("OK"));
    EXPECT_TRUE(f.fake->openedWith.isEmpty());
    // No recent document is noted here, whereas a launch with SDLMAME's program missing still
    // notes one.
    EXPECT_TRUE(f.fake->recent.isEmpty());
}

// --- launch-using choice, menu and titles ----------------------------------------

TEST(LaunchUsing, MenuChoiceAndPopUpChoiceStayInStep) {
    LaunchFixture f;
    f.app->prepareWindows();
    QAction* sdl = f.launch->launchUsingMenuItem(EmulatorKind::Sdlmame);
    QAction* osx = f.launch->launchUsingMenuItem(EmulatorKind::Mameosx);
    ASSERT_TRUE(sdl && osx);
    EXPECT_TRUE(sdl->isChecked());
    EXPECT_EQ(f.app->mainWindow().window()->windowTitle(), QStringLiteral("Vorlane  |  SDLMAME"));

    // One choice has to reach both check marks, the pop-up in the preferences, the stored number
    // and the window title. Each is checked, since they are separate objects that follow the same
    // setting.
    f.launch->chooseLaunchUsingItem(osx);
    EXPECT_TRUE(osx->isChecked());
    EXPECT_FALSE(sdl->isChecked());
    EXPECT_EQ(f.prefsControl<QComboBox>("launchusingPop")->currentIndex(), 1);
    EXPECT_EQ(f.settings->storedFloat(Key::launchgamesusing), 1.0);
    EXPECT_EQ(f.app->mainWindow().window()->windowTitle(), QStringLiteral("Vorlane  |  MAME OS X"));

    // The reset brings back the initial choice, and the menu follows.
    f.app->resetPreferences();
    // The reset goes through the settings and not through the menu, so the check marks and the
    // title have to follow a change they did not start.
    EXPECT_TRUE(sdl->isChecked());
    EXPECT_FALSE(osx->isChecked());
    EXPECT_EQ(f.app->mainWindow().window()->windowTitle(), QStringLiteral("Vorlane  |  SDLMAME"));
}

TEST(Pickers, PlaybackFileStoresOnlyItsNameAndStartsBesideTheProgram) {
    LaunchFixture f;
    f.useEmulator(f.emulatorPath);
    f.fake->openPanelAnswers = {{QStringLiteral("/somewhere/else/game1.inp")}};
    f.prefs->choosePath(PreferencePath::PlaybackFile);
    ASSERT_EQ(f.fake->openPanels.size(), 1);
    // The panel starts in "inp" beside the program, here emu/inp in the fixture's folder, whatever
    // folder the file is picked from in the end.
    EXPECT_EQ(f.fake->openPanels[0].startFolder, QFileInfo(f.emulatorPath).absolutePath() + QStringLiteral("/inp"));
    // The folder is dropped: "/somewhere/else/game1.inp" is stored as "game1.inp".
    EXPECT_EQ(f.settings->storedString(Key::playbackfilename), QStringLiteral("game1.inp"));
    EXPECT_EQ(f.prefsControl<QLineEdit>("textfildPlayback")->text(), QStringLiteral("game1.inp"));
    // A cancelled panel changes nothing.
    f.prefs->choosePath(PreferencePath::RomFolder);
    // The one scripted answer was used up by the first panel, so this one counts as cancelled. The
    // key must stay absent, which is more than being empty.
    EXPECT_FALSE(f.settings->contains(Key::romsPath));
}

TEST(FirstRun, AdoptsTheInstalledMameAndSaysSoInTheLog) {
    if (installedMame().isEmpty()) GTEST_SKIP() << "mame is not installed";
    LaunchFixture f;
    // The fixture has stored no program, as on a first start. The check then adopts the installed
    // one instead of raising the alert for a missing program.
    f.launch->checkEmulatorAtStart();
    EXPECT_EQ(f.settings->storedString(Key::executionPath), installedMame());
    EXPECT_EQ(f.prefsControl<QLineEdit>("exeTextField")->text(), installedMame());
    EXPECT_TRUE(f.logText().contains(installedMame()));
    EXPECT_TRUE(f.fake->alerts.isEmpty());
}

// --- the done criterion: Pong from the game table ----------------------------------

TEST(Pong, DoubleClickInTheTableRunsTheRealGameToExitZero) {
    const QString mame = installedMame();
    if (mame.isEmpty()) GTEST_SKIP() << "mame is not installed";
    LaunchFixture f;
    f.useEmulator(QStringLiteral("/usr/games/mame"));
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        // No X server: no window at all.
        f.settings->setFloat(Key::videodriver, double(videoDriverItems().indexOf(QStringLiteral("none"))));
    }
    // mame prints its closing "Average speed" line only once it has counted a
    // full second of steady emulation, which a loaded machine may not reach
    // in a two-second run.
    f.launch->setExtraLaunchArguments({QStringLiteral("-seconds_to_run"), QStringLiteral("4")});
    // The record has to be in the catalogue and selected first, so that the table has a row to
    // click and the launch has a game.
    f.selectGame(QStringLiteral("pong"), QStringLiteral("Pong (Rev E)"));
    QTableView* table = f.app->mainWindow().tableView();
    ASSERT_NE(table, nullptr);
    // Sending the table's signal directly takes the same route as a double-click but needs no
    // window on the screen.
    emit table->doubleClicked(table->model()->index(0, 0));
    // The launch happens inside the signal, so the task has to exist as soon as it returns. If it
    // does not, waiting for an end would only run into the timeout.
    ASSERT_NE(f.launch->currentTask(), nullptr);
    // Thirty seconds instead of the usual ten, because the real program has to start up and then
    // emulate four seconds.
    ASSERT_TRUE(f.waitForEnded(1, 30000)) << f.logText().toStdString();
    EXPECT_EQ(f.lastExit, 0) << f.logText().toStdString();
    EXPECT_TRUE(f.fake->alerts.isEmpty());
    const QString log = f.logText();
    EXPECT_TRUE(log.startsWith(QStringLiteral("SDLMAME :  pong  Launch...\n\n"))) << log.toStdString();
    // The real mame does not know this option. The line about it has to be in the same log as the
    // game's output and must not stop the launch.
    EXPECT_TRUE(log.contains(QStringLiteral("Option -nomultithreading"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Average speed"))) << log.toStdString();
}

// --- show program, ROM and picture ------------------------------------------------

TEST(ShowInFileManager, RomFallsBackToTheUnpackedFolderThenTheRomFolder) {
    LaunchFixture f;
    const QString roms = f.dir.filePath(QStringLiteral("roms"));
    writeFile(roms + QStringLiteral("/zipped.zip"), "PK");
    QDir().mkpath(roms + QStringLiteral("/unpacked"));
    f.settings->setString(Key::romsPath, roms);
    // The three cases follow the order of the search: the archive, then a folder with the name of
    // the set, then the ROM folder itself. The last is opened and not shown, because there is no
    // item in it to point at.
    struct {
        const char* set;
        QString shown;
        QString opened;
    } cases[] = {
        {"zipped", roms + QStringLiteral("/zipped.zip"), {}},
        {"unpacked", roms + QStringLiteral("/unpacked"), {}},
        {"absent", {}, roms},
    };
    for (const auto& c : cases) {
        // The lists and the selection are emptied for each case, so that what an earlier case left
        // behind cannot satisfy this one.
        f.fake->shownInFileManager.clear();
        f.fake->openedFiles.clear();
        f.app->catalogue().setSelectedRows({});
        f.selectGame(QString::fromLatin1(c.set));
        f.launch->showInFileManager(ShownPath::Rom);
        // value(0) gives an empty string when the list is empty, so an empty expectation means
        // that nothing was shown. The same holds for the opened file below.
        EXPECT_EQ(f.fake->shownInFileManager.value(0), c.shown) << c.set;
        EXPECT_EQ(f.fake->openedFiles.value(0), c.opened) << c.set;
    }
    EXPECT_EQ(f.fake->beeps, 0);
    // Nothing selected, or no folder at all: a beep.
    f.app->catalogue().setSelectedRows({});
    f.launch->showInFileManager(ShownPath::Rom);
    f.launch->showInFileManager(ShownPath::Picture);
    // One beep for each of the two calls above. The three cases before made none, so the fallback
    // to the folder is not treated as a failure.
    EXPECT_EQ(f.fake->beeps, 2);
}

TEST(ShowInFileManager, ProgramIsShownWhenItExists) {
    LaunchFixture f;
    f.useEmulator(f.emulatorPath);
    f.launch->showInFileManager(ShownPath::Program);
    EXPECT_EQ(f.fake->shownInFileManager, QStringList{f.emulatorPath});
    // A program that is not there, and no file manager: each says why.
    f.useEmulator(f.dir.filePath(QStringLiteral("gone")));
    f.launch->showInFileManager(ShownPath::Program);
    ASSERT_EQ(f.fake->alerts.size(), 1);
    // The alert names the path that was tried, so the user can see which setting is wrong.
    EXPECT_TRUE(f.fake->alerts[0].informative.contains(f.dir.filePath(QStringLiteral("gone"))));
    f.useEmulator(f.emulatorPath);
    // The program exists again, so the only thing left to fail is the file manager, and the text
    // has to say so.
    f.fake->workspaceSucceeds = false;
    f.launch->showInFileManager(ShownPath::Program);
    ASSERT_EQ(f.fake->alerts.size(), 2);
    EXPECT_TRUE(f.fake->alerts[1].informative.contains(QStringLiteral("file manager")));
    EXPECT_EQ(f.fake->beeps, 0);
}

TEST(Launch, FailedLaunchAlertGivesTheEmulatorsCause) {
    LaunchFixture f;
    // This takes the place of the fixture's script at the same path. No permissions are set here:
    // it relies on the execute bit that the fixture's constructor gave the file.
    writeFile(f.emulatorPath,
              "#!/bin/sh\n"
              "case \"$1\" in -*) exit 0 ;; esac\n"
              "for n in a.1 a.2 a.3; do echo \"$n NOT FOUND (tried in $1)\"; done\n"
              "echo 'Fatal error: Required files are missing, the machine cannot be run.'\n"
              "exit 2\n");
    f.useEmulator(f.emulatorPath);
    const QString roms = f.dir.filePath(QStringLiteral("roms"));
    QDir().mkpath(roms);
    f.settings->setString(Key::romsPath, roms);
    // Both settings are needed for the folder to be used, and the cause in the alert names that
    // folder.
    f.settings->setBool(Key::romsPathCheckButton, true);
    f.launch->launchGame(QStringLiteral("88games"));
    ASSERT_TRUE(f.waitForEnded(1));
    ASSERT_EQ(f.fake->alerts.size(), 1);
    EXPECT_EQ(f.fake->alerts[0].message, QStringLiteral("Problem generation in MAME.\nterminationStatus 2"));
    // The cause comes first, then a blank line and the usual hint. Three names are few enough to
    // be listed without an ellipsis.
    EXPECT_EQ(f.fake->alerts[0].informative, QStringLiteral("88games: 3 ROM files not found in %1\na.1, a.2, a.3\n\n"
                                                            "Please refer to 'Log' for details.")
                                                 .arg(roms));
}

TEST(Launch, MissingProgramStillShowsTheLaunchLineAndNotesTheRecentDocument) {
    LaunchFixture f;
    f.useEmulator(f.dir.filePath(QStringLiteral("gone/mame")));
    f.fake->alertAnswers = {1};  // "Cancel" on alert 1
    f.launch->launchGame(QStringLiteral("pong"));
    ASSERT_EQ(f.fake->alerts.size(), 1);
    EXPECT_EQ(f.fake->alerts[0].message, QStringLiteral("The execution file of SDLMAME is not found."));
    // The launch line and the recent document are dealt with even though the program is missing,
    // so both are there after the alert. Only the process is not started.
    EXPECT_TRUE(f.logText().startsWith(QStringLiteral("SDLMAME :  pong  Launch...\n\n")));
    EXPECT_EQ(f.fake->recent, QStringList{QStringLiteral("pong")});
    EXPECT_EQ(f.launch->currentTask(), nullptr);
}

TEST(Launch, StoredChoiceOutsideThePopUpLaunchesNothing) {
    LaunchFixture f;
    f.useEmulator(f.emulatorPath);
    // The choice has the positions 0 to 2, so 7 names no emulator. There is then no kind whose
    // alert could be shown, and a beep is all that happens.
    f.settings->setFloat(Key::launchgamesusing, 7);
    f.logWindow->logPane()->replaceText(QStringLiteral("before"));
    f.launch->launchGame(QStringLiteral("pong"));
    EXPECT_EQ(f.fake->beeps, 1);
    EXPECT_TRUE(f.fake->alerts.isEmpty());
    EXPECT_EQ(f.launch->currentTask(), nullptr);
    // Giving up comes before the launch line is written, unlike a missing program, which is found
    // after it.
    EXPECT_EQ(f.logText(), QStringLiteral("before"));
}

// --- the two application kinds ------------------------------------------------------

TEST(Launch, MameOsxBundleRunsItsExecutableWithGameAndOptions) {
    LaunchFixture f;
    const QString app = f.dir.filePath(QStringLiteral("MAME OS X.app"));
    const QString exe =
        writeFile(app + QStringLiteral("/Contents/MacOS/mameosx"),
                  "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n");
    QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVariantMap info;
    // The executable's name differs from that of the bundle, so the launch can only succeed if the
    // name is read from Info.plist.
    info.insert(QStringLiteral("CFBundleExecutable"), QStringLiteral("mameosx"));
    ASSERT_TRUE(writePlistFile(app + QStringLiteral("/Contents/Info.plist"), info));
    f.settings->setString(Key::mameosxPath, app);
    f.settings->setFloat(Key::launchgamesusing, 1);
    const QString roms = f.dir.filePath(QStringLiteral("roms"));
    writeFile(roms + QStringLiteral("/pacman.zip"), "zip");
    f.settings->setString(Key::romsPath, roms);
    f.settings->setBool(Key::romsPathCheckButton, true);
    f.launch->launchGame(QStringLiteral("pacman"));
    ASSERT_TRUE(f.waitForEnded(1));
    const QString recorded = QString::fromUtf8(readFile(app + QStringLiteral("/Contents/MacOS/args.txt")));
    // The set name and the ROM folder come first, then the options, each value as an argument of
    // its own: "-Cheat" and "0" are two lines in the file.
    EXPECT_TRUE(
        recorded.startsWith(QStringLiteral("-Game\npacman\n-RomPath\n") + roms + QStringLiteral("\n-Cheat\n0\n")))
        << recorded.toStdString();
    EXPECT_TRUE(f.logText().startsWith(QStringLiteral("MAME OS X :  pacman  Launch...\n\n")));
    // Only the name "pacman" was launched; the path comes from the search in the ROM folder, which
    // has to be switched on for that.
    EXPECT_EQ(f.fake->recent.value(0), roms + QStringLiteral("/pacman.zip"));
    EXPECT_TRUE(f.fake->alerts.isEmpty());
}

TEST(Launch, MacMameIsHandedTheRomArchiveFromItsOwnFolder) {
    LaunchFixture f;
    const QString app = useMacMame(f);
    const QString rom = writeFile(f.dir.filePath(QStringLiteral("Documents/MacMAME User Data/ROMs/pacman.zip")), "PK");
    // The folder "/elsewhere" plays no part. The base name is looked up in the ROM folder under
    // HOME, which this helper points at the fixture for the length of the call.
    launchWithHomeInFixture(f, QStringLiteral("/elsewhere/pacman.zip"));  // only the name counts
    ASSERT_EQ(f.fake->openedWith.size(), 1);
    EXPECT_EQ(f.fake->openedWith[0].path, rom);
    // The platform is asked to open the archive with the stored application. That is why the
    // request is found in openedWith and there is no process to wait for.
    EXPECT_EQ(f.fake->openedWith[0].application, app);
    EXPECT_EQ(f.fake->recent, QStringList{rom});
    EXPECT_EQ(f.launch->currentTask(), nullptr);  // not watched
    EXPECT_TRUE(f.fake->alerts.isEmpty());
}
