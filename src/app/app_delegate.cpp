/*
 * Builds the main window around the catalogue store and carries out the commands of the menus, the
 * game table and the other registered windows. The constructor opens the catalogue, makes the
 * window, connects both to the settings and then installs the snapshot, emulator and history
 * parts; awakeFromNib() later applies the stored settings. Selection changes come from the store
 * and go on to the status mark, the text fields and the selectionDidChange listeners. Windows are
 * shared through a map from outlet name to widget, which lets commands act on whichever registered
 * window is active. Quitting by menu or by closing the main window goes through requestQuit().
 */
#include "app/app_delegate.h"

#include "app/window_frame.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/edit_window_controller.h"
#include "catalogue/game_table_controller.h"
#include "media/snapshot_controller.h"
#include "emulator/emulator_controller.h"
#include "media/history_object.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "settings/settings_binding.h"
#include "utility/utility_object.h"

#include "ui_MainWindow.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QUndoStack>

// The images and sounds are compiled into the static GUI library; naming the
// initialiser here keeps the linker from dropping them.
static void initVorlaneResources() { Q_INIT_RESOURCE(resources); }

namespace vorlane {

namespace {
const char* const kMenuOrder[] = {"File", "Edit", "Game", "Window", "Help"};

// Listed titles get even ranks, which leaves an odd one free for the rest: File 0, Edit 2, Game 4,
// Window 6, Help 8. An unlisted menu gets 5 and so falls between Game and Window. Adding a title
// to kMenuOrder shifts the ranks after it, and the 5 has to be chosen again.
int menuRank(const QString& title) {
    for (int i = 0; i < int(std::size(kMenuOrder)); ++i)
        if (title == QLatin1String(kMenuOrder[i])) return i * 2;
    return 5;  // other menus go between "Game" and "Window"
}
}  // namespace

Vorlane_AppDelegate::Vorlane_AppDelegate(SettingsStore& settings, QObject* parent)
    : QObject(parent), m_settings(settings),
      m_random(std::mt19937::result_type(QDateTime::currentMSecsSinceEpoch())) {
    // The static initialiser runs the resource set-up once per process, even if a second delegate
    // is made. It comes before anything that loads an image, such as setStatusMark() at the end of
    // this constructor.
    static const bool resourcesReady = (initVorlaneResources(), true);
    Q_UNUSED(resourcesReady);
    // The catalogue opens while the main window is made.
    m_catalogue = new CatalogueStore(this);
    // Runs before the window exists, so the table controller and the edit window made below start
    // from a store that has already been opened.
    openCatalogue();

    // The window has no parent object, so the destructor deletes it.
    m_window = new QMainWindow;
    m_ui = new Ui::MainWindow;
    m_ui->setupUi(m_window);
    m_window->setObjectName(QStringLiteral("window"));
    // Sends the window's close event to eventFilter(), which turns it into a quit request.
    m_window->installEventFilter(this);
    m_ui->mainSplitter->setStretchFactor(0, 3);
    m_ui->mainSplitter->setStretchFactor(1, 1);
    m_ui->mainSplitter->setSizes({770, 240});
    m_ui->statusBar->hide();
    registerWindow(QStringLiteral("window"), m_window);

    m_gameTable = new GameTableController(m_ui->_tableView, m_catalogue, m_settings, this);
    // The edit window's remove command calls back into removeRecord(), so it asks the same
    // confirmation as the menu and the Delete key.
    m_editWindow = new EditWindowController(m_catalogue, [this] { removeRecord(); }, this);
    registerWindow(QStringLiteral("editWindow"), m_editWindow->window());

    // Filter field: narrows the arranged list as the user types.
    connect(m_ui->titleSearchField, &QLineEdit::textChanged, m_catalogue,
            [this](const QString& text) { m_catalogue->setFilterText(text); });
    // The other direction: a filter set elsewhere is copied into the field. Equal text is left
    // alone because setText() would move the cursor to the end while the user types. The blocker
    // keeps the copied text from going back to the store as a new filter.
    connect(m_catalogue, &CatalogueStore::filterTextChanged, this, [this](const QString& text) {
        if (m_ui->titleSearchField->text() == text) return;
        const QSignalBlocker block(m_ui->titleSearchField);
        m_ui->titleSearchField->setText(text);
    });

    bindComboBox(m_ui->PopUpButton_language, m_settings, QStringLiteral("Language"));
    // QComboBox::activated fires only for a choice by the user, so setting the pop-up from code
    // plays no sound. languagePopAction() reads the Language setting and not the pop-up, so the
    // binding above has to have stored the choice by then.
    connect(m_ui->PopUpButton_language, &QComboBox::activated, this, [this] { languagePopAction(); });

    connect(m_catalogue, &CatalogueStore::selectionChanged, this, [this] {
        tableViewSelectionDidChange();
        refreshSelectionFields();
    });
    // An edit to a record or a new arrangement can change the shown set names without a selection
    // signal, so both refresh the fields too.
    connect(m_catalogue, &CatalogueStore::rowChanged, this, [this] { refreshSelectionFields(); });
    connect(m_catalogue, &CatalogueStore::arrangedChanged, this, [this] { refreshSelectionFields(); });
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String("WindowColor") || key == QLatin1String("LogWindowColor") ||
            key == QLatin1String("TableViewTextColor"))
            tableviewColor();
    });

    buildMenus();
    // The Delete key in the game table removes the selected records.
    auto* removeKey = new QAction(m_ui->_tableView);
    // With the widget context the key works only while the table itself has the focus; in the
    // filter field Delete still deletes text. The action has to be added to the table for its
    // shortcut to work at all.
    removeKey->setShortcut(QKeySequence::Delete);
    removeKey->setShortcutContext(Qt::WidgetShortcut);
    connect(removeKey, &QAction::triggered, this, [this] { removeRecord(); });
    m_ui->_tableView->addAction(removeKey);
    // The installers receive the delegate itself while its constructor is still running, so they
    // come after the window, the catalogue and the menus they may ask it for.
    m_snapshot = installSnapshotController(*this);
    emulator();  // the preferences and log windows, launches
    m_historyObject = installHistoryObject(*this, &m_webSites);
    setStatusMark(QStringLiteral("pipmark_none"));
}

