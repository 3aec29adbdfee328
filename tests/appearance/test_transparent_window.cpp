/*
 * Tests borderless windows that are moved and resized by pressing on their own surface, and the
 * rounded body that dresses them. TransparentWindow is attached to a plain widget as a child; a
 * press starts either a move or a resize, which its drag state holds until the release.
 * dressAsRoundedWindow() sets up the body together with such a helper and passes the window's size
 * limits on. BodyColorController keeps the body's colour in step with a colour well.
 */
#include "appearance/hud_window.h"
#include "appearance/small_views.h"
#include "appearance/transparent_window.h"
#include "gui_helpers.h"
#include "settings/color_well.h"
#include "settings/settings_binding.h"
#include "settings/settings_color_qt.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace vorlane;
using namespace vorlane::test;

namespace {

class TransparentWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        borderless->setTranslucent(true);
        // The numbers expected in this fixture's tests start from here: left 200, top 300, 240
        // wide and 80 high.
        window.setGeometry(200, 300, 240, 80);
        window.show();
    }
    QWidget window;
    // A child of the window, which deletes it; the fixture keeps just a pointer.
    TransparentWindow* borderless = new TransparentWindow(&window);
};

}  // namespace

TEST_F(TransparentWindowTest, PressNearTheBottomRightStartsAResizeElsewhereAMove) {
    const qreal w = window.width(), h = window.height();
    struct Case {
        QPointF bottomLeft;
        bool resizes;
    };
    // With a width of 240 the three x values are 222, 238 and 221. The resize spot takes in 222
    // but neither 221 nor 238, so it ends short of the window's right edge, and a press there
    // moves the window.
    for (const Case& c : {Case{{w - 18, 2}, true}, Case{{w - 2, 2}, false}, Case{{w - 19, 2}, false}}) {
        // Window point (x, y) from the bottom left is Qt's (x, h - y).
        const QPointF local(c.bottomLeft.x(), h - c.bottomLeft.y());
        press(&window, local);
        EXPECT_EQ(borderless->dragState().isResizing(), c.resizes) << c.bottomLeft.x();
        EXPECT_EQ(borderless->dragState().isDragging(), !c.resizes) << c.bottomLeft.x();
        release(&window, local);
        // The release must clear both states, or the next case would start in the middle of a
        // drag.
        EXPECT_FALSE(borderless->dragState().isResizing() || borderless->dragState().isDragging());
    }
}

TEST_F(TransparentWindowTest, MovingUpStopsBelowTheTopOfTheAvailableArea) {
    const int top = QGuiApplication::primaryScreen()->availableGeometry().top();
    press(&window, {50, 40});
    // The window was grabbed at (50, 40), so x becomes 200 + 80 - 50 = 230. For y, 300 - 2000 - 40
    // is far above the screen and is held at the top of the available area.
    move(&window, {80, -2000});
    EXPECT_EQ(window.y(), top);
    EXPECT_EQ(window.x(), 230);
    // Down and sideways nothing limits it.
    move(&window, {-300, 2000});
    // The point is relative to the window where it now stands, (230, top), and the grab point is
    // taken off again: x = 230 - 300 - 50 = -120, which is allowed to leave the screen.
    EXPECT_EQ(window.pos(), QPoint(230 - 300 - 50, top + 2000 - 40));
    release(&window, {0, 0});
}

TEST_F(TransparentWindowTest, ResizeHeightLimitsKeepTheTopEdge) {
    borderless->setMinimumFrameSize(QSizeF(100, 80));
    borderless->setMaximumFrameSize(QSizeF(400, 300));
    // With the window at 240 by 80 this is (230, 75), inside the resize spot.
    const QPointF spot(window.width() - 10, window.height() - 5);
    press(&window, spot);
    ASSERT_TRUE(borderless->dragState().isResizing());
    move(&window, spot + QPointF(0, -500));
    // The frame limits are not the final heights: a minimum of 80 ends at 58, and a maximum of 300
    // at 277 below. The top stays at 300 in both cases, so just the bottom edge moves.
    EXPECT_EQ(window.geometry(), QRect(200, 300, 240, 58));
    move(&window, spot + QPointF(30, 1000));
    // The width is within its limits and takes the full 30: 240 + 30 = 270. Both moves count from
    // the press, not from each other.
    EXPECT_EQ(window.geometry(), QRect(200, 300, 270, 277));
    release(&window, spot);
}

