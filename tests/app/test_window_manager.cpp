// The window commands and the game commands on their own, over plain
// windows and stand-in game sources.

#include "app/game_commands.h"
#include "app/window_manager.h"
#include "catalogue/game_source.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace vorlane;

namespace {

// A window's game, and what the commands asked of it.
struct Game : GameSource {
    explicit Game(const char* setName) : set(QString::fromUtf8(setName)) {}
    QString gameSetName() const override { return set; }
    std::optional<QString> gameParentSetName() const override { return set; }
    bool pickRandomGame(quint64) override {
        ++picks;
        return true;
    }
    bool scrollToTop() override {
        ++tops;
        return true;
    }
    QString set;
    int picks = 0;
    int tops = 0;
};

using Spec = WindowManager::WindowSpec;

class WindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        main.resize(300, 200);
        windows = std::make_unique<WindowManager>(*settings, platform(), &main,
                                                  Spec{Key::mainWindow, PlacementKind::Centred, false, true});
    }
    // Makes `w` the key window, as a click into it does.
    static void activate(QWidget* w) {
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_EQ(QApplication::activeWindow(), w);
    }
    ScopedFakePlatform fake;
    test::TempSettings settings;
    QWidget main;
    std::unique_ptr<WindowManager> windows;
};

TEST_F(WindowManagerTest, AWindowNotShownAtStartIsMadeWhenFirstShown) {
    int made = 0;
    std::unique_ptr<QWidget> history;
    windows->addWindow(
        WindowId::History,
        [&]() -> QWidget* {
            ++made;
            history = std::make_unique<QWidget>();
            return history.get();
        },
        Spec{Key::historyWindowFrame, PlacementKind::Beside, true, true});
    std::vector<std::pair<WindowId, QWidget*>> reported;
    QObject::connect(windows.get(), &WindowManager::windowMade,
                     [&](WindowId id, QWidget* w) { reported.emplace_back(id, w); });

    // Asking what is there, and which window is in front, makes nothing.
    EXPECT_TRUE(windows->hasWindow(WindowId::History));
    EXPECT_FALSE(windows->hasWindow(WindowId::Help));
    EXPECT_EQ(windows->madeWindow(WindowId::History), nullptr);
    activate(&main);
    EXPECT_EQ(windows->keyWindow(), WindowId::Main);
    EXPECT_EQ(windows->frontWindow(), WindowId::Main);
    windows->storeVisibleFrames();
    EXPECT_EQ(made, 0);

    // The toggle makes it, shows it in front and reports it once.
    windows->toggleWindow(WindowId::History);
    ASSERT_EQ(made, 1);
    EXPECT_TRUE(history->isVisible());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, WindowId::History);
    EXPECT_EQ(reported[0].second, history.get());
    // Placed beside the main window the first time, as the placer does.
    EXPECT_GE(history->frameGeometry().left(), main.frameGeometry().right());

    windows->toggleWindow(WindowId::History);
    EXPECT_FALSE(history->isVisible());
    EXPECT_EQ(windows->window(WindowId::History), history.get());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(WindowManagerTest, LayoutResetMakesTheWindowsNotMadeYetAndPlacesThem) {
    QWidget log;
    windows->addWindow(
        WindowId::Log, [&log] { return &log; }, Spec{Key::logWindowFrame, PlacementKind::Beside, true});
    QSignalSpy reset(windows.get(), &WindowManager::layoutReset);
    windows->resetLayout();
    ASSERT_EQ(windows->madeWindow(WindowId::Log), &log);
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(main.size(), QSize(520, 300));
    EXPECT_EQ(log.size(), QSize(402, 422));
}

TEST_F(WindowManagerTest, TheMiniWindowStandsInForTheMainWindow) {
    windows->showMiniWindow();  // none added: a beep, the main window stays
    EXPECT_EQ(fake->beeps, 1);
    activate(&main);
    QWidget mini;
    windows->addWindow(WindowId::Mini, &mini, Spec{Key::miniWindowFrame, PlacementKind::Centred, false, true});
    QSignalSpy showing(windows.get(), &WindowManager::mainWindowShowing);

    windows->showMiniWindow();
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(mini.isVisible());
    // Closing it leaves no window: the main window comes back.
    mini.close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return main.isVisible(); }));
    EXPECT_EQ(showing.size(), 1);

    // Main Window closes the mini window; once the application ends,
    // nothing comes back.
    windows->showMiniWindow();
    windows->showMainWindow();
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(mini.isVisible());
    windows->setEnding(true);
    windows->showMiniWindow();
    mini.close();
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.isVisible());
}

TEST_F(WindowManagerTest, GameCommandsActOnTheKeyWindowAndLookUpsOnTheWindowInFront) {
    QWidget favorites, prefs, log;
    windows->addWindow(WindowId::Favorites, &favorites,
                       Spec{Key::favoritesWindowFrame, PlacementKind::Beside, true, true});
    windows->addWindow(WindowId::Preferences, &prefs, Spec{Key::preferencesWindowFrame, PlacementKind::Centred});
    windows->addWindow(WindowId::Log, &log, Spec{Key::logWindowFrame, PlacementKind::Beside, true});
    Game table("pacman"), favorite("galaga");
    GameCommands games(*windows, platform());
    games.addSource(WindowId::Main, &table);
    games.addSource(WindowId::Favorites, &favorite);
    QSignalSpy launched(&games, &GameCommands::launchRequested);

    struct Case {
        QWidget* key;
        const char* launched;  // "" = a beep
        Game* picked;          // whose Random Pick and Scroll to Top ran
        Game* front;           // the game of the look-ups
    } cases[] = {
        {&main, "pacman", &table, &table},
        {&favorites, "galaga", &favorite, &favorite},
        // A panel in front: no game of its own; the look-ups take the
        // window that was in front before it.
        {&prefs, "", nullptr, &favorite},
    };
    for (const Case& c : cases) {
        activate(c.key);
        launched.clear();
        const int beeps = fake->beeps;
        const int picks = c.picked ? c.picked->picks : 0, tops = c.picked ? c.picked->tops : 0;
        games.runKeyGame();
        games.pickRandomGame();
        games.scrollToTop();
        if (*c.launched) {
            ASSERT_EQ(launched.size(), 1) << c.launched;
            EXPECT_EQ(launched[0][0].toString(), QString::fromUtf8(c.launched));
        } else {
            EXPECT_TRUE(launched.isEmpty());
            EXPECT_EQ(fake->beeps, beeps + 1);
        }
        if (c.picked) {
            EXPECT_EQ(c.picked->picks, picks + 1) << c.launched;
            EXPECT_EQ(c.picked->tops, tops + 1) << c.launched;
        }
        EXPECT_EQ(games.frontSource(), c.front) << c.launched;
    }
    // The window that was in front is gone: no game for the look-ups.
    favorites.hide();
    EXPECT_EQ(games.frontSource(), nullptr);
    EXPECT_EQ(table.picks + favorite.picks, 2);

    // The log's text pages by the scroll commands; it is no game window.
    QPlainTextEdit text;
    for (int i = 0; i < 500; ++i) text.appendPlainText(QStringLiteral("line %1").arg(i));
    text.resize(200, 100);
    games.addTextWindow(WindowId::Log, &text);
    activate(&log);
    text.verticalScrollBar()->setValue(text.verticalScrollBar()->maximum());
    const int end = text.verticalScrollBar()->value();
    games.scrollToTop();
    EXPECT_LT(text.verticalScrollBar()->value(), end);
    EXPECT_EQ(games.frontSource(), nullptr);
}

}  // namespace
