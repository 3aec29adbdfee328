#pragma once
// The windows' looks: the HUD frames of the history, log, favorites and
// utility windows, the preferences toolbar and page strip, the borderless
// mini window in the colour of its well, the help window's backdrop, dark or
// light windows ("DarkMainWindow") and the tables' background colour
// ("WindowColor"). The windows made at start are dressed at once, the others
// as they are made; the looks follow their settings.

#include <QObject>

class QWidget;

namespace vorlane {

class FavoritesWindowController;
class MainWindowController;
class PreferencesWindowController;
class SettingsStore;
class WindowManager;

class WindowDressingController : public QObject {
    Q_OBJECT
public:
    // Dresses the windows `windows` has made; the mini window's body takes
    // the colour of `preferences`' well.
    WindowDressingController(SettingsStore& settings, WindowManager& windows, MainWindowController& mainWindow,
                             FavoritesWindowController& favorites, PreferencesWindowController& preferences,
                             QObject* parent = nullptr);

    void dressMiniWindow(QWidget* mini);
    void dressHelpWindow(QWidget* help);

    // The tables' background from "WindowColor" (at start and after the
    // preferences reset; a change of the setting applies by itself).
    void applyTableColors();
    // After the preferences reset: the tables' colour and the mini window's
    // body colour return to their initial values.
    void restoreInitialLooks();

signals:
    void initialLooksRestored();

private:
    // The main, preferences and record windows light or dark.
    void applyMainWindowLook();

    SettingsStore& m_settings;
    WindowManager& m_windows;
    MainWindowController& m_mainWindow;
    FavoritesWindowController& m_favorites;
    PreferencesWindowController& m_preferences;
};

}  // namespace vorlane
