/*
 * Builds the main window around the generated form and joins its widgets to the catalogue, the
 * settings and the platform. Edits in the window go to the catalogue store or the settings; the
 * store's signals come back and refresh the filter field, the set-name fields and the status mark,
 * so most state lives outside this class. Requests it can't meet itself, such as launching a game
 * or opening the preferences, leave as signals. The constructor's order matters: form, body, table
 * and edit controllers, actions, then the note over the middle pane. The destructor takes the
 * controllers down before the window they work on.
 */
#include "app/main_window_controller.h"

#include "app/main_split_body.h"
#include "app/window_frame.h"
#include "app/window_placement.h"
#include "appearance/focus_frame.h"
#include "appearance/small_views.h"
#include "appearance/window_system.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/catalogue_summary.h"
#include "catalogue/current_selection.h"
#include "catalogue/edit_window_controller.h"
#include "catalogue/game_table_controller.h"
#include "catalogue/game_table_model.h"
#include "platform/platform.h"
#include "settings/settings_binding.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFontDialog>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

namespace vorlane {

MainWindowController::MainWindowController(SettingsStore& settings, CatalogueStore& catalogue,
                                           const CatalogueSelection& selection, Platform& platform, QObject* parent)
    : QObject(parent), m_settings(settings), m_platform(platform), m_catalogue(catalogue), m_selection(selection),
      m_random(std::mt19937::result_type(QDateTime::currentMSecsSinceEpoch())) {
    // The window has no parent widget, so this class owns it and the destructor deletes it.
    // m_window is a QPointer and turns null if the window is destroyed earlier, which makes that
    // later delete harmless.
    m_window = new QMainWindow;
    m_ui = std::make_unique<Ui::MainWindow>();
    m_ui->setupUi(m_window);
    m_window->setObjectName(QStringLiteral("window"));
    // Has to follow setupUi(), whose widgets it moves, and come before any use of m_body further
    // down.
    createBody();
    applyTableSelectionColor(m_ui->_tableView);

    m_gameTable = new GameTableController(m_ui->_tableView, &m_catalogue, m_settings, this);
    m_editWindow = new EditWindowController(&m_catalogue, this);
    connect(m_editWindow, &EditWindowController::removeRequested, this, [this] { removeRecord(); });

    // Filter field: narrows the arranged list as the user types.
    connect(m_ui->titleSearchField, &QLineEdit::textChanged, &m_catalogue,
            [this](const QString& text) { m_catalogue.setFilterText(text); });
    // The way back: a filter set elsewhere shows in the field. Typing also ends up here, and the
    // comparison then returns at once, so the cursor isn't moved while the user types. The blocker
    // keeps setText() from sending the same text to the store again.
    connect(&m_catalogue, &CatalogueStore::filterTextChanged, this, [this](const QString& text) {
        if (m_ui->titleSearchField->text() == text) return;
        const QSignalBlocker block(m_ui->titleSearchField);
        m_ui->titleSearchField->setText(text);
    });

    bindComboBox(m_ui->PopUpButton_language, m_settings, Key::language);
    // activated comes only from a choice by the user, not from setting the index in code, so a
    // language change made elsewhere doesn't play the sound. chooseTitleLanguage() reads the
    // language from the settings rather than from the pop-up, so it relies on the binding above
    // having stored the choice.
    connect(m_ui->PopUpButton_language, &QComboBox::activated, this, [this] { chooseTitleLanguage(); });

    connect(&m_catalogue, &CatalogueStore::selectionChanged, this, [this] {
        refreshFromSelection();
        refreshSelectionFields();
    });
    // A changed record or a new arrangement refreshes only the text fields. selectionChanged(),
    // which the picture follows, isn't emitted for these.
    connect(&m_catalogue, &CatalogueStore::rowChanged, this, [this] { refreshSelectionFields(); });
    connect(&m_catalogue, &CatalogueStore::arrangedChanged, this, [this] { refreshSelectionFields(); });

    createActions();
    // Needs both createBody() and createActions() to have run: the delegate belongs to the body,
    // and the two actions are null until they are created.
    m_body->delegate()->setMenuActions(m_actions.firstSplit, m_actions.middleSplit);
    // Without a history or mameinfo file the middle pane has nothing to show:
    // it starts hidden, and says where the files are set.
    createHistoryFilesNote();
    if (!historyFilesSet()) m_body->delegate()->toggleMiddlePane();
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == Key::historyPath || key == Key::mameinfoPath) updateHistoryFilesNote();
    });
    // A revert is handled without looking at a key, so the note is worked out afresh each time.
    connect(&m_settings, &SettingsStore::reverted, this, [this] { updateHistoryFilesNote(); });
    // The Delete key in the game table removes the selected records.
    auto* removeKey = new QAction(m_ui->_tableView);
    removeKey->setShortcut(QKeySequence::Delete);
    // With the widget context, Delete works only while the table itself has the focus. In the
    // filter field the key still deletes text.
    removeKey->setShortcutContext(Qt::WidgetShortcut);
    connect(removeKey, &QAction::triggered, this, [this] { removeRecord(); });
    m_ui->_tableView->addAction(removeKey);
    // Return and Enter launch the selected game (see eventFilter()); the
    // context menu offers the game commands.
    m_ui->_tableView->installEventFilter(this);
    // From the filter field: Down or Return goes to the table's first row,
    // Escape clears the field (see eventFilter()); Tab goes to the table.
    m_ui->titleSearchField->installEventFilter(this);
    // Each call places the second widget right after the first, so the chain has to be set in this
    // order: filter field, table, Playable only, language.
    QWidget::setTabOrder(m_ui->titleSearchField, m_ui->_tableView);
    QWidget::setTabOrder(m_ui->_tableView, m_ui->playableOnlyCheckBox);
    QWidget::setTabOrder(m_ui->playableOnlyCheckBox, m_ui->PopUpButton_language);
    new FocusFrame(m_ui->_tableView);
    m_ui->_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    // A click on empty space opens no menu. A click on a row that is already selected keeps the
    // whole selection, so a command can act on several games; a click on any other row selects
    // that row alone first. The position is in the viewport's coordinates, not the table's, hence
    // the mapping through viewport().
    connect(m_ui->_tableView, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTableView* table = m_ui->_tableView;
        const QModelIndex index = table->indexAt(at);
        if (!index.isValid()) return;
        if (!table->selectionModel()->isRowSelected(index.row(), QModelIndex()))
            table->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        emit tableMenuRequested(table->viewport()->mapToGlobal(at));
    });
    // Playable only: beside the filter field.
    connect(m_ui->playableOnlyCheckBox, &QCheckBox::toggled, &m_catalogue,
            [this](bool on) { m_catalogue.setPlayableOnly(on); });
    // The box starts disabled and stays so until setPlayableKnown(true) is called; this changes
    // only whether it can be clicked, not its tick.
    setPlayableKnown(false);
    createStatusLine();
    noteJapaneseTitles();
    setStatusMark(QStringLiteral("pipmark_none"));
}

