#include "app/application.h"

#include "app/window_frame.h"
#include "appearance/frame_rules.h"
#include "appearance/hud_window.h"
#include "appearance/main_split_body.h"
#include "appearance/small_views.h"
#include "appearance/transparent_window.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/edit_window_controller.h"
#include "catalogue/game_table_controller.h"
#include "emulator/emulator_controller.h"
#include "emulator/log_pane.h"
#include "emulator/preferences_controller.h"
#include "favorites/favorites_window_controller.h"
#include "favorites/help_window_controller.h"
#include "favorites/mini_window_controller.h"
#include "media/aspect_view.h"
#include "media/history_object.h"
#include "media/snapshot_controller.h"
#include "media/web_sites_controller.h"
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
#include <QFileOpenEvent>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>

// The images and sounds are compiled into the static GUI library; naming the
// initialiser here keeps the linker from dropping them.
static void initVorlaneResources() { Q_INIT_RESOURCE(resources); }

namespace vorlane {

namespace {

// Passes files the system asks the application to open to the emulator
// control, which launches them.
class FileOpenFilter : public QObject {
public:
    FileOpenFilter(EmulatorController* emulator, QObject* parent) : QObject(parent), m_emulator(emulator) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FileOpen) {
            m_emulator->applicationOpenFile(static_cast<QFileOpenEvent*>(e)->file());
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    EmulatorController* m_emulator;
};

// The windows that can be the window in front for the game commands, in the
// order in which the commands look at them; panels (preferences, log,
// utility) never are, so a command run from a panel acts on the window that
// was in front before it.
struct FrontCandidate { WindowId window; HistoryFront front; };
const FrontCandidate kFrontCandidates[] = {
    {WindowId::Main, HistoryFront::Main},
    {WindowId::History, HistoryFront::History},
    {WindowId::Favorites, HistoryFront::Favorites},
    {WindowId::Mini, HistoryFront::Mini},
    {WindowId::Edit, HistoryFront::Edit},
};

}  // namespace

Application::Application(SettingsStore& settings, QObject* parent)
    : QObject(parent), m_settings(settings),
      m_selection(*(m_catalogue = new CatalogueStore(this))),
      m_random(std::mt19937::result_type(QDateTime::currentMSecsSinceEpoch())) {
    static const bool resourcesReady = (initVorlaneResources(), true);
    Q_UNUSED(resourcesReady);
    // 1. The catalogue opens before any window shows it.
    openCatalogue();
    // 2. The main window with its game table, and the record edit window.
    createMainWindow();
    m_gameTable = new GameTableController(m_ui->_tableView, m_catalogue, m_settings, this);
    m_editWindow = new EditWindowController(m_catalogue, this);
    // 3. The emulator control: the preferences and log windows. Its log pane
    //    is the log every later controller writes to.
    m_emulator = new EmulatorController(m_settings, m_selection, this);
    // 4. The picture area, the history window and the web-site commands.
    m_snapshot = new SnapshotController(m_settings, logPane(), m_selection, this);
    m_historyObject = new HistoryObject(m_settings, this);
    m_webSites = new WebSitesController(m_settings, this);
    // 5. The utility window.
    m_utility = new UtilityObject(m_settings, *m_catalogue, m_selection, this);
    // 6. The favorites window over its list (read from its file below), the
    //    mini window and the help window.
    m_favorites = new FavoritesWindowController(m_settings, m_favoritesList, m_favoritesFile,
                                                [this] { return m_snapshot->snappath(); }, platform(), this);
    m_mini = new MiniWindowController(platform(), this);
    m_help = new HelpWindowController(platform(), this);

    const std::pair<WindowId, QWidget*> windows[] = {
        {WindowId::Main, m_window},
        {WindowId::Edit, m_editWindow->window()},
        {WindowId::Preferences, m_emulator->prefsWindow()},
        {WindowId::Log, m_emulator->logWindow()},
        {WindowId::History, m_historyObject->historyWindow()},
        {WindowId::Utility, m_utility->utilityWindow},
        {WindowId::Favorites, m_favorites->favoritesWindow()},
        {WindowId::Mini, m_mini->window2()},
        {WindowId::Help, m_help->helpWindow()},
    };
    for (const auto& [id, window] : windows) m_windows.insert(id, window);

    // --- wiring ---
    // Filter field: narrows the arranged list as the user types.
    connect(m_ui->titleSearchField, &QLineEdit::textChanged, m_catalogue,
            [this](const QString& text) { m_catalogue->setFilterText(text); });
    connect(m_catalogue, &CatalogueStore::filterTextChanged, this, [this](const QString& text) {
        if (m_ui->titleSearchField->text() == text) return;
        const QSignalBlocker block(m_ui->titleSearchField);
        m_ui->titleSearchField->setText(text);
    });
    bindComboBox(m_ui->PopUpButton_language, m_settings, QStringLiteral("Language"));
    connect(m_ui->PopUpButton_language, &QComboBox::activated, this, [this] { languagePopAction(); });
    connect(m_catalogue, &CatalogueStore::selectionChanged, this, [this] {
        tableViewSelectionDidChange();
        refreshSelectionFields();
    });
    connect(m_catalogue, &CatalogueStore::rowChanged, this, [this] { refreshSelectionFields(); });
    connect(m_catalogue, &CatalogueStore::arrangedChanged, this, [this] { refreshSelectionFields(); });
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String("WindowColor") || key == QLatin1String("LogWindowColor") ||
            key == QLatin1String("TableViewTextColor"))
            tableviewColor();
    });
    connect(m_editWindow, &EditWindowController::removeRequested, this, &Application::removeRecord);

    connect(m_ui->_tableView, &QTableView::doubleClicked, m_emulator, [this] { m_emulator->tableViewDoubleAction(); });
    connect(m_emulator, &EmulatorController::launchUsingChanged, this, [this](const QString& title) {
        m_window->setWindowTitle(QStringLiteral("Vorlane  |  %1").arg(title));
    });
    connect(m_emulator, &EmulatorController::busyChanged, this, [this](bool busy) {
        m_ui->progressInd->setVisible(busy);
        if (busy) m_ui->progressInd->repaint();
    });
    connect(m_emulator, &EmulatorController::runRequested, this, &Application::runFrontGame);
    connect(m_emulator, &EmulatorController::preferencesResetRequested, this, &Application::DefaultAction);
    connect(m_emulator, &EmulatorController::pictureFoldersChanged, this, &Application::tableViewSelectionDidChange);
    // After a reset the launch-using choice is applied again.
    connect(this, &Application::defaultAction, m_emulator, [this] { m_emulator->LaunchemuPopAction(); });
    if (qApp) qApp->installEventFilter(new FileOpenFilter(m_emulator, this));

    connect(this, &Application::selectionDidChange, m_snapshot,
            [this] { m_snapshot->Setsnapshot(m_selection.selectedSetName()); });
    connect(m_historyObject, &HistoryObject::lookUpRequested, this,
            [this] { m_historyObject->searchHistoryinfo(frontWindow(), historySources()); });
    connect(m_webSites, &WebSitesController::informationSiteRequested, this,
            [this] { m_webSites->openROMinfo(frontWindow(), historySources()); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { noteFocusWindow(); });
    connect(m_utility, &UtilityObject::catalogueInstalled, this, &Application::reloadCatalogue);

    // The favorites and the mini window launch through the emulator control
    // with the main window's emulator choice; the mini window is named after
    // that choice; the favorites table follows the title language.
    connect(m_favorites, &FavoritesWindowController::launchRequested, m_emulator, &EmulatorController::Launchusing);
    connect(m_mini, &MiniWindowController::launchRequested, m_emulator, &EmulatorController::Launchusing);
    connect(m_mini, &MiniWindowController::mainWindowRequested, this, &Application::windowMain);
    connect(m_emulator, &EmulatorController::launchUsingChanged, m_mini, &MiniWindowController::setEmulatorTitle);
    connect(this, &Application::tableColumnDidChange, m_favorites,
            [this] { m_favorites->applyTitleLanguage(m_settings.indexValue(QStringLiteral("Language"))); });
    // The favorites and the mini window have a shadow while the application is active.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool active = state == Qt::ApplicationActive;
        m_favorites->setHasShadow(active);
        m_mini->setHasShadow(active);
    });

    createBody();
    createActions();
    createMenus();
    createPictureArea();
    connectPreferenceControls();
    dressWindows();
    setStatusMark(QStringLiteral("pipmark_none"));

    // 7. The favorites are read as the windows load, in the order of the
    //    current title language (the stored selection is a position in it).
    m_favorites->applyTitleLanguage(m_settings.indexValue(QStringLiteral("Language")));
    m_favorites->loadFavorites();
}

