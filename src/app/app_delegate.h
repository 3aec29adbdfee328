#pragma once
// The application delegate: the hub that owns the settings, the catalogue,
// the main window and the controllers of the other windows, and through
// which the controllers reach each other.

#include "platform/log_sink.h"
#include "settings/settings_store.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <random>

#include <QMainWindow>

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
class GameTableController;
class UtilityObject;
class SnapshotController;
class HistoryObject;
class WebSitesController;

class Vorlane_AppDelegate : public QObject {
    Q_OBJECT
public:
    // Builds the main and edit windows and opens the catalogue file
    // (CatalogueStore::defaultCatalogueFile()); a damaged file is reported
    // once through the platform's error alert and leaves the table empty.
    explicit Vorlane_AppDelegate(SettingsStore& settings, QObject* parent = nullptr);
    ~Vorlane_AppDelegate() override;

    SettingsStore& settings() { return m_settings; }

    // The log window's text view; until that window exists, a string sink.
    LogSink& logPane() { return m_logPane ? *m_logPane : m_fallbackLog; }
    void setLogPane(LogSink* pane) { m_logPane = pane; }

    // --- windows and their parts ---
    QMainWindow* window() const { return m_window; }
    QTableView* tableView() const;
    // An empty widget with a layout, for the picture view.
    QWidget* snapContainer() const;
    QComboBox* aspectPopUp() const;     // PopUpButton_aspect, filled by the pictures
    QComboBox* languagePopUp() const;   // PopUpButton_language
    QLabel* rogoView() const;           // the driver-status mark
    QWidget* editWindow() const;
    CatalogueStore* catalogue() const { return m_catalogue; }
    // Opens the catalogue file again (after it was replaced on disk, e.g. by
    // the import) and shows it in the game table.
    void reloadCatalogue();
    GameTableController* gameTable() const { return m_gameTable; }
    EditWindowController* editWindowController() const { return m_editWindow; }
    // The main window's picture, aspect choice and picture download.
    SnapshotController* snapshot() const { return m_snapshot; }
    // The history window's controller (historyObject) and the web-site
    // commands (openURL:, openROMinfo:, infositeAction:, snapdownsiteAction:).
    HistoryObject* historyObject() const { return m_historyObject; }
    WebSitesController* webSites() const { return m_webSites; }
    // The emulator control (preferences and log windows, launches,
    // information commands), made on first use; and its preferences window,
    // whose controls other controllers find by object name.
    EmulatorController* emulator();
    // The utility window's controller, made (with its Window-menu item) on
    // first use.
    UtilityObject* utilityObject();
    QWidget* prefsWindow();

    // Top-level menu by title, created on first request. "File", "Edit",
    // "Game", "Window" and "Help" keep that order; other titles go before
    // "Window".
    QMenu* menuNamed(const QString& title);

    // Windows by outlet name ("window", "window2", "prefsWindow",
    // "logWindow", "editWindow", "helpWindow", "historyWindow",
    // "favoritesWindow", "utilityWindow"), for the window commands.
    void registerWindow(const QString& outlet, QWidget* window);
    QWidget* windowNamed(const QString& outlet) const;
    // The window that receives keyboard input, when it is one of ours.
    QWidget* keyWindow() const;
    QString keyWindowName() const;  // its outlet name, "" otherwise

    // --- selection accessors: the topmost selected game, "" when none ---
    QString tableViewSelectionROM() const;
    QString tableViewSelectionParentROM() const;
    QString tableViewSelectionTitleE() const;
    QString tableViewSelectionTitleJ() const;
    QString tableViewSelectionYear() const;
    QString tableViewSelectionOEM() const;
    QString tableViewSelectionStatus() const;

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
    void showPrefsWindow() { toggleWindow(QStringLiteral("prefsWindow")); }
    void showLogWindow() { toggleWindow(QStringLiteral("logWindow")); }
    void showHelpWindow() { toggleWindow(QStringLiteral("helpWindow")); }
    // Closes a visible window, otherwise brings it to the front as key window.
    void toggleWindow(const QString& outlet);
    void windowinitialize();
    // The preferences reset.
    void DefaultAction();
    void testAction();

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
    // The game table's selection changed (tableViewSelectionDidChange:).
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
    void buildMenus();
    void openCatalogue();
    void refreshSelectionFields();
    void setStatusMark(const QString& imageName);
    int screenHeight() const;

    SettingsStore& m_settings;
    LogSink* m_logPane = nullptr;
    StringLogSink m_fallbackLog;
    QPointer<QMainWindow> m_window;
    Ui::MainWindow* m_ui = nullptr;
    CatalogueStore* m_catalogue = nullptr;
    GameTableController* m_gameTable = nullptr;
    EditWindowController* m_editWindow = nullptr;
    UtilityObject* m_utilityObject = nullptr;
    SnapshotController* m_snapshot = nullptr;
    HistoryObject* m_historyObject = nullptr;
    WebSitesController* m_webSites = nullptr;
    QPointer<QFontDialog> m_fontPanel;
    QHash<QString, QPointer<QWidget>> m_windows;
    std::mt19937 m_random;
    bool m_quitting = false;
};

}  // namespace vorlane
