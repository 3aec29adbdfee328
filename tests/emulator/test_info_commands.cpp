// Information commands and list exports through the application, with the
// fixture emulator; and the argument and log-line tables.

#include "settings/settings_keys.h"
#include "test_launch_fixture.h"

#include "emulator/info_commands.h"
#include "emulator/option_translation.h"
#include "emulator/preferences_window_controller.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// A stand-alone shell program that plays the emulator. The three option probes exit with no output
// and, because the first case skips them, never overwrite args.txt; any other call first records
// its arguments there, one per line, so even the run that kills itself leaves its arguments
// behind. The patterns match the whole argument string: a bare "-listfull" gives the two-game
// list, while "pong -listfull" falls through to "output of ...". "*-listxml" matches with or
// without a game in front.
const char* kInfoEmulator = R"SH(#!/bin/sh
dir=$(dirname "$0")
case "$1" in -showconfig|-showusage|-help) ;; *) for a in "$@"; do printf '%s\n' "$a"; done > "$dir/args.txt" ;; esac
case "$1" in -showconfig|-showusage|-help) exit 0 ;; esac
case "$*" in
  -listfull) echo 'pong     "Pong (Rev E)"'; echo 'pacman   "Pac-Man"' ;;
  *-listxml) echo '<mame>'; kill -9 $$ ;;
  *) echo "output of $*" ;;
esac
)SH";

// Puts the information-command script in place of the program the base fixture set up. The base is
// constructed first, so emulatorPath is already usable in this constructor.
struct InfoFixture : LaunchFixture {
    InfoFixture() {
        writeFile(emulatorPath, kInfoEmulator);
        useEmulator(emulatorPath);
    }
    QPushButton* returnButton() { return prefsControl<QPushButton>("returnButton"); }
    QPushButton* exportButton() { return prefsControl<QPushButton>("exportButton"); }
    QComboBox* commandPop() { return prefsControl<QComboBox>("commandPop"); }
    // Selects by writing the stored position, not by clicking the pop-up, so the tests also cover
    // runCommand() picking the command up from the settings.
    void choose(int commandIndex) { settings->setFloat(Key::commandoption, commandIndex); }
};

}  // namespace

TEST(InfoCommandTables, ArgumentsAndLogLinesFollowThePosition) {
    // Separators count as positions, so valid positions run from 0 to 20. Inserting an item shifts
    // every number used in these tests.
    EXPECT_EQ(commandItems().size(), 21);
    EXPECT_EQ(commandArguments(0, QString(), QString()), QStringList{QStringLiteral("-help")});
    // The game goes before the option. Position 20 below differs: the archive path takes the place
    // of the game name.
    EXPECT_EQ(commandArguments(7, QStringLiteral("pacman"), QString()),
              (QStringList{QStringLiteral("pacman"), QStringLiteral("-listxml")}));
    EXPECT_EQ(commandArguments(20, QStringLiteral("s"), QStringLiteral("/r/s.zip")),
              (QStringList{QStringLiteral("/r/s.zip"), QStringLiteral("-romident")}));
    EXPECT_TRUE(commandArguments(2, QStringLiteral("s"), QString()).isEmpty());  // separator
    // 21 is one past the last item and gives an empty list, the same answer as a separator.
    EXPECT_TRUE(commandArguments(21, QStringLiteral("s"), QString()).isEmpty());
    EXPECT_FALSE(commandNeedsGame(5));
    EXPECT_TRUE(commandNeedsGame(7));
    // Position 0 needs no game, so the selected "pacman" must not appear in the line; position 7
    // below does include it.
    EXPECT_EQ(commandLogLine(0, QStringLiteral("-help"), QStringLiteral("pacman")),
              QStringLiteral("Command:  mame  -help , is executed...\n\n"));
    EXPECT_EQ(commandLogLine(7, QStringLiteral("-listxml"), QStringLiteral("pacman")),
              QStringLiteral("Command:  mame  pacman -listxml , is executed...\n\n"));
    // With the flag false the folder is "roms" beside the program: /opt/mame/mame gives
    // /opt/mame/roms/s.zip. With it true, the folder passed in is used instead and the program
    // path plays no part.
    EXPECT_EQ(romidentArchivePath(QStringLiteral("s"), false, QStringLiteral("/tmp"), QStringLiteral("/opt/mame/mame")),
              QStringLiteral("/opt/mame/roms/s.zip"));
    EXPECT_EQ(romidentArchivePath(QStringLiteral("s"), true, QStringLiteral("/tmp"), QStringLiteral("/opt/mame/mame")),
              QStringLiteral("/tmp/s.zip"));
    EXPECT_EQ(exportItems().size(), 12);
    EXPECT_EQ(exportPanelTitle(10), QStringLiteral("Save verifyroms file"));
    EXPECT_EQ(exportFileName(0), QStringLiteral("listxml.xml"));
}