Application::~Application() {
    delete m_fontPanel;
    delete m_help;
    m_help = nullptr;
    delete m_mini;
    m_mini = nullptr;
    delete m_favorites;
    m_favorites = nullptr;
    delete m_utility;
    m_utility = nullptr;
    delete m_webSites;
    m_webSites = nullptr;
    delete m_historyObject;
    m_historyObject = nullptr;
    delete m_snapshot;
    m_snapshot = nullptr;
    delete m_emulator;
    m_emulator = nullptr;
    delete m_editWindow;
    m_editWindow = nullptr;
    delete m_gameTable;
    m_gameTable = nullptr;
    delete m_window;
    delete m_ui;
}

void Application::createMainWindow() {
    m_window = new QMainWindow;
    m_ui = new Ui::MainWindow;
    m_ui->setupUi(m_window);
    m_window->setObjectName(QStringLiteral("window"));
    m_window->installEventFilter(this);
    m_ui->statusBar->hide();
}

// The main window's body: the picture over the game's facts | the history
// and mameinfo texts of the last look-up | the game table. The first pane
// collapses, the middle one hides.
void Application::createBody() {
    m_ui->sideLayout->removeWidget(m_ui->snapContainer);
    auto textView = [](const char* name, const QString& hint) {
        auto* view = new QPlainTextEdit;
        view->setObjectName(QString::fromLatin1(name));
        view->setReadOnly(true);
        view->setPlaceholderText(hint);
        view->setMinimumSize(80, 40);
        return view;
    };
    QPlainTextEdit* history =
        textView("historyInlineView", QStringLiteral("Game > Look Up History shows the selected game's history here."));
    QPlainTextEdit* mameinfo = textView("mameinfoInlineView", QStringLiteral("Its mameinfo entry appears here."));
    // Small enough minimums that the layout reset's 520 x 300 still fits.
    m_ui->_tableView->setMinimumSize(160, 80);
    m_ui->sidePanel->setMinimumSize(0, 0);
    m_ui->snapContainer->setMinimumSize(120, 60);
    m_body = new MainSplitBody(m_ui->snapContainer, m_ui->sidePanel, history, mameinfo, m_ui->_tableView);
    m_ui->mainLayout->replaceWidget(m_ui->mainSplitter, m_body);
    delete m_ui->mainSplitter;
    m_ui->mainSplitter = nullptr;
    connect(m_historyObject, &HistoryObject::textChanged, this,
            [history, mameinfo](const QString& historyPart, const QString& mameinfoPart) {
                history->setPlainText(historyPart);
                mameinfo->setPlainText(mameinfoPart);
            });
}

