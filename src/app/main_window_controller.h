#pragma once
// The main window: the game table over the catalogue with its filter field,
// the set-name fields and the driver-status mark of the selection, the title
// language, the table's font and size, the record commands with the record
// edit window, and the picture area (filled by the picture controller). Its
// menu items are in actions().

#include "catalogue/game_source.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <random>

class QAction;
class QColor;
class QComboBox;
class QFont;
class QFontDialog;
class QLabel;
class QMainWindow;
class QPoint;
class QProgressBar;
class QPushButton;
class QSize;
class QTableView;
class QWidget;
namespace Ui {
class MainWindow;
}

namespace vorlane {

class Platform;
class CatalogueSelection;
class CatalogueStore;
class EditWindowController;
class GameTableController;
class MainSplitBody;
class SettingsStore;

class MainWindowController : public QObject, public GameSource {
    Q_OBJECT
public:
    struct Actions {
        QAction* save = nullptr;
        QAction* undo = nullptr;
        QAction* redo = nullptr;
        QAction* editRecord = nullptr;
        QAction* removeRecord = nullptr;
        QAction* find = nullptr;
        QAction* showFonts = nullptr;
        QAction* bigger = nullptr;
        QAction* smaller = nullptr;
        // The body's pane commands; their titles follow the panes.
        QAction* firstSplit = nullptr;
        QAction* middleSplit = nullptr;
    };

    MainWindowController(SettingsStore& settings, CatalogueStore& catalogue, const CatalogueSelection& selection,
                         Platform& platform, QObject* parent = nullptr);
    ~MainWindowController() override;

    const Actions& actions() const { return m_actions; }

    QMainWindow* window() const;
    QTableView* tableView() const;
    // The window's body: the picture over the game's facts | the history
    // and mameinfo texts | the game table.
    MainSplitBody* body() const { return m_body; }
    // Shows a look-up's two parts in the middle pane.
    void showHistoryText(const QString& historyPart, const QString& mameinfoPart);
    GameTableController* gameTable() const { return m_gameTable; }
    EditWindowController* editWindowController() const { return m_editWindow; }
    // An empty widget with a layout, for the picture view.
    QWidget* snapContainer() const;
    QComboBox* aspectPopUp() const;    // PopUpButton_aspect, filled by the pictures
    QComboBox* languagePopUp() const;  // PopUpButton_language
    QLabel* statusMark() const;        // rogoView, the driver-status mark
    // Puts the filter panel in a dock beside the game table; `toggle` shows
    // and hides it ("FilterPanelVisible" keeps the choice).
    void addFilterPanel(QWidget* panel, QAction* toggle);
    // The spinning progress indicator of the window (progressInd).
    void setBusy(bool busy);

    // --- the status line and the ROM check ---
    QLabel* statusLine() const { return m_statusLine; }
    void setStatusLineText(const QString& text);
    // The ROM check's progress in the status bar, with its Cancel button.
    void showRomCheck(bool running);
    void setRomCheckProgress(const QString& text, int done, int total);
    void showStatusMessage(const QString& text, int ms);
    // "Playable only" can be ticked once the catalogue knows what is playable.
    void setPlayableKnown(bool known);
    // Whether the catalogue has Japanese titles of its own; the language
    // pop-up's tooltip says so when it has none. Worked out again by
    // noteJapaneseTitles() (after the catalogue was opened).
    bool japaneseTitles() const { return m_japaneseTitles; }
    void noteJapaneseTitles();

    // Shows the selected game's driver-status mark; its image name is kept
    // in the label's "imageName" property.
    void showStatusMark();
    // Emits selectionChanged() (the picture follows), then showStatusMark().
    void refreshFromSelection();
    void refreshSelectionFields();

    // --- record commands ---
    void editRecord();
    void removeRecord();
    // Selects one row of the table at random ("slot_end"); a beep on an
    // empty table.
    void selectRandomGame();
    // Saves the catalogue (with a field still being typed in); the
    // platform's error alert when that fails.
    bool saveCatalogue();

    // --- presentation ---
    void applyTitleLanguage();
    void showEnglishTitles();
    void showJapaneseTitles();
    void chooseTitleLanguage();
    void setTableBackground(const QColor& colour);
    void showFontPanel();
    void changeFont(const QFont& chosen);
    void makeTextBigger();
    void makeTextSmaller();

    // The window's frame in the stored text form, and its restore: the
    // stored frame pulled inside the screen, else (the first start) at
    // firstStartWindowSize() centred on the screen.
    QString frameString() const;
    void restoreFrame();

    // Its game is the table's selection; Random Pick and the scroll
    // commands act on the table.
    QString gameSetName() const override;
    std::optional<QString> gameParentSetName() const override;
    bool pickRandomGame(quint64 random) override;
    bool scrollToTop() override;
    bool scrollToEnd() override;

signals:
    // The game table's selection changed, or its picture is due again.
    void selectionChanged();
    // Return or Enter in the game table.
    void launchRequested();
    // The game table's context menu, at `globalPos`, for the selection
    // (the row under the pointer was selected first).
    void tableMenuRequested(const QPoint& globalPos);
    // The ROM check's Cancel button.
    void romCheckCancelRequested();
    // A title column was built (the favorites table follows the language).
    void titleLanguageChanged();
    // The table's font changed; `face` is its family and style as shown to
    // the user.
    void tableFontChanged(const QString& face);
    // The middle pane's note asks for the page where the history and
    // mameinfo files are chosen.
    void historyFilesRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createBody();
    void createStatusLine();
    void setStatusMark(const QString& imageName);
    // Whether a history or mameinfo file is set; without one the middle
    // pane shows a note with the way to the preferences.
    bool historyFilesSet() const;
    void createHistoryFilesNote();
    void updateHistoryFilesNote();

    SettingsStore& m_settings;
    Platform& m_platform;
    CatalogueStore& m_catalogue;
    const CatalogueSelection& m_selection;
    QPointer<QMainWindow> m_window;
    std::unique_ptr<Ui::MainWindow> m_ui;
    GameTableController* m_gameTable = nullptr;
    EditWindowController* m_editWindow = nullptr;
    MainSplitBody* m_body = nullptr;
    Actions m_actions;
    QPointer<QFontDialog> m_fontPanel;
    std::mt19937 m_random;
    QPointer<QWidget> m_historyFilesNote;
    QLabel* m_statusLine = nullptr;
    QLabel* m_checkLabel = nullptr;
    QProgressBar* m_checkProgress = nullptr;
    QPushButton* m_checkCancel = nullptr;
    bool m_japaneseTitles = true;
};

// The main window's size at the first start on a screen whose available
// area is `available`.
QSize firstStartWindowSize(const QSize& available);

}  // namespace vorlane
