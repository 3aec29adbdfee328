/*
 * Runs the favorites window: a table of titles with a picture and a few labels about the topmost
 * selected row. The selection is kept twice, as rows in the table and as content positions in
 * m_selectedContent, because a changed list resets the model and rows lose their meaning;
 * restoreSelection() then turns positions back into rows. Selection changes go through
 * onSelectionChanged() to refreshSelection(), which fills the picture and labels. loadFavorites()
 * fills the list and starts watching its file, takeInFileChanges() brings in later changes to it,
 * and saveFavorites() stores the window's state and writes a changed list.
 */
#include "favorites/favorites_window_controller.h"
#include "platform/files.h"

#include "favorites/favorites_table_model.h"
#include "media/aspect_view.h"
#include "media/picture_rule.h"
#include "media/web_sites.h"
#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/table_background.h"
#include "ui_FavoritesWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTableView>
#include <QToolButton>
#include <climits>

namespace vorlane {

namespace {

// The height of the expanded window.
constexpr int kExpandedHeight = 646;
// The stored selection when nothing is selected (the largest signed 32-bit value).
constexpr qint64 kNoSelection = INT_MAX;
// Title column widths.
constexpr int kTitleWidth = 222;
constexpr int kTitleMaximumWidth = 1000;

}  // namespace

FavoritesWindowController::FavoritesWindowController(SettingsStore& settings, FavoritesList& list, FavoritesFile& file,
                                                     PictureLoader& pictures, Platform& platform, QObject* parent)
    : QObject(parent), m_settings(settings), m_list(list), m_file(file), m_platform(platform),
      m_ui(new Ui::FavoritesWindow), m_window(new QWidget) {
    m_ui->setupUi(m_window.get());
    m_window->setWindowFlag(Qt::Tool, false);

    m_model = new FavoritesTableModel(m_list, m_settings, this);
    QTableView* table = m_ui->favoritesTableView;
    table->setModel(m_model);
    table->verticalHeader()->hide();
    // One row height for every row: the table stays quick with very long lists.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The rows do not measure their own content, so the height is derived from the font: a font 16
    // pixels high gives rows of 20.
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_model->titleFont()).height() + 4);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionsMovable(true);
    header->setMinimumSectionSize(kTitleWidth);
    header->setMaximumSectionSize(kTitleMaximumWidth);
    header->setDefaultSectionSize(kTitleWidth);
    // The title column resizes with the table only, never by the user.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(0, Qt::AscendingOrder);
    // Clicks on the header do nothing; the arrow merely shows the ascending order that the list
    // itself keeps.
    header->setSectionsClickable(false);

    // Must come after setModel(): Qt calls slots in the order of connection, so the table has
    // finished its own reset before restoreSelection() selects again. The selection model's reset
    // emits no selectionChanged, so m_selectedContent still holds the old positions at that
    // moment.
    connect(m_model, &QAbstractItemModel::modelReset, this, &FavoritesWindowController::restoreSelection);
    // The selection model belongs to the model just set; a later setModel() would bring a new one
    // and leave this connection behind.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FavoritesWindowController::onSelectionChanged);
    connect(table, &QTableView::doubleClicked, this, &FavoritesWindowController::launchSelected);
    // The table model connected to this signal earlier, in its constructor, so titleFont() already
    // gives the new font when the row height is measured here.
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == Key::fontSize || key == Key::favoritefontName)
            m_ui->favoritesTableView->verticalHeader()->setDefaultSectionSize(
                QFontMetrics(m_model->titleFont()).height() + 4);
        if (key == Key::aspectRatio) m_ui->favorimageView->update();
        if (key == Key::snapPath) refreshSelection();
    });

    // One replacement of the file can raise several signals. Each restarts the timer, so signals
    // at 0, 20 and 40 ms lead to a single take-in at about 90 ms.
    m_takeInTimer.setSingleShot(true);
    m_takeInTimer.setInterval(50);
    connect(&m_takeInTimer, &QTimer::timeout, this, &FavoritesWindowController::takeInFileChanges);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_takeInTimer, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_takeInTimer, qOverload<>(&QTimer::start));

    auto* remove = new QAction(tr("Remove"), table);
    remove->setShortcuts({QKeySequence::Delete, QKeySequence(Qt::Key_Backspace)});
    // Delete and Backspace act only while the table itself has the keyboard focus, so they cannot
    // remove favorites from elsewhere in the window.
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(remove, &QAction::triggered, this, &FavoritesWindowController::removeFavorites);
    table->addAction(remove);
    connect(m_ui->removeButton, &QToolButton::clicked, this, &FavoritesWindowController::removeFavorites);
    connect(m_ui->rominfoButton, &QToolButton::clicked, this, &FavoritesWindowController::openInformationSite);
    connect(m_ui->expandButton, &QToolButton::clicked, this, &FavoritesWindowController::toggleWindowHeight);

    m_ui->favorimageView->setSettings(&m_settings);
    m_ui->favorimageView->setLoader(&pictures);

    m_showWindow = new QAction(tr("Favorites"), this);
    m_showWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));
    m_showWindow->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_showWindow, &QAction::triggered, this, &FavoritesWindowController::showWindow);
}

