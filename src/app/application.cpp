#include "app/application.h"

#include "app/game_commands.h"
#include "app/help_window_controller.h"
#include "app/main_split_body.h"
#include "app/main_window_controller.h"
#include "app/mini_window_controller.h"
#include "app/program_services.h"
#include "app/window_dressing_controller.h"
#include "app/window_frame.h"
#include "app/window_manager.h"
#include "app/window_placement.h"
#include "appearance/frame_colors.h"
#include "appearance/frame_rules.h"
#include "appearance/hud_window.h"
#include "appearance/small_views.h"
#include "appearance/transparent_window.h"
#include "appearance/window_look.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/catalogue_summary.h"
#include "catalogue/edit_window_controller.h"
#include "catalogue/filter_panel_controller.h"
#include "catalogue/game_table_controller.h"
#include "catalogue/playable_check.h"
#include "emulator/emulator_paths.h"
#include "emulator/emulator_runner.h"
#include "emulator/info_commands_controller.h"
#include "emulator/launch_controller.h"
#include "emulator/log_pane.h"
#include "emulator/log_window_controller.h"
#include "emulator/option_translation.h"
#include "emulator/preferences_window_controller.h"
#include "favorites/emulator_favorites_controller.h"
#include "favorites/favorites_window_controller.h"
#include "media/aspect_view.h"
#include "media/game_icons.h"
#include "media/history_window_controller.h"
#include "media/picture_area_controller.h"
#include "media/picture_kinds.h"
#include "media/snapshot_controller.h"
#include "media/video_snap_controller.h"
#include "media/web_sites_controller.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "playhistory/play_history.h"
#include "playhistory/play_history_controller.h"
#include "settings/settings_color_qt.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/table_background.h"
#include "software/software_window_controller.h"
#include "utility/utility_window_controller.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

// The images and sounds are compiled into the static GUI library; naming the
// initialiser here keeps the linker from dropping them.
static void initVorlaneResources() { Q_INIT_RESOURCE(resources); }

