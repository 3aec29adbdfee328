// The Vorlane application.

#include "app/application.h"
#include "app/main_window_controller.h"
#include "appearance/small_views.h"
#include "emulator/emulator_controller.h"
#include "platform/qt_platform.h"
#include "platform/version.h"
#include "settings/settings_fonts.h"
#include "settings/settings_keys.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>

using namespace vorlane;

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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorlane"));
    QApplication::setApplicationName(QStringLiteral("Vorlane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlane"));
    QApplication::setApplicationVersion(QString::fromLatin1(kApplicationVersion));
    // Ties the windows to the installed desktop entry (its name and icon).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QApplication::setWindowIcon(applicationIcon());
    // The named controls draw no keyboard focus ring.
    QApplication::setStyle(new FocusRingStyle);

    QtPlatform qtPlatform;
    setPlatform(&qtPlatform);

    SettingsStore& settings = SettingsStore::shared();
    installInitialValues(settings, screenInitialFonts());  // before any window shows a setting
    reportSettingsLoadProblem(settings);

    // Quitting always goes through the application's quit request (which may
    // be cancelled), also when the last window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    Application vorlane(settings);
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &vorlane, [&vorlane] { vorlane.requestQuit(); });
    vorlane.prepareWindows();
    vorlane.mainWindow().window()->show();
    vorlane.finishLaunching();
    // ROM files named on the command line are opened like files from the system.
    vorlane.emulator().openFilesFromArguments(app.arguments().mid(1));
    int rc = app.exec();
    setPlatform(nullptr);
    return rc;
}