// Defined here because the included ui header makes Ui::FavoritesWindow a complete type, which
// destroying it through a smart pointer requires.
FavoritesWindowController::~FavoritesWindowController() = default;

QTableView* FavoritesWindowController::favoritesTableView() const { return m_ui->favoritesTableView; }
AspectView* FavoritesWindowController::pictureView() const { return m_ui->favorimageView; }
QLabel* FavoritesWindowController::yearAndManufacturerLabel() const { return m_ui->rominfoTextField2; }
QLabel* FavoritesWindowController::titleLabel() const { return m_ui->rominfoTextField3; }

// --- start-up and quit -------------------------------------------------------

FavoritesFile::LoadResult FavoritesWindowController::loadFavorites() {
    // Cleared before the load, or the reset it causes would select entries of the new content at
    // the positions of the old.
    m_selectedContent.clear();
    const FavoritesFile::LoadResult result = m_file.load(m_list);
    watchFile();
    if (result != FavoritesFile::LoadResult::Loaded) {
        refreshSelection();  // the placeholder picture
        // Of the results other than Loaded, only Damaged is worth a warning. Its text depends on
        // whether the file will be moved aside at the next save or left alone.
        if (result == FavoritesFile::LoadResult::Damaged) {
            AlertRequest alert;
            alert.style = AlertStyle::Warning;
            alert.message = tr("The favorites could not be read.");
            alert.informative =
                m_file.movesDamagedFileAside()
                    ? tr("%1\n\nThe list starts empty. The file is kept: before the list is next "
                         "saved, it is moved to %2.")
                          .arg(m_file.errorString(), damagedFileName(m_file.path()))
                    : tr("%1\n\nThe list starts empty. The file is left as it is.").arg(m_file.errorString());
            m_platform.runAlert(alert);
        }
        return result;
    }
    // This is a displayed row, not a content position, so it finds the same entry only under the
    // same sort order. The mark for no selection, 2147483647, fails the comparison with the count
    // and clears the selection; so does a stored 12 in a list of 12 entries.
    const qint64 stored = m_settings.storedInteger(Key::favoriteTable);
    if (stored >= 0 && stored < m_list.count()) {
        selectOnly(int(stored));
    } else {
        m_ui->favoritesTableView->selectionModel()->clearSelection();
    }
    m_list.setUpdated(false);
    return result;
}