// Serves three watched objects: the middle pane's viewport, whose size and colours the note
// follows; the filter field; and the game table. Returning true swallows a key, so the widget
// never sees it. Everything else goes on to QObject::eventFilter(), including the viewport's
// events, which the view still needs for its own layout.
bool MainWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (m_historyFilesNote && watched == m_historyFilesNote->parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::PaletteChange))
        updateHistoryFilesNote();
    if (m_ui && watched == m_ui->titleSearchField && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries KeypadModifier, so that flag is masked out and the key
        // counts as plain. With Shift, Ctrl or another modifier the key is left to the field.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return QObject::eventFilter(watched, event);
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_gameTable->model()->rowCount() > 0) {
                // Selects the row before moving the focus, so the table already has its selection
                // when the keyboard arrives there. With no rows the focus stays in the field,
                // where the filter can be corrected.
                m_gameTable->selectOnly(0);
                m_ui->_tableView->setFocus(Qt::TabFocusReason);
            } else {
                m_platform.beep();
            }
            return true;
        case Qt::Key_Escape:
            // On an empty field Escape has nothing to clear, so it isn't swallowed and takes its
            // normal course.
            if (m_ui->titleSearchField->text().isEmpty()) break;
            m_ui->titleSearchField->clear();
            return true;
        default: break;
        }
    }
    if (m_ui && watched == m_ui->_tableView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Swallowing the key keeps the table view from handling Return itself as well.
            emit launchRequested();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainWindowController::createStatusLine() {
    QStatusBar* bar = m_window->statusBar();
    m_statusLine = new QLabel(bar);
    m_statusLine->setObjectName(QStringLiteral("statusLineLabel"));
    // Added as a normal widget, the label gives way while showStatusMessage() shows a temporary
    // message and returns afterwards. The ROM check's widgets are permanent ones, which such a
    // message doesn't cover.
    bar->addWidget(m_statusLine, 1);
    m_checkLabel = new QLabel(bar);
    m_checkLabel->setObjectName(QStringLiteral("romCheckLabel"));
    m_checkProgress = new QProgressBar(bar);
    m_checkProgress->setObjectName(QStringLiteral("romCheckProgress"));
    m_checkProgress->setMaximumWidth(160);
    m_checkProgress->setTextVisible(false);
    m_checkCancel = new QPushButton(tr("Cancel"), bar);
    m_checkCancel->setObjectName(QStringLiteral("romCheckCancelButton"));
    connect(m_checkCancel, &QPushButton::clicked, this, &MainWindowController::romCheckCancelRequested);
    for (QWidget* w : std::initializer_list<QWidget*>{m_checkLabel, m_checkProgress, m_checkCancel}) {
        bar->addPermanentWidget(w);
        w->hide();
    }
}

void MainWindowController::setStatusLineText(const QString& text) {
    if (m_statusLine) m_statusLine->setText(text);
}

void MainWindowController::showRomCheck(bool running) {
    m_checkLabel->setVisible(running);
    m_checkProgress->setVisible(running);
    m_checkCancel->setVisible(running);
}

// A negative total counts as 0, which also keeps the clamp's upper bound from falling below its
// lower one. For example, 12 of 10 shows as 10, and -1 of 10 as 0. A total of 0 gives the range 0
// to 0, which QProgressBar draws as a busy indicator without a known end.
void MainWindowController::setRomCheckProgress(const QString& text, int done, int total) {
    m_checkLabel->setText(text);
    m_checkProgress->setRange(0, std::max(total, 0));
    m_checkProgress->setValue(std::clamp(done, 0, std::max(total, 0)));
}

// As in QStatusBar, an ms of 0 keeps the message until it is cleared or replaced.
void MainWindowController::showStatusMessage(const QString& text, int ms) {
    m_window->statusBar()->showMessage(text, ms);
}

void MainWindowController::setPlayableKnown(bool known) { m_ui->playableOnlyCheckBox->setEnabled(known); }

void MainWindowController::noteJapaneseTitles() {
    // A catalogue built without mame32jp.lst has English titles under
    // "Title Jp": the pop-up's tooltip says so.
    m_japaneseTitles = hasJapaneseTitles(m_catalogue.records());
    m_ui->PopUpButton_language->setToolTip(languageToolTip(m_japaneseTitles));
}

// The font panel and the window have no parent, so nothing else would delete them. The edit and
// table controllers are children of this object and would go by themselves, but only in the
// QObject destructor, after the window and m_ui are gone. Deleting them here, ahead of the window,
// means they end while the table view they were given still exists.
MainWindowController::~MainWindowController() {
    delete m_fontPanel;
    delete m_editWindow;
    m_editWindow = nullptr;
    delete m_gameTable;
    m_gameTable = nullptr;
    delete m_window;
}

// The body: the picture over the game's facts | the history and mameinfo
// texts of the last look-up | the game table. The first pane collapses, the
// middle one hides.
void MainWindowController::createBody() {
    // The picture container becomes a pane of its own, separate from the side panel, so it leaves
    // the panel's layout first.
    m_ui->sideLayout->removeWidget(m_ui->snapContainer);
    auto textView = [](const char* name, const QString& accessibleName, const QString& hint) {
        auto* view = new QPlainTextEdit;
        view->setObjectName(QString::fromLatin1(name));
        view->setAccessibleName(accessibleName);
        view->setReadOnly(true);
        view->setPlaceholderText(hint);
        view->setMinimumSize(80, 40);
        return view;
    };
    QPlainTextEdit* history = textView("historyInlineView", tr("History"),
                                       tr("Game > Look Up History shows the selected game's history here."));
    QPlainTextEdit* mameinfo = textView("mameinfoInlineView", tr("Mameinfo"), tr("Its mameinfo entry appears here."));
    // Small enough minimums that the layout reset's 520 x 300 still fits.
    m_ui->_tableView->setMinimumSize(160, 80);
    m_ui->sidePanel->setMinimumSize(0, 0);
    m_ui->snapContainer->setMinimumSize(120, 60);
    m_body = new MainSplitBody(m_ui->snapContainer, m_ui->sidePanel, history, mameinfo, m_ui->_tableView);
    // The new body takes the form splitter's place in the layout. Deleting the splitter also
    // deletes any widget that is still its child, so the panes must have moved into the body by
    // then. The pointer in m_ui is cleared because the generated struct would otherwise keep a
    // dangling one.
    m_ui->mainLayout->replaceWidget(m_ui->mainSplitter, m_body);
    delete m_ui->mainSplitter;
    m_ui->mainSplitter = nullptr;
}

// One of the two paths is enough. Only the text of the setting is tested; whether a file exists at
// that path isn't checked here.
bool MainWindowController::historyFilesSet() const {
    return !m_settings.stringOrInitial(Key::historyPath).isEmpty() ||
           !m_settings.stringOrInitial(Key::mameinfoPath).isEmpty();
}

// The note is a child of the view's viewport and so lies over the text area. No layout manages it
// there, which is why the viewport gets an event filter: each resize or palette change leads back
// to updateHistoryFilesNote(). If the pane isn't a text view, no note is made and
// m_historyFilesNote stays null.
void MainWindowController::createHistoryFilesNote() {
    auto* view = qobject_cast<QPlainTextEdit*>(m_body->outlets().nestedSplit);
    if (!view) return;
    auto* note = new QWidget(view->viewport());
    note->setObjectName(QStringLiteral("historyFilesNote"));
    auto* layout = new QVBoxLayout(note);
    auto* text = new QLabel(tr("No history.dat or mameinfo.dat file is set.\n\n"
                               "Choose them in the preferences, on the General page (the history.dat "
                               "and mameinfo.dat fields). Game > Look Up History then shows the "
                               "selected game's entries here."),
                            note);
    text->setObjectName(QStringLiteral("historyFilesNoteText"));
    text->setWordWrap(true);
    auto* button = new QPushButton(tr("Open Preferences…"), note);
    button->setObjectName(QStringLiteral("historyFilesNoteButton"));
    connect(button, &QPushButton::clicked, this, &MainWindowController::historyFilesRequested);
    layout->addWidget(text);
    layout->addWidget(button, 0, Qt::AlignLeft);
    layout->addStretch();
    m_historyFilesNote = note;
    view->viewport()->installEventFilter(this);
    updateHistoryFilesNote();
}

// Brings position, colour and visibility of the note up to date in one go, so it can be called
// after any change and as often as needed. The palette is set on the note's label and not on the
// viewport, so it doesn't set off the event filter again.
void MainWindowController::updateHistoryFilesNote() {
    if (!m_historyFilesNote) return;
    QWidget* viewport = m_historyFilesNote->parentWidget();
    m_historyFilesNote->setGeometry(viewport->rect());
    // The text in the view's own text colour, on its background.
    QPalette palette = m_historyFilesNote->palette();
    palette.setColor(QPalette::WindowText, viewport->palette().color(QPalette::Text));
    if (auto* text = m_historyFilesNote->findChild<QLabel*>(QStringLiteral("historyFilesNoteText")))
        text->setPalette(palette);
    // The note stands in for the view's own hint.
    const bool shown = !historyFilesSet();
    if (auto* view = qobject_cast<QPlainTextEdit*>(viewport->parentWidget())) {
        // The view's own hint is saved once, before it is first blanked. Without the isValid()
        // test, a second call while the note is showing would save the blank text and the hint
        // would be lost.
        if (!view->property("hint").isValid()) view->setProperty("hint", view->placeholderText());
        view->setPlaceholderText(shown ? QString() : view->property("hint").toString());
    }
    m_historyFilesNote->setVisible(shown);
}

void MainWindowController::showHistoryText(const QString& historyPart, const QString& mameinfoPart) {
    // The two views are reached through the body's outlets, the same places createBody() filled. A
    // pane that isn't a text view is skipped silently. An empty part brings back that view's hint,
    // if it has one at the time.
    const SplitViewDelegate::Outlets& o = m_body->outlets();
    if (auto* view = qobject_cast<QPlainTextEdit*>(o.nestedSplit)) view->setPlainText(historyPart);
    if (auto* view = qobject_cast<QPlainTextEdit*>(o.secondSplit->widget(1))) view->setPlainText(mameinfoPart);
}

void MainWindowController::createActions() {
    Actions& a = m_actions;
    a.save = new QAction(tr("Save"), this);
    a.save->setShortcut(QKeySequence::Save);
    connect(a.save, &QAction::triggered, this, [this] { saveCatalogue(); });

    // The undo stack makes these two itself: it enables them when there is something to undo or
    // redo and adds the command's name to the title.
    a.undo = m_catalogue.undoStack()->createUndoAction(this, tr("Undo"));
    a.undo->setShortcut(QKeySequence::Undo);
    a.redo = m_catalogue.undoStack()->createRedoAction(this, tr("Redo"));
    a.redo->setShortcut(QKeySequence::Redo);
    // One row for each command that only calls a method. slot points at the field in m_actions
    // that receives the new action. The titles are merely marked for translation here; tr() in the
    // loop below translates them.
    struct Item {
        QAction** slot;
        const char* title;
        QKeySequence shortcut;
        void (MainWindowController::*run)();
    };
    const Item items[] = {
        {&a.editRecord, QT_TR_NOOP("Edit Record…"), QKeySequence(Qt::CTRL | Qt::Key_E),
         &MainWindowController::editRecord},
        {&a.removeRecord, QT_TR_NOOP("Remove Record…"), QKeySequence(Qt::CTRL | Qt::Key_Backspace),
         &MainWindowController::removeRecord},
        {&a.showFonts, QT_TR_NOOP("Show Fonts"), QKeySequence(Qt::CTRL | Qt::Key_T),
         &MainWindowController::showFontPanel},
        {&a.bigger, QT_TR_NOOP("Bigger"), QKeySequence(Qt::CTRL | Qt::Key_Plus), &MainWindowController::makeTextBigger},
        {&a.smaller, QT_TR_NOOP("Smaller"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
         &MainWindowController::makeTextSmaller},
    };
    // No handler is connected here; the constructor passes both actions to the body's delegate.
    a.firstSplit = new QAction(tr("Collapse First Split"), this);
    a.firstSplit->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1));
    a.middleSplit = new QAction(tr("Hide Middle Split"), this);
    a.middleSplit->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_2));
    for (const Item& item : items) {
        *item.slot = new QAction(tr(item.title), this);
        (*item.slot)->setShortcut(item.shortcut);
        // run is captured by value because the items table is local and no longer exists when the
        // action fires.
        connect(*item.slot, &QAction::triggered, this, [this, run = item.run] { (this->*run)(); });
    }
    a.find = new QAction(tr("Find"), this);
    a.find->setShortcut(QKeySequence::Find);
    a.find->setShortcutContext(Qt::WindowShortcut);
    connect(a.find, &QAction::triggered, this, [this] {
        m_ui->titleSearchField->setFocus();
        m_ui->titleSearchField->selectAll();
    });
}

