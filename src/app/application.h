#pragma once
// The composition root: makes the catalogue, the main window and the
// controllers of the other windows in one order (see the constructor), wires
// them together with connections, and lays out the menu bar from the actions
// the controllers own. What belongs to no single window lives here too: the
// window commands, the commands on the game of the window in front, the
// preferences reset, start-up and quit.

#include "app/window_id.h"
#include "catalogue/current_selection.h"
#include "catalogue/game_filter.h"
#include "catalogue/machine_facts.h"
#include "favorites/favorites_file.h"
#include "favorites/favorites_list.h"
#include "platform/log_sink.h"
#include "platform/platform.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

namespace vorlane {

class CatalogueStore;
class EmulatorRunner;
class InfoCommandsController;
class LaunchController;
class LogWindowController;
class PreferencesWindowController;
class FavoritesWindowController;
class GameCommands;
class FilterPanelController;
class GameIcons;
class HelpWindowController;
class HistoryWindowController;
class MainWindowController;
class MiniWindowController;
class SettingsStore;
class SnapshotController;
class PictureAreaController;
class SoftwareWindowController;
class PlayableCheck;
struct ProgramServices;
class PlayHistoryController;
class EmulatorFavoritesController;
class UtilityWindowController;
class VideoSnapController;
class WebSitesController;
class WindowDressingController;
class WindowManager;

// The menu bar's menus, in their order.
enum class AppMenu { File, Edit, Game, Picture, Views, Window, Help };

class Application : public QObject {
    Q_OBJECT
public:
    // Builds every window and opens the catalogue file
    // (CatalogueStore::defaultCatalogueFile()); a damaged file is reported
    // once through the platform's error alert and leaves the table empty.
    // `settings`, `platform` and `services` outlive the application; every
    // controller gets what it uses of them from here.
    Application(SettingsStore& settings, Platform& platform, ProgramServices& services, QObject* parent = nullptr);
    ~Application() override;

    // --- the parts, in the order they are made ---
    SettingsStore& settings() { return m_settings; }
    CatalogueStore& catalogue() { return *m_catalogue; }
    const CatalogueSelection& selection() const { return m_selection; }
    MainWindowController& mainWindow() { return *m_mainWindow; }
    LogWindowController& logWindow() { return *m_logWindow; }
    PreferencesWindowController& preferences() { return *m_preferences; }
    LaunchController& launcher() { return *m_launcher; }
    InfoCommandsController& infoCommands() { return *m_infoCommands; }
    EmulatorRunner& emulatorRunner() { return *m_runner; }
    SnapshotController& snapshot();
    HistoryWindowController& history() { return *m_history; }
    WebSitesController& webSites() { return *m_webSites; }
    UtilityWindowController& utility() { return *m_utility; }
    FavoritesWindowController& favorites() { return *m_favorites; }
    // The mini and the help window, made when they were not yet.
    MiniWindowController& mini();
    HelpWindowController& help();
    PlayableCheck& playableCheck() { return *m_playable; }
    PlayHistoryController& playHistory() { return *m_plays; }
    EmulatorFavoritesController& emulatorFavorites() { return *m_emulatorFavorites; }
    SoftwareWindowController& software() { return *m_software; }
    // The machine facts kept beside the catalogue file by its import (empty
    // for a catalogue imported before they were kept); read again with the
    // catalogue.
    const MachineFactsTable& machineFacts() const { return m_sources.facts; }
    // The filter panel and the Views menu over the catalogue.
    FilterPanelController& filters() { return *m_filters; }
    // The log window's text view.
    LogSink& logPane();

    // --- windows and menus ---
    // The window commands and the windows by id.
    WindowManager& windows() { return *m_windows; }
    // The commands on the game of the window in front.
    GameCommands& gameCommands() { return *m_games; }
    QMenuBar* menuBar() const;
    QMenu* menu(AppMenu which) const { return m_menus.value(which); }

    // Reads the filters' files (the machine facts beside the catalogue, the
    // category files, the ROM folder's sets), gives them to the filter panel
    // (which then applies the filter of the last run) and logs what went
    // wrong reading them. Done once the main window is painted at start
    // (or a second after the start at the latest), and with every reload.
    void loadFilters();
    bool filtersLoaded() const { return m_filtersLoaded; }

    // Opens the catalogue file again (after it was replaced on disk, e.g. by
    // the import) and shows it in the game table.
    void reloadCatalogue();

    // Runs the emulator's ROM check in the background (Game > Check ROMs,
    // and after an import); the status line shows its progress and result.
    void checkRoms();
    // The main window's status line: the emulator, the games shown and in
    // all, the playable ones (statusLineText()).
    void updateStatusLine();

    // Every setting of the initial-values table takes its initial value again.
    void resetPreferences();

    // Copies the selected game into the favorites ("shutter"); a beep
    // without a selection.
    void addFavorite();