void Application::dressWindows() {
    const HudColors colors = hudColorsFromSettings(m_settings);
    const unsigned plain = ClosableStyle | MiniaturizableStyle | ResizableStyle;
    m_frames.insert(WindowId::History, new HudFrame(m_historyObject->historyWindow(), plain, colors));
    m_frames.insert(WindowId::Log, new HudFrame(m_emulator->logWindow(), plain, colors));
    m_frames.insert(WindowId::Utility, new HudFrame(m_utility->utilityWindow,
                                                    plain | TexturedBackgroundStyle, colors));
    m_frames.insert(WindowId::Favorites, new HudFrame(m_favorites->favoritesWindow(), plain, colors));
    // The mini window: borderless, its visible body the rounded view, kept
    // in the colour of its well, also after the preferences reset.
    RoundedView2* body = dressAsRoundedWindow(m_mini->window2(), m_settings);
    auto* bodyColor = new BodyColorController(m_emulator->preferences().backgroundColorWell(), body, this);
    connect(this, &Application::defaultAction, bodyColor, &BodyColorController::changeDefaultColor);
    // The help window's translucent white is painted by a backdrop (a
    // translucent window fills no background itself).
    QWidget* help = m_help->helpWindow();
    new BackdropView(help, help->palette().color(QPalette::Window));
    PreferencesToolbar::install(prefsWindow(), m_emulator->preferences().preferencesTab());
    SegmentedControl::installAbove(m_emulator->preferences().preferencesTab2());
    applyTableSelectionColor(m_ui->_tableView);
}