// --- parts of the window ---------------------------------------------------------

QMainWindow* MainWindowController::window() const { return m_window; }
QTableView* MainWindowController::tableView() const { return m_ui->_tableView; }
QWidget* MainWindowController::snapContainer() const { return m_ui->snapContainer; }
QComboBox* MainWindowController::aspectPopUp() const { return m_ui->PopUpButton_aspect; }
QComboBox* MainWindowController::languagePopUp() const { return m_ui->PopUpButton_language; }
QLabel* MainWindowController::statusMark() const { return m_ui->rogoView; }

void MainWindowController::addFilterPanel(QWidget* panel, QAction* toggle) {
    auto* dock = new QDockWidget(tr("Filters"), m_window);
    dock->setObjectName(QStringLiteral("filterDock"));
    // The dock can't float, so dock->window() in the handler below remains the main window.
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dock->setWidget(panel);
    m_window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    // The stored choice is applied to the dock and the command before anything is connected, so
    // restoring it writes nothing back to the settings.
    const bool visible = m_settings.storedBool(Key::filterPanelVisible);
    dock->setVisible(visible);
    toggle->setChecked(visible);
    connect(toggle, &QAction::toggled, dock, [this, dock](bool on) {
        dock->setVisible(on);
        if (m_settings.storedBool(Key::filterPanelVisible) != on) m_settings.setBool(Key::filterPanelVisible, on);
    });
    // The dock's own close button unticks the command.
    connect(dock, &QDockWidget::visibilityChanged, toggle, [toggle, dock] {
        // Hiding the main window also makes the dock invisible, but that isn't the user closing
        // the panel. So the test uses isHidden(), which reflects the dock's own state, and acts
        // only while the window is showing. Unticking runs the toggled handler above, which stores
        // the choice; the dock is then already in that state and the exchange ends.
        if (!dock->isHidden() != toggle->isChecked() && dock->window()->isVisible())
            toggle->setChecked(!dock->isHidden());
    });
}

