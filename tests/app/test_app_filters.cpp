// The filter panel and the Views menu in the application: one click to the
// working arcade parents, two categories with a player count saved as a
// view that is there after a restart, and vorlane-tool printing the same rows.

#include "app/application.h"
#include "app/main_window_controller.h"
#include "app/program_services.h"
#include "app/window_id.h"
#include "app/window_manager.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/filter_panel_controller.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace vorlane;

namespace {

// Runs a whole Application over a six-game catalogue and checks which rows the filters leave.
// SetUp writes the catalogue, the machine facts and the category files, and names their folder in
// the settings, before start() builds the application that reads them. The tests then act as a
// user would, through menu actions, list items and fields found by object name, and read the
// outcome from rows() and the status line. The settings belong to the fixture and not to the
// application, so they carry the filter and the saved view over a restart.
GameRecord record(const char* rom, const char* parent, const char* title, const char* status) {
    GameRecord r;
    r.romid = rom;
    r.parentid = parent;
    r.title = r.titlejp = title;
    r.year = "1981";
    r.oem = "Maker";
    r.status = status;
    return r;
}

// Every machine gets one raster screen, so the facts differ only in coins and software lists.
// "nes" has no coins and one software list, which sets it apart from the arcade machines.
MachineFacts machine(const char* name, int coins, bool softlist = false) {
    MachineFacts m;
    m.name = name;
    m.coins = coins;
    m.screenCount = 1;
    m.screenType = "raster";
    if (softlist) m.softwareLists = {{"nes", "original", ""}};
    return m;
}

class AppFiltersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // start() gives the application no catalogue path, so the records have to lie where it
        // looks by default.
        path = CatalogueStore::defaultCatalogueFile();
        QDir().mkpath(QFileInfo(path).path());
        CatalogueStore store;
        store.open(path);
        // Each record tests a different rule: puckman is the only one whose parent is another
        // game, galaga is imperfect and mk preliminary. The rest are good parents.
        for (const GameRecord& r :
             {record("pacman", "pacman", "Pac-Man", "good"), record("puckman", "pacman", "Puck Man", "good"),
              record("galaga", "galaga", "Galaga", "imperfect"), record("gauntlet", "gauntlet", "Gauntlet", "good"),
              record("mk", "mk", "Mortal Kombat", "preliminary"), record("nes", "nes", "NES", "good")})
            store.insertRecord(r);
        ASSERT_TRUE(store.save());
        // The facts are a file of their own, at a path derived from the catalogue's, so a test can
        // remove or replace them and leave the records alone.
        ASSERT_TRUE(MachineFactsTable({machine("pacman", 2), machine("puckman", 2), machine("galaga", 2),
                                       machine("gauntlet", 1), machine("mk", 1), machine("nes", 0, true)},
                                      "0.251 (unknown)")
                        .save(MachineFactsTable::pathForCatalogue(path)));
        // This file has CRLF line ends and the next one plain LF, so both are read here. The text
        // before the slash is the category the panel lists: "Shooter / Flying" and "Shooter /
        // Walking" both come under Shooter. nes has no entry.
        test::writeFile(categories.filePath("catver.ini"),
                        "[Category]\r\npacman=Maze / Collect\r\npuckman=Maze / Collect\r\ngalaga=Shooter / Flying\r\n"
                        "gauntlet=Shooter / Walking\r\nmk=Fighter / Versus * Mature *\r\n");
        // gauntlet names two player counts and is found under both. mk and nes have no entry.
        test::writeFile(categories.filePath("nplayers.ini"),
                        "[NPlayers]\npacman=2P alt\npuckman=2P alt\ngalaga=2P alt\ngauntlet=4P alt / 2P sim\n");
        settings->setString(Key::categoryFolder, categories.path());
    }
    void TearDown() override {
        // The application goes first, so that it is no longer running when its files are removed.
        app.reset();
        QFile::remove(path);
        QFile::remove(MachineFactsTable::pathForCatalogue(path));
    }
    // As the program starts: the filters' files are read, and the filter of
    // the last run applied, once the main window is on the screen.
    void start() {
        // The assignment would build the new application before it destroys an old one. A test
        // that restarts therefore calls app.reset() first, so that the old run has ended when the
        // new one reads the settings.
        app = std::make_unique<Application>(*settings, fake.fake, services);
        app->prepareWindows();
        ASSERT_FALSE(app->filtersLoaded());
        app->mainWindow().window()->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return app->filtersLoaded(); }));
    }
    // The ids come in the order shown, so comparing with a list checks the sorting as well as the
    // filter.
    QStringList rows() const {
        QStringList names;
        for (int row = 0; row < app->catalogue().arrangedCount(); ++row)
            names << app->catalogue().arrangedRecord(row).romid;
        return names;
    }
    // The menu is filled when it is about to show, so the signal is sent by hand. Fetch an action
    // again for each use: one from an earlier call may be gone after the menu is refilled. The
    // result is null when no entry has that text.
    QAction* viewAction(const QString& name) {
        QMenu* views = app->menu(AppMenu::Views);
        emit views->aboutToShow();
        for (QAction* a : views->actions())
            if (a->text() == name) return a;
        return nullptr;
    }
    // Items are matched by their stored value and not by their text, which also carries a count,
    // as in "2 players (4)". It only adds a tick; those already set stay.
    void tick(const char* list, const char* value) {
        auto* w = app->filters().panel()->findChild<QListWidget*>(list);
        ASSERT_NE(w, nullptr) << list;
        for (int i = 0; i < w->count(); ++i)
            if (w->item(i)->data(Qt::UserRole).toString() == value) {
                w->item(i)->setCheckState(Qt::Checked);
                // Leaves at once, because the tick changes the filter and the panel with it, so
                // the list is not walked further.
                return;
            }
        FAIL() << value << " is not in " << list;
    }
    QString statusLine() const { return app->mainWindow().statusLine()->text(); }

    ScopedFakePlatform fake;
    test::TempSettings settings;
    test::TempDir categories;
    QString path;
    ProgramServices services;
    // Declared last, so it is destroyed before the settings, the services and the fake platform it
    // was built with.
    std::unique_ptr<Application> app;
};

}  // namespace