    // --- start-up and quit ---
    // As the windows are loaded: the main window's frame, the title column,
    // the colours, the selection's picture and the emulator choice.
    void prepareWindows();
    // When launching has finished: the emulator check and the first import.
    void finishLaunching();
    // The quit request: true = quit now, false = cancel. Stores the main
    // window frame and switches recording and replay off either way.
    bool confirmQuit();
    // File > Quit and closing the main window: asks, and ends the event loop
    // on quit-now.
    void requestQuit();
    // Whether a quit has been answered quit-now (the application is ending).
    bool isQuitting() const { return m_quitting; }
    // Saves what a quit saves, asking nothing: edits being typed, the
    // catalogue's changes, the window settings, the favorites. A failure is
    // written to the system log. For the desktop session's end.
    void saveWithoutQuestions();
    // A quit signal: saves without questions, closes open alerts and panels
    // as if cancelled and ends every event loop. `reason` goes to the log.
    void quitWithoutQuestions(const QString& reason);

signals:
    // The settings were put back to their initial values.
    void preferencesReset();
    // The application is about to end (after a quit-now answer).
    void aboutToQuit();
    // The machine facts were read again (with the catalogue).
    void machineFactsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControllers();
    void connectPreferenceControls();
    void createActions();
    // The windows made when first shown (WindowManager asks).
    QWidget* makeMiniWindow();
    QWidget* makeHelpWindow();
    // Whether `set` is a set of the game list (or the list has none yet).
    bool knowsSet(const QString& set) const;
    void createMenus();
    void openCatalogue();
    // Writes what reading the facts and category files said to the log, once.
    void reportFactsProblem();
    // What the filter panel says about the facts ("" when they are fine).
    QString factsNote() const;
    void updateFilterSources();
    // The ROM check's emulator, its version and the ROM folder a launch uses.
    void setUpPlayableCheck();
    // The emulator's art folders taken (first start, or asked for in the
    // preferences).
    void findPictureFolders();
    void showTableMenu(const QPoint& globalPos);
    // The main window's frame, recording and replay off, flushed.
    void storeQuitSettings();

    SettingsStore& m_settings;
    Platform& m_platform;
    ProgramServices& m_services;
    std::unique_ptr<CatalogueStore> m_catalogue;
    // The facts file, the category files and the ROM folder's sets the
    // filters use; what went wrong reading them waits for the log.
    FilterSources m_sources;
    QStringList m_sourceLog;
    std::unique_ptr<FilterPanelController> m_filters;
    CatalogueSelection m_selection;
    std::unique_ptr<MainWindowController> m_mainWindow;
    std::unique_ptr<LogWindowController> m_logWindow;
    std::unique_ptr<EmulatorRunner> m_runner;
    std::unique_ptr<PreferencesWindowController> m_preferences;
    std::unique_ptr<LaunchController> m_launcher;
    std::unique_ptr<InfoCommandsController> m_infoCommands;
    std::unique_ptr<PictureAreaController> m_pictureArea;
    std::unique_ptr<HistoryWindowController> m_history;
    std::unique_ptr<WebSitesController> m_webSites;
    std::unique_ptr<UtilityWindowController> m_utility;
    FavoritesList m_favoritesList;
    FavoritesFile m_favoritesFile{m_platform};
    std::unique_ptr<FavoritesWindowController> m_favorites;
    std::unique_ptr<MiniWindowController> m_mini;
    std::unique_ptr<HelpWindowController> m_help;

    std::unique_ptr<WindowManager> m_windows;
    std::unique_ptr<GameCommands> m_games;
    std::unique_ptr<WindowDressingController> m_dressing;
    QHash<AppMenu, QMenu*> m_menus;
    bool m_quitting = false;
    bool m_filtersLoaded = false;

    // The commands of no single window.
    struct Actions {
        QAction* quit = nullptr;
        QAction* addFavorite = nullptr;
        QAction* mainWindow = nullptr;
        QAction* miniWindow = nullptr;
        QAction* preferences = nullptr;
        QAction* logWindow = nullptr;
        QAction* favoritesWindow = nullptr;
        QAction* helpWindow = nullptr;
        QAction* helpContents = nullptr;
        QAction* resetLayout = nullptr;
        QAction* about = nullptr;
        QAction* checkRoms = nullptr;
    } m_actions;
    std::unique_ptr<PlayableCheck> m_playable;
    std::unique_ptr<PlayHistoryController> m_plays;
    std::unique_ptr<EmulatorFavoritesController> m_emulatorFavorites;
    std::unique_ptr<SoftwareWindowController> m_software;
    QString m_emulatorName;  // "MAME 0.251"; "" = not known
    // For the mini window when it is made: the launch-using choice's title,
    // whether the application is active, the commands with a shortcut.
    QString m_launchUsingTitle;
    bool m_active = true;
    QList<QAction*> m_miniShortcuts;
};

}  // namespace vorlane
