#include "app/window_dressing_controller.h"

#include "app/main_window_controller.h"
#include "app/window_manager.h"
#include "appearance/frame_colors.h"
#include "appearance/hud_window.h"
#include "appearance/small_views.h"
#include "appearance/transparent_window.h"
#include "appearance/window_look.h"
#include "emulator/preferences_window_controller.h"
#include "favorites/favorites_window_controller.h"
#include "settings/settings_color_qt.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/table_background.h"

#include <QWidget>

namespace vorlane {

WindowDressingController::WindowDressingController(SettingsStore& settings, WindowManager& windows,
                                                   MainWindowController& mainWindow,
                                                   FavoritesWindowController& favorites,
                                                   PreferencesWindowController& preferences, QObject* parent)
    : QObject(parent), m_settings(settings), m_windows(windows), m_mainWindow(mainWindow), m_favorites(favorites),
      m_preferences(preferences) {
    const HudColors colors = hudColorsFromSettings(m_settings);
    const unsigned plain = ClosableStyle | MiniaturizableStyle | ResizableStyle;
    for (WindowId id : {WindowId::History, WindowId::Log, WindowId::Favorites})
        new HudFrame(m_windows.window(id), plain, colors);
    new HudFrame(m_windows.window(WindowId::Utility), plain | TexturedBackgroundStyle, colors);
    // The preferences pages by a toolbar, the Appearance page's own by a strip.
    PreferencesToolbar::install(m_preferences.window(), m_preferences.preferencesTab());
    SegmentedControl::installAbove(m_preferences.pageTabs());
    // One look: the HUD windows dark (the mini window too, and the help
    // window its own white, when they are made), the main, preferences and
    // record windows as chosen.
    for (WindowId id : {WindowId::History, WindowId::Log, WindowId::Favorites, WindowId::Utility})
        applyWindowLook(m_windows.window(id), WindowLook::Dark);
    applyMainWindowLook();
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == Key::windowColor || key == Key::tableViewTextColor) applyTableColors();
        if (key == Key::darkMainWindow) applyMainWindowLook();
    });
}

void WindowDressingController::dressMiniWindow(QWidget* mini) {
    // Borderless and dark, its visible body the rounded view, kept in the
    // colour of its well, also after the preferences reset.
    RoundedBody* body = dressAsRoundedWindow(mini, m_settings);
    auto* bodyColor = new BodyColorController(m_preferences.backgroundColorWell(), body, mini);
    connect(this, &WindowDressingController::initialLooksRestored, bodyColor, &BodyColorController::changeDefaultColor);
    applyWindowLook(mini, WindowLook::Dark);
}

void WindowDressingController::dressHelpWindow(QWidget* help) {
    // Its translucent white is painted by a backdrop (a translucent window
    // fills no background itself); its text is opaque.
    help->setAttribute(Qt::WA_TranslucentBackground, true);
    QColor background = help->palette().color(QPalette::Window);
    background.setAlphaF(0.9f);
    new BackdropView(help, background);
}

void WindowDressingController::applyTableColors() {
    const QColor tables = toQColor(m_settings.colorOrInitial(Key::windowColor).value_or(SettingsColor::grey(0, 0.8)));
    m_mainWindow.setTableBackground(tables);
    // The favorites list lies in a translucent window: its own area is
    // opaque. The history text follows the same settings by itself, the log
    // pane its own colours ("LogWindowColor", "LogTextColor").
    m_favorites.setBackgroundColor(opaqueContentColor(tables));
}

void WindowDressingController::restoreInitialLooks() {
    emit initialLooksRestored();
    applyTableColors();
}

void WindowDressingController::applyMainWindowLook() {
    const WindowLook look = m_settings.storedBool(Key::darkMainWindow) ? WindowLook::Dark : WindowLook::Light;
    for (WindowId id : {WindowId::Main, WindowId::Preferences, WindowId::Edit})
        applyWindowLook(m_windows.madeWindow(id), look);
}

}  // namespace vorlane