TEST_F(AppFiltersTest, OneClickCombinedCategoriesASavedViewAfterARestartAndTheToolAgree) {
    start();
    EXPECT_EQ(rows().size(), 6);
    // Without a filter the line has no "3 of 6" form, so the word must be absent.
    EXPECT_FALSE(statusLine().contains("of")) << statusLine().toStdString();

    // One click: the working arcade parents (title order).
    QAction* arcade = viewAction("Arcade games: working parents");
    ASSERT_NE(arcade, nullptr);
    arcade->trigger();
    // Of the six, puckman goes as a clone, mk as preliminary and nes as no arcade machine. galaga
    // stays: imperfect still counts as working.
    EXPECT_EQ(rows(), (QStringList{"galaga", "gauntlet", "pacman"}));
    EXPECT_TRUE(statusLine().contains("Arcade games: working parents \u2022 3 of 6 games"))
        << statusLine().toStdString();
    EXPECT_TRUE(viewAction("Arcade games: working parents")->isChecked());

    // Two categories and a player count, from the panel; the counts follow.
    viewAction("All games")->trigger();
    EXPECT_EQ(rows().size(), 6);
    tick("filterList_category", "Shooter");
    tick("filterList_category", "Maze");
    // Values ticked in one list widen the result: Shooter gives galaga and gauntlet, and Maze adds
    // pacman and puckman.
    EXPECT_EQ(rows(), (QStringList{"galaga", "gauntlet", "pacman", "puckman"}));
    auto* players = app->filters().panel()->findChild<QListWidget*>("filterList_players");
    ASSERT_NE(players, nullptr);
    // The counts cover the four games left by the categories. gauntlet is "4P alt / 2P sim" and
    // counts in both lines, so 4 and 1 add up to more than four games.
    EXPECT_EQ(players->item(0)->text(), "2 players (4)");
    EXPECT_EQ(players->item(1)->text(), "4 players (1)");
    // A tick in another list narrows instead: of the four games only gauntlet has a count of 4.
    tick("filterList_players", "4");
    EXPECT_EQ(rows(), QStringList{"gauntlet"});
    // A filter that matches no named view is called "Filtered"; saving it below puts the view's
    // name there.
    EXPECT_TRUE(statusLine().contains("Filtered \u2022 1 of 6 games")) << statusLine().toStdString();

    auto* name = app->filters().panel()->findChild<QLineEdit*>("viewNameField");
    name->setText("Four-player shooters and mazes");
    app->filters().panel()->findChild<QPushButton*>("saveViewButton")->click();
    EXPECT_TRUE(statusLine().contains("Four-player shooters and mazes \u2022 1 of 6 games"));

    // After a restart: the same filter, and the view in the menu.
    app.reset();
    start();
    EXPECT_EQ(rows(), QStringList{"gauntlet"});
    QAction* saved = viewAction("Four-player shooters and mazes");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->isChecked());
    viewAction("All games")->trigger();
    EXPECT_EQ(rows().size(), 6);
    viewAction("Four-player shooters and mazes")->trigger();  // the menu is made afresh each time it opens
    EXPECT_EQ(rows(), QStringList{"gauntlet"});

    // The tool prints the same rows for the view and for the facets.
    test::TempDir config;
    // The tool is a separate process and sees only what is on disk, so the settings are written
    // out before the file is copied.
    ASSERT_TRUE(settings->synchronize());
    QDir().mkpath(config.filePath("Vorlane"));
    ASSERT_TRUE(QFile::copy(settings->fileName(), config.filePath("Vorlane/Vorlane.conf")));
    // The first run takes the view from the copied settings, the second spells out the same
    // filter. "shooter" and "MAZE" differ in case from the files, so facet values must match
    // regardless of case.
    for (const QStringList& args : {QStringList{"list", path, "--view", "Four-player shooters and mazes"},
                                    QStringList{"list", path, "--facet", "category=shooter", "--facet", "category=MAZE",
                                                "--facet", "players=4"}}) {
        const test::ToolRun t = test::runToolProgram(args, config.path());
        EXPECT_EQ(t.status, 0) << t.err.toStdString();
        QStringList printed;
        for (const QString& line : t.out.split('\n', Qt::SkipEmptyParts)) printed << line.section('\t', 0, 0);
        // The application still shows the view chosen above, so both runs must print just
        // gauntlet.
        EXPECT_EQ(printed, rows()) << args.join(' ').toStdString();
    }
    const test::ToolRun arcadeRun =
        test::runToolProgram({"list", path, "--view", "arcade games: working parents"}, config.path());
    // One line for each game: galaga, gauntlet and pacman. The view's name is given in lower case
    // and still has to be found.
    EXPECT_EQ(arcadeRun.out.count('\n'), 3);
}