// The controllers go before the main window because they work with widgets or records that outlive
// them only in this order. The font panel has no parent and is deleted by hand. The store is a
// child object and goes last, in the QObject destructor.
Vorlane_AppDelegate::~Vorlane_AppDelegate() {
    delete m_fontPanel;
    delete m_editWindow;
    // editWindow(), saveAction() and applicationShouldTerminate() test this pointer, so it must
    // not keep pointing at the deleted controller.
    m_editWindow = nullptr;
    delete m_gameTable;
    m_gameTable = nullptr;
    delete m_window;
    delete m_ui;
}

// Only a damaged catalogue is reported to the user; any other result of open() passes without a
// message. Used at start and again by reloadCatalogue().
void Vorlane_AppDelegate::openCatalogue() {
    const QString path = CatalogueStore::defaultCatalogueFile();
    if (m_catalogue->open(path) == CatalogueStore::OpenResult::Damaged)
        platform().presentError(m_catalogue->errorString());
}

// Made on first use. The pointer is set before installInApplication() runs, so a call back into
// this method from there gets the same object and does not make a second one.
UtilityObject* Vorlane_AppDelegate::utilityObject() {
    if (!m_utilityObject) {
        m_utilityObject = new UtilityObject(this, this);
        m_utilityObject->installInApplication();
    }
    return m_utilityObject;
}

// Announces the selection itself after reopening the file, so that listeners and the status mark
// drop what they showed of the former records.
void Vorlane_AppDelegate::reloadCatalogue() {
    openCatalogue();
    tableViewSelectionDidChange();
}

// --- windows and their parts ---------------------------------------------

QTableView* Vorlane_AppDelegate::tableView() const { return m_ui->_tableView; }
QWidget* Vorlane_AppDelegate::snapContainer() const { return m_ui->snapContainer; }
QComboBox* Vorlane_AppDelegate::aspectPopUp() const { return m_ui->PopUpButton_aspect; }
QComboBox* Vorlane_AppDelegate::languagePopUp() const { return m_ui->PopUpButton_language; }
QLabel* Vorlane_AppDelegate::rogoView() const { return m_ui->rogoView; }
QWidget* Vorlane_AppDelegate::editWindow() const { return m_editWindow ? m_editWindow->window() : nullptr; }