namespace vorlane {

namespace {

// Passes files the system asks the application to open to the launcher,
// which launches them.
class FileOpenFilter : public QObject {
public:
    FileOpenFilter(LaunchController* launcher, QObject* parent) : QObject(parent), m_launcher(launcher) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FileOpen) {
            m_launcher->launchFile(static_cast<QFileOpenEvent*>(e)->file());
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    LaunchController* m_launcher;
};

}  // namespace

Application::Application(SettingsStore& settings, Platform& platform, ProgramServices& services, QObject* parent)
    : QObject(parent), m_settings(settings), m_platform(platform), m_services(services),
      m_catalogue(std::make_unique<CatalogueStore>()), m_selection(*m_catalogue) {
    static const bool resourcesReady = (initVorlaneResources(), true);
    Q_UNUSED(resourcesReady);
    // 1. The catalogue opens before any window shows it; the filters' files
    //    are read once the main window is on the screen (loadFilters()).
    openCatalogue();
    // 2. The main window with its game table and the record edit window.
    m_mainWindow = std::make_unique<MainWindowController>(m_settings, *m_catalogue, m_selection, m_platform);
    //    The filter panel beside the game table and the Views menu.
    m_filters = std::make_unique<FilterPanelController>(*m_catalogue, m_settings);
    m_mainWindow->addFilterPanel(m_filters->panel(), m_filters->showPanelAction());
    // 3. The log window, whose pane is the log every later controller writes
    //    to; the preferences window; launching and the information commands
    //    on the one emulator process they share.
    m_logWindow = std::make_unique<LogWindowController>(m_settings, m_platform);
    m_runner = std::make_unique<EmulatorRunner>(*m_logWindow->logPane(), m_platform);
    m_preferences = std::make_unique<PreferencesWindowController>(m_settings, m_platform);
    m_launcher = std::make_unique<LaunchController>(m_settings, m_selection, *m_logWindow->logPane(), *m_runner,
                                                    m_services.translator, m_platform);
    m_infoCommands = std::make_unique<InfoCommandsController>(m_settings, m_selection, *m_logWindow->logPane(),
                                                              *m_runner, m_services.translator, m_platform);
    // 4. The picture area (with the game table's icons), the history window
    //    and the web-site commands.
    m_pictureArea = std::make_unique<PictureAreaController>(m_settings, logPane(), m_selection, m_services.pictures,
                                                            m_services.archives, QDir::homePath(), m_platform);
    m_pictureArea->build(m_mainWindow->snapContainer(), m_mainWindow->aspectPopUp());
    m_mainWindow->gameTable()->model()->setRowIcons(&m_pictureArea->rowIcons());
    m_history = std::make_unique<HistoryWindowController>(m_settings, m_platform);
    m_webSites = std::make_unique<WebSitesController>(m_settings, m_platform);
    // 5. The utility window.
    m_utility = std::make_unique<UtilityWindowController>(m_settings, *m_catalogue, m_selection, m_services.translator,
                                                          m_platform);
    // 6. The favorites window over its list (read from its file below).
    m_favorites = std::make_unique<FavoritesWindowController>(m_settings, m_favoritesList, m_favoritesFile,
                                                              m_services.pictures, m_platform);
    m_emulatorFavorites =
        std::make_unique<EmulatorFavoritesController>(m_settings, *m_catalogue, m_favoritesList, m_platform);
    // 7. The ROM check that tells which games can really run.
    m_playable = std::make_unique<PlayableCheck>(*m_catalogue, m_platform);
    //    The play history, which records the launcher's launches.
    m_plays = std::make_unique<PlayHistoryController>(m_selection, m_platform, PlayHistory::defaultPath());
    //    The software window over the hash folders and the machine facts.
    m_software =
        std::make_unique<SoftwareWindowController>(m_settings, m_services.translator, m_services.pictures,
                                                   m_services.archives, CatalogueStore::applicationSupportFolder());

    // 8. The window commands over every window, and the game commands
    //    over the windows with a game of their own. Each window opens where
    //    it was last closed, or the first time beside or centred on the
    //    main window; always inside the screen.
    using Spec = WindowManager::WindowSpec;
    m_windows = std::make_unique<WindowManager>(m_settings, m_platform, m_mainWindow->window(),
                                                Spec{Key::mainWindow, PlacementKind::Centred, false, true});
    WindowManager& w = *m_windows;
    w.addWindow(WindowId::History, m_history->window(), {Key::historyWindowFrame, PlacementKind::Beside, true, true});
    w.addWindow(WindowId::Favorites, m_favorites->window(),
                {Key::favoritesWindowFrame, PlacementKind::Beside, true, true});
    //    The mini and the help window are made when first shown.
    w.addWindow(WindowId::Mini, [this] { return makeMiniWindow(); },
                {Key::miniWindowFrame, PlacementKind::Centred, false, true});
    w.addWindow(WindowId::Edit, m_mainWindow->editWindowController()->window(),
                {Key::editWindowFrame, PlacementKind::Centred, false, true});
    w.addWindow(WindowId::Preferences, m_preferences->window(), {Key::preferencesWindowFrame, PlacementKind::Centred});
    w.addWindow(WindowId::Log, m_logWindow->window(), {Key::logWindowFrame, PlacementKind::Beside, true});
    w.addWindow(WindowId::Utility, m_utility->window(), {Key::utilityWindowFrame, PlacementKind::Centred, true});
    w.addWindow(WindowId::Help, [this] { return makeHelpWindow(); }, {Key::helpWindowFrame, PlacementKind::Beside});
    w.addWindow(WindowId::Software, m_software->window(), {Key::softwareWindowFrame, PlacementKind::Centred});
    m_games = std::make_unique<GameCommands>(w, m_platform);
    m_games->addSource(WindowId::Main, m_mainWindow.get());
    m_games->addSource(WindowId::Edit, &m_selection);
    m_games->addSource(WindowId::History, m_history.get());
    m_games->addSource(WindowId::Favorites, m_favorites.get());
    m_games->addTextWindow(WindowId::Log, m_logWindow->logPane());

    connectControllers();
    createActions();
    createMenus();
    m_pictureArea->addPictureView(m_favorites->pictureView());
    connectPreferenceControls();
    //    The windows' looks, for the windows made later as they are made.
    m_dressing =
        std::make_unique<WindowDressingController>(m_settings, *m_windows, *m_mainWindow, *m_favorites, *m_preferences);

    // 9. The favorites are read as the windows load, in the order of the
    //    current title language (the stored selection is a position in it);
    //    then the play history with its figures.
    m_favorites->applyTitleLanguage(m_settings.indexOrInitial(Key::language));
    m_favorites->loadFavorites();
    m_plays->open();
}

Application::~Application() {
    // The controllers go in the reverse order of their making.
    m_mainWindow->window()->removeEventFilter(this);
    m_dressing.reset();
    m_games.reset();
    m_windows.reset();
    m_help.reset();
    m_software.reset();
    m_plays.reset();
    m_playable.reset();
    m_mini.reset();
    m_emulatorFavorites.reset();
    m_favorites.reset();
    m_utility.reset();
    m_webSites.reset();
    m_history.reset();
    m_pictureArea.reset();
    m_infoCommands.reset();
    m_launcher.reset();
    m_preferences.reset();
    m_runner.reset();
    m_logWindow.reset();
    m_filters.reset();
    m_mainWindow.reset();
    m_catalogue.reset();
}

void Application::connectControllers() {
    MainWindowController* main = m_mainWindow.get();
    LaunchController* launcher = m_launcher.get();
    PreferencesWindowController* prefs = m_preferences.get();
    // Closing the main window is a quit request, and so is closing the last
    // window (quitting on the last window is off: it would not ask).
    main->window()->installEventFilter(this);
    if (qApp) connect(qApp, &QGuiApplication::lastWindowClosed, this, &Application::requestQuit);

    // Launches and the information commands; the preferences window's
    // buttons for them.
    connect(main->tableView(), &QTableView::doubleClicked, launcher, [launcher] { launcher->launchSelectedGame(); });
    connect(launcher, &LaunchController::launchUsingChanged, main->window(), [main](const QString& title) {
        main->window()->setWindowTitle(QStringLiteral("Vorlane  |  %1").arg(title));
    });
    connect(launcher, &LaunchController::runRequested, m_games.get(), &GameCommands::runKeyGame);
    connect(m_games.get(), &GameCommands::launchRequested, launcher, &LaunchController::launchGame);
    connect(m_infoCommands.get(), &InfoCommandsController::busyChanged, main, &MainWindowController::setBusy);
    connect(m_infoCommands.get(), &InfoCommandsController::exportRunningChanged, prefs,
            &PreferencesWindowController::setExportRunning);
    connect(prefs, &PreferencesWindowController::showInFileManagerRequested, launcher,
            &LaunchController::showInFileManager);
    connect(prefs, &PreferencesWindowController::runCommandRequested, m_infoCommands.get(),
            &InfoCommandsController::runCommand);
    connect(prefs, &PreferencesWindowController::exportRequested, m_infoCommands.get(),
            &InfoCommandsController::exportList);
    connect(prefs, &PreferencesWindowController::resetRequested, this, &Application::resetPreferences);
    connect(prefs, &PreferencesWindowController::pictureFoldersChanged, main,
            &MainWindowController::refreshFromSelection);
    if (qApp) qApp->installEventFilter(new FileOpenFilter(launcher, this));
    // Every launch is a session of the play history; its figures go to the
    // game table, the facts pane and the filter; its problems to the log.
    PlayHistoryController* plays = m_plays.get();
    connect(launcher, &LaunchController::gameStarted, plays, &PlayHistoryController::recordGameStarted);
    connect(launcher, &LaunchController::gameEnded, plays, &PlayHistoryController::recordGameEnded);
    connect(launcher, &LaunchController::gameStopped, plays, &PlayHistoryController::recordGameStopped);
    connect(plays, &PlayHistoryController::figuresChanged, m_catalogue.get(), &CatalogueStore::setPlayFigures);
    connect(plays, &PlayHistoryController::figuresChanged, m_favorites.get(),
            &FavoritesWindowController::setPlayFigures);
    connect(plays, &PlayHistoryController::problemOccurred, this,
            [this](const QString& message) { m_logWindow->logPane()->appendText(message + QLatin1Char('\n')); });

    // The picture follows the selection; the game commands of the history
    // window and the web sites act on the window in front.
    connect(main, &MainWindowController::selectionChanged, m_pictureArea.get(),
            &PictureAreaController::followSelection);
    connect(m_history.get(), &HistoryWindowController::lookUpRequested, this,
            [this] { m_history->lookUpGame(m_games->frontSource()); });
    connect(m_webSites.get(), &WebSitesController::informationSiteRequested, this,
            [this] { m_webSites->openInformationSite(m_games->frontSource()); });

    // The favorites and the mini window launch through the launcher
    // with the main window's emulator choice; the mini window is named after
    // that choice; the favorites table follows the title language.
    connect(m_favorites.get(), &FavoritesWindowController::launchRequested, launcher, &LaunchController::launchGame);
    // The software window launches through the launcher too (it is given
    // the machine facts with the filters' files).
    connect(m_software.get(), &SoftwareWindowController::launchRequested, launcher, &LaunchController::launchTarget);
    launcher->setDocumentOpener([this](const QString& path) { return m_software->launchDocument(path); });
    // A set name is known when the game list has it (or has no games yet).
    launcher->setKnownSets([this](const QString& set) { return knowsSet(set); });
    connect(m_windows.get(), &WindowManager::mainWindowShowing, main, &MainWindowController::refreshFromSelection);
    connect(m_windows.get(), &WindowManager::layoutReset, this, [this] {
        logPane().replaceText(QStringLiteral("Window size and position:  initialization\n"));
        m_platform.playSound(QStringLiteral("Bottle"));
    });
    connect(launcher, &LaunchController::launchUsingChanged, this, [this](const QString& title) {
        m_launchUsingTitle = title;
        if (m_mini) m_mini->setEmulatorTitle(title);
    });
    connect(main, &MainWindowController::titleLanguageChanged, m_favorites.get(),
            [this] { m_favorites->applyTitleLanguage(m_settings.indexOrInitial(Key::language)); });
    // The favorites and the mini window have a shadow while the application is active.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        m_active = state == Qt::ApplicationActive;
        m_favorites->setHasShadow(m_active);
        if (m_mini) m_mini->setHasShadow(m_active);
    });

    // The main window's middle pane shows the history window's look-ups;
    // without files its note opens the page where they are chosen.
    connect(m_history.get(), &HistoryWindowController::textChanged, main, &MainWindowController::showHistoryText);
    connect(main, &MainWindowController::historyFilesRequested, prefs, &PreferencesWindowController::showHistoryFiles);

    // The import installs a new catalogue, which is then checked against the
    // ROM folder in the background; the empty catalogue's button imports.
    connect(m_utility.get(), &UtilityWindowController::catalogueInstalled, this, &Application::reloadCatalogue);
    connect(m_utility.get(), &UtilityWindowController::catalogueInstalled, this, &Application::checkRoms);
    connect(main->gameTable(), &GameTableController::importRequested, m_utility.get(), [this] {
        m_utility->showWindow();
        m_utility->importFromEmulator();
    });

    // Return in the game table launches; its context menu has the game commands.
    connect(main, &MainWindowController::launchRequested, launcher, [launcher] { launcher->launchSelectedGame(); });
    connect(main, &MainWindowController::tableMenuRequested, this, &Application::showTableMenu);

    // The status line and the ROM check.
    connect(m_catalogue.get(), &CatalogueStore::arrangedChanged, this, &Application::updateStatusLine);
    connect(m_catalogue.get(), &CatalogueStore::playableChanged, this, &Application::updateStatusLine);
    connect(m_filters.get(), &FilterPanelController::filterChanged, this, &Application::updateStatusLine);
    connect(m_preferences.get(), &PreferencesWindowController::categoryFolderChanged, this, [this] {
        if (!m_filtersLoaded) {
            loadFilters();
            return;
        }
        QSet<QString> names;
        for (const GameRecord& r : m_catalogue->records()) names.insert(r.romid);
        m_sources.categories = readCategoryFolders(categoryFolders(m_settings),
                                                   [&names](const QString& set) { return names.contains(set); });
        m_sourceLog = m_sources.categories.logLines;
        updateFilterSources();
        reportFactsProblem();
    });
    connect(main, &MainWindowController::romCheckCancelRequested, m_playable.get(), &PlayableCheck::cancel);
    connect(m_playable.get(), &PlayableCheck::progressChanged, main, &MainWindowController::setRomCheckProgress);
    auto checkEnded = [this] {
        m_mainWindow->showRomCheck(false);
        m_actions.checkRoms->setEnabled(true);
    };
    connect(m_playable.get(), &PlayableCheck::finished, this, checkEnded);
    connect(m_playable.get(), &PlayableCheck::cancelled, this, [this, checkEnded] {
        checkEnded();
        m_mainWindow->showStatusMessage(tr("The ROM check was cancelled."), 5000);
    });
    connect(m_playable.get(), &PlayableCheck::failed, this, [this, checkEnded](const QString& message) {
        checkEnded();
        logPane().appendText(message + QLatin1Char('\n'));
        m_mainWindow->showStatusMessage(message, 10000);
    });
}

