// The Vorlane application.

#include "app/app_delegate.h"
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

    // Quitting always goes through the delegate's quit request (which may be
    // cancelled), also when the last window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    Vorlane_AppDelegate delegate(settings);
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &delegate, [&delegate] { delegate.requestQuit(); });
    delegate.awakeFromNib();
    delegate.window()->show();
    delegate.applicationDidFinishLaunching();
    int rc = app.exec();
    setPlatform(nullptr);
    return rc;
}