// Returns the menu with this title or creates it, so separate parts of the program can add to the
// same menu in any order. Titles are compared without the & that marks a mnemonic.
QMenu* Vorlane_AppDelegate::menuNamed(const QString& title) {
    QMenuBar* bar = m_window->menuBar();
    const QList<QAction*> actions = bar->actions();
    for (QAction* a : actions)
        if (a->menu() && a->menu()->title().remove(QLatin1Char('&')) == title) return a->menu();
    auto* menu = new QMenu(title, bar);
    const int rank = menuRank(title);
    QAction* before = nullptr;
    // The new menu goes before the first one with a higher rank. With File, Edit and Help present,
    // Window (6) lands before Help (8). Equal ranks do not stop the search, so a second unlisted
    // menu follows the first. If none ranks higher, before stays null and insertMenu() appends.
    for (QAction* a : actions) {
        if (a->menu() && menuRank(a->menu()->title().remove(QLatin1Char('&'))) > rank) {
            before = a;
            break;
        }
    }
    bar->insertMenu(before, menu);
    return menu;
}

// Registering an outlet name again replaces the former entry. The map does not own the windows:
// the destructor deletes the main window directly and never walks the map.
void Vorlane_AppDelegate::registerWindow(const QString& outlet, QWidget* window) {
    m_windows.insert(outlet, window);
}

// Gives null for a name not registered, and callers rely on that to find out whether a window
// exists yet.
QWidget* Vorlane_AppDelegate::windowNamed(const QString& outlet) const { return m_windows.value(outlet); }

// Answers only for registered windows. While an alert or some other dialog is active the result is
// null, and the commands that depend on the key window do nothing.
QWidget* Vorlane_AppDelegate::keyWindow() const {
    QWidget* active = QApplication::activeWindow();
    if (!active) return nullptr;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        if (it.value() == active) return active;
    return nullptr;
}

QString Vorlane_AppDelegate::keyWindowName() const {
    QWidget* key = keyWindow();
    if (!key) return {};
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        if (it.value() == key) return it.key();
    return {};
}

// The height of the whole screen, not just the part free of panels. Saving and restoring the main
// window's frame both convert with it, so the two have to use the same measure. Without a screen
// it is 0.
int Vorlane_AppDelegate::screenHeight() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

// --- selection --------------------------------------------------------------

QString Vorlane_AppDelegate::tableViewSelectionROM() const { return m_catalogue->selectionValue(QStringLiteral("romid")); }
QString Vorlane_AppDelegate::tableViewSelectionParentROM() const { return m_catalogue->selectionValue(QStringLiteral("parentid")); }
QString Vorlane_AppDelegate::tableViewSelectionTitleE() const { return m_catalogue->selectionValue(QStringLiteral("title")); }
QString Vorlane_AppDelegate::tableViewSelectionTitleJ() const { return m_catalogue->selectionValue(QStringLiteral("titlejp")); }
QString Vorlane_AppDelegate::tableViewSelectionYear() const { return m_catalogue->selectionValue(QStringLiteral("year")); }
QString Vorlane_AppDelegate::tableViewSelectionOEM() const { return m_catalogue->selectionValue(QStringLiteral("oem")); }
QString Vorlane_AppDelegate::tableViewSelectionStatus() const { return m_catalogue->selectionValue(QStringLiteral("status")); }

// A pixmap does not tell which file it came from, so the name is also kept as a property on the
// label.
void Vorlane_AppDelegate::setStatusMark(const QString& imageName) {
    QLabel* view = m_ui->rogoView;
    view->setPixmap(QPixmap(QStringLiteral(":/images/%1.png").arg(imageName)));
    view->setProperty("imageName", imageName);
}

// No selected row counts as an empty status, and both show pipmark_none.
void Vorlane_AppDelegate::romStatus() {
    const QString status = m_catalogue->selectedRows().empty() ? QString() : tableViewSelectionStatus();
    if (status.isEmpty()) setStatusMark(QStringLiteral("pipmark_none"));
    else if (status == QLatin1String("good")) setStatusMark(QStringLiteral("pipmark_good"));
    else if (status == QLatin1String("preliminary")) setStatusMark(QStringLiteral("pipmark_preliminary"));
    else if (status == QLatin1String("imperfect")) setStatusMark(QStringLiteral("pipmark_imperfect"));
    // Any other status keeps the mark shown before.
}

// Also called without a real change of selection, by reloadCatalogue(), windowMain() and
// awakeFromNib(), to bring listeners and the mark up to date. Listeners must therefore accept the
// same selection twice.
void Vorlane_AppDelegate::tableViewSelectionDidChange() {
    emit selectionDidChange();
    romStatus();
}