void Application::updateStatusLine() {
    CatalogueSummary s;
    s.shown = m_catalogue->arrangedCount();
    s.total = int(m_catalogue->records().size());
    s.emulator = m_emulatorName;
    s.playable = m_catalogue->playableCount();
    s.japaneseTitles = m_mainWindow->japaneseTitles();
    if (m_filters && !m_filters->selection().isEmpty()) {
        s.view = m_filters->currentViewTitle();
        if (s.view.isEmpty()) s.view = tr("Filtered");
    }
    m_mainWindow->setStatusLineText(statusLineText(s));
    m_mainWindow->setPlayableKnown(m_catalogue->playableKnown());
}

void Application::setUpPlayableCheck() {
    const RomCheckTarget target = romCheckTarget(m_settings, m_services.translator);
    m_emulatorName = emulatorDisplayName(target.version);
    if (m_filtersLoaded && m_filters->note() != factsNote()) m_filters->setNote(factsNote());
    m_playable->setEmulator(target.program, target.version, target.romFolder);
}

void Application::checkRoms() {
    setUpPlayableCheck();
    if (m_catalogue->records().empty()) {
        m_platform.beep();
        return;
    }
    const bool started = m_playable->start();
    m_mainWindow->showRomCheck(started);
    m_actions.checkRoms->setEnabled(!started);
}

