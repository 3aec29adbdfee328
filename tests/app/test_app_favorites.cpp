// The favorites, mini and help windows as clients of the application: adding
// from the main table, the list back at the next start, the save at quit and
// its alert, the commands acting on the window in front.

#include "app/application.h"
#include "app/game_commands.h"
#include "app/main_window_controller.h"
#include "app/program_services.h"
#include "app/window_manager.h"
#include "catalogue/catalogue_store.h"
#include "emulator/emulator_runner.h"
#include "emulator/launch_controller.h"
#include "emulator/log_pane.h"
#include "emulator/log_window_controller.h"
#include "favorites/favorites_file.h"
#include "favorites/favorites_table_model.h"
#include "favorites/favorites_window_controller.h"
#include "favorites/help_window_controller.h"
#include "favorites/mini_window_controller.h"
#include "media/aspect_view.h"
#include "media/history_window_controller.h"
#include "media/web_sites_controller.h"
#include "platform/plist_reader.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace vorlane;

namespace {

GameRecord game(const char* rom, const char* title, const char* titlejp) {
    GameRecord r;
    r.romid = r.parentid = QString::fromUtf8(rom);
    r.title = QString::fromUtf8(title);
    r.titlejp = QString::fromUtf8(titlejp);
    r.year = QStringLiteral("1981");
    r.oem = QStringLiteral("Namco");
    r.status = QStringLiteral("good");
    return r;
}

QAction* actionTitled(QMenu* menu, const char* title) {
    for (QAction* a : menu->actions())
        if (a->text() == QLatin1String(title)) return a;
    return nullptr;
}

class AppFavoritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue = CatalogueStore::defaultCatalogueFile();
        QDir().mkpath(QFileInfo(catalogue).path());
        QFile::remove(catalogue);
        QDir(favorites).removeRecursively();
        QFile::remove(favorites);
        CatalogueStore store;
        store.open(catalogue);
        for (const GameRecord& r : {game("pacman", "Pac-Man", "パックマン"), game("galaga", "Galaga", "ギャラガ"),
                                    game("dkong", "Donkey Kong", "ドンキーコング")})
            store.insertRecord(r);
        ASSERT_TRUE(store.save());
        settings->setFloat(Key::language, 0.0);
    }
    void TearDown() override {
        app.reset();
        QFile::remove(catalogue);
        QDir(favorites).removeRecursively();
        QFile::remove(favorites);
    }
    void start() {
        app.reset();
        app = std::make_unique<Application>(*settings, fake.fake, services);
        app->prepareWindows();
    }
    void selectRom(const QString& rom) {
        for (int row = 0; row < app->catalogue().arrangedCount(); ++row)
            if (app->catalogue().arrangedRecord(row).romid == rom) app->catalogue().setSelectedRows({row});
    }
    void addFavoriteOf(const QString& rom) {
        selectRom(rom);
        actionTitled(app->menu(AppMenu::Game), "Add to Favorites")->trigger();
    }
    // A stand-in emulator that ends at once.
    void useQuietEmulator() {
        const QString program = test::writeFile(emulatorDir.filePath(QStringLiteral("mame")), "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        settings->setString(Key::executionPath, program);
    }
    void activate(QWidget* window) {
        window->show();
        QApplication::setActiveWindow(window);
    }
    // Runs the Run command and waits for the stand-in emulator to end.
    QString runFrontGameLog() {
        app->logPane().replaceText(QString());
        QSignalSpy ended(&app->emulatorRunner(), &EmulatorRunner::taskEnded);
        app->gameCommands().runKeyGame();
        if (ended.isEmpty()) ended.wait(5000);
        return app->logWindow().logPane()->text();
    }

    ScopedFakePlatform fake;
    test::TempSettings settings;
    QTemporaryDir emulatorDir;
    QString catalogue;
    const QString favorites = FavoritesFile::defaultPath();
    ProgramServices services;
    std::unique_ptr<Application> app;
};

}  // namespace