// Runs on every selection, row and arrangement signal. Text that is already right is not set
// again, which leaves the cursor and any marked text in the field alone.
void Vorlane_AppDelegate::refreshSelectionFields() {
    const QString rom = tableViewSelectionROM();
    if (m_ui->setnameTextField->text() != rom) m_ui->setnameTextField->setText(rom);
    const QString parent = tableViewSelectionParentROM();
    if (m_ui->parentTextField->text() != parent) m_ui->parentTextField->setText(parent);
}

// --- record commands -------------------------------------------------------

void Vorlane_AppDelegate::editRecord() {
    QWidget* w = editWindow();
    // show() alone does not bring forward a window that is already open behind others, hence the
    // raise and the activation.
    w->show();
    w->raise();
    w->activateWindow();
}

// The one way records are removed from this class, whether by menu, Delete key or edit window. The
// row numbers are positions in the arranged list, taken before the question is asked.
void Vorlane_AppDelegate::removeRecord() {
    const std::vector<int> rows = m_catalogue->selectedRows();
    if (rows.empty()) return;
    platform().beep();
    AlertRequest alert;
    alert.style = AlertStyle::Warning;
    alert.message = QStringLiteral("Remove selected data?");
    alert.informative = QStringLiteral("If you stop processing, please choose Cancel.");
    alert.buttons = {QStringLiteral("Remove"), QStringLiteral("Cancel")};
    // The answer is the index into alert.buttons, so 0 is Remove. Changing the order of the
    // buttons would change what this test means.
    if (platform().runAlert(alert) != 0) return;
    m_catalogue->removeArrangedRows(rows);
}

// Acts only when the main window or the mini window is active. The mini window has its own set
// name field, filled after the shuffle so that it shows the newly selected record.
void Vorlane_AppDelegate::mameslotAction() {
    const QString key = keyWindowName();
    if (key == QLatin1String("window")) {
        gameShuffle();
    } else if (key == QLatin1String("window2")) {
        gameShuffle();
        if (auto* field = windowNamed(key)->findChild<QLineEdit*>(QStringLiteral("setnameTextField2")))
            field->setText(tableViewSelectionROM());
    }
}

void Vorlane_AppDelegate::gameShuffle() {
    const int n = m_gameTable->model()->rowCount();
    if (n == 0) {
        platform().beep();
        return;
    }
    // The remainder maps the random number to a row from 0 to n - 1: with 5 rows, 12 gives row 2.
    // An empty table has to be turned away above, since a remainder by 0 is undefined.
    const int row = int(m_random() % std::mt19937::result_type(n));
    m_gameTable->selectOnly(row);
    platform().playSound(QStringLiteral("slot_end"));
}

namespace {
// Scrolls a text or list view of another window by one page.
void pageWindow(QWidget* window, bool down) {
    if (!window) return;
    // Takes the first scroll area found in the window, so a window scrolled this way should hold
    // just the one meant.
    auto* area = window->findChild<QAbstractScrollArea*>();
    if (!area) return;
    // Moves by the bar's page step and stops at either end of its range.
    area->verticalScrollBar()->triggerAction(down ? QAbstractSlider::SliderPageStepAdd
                                                  : QAbstractSlider::SliderPageStepSub);
}
// Jumps to the top or the end in one go, unlike pageWindow(). A missing window, table or model, or
// an empty table, is passed over.
void scrollTable(QWidget* window, bool end) {
    auto* table = window ? window->findChild<QTableView*>() : nullptr;
    if (!table || !table->model() || table->model()->rowCount() == 0) return;
    if (end) table->scrollToBottom();
    else table->scrollToTop();
}
}  // namespace

// The active window decides how far to go: the game table and the favorites jump to the top, while
// the log and history text move back one page. scrollsEndAction() mirrors this.
void Vorlane_AppDelegate::scrollsHomeAction() {
    const QString key = keyWindowName();
    if (key == QLatin1String("window")) m_gameTable->scrollToRow(0);
    else if (key == QLatin1String("logWindow") || key == QLatin1String("historyWindow")) pageWindow(keyWindow(), false);
    else if (key == QLatin1String("favoritesWindow")) scrollTable(keyWindow(), false);
}