void Application::showTableMenu(const QPoint& globalPos) {
    QMenu menu(m_mainWindow->tableView());
    menu.setObjectName(QStringLiteral("gameTableMenu"));
    QAction* run = menu.addAction(tr("Run"));
    connect(run, &QAction::triggered, m_launcher.get(), [this] { m_launcher->launchSelectedGame(); });
    menu.addAction(m_actions.addFavorite);
    menu.addSeparator();
    menu.addAction(m_history->lookUpAction());
    menu.addAction(m_webSites->informationSiteAction());
    menu.addAction(m_pictureArea->snapshot().downloadPictureAction());
    menu.addAction(m_launcher->showRomAction());
    // The software of a machine that names software lists.
    const QString set = m_selection.selectedSetName();
    const MachineFacts* machine = m_sources.facts.find(set);
    QAction* software = menu.addAction(tr("Software for this system…"));
    software->setObjectName(QStringLiteral("softwareForSystem"));
    software->setEnabled(machine && !machine->softwareLists.isEmpty());
    connect(software, &QAction::triggered, m_software.get(), [this, set] { m_software->showSystem(set); });
    menu.addSeparator();
    menu.addAction(m_mainWindow->actions().editRecord);
    menu.addAction(m_mainWindow->actions().removeRecord);
    menu.exec(globalPos);
}