TEST_F(AppFavoritesTest, AddedGamesAreSavedAtQuitAndBackAtTheNextStart) {
    start();
    FavoritesWindowController* fav = &app->favorites();
    EXPECT_TRUE(fake->logLines.contains(QStringLiteral("Data file not found.\n")));
    actionTitled(app->menu(AppMenu::Game), "Add to Favorites")->trigger();  // nothing selected
    EXPECT_EQ(fake->beeps, 1);
    addFavoriteOf(QStringLiteral("pacman"));
    addFavoriteOf(QStringLiteral("galaga"));
    EXPECT_EQ(fake->sounds, QStringList({"shutter", "shutter"}));
    ASSERT_EQ(fav->model()->rowCount(), 2);
    EXPECT_EQ(fav->model()->data(fav->model()->index(0, 0)).toString(), QStringLiteral("Galaga"));

    fav->selectOnly(1);
    ASSERT_TRUE(app->confirmQuit());
    const QVariantList written = readPlistFile(favorites)->toList();
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0].toMap().value("romid").toString(), QStringLiteral("pacman"));
    EXPECT_EQ(settings->storedInteger(Key::favoriteTable), 1);
    EXPECT_FALSE(settings->storedBool(Key::favoritesVisible));

    // The next start reads them back, the stored row selected, the window
    // hidden as it was.
    start();
    app->finishLaunching();
    EXPECT_EQ(app->favorites().model()->rowCount(), 2);
    EXPECT_EQ(app->favorites().selectedSetName(), QStringLiteral("pacman"));
    EXPECT_FALSE(app->favorites().window()->isVisible());
    actionTitled(app->menu(AppMenu::Window), "Favorites")->trigger();
    EXPECT_TRUE(app->favorites().window()->isVisible());
    const QByteArray before = test::readFile(favorites);
    ASSERT_TRUE(app->confirmQuit());
    EXPECT_EQ(test::readFile(favorites), before);  // nothing changed: the file is left alone
    EXPECT_TRUE(settings->storedBool(Key::favoritesVisible));

    start();
    app->finishLaunching();
    EXPECT_TRUE(app->favorites().window()->isVisible());
}

TEST_F(AppFavoritesTest, FailedFavoritesSaveAtQuitOffersToStay) {
    // The settings folder lies below a file: the favorites cannot be written.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QString blocked = test::writeFile(emulatorDir.filePath(QStringLiteral("blocked")), "a file");
    qputenv("XDG_CONFIG_HOME", (blocked + QStringLiteral("/config")).toLocal8Bit());
    start();
    qputenv("XDG_CONFIG_HOME", config);
    addFavoriteOf(QStringLiteral("dkong"));
    fake->alertAnswers = {1};  // Cancel
    EXPECT_FALSE(app->confirmQuit());
    ASSERT_EQ(fake->alerts.size(), 1);
    EXPECT_EQ(fake->alerts[0].message, QStringLiteral("Could not save favorites while quitting. Quit anyway?"));
    EXPECT_EQ(fake->errors.size(), 1);
    fake->alertAnswers = {0};  // Quit anyway
    EXPECT_TRUE(app->confirmQuit());
}