void Vorlane_AppDelegate::scrollsEndAction() {
    const QString key = keyWindowName();
    if (key == QLatin1String("window")) m_gameTable->scrollToRow(m_gameTable->model()->rowCount() - 1);
    else if (key == QLatin1String("logWindow") || key == QLatin1String("historyWindow")) pageWindow(keyWindow(), true);
    else if (key == QLatin1String("favoritesWindow")) scrollTable(keyWindow(), true);
}

bool Vorlane_AppDelegate::saveAction() {
    // Text still being typed in the edit window is committed first; otherwise the file would be
    // written without it.
    if (m_editWindow) m_editWindow->commitEditing();
    if (m_catalogue->save()) return true;
    platform().presentError(m_catalogue->errorString());
    return false;
}

// --- game table presentation ---------------------------------------------

void Vorlane_AppDelegate::TableColumnChange() {
    // The signal goes out only when the table controller returns true, so listeners are not called
    // for a language that needs no column change.
    if (m_gameTable->tableColumnChange(m_settings.indexValue(QStringLiteral("Language"))))
        emit tableColumnDidChange();
}

void Vorlane_AppDelegate::displayedTitleen() { m_gameTable->displayedTitleen(); }
void Vorlane_AppDelegate::displayedTitlejp() { m_gameTable->displayedTitlejp(); }

void Vorlane_AppDelegate::languagePopAction() {
    m_ui->progressInd->show();
    TableColumnChange();
    m_ui->progressInd->hide();
    platform().playSound(QStringLiteral("Pop"));
}

// Runs at start, after a reset to the initial values and whenever one of the three colour settings
// changes. The views are looked up by object name in the registered windows, so a window
// registered later takes the colours at the next call.
void Vorlane_AppDelegate::tableviewColor() {
    const QColor tables = m_settings.colorValue(QStringLiteral("WindowColor")).value_or(SettingsColor::grey(0, 0.8)).toQColor();
    const QColor log = m_settings.colorValue(QStringLiteral("LogWindowColor")).value_or(SettingsColor::grey(0, 0.8)).toQColor();
    // The history text lies on the tables' background, so it takes the
    // tables' text colour: the palette's own dark text is unreadable there.
    const QColor tableText =
        m_settings.colorValue(QStringLiteral("TableViewTextColor")).value_or(SettingsColor::grey(1.0, 0.9)).toQColor();
    m_gameTable->setBackgroundColor(tables);
    // Palette Base is the background of text and table views. An invalid text colour, the default,
    // leaves the view's own text colour as it is, as for the favorites and the log.
    auto paint = [](QWidget* view, const QColor& colour, const QColor& text = QColor()) {
        if (!view) return;
        QPalette pal = view->palette();
        pal.setColor(QPalette::Base, colour);
        if (text.isValid()) pal.setColor(QPalette::Text, text);
        view->setPalette(pal);
        view->update();
    };
    // The favorites table, the history text and the LogPane, in whichever
    // windows they live.
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        QWidget* w = it.value();
        if (!w) continue;
        paint(w->findChild<QWidget*>(QStringLiteral("favoritesTableView")), tables);
        paint(w->findChild<QWidget*>(QStringLiteral("historyinfoTextView")), tables, tableText);
        // The object name has to match the widget's spelling exactly, or findChild() returns null
        // and paint() skips the view.
        paint(w->findChild<QWidget*>(QStringLiteral("infomationTextView")), log);
    }
}

void Vorlane_AppDelegate::showFontPanel1() {
    if (!m_fontPanel) {
        // The panel is made once and kept. It starts with the font from the settings, and the
        // signal is connected only afterwards, so that starting font is not stored back as a
        // choice.
        m_fontPanel = new QFontDialog(GameTableModel::fontFromSettings(m_settings), nullptr);
        m_fontPanel->setWindowTitle(QStringLiteral("Fonts"));
        // A live panel: each choice applies at once; only family and face count.
        m_fontPanel->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        connect(m_fontPanel, &QFontDialog::currentFontChanged, this, [this](const QFont& f) { changeFont(f); });
    }
    if (m_fontPanel->isVisible()) return;
    m_fontPanel->show();
    m_fontPanel->raise();
}

void Vorlane_AppDelegate::changeFont(const QFont& chosen) {
    // The chosen family and face at the system font's size: the panel's size
    // plays no part, the table's size is always "fontSize".
    QFont converted = chosen;
    converted.setPointSizeF(QApplication::font().pointSizeF());
    m_settings.setString(QStringLiteral("TablefontName"), converted.toString());
    m_settings.synchronize();
    // The name shown joins family and style: Sans with style Bold gives "Sans Bold". A font
    // without a style name shows the family alone.
    const QString face = converted.styleName().isEmpty()
                             ? converted.family()
                             : converted.family() + QLatin1Char(' ') + converted.styleName();
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        if (it.value())
            if (auto* sample = it.value()->findChild<QLabel*>(QStringLiteral("fontStyleSample"))) sample->setText(face);
}