FavoritesWindowController::SaveResult FavoritesWindowController::saveFavorites() {
    // The window's state is stored on every call, before the check of the changed mark, so it is
    // kept even when the list needs no saving.
    m_settings.setInteger(Key::favoriteColumnLanguage, m_ui->favoritesTableView->horizontalHeader()->visualIndex(0));
    const std::vector<int> rows = selectedRows();
    // Only the topmost row is remembered: with rows 3 and 7 selected, 3 is stored.
    m_settings.setInteger(Key::favoriteTable, rows.empty() ? kNoSelection : rows.front());
    // A minimized window still counts as visible to Qt, so it is excluded explicitly.
    m_settings.setBool(Key::favoritesVisible, m_window->isVisible() && !m_window->isMinimized());
    m_settings.synchronize();
    if (!m_list.isUpdated()) return SaveResult::Unchanged;
    return m_file.save(m_list) ? SaveResult::Saved : SaveResult::Failed;
}

void FavoritesWindowController::watchFile() {
    // The file is replaced by a rename, so its folder is watched too (and
    // the file again after each change). Before the folder exists, the
    // nearest folder above it stands in.
    const QString path = m_file.path();
    // Climbs until a folder exists: for /a/b/c with only /a present it goes to /a/b and then /a.
    // The second test ends the loop at the root, whose parent is itself.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    const QStringList wanted = QFileInfo::exists(path) ? QStringList{folder, path} : QStringList{folder};
    // Only the differences are applied. QFileSystemWatcher drops a file once it is removed or
    // renamed, so a replaced file is absent from this list and is added anew below.
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    for (const QString& w : watched)
        if (!wanted.contains(w)) m_watcher.removePath(w);
    for (const QString& w : wanted)
        if (!watched.contains(w)) m_watcher.addPath(w);
}

void FavoritesWindowController::takeInFileChanges() {
    // Comes first because the replacement that led here may have ended the watch on the file, and
    // this must be renewed even when nothing new is taken in.
    watchFile();
    // The entries are copied by value: their positions may differ after the take-in, and
    // references into the list would not survive it.
    std::vector<FavoriteEntry> selected;
    for (int content : m_selectedContent)
        if (content >= 0 && content < m_list.count()) selected.push_back(m_list.entries()[size_t(content)]);
    const std::vector<int> before = m_selectedContent;
    // Without this, the reset would select whatever entries now stand at the old positions.
    m_selectedContent.clear();  // the table's reset during the take-in selects nothing
    if (!m_file.takeInChanges(m_list)) {
        m_selectedContent = before;  // nothing new
        return;
    }
    // The same entries selected again, one for each that was.
    std::vector<bool> taken(size_t(m_list.count()), false);
    // Each new position is used once, so duplicates stay apart: with two equal entries selected
    // and their like now at positions 0 and 2, the first takes 0 and the second 2. An entry that
    // is gone is simply no longer selected.
    for (const FavoriteEntry& e : selected) {
        const auto& entries = m_list.entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (!taken[i] && entries[i] == e) {
                taken[i] = true;
                m_selectedContent.push_back(int(i));
                break;
            }
    }
    // The reset is over by now and selected nothing, so the selection has to be put back by hand.
    // This call also refreshes the labels when no entry was found again.
    restoreSelection();
}

// Returns whether quitting may go on. An unchanged list counts as success, since only Failed leads
// to the questions below.
bool FavoritesWindowController::saveFavoritesBeforeQuit() {
    if (saveFavorites() != SaveResult::Failed) return true;
    // A true answer from presentError() keeps the program running; otherwise the user is asked
    // once more.
    if (m_platform.presentError(tr("The favorites could not be saved."), m_file.errorString())) return false;
    AlertRequest alert;
    alert.style = AlertStyle::Warning;
    alert.message = tr("Could not save favorites while quitting. Quit anyway?");
    alert.buttons = {tr("Quit anyway"), cancelButtonTitle()};
    // The answer is the index of the button, so "Quit anyway" has to stay first in the list above.
    return m_platform.runAlert(alert) == 0;
}

// --- selection ---------------------------------------------------------------