TEST(InfoCommands, CommandForTheSelectedGameRunsAndStreamsIntoTheLog) {
    InfoFixture f;
    f.selectGame(QStringLiteral("pacman"));
    f.choose(7);
    f.info->runCommand();  // returns when the process has ended
    EXPECT_EQ(f.recordedArguments(), (QStringList{QStringLiteral("pacman"), QStringLiteral("-listxml")}));
    const QString log = f.logText();
    // Checks just the start of the log, because more text follows once the process has died.
    EXPECT_TRUE(log.startsWith(QStringLiteral("Command:  mame  pacman -listxml , is executed...\n\n<mame>\n")))
        << log.toStdString();
    // -listxml of the fixture dies by a signal: the status alert, then the rest.
    ASSERT_EQ(f.fake->alerts.size(), 1);
    // The 9 is the signal number from the script's "kill -9", not an exit code.
    EXPECT_EQ(f.fake->alerts[0].message, QStringLiteral("Problem generation in MAME.\nterminationStatus 9"));
    EXPECT_EQ(f.fake->sounds, QStringList{QStringLiteral("Pop")});
    EXPECT_TRUE(f.logWindow->window()->isVisible());
}

TEST(InfoCommands, HelpNeedsNoGameAndQuotesOnlyTheTitle) {
    InfoFixture f;
    // No game is selected in this test, so the run depends on position 1 being a command that
    // needs none.
    f.choose(1);
    f.info->runCommand();
    EXPECT_EQ(f.recordedArguments(), QStringList{QStringLiteral("-validate")});
    EXPECT_TRUE(
        f.logText().startsWith(QStringLiteral("Command:  mame  -validate , is executed...\n\noutput of -validate\n")));
    EXPECT_TRUE(f.fake->alerts.isEmpty());
}

// The game name is turned into an absolute archive path before the program starts. The test itself
// creates no s.zip, as the script merely records the argument.
TEST(InfoCommands, RomidentUsesTheRomsFolderBesideTheProgram) {
    InfoFixture f;
    f.selectGame(QStringLiteral("s"));
    f.choose(20);
    f.info->runCommand();
    EXPECT_EQ(f.recordedArguments(),
              (QStringList{QFileInfo(f.emulatorPath).absolutePath() + QStringLiteral("/roms/s.zip"),
                           QStringLiteral("-romident")}));
}

TEST(InfoCommands, ACommandTheProgramDoesNotKnowIsRefusedNotDropped) {
    InfoFixture f;
    // This program names its options, and -listbrothers is not among them.
    writeFile(f.emulatorPath, R"SH(#!/bin/sh
case "$1" in
  -showusage) printf -- '-video  x\n-window  x\n-listxml  x\n'; exit 0 ;;
  -showconfig) printf 'video auto\nwindow 0\n'; exit 0 ;;
  -help) echo 'FAKEMAME v1'; exit 0 ;;