void MainWindowController::setBusy(bool busy) {
    m_ui->progressInd->setVisible(busy);
    // Paints the indicator at once. An ordinary update would wait for the event loop, which
    // doesn't run while the caller is doing its work.
    if (busy) m_ui->progressInd->repaint();
}

// --- selection --------------------------------------------------------------------

void MainWindowController::setStatusMark(const QString& imageName) {
    QLabel* view = m_ui->rogoView;
    view->setPixmap(QPixmap(QStringLiteral(":/images/%1.png").arg(imageName)));
    view->setProperty("imageName", imageName);
}

void MainWindowController::showStatusMark() {
    const QString status = m_catalogue.selectedRows().empty() ? QString() : m_selection.selectedStatus();
    if (status.isEmpty()) setStatusMark(QStringLiteral("pipmark_none"));
    else if (status == QLatin1String("good")) setStatusMark(QStringLiteral("pipmark_good"));
    else if (status == QLatin1String("preliminary")) setStatusMark(QStringLiteral("pipmark_preliminary"));
    else if (status == QLatin1String("imperfect")) setStatusMark(QStringLiteral("pipmark_imperfect"));
    // Any other status keeps the mark shown before.
}

void MainWindowController::refreshFromSelection() {
    emit selectionChanged();
    showStatusMark();
}