void Vorlane_AppDelegate::makeTextBigger() {
    // A missing or unreadable size converts to 0, which fails the range test and only beeps. A
    // fraction is cut off, so 12.7 counts as 12.
    const int n = int(m_settings.value(QStringLiteral("fontSize")).toDouble());
    if (n < 9 || n > 27) {
        platform().beep();
        return;
    }
    // Rows are one and a half times the font size, so a step from 12 to 13 sets a row height of
    // 19.5. Sizes 9 to 27 may grow, so 28 is the largest result. Both settings have to change
    // together to keep the text fitting its row.
    m_settings.setFloat(QStringLiteral("rowHeight"), (n + 1) * 1.5);
    m_settings.setInteger(QStringLiteral("fontSize"), n + 1);
}

void Vorlane_AppDelegate::makeTextSmaller() {
    const int n = int(m_settings.value(QStringLiteral("fontSize")).toDouble());
    // The mirror of makeTextBigger(): sizes 10 to 28 may shrink, so 9 is the smallest result.
    if (n < 10 || n > 28) {
        platform().beep();
        return;
    }
    m_settings.setFloat(QStringLiteral("rowHeight"), (n - 1) * 1.5);
    m_settings.setInteger(QStringLiteral("fontSize"), n - 1);
}

// --- window commands ---------------------------------------------------------

