// The Vorlane application.

#include "app/app_delegate.h"
#include "emulator/emulator_controller.h"
#include "platform/qt_platform.h"
#include "settings/settings_keys.h"

#include <QApplication>
#include <QMainWindow>

using namespace vorlane;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorlane"));
    QApplication::setApplicationName(QStringLiteral("Vorlane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlane"));

    QtPlatform qtPlatform;
    setPlatform(&qtPlatform);

    SettingsStore& settings = SettingsStore::shared();
    installInitialValues(settings);  // before any window shows a setting
    reportSettingsLoadProblem(settings);

    // Quitting always goes through the delegate's quit request (which may be
    // cancelled), also when the last window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    Vorlane_AppDelegate delegate(settings);
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &delegate, [&delegate] { delegate.requestQuit(); });
    delegate.awakeFromNib();
    delegate.window()->show();
    delegate.applicationDidFinishLaunching();
    // ROM files named on the command line are opened like files from the system.
    delegate.emulator()->openFilesFromArguments(app.arguments().mid(1));
    int rc = app.exec();
    setPlatform(nullptr);
    return rc;
}
