#pragma once
// The favorites window: the favorites list by title, the picture, title, year
// and manufacturer of the selected entry, removal, launching by
// double-click, the entry's page on the chosen information site and the
// height toggle; loading the list at start-up and saving it (with its three
// settings) at quit. While the window lives it takes in what other programs
// (vorlane-tool, another run) write to the favorites file, keeping its own
// unsaved additions and removals.

#include "catalogue/game_record.h"
#include "catalogue/game_source.h"
#include "catalogue/play_figures.h"
#include "favorites/favorites_file.h"
#include "favorites/favorites_list.h"

#include <QColor>
#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QPropertyAnimation;
class QTableView;
class QWidget;

namespace Ui {
class FavoritesWindow;
}

namespace vorlane {

class AspectView;
class PictureLoader;
class FavoritesTableModel;
class Platform;
class SettingsStore;

class FavoritesWindowController : public QObject, public GameSource {
    Q_OBJECT
public:
    // Builds the window (hidden) from its layout over `list`, which `file`
    // loads and saves. Its pictures come from the snapshot folder ("SnapPath"),
    // decoded by `pictures`.
    FavoritesWindowController(SettingsStore& settings, FavoritesList& list, FavoritesFile& file,
                              PictureLoader& pictures, Platform& platform, QObject* parent = nullptr);
    ~FavoritesWindowController() override;

    QWidget* window() const { return m_window.get(); }
    QTableView* favoritesTableView() const;
    AspectView* pictureView() const;
    QLabel* yearAndManufacturerLabel() const;  // "year  |  manufacturer"
    QLabel* titleLabel() const;                // title in the current language
    FavoritesTableModel* model() const { return m_model; }
    // "Favorites" (Ctrl+3, in every window): brings the window to the front.
    QAction* showWindowAction() const { return m_showWindow; }

    // --- start-up and quit ---
    // Reads the file and shows the selection's picture; after a successful
    // read first selects the stored
    // "FavoriteTable" row (none when it is outside the list) and clears the
    // changed mark. A file that cannot be read is reported in an alert that
    // names the file and where it is kept. From then on the file is watched.
    FavoritesFile::LoadResult loadFavorites();
    // Takes in the file as another program left it (the watcher calls it);
    // the selected entries stay selected.
    void takeInFileChanges();
    enum class SaveResult { Unchanged, Saved, Failed };
    // Stores "FavoriteColumnLanguage", "FavoriteTable" and
    // "favoritesVisible" (a minimised window is not visible), flushes the
    // settings, then writes the file when the list changed, over what other
    // programs wrote meanwhile. Failed leaves errorString() set.
    SaveResult saveFavorites();
    QString errorString() const { return m_file.errorString(); }
    // The save at quit: on a failed write the error alert, then
    // "Could not save favorites while quitting. Quit anyway?". False when
    // the user chose to stay.
    bool saveFavoritesBeforeQuit();

    // --- the selected entry (first selected row; "" without a selection) ---
    QString selectedSetName() const;
    QString selectedParentSetName() const;
    QString selectedYear() const;
    QString selectedManufacturer() const;
    QString selectedTitle() const;  // in the title column's language
    // Displayed rows selected, ascending.
    std::vector<int> selectedRows() const;
    void selectOnly(int row);

    // --- commands ---
    // Adds a copy of the catalogue's selected record and plays "shutter";
    // without a selected record, a beep.
    void addFavorite(const std::optional<GameRecord>& selected);
    // Asks, then removes the selected entries; a beep without a selection.
    void removeFavorites();
    // Shows the selected entry's picture and information line.
    void refreshSelection();
    // The play history's figures: the "Last played" line of the selected entry.
    void setPlayFigures(const PlayFiguresTable& figures);
    void showSnapshot(const QString& setName);
    // Double-click: asks to launch the selected set (nothing without one).
    void launchSelected();
    // The selected set on the main window's information site choice.
    void openInformationSite();
    // The title language of the main table: 0 English, 1 Japanese; any
    // other position changes nothing.
    void applyTitleLanguage(int language);
    void displayTitleEn();
    void displayTitleJp();
    // Between the minimum height and 646, keeping the top edge.
    void toggleWindowHeight();
    // "Favorites Window": closes the window when it is visible (and not
    // minimised), else brings it to the front.
    void toggleWindow();
    void showWindow();
    // Random pick: row `randomValue` mod the row count, selected alone and
    // scrolled to, with "slot_end"; a beep on an empty table.
    void pickRandomFavorite(quint64 randomValue);
    void scrollToFirstRow();
    void scrollToLastRow();
    void setBackgroundColor(const QColor& colour);
    // Window shadow while the application is active. On X11 and Wayland the
    // window manager draws the shadows; the hint is applied while the window
    // is hidden (changing window flags would hide a visible window) and the
    // state is kept for the next showing.
    void setHasShadow(bool on);
    bool hasShadow() const { return m_hasShadow; }

    // Its game is the selected favorite; Random Pick and the scroll
    // commands act on the list.
    QString gameSetName() const override { return selectedSetName(); }
    std::optional<QString> gameParentSetName() const override { return selectedParentSetName(); }
    bool pickRandomGame(quint64 random) override;
    bool scrollToTop() override;
    bool scrollToEnd() override;

signals:
    void launchRequested(const QString& setName);
    void selectionChanged();

private:
    void onSelectionChanged();
    void restoreSelection();
    void moveTitleColumn();
    void buildTitleColumn(FavoriteField field);
    void watchFile();

    SettingsStore& m_settings;
    FavoritesList& m_list;
    FavoritesFile& m_file;
    Platform& m_platform;
    std::unique_ptr<Ui::FavoritesWindow> m_ui;
    std::unique_ptr<QWidget> m_window;
    FavoritesTableModel* m_model = nullptr;
    QAction* m_showWindow = nullptr;
    QPointer<QPropertyAnimation> m_heightAnimation;
    std::vector<int> m_selectedContent;  // content positions of the selected entries
    bool m_hasShadow = true;
    QFileSystemWatcher m_watcher;
    PlayFiguresTable m_plays;
    QTimer m_takeInTimer;  // gathers the watcher's signals of one write
};

}  // namespace vorlane
