// Launching and the information commands on their own, without the
// application: the launch-using choice read from the settings, the alerts'
// "Select", and the one emulator process both share.

#include "catalogue/catalogue_store.h"
#include "catalogue/current_selection.h"
#include "emulator/emulator_log.h"
#include "emulator/emulator_runner.h"
#include "emulator/emulator_task.h"
#include "emulator/info_commands_controller.h"
#include "emulator/launch_controller.h"
#include "emulator/option_translation.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// The log window as launches see it.
class RecordingLog : public EmulatorLog {
public:
    QString text;
    int broughtToFront = 0;
    int redrawn = 0;
    void replaceText(const QString& t) override { text = t; }
    void appendText(const QString& t) override { text += t; }
    void bringToFront() override { ++broughtToFront; }
    void redrawNow() override { ++redrawn; }
};

// An emulator that prints its game and then runs until it is stopped.
const char kSlowEmulator[] =
    "#!/bin/sh\n"
    "case \"$1\" in -*) exit 0 ;; esac\n"
    "echo \"running $1\"\n"
    "trap 'exit 5' TERM\n"
    "while :; do sleep 0.05; done\n";

class LaunchControllerTest : public ::testing::Test {
protected:
    LaunchControllerTest() : selection(catalogue) {}
    ScopedFakePlatform fake;
    TempSettings settings;
    CatalogueStore catalogue;
    CatalogueSelection selection;
    RecordingLog log;
    EmulatorRunner runner{log, platform()};
    OptionTranslator translator;
    LaunchController launch{*settings, selection, log, runner, translator, platform()};
};

TEST_F(LaunchControllerTest, MenuCheckMarkAndTitleFollowTheStoredChoice) {
    QSignalSpy titles(&launch, &LaunchController::launchUsingChanged);
    QAction* sdl = launch.launchUsingMenuItem(EmulatorKind::Sdlmame);
    QAction* osx = launch.launchUsingMenuItem(EmulatorKind::Mameosx);
    ASSERT_TRUE(sdl && osx);

    // A write from elsewhere (the preferences pop-up's binding).
    settings->setFloat(Key::launchgamesusing, 1);
    EXPECT_TRUE(osx->isChecked());
    EXPECT_FALSE(sdl->isChecked());
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.last().at(0).toString(), QStringLiteral("MAME OS X"));

    // The menu item stores the choice and says so once.
    sdl->trigger();
    EXPECT_EQ(settings->storedFloat(Key::launchgamesusing), 0.0);
    EXPECT_TRUE(sdl->isChecked());
    EXPECT_FALSE(osx->isChecked());
    ASSERT_EQ(titles.count(), 2);
    EXPECT_EQ(titles.last().at(0).toString(), QStringLiteral("SDLMAME"));

    // A choice outside the items checks none and has no title.
    settings->setFloat(Key::launchgamesusing, 7);
    EXPECT_EQ(launch.checkedLaunchUsingItem(), nullptr);
    EXPECT_FALSE(sdl->isChecked());
    EXPECT_EQ(titles.last().at(0).toString(), QString());
}

TEST_F(LaunchControllerTest, MissingProgramAlertSelectChoosesThatKindsProgram) {
    const EmulatorKind kinds[] = {EmulatorKind::Sdlmame, EmulatorKind::Mameosx, EmulatorKind::MacMame};
    for (EmulatorKind kind : kinds) {
        SCOPED_TRACE(emulatorTitle(kind).toStdString());
        settings->setFloat(Key::launchgamesusing, double(int(kind)));
        settings->setString(emulatorPathKey(kind), QStringLiteral("/nowhere/emulator"));
        fake->alerts.clear();
        fake->alertAnswers = {0};  // "Select"
        fake->openPanelAnswers = {{QStringLiteral("/chosen/program")}};
        launch.checkEmulator();
        ASSERT_EQ(fake->alerts.size(), 1);
        EXPECT_EQ(fake->alerts[0].message, emulatorAlertText(missingProgramAlert(kind)).message);
        EXPECT_EQ(settings->storedString(emulatorPathKey(kind)), QStringLiteral("/chosen/program"));
    }
}

// A launch and a command share one process: while the game runs a command
// only beeps; a new launch stops the game without an alert.
TEST_F(LaunchControllerTest, LaunchesAndCommandsShareOneProcess) {
    TempDir dir;
    const QString program = writeFile(dir.filePath(QStringLiteral("mame")), kSlowEmulator);
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    settings->setString(Key::executionPath, program);
    InfoCommandsController info(*settings, selection, log, runner, translator, platform());

    launch.launchGame(QStringLiteral("first"));
    ASSERT_NE(runner.currentTask(), nullptr);
    EXPECT_TRUE(log.text.startsWith(QStringLiteral("SDLMAME :  first  Launch...\n\n"))) << log.text.toStdString();
    EXPECT_GE(log.redrawn, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.text.contains(QStringLiteral("running first")); }, 10000));
    EXPECT_TRUE(runner.isRunning());

    const int beeps = fake->beeps;
    settings->setFloat(Key::commandoption, double(int(InfoCommand::ShowUsage)));
    info.runCommand();
    info.exportList();
    EXPECT_EQ(fake->beeps, beeps + 2);
    EXPECT_TRUE(fake->savePanels.isEmpty());

    launch.launchGame(QStringLiteral("second"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.text.contains(QStringLiteral("running second")); }, 10000));
    EXPECT_TRUE(fake->alerts.isEmpty());
    QSignalSpy ended(&runner, &EmulatorRunner::taskEnded);
    runner.stopProcess();
    EXPECT_FALSE(runner.isRunning());
    EXPECT_TRUE(ended.isEmpty());         // a stopped game reports no end
    EXPECT_TRUE(fake->alerts.isEmpty());  // and raises nothing
}

// A software launch runs its system with the media switches after it, logs
// the system and the software, notes its archive as recent document (the
// game list knows no such set) and starts a play session of the software.
TEST_F(LaunchControllerTest, ASoftwareTargetRunsItsSystemWithTheMediaSwitches) {
    TempDir dir;
    const QString program = writeFile(dir.filePath(QStringLiteral("mame")),
                                      "#!/bin/sh\ncase \"$1\" in -*) exit 0 ;; esac\necho \"args $*\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    settings->setString(Key::executionPath, program);
    launch.setKnownSets([](const QString&) { return false; });
    QSignalSpy started(&launch, &LaunchController::gameStarted);

    LaunchTarget target;
    target.game = QStringLiteral("cpc464p");
    target.media = {QStringLiteral("-cart"), QStringLiteral("gx4000:barb2")};
    target.software = QStringLiteral("gx4000:barb2");
    target.recentDocument = dir.filePath(QStringLiteral("roms/gx4000/barb2.zip"));
    launch.launchTarget(target);
    EXPECT_TRUE(log.text.startsWith(QStringLiteral("SDLMAME :  cpc464p gx4000:barb2  Launch...\n\n")))
        << log.text.toStdString();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return log.text.contains(QStringLiteral("args cpc464p -cart gx4000:barb2")); }, 10000))
        << log.text.toStdString();
    EXPECT_EQ(fake->recent, QStringList{target.recentDocument});
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0][0].value<LaunchSubject>(),
              (LaunchSubject{QStringLiteral("cpc464p"), QStringLiteral("gx4000:barb2")}));
}

}  // namespace
