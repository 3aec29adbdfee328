/*
 * Runs a whole Application over temporary settings and a fake platform, with a shell script in the
 * emulator's place. A test stores the script's path with useEmulator, launches a game whose name
 * selects what the script does, and waits with waitForEnded. By then the script has written its
 * arguments beside itself, its output is in the log pane, and the taskEnded signal has updated the
 * count and the last exit code. The fake platform holds the alerts, beeps and opened files to
 * check, and answers the alerts from a list filled beforehand.
 */
#pragma once
// The application with its launching, information commands, preferences and
// log windows over isolated settings and the scripted platform, and a fixture emulator: a shell script that records its
// arguments and acts by the game it is given.

#include "app/application.h"
#include "app/main_window_controller.h"
#include "app/program_services.h"
#include "catalogue/catalogue_store.h"
#include "emulator/emulator_runner.h"
#include "emulator/emulator_task.h"
#include "emulator/info_commands_controller.h"
#include "emulator/launch_controller.h"
#include "emulator/log_pane.h"
#include "emulator/log_window_controller.h"
#include "emulator/preferences_window_controller.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace vorlane::test {

// A first argument with a dash is a question about the program and not a launch, so it leaves
// args.txt alone and exits 0. "slow" sets its trap before it prints, so once "slow started" is
// seen a TERM ends it with 5. "crash" ends by signal 9, and other names write one line to each
// output stream.
inline const char* kFixtureEmulator = R"SH(#!/bin/sh
dir=$(dirname "$0")
case "$1" in -*) ;; *) for a in "$@"; do printf '%s\n' "$a"; done > "$dir/args.txt" ;; esac
case "$1" in
  fail3) echo "failing game"; exit 3 ;;
  slow) trap 'echo terminated; exit 5' TERM; echo "slow started"; while :; do sleep 0.05; done ;;
  crash) echo "crashing"; kill -9 $$ ;;
  -*) exit 0 ;;
  *) echo "running $1"; echo "to stderr" >&2 ;;
esac
)SH";

class LaunchFixture {
public:
    LaunchFixture() {
        app = std::make_unique<Application>(*settings, fake.fake, services);
        launch = &app->launcher();
        info = &app->infoCommands();
        prefs = &app->preferences();
        logWindow = &app->logWindow();
        runner = &app->emulatorRunner();
        QObject::connect(runner, &EmulatorRunner::taskEnded, [this](int code, bool) {
            ++ended;
            lastExit = code;
        });
        emulatorPath = writeFile(dir.filePath(QStringLiteral("emu/mame")), kFixtureEmulator);
        QFile::setPermissions(emulatorPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~LaunchFixture() {
        // A script started with "slow" loops until it is stopped, so it must not outlive the test.
        // This runs before the members are destroyed, while the runner still exists.
        if (runner->currentTask()) runner->currentTask()->stopProcess();
    }

    void useEmulator(const QString& path) { settings->setString(Key::executionPath, path); }
    void selectGame(const QString& set, const QString& title = QString()) {
        GameRecord r;
        r.romid = set;
        r.parentid = set;
        r.title = title.isEmpty() ? set : title;
        r.titlejp = r.title;
        r.year = QStringLiteral("1972");
        r.oem = QStringLiteral("Atari");
        r.status = QStringLiteral("good");
        app->catalogue().insertRecord(r);
        // The row is looked up by its set name because the arrangement of the table decides where
        // a new record lands.
        for (int row = 0; row < app->catalogue().arrangedCount(); ++row)
            if (app->catalogue().arrangedRecord(row).romid == set) app->catalogue().setSelectedRows({row});
    }
    QStringList recordedArguments() const {
        QString text = QString::fromUtf8(readFile(dir.filePath(QStringLiteral("emu/args.txt"))));
        // The last line break is cut first, so that the split gives no empty argument at the end.
        // Empty text gives an empty list, not a list with one empty string.
        if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    // Waits until `count` processes have ended in all.
    bool waitForEnded(int count, int ms = 10000) {
        QSignalSpy spy(runner, &EmulatorRunner::taskEnded);
        const QDeadlineTimer deadline(ms);
        // The count runs from the start of the fixture, so ends that came before the call are
        // included and may satisfy it at once. All waits share one deadline; after a timeout the
        // count is looked at once more.
        while (ended < count)
            if (!spy.wait(int(deadline.remainingTime()))) return ended >= count;
        return true;
    }
    QString logText() { return logWindow->logPane()->text(); }
    // A control of the preferences window by its object name in
    // PreferencesWindow.ui.
    template <typename T> T* prefsControl(const char* name) const {
        return prefs->window()->findChild<T*>(QLatin1String(name));
    }

    // The order of these members matters: the application is built on the platform, settings and
    // services, so they are declared before it and destroyed after it.
    ScopedFakePlatform fake;
    TempSettings settings;
    QTemporaryDir dir;
    ProgramServices services;
    std::unique_ptr<Application> app;
    LaunchController* launch = nullptr;
    InfoCommandsController* info = nullptr;
    PreferencesWindowController* prefs = nullptr;
    LogWindowController* logWindow = nullptr;
    EmulatorRunner* runner = nullptr;
    QString emulatorPath;
    int ended = 0;
    int lastExit = -1;
};

}  // namespace vorlane::test