TEST_F(AppFavoritesTest, CommandsActOnTheFavoritesOrMiniWindowInFront) {
    useQuietEmulator();
    start();
    addFavoriteOf(QStringLiteral("galaga"));
    addFavoriteOf(QStringLiteral("dkong"));
    FavoritesWindowController* fav = &app->favorites();

    // Run from the favorites window: its selection; a random pick there.
    activate(fav->window());
    ASSERT_EQ(app->windows().keyWindow(), WindowId::Favorites);
    fav->selectOnly(1);  // Galaga after Donkey Kong
    EXPECT_TRUE(runFrontGameLog().startsWith(QStringLiteral("SDLMAME :  galaga  Launch...")))
        << app->logWindow().logPane()->text().toStdString();
    fake->sounds.clear();
    app->gameCommands().pickRandomGame();
    EXPECT_EQ(fav->selectedRows().size(), 1u);
    EXPECT_EQ(fake->sounds, QStringList({"slot_end"}));
    // The history lookup and the information site take the favorites
    // window's game.
    fav->selectOnly(0);
    settings->setString(Key::historyPath, test::writeFile(emulatorDir.filePath(QStringLiteral("history.dat")),
                                                          "$info=dkong,\r\n$bio\r\n\r\nDonkey Kong.\r\n\r\n$end\r\n"));
    app->history().lookUpAction()->trigger();
    EXPECT_EQ(app->history().searchField()->text(), QStringLiteral("dkong"));
    EXPECT_TRUE(app->history().text().contains(QStringLiteral("Donkey Kong.")));
    settings->setFloat(Key::rominfosite, 8.0);
    settings->setString(Key::visitedRomPath, QStringLiteral("https://example.org/{$gamename}"));
    app->webSites().informationSiteAction()->trigger();
    ASSERT_EQ(fake->openedUrls.size(), 1);
    EXPECT_EQ(fake->openedUrls[0].toString(), QStringLiteral("https://example.org/dkong"));

    // The mini window replaces the main window, named after the emulator.
    MiniWindowController* mini = &app->mini();
    actionTitled(app->menu(AppMenu::Window), "Mini Window")->trigger();
    EXPECT_FALSE(app->mainWindow().window()->isVisible());
    EXPECT_TRUE(mini->window()->isVisible());
    EXPECT_EQ(mini->emulatorLabel()->text(), QStringLiteral("SDLMAME :"));
    EXPECT_EQ(mini->window()->windowTitle(), QStringLiteral("SDLMAME :"));
    activate(mini->window());
    mini->setSetName(QStringLiteral("pacman"));
    EXPECT_TRUE(runFrontGameLog().startsWith(QStringLiteral("SDLMAME :  pacman  Launch...")));
    app->gameCommands().pickRandomGame();  // picks in the game table and shows it in the field
    EXPECT_EQ(mini->setName(), app->selection().selectedSetName());
    EXPECT_FALSE(mini->setName().isEmpty());
    // The menu bar's shortcuts answer there, its window being hidden.
    QTest::keyClick(mini->window(), Qt::Key_F1);
    EXPECT_TRUE(app->help().window()->isVisible());
    activate(mini->window());
    QTest::keyClick(mini->window(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_FALSE(mini->window()->isVisible());
    EXPECT_TRUE(app->mainWindow().window()->isVisible());
}

TEST_F(AppFavoritesTest, FavoritesFollowLanguageColourAndActivation) {
    start();
    // (Where the windows first open: test_window_placement.cpp.)
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The layout reset puts the favorites window back at its size and place.
    app->favorites().window()->setGeometry(10, 300, 400, 500);
    app->windows().resetLayout();
    EXPECT_EQ(app->favorites().window()->pos(), QPoint(screen.width() - 376, 22));
    // Its content is 240 x 247 inside the HUD frame (1 point left and right,
    // the 22-point title bar).
    EXPECT_EQ(app->favorites().window()->size(), QSize(242, 269));
    addFavoriteOf(QStringLiteral("pacman"));
    FavoritesWindowController* fav = &app->favorites();
    EXPECT_EQ(fav->model()->titleColumnIdentifier(), QStringLiteral("titleEn"));
    settings->setFloat(Key::language, 1.0);
    app->mainWindow().chooseTitleLanguage();
    EXPECT_EQ(fav->model()->titleColumnIdentifier(), QStringLiteral("titleJp"));
    EXPECT_EQ(fav->model()->data(fav->model()->index(0, 0)).toString(), QStringLiteral("パックマン"));

    settings->setColor(Key::windowColor, SettingsColor::rgb(0.0, 0.0, 1.0, 1.0));
    EXPECT_EQ(fav->favoritesTableView()->palette().color(QPalette::Base), QColor(0, 0, 255));

    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(fav->hasShadow());
    EXPECT_FALSE(app->mini().hasShadow());
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(fav->hasShadow());
    EXPECT_TRUE(app->mini().hasShadow());

    // Help is in the Help menu and toggles from the Window menu.
    actionTitled(app->menu(AppMenu::Help), "Vorlane Help")->trigger();
    EXPECT_TRUE(app->help().window()->isVisible());
    actionTitled(app->menu(AppMenu::Window), "Help Window")->trigger();
    EXPECT_FALSE(app->help().window()->isVisible());
}

TEST_F(AppFavoritesTest, TheFavoritesPictureComesFromTheSnapshotFolderWhateverTheMainWindowShows) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QString pictures[2];
    const char* folders[2] = {"snap", "titles"};
    for (int i = 0; i < 2; ++i) {
        QDir().mkpath(emulatorDir.filePath(QLatin1String(folders[i])));
        pictures[i] = emulatorDir.filePath(QLatin1String(folders[i]) + QStringLiteral("/pacman.png"));
        ASSERT_TRUE(image.save(pictures[i]));
    }
    settings->setString(Key::snapPath, QFileInfo(pictures[0]).absolutePath());
    settings->setString(Key::titlesnapPath, QFileInfo(pictures[1]).absolutePath());
    start();
    addFavoriteOf(QStringLiteral("pacman"));
    FavoritesWindowController* fav = &app->favorites();
    fav->pictureView()->setSynchronous(true);
    fav->selectOnly(0);
    EXPECT_EQ(fav->pictureView()->picturePath(), pictures[0]);
    // The main window turns to the title pictures; the favorites keep the snapshots.
    actionTitled(app->menu(AppMenu::Picture), "Next Picture Folder")->trigger();
    fav->refreshSelection();
    EXPECT_EQ(fav->pictureView()->picturePath(), pictures[0]);
}

TEST_F(AppFavoritesTest, TheWindowMenuTogglesTheFavoritesWindowAndAMinimisedOneIsStoredHidden) {
    start();
    QAction* toggle = actionTitled(app->menu(AppMenu::Window), "Favorites Window");
    ASSERT_NE(toggle, nullptr);
    QWidget* w = app->favorites().window();
    toggle->trigger();
    EXPECT_TRUE(w->isVisible());
    // A minimised window is out of sight: stored as hidden, and the toggle
    // brings it back rather than closing it.
    w->showMinimized();
    ASSERT_TRUE(app->confirmQuit());
    EXPECT_FALSE(settings->storedBool(Key::favoritesVisible));
    toggle->trigger();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isMinimized());
    ASSERT_TRUE(app->confirmQuit());
    EXPECT_TRUE(settings->storedBool(Key::favoritesVisible));
    toggle->trigger();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(AppFavoritesTest, ClosingTheMiniWindowLeavesAWindowOnScreen) {
    // The mini window stands in for the hidden main window; closing it (its
    // button, Ctrl+W) brings the main window back unless another window
    // remains.
    struct Case {
        const char* name;
        bool favoritesOpen;
        bool mainReturns;
    };
    for (const Case& c : {Case{"alone", false, true}, Case{"beside the favorites", true, false}}) {
        SCOPED_TRACE(c.name);
        start();
        QWidget* main = app->mainWindow().window();
        QWidget* mini = app->mini().window();
        main->show();
        if (c.favoritesOpen) app->favorites().showWindow();
        app->windows().showMiniWindow();
        ASSERT_FALSE(main->isVisible());
        auto* close = mini->findChild<QAbstractButton*>(QStringLiteral("closeButton"));
        ASSERT_NE(close, nullptr);
        close->click();
        EXPECT_FALSE(mini->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(main->isVisible(), c.mainReturns);
        EXPECT_FALSE(app->isQuitting());
        // Minimising the mini window is not closing it.
        app->windows().showMiniWindow();
        mini->showMinimized();
        QCoreApplication::processEvents();
        EXPECT_FALSE(main->isVisible());
    }
}

TEST_F(AppFavoritesTest, MainWindowCommandFromTheMiniWindowIsNoQuit) {
    // In the running event loop the platform reports a closed last window,
    // which is a quit request: going back from the mini window must never
    // look like one.
    start();
    app->mainWindow().window()->show();
    app->windows().showMiniWindow();
    bool quitting = true;
    QTimer::singleShot(0, [&] {
        actionTitled(app->menu(AppMenu::Window), "Main Window")->trigger();
        QTimer::singleShot(0, [&] {
            quitting = app->isQuitting();
            QCoreApplication::exit(0);
        });
    });
    QApplication::exec();
    EXPECT_FALSE(quitting);
    EXPECT_TRUE(app->mainWindow().window()->isVisible());
    EXPECT_FALSE(app->mini().window()->isVisible());
}