// Runs on every change of selection, row or arrangement, so each field is written only when its
// text differs. With no set name the play figures become empty, which clears both the text and the
// tooltip.
void MainWindowController::refreshSelectionFields() {
    const QString rom = m_selection.selectedSetName();
    if (m_ui->setnameTextField->text() != rom) m_ui->setnameTextField->setText(rom);
    const QString parent = m_selection.selectedParentSetName();
    if (m_ui->parentTextField->text() != parent) m_ui->parentTextField->setText(parent);
    const QString played = rom.isEmpty() ? QString() : playFiguresText(m_catalogue.playFiguresOf(rom));
    if (m_ui->playFiguresField->text() != played) {
        m_ui->playFiguresField->setText(played);
        // The pane may be too low for the wrapped line; the whole of it shows on hover.
        m_ui->playFiguresField->setToolTip(played);
    }
}

// --- record commands ----------------------------------------------------------------

void MainWindowController::editRecord() { bringToFront(m_editWindow->window()); }

// Reached from the menu command, the Delete key and the edit window's request. With nothing
// selected it returns without a word. The question is put before anything changes, and declining
// leaves the catalogue as it was.
void MainWindowController::removeRecord() {
    const std::vector<int> rows = m_catalogue.selectedRows();
    if (rows.empty()) return;
    // A reference into the store, so it is used only before the rows are removed.
    const GameRecord& first = m_catalogue.arrangedRecord(rows.front());
    // Named by the title the table shows.
    const bool japanese = m_gameTable->model()->columnWithIdentifier(QStringLiteral("titlejp")) >= 0;
    const QString title = japanese ? first.titlejp : first.title;
    if (!confirmRemovingSelection(m_platform, removalSubject(int(rows.size()), title, first.romid))) return;
    m_catalogue.removeArrangedRows(rows);
}