void Vorlane_AppDelegate::windowMain() {
    // Listeners and the status mark are brought up to date before the window is shown again.
    tableViewSelectionDidChange();
    if (QWidget* mini = windowNamed(QStringLiteral("window2"))) mini->close();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Vorlane_AppDelegate::windowMini() {
    QWidget* mini = windowNamed(QStringLiteral("window2"));
    if (!mini) {
        platform().beep();
        return;
    }
    // Hidden and not closed: a close event on the main window would start a quit in eventFilter().
    m_window->hide();
    mini->show();
    mini->raise();
    mini->activateWindow();
}

// A visible window is closed even when it lies behind others; a hidden one is shown and brought to
// the front.
void Vorlane_AppDelegate::toggleWindow(const QString& outlet) {
    QWidget* w = windowNamed(outlet);
    if (!w) return;
    if (w->isVisible()) {
        w->close();
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void Vorlane_AppDelegate::windowinitialize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize size = screen->geometry().size();
    // The main window's new content size first: the centring needs its frame.
    const QSize mainDecor = m_window->frameGeometry().size() - m_window->size();
    // The frame is worked out from the size the window is about to get, not from its present one.
    // With borders adding 2 by 30 pixels, the 520 by 300 content gives a frame of 522 by 330.
    const QSize mainFrame = QSize(520, 300) + mainDecor;
    QWidget* prefs = windowNamed(QStringLiteral("prefsWindow"));
    const QSize prefsFrame = prefs ? prefs->frameGeometry().size() : QSize();
    for (const WindowPlacement& p : windowLayoutReset(size, mainFrame, prefsFrame)) {
        QWidget* w = windowNamed(p.outlet);
        if (!w) continue;
        // Only some placements carry a new content size; the other windows keep theirs and are
        // just moved. The resize sets the content, while move() places the top left corner of the
        // frame.
        if (p.contentSize) w->resize(*p.contentSize);
        w->move(p.topLeft);
    }
    logPane().replaceText(QStringLiteral("Window size and position:  initialization\n"));
    platform().playSound(QStringLiteral("Bottle"));
}

void Vorlane_AppDelegate::DefaultAction() {
    m_ui->progressInd->show();
    m_settings.revertToInitialValues();
    m_settings.synchronize();
    // Sent after the settings are reverted, so that listeners read the initial values.
    emit defaultAction();
    tableviewColor();
    logPane().replaceText(QStringLiteral("Preferences was initialized.\n"));
    // Paints the log at once, so its new message does not wait for the event loop.
    if (QWidget* log = windowNamed(QStringLiteral("logWindow"))) log->repaint();
    m_ui->progressInd->hide();
    platform().playSound(QStringLiteral("Tink"));
}

void Vorlane_AppDelegate::testAction() { platform().beep(); }

// --- menus -----------------------------------------------------------------

void Vorlane_AppDelegate::buildMenus() {
    QMenu* file = menuNamed(QStringLiteral("File"));
    QAction* save = file->addAction(QStringLiteral("Save"), this, [this] { saveAction(); });
    save->setShortcut(QKeySequence::Save);
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("Quit Vorlane"), this, [this] { requestQuit(); });
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);

    QMenu* edit = menuNamed(QStringLiteral("Edit"));
    // The undo stack enables and disables these two actions and completes their texts with the
    // command's name, so nothing else here has to update them.
    QAction* undo = m_catalogue->undoStack()->createUndoAction(edit, QStringLiteral("Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_catalogue->undoStack()->createRedoAction(edit, QStringLiteral("Redo"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("Edit Record…"), QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] { editRecord(); });
    edit->addAction(QStringLiteral("Remove Record…"), QKeySequence(Qt::CTRL | Qt::Key_Backspace), this,
                    [this] { removeRecord(); });
    edit->addSeparator();
    QAction* find = edit->addAction(QStringLiteral("Find"), QKeySequence::Find, this, [this] {
        m_ui->titleSearchField->setFocus();
        m_ui->titleSearchField->selectAll();
    });
    // The filter field is in the main window, so Find answers only there. The loop at the end of
    // this method skips it for the same reason.
    find->setShortcutContext(Qt::WindowShortcut);
    edit->addSeparator();
    edit->addAction(QStringLiteral("Show Fonts"), QKeySequence(Qt::CTRL | Qt::Key_T), this, [this] { showFontPanel1(); });
    edit->addAction(QStringLiteral("Bigger"), QKeySequence(Qt::CTRL | Qt::Key_Plus), this, [this] { makeTextBigger(); });
    edit->addAction(QStringLiteral("Smaller"), QKeySequence(Qt::CTRL | Qt::Key_Minus), this, [this] { makeTextSmaller(); });

    QMenu* game = menuNamed(QStringLiteral("Game"));
    game->addAction(QStringLiteral("Random Pick"), QKeySequence(Qt::CTRL | Qt::Key_J), this, [this] { mameslotAction(); });
    game->addAction(QStringLiteral("Scroll to Top"), QKeySequence(Qt::CTRL | Qt::Key_Home), this,
                    [this] { scrollsHomeAction(); });
    game->addAction(QStringLiteral("Scroll to End"), QKeySequence(Qt::CTRL | Qt::Key_End), this,
                    [this] { scrollsEndAction(); });

    QMenu* windows = menuNamed(QStringLiteral("Window"));
    windows->addAction(QStringLiteral("Main Window"), QKeySequence(Qt::CTRL | Qt::Key_1), this, [this] { windowMain(); });
    // Toggles for windows made elsewhere: shown once their window is registered.
    struct Toggle { const char* outlet; const char* title; };
    static const Toggle toggles[] = {{"window2", "Mini Window"},
                                     {"prefsWindow", "Preferences"},
                                     {"logWindow", "Log Window"},
                                     {"helpWindow", "Help Window"}};
    QList<QPair<QAction*, QString>> optional;
    for (const Toggle& t : toggles) {
        const QString outlet = QString::fromLatin1(t.outlet);
        // The outlet name is captured by value, since the loop variable is gone when the action
        // fires. The mini window takes its own path because it replaces the main window instead of
        // opening beside it.
        QAction* a = windows->addAction(QString::fromLatin1(t.title), this, [this, outlet] {
            if (outlet == QLatin1String("window2")) windowMini();
            else toggleWindow(outlet);
        });
        optional.append({a, outlet});
    }
    windows->addSeparator();
    windows->addAction(QStringLiteral("Reset Window Layout"), this, [this] { windowinitialize(); });
    // Windows can be registered long after the menus are built, so visibility is worked out again
    // each time the menu opens. The list is captured by copy because it is local to this method.
    connect(windows, &QMenu::aboutToShow, this, [this, optional] {
        for (const auto& [action, outlet] : optional) action->setVisible(windowNamed(outlet) != nullptr);
    });
    for (const auto& [action, outlet] : optional) action->setVisible(windowNamed(outlet) != nullptr);

    QMenu* help = menuNamed(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About Vorlane"), this, [] {
        AlertRequest about;
        about.style = AlertStyle::Informational;
        about.message = QStringLiteral("Vorlane");
        about.informative = QStringLiteral("Version %1\nA front end for the MAME arcade emulator.")
                                .arg(QString::fromLatin1(kApplicationVersion));
        platform().runAlert(about);
    });

    // The menu bar's commands answer in every window of the application
    // (the edit window, the preferences...), as a shared menu bar would.
    for (QMenu* menu : {file, edit, game, windows})
        for (QAction* a : menu->actions())
            if (a != find && !a->shortcut().isEmpty()) a->setShortcutContext(Qt::ApplicationShortcut);
}

// --- start-up and quit -------------------------------------------------------

void Vorlane_AppDelegate::restoreMainWindowFrame() {
    // A missing or unreadable frame leaves the window with the geometry it already has.
    const QString stored = m_settings.stringForKey(QStringLiteral("MainWindow"));
    if (stored.isEmpty()) return;
    const auto frame = rectFromString(stored);
    if (!frame) return;
    m_window->setGeometry(qtRectFromFrame(*frame, screenHeight()));
}

QString Vorlane_AppDelegate::mainWindowFrameString() const {
    // geometry() leaves out the window borders, and so does the setGeometry() used to restore it.
    // Mixing in frameGeometry() would make the window drift a little with each run.
    return stringFromRect(frameFromQtRect(m_window->geometry(), screenHeight()));
}

void Vorlane_AppDelegate::awakeFromNib() {
    // The second stage of start-up, once the delegate is fully built: stored frame, columns and
    // colours first, then the selection is announced to the parts the constructor installed.
    restoreMainWindowFrame();
    TableColumnChange();
    tableviewColor();
    tableViewSelectionDidChange();
    refreshSelectionFields();
    // Recording and replay never carry over from one run to the next.
    m_settings.setBool(QStringLiteral("Movierecord"), false);
    m_settings.setBool(QStringLiteral("Replaymove"), false);
    emulator()->awakeFromNib();  // launch-using check mark and window titles
    utilityObject();  // the utility window and its Window-menu item
}

void Vorlane_AppDelegate::applicationDidFinishLaunching() {
    emulator()->applicationDidFinishLaunching();  // first-run mame, emulator check
    utilityObject()->offerFirstImport();  // no catalogue yet: offer the import once
}

// Returns whether quitting may go on. Pending edits are committed before hasChanges() is asked, or
// an unfinished edit would not count as a change.
bool Vorlane_AppDelegate::applicationShouldTerminate() {
    bool quitNow = true;
    if (m_editWindow) m_editWindow->commitEditing();
    if (m_catalogue->hasChanges() && !m_catalogue->save()) {
        // Reached only when saving failed. If presentError() returns true the program stays open
        // without a further question; otherwise the user chooses, and only button 0 quits with the
        // changes unsaved.
        if (platform().presentError(m_catalogue->errorString())) {
            quitNow = false;
        } else {
            AlertRequest alert;
            alert.style = AlertStyle::Warning;
            alert.message = QStringLiteral("Could not save changes while quitting. Quit anyway?");
            alert.buttons = {QStringLiteral("Quit anyway"), QStringLiteral("Cancel")};
            quitNow = platform().runAlert(alert) == 0;
        }
    }
    // The frame is stored and recording and replay are switched off even when the quit is
    // cancelled.
    m_settings.setString(QStringLiteral("MainWindow"), mainWindowFrameString());
    m_settings.setBool(QStringLiteral("Movierecord"), false);
    m_settings.setBool(QStringLiteral("Replaymove"), false);
    m_settings.synchronize();
    return quitNow;
}

void Vorlane_AppDelegate::applicationWillTerminate() { emit willTerminate(); }

void Vorlane_AppDelegate::requestQuit() {
    if (m_quitting) return;
    if (!applicationShouldTerminate()) return;
    applicationWillTerminate();
    // Set before quit(), which may close the windows itself: eventFilter() must then let the main
    // window's close event through. A refused quit returns earlier and leaves the flag clear, so
    // it can be asked for again.
    m_quitting = true;
    QCoreApplication::quit();
}

bool Vorlane_AppDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Close && !m_quitting) {
        // Closing the main window is a quit request; cancelling keeps it open.
        event->ignore();
        // On consent this ends the program through quit(), not through the close event, which is
        // dropped either way. Returning true keeps the event from reaching the window.
        requestQuit();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vorlane