std::vector<int> FavoritesWindowController::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : m_ui->favoritesTableView->selectionModel()->selectedRows()) rows.push_back(i.row());
    // The selection model gives rows in the order of its ranges, not from top to bottom. Callers
    // rely on front() being the topmost row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Like the other readers below, this speaks for the topmost selected row, however many are
// selected, and gives an empty text when there is none.
QString FavoritesWindowController::selectedSetName() const {
    const auto rows = selectedRows();
    return rows.empty() ? QStringLiteral("") : m_list.arrangedEntry(rows.front()).romid();
}

QString FavoritesWindowController::selectedParentSetName() const {
    const auto rows = selectedRows();
    return rows.empty() ? QStringLiteral("") : m_list.arrangedEntry(rows.front()).parentid();
}

QString FavoritesWindowController::selectedYear() const {
    const auto rows = selectedRows();
    return rows.empty() ? QStringLiteral("") : m_list.arrangedEntry(rows.front()).year();
}

QString FavoritesWindowController::selectedManufacturer() const {
    const auto rows = selectedRows();
    return rows.empty() ? QStringLiteral("") : m_list.arrangedEntry(rows.front()).oem();
}

QString FavoritesWindowController::selectedTitle() const {
    const auto rows = selectedRows();
    return rows.empty() ? QStringLiteral("") : m_list.arrangedEntry(rows.front()).value(m_model->titleField());
}

void FavoritesWindowController::selectOnly(int row) {
    QTableView* table = m_ui->favoritesTableView;
    // Rows out of range are ignored and leave the present selection as it is.
    if (row < 0 || row >= m_model->rowCount()) return;
    const QModelIndex index = m_model->index(row, 0);
    table->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Moves the keyboard position to the row, so that the arrow keys go on from there; NoUpdate
    // keeps this from touching the selection just made.
    table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    table->scrollTo(index);
}

// Also called directly by restoreSelection(), because a model reset empties the selection without
// a signal.
void FavoritesWindowController::onSelectionChanged() {
    m_selectedContent.clear();
    // Content positions are stored because they stay with their entries when only the sort order
    // changes, which rows do not.
    for (int row : selectedRows()) m_selectedContent.push_back(m_list.contentIndex(row));
    refreshSelection();
    emit selectionChanged();
}

