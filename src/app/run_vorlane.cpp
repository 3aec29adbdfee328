#include "app/run_vorlane.h"

#include "app/application.h"
#include "app/main_window_controller.h"
#include "app/program_services.h"
#include "app/quit_signals.h"
#include "appearance/small_views.h"
#include "emulator/launch_controller.h"
#include "media/video_snap_player.h"
#include "platform/qt_platform.h"
#include "platform/translations.h"
#include "platform/version.h"
#include "settings/settings_fonts.h"
#include "settings/settings_keys.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QSessionManager>

namespace vorlane {

namespace {

// The icon theme's icon when a theme has one (the installed hicolor icon or
// a theme's own drawing), else the sizes built into the program.
QIcon applicationIcon() {
    const QString id = QString::fromLatin1(kApplicationId);
    QIcon builtIn;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id), QSize(size, size));
    return QIcon::fromTheme(id, builtIn);
}

}  // namespace

int runVorlane(int argc, char** argv, const std::function<void(Application&)>& started) {
    // The media backend is chosen before anything plays a sound or a video.
    VideoSnapPlayer::chooseMediaBackend();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorlane"));
    QApplication::setApplicationName(QStringLiteral("Vorlane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlane"));
    QApplication::setApplicationVersion(QString::fromLatin1(kApplicationVersion));
    // The system locale's language, before the first window or message.
    const InterfaceLanguage language(QLocale::system());
    // Ties the windows to the installed desktop entry (its name and icon).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QApplication::setWindowIcon(applicationIcon());
    // The named controls draw no keyboard focus ring.
    QApplication::setStyle(new FocusRingStyle);
    // From here on a quit signal waits in its pipe until the application
    // can act on it.
    QuitSignals quitSignals;

    QtPlatform qtPlatform;
    setPlatform(&qtPlatform);

    SettingsStore settings(qtPlatform);
    installInitialValues(settings, screenInitialFonts());  // before any window shows a setting
    reportSettingsLoadProblem(settings, qtPlatform);

    // Quitting always goes through the application's quit request (which may
    // be cancelled), also when the last window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    int rc = 0;
    {
        ProgramServices services;
        Application vorlane(settings, qtPlatform, services);
        // A signal, or the desktop session ending, quits without questions.
        auto endBySignal = [&vorlane](int signal) {
            vorlane.quitWithoutQuestions(QStringLiteral("%1 received").arg(QuitSignals::signalName(signal)));
        };
        QObject::connect(&quitSignals, &QuitSignals::quitRequested, &vorlane, endBySignal);
        if (quitSignals.received()) endBySignal(quitSignals.received());
        // The session manager may still cancel the logout, so the program
        // saves and goes on; it is ended later (by a signal or by closing
        // its windows, which then has nothing left to ask).
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &vorlane,
                         [&vorlane](QSessionManager&) { vorlane.saveWithoutQuestions(); });
        QObject::connect(&app, &QGuiApplication::saveStateRequest, &vorlane,
                         [&vorlane](QSessionManager&) { vorlane.saveWithoutQuestions(); });
        if (!vorlane.isQuitting()) {
            vorlane.prepareWindows();
            vorlane.mainWindow().window()->show();
            vorlane.finishLaunching();
            // ROM files named on the command line are opened like files from the system.
            vorlane.launcher().openFilesFromArguments(app.arguments().mid(1));
        }
        if (started && !vorlane.isQuitting()) started(vorlane);
        // A signal during the start-up (behind an alert, say) has quit already.
        if (!vorlane.isQuitting()) rc = QApplication::exec();
        // The loop can also end without the quit request (a quit event from
        // the window system): what a quit saves is saved all the same.
        if (!vorlane.isQuitting()) vorlane.quitWithoutQuestions(QStringLiteral("The event loop ended"));
    }
    setPlatform(nullptr);
    return rc;
}

}  // namespace vorlane