void MainWindowController::selectRandomGame() {
    const int n = m_gameTable->model()->rowCount();
    if (n == 0) {
        m_platform.beep();
        return;
    }
    // The empty table was turned away above, since a remainder by 0 is undefined. The remainder is
    // taken on the unsigned draw and converted afterwards: a draw of 4000000007 with 1000 rows
    // gives row 7, while converting first could give a negative row.
    const int row = int(m_random() % std::mt19937::result_type(n));
    m_gameTable->selectOnly(row);
    m_platform.playSound(QStringLiteral("slot_end"));
}

QString MainWindowController::gameSetName() const { return m_selection.selectedSetName(); }
std::optional<QString> MainWindowController::gameParentSetName() const { return m_selection.selectedParentSetName(); }

// Reports the command as handled even when the table is empty and only a beep was heard.
bool MainWindowController::pickRandomGame(quint64 random) {
    Q_UNUSED(random);  // the table draws with its own generator
    selectRandomGame();
    return true;
}

bool MainWindowController::scrollToTop() {
    m_gameTable->scrollToRow(0);
    return true;
}

bool MainWindowController::scrollToEnd() {
    m_gameTable->scrollToRow(m_gameTable->model()->rowCount() - 1);
    return true;
}

bool MainWindowController::saveCatalogue() {
    m_editWindow->commitEditing();
    if (m_catalogue.save()) return true;
    m_platform.presentError(m_catalogue.errorString());
    return false;
}