// The picture view, the folder label and the download progress bar in the
// picture area, the aspect pop-up and the aspect menu; then, as the window
// loads, the picture folder and the aspect check mark.
void Application::createPictureArea() {
    QWidget* container = m_ui->snapContainer;
    if (!container->layout()) new QVBoxLayout(container);
    auto* label = new QLabel(container);
    label->setObjectName(QStringLiteral("shotTextField"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    container->layout()->addWidget(label);
    m_snapshot->setShotLabel(label);
    m_snapshot->attach(container, m_ui->PopUpButton_aspect, m_aspectMenu);
    auto* bar = new QProgressBar(container);
    bar->setObjectName(QStringLiteral("progressInd2"));
    bar->setTextVisible(false);
    bar->setMaximumHeight(8);
    container->layout()->addWidget(bar);
    m_snapshot->setProgressBar(bar);
    m_snapshot->addPictureView(m_favorites->favorimageView());
    PreferencesController& prefs = m_emulator->preferences();
    m_snapshot->setDownloadTemplateFields(prefs.downloadTemplateField(0), prefs.downloadTemplateField(1),
                                          prefs.downloadTemplateField(2));
    m_snapshot->Setsnapfolder();
    m_snapshot->snapviewAction();
}

// The history paths, the site pop-ups and the "Visit" buttons of the
// preferences window; the site fields are filled once.
void Application::connectPreferenceControls() {
    PreferencesController& prefs = m_emulator->preferences();
    m_historyObject->setPreferenceFields(prefs.historyPathField(), prefs.mameinfoPathField());
    WebSiteControls controls;
    controls.url = prefs.urlField();
    controls.informationSite = prefs.informationSitePopUp();
    controls.informationTemplate = prefs.informationSiteField();
    controls.downloadSite = prefs.downloadSitePopUp();
    controls.snapshotsTemplate = prefs.downloadTemplateField(0);
    controls.titleScreensTemplate = prefs.downloadTemplateField(1);
    controls.flyersTemplate = prefs.downloadTemplateField(2);
    m_webSites->attach(controls);
    connect(prefs.visitUrlButton(), &QPushButton::clicked, m_webSites, &WebSitesController::openURL);
    connect(prefs.visitInformationSiteButton(), &QPushButton::clicked, m_webSites,
            [this] { m_webSites->openROMinfo(frontWindow(), historySources()); });
    connect(prefs.urlField(), &QLineEdit::returnPressed, m_webSites, &WebSitesController::openURL);
}

LogSink& Application::logPane() { return *m_emulator->logPane(); }

QWidget* Application::prefsWindow() const { return m_emulator->prefsWindow(); }

void Application::openCatalogue() {
    const QString path = CatalogueStore::defaultCatalogueFile();
    if (m_catalogue->open(path) == CatalogueStore::OpenResult::Damaged)
        platform().presentError(m_catalogue->errorString());
}

void Application::reloadCatalogue() {
    openCatalogue();
    tableViewSelectionDidChange();
}

// --- windows and their parts ---------------------------------------------

QTableView* Application::tableView() const { return m_ui->_tableView; }
QComboBox* Application::languagePopUp() const { return m_ui->PopUpButton_language; }
QLabel* Application::rogoView() const { return m_ui->rogoView; }
QWidget* Application::editWindow() const { return m_editWindow ? m_editWindow->window() : nullptr; }

QWidget* Application::windowFor(WindowId id) const { return m_windows.value(id); }

std::optional<WindowId> Application::keyWindow() const {
    QWidget* active = QApplication::activeWindow();
    if (!active) return std::nullopt;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        if (it.value() == active) return it.key();
    return std::nullopt;
}

void Application::noteFocusWindow() {
    QWindow* focus = QGuiApplication::focusWindow();
    if (!focus) return;
    for (const FrontCandidate& c : kFrontCandidates) {
        QWidget* w = windowFor(c.window);
        if (w && w->windowHandle() == focus) {
            m_lastFrontWindow = c.window;
            return;
        }
    }
}

HistoryFront Application::frontWindow() const {
    const std::optional<WindowId> key = keyWindow();
    for (const FrontCandidate& c : kFrontCandidates)
        if (key == c.window) return c.front;
    for (const FrontCandidate& c : kFrontCandidates) {
        if (m_lastFrontWindow != c.window) continue;
        QWidget* w = windowFor(c.window);
        return w && w->isVisible() ? c.front : HistoryFront::None;
    }
    return HistoryFront::None;
}

HistorySources Application::historySources() const {
    HistorySources s;
    s.favoriteROM = m_favorites->selectedSetName();
    s.favoriteParent = m_favorites->selectedParent();
    s.miniSetName = m_mini->setName();
    s.selectionROM = m_selection.selectedSetName();
    s.selectionParentROM = m_selection.selectedParentSetName();
    s.historyParentText = m_historyObject->parentTextField()->text();
    return s;
}

int Application::screenHeight() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

// --- selection --------------------------------------------------------------

void Application::setStatusMark(const QString& imageName) {
    QLabel* view = m_ui->rogoView;
    view->setPixmap(QPixmap(QStringLiteral(":/images/%1.png").arg(imageName)));
    view->setProperty("imageName", imageName);
}

void Application::romStatus() {
    const QString status = m_catalogue->selectedRows().empty() ? QString() : tableViewSelectionStatus();
    if (status.isEmpty()) setStatusMark(QStringLiteral("pipmark_none"));
    else if (status == QLatin1String("good")) setStatusMark(QStringLiteral("pipmark_good"));
    else if (status == QLatin1String("preliminary")) setStatusMark(QStringLiteral("pipmark_preliminary"));
    else if (status == QLatin1String("imperfect")) setStatusMark(QStringLiteral("pipmark_imperfect"));
    // Any other status keeps the mark shown before.
}

void Application::tableViewSelectionDidChange() {
    emit selectionDidChange();
    romStatus();
}

void Application::refreshSelectionFields() {
    const QString rom = tableViewSelectionROM();
    if (m_ui->setnameTextField->text() != rom) m_ui->setnameTextField->setText(rom);
    const QString parent = tableViewSelectionParentROM();
    if (m_ui->parentTextField->text() != parent) m_ui->parentTextField->setText(parent);
}

// --- record commands -------------------------------------------------------

void Application::editRecord() {
    QWidget* w = editWindow();
    w->show();
    w->raise();
    w->activateWindow();
}

void Application::removeRecord() {
    const std::vector<int> rows = m_catalogue->selectedRows();
    if (rows.empty()) return;
    platform().beep();
    AlertRequest alert;
    alert.style = AlertStyle::Warning;
    alert.message = QStringLiteral("Remove selected data?");
    alert.informative = QStringLiteral("If you stop processing, please choose Cancel.");
    alert.buttons = {QStringLiteral("Remove"), QStringLiteral("Cancel")};
    if (platform().runAlert(alert) != 0) return;
    m_catalogue->removeArrangedRows(rows);
}

void Application::mameslotAction() {
    const std::optional<WindowId> key = keyWindow();
    if (key == WindowId::Main) {
        gameShuffle();
    } else if (key == WindowId::Favorites) {
        m_favorites->pickRandomFavorite(m_random());
    } else if (key == WindowId::Mini) {
        gameShuffle();
        m_mini->setSetName(tableViewSelectionROM());
    }
}

void Application::gameShuffle() {
    const int n = m_gameTable->model()->rowCount();
    if (n == 0) {
        platform().beep();
        return;
    }
    const int row = int(m_random() % std::mt19937::result_type(n));
    m_gameTable->selectOnly(row);
    platform().playSound(QStringLiteral("slot_end"));
}

namespace {
// Scrolls a text view by one page.
void pageView(QAbstractScrollArea* area, bool down) {
    if (!area) return;
    area->verticalScrollBar()->triggerAction(down ? QAbstractSlider::SliderPageStepAdd
                                                  : QAbstractSlider::SliderPageStepSub);
}
}  // namespace

void Application::scrollsHomeAction() {
    const std::optional<WindowId> key = keyWindow();
    if (key == WindowId::Main) m_gameTable->scrollToRow(0);
    else if (key == WindowId::Log) pageView(m_emulator->logPane(), false);
    else if (key == WindowId::History) pageView(m_historyObject->historyinfoTextView(), false);
    else if (key == WindowId::Favorites) m_favorites->scrollToFirstRow();
}

void Application::scrollsEndAction() {
    const std::optional<WindowId> key = keyWindow();
    if (key == WindowId::Main) m_gameTable->scrollToRow(m_gameTable->model()->rowCount() - 1);
    else if (key == WindowId::Log) pageView(m_emulator->logPane(), true);
    else if (key == WindowId::History) pageView(m_historyObject->historyinfoTextView(), true);
    else if (key == WindowId::Favorites) m_favorites->scrollToLastRow();
}

void Application::addFavorite() {
    const std::vector<int> rows = m_catalogue->selectedRows();
    m_favorites->addFavorite(rows.empty() ? std::nullopt
                                          : std::optional<GameRecord>(m_catalogue->arrangedRecord(rows.front())));
}

bool Application::saveAction() {
    if (m_editWindow) m_editWindow->commitEditing();
    if (m_catalogue->save()) return true;
    platform().presentError(m_catalogue->errorString());
    return false;
}

// --- game table presentation ---------------------------------------------

void Application::TableColumnChange() {
    if (m_gameTable->tableColumnChange(m_settings.indexValue(QStringLiteral("Language"))))
        emit tableColumnDidChange();
}

void Application::displayedTitleen() { m_gameTable->displayedTitleen(); }
void Application::displayedTitlejp() { m_gameTable->displayedTitlejp(); }

void Application::languagePopAction() {
    m_ui->progressInd->show();
    TableColumnChange();
    m_ui->progressInd->hide();
    platform().playSound(QStringLiteral("Pop"));
}

void Application::tableviewColor() {
    const QColor tables = m_settings.colorValue(QStringLiteral("WindowColor")).value_or(SettingsColor::grey(0, 0.8)).toQColor();
    const QColor log = m_settings.colorValue(QStringLiteral("LogWindowColor")).value_or(SettingsColor::grey(0, 0.8)).toQColor();
    // The history text lies on the tables' background, so it takes the
    // tables' text colour: the palette's own dark text is unreadable there.
    const QColor tableText =
        m_settings.colorValue(QStringLiteral("TableViewTextColor")).value_or(SettingsColor::grey(1.0, 0.9)).toQColor();
    m_gameTable->setBackgroundColor(tables);
    m_favorites->setBackgroundColor(tables);
    auto paint = [](QWidget* view, const QColor& colour, const QColor& text = QColor()) {
        if (!view) return;
        QPalette pal = view->palette();
        pal.setColor(QPalette::Base, colour);
        if (text.isValid()) pal.setColor(QPalette::Text, text);
        view->setPalette(pal);
        view->update();
    };
    paint(m_historyObject->historyinfoTextView(), tables, tableText);
    paint(m_emulator->logPane(), log);
}

void Application::showFontPanel1() {
    if (!m_fontPanel) {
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

void Application::changeFont(const QFont& chosen) {
    // The chosen family and face at the system font's size: the panel's size
    // plays no part, the table's size is always "fontSize".
    QFont converted = chosen;
    converted.setPointSizeF(QApplication::font().pointSizeF());
    m_settings.setString(QStringLiteral("TablefontName"), converted.toString());
    m_settings.synchronize();
}

void Application::makeTextBigger() {
    const int n = int(m_settings.value(QStringLiteral("fontSize")).toDouble());
    if (n < 9 || n > 27) {
        platform().beep();
        return;
    }
    m_settings.setFloat(QStringLiteral("rowHeight"), (n + 1) * 1.5);
    m_settings.setInteger(QStringLiteral("fontSize"), n + 1);
}

void Application::makeTextSmaller() {
    const int n = int(m_settings.value(QStringLiteral("fontSize")).toDouble());
    if (n < 10 || n > 28) {
        platform().beep();
        return;
    }
    m_settings.setFloat(QStringLiteral("rowHeight"), (n - 1) * 1.5);
    m_settings.setInteger(QStringLiteral("fontSize"), n - 1);
}

// --- window commands ---------------------------------------------------------

void Application::windowMain() {
    tableViewSelectionDidChange();
    if (QWidget* mini = windowFor(WindowId::Mini)) mini->close();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Application::windowMini() {
    QWidget* mini = windowFor(WindowId::Mini);
    if (!mini) {
        platform().beep();
        return;
    }
    m_window->hide();
    mini->show();
    mini->raise();
    mini->activateWindow();
}

void Application::toggleWindow(WindowId id) {
    QWidget* w = windowFor(id);
    if (!w) return;
    if (w->isVisible()) {
        w->close();
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void Application::windowinitialize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize size = screen->geometry().size();
    // The main window's new content size first: the centring needs its frame.
    const QSize mainDecor = m_window->frameGeometry().size() - m_window->size();
    const QSize mainFrame = QSize(520, 300) + mainDecor;
    QWidget* prefs = windowFor(WindowId::Preferences);
    const QSize prefsFrame = prefs ? prefs->frameGeometry().size() : QSize();
    for (const WindowPlacement& p : windowLayoutReset(size, mainFrame, prefsFrame)) {
        QWidget* w = windowFor(p.window);
        if (!w) continue;
        if (p.contentSize) {
            // A HUD window's content lies inside its frame.
            const QSize content = *p.contentSize;
            w->resize(m_frames.contains(p.window)
                          ? frameRectForContentRect(QRectF(QPointF(), QSizeF(content))).size().toSize()
                          : content);
        }
        w->move(p.topLeft);
    }
    logPane().replaceText(QStringLiteral("Window size and position:  initialization\n"));
    platform().playSound(QStringLiteral("Bottle"));
}

void Application::DefaultAction() {
    m_ui->progressInd->show();
    m_settings.revertToInitialValues();
    m_settings.synchronize();
    emit defaultAction();
    tableviewColor();
    logPane().replaceText(QStringLiteral("Preferences was initialized.\n"));
    if (QWidget* log = windowFor(WindowId::Log)) log->repaint();
    m_ui->progressInd->hide();
    platform().playSound(QStringLiteral("Tink"));
}

void Application::runFrontGame() {
    const std::optional<WindowId> key = keyWindow();
    QString set;
    if (key == WindowId::Favorites) set = m_favorites->selectedSetName();
    else if (key == WindowId::Mini) set = m_mini->setName();
    else if (key == WindowId::Main || key == WindowId::Edit) set = m_selection.selectedSetName();
    if (set.isEmpty()) {
        platform().beep();
        return;
    }
    m_emulator->Launchusing(set);
}

// --- menus -----------------------------------------------------------------

void Application::createActions() {
    Actions& a = m_actions;
    auto make = [this](const char* title, const QKeySequence& shortcut, auto slot) {
        auto* action = new QAction(QString::fromUtf8(title), this);
        if (!shortcut.isEmpty()) action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    a.save = make("Save", QKeySequence::Save, [this] { saveAction(); });
    a.quit = make("Quit Vorlane", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { requestQuit(); });
    a.quit->setMenuRole(QAction::QuitRole);
    a.undo = m_catalogue->undoStack()->createUndoAction(this, QStringLiteral("Undo"));
    a.undo->setShortcut(QKeySequence::Undo);
    a.redo = m_catalogue->undoStack()->createRedoAction(this, QStringLiteral("Redo"));
    a.redo->setShortcut(QKeySequence::Redo);
    a.editRecord = make("Edit Record…", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { editRecord(); });
    a.removeRecord = make("Remove Record…", QKeySequence(Qt::CTRL | Qt::Key_Backspace), [this] { removeRecord(); });
    a.find = make("Find", QKeySequence::Find, [this] {
        m_ui->titleSearchField->setFocus();
        m_ui->titleSearchField->selectAll();
    });
    a.showFonts = make("Show Fonts", QKeySequence(Qt::CTRL | Qt::Key_T), [this] { showFontPanel1(); });
    a.bigger = make("Bigger", QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { makeTextBigger(); });
    a.smaller = make("Smaller", QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { makeTextSmaller(); });
    a.randomPick = make("Random Pick", QKeySequence(Qt::CTRL | Qt::Key_J), [this] { mameslotAction(); });
    a.scrollToTop = make("Scroll to Top", QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { scrollsHomeAction(); });
    a.scrollToEnd = make("Scroll to End", QKeySequence(Qt::CTRL | Qt::Key_End), [this] { scrollsEndAction(); });
    a.addFavorite = make("Add to Favorites", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { addFavorite(); });
    a.mainWindow = make("Main Window", QKeySequence(Qt::CTRL | Qt::Key_1), [this] { windowMain(); });
    a.miniWindow = make("Mini Window", QKeySequence(Qt::CTRL | Qt::Key_2), [this] { windowMini(); });
    a.preferences = make("Preferences", QKeySequence(), [this] { toggleWindow(WindowId::Preferences); });
    a.logWindow = make("Log Window", QKeySequence(), [this] { toggleWindow(WindowId::Log); });
    a.helpWindow = make("Help Window", QKeySequence(), [this] { toggleWindow(WindowId::Help); });
    a.resetLayout = make("Reset Window Layout", QKeySequence(), [this] { windowinitialize(); });
    // The body's two pane commands; their titles follow the panes.
    a.firstSplit = new QAction(QStringLiteral("Collapse First Split"), this);
    a.firstSplit->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1));
    a.middleSplit = new QAction(QStringLiteral("Hide Middle Split"), this);
    a.middleSplit->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_2));
    m_body->delegate()->setMenuActions(a.firstSplit, a.middleSplit);
    a.about = make("About Vorlane", QKeySequence(), [] {
        AlertRequest about;
        about.style = AlertStyle::Informational;
        about.message = QStringLiteral("Vorlane");
        about.informative = QStringLiteral("Version %1\nA front end for the MAME arcade emulator.")
                                .arg(QString::fromLatin1(kApplicationVersion));
        platform().runAlert(about);
    });

    // The main window's commands answer in every window of the application
    // (the edit window, the preferences...), as a shared menu bar would;
    // Find stays with the main window's search field.
    for (QAction* action : {a.save, a.quit, a.undo, a.redo, a.editRecord, a.removeRecord, a.showFonts, a.bigger,
                            a.smaller, a.randomPick, a.scrollToTop, a.scrollToEnd, a.addFavorite, a.mainWindow,
                            a.miniWindow})
        action->setShortcutContext(Qt::ApplicationShortcut);
    a.find->setShortcutContext(Qt::WindowShortcut);

    // The Delete key in the game table removes the selected records.
    auto* removeKey = new QAction(m_ui->_tableView);
    removeKey->setShortcut(QKeySequence::Delete);
    removeKey->setShortcutContext(Qt::WidgetShortcut);
    connect(removeKey, &QAction::triggered, this, [this] { removeRecord(); });
    m_ui->_tableView->addAction(removeKey);

    // The game commands of the menu bar also answer in the favorites and
    // the mini window, which act on their own game; the mini window stands
    // in for the main window and its menu bar.
    for (QWidget* w : {m_favorites->favoritesWindow(), m_mini->window2()})
        w->addActions({m_emulator->runAction(), m_historyObject->lookUpAction(), m_webSites->informationSiteAction()});
}

void Application::createMenus() {
    const Actions& a = m_actions;
    QMenuBar* bar = m_window->menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->addAction(m_emulator->openRomFileAction());
    file->addMenu(m_emulator->recentMenu());
    file->addAction(m_emulator->saveLogAction());
    file->addSeparator();
    file->addAction(a.save);
    file->addSeparator();
    file->addAction(a.quit);

    QMenu* edit = bar->addMenu(QStringLiteral("Edit"));
    edit->addActions({a.undo, a.redo});
    edit->addSeparator();
    edit->addActions({a.editRecord, a.removeRecord});
    edit->addSeparator();
    edit->addAction(a.find);
    edit->addSeparator();
    edit->addActions({a.showFonts, a.bigger, a.smaller});

    QMenu* game = bar->addMenu(QStringLiteral("Game"));
    game->addAction(m_emulator->runAction());
    game->addSeparator();
    game->addActions(m_emulator->launchUsingActions());
    game->addSeparator();
    game->addActions(m_emulator->showInFileManagerActions());
    game->addMenu(m_emulator->commandsMenu());
    game->addSeparator();
    game->addActions({a.randomPick, a.scrollToTop, a.scrollToEnd});
    game->addAction(a.addFavorite);
    game->addSeparator();
    game->addActions({m_historyObject->showWindowAction(), m_historyObject->lookUpAction(),
                      m_webSites->informationSiteAction(), m_webSites->webPageAction()});

    QMenu* picture = bar->addMenu(QStringLiteral("Picture"));
    picture->addActions(m_snapshot->pictureActions());
    picture->addSeparator();
    m_aspectMenu = picture->addMenu(QStringLiteral("Aspect Ratio"));
    m_aspectMenu->setObjectName(QStringLiteral("Menu_aspect"));

    QMenu* windows = bar->addMenu(QStringLiteral("Window"));
    windows->addAction(a.mainWindow);
    windows->addAction(a.miniWindow);
    windows->addAction(m_favorites->showWindowAction());
    // Toggles for windows that may not exist: shown when their window does.
    const QList<QPair<QAction*, WindowId>> optional = {{a.preferences, WindowId::Preferences},
                                                       {a.logWindow, WindowId::Log},
                                                       {a.helpWindow, WindowId::Help}};
    for (const auto& [action, id] : optional) windows->addAction(action);
    windows->addAction(m_utility->showAction());
    windows->addSeparator();
    windows->addActions({a.firstSplit, a.middleSplit});
    connect(windows, &QMenu::aboutToShow, this, [this] {
        m_body->delegate()->validateMenuItem(m_actions.firstSplit);
        m_body->delegate()->validateMenuItem(m_actions.middleSplit);
    });
    windows->addSeparator();
    windows->addAction(a.resetLayout);
    windows->addAction(m_emulator->bringLogToFrontAction());
    auto showExisting = [this, optional] {
        for (const auto& [action, id] : optional) action->setVisible(windowFor(id) != nullptr);
    };
    connect(windows, &QMenu::aboutToShow, this, showExisting);
    showExisting();

    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(m_help->showWindowAction());
    help->addSeparator();
    help->addAction(a.about);

    m_menus = {{AppMenu::File, file},       {AppMenu::Edit, edit},     {AppMenu::Game, game},
               {AppMenu::Picture, picture}, {AppMenu::Window, windows}, {AppMenu::Help, help}};
}

// --- start-up and quit -------------------------------------------------------

void Application::restoreMainWindowFrame() {
    const QString stored = m_settings.stringForKey(QStringLiteral("MainWindow"));
    if (stored.isEmpty()) return;
    const auto frame = rectFromString(stored);
    if (!frame) return;
    m_window->setGeometry(qtRectFromFrame(*frame, screenHeight()));
}

QString Application::mainWindowFrameString() const {
    return stringFromRect(frameFromQtRect(m_window->geometry(), screenHeight()));
}

void Application::awakeFromNib() {
    restoreMainWindowFrame();
    TableColumnChange();
    tableviewColor();
    tableViewSelectionDidChange();
    refreshSelectionFields();
    // Recording and replay never carry over from one run to the next.
    m_settings.setBool(QStringLiteral("Movierecord"), false);
    m_settings.setBool(QStringLiteral("Replaymove"), false);
    m_emulator->awakeFromNib();  // launch-using check mark and window title
}

void Application::applicationDidFinishLaunching() {
    // The favorites window comes back when it was open at the last quit.
    if (m_settings.boolForKey(QStringLiteral("favoritesVisible"))) m_favorites->showWindow();
    m_emulator->applicationDidFinishLaunching();  // first-run mame, emulator check
    m_utility->offerFirstImport();  // no catalogue yet: offer the import once
}

bool Application::applicationShouldTerminate() {
    bool quitNow = true;
    if (m_editWindow) m_editWindow->commitEditing();
    if (m_catalogue->hasChanges() && !m_catalogue->save()) {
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
    m_settings.setString(QStringLiteral("MainWindow"), mainWindowFrameString());
    m_settings.setBool(QStringLiteral("Movierecord"), false);
    m_settings.setBool(QStringLiteral("Replaymove"), false);
    m_settings.synchronize();
    // The favorites' settings, and their file when the list changed; a
    // failed write asks whether to quit all the same.
    if (quitNow) quitNow = m_favorites->saveFavoritesBeforeQuit();
    return quitNow;
}

void Application::applicationWillTerminate() { emit willTerminate(); }

void Application::requestQuit() {
    if (m_quitting) return;
    if (!applicationShouldTerminate()) return;
    applicationWillTerminate();
    m_quitting = true;
    QCoreApplication::quit();
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Close && !m_quitting) {
        // Closing the main window is a quit request; cancelling keeps it open.
        event->ignore();
        requestQuit();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vorlane