TEST_F(AppFiltersTest, PanelSaysWhenFactsAreMissingOrFromAnotherVersion) {
    // SetUp has written the facts, so they must go before start() reads them.
    QFile::remove(MachineFactsTable::pathForCatalogue(path));
    start();
    auto* note = app->filters().panel()->findChild<QLabel*>("filterNoteLabel");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains("imported before machine facts were kept")) << note->text().toStdString();
    auto* bios = app->filters().panel()->findChild<QCheckBox*>("filterBox_bios");
    ASSERT_NE(bios, nullptr);
    EXPECT_FALSE(bios->isEnabled());
    // The catalogue's own values still filter.
    auto* parents = app->filters().panel()->findChild<QCheckBox*>("filterBox_parent");
    parents->setChecked(true);
    // Parents are told by the catalogue's own parentid, which needs no facts: six records less
    // puckman.
    EXPECT_EQ(rows().size(), 5);

    // The next import's facts: the note goes, the facts' facets can be used.
    ASSERT_TRUE(
        MachineFactsTable({machine("pacman", 2)}, "0.251 (unknown)").save(MachineFactsTable::pathForCatalogue(path)));
    app->reloadCatalogue();
    // isHidden() asks whether the label itself was hidden, whatever the state of the panel around
    // it.
    EXPECT_TRUE(note->isHidden());
    bios = app->filters().panel()->findChild<QCheckBox*>("filterBox_bios");
    ASSERT_NE(bios, nullptr);
    EXPECT_TRUE(bios->isEnabled());
}

// The category files' folder is chosen in the preferences: choosing it (or
// typing it and leaving the field) reads the files again, and the panel says
// where they come from.
TEST_F(AppFiltersTest, CategoryFolderChosenInThePreferencesReadsTheFilesAgain) {
    test::TempDir empty;
    // Replaces the folder set in SetUp before the start, so the first reading finds no category
    // files.
    settings->setString(Key::categoryFolder, empty.path());
    start();
    auto* category = app->filters().panel()->findChild<QListWidget*>("filterList_category");
    EXPECT_TRUE(!category || category->count() == 0);
    QWidget* prefs = app->windows().window(WindowId::Preferences);
    ASSERT_TRUE(prefs);
    auto* field = prefs->findChild<QLineEdit*>(QStringLiteral("categoryTextField"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), empty.path());

    // The answer must be waiting before the click, which opens the folder panel and takes it.
    fake->openPanelAnswers = {{categories.path()}};
    prefs->findChild<QPushButton*>(QStringLiteral("buttoncategory"))->click();
    EXPECT_EQ(settings->storedString(Key::categoryFolder), categories.path());
    EXPECT_EQ(field->text(), categories.path());
    auto* label = app->filters().panel()->findChild<QLabel*>(QStringLiteral("categoryFolderLabel"));
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->text().contains(categories.path())) << label->text().toStdString();
    // tick() fails if the list has no Maze, so this also shows that the files were read again.
    tick("filterList_category", "Maze");
    EXPECT_EQ(rows(), (QStringList{"pacman", "puckman"}));

    // Typed: read again once the field is left, not at every key.
    viewAction("All games")->trigger();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, empty.path());
    category = app->filters().panel()->findChild<QListWidget*>("filterList_category");
    ASSERT_TRUE(category);
    // The typed path names the empty folder, yet the old values are still listed.
    EXPECT_GT(category->count(), 0);
    emit field->editingFinished();
    category = app->filters().panel()->findChild<QListWidget*>("filterList_category");
    EXPECT_TRUE(!category || category->count() == 0);
    EXPECT_TRUE(label->text().contains(empty.path())) << label->text().toStdString();
}