TEST(RoundedBody, ButtonsAndShortcutsActOnTheWindow) {
    QWidget window;
    TempSettings settings;
    RoundedBody* body = dressAsRoundedWindow(&window, *settings);
    window.resize(240, 81);
    window.show();
    EXPECT_EQ(body->geometry(), window.rect());
    // A dressed window starts out black at 0.75, which is not the 0.8 that windowColor goes back
    // to in the reset test further down.
    EXPECT_EQ(body->backgroundColor(), toQColor(SettingsColor::grey(0.0, 0.75)));
    EXPECT_EQ(body->closeButton()->geometry(), QRect(8, 9, 14, 14));
    EXPECT_EQ(body->minimizeButton()->geometry(), QRect(28, 9, 14, 14));
    EXPECT_EQ(body->borderWidth(), 0);

    window.activateWindow();
    // Qt runs a window's shortcuts just while it is active, so the key must not be sent before the
    // activation has arrived.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMinimized));
    // Minimising took the window out of use, so it is restored and made active again before the
    // second shortcut.
    window.showNormal();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

TEST(RoundedBody, TheDressedWindowsLimitsReachTheResizeRule) {
    // Its maximum height less 23 stops a resize from the bottom-right spot,
    // the top edge staying where it was.
    QWidget window;
    // The limits are set before the window is dressed, as dressing is what hands them to the
    // resize rule.
    window.setMinimumSize(120, 60);
    window.setMaximumSize(500, 200);
    TempSettings settings;
    dressAsRoundedWindow(&window, *settings);
    auto* borderless = window.findChild<TransparentWindow*>();
    ASSERT_NE(borderless, nullptr);
    EXPECT_EQ(borderless->frameLimits().maximum, QSizeF(500, 200));
    EXPECT_EQ(borderless->frameLimits().minimum, QSizeF(120, 60));
    // From a height of 100 the pull of 1000 would go far past the limit; it ends at 200 - 23 =
    // 177.
    window.setGeometry(200, 300, 240, 100);
    window.show();
    const QPointF spot(window.width() - 10, window.height() - 5);
    press(&window, spot);
    move(&window, spot + QPointF(0, 1000));
    EXPECT_EQ(window.geometry(), QRect(200, 300, 240, 177));
    release(&window, spot);
}

TEST(RoundedBody, FillsARoundedRectangleOverWhatLiesBeneath) {
    QWidget window;
    (new TransparentWindow(&window))->setTranslucent(true);
    auto* body = new RoundedBody(QColor::fromRgbF(0, 0, 0, 0.75f), &window);
    body->resize(240, 81);
    window.show();
    const QImage image = renderAlone(body);
    for (const QPoint corner : {QPoint(0, 0), QPoint(239, 0), QPoint(0, 80), QPoint(239, 80)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    // 0.75 * 255 = 191.25. The same value is expected in row 1, so the body has no lighter title
    // bar at its top.
    EXPECT_NEAR(qAlpha(image.pixel(120, 40)), 191, 1);
    EXPECT_NEAR(qAlpha(image.pixel(120, 1)), 191, 1);

    // Without blending: an opaque body and a window mask of its shape.
    QWidget opaque;
    (new TransparentWindow(&opaque))->setTranslucent(false);
    opaque.resize(240, 81);
    auto* solid = new RoundedBody(QColor::fromRgbF(0, 0, 0, 0.75f), &opaque);
    solid->setGeometry(opaque.rect());
    opaque.show();
    EXPECT_FALSE(opaque.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(opaque.mask().contains(QPoint(120, 40)));
    // The colour's alpha of 0.75 must not reach the picture when blending is off.
    EXPECT_EQ(qAlpha(renderAlone(solid).pixel(120, 40)), 255);
}

TEST(BodyColorController, ResetRecoloursTheBodyWithTheWellsColour) {
    TempSettings settings;
    settings->setColor(Key::windowColor, SettingsColor::rgb(0.8, 0.1, 0.1, 0.9));
    ColorWell well;
    // Bound before the controller is made, so the well already holds the stored colour when the
    // two are connected.
    bindColorWell(&well, *settings, Key::windowColor);
    RoundedBody body(*settings);
    BodyColorController controller(&well, &body);
    EXPECT_EQ(body.backgroundColor(), toQColor(SettingsColor::rgb(0.8, 0.1, 0.1, 0.9)));

    // The user picks a colour: the body follows.
    emit well.colorChanged(SettingsColor::grey(0.5, 0.6));
    EXPECT_EQ(body.backgroundColor(), toQColor(SettingsColor::grey(0.5, 0.6)));

    // The reset puts the well back on the initial value; the reset's
    // notification then re-colours the body from the well.
    settings->revertToInitialValues();
    // Has to follow the revert, because it copies the well's colour; called earlier, it would give
    // the body the old one again.
    controller.changeDefaultColor();
    EXPECT_EQ(body.backgroundColor(), toQColor(SettingsColor::grey(0.0, 0.8)));
}

TEST_F(TransparentWindowTest, PressesThatNoControlTakesReachTheWindow) {
    auto* label = new QLabel(QStringLiteral("SDLMAME :"), &window);
    auto* button = new QPushButton(QStringLiteral("Run"), &window);
    label->setGeometry(10, 10, 80, 20);
    button->setGeometry(100, 10, 60, 24);
    // Children added to a window that is already visible stay hidden until they are shown
    // themselves.
    label->show();
    button->show();
    // A label ignores mouse presses, so this one counts as a press on the window. The pointer then
    // covers (20, 10), which takes the window from (200, 300) to (220, 310).
    press(label, {5, 5});
    EXPECT_TRUE(borderless->dragState().isDragging());
    move(label, {25, 15});
    release(label, {25, 15});
    EXPECT_EQ(window.pos(), QPoint(220, 310));
    // A push button accepts the press for itself, so no drag may begin.
    press(button, {5, 5});
    EXPECT_FALSE(borderless->dragState().isDragging());
    release(button, {5, 5});
}