esac
for a in "$@"; do printf '%s\n' "$a"; done > "$(dirname "$0")/args.txt"
)SH");
    // The script was rewritten at the same path without another useEmulator() call, so the test
    // also requires that the options be taken from the new contents. The constructor's script
    // names no options at all, and with it commands such as -validate run unrefused.
    f.selectGame(QStringLiteral("pacman"));
    f.choose(12);
    // The probes exit before the recording loop, so args.txt can appear only if a real run was
    // started. The path checked next must stay the folder of the script, or the check would pass
    // without proving anything.
    f.info->runCommand();
    // Nothing was started (the program would have started pacman itself).
    EXPECT_FALSE(QFileInfo::exists(f.dir.filePath(QStringLiteral("emu/args.txt"))));
    EXPECT_TRUE(f.logText().contains(commandRefusedLine(QStringLiteral("-listbrothers")))) << f.logText().toStdString();
    EXPECT_EQ(f.fake->beeps, 1);
    // A command it knows runs.
    f.choose(7);
    f.info->runCommand();
    EXPECT_EQ(f.recordedArguments(), (QStringList{QStringLiteral("pacman"), QStringLiteral("-listxml")}));
}

// The three situations share one fixture, so the beep counts add up: one here, then two more while
// a game is running.
TEST(InfoCommands, Refusals) {
    InfoFixture f;
    // A command for the game with no game selected: a beep, nothing run.
    f.choose(17);
    // Known text in the pane shows that a refusal writes nothing, not even the "Command:" line.
    f.logWindow->logPane()->replaceText(QStringLiteral("unchanged"));
    f.info->runCommand();
    EXPECT_EQ(f.fake->beeps, 1);
    EXPECT_EQ(f.logText(), QStringLiteral("unchanged"));
    EXPECT_EQ(f.launch->currentTask(), nullptr);

    // Busy with a game: a beep.
    writeFile(f.emulatorPath, kFixtureEmulator);
    f.launch->launchGame(QStringLiteral("slow"));
    // Waits until the game has really started; otherwise the calls below might not meet a running
    // process.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.logText().contains(QStringLiteral("slow started")); }, 10000));
    // Position 0 needs no game, so the beep can come only from the program being busy, not from
    // the missing selection.
    f.choose(0);
    f.info->runCommand();
    f.info->exportList();
    EXPECT_EQ(f.fake->beeps, 3);
    // The export is refused before the user is asked for a file name.
    EXPECT_TRUE(f.fake->savePanels.isEmpty());
    // Ends the game so that the next step meets the missing program and not the busy refusal.
    f.launch->currentTask()->stopProcess();

    // No program: alert 1, the run button enabled again.
    f.useEmulator(f.dir.filePath(QStringLiteral("nothing")));
    f.fake->alertAnswers = {1};
    f.info->runCommand();
    ASSERT_EQ(f.fake->alerts.size(), 1);
    EXPECT_EQ(f.fake->alerts[0].message, QStringLiteral("The execution file of SDLMAME is not found."));
    EXPECT_TRUE(f.returnButton()->isEnabled());
}

TEST(InfoCommands, CommandsMenuRunsTheCommandAtItsPosition) {
    InfoFixture f;
    f.selectGame(QStringLiteral("pong"));
    f.info->runInfoCommand(InfoCommand::VerifyRoms);
    // The menu route moves the pop-up to the command's own position and then runs it, without
    // choose() being called.
    EXPECT_EQ(f.commandPop()->currentIndex(), 17);
    EXPECT_EQ(f.recordedArguments(), (QStringList{QStringLiteral("pong"), QStringLiteral("-verifyroms")}));
    f.info->runInfoCommand(InfoCommand::None);  // does nothing
    EXPECT_EQ(f.commandPop()->currentIndex(), 17);
}

TEST(Export, ReplacesTheChosenFileWhenTheRunEnds) {
    InfoFixture f;
    const QString target = writeFile(f.dir.filePath(QStringLiteral("out/listfull.txt")), "old contents\n");
    f.settings->setFloat(Key::commandexport, 1);
    f.fake->savePanelAnswers = {target};
    f.info->exportList();
    ASSERT_EQ(f.fake->savePanels.size(), 1);
    EXPECT_EQ(f.fake->savePanels[0].title, QStringLiteral("Save listfull file"));
    EXPECT_EQ(f.fake->savePanels[0].defaultFileName, QStringLiteral("listfull.txt"));
    // The file holds the program's output exactly, with no header line. The log in turn gets the
    // command line and the closing message but none of the list.
    EXPECT_EQ(readFile(target), QByteArray("pong     \"Pong (Rev E)\"\npacman   \"Pac-Man\"\n"));
    EXPECT_EQ(f.logText(), QStringLiteral("Command:  mame  -listfull , is executing...\n\nFile save was completed.\n"));
    EXPECT_TRUE(f.exportButton()->isEnabled());
    // The chosen file must be the sole one in the folder, so no working file may remain after the
    // replacement.
    EXPECT_EQ(QDir(f.dir.filePath(QStringLiteral("out"))).entryList(QDir::Files),
              QStringList{QStringLiteral("listfull.txt")});
}