void FavoritesWindowController::restoreSelection() {
    // The list was re-arranged: the same entries stay selected.
    const std::vector<int> wanted = m_selectedContent;
    if (!wanted.empty()) {
        // The inverse of contentIndex(), built once so that each wanted position is found without
        // a search. If rows 0, 1, 2 show contents 2, 0, 1, then rowOf is 1, 2, 0, and wanted
        // content 0 selects row 1.
        std::vector<int> rowOf(size_t(m_list.count()), -1);
        for (int row = 0; row < m_list.count(); ++row) rowOf[size_t(m_list.contentIndex(row))] = row;
        QItemSelection selection;
        for (int content : wanted)
            if (content >= 0 && content < int(rowOf.size()) && rowOf[size_t(content)] >= 0) {
                const QModelIndex i = m_model->index(rowOf[size_t(content)], 0);
                selection.select(i, i);
            }
        // All rows are selected in one call, so listeners see one change instead of a series of
        // partial selections.
        m_ui->favoritesTableView->selectionModel()->select(
            selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Called in any case: with nothing to restore there is no signal, yet the picture and labels
    // must still be cleared.
    onSelectionChanged();
}

// Everything shown beside the table is derived anew from the topmost selected row. An empty set
// name stands for no selection and blanks the labels.
void FavoritesWindowController::refreshSelection() {
    const QString setName = selectedSetName();
    showSnapshot(setName);
    // Both texts go into one arg() call, so a "%2" inside the year would not be replaced by the
    // manufacturer.
    m_ui->rominfoTextField2->setText(
        setName.isEmpty() ? QString() : QStringLiteral("%1  |  %2").arg(selectedYear(), selectedManufacturer()));
    m_ui->rominfoTextField3->setText(selectedTitle());
    const PlayFigures played = m_plays.value(setName);
    m_ui->lastPlayedTextField->setText(
        setName.isEmpty() ? QString()
        : played.sessions == 0
            ? tr("Last played: never")
            : tr("Last played: %1 (%2)").arg(lastPlayedText(played.lastPlayedMs), playFiguresText(played)));
}

void FavoritesWindowController::setPlayFigures(const PlayFiguresTable& figures) {
    m_plays = figures;
    // The selected row may have new figures although the selection itself did not change.
    refreshSelection();
}

void FavoritesWindowController::showSnapshot(const QString& setName) {
    // The snapshot folder, whichever folder the main window shows.
    const QString folder = m_settings.stringOrInitial(Key::snapPath);
    const bool suppress = m_settings.boolOrInitial(Key::suppressPS);
    m_ui->favorimageView->setPicturePath(choosePicture(folder, setName, selectedParentSetName(), suppress));
}

// --- commands ----------------------------------------------------------------

void FavoritesWindowController::addFavorite(const std::optional<GameRecord>& selected) {
    if (!selected) {
        m_platform.beep();
        return;
    }
    // The entry is only added to the list and marks it as changed; the file is not written here.
    m_list.append(FavoriteEntry::fromGameRecord(*selected));
    m_platform.playSound(QStringLiteral("shutter"));
}

void FavoritesWindowController::removeFavorites() {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) {
        m_platform.beep();
        return;
    }
    // A reference into the list, used for the question only; it is no longer valid once the rows
    // are removed.
    const FavoriteEntry& first = m_list.arrangedEntry(rows.front());
    if (confirmRemovingSelection(m_platform,
                                 removalSubject(int(rows.size()), first.value(m_model->titleField()), first.romid()))) {
        // Later entries move up on removal: without content 4, the former 5 becomes 4, and a
        // remembered 4 would select it by mistake.
        m_selectedContent.clear();
        m_list.removeArrangedRows(rows);
        // Brings the picture and labels in line with the now empty selection.
        refreshSelection();
    }
    m_list.setUpdated(true);
}

void FavoritesWindowController::launchSelected() {
    const QString setName = selectedSetName();
    // The controller launches nothing itself; whoever is connected to the signal does.
    if (!setName.isEmpty()) emit launchRequested(setName);
}

void FavoritesWindowController::openInformationSite() {
    const QString setName = selectedSetName();
    if (setName.isEmpty()) {
        m_platform.beep();
        return;
    }
    // The same sites as the main window: positions 0 to 6 and "Other site" at 8.
    const QString urlTemplate = informationSiteTemplate(m_settings.indexOrInitial(Key::rominfosite),
                                                        m_settings.storedString(Key::visitedRomPath));
    if (urlTemplate.isEmpty()) {
        m_platform.beep();
        return;
    }
    const QUrl url = urlFromText(fillUrlTemplate(urlTemplate, setName));
    openUrlOrSayWhy(m_platform, url);
}

void FavoritesWindowController::applyTitleLanguage(int language) {
    // Values other than 0 and 1 leave the title column as it is.
    if (language == 0) displayTitleEn();
    else if (language == 1) displayTitleJp();
}

void FavoritesWindowController::displayTitleEn() { buildTitleColumn(FavoriteField::TitleEn); }
void FavoritesWindowController::displayTitleJp() { buildTitleColumn(FavoriteField::TitleJp); }

void FavoritesWindowController::buildTitleColumn(FavoriteField field) {
    // Set before the sort: setSortKey() can reset the model, and the labels refreshed by that
    // reset already read the title through this field.
    m_model->setTitleField(field);
    moveTitleColumn();
    m_list.setSortKey(field);  // re-arranges; the selection follows its entries
    // Set here as well, so that the label follows the new language without depending on a reset.
    m_ui->rominfoTextField3->setText(selectedTitle());
}

void FavoritesWindowController::moveTitleColumn() {
    QHeaderView* header = m_ui->favoritesTableView->horizontalHeader();
    const qint64 stored = m_settings.storedInteger(Key::favoriteColumnLanguage);
    const int last = m_model->columnCount() - 1;
    // The model has one column, so `last` is 0 and every stored value, such as -1 or 5, ends at
    // position 0. The clamp keeps moveSection() within the existing sections.
    const int position = int(std::clamp<qint64>(stored, 0, last));
    header->moveSection(header->visualIndex(0), position);
}

void FavoritesWindowController::toggleWindowHeight() {
    QWidget* w = m_window.get();
    if (m_heightAnimation) {
        // A toggle during the animation starts from where that one ends.
        const QRect end = m_heightAnimation->endValue().toRect();
        m_heightAnimation->stop();
        // Jumping to the end gives the height test below a finished height instead of one from the
        // middle of the movement.
        w->setGeometry(end);
    }
    const QRect frame = w->geometry();
    const int minimum = w->minimumHeight();
    // Only the exact minimum height expands; any other height shrinks. With a minimum of 400, a
    // window of 400 goes to 646, and windows of 646 or 500 both go to 400.
    const QRect target(frame.x(), frame.y(), frame.width(), frame.height() == minimum ? kExpandedHeight : minimum);
    // A hidden window has nothing to animate and takes the new size at once.
    if (!w->isVisible()) {
        w->setGeometry(target);
        return;
    }
    auto* animation = new QPropertyAnimation(w, "geometry", this);
    animation->setDuration(150);
    animation->setStartValue(frame);
    animation->setEndValue(target);
    m_heightAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void FavoritesWindowController::toggleWindow() {
    // A minimized window is brought back rather than closed, since the user cannot see it.
    if (m_window->isVisible() && !m_window->isMinimized()) {
        m_window->close();
        return;
    }
    showWindow();
}

void FavoritesWindowController::showWindow() {
    // show() alone would leave a minimized window minimized.
    if (m_window->isMinimized()) m_window->showNormal();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void FavoritesWindowController::pickRandomFavorite(quint64 randomValue) {
    const int n = m_model->rowCount();
    // Besides the beep, this guards the remainder below against a division by zero.
    if (n == 0) {
        m_platform.beep();
        return;
    }
    // The remainder always falls within the rows: 123 with 10 rows selects row 3.
    selectOnly(int(randomValue % quint64(n)));
    m_platform.playSound(QStringLiteral("slot_end"));
}

void FavoritesWindowController::scrollToFirstRow() {
    // An empty table has no first index to scroll to.
    if (m_model->rowCount() > 0) m_ui->favoritesTableView->scrollTo(m_model->index(0, 0));
}

void FavoritesWindowController::scrollToLastRow() {
    if (m_model->rowCount() > 0) m_ui->favoritesTableView->scrollTo(m_model->index(m_model->rowCount() - 1, 0));
}

bool FavoritesWindowController::pickRandomGame(quint64 random) {
    // The result is true even when the list is empty and only the beep was heard; the two scroll
    // commands below answer in the same way.
    pickRandomFavorite(random);
    return true;
}

bool FavoritesWindowController::scrollToTop() {
    scrollToFirstRow();
    return true;
}

bool FavoritesWindowController::scrollToEnd() {
    scrollToLastRow();
    return true;
}

void FavoritesWindowController::setBackgroundColor(const QColor& colour) {
    // Only the background is painted here; the text colour comes from the model.
    paintTableBackground(m_ui->favoritesTableView, colour);
}

void FavoritesWindowController::setHasShadow(bool on) {
    m_hasShadow = on;
    // Changing a window flag makes Qt hide a window that is showing, so the flag is touched only
    // while it is hidden. The hint means "no shadow", hence the negation.
    if (!m_window->isVisible()) m_window->setWindowFlag(Qt::NoDropShadowWindowHint, !on);
}

}  // namespace vorlane