// The "Visit" buttons and "Find Picture Folders" of the preferences window.
void Application::connectPreferenceControls() {
    PreferencesWindowController* prefs = m_preferences.get();
    connect(prefs, &PreferencesWindowController::webPageRequested, m_webSites.get(), &WebSitesController::openWebPage);
    connect(prefs, &PreferencesWindowController::informationSiteRequested, m_webSites.get(),
            [this] { m_webSites->openInformationSite(m_games->frontSource()); });
    connect(prefs, &PreferencesWindowController::findPictureFoldersRequested, this, &Application::findPictureFolders);
}

void Application::findPictureFolders() {
    const QString program = sdlmameProgram(m_settings);
    const auto known = m_services.translator.programOptions(program);
    m_pictureArea->snapshot().findPictureFolders(known ? known->options : QHash<QString, QString>(),
                                                 QFileInfo(program).absolutePath());
    m_settings.setBool(Key::pictureFoldersSought, true);
}

LogSink& Application::logPane() { return *m_logWindow->logPane(); }

SnapshotController& Application::snapshot() { return m_pictureArea->snapshot(); }

void Application::openCatalogue() {
    const QString path = CatalogueStore::defaultCatalogueFile();
    if (m_catalogue->open(path) == CatalogueStore::OpenResult::Damaged)
        m_platform.presentError(m_catalogue->errorString());
}

void Application::loadFilters() {
    m_filtersLoaded = true;
    const QString path = CatalogueStore::defaultCatalogueFile();
    // A damaged facts file is moved aside by the load; the next import
    // writes a new one. Category files name sets the catalogue may not hold.
    QSet<QString> names;
    names.reserve(qsizetype(m_catalogue->records().size()));
    for (const GameRecord& r : m_catalogue->records()) names.insert(r.romid);
    loadFilterSources(m_sources, path, m_settings, [&names](const QString& set) { return names.contains(set); });
    m_sourceLog = m_sources.categories.logLines;
    if (!m_sources.factsProblem.isEmpty()) m_sourceLog.prepend(m_sources.factsProblem);
    updateFilterSources();
    reportFactsProblem();
    m_software->setMachineFacts(&m_sources.facts);
}

void Application::reportFactsProblem() {
    if (m_sourceLog.isEmpty() || !m_logWindow) return;
    for (const QString& line : m_sourceLog) logPane().appendText(line + QLatin1Char('\n'));
    m_sourceLog.clear();
}

QString Application::factsNote() const {
    if (m_catalogue->records().empty()) return QString();
    return machineFactsNote(m_sources.factsResult, m_sources.facts, emulatorVersionNumber(m_emulatorName));
}

void Application::updateFilterSources() {
    if (!m_filters) return;
    m_filters->setSources(&m_sources.facts, &m_sources.categories, m_sources.present, factsNote());
}

void Application::reloadCatalogue() {
    openCatalogue();
    loadFilters();
    emit machineFactsChanged();
    m_mainWindow->noteJapaneseTitles();
    m_playable->restore();
    m_mainWindow->refreshFromSelection();
    updateStatusLine();
}

// --- windows and menus ---------------------------------------------------

QMenuBar* Application::menuBar() const { return m_mainWindow->window()->menuBar(); }

// --- commands on the game of the window in front ----------------------------

void Application::addFavorite() {
    const std::vector<int> rows = m_catalogue->selectedRows();
    m_favorites->addFavorite(rows.empty() ? std::nullopt
                                          : std::optional<GameRecord>(m_catalogue->arrangedRecord(rows.front())));
}

// --- the preferences reset ----------------------------------------------------

