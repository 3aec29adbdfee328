#include "appearance/hud_window.h"
#include "appearance/small_views.h"
#include "appearance/transparent_window.h"
#include "gui_helpers.h"
#include "settings/color_well.h"
#include "settings/settings_binding.h"
#include "test_support.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorlane;
using namespace vorlane::test;

namespace {

class TransparentWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.setTranslucent(true);
        window.setGeometry(200, 300, 240, 80);
        window.show();
    }
    TransparentWindow window;
};

}  // namespace

TEST_F(TransparentWindowTest, PressNearTheBottomRightStartsAResizeElsewhereAMove) {
    const qreal w = window.width(), h = window.height();
    struct Case {
        QPointF bottomLeft;
        bool resizes;
    };
    for (const Case& c : {Case{{w - 18, 2}, true}, Case{{w - 2, 2}, false}, Case{{w - 19, 2}, false}}) {
        // Window point (x, y) from the bottom left is Qt's (x, h - y).
        const QPointF local(c.bottomLeft.x(), h - c.bottomLeft.y());
        press(&window, local);
        EXPECT_EQ(window.dragState().isResizing(), c.resizes) << c.bottomLeft.x();
        EXPECT_EQ(window.dragState().isDragging(), !c.resizes) << c.bottomLeft.x();
        release(&window, local);
        EXPECT_FALSE(window.dragState().isResizing() || window.dragState().isDragging());
    }
}

TEST_F(TransparentWindowTest, MovingUpStopsBelowTheTopOfTheAvailableArea) {
    const int top = QGuiApplication::primaryScreen()->availableGeometry().top();
    press(&window, {50, 40});
    move(&window, {80, -2000});
    EXPECT_EQ(window.y(), top);
    EXPECT_EQ(window.x(), 230);
    // Down and sideways nothing limits it.
    move(&window, {-300, 2000});
    EXPECT_EQ(window.pos(), QPoint(230 - 300 - 50, top + 2000 - 40));
    release(&window, {0, 0});
}

TEST_F(TransparentWindowTest, ResizeHeightLimitsKeepTheTopEdge) {
    window.setMinimumFrameSize(QSizeF(100, 80));
    window.setMaximumFrameSize(QSizeF(400, 300));
    const QPointF spot(window.width() - 10, window.height() - 5);
    press(&window, spot);
    ASSERT_TRUE(window.dragState().isResizing());
    move(&window, spot + QPointF(0, -500));
    EXPECT_EQ(window.geometry(), QRect(200, 300, 240, 58));
    move(&window, spot + QPointF(30, 1000));
    EXPECT_EQ(window.geometry(), QRect(200, 300, 270, 277));
    release(&window, spot);
}

TEST(RoundedView2, ButtonsAndShortcutsActOnTheWindow) {
    TransparentWindow window;
    auto* body = new RoundedView2(QColor::fromRgbF(0, 0, 0, 0.75f), &window);
    window.resize(240, 81);
    body->resize(240, 81);
    EXPECT_EQ(body->closeButton()->geometry(), QRect(8, 9, 14, 14));
    EXPECT_EQ(body->minimizeButton()->geometry(), QRect(28, 9, 14, 14));
    EXPECT_EQ(body->borderWidth(), 0);

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMinimized));
    window.showNormal();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

TEST(RoundedView2, FillsARoundedRectangleOverWhatLiesBeneath) {
    TransparentWindow window;
    window.setTranslucent(true);
    auto* body = new RoundedView2(QColor::fromRgbF(0, 0, 0, 0.75f), &window);
    body->resize(240, 81);
    window.show();
    const QImage image = renderAlone(body);
    for (const QPoint corner : {QPoint(0, 0), QPoint(239, 0), QPoint(0, 80), QPoint(239, 80)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_NEAR(qAlpha(image.pixel(120, 40)), 191, 1);
    EXPECT_NEAR(qAlpha(image.pixel(120, 1)), 191, 1);

    // Without blending: an opaque body and a window mask of its shape.
    TransparentWindow opaque;
    opaque.setTranslucent(false);
    opaque.resize(240, 81);
    auto* solid = new RoundedView2(QColor::fromRgbF(0, 0, 0, 0.75f), &opaque);
    solid->setGeometry(opaque.rect());
    opaque.show();
    EXPECT_FALSE(opaque.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(opaque.mask().contains(QPoint(120, 40)));
    EXPECT_EQ(qAlpha(renderAlone(solid).pixel(120, 40)), 255);
}

TEST(BodyColorController, ResetRecoloursTheBodyWithTheWellsColour) {
    TempSettings settings;
    settings->setColor("WindowColor", SettingsColor::rgb(0.8, 0.1, 0.1, 0.9));
    ColorWell well;
    bindColorWell(&well, *settings, "WindowColor");
    RoundedView2 body(*settings);
    BodyColorController controller(&well, &body);
    EXPECT_EQ(body.backgroundColor(), SettingsColor::rgb(0.8, 0.1, 0.1, 0.9).toQColor());

    // The user picks a colour: the body follows.
    emit well.colorChanged(SettingsColor::grey(0.5, 0.6));
    EXPECT_EQ(body.backgroundColor(), SettingsColor::grey(0.5, 0.6).toQColor());

    // The reset puts the well back on the initial value; the reset's
    // notification then re-colours the body from the well.
    settings->revertToInitialValues();
    controller.changeDefaultColor();
    EXPECT_EQ(body.backgroundColor(), SettingsColor::grey(0.0, 0.8).toQColor());
}
