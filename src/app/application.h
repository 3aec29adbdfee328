#pragma once
// The composition root: makes the catalogue, the main window and the
// controllers of the other windows in one order (see the constructor), wires
// them together with connections, and lays out the menu bar from the actions
// the controllers own. The main window's own commands (records, the game
// table's presentation, the window commands, start-up and quit) live here
// too.

#include "app/window_id.h"
#include "catalogue/current_selection.h"
#include "favorites/favorites_file.h"
#include "favorites/favorites_list.h"
#include "platform/log_sink.h"
#include "settings/settings_store.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <random>

#include <QMainWindow>

class QAction;
class QComboBox;
class QFont;
class QFontDialog;
class QLabel;
class QMenu;
class QTableView;
class QWidget;
namespace Ui { class MainWindow; }

namespace vorlane {

class CatalogueStore;
class EditWindowController;
class EmulatorController;
class FavoritesWindowController;
class GameTableController;
class HelpWindowController;
class HudFrame;
class MainSplitBody;
class MiniWindowController;
class HistoryObject;
class SnapshotController;
class UtilityObject;
class WebSitesController;
enum class HistoryFront;
struct HistorySources;

// The menu bar's menus, in their order.
enum class AppMenu { File, Edit, Game, Picture, Window, Help };

class Application : public QObject {
    Q_OBJECT
public:
    // Builds every window and opens the catalogue file
    // (CatalogueStore::defaultCatalogueFile()); a damaged file is reported
    // once through the platform's error alert and leaves the table empty.
    explicit Application(SettingsStore& settings, QObject* parent = nullptr);
    ~Application() override;

    SettingsStore& settings() { return m_settings; }
    // The log window's text view.
    LogSink& logPane();

    // --- windows and their parts ---
    QMainWindow* window() const { return m_window; }
    QWidget* windowFor(WindowId id) const;
    // The window that receives keyboard input, when it is one of ours.
    std::optional<WindowId> keyWindow() const;
    QMenu* menu(AppMenu which) const { return m_menus.value(which); }
    QTableView* tableView() const;
    // The main window's body (picture and facts | history | game table).
    MainSplitBody* body() const { return m_body; }
    QComboBox* languagePopUp() const;   // PopUpButton_language
    QLabel* rogoView() const;           // the driver-status mark
    QWidget* editWindow() const;
    QWidget* prefsWindow() const;
    CatalogueStore* catalogue() const { return m_catalogue; }
    const CatalogueSelection& selection() const { return m_selection; }
    // Opens the catalogue file again (after it was replaced on disk, e.g. by
    // the import) and shows it in the game table.
    void reloadCatalogue();
    GameTableController* gameTable() const { return m_gameTable; }
    EditWindowController* editWindowController() const { return m_editWindow; }
    EmulatorController* emulator() const { return m_emulator; }
    SnapshotController* snapshot() const { return m_snapshot; }
    HistoryObject* historyObject() const { return m_historyObject; }
    WebSitesController* webSites() const { return m_webSites; }
    UtilityObject* utility() const { return m_utility; }
    FavoritesWindowController* favorites() const { return m_favorites; }
    MiniWindowController* mini() const { return m_mini; }
    HelpWindowController* help() const { return m_help; }

    // --- selection accessors: the topmost selected game, "" when none ---
    QString tableViewSelectionROM() const { return m_selection.selectedSetName(); }
    QString tableViewSelectionParentROM() const { return m_selection.selectedParentSetName(); }
    QString tableViewSelectionTitleE() const { return m_selection.selectedTitle(); }
    QString tableViewSelectionTitleJ() const { return m_selection.selectedJapaneseTitle(); }
    QString tableViewSelectionYear() const { return m_selection.selectedYear(); }
    QString tableViewSelectionOEM() const { return m_selection.selectedManufacturer(); }
    QString tableViewSelectionStatus() const { return m_selection.selectedStatus(); }

    // Shows the selected game's driver-status mark in rogoView; its image
    // name is kept in the label's "imageName" property.
    void romStatus();
    // Emits selectionDidChange() (the picture follows), then romStatus().
    void tableViewSelectionDidChange();

    // --- record commands ---
    void editRecord();
    void removeRecord();
    void mameslotAction();
    void gameShuffle();
    void scrollsHomeAction();
    void scrollsEndAction();
    bool saveAction();
    // Copies the selected game into the favorites ("shutter"); a beep
    // without a selection.
    void addFavorite();