void Application::resetPreferences() {
    m_mainWindow->setBusy(true);
    m_settings.revertToInitialValues();
    m_settings.synchronize();
    emit preferencesReset();
    m_dressing->restoreInitialLooks();
    logPane().replaceText(QStringLiteral("Preferences was initialized.\n"));
    if (QWidget* log = m_windows->madeWindow(WindowId::Log)) log->repaint();
    m_mainWindow->setBusy(false);
    m_platform.playSound(QStringLiteral("Tink"));
}

// --- menus -----------------------------------------------------------------

void Application::createActions() {
    Actions& a = m_actions;
    auto make = [this](const char* title, const QKeySequence& shortcut, auto slot) {
        auto* action = new QAction(tr(title), this);
        if (!shortcut.isEmpty()) action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    a.quit = make(QT_TR_NOOP("Quit Vorlane"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { requestQuit(); });
    a.quit->setMenuRole(QAction::QuitRole);
    a.checkRoms = make(QT_TR_NOOP("Check ROMs"), QKeySequence(), [this] { checkRoms(); });
    a.addFavorite = make(QT_TR_NOOP("Add to Favorites"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { addFavorite(); });
    a.mainWindow =
        make(QT_TR_NOOP("Main Window"), QKeySequence(Qt::CTRL | Qt::Key_1), [this] { m_windows->showMainWindow(); });
    a.miniWindow =
        make(QT_TR_NOOP("Mini Window"), QKeySequence(Qt::CTRL | Qt::Key_2), [this] { m_windows->showMiniWindow(); });
    a.preferences =
        make(QT_TR_NOOP("Preferences"), QKeySequence(), [this] { m_windows->toggleWindow(WindowId::Preferences); });
    a.logWindow = make(QT_TR_NOOP("Log Window"), QKeySequence(), [this] { m_windows->toggleWindow(WindowId::Log); });
    a.favoritesWindow = make(QT_TR_NOOP("Favorites Window"), QKeySequence(), [this] { m_favorites->toggleWindow(); });
    a.helpWindow = make(QT_TR_NOOP("Help Window"), QKeySequence(), [this] { m_windows->toggleWindow(WindowId::Help); });
    a.helpContents = make(QT_TR_NOOP("Vorlane Help"), QKeySequence(QKeySequence::HelpContents),
                          [this] { m_windows->bringToFront(WindowId::Help); });
    a.resetLayout = make(QT_TR_NOOP("Reset Window Layout"), QKeySequence(), [this] { m_windows->resetLayout(); });
    a.about = make(QT_TR_NOOP("About Vorlane"), QKeySequence(), [this] {
        AlertRequest about;
        about.style = AlertStyle::Informational;
        about.message = QStringLiteral("Vorlane");
        about.informative =
            tr("Version %1\nA front end for the MAME arcade emulator.").arg(QString::fromLatin1(kApplicationVersion));
        m_platform.runAlert(about);
    });

    // The main window's commands answer in every window of the application
    // (the edit window, the preferences...), as a shared menu bar would;
    // Find stays with the main window's search field.
    const MainWindowController::Actions& m = m_mainWindow->actions();
    for (QAction* action : {m.save, a.quit, m.undo, m.redo, m.editRecord, m.removeRecord, m.showFonts, m.bigger,
                            m.smaller, a.addFavorite, a.mainWindow, a.miniWindow, a.helpContents})
        action->setShortcutContext(Qt::ApplicationShortcut);

    // The game commands of the menu bar also answer in the favorites
    // window, which acts on its own game.
    m_favorites->window()->addActions(
        {m_launcher->runAction(), m_history->lookUpAction(), m_webSites->informationSiteAction()});
}

void Application::createMenus() {
    const Actions& a = m_actions;
    const MainWindowController::Actions& m = m_mainWindow->actions();
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(tr("File"));
    file->addAction(m_launcher->openRomFileAction());
    file->addMenu(m_launcher->recentMenu());
    file->addAction(m_logWindow->saveLogAction());
    file->addSeparator();
    file->addAction(m.save);
    file->addSeparator();
    file->addActions({m_emulatorFavorites->importAction(), m_emulatorFavorites->exportAction()});
    file->addSeparator();
    file->addAction(a.quit);

    QMenu* edit = bar->addMenu(tr("Edit"));
    edit->addActions({m.undo, m.redo});
    edit->addSeparator();
    edit->addActions({m.editRecord, m.removeRecord});
    edit->addSeparator();
    edit->addAction(m.find);
    edit->addSeparator();
    edit->addActions({m.showFonts, m.bigger, m.smaller});

    QMenu* game = bar->addMenu(tr("Game"));
    game->addAction(m_launcher->runAction());
    game->addSeparator();
    game->addActions(m_launcher->launchUsingActions());
    game->addSeparator();
    game->addActions(m_launcher->showInFileManagerActions());
    game->addMenu(m_infoCommands->commandsMenu());
    game->addSeparator();
    game->addActions({m_games->randomPickAction(), m_games->scrollToTopAction(), m_games->scrollToEndAction()});
    game->addAction(a.addFavorite);
    game->addActions({m_plays->forgetGameAction(), m_plays->forgetAllAction()});
    game->addSeparator();
    game->addAction(a.checkRoms);
    game->addSeparator();
    game->addActions({m_history->showWindowAction(), m_history->lookUpAction(), m_webSites->informationSiteAction(),
                      m_webSites->webPageAction()});

    QMenu* picture = bar->addMenu(tr("Picture"));
    picture->addActions(m_pictureArea->snapshot().pictureActions());
    picture->addSeparator();
    picture->addMenu(m_pictureArea->aspectMenu());

    QMenu* views = m_filters->viewsMenu();
    bar->addMenu(views);

    QMenu* windows = bar->addMenu(tr("Window"));
    windows->addAction(a.mainWindow);
    windows->addAction(a.miniWindow);
    windows->addAction(m_favorites->showWindowAction());
    // Toggles for windows that may not exist: shown when their window does.
    const QList<QPair<QAction*, WindowId>> optional = {{a.preferences, WindowId::Preferences},
                                                       {a.logWindow, WindowId::Log},
                                                       {a.favoritesWindow, WindowId::Favorites},
                                                       {a.helpWindow, WindowId::Help}};
    for (const auto& [action, id] : optional) windows->addAction(action);
    windows->addAction(m_utility->showAction());
    windows->addAction(m_software->showWindowAction());
    windows->addSeparator();
    // The main window's pane commands; their titles follow the panes.
    windows->addActions({m.firstSplit, m.middleSplit});
    connect(windows, &QMenu::aboutToShow, this, [this] {
        const MainWindowController::Actions& panes = m_mainWindow->actions();
        m_mainWindow->body()->delegate()->updatePaneItem(panes.firstSplit);
        m_mainWindow->body()->delegate()->updatePaneItem(panes.middleSplit);
    });
    windows->addSeparator();
    windows->addAction(a.resetLayout);
    windows->addAction(m_logWindow->bringLogToFrontAction());
    auto showExisting = [this, optional] {
        for (const auto& [action, id] : optional) action->setVisible(m_windows->hasWindow(id));
    };
    connect(windows, &QMenu::aboutToShow, this, showExisting);
    showExisting();

    QMenu* help = bar->addMenu(tr("Help"));
    help->addAction(a.helpContents);
    help->addSeparator();
    help->addAction(a.about);

    m_menus = {{AppMenu::File, file},   {AppMenu::Edit, edit},      {AppMenu::Game, game}, {AppMenu::Picture, picture},
               {AppMenu::Views, views}, {AppMenu::Window, windows}, {AppMenu::Help, help}};
    // The mini window stands in for the main window, whose menu bar is
    // hidden with it: every command with a shortcut answers there too.
    for (QMenu* menu : {file, edit, game, picture, views, windows, help})
        for (QAction* action : menu->actions())
            if (!action->menu() && !action->shortcut().isEmpty()) m_miniShortcuts << action;
}

// --- the windows made when first shown ----------------------------------------

bool Application::knowsSet(const QString& set) const {
    // A set name is known when the game list has it (or has no games yet).
    return m_catalogue->records().empty() || m_catalogue->hasSet(set);
}

QWidget* Application::makeMiniWindow() {
    m_mini = std::make_unique<MiniWindowController>(m_platform);
    MiniWindowController* mini = m_mini.get();
    // It launches through the launcher with the main window's emulator
    // choice and is named after that choice.
    connect(mini, &MiniWindowController::launchRequested, m_launcher.get(), &LaunchController::launchGame);
    mini->setKnownSets([this](const QString& set) { return knowsSet(set); });
    mini->setEmulatorTitle(m_launchUsingTitle);
    connect(mini, &MiniWindowController::mainWindowRequested, m_windows.get(), &WindowManager::showMainWindow);
    // Random Pick in the mini window picks in the game table and types the set.
    connect(mini, &MiniWindowController::randomGameRequested, this, [this] {
        m_mainWindow->selectRandomGame();
        m_mini->setSetName(m_selection.selectedSetName());
    });
    if (!m_active) mini->setHasShadow(false);  // it has one by itself
    m_games->addSource(WindowId::Mini, mini);
    // It stands in for the main window, whose menu bar is hidden with it:
    // every command with a shortcut answers there too.
    mini->window()->addActions(m_miniShortcuts);
    m_dressing->dressMiniWindow(mini->window());
    return mini->window();
}

QWidget* Application::makeHelpWindow() {
    m_help = std::make_unique<HelpWindowController>(m_platform);
    m_dressing->dressHelpWindow(m_help->window());
    return m_help->window();
}

MiniWindowController& Application::mini() {
    m_windows->window(WindowId::Mini);
    return *m_mini;
}

HelpWindowController& Application::help() {
    m_windows->window(WindowId::Help);
    return *m_help;
}

// --- start-up and quit -------------------------------------------------------

void Application::prepareWindows() {
    m_mainWindow->restoreFrame();
    m_windows->markPlaced(WindowId::Main);
    m_mainWindow->applyTitleLanguage();
    m_dressing->applyTableColors();
    m_mainWindow->refreshFromSelection();
    m_mainWindow->refreshSelectionFields();
    // Recording and replay never carry over from one run to the next.
    m_settings.setBool(Key::movierecord, false);
    m_settings.setBool(Key::replaymove, false);
    m_launcher->applyLaunchUsingChoice();  // launch-using check mark and window title
    updateStatusLine();
}

void Application::finishLaunching() {
    // The favorites window comes back when it was open at the last quit.
    if (m_settings.storedBool(Key::favoritesVisible)) m_favorites->showWindow();
    m_launcher->checkEmulatorAtStart();  // first-run mame and ROM folder, emulator check
    if (!m_settings.storedBool(Key::pictureFoldersSought)) findPictureFolders();  // first run: the art folders
    // The kept ROM check of this emulator and folder, and the status line.
    setUpPlayableCheck();
    m_playable->restore();
    updateStatusLine();
    reportFactsProblem();
    // Should the main window not be painted soon (started minimised), the
    // filters' files are read all the same.
    QTimer::singleShot(1000, this, [this] {
        if (!m_filtersLoaded) loadFilters();
    });
    m_utility->offerFirstImport();  // no catalogue yet: offer the import once
}

bool Application::confirmQuit() {
    bool quitNow = true;
    m_mainWindow->editWindowController()->commitEditing();
    if (m_catalogue->hasChanges() && !m_catalogue->save()) {
        if (m_platform.presentError(m_catalogue->errorString())) {
            quitNow = false;
        } else {
            AlertRequest alert;
            alert.style = AlertStyle::Warning;
            alert.message = tr("Could not save changes while quitting. Quit anyway?");
            alert.buttons = {tr("Quit anyway"), cancelButtonTitle()};
            quitNow = m_platform.runAlert(alert) == 0;
        }
    }
    storeQuitSettings();
    // The favorites' settings, and their file when the list changed; a
    // failed write asks whether to quit all the same.
    if (quitNow) quitNow = m_favorites->saveFavoritesBeforeQuit();
    return quitNow;
}

void Application::storeQuitSettings() {
    m_windows->storeVisibleFrames();
    m_settings.setString(Key::mainWindow, m_mainWindow->frameString());
    m_settings.setBool(Key::movierecord, false);
    m_settings.setBool(Key::replaymove, false);
    m_settings.synchronize();  // logs a failure itself
}

void Application::saveWithoutQuestions() {
    m_mainWindow->editWindowController()->commitEditing();
    if (m_catalogue->hasChanges() && !m_catalogue->save())
        m_platform.systemLog(
            QStringLiteral("Vorlane: the catalogue could not be saved: %1").arg(m_catalogue->errorString()));
    storeQuitSettings();
    if (m_favorites->saveFavorites() == FavoritesWindowController::SaveResult::Failed)
        m_platform.systemLog(
            QStringLiteral("Vorlane: the favorites could not be saved: %1").arg(m_favoritesFile.errorString()));
}

void Application::quitWithoutQuestions(const QString& reason) {
    if (m_quitting) return;
    m_platform.systemLog(QStringLiteral("Vorlane: %1; saving and quitting.").arg(reason));
    saveWithoutQuestions();
    emit aboutToQuit();
    m_quitting = true;
    m_windows->setEnding(true);
    // An open alert or panel ends as if cancelled (its caller goes on
    // without an answer); exit() ends its loop and the main loop alike.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
    QCoreApplication::exit(0);
}

void Application::requestQuit() {
    if (m_quitting) return;
    if (!confirmQuit()) {
        // Cancelled after the last window was closed: the main window returns.
        m_windows->showMainWindowIfNoneRemains();
        return;
    }
    emit aboutToQuit();
    m_quitting = true;
    m_windows->setEnding(true);
    QCoreApplication::quit();
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_mainWindow->window() && event->type() == QEvent::Paint && !m_filtersLoaded) {
        // The window is on the screen with the whole table: the filters'
        // files (machine facts and category files, read and counted in a
        // good part of a second for the whole catalogue) follow, and with
        // them the filter of the last run.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_filtersLoaded) loadFilters();
            },
            Qt::QueuedConnection);
    }
    if (watched == m_mainWindow->window() && event->type() == QEvent::Close && !m_quitting) {
        // Closing the main window is a quit request; cancelling keeps it open.
        event->ignore();
        requestQuit();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vorlane
