// Where windows open: the placement rule on its own, and the application's
// windows placed by it, their frames stored when they close.

#include "app/application.h"
#include "app/main_window_controller.h"
#include "app/program_services.h"
#include "app/window_frame.h"
#include "app/window_manager.h"
#include "app/window_placement.h"
#include "app_fixture.h"
#include "catalogue/catalogue_store.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <memory>

using namespace vorlane;

namespace {

// A stored frame settles the place before size, main window or kind are looked at. Without one the
// window goes beside or centred on the main window, or on the screen when there is none, and the
// result is then pulled inside. Coordinates are Qt's, with y growing downwards.
TEST(WindowPlacement, PlacedFrameKeepsEveryWindowInsideTheScreen) {
    // The screen starts at y 30 and ends at x 1600, y 1000, so a 300 x 200 window pulled in from
    // the lower right lands at 1300, 800. The non-zero top shows up a rule that takes the screen's
    // origin for 0, 0.
    const QRect screen(0, 30, 1600, 970);  // a panel above
    const QRect main(400, 200, 800, 500);
    struct Case {
        const char* what;
        // Empty stands for a window never opened; the size below then decides how large it opens.
        std::optional<QRect> stored;
        QSize size;
        // Wins over the screen: a minimum height of 1200 stays 1200 on a screen 970 high, with the
        // top edge held at 30.
        QSize minimum;
        // A side panel keeps 8 from this frame: 400 + 800 + 8 = 1208 on the right, or 1000 - 8 -
        // 300 = 692 on the left when 1508 + 300 would pass 1600.
        std::optional<QRect> mainFrame;
        // Has no say once a frame is stored: the first row is Centred and still stays at 100, 100.
        PlacementKind kind;
        QRect expected;
    } cases[] = {
        {"stored frame inside: kept",
         QRect(100, 100, 300, 200),
         {},
         {},
         main,
         PlacementKind::Centred,
         QRect(100, 100, 300, 200)},
        {"stored frame off the right and bottom: pulled in",
         QRect(1500, 900, 300, 200),
         {},
         {},
         main,
         PlacementKind::Centred,
         QRect(1300, 800, 300, 200)},
        {"stored frame above and left of the screen: pulled in",
         QRect(-400, -50, 300, 200),
         {},
         {},
         main,
         PlacementKind::Beside,
         QRect(0, 30, 300, 200)},
        {"stored frame taller than the screen: shrinks to it",
         QRect(200, 0, 500, 1400),
         {},
         {},
         std::nullopt,
         PlacementKind::Centred,
         QRect(200, 30, 500, 970)},
        {"minimum larger than the screen: top-left in view",
         QRect(300, 300, 500, 500),
         {},
         QSize(500, 1200),
         std::nullopt,
         PlacementKind::Centred,
         QRect(300, 30, 500, 1200)},
        {"never opened: centred on the main window",
         std::nullopt,
         QSize(400, 300),
         {},
         main,
         PlacementKind::Centred,
         QRect(600, 300, 400, 300)},
        {"never opened, side panel: right of the main window",
         std::nullopt,
         QSize(300, 400),
         {},
         main,
         PlacementKind::Beside,
         QRect(1208, 200, 300, 400)},
        {"side panel with no room on the right: left of it",
         std::nullopt,
         QSize(300, 400),
         {},
         QRect(1000, 200, 500, 500),
         PlacementKind::Beside,
         QRect(692, 200, 300, 400)},
        {"side panel with room on neither side: centred on it",
         std::nullopt,
         QSize(300, 400),
         {},
         QRect(100, 200, 1400, 500),
         PlacementKind::Beside,
         QRect(650, 250, 300, 400)},
        {"centred on a main window at the edge: still inside",
         std::nullopt,
         QSize(600, 500),
         {},
         QRect(1300, 700, 300, 300),
         PlacementKind::Centred,
         QRect(1000, 500, 600, 500)},
        {"no main window: centred on the screen",
         std::nullopt,
         QSize(754, 560),
         {},
         std::nullopt,
         PlacementKind::Centred,
         QRect(423, 235, 754, 560)},
        {"wider than the screen with nothing stored: fits", std::nullopt, QSize(2000, 400), QSize(200, 100),
         std::nullopt, PlacementKind::Centred, QRect(0, 315, 1600, 400)},
    };
    for (const Case& c : cases) {
        PlacementInput in;
        in.available = screen;
        in.size = c.size;
        in.minimumSize = c.minimum;
        in.stored = c.stored;
        in.mainFrame = c.mainFrame;
        in.kind = c.kind;
        // The row's text is the failure message, since the rows share this one check.
        EXPECT_EQ(placedFrame(in), c.expected) << c.what;
    }
}

// Runs the application over settings that outlive it, so a test can end one run and start another
// that finds the frames the first one stored.
class PlacementAppTest : public AppFixture {
protected:
    // Settings a run should find must be written before this call. For a second run, reset `app`
    // first: the assignment builds the new Application before it destroys the old one.
    void start() {
        app = std::make_unique<Application>(*settings, fake.fake, services);
        app->prepareWindows();
    }
    // The part of the screen left free by panels and docks. Its size depends on the machine, so
    // the tests derive their positions from it.
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

// Two runs over the same settings: the first checks opening places and stores frames by closing
// windows, the second checks that those frames come back.
TEST_F(PlacementAppTest, EveryWindowOpensInsideTheScreenAndComesBackWhereItWasClosed) {
    const QRect screen = available();
    // A main window stored half off the screen comes back inside it.
    settings->setString(Key::mainWindow, stringFromRect(QRectF(screen.width() - 200, -100, 500, 300)));
    start();
    QMainWindow* main = app->mainWindow().window();
    main->show();
    // On a screen 1000 wide starting at x 0, the stored frame spans 800 to 1300, so it has to move
    // left to 500 with its width kept.
    EXPECT_TRUE(screen.contains(main->geometry())) << main->geometry().x() << "," << main->geometry().y();
    EXPECT_EQ(main->size(), QSize(500, 300));

    // The main window is left out because it is already open and has been checked above; it must
    // stay open as the reference for the editor's place.
    const WindowId others[] = {WindowId::Edit,    WindowId::Preferences, WindowId::Log,  WindowId::History,
                               WindowId::Utility, WindowId::Favorites,   WindowId::Mini, WindowId::Help};
    for (WindowId id : others) {
        QWidget* w = app->windows().window(id);
        w->show();
        EXPECT_TRUE(screen.contains(w->geometry())) << int(id);
        w->close();
    }
    // Never opened before: the record editor is centred on the main window.
    const QRect edit = app->windows().window(WindowId::Edit)->geometry();
    // QRect::center works in whole pixels, so an odd difference in width can shift the centres by
    // one.
    EXPECT_LE(std::abs(edit.center().x() - main->geometry().center().x()), 1);

    // A window closed somewhere comes back there in the next run; one stored
    // off the screen is pulled inside.
    QWidget* log = app->windows().window(WindowId::Log);
    log->show();
    // Lies well inside the screen, so the second run has no reason to pull it in and the frame can
    // be compared exactly.
    log->setGeometry(QRect(screen.x() + 20, screen.y() + 40, 300, 200));
    log->close();
    settings->setString(Key::historyWindowFrame, stringFromRect(QRectF(-500, -500, 300, 200)));
    // Ends the first run before the second is built, leaving the settings as the link between
    // them. The window pointers taken so far belong to that run, so the log is looked up again.
    app.reset();
    start();
    log = app->windows().window(WindowId::Log);
    log->show();
    EXPECT_EQ(log->geometry(), QRect(screen.x() + 20, screen.y() + 40, 300, 200));
    QWidget* history = app->windows().window(WindowId::History);
    history->show();
    // Pulling in moves the window but keeps its stored size; the exact place depends on the
    // screen, so being inside it is enough.
    EXPECT_EQ(history->size(), QSize(300, 200));
    EXPECT_TRUE(screen.contains(history->geometry()));
}

TEST_F(PlacementAppTest, LayoutResetPlacesStandUntilTheNextMove) {
    start();
    app->windows().resetLayout();
    QWidget* log = app->windows().window(WindowId::Log);
    // Taken before the window is shown, to catch a show that places it a second time.
    const QRect reset = log->geometry();
    log->show();
    EXPECT_EQ(log->geometry(), reset);
    log->close();
    // Closing without a move must store the reset place, so that the next run opens there too.
    EXPECT_EQ(settings->storedString(Key::logWindowFrame), storedGeometryText(log));
}

}  // namespace