// --- presentation -------------------------------------------------------------------

void MainWindowController::applyTitleLanguage() {
    if (m_gameTable->applyTitleLanguage(m_settings.indexOrInitial(Key::language))) emit titleLanguageChanged();
}

void MainWindowController::showEnglishTitles() { m_gameTable->showEnglishTitles(); }
void MainWindowController::showJapaneseTitles() { m_gameTable->showJapaneseTitles(); }

// The user's own choice from the pop-up: the same work as applyTitleLanguage(), with the progress
// indicator around it and a sound at the end.
void MainWindowController::chooseTitleLanguage() {
    m_ui->progressInd->show();
    applyTitleLanguage();
    m_ui->progressInd->hide();
    m_platform.playSound(QStringLiteral("Pop"));
}

void MainWindowController::setTableBackground(const QColor& colour) { m_gameTable->setBackgroundColor(colour); }

void MainWindowController::showFontPanel() {
    if (!m_fontPanel) {
        // Made on first use and kept, since closing it only hides it. The settings' font is
        // therefore read just once, and later openings show the panel as it was left. The signal
        // is connected after construction, so the starting font isn't taken for a choice.
        m_fontPanel = new QFontDialog(GameTableModel::fontFromSettings(m_settings), nullptr);
        m_fontPanel->setWindowTitle(tr("Fonts"));
        // A live panel: each choice applies at once; only family and face count.
        m_fontPanel->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        connect(m_fontPanel, &QFontDialog::currentFontChanged, this, [this](const QFont& f) { changeFont(f); });
        // Its only button closes it: the panel's own button row, with Close
        // in place of OK and Cancel.
        if (auto* buttons = m_fontPanel->findChild<QDialogButtonBox*>()) {
            // NoButtons hides the row, so it has to be shown again after its buttons are replaced.
            // Close has the reject role, which the dialog already answers by closing. Finding the
            // row depends on Qt's own dialog being used; a native one would have no such child to
            // change.
            buttons->setStandardButtons(QDialogButtonBox::Close);
            buttons->setVisible(true);
        }
    }
    if (m_fontPanel->isVisible()) return;
    m_fontPanel->show();
    m_fontPanel->raise();
}