    // --- game table presentation ---
    void TableColumnChange();
    void displayedTitleen();
    void displayedTitlejp();
    void languagePopAction();
    void tableviewColor();
    void showFontPanel1();
    void changeFont(const QFont& chosen);
    void makeTextBigger();
    void makeTextSmaller();

    // --- window commands ---
    void windowMain();
    void windowMini();
    // Closes a visible window, otherwise brings it to the front as key window.
    void toggleWindow(WindowId id);
    void windowinitialize();
    // The preferences reset.
    void DefaultAction();
    // The Run command: the game of the window in front.
    void runFrontGame();

    // --- start-up and quit ---
    void awakeFromNib();
    void applicationDidFinishLaunching();
    // The quit request: true = quit now, false = cancel. Stores the main
    // window frame and switches recording and replay off either way.
    bool applicationShouldTerminate();
    void applicationWillTerminate();
    // File > Quit and closing the main window: asks, and ends the event loop
    // on quit-now.
    void requestQuit();

    // The main window's frame in the stored text form, and its restore.
    QString mainWindowFrameString() const;
    void restoreMainWindowFrame();

signals:
    // The game table's selection changed.
    void selectionDidChange();
    // Posted by the preferences reset.
    void defaultAction();
    // A title column was built (the favorites table follows the language).
    void tableColumnDidChange();
    // The application is about to end (after a quit-now answer).
    void willTerminate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMainWindow();
    void createBody();
    // The windows' looks: HUD frames, the preferences toolbar, the grey
    // table selection.
    void dressWindows();
    void createPictureArea();
    void connectPreferenceControls();
    void createActions();
    void createMenus();
    void openCatalogue();
    void refreshSelectionFields();
    void setStatusMark(const QString& imageName);
    int screenHeight() const;
    void noteFocusWindow();
    // The window in front for the game commands: the key window when it can
    // be one, else the last one that was.
    HistoryFront frontWindow() const;
    HistorySources historySources() const;

    SettingsStore& m_settings;
    CatalogueStore* m_catalogue = nullptr;
    CatalogueSelection m_selection;
    QPointer<QMainWindow> m_window;
    Ui::MainWindow* m_ui = nullptr;
    GameTableController* m_gameTable = nullptr;
    EditWindowController* m_editWindow = nullptr;
    EmulatorController* m_emulator = nullptr;
    SnapshotController* m_snapshot = nullptr;
    HistoryObject* m_historyObject = nullptr;
    WebSitesController* m_webSites = nullptr;
    UtilityObject* m_utility = nullptr;
    FavoritesList m_favoritesList;
    FavoritesFile m_favoritesFile;
    FavoritesWindowController* m_favorites = nullptr;
    MiniWindowController* m_mini = nullptr;
    HelpWindowController* m_help = nullptr;
    QPointer<QFontDialog> m_fontPanel;
    QHash<WindowId, QPointer<QWidget>> m_windows;
    // The windows wearing a HUD frame; their layout-reset sizes are content sizes.
    QHash<WindowId, HudFrame*> m_frames;
    MainSplitBody* m_body = nullptr;
    QHash<AppMenu, QMenu*> m_menus;
    QMenu* m_aspectMenu = nullptr;
    std::optional<WindowId> m_lastFrontWindow;
    std::mt19937 m_random;
    bool m_quitting = false;

    // The application's own commands.
    struct Actions {
        QAction* save = nullptr;
        QAction* quit = nullptr;
        QAction* undo = nullptr;
        QAction* redo = nullptr;
        QAction* editRecord = nullptr;
        QAction* removeRecord = nullptr;
        QAction* find = nullptr;
        QAction* showFonts = nullptr;
        QAction* bigger = nullptr;
        QAction* smaller = nullptr;
        QAction* randomPick = nullptr;
        QAction* scrollToTop = nullptr;
        QAction* scrollToEnd = nullptr;
        QAction* addFavorite = nullptr;
        QAction* mainWindow = nullptr;
        QAction* miniWindow = nullptr;
        QAction* preferences = nullptr;
        QAction* logWindow = nullptr;
        QAction* helpWindow = nullptr;
        QAction* resetLayout = nullptr;
        QAction* firstSplit = nullptr;
        QAction* middleSplit = nullptr;
        QAction* about = nullptr;
    } m_actions;
};

}  // namespace vorlane