// The script prints "<mame>" and then kills itself, so some output exists when the run fails. That
// partial output must reach neither an existing file nor a new one.
TEST(Export, RunCutShortLeavesTheOldFile) {
    InfoFixture f;
    const QString target = writeFile(f.dir.filePath(QStringLiteral("out/listxml.xml")), "<old/>\n");
    f.settings->setFloat(Key::commandexport, 0);  // -listxml: the fixture dies mid-way
    f.fake->savePanelAnswers = {target};
    f.info->exportList();
    EXPECT_EQ(readFile(target), QByteArray("<old/>\n"));
    EXPECT_EQ(QDir(f.dir.filePath(QStringLiteral("out"))).entryList(QDir::Files),
              QStringList{QStringLiteral("listxml.xml")});
    EXPECT_FALSE(f.logText().contains(QStringLiteral("File save was completed.")));
    EXPECT_TRUE(f.fake->alerts.isEmpty());  // an export's status is not examined
    // A new file is not created at all.
    const QString fresh = f.dir.filePath(QStringLiteral("out/new.xml"));
    f.fake->savePanelAnswers = {fresh};
    f.info->exportList();
    EXPECT_FALSE(QFileInfo::exists(fresh));
}

TEST(Export, FullDiskLeavesTheOldFileAndSaysWhy) {
    InfoFixture f;
    const QString target = writeFile(f.dir.filePath(QStringLiteral("out/listfull.txt")), "old contents\n");
    f.settings->setFloat(Key::commandexport, 1);
    f.fake->savePanelAnswers = {target};
    {
        // The block limits the simulated full disk to the export; the seam object is destroyed
        // before the results are read.
        FullDiskSeam seam(8);
        f.info->exportList();
    }
    EXPECT_EQ(readFile(target), QByteArray("old contents\n"));
    EXPECT_TRUE(f.logText().contains(QStringLiteral("File save was not completed: No space left on device")))
        << f.logText().toStdString();
    // Hidden files are listed too, so a leftover with a leading dot would also make this fail.
    EXPECT_EQ(QDir(f.dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("listfull.txt")});
}

TEST(InfoCommands, RealEmulatorListsTheSelectedGame) {
    if (installedMame().isEmpty()) GTEST_SKIP() << "mame is not installed";
    // The plain launch fixture is used because the installed program is wanted here, not the
    // script.
    LaunchFixture f;
    f.useEmulator(installedMame());
    f.selectGame(QStringLiteral("pong"));
    f.settings->setFloat(Key::commandoption, 8);  // -listfull
    f.info->runCommand();
    const QString log = f.logText();
    EXPECT_TRUE(log.startsWith(QStringLiteral("Command:  mame  pong -listfull , is executed...\n\n")))
        << log.toStdString();
    // Looks for fragments instead of the full output, since the exact layout belongs to the
    // installed program.
    EXPECT_TRUE(log.contains(QStringLiteral("pong"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Pong (Rev E)"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("left out"))) << log.toStdString();
    EXPECT_TRUE(f.fake->alerts.isEmpty());
}

// No answer is queued for the save panel, which stands for the user cancelling. The panel is shown
// once, no task is created and the button stays usable.
TEST(Export, CancelledPanelRunsNothing) {
    InfoFixture f;
    f.info->exportList();
    EXPECT_EQ(f.fake->savePanels.size(), 1);
    EXPECT_EQ(f.launch->currentTask(), nullptr);
    EXPECT_TRUE(f.exportButton()->isEnabled());
}