void MainWindowController::changeFont(const QFont& chosen) {
    // The chosen family and face at the system font's size: the panel's size
    // plays no part, the table's size is always "fontSize".
    QFont converted = chosen;
    converted.setPointSizeF(QApplication::font().pointSizeF());
    m_settings.setString(Key::tablefontName, converted.toString());
    m_settings.synchronize();
    // The name for the user: family "DejaVu Sans" with style "Bold" gives "DejaVu Sans Bold", and
    // without a style name just the family.
    const QString face = converted.styleName().isEmpty()
                             ? converted.family()
                             : converted.family() + QLatin1Char(' ') + converted.styleName();
    emit tableFontChanged(face);
}

void MainWindowController::makeTextBigger() {
    const int n = int(m_settings.valueOrInitial(Key::fontSize).toDouble());
    // Sizes 9 to 27 can grow, so 28 is the largest result; anything else beeps and changes
    // nothing. A fraction is cut off first, and a value that isn't a number reads as 0 and beeps.
    if (n < 9 || n > 27) {
        m_platform.beep();
        return;
    }
    // Row height is one and a half times the new size: from 12 the size becomes 13 and the height
    // 19.5. The height is stored first, so whoever reacts to the new font size finds the matching
    // height already there.
    m_settings.setFloat(Key::rowHeight, (n + 1) * 1.5);
    m_settings.setInteger(Key::fontSize, n + 1);
}

void MainWindowController::makeTextSmaller() {
    const int n = int(m_settings.valueOrInitial(Key::fontSize).toDouble());
    // The bounds sit one higher than in makeTextBigger(), so each step can be undone by the other
    // command. The smallest result is 9, with a row height of 13.5.
    if (n < 10 || n > 28) {
        m_platform.beep();
        return;
    }
    m_settings.setFloat(Key::rowHeight, (n - 1) * 1.5);
    m_settings.setInteger(Key::fontSize, n - 1);
}

// --- frame --------------------------------------------------------------------------

QSize firstStartWindowSize(const QSize& available) {
    // Most of the screen (a margin of a tenth around it), and no more than
    // a desktop window needs: room for the picture and a game table whose
    // columns all show their values.
    const QSize most(available.width() * 9 / 10, available.height() * 17 / 20);
    // The order of the limits decides: the upper cap, then the minimum, and last the screen, which
    // wins over both. An area of 1920 x 1040 gives 1728 x 884, capped to 1440 x 884. An area of
    // 640 x 400 gives 576 x 340, raised to 700 x 460 and then cut back to 640 x 400.
    return most.boundedTo(QSize(1440, 900)).expandedTo(QSize(700, 460)).boundedTo(available);
}

void MainWindowController::restoreFrame() {
    const std::optional<QRect> stored = geometryFromStoredText(m_settings.storedString(Key::mainWindow));
    // The first start: a size that suits the screen, centred on it.
    if (!stored)
        if (QScreen* screen = QGuiApplication::primaryScreen())
            m_window->resize(firstStartWindowSize(screen->availableGeometry().size()));
    // Comes after the resize because centring depends on the window's size. Without a stored frame
    // or a primary screen, the window keeps the size it has.
    placeWindow(m_window, stored, nullptr, PlacementKind::Centred);
}

QString MainWindowController::frameString() const { return storedGeometryText(m_window); }

}  // namespace vorlane
