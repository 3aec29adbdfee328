/*
 * Checks the arithmetic of dragging a borderless window, without any widget. A press records the
 * window's frame and the pointer and chooses between moving and resizing; later drags turn a
 * pointer position into a new frame, or into nothing when there is no change to make; a release
 * forgets it all. Points are in screen coordinates with y growing upwards, so a frame's top edge
 * is y + height.
 */
#include "appearance/borderless_drag.h"

#include <gtest/gtest.h>

using namespace vorlane;

namespace {

struct SpotCase {
    QPointF point;
    bool resizes;
};

}  // namespace

// The square is 16 by 16 and half open: x from W - 18 up to but not including W - 2, y from 2 up
// to but not including 18.
TEST(BorderlessDrag, ResizeSpotIsTheSquareNearTheBottomRight) {
    const qreal w = 240;
    for (const SpotCase& c :
         {SpotCase{{w - 18, 2}, true}, SpotCase{{w - 2, 2}, false}, SpotCase{{w - 19, 2}, false},
          SpotCase{{w - 3, 17.9}, true}, SpotCase{{w - 10, 18}, false}, SpotCase{{w - 10, 1.9}, false}}) {
        EXPECT_EQ(BorderlessDrag::isInResizeSpot(c.point, w), c.resizes) << c.point.x() << "," << c.point.y();
    }
}

TEST(BorderlessDrag, PressChoosesResizeOrMoveAndReleaseClearsEverything) {
    const QRectF frame(100, 200, 240, 80);
    BorderlessDrag drag;
    drag.press(QPointF(100 + 240 - 18, 202), frame);  // window point (W - 18, 2)
    EXPECT_TRUE(drag.isResizing());
    EXPECT_FALSE(drag.isDragging());
    EXPECT_EQ(drag.initialLocation(), QPointF(222, 2));
    EXPECT_EQ(drag.startWindowFrame(), frame);

    // A second press without a release replaces the first one's mode.
    drag.press(QPointF(100 + 240 - 2, 202), frame);
    EXPECT_FALSE(drag.isResizing());
    EXPECT_TRUE(drag.isDragging());
    drag.press(QPointF(100 + 240 - 19, 202), frame);
    EXPECT_TRUE(drag.isDragging());

    drag.release();
    EXPECT_FALSE(drag.isResizing());
    EXPECT_FALSE(drag.isDragging());
    EXPECT_EQ(drag.startWindowFrame(), QRectF());
    EXPECT_EQ(drag.startLocation(), QPointF());
    EXPECT_FALSE(drag.drag(QPointF(0, 0), frame, {}, 1000).has_value());
}

TEST(BorderlessDrag, DragWithoutPressChangesNothing) {
    BorderlessDrag drag;
    EXPECT_FALSE(drag.drag(QPointF(50, 50), QRectF(0, 0, 100, 100), {}, 1000).has_value());
}

TEST(BorderlessDrag, MoveStopsAtTheTopLimitOnlyGoingUp) {
    const QRectF frame(100, 500, 240, 80);
    BorderlessDrag drag;
    drag.press(QPointF(150, 540), frame);
    const qreal topLimit = 878;
    // Far up: the top edge rests on the limit, x still follows.
    auto step = drag.drag(QPointF(170, 1540), frame, {}, topLimit);
    ASSERT_TRUE(step);
    EXPECT_FALSE(step->resized);
    EXPECT_EQ(step->frame, QRectF(120, topLimit - 80, 240, 80));
    // Down and sideways, also off the screen: free.
    step = drag.drag(QPointF(-500, -900), frame, {}, topLimit);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->frame, QRectF(-550, -940, 240, 80));
}

TEST(BorderlessDrag, ResizeKeepsTheTopEdge) {
    const QRectF frame(100, 500, 240, 80);  // top edge at 580
    BorderlessDrag drag;
    drag.press(QPointF(100 + 230, 505), frame);
    ASSERT_TRUE(drag.isResizing());
    // 30 to the right widens 240 to 270; 40 down raises the height from 80 to 120, and y drops to
    // 460 to keep the top at 580.
    const auto step = drag.drag(QPointF(100 + 230 + 30, 505 - 40), frame, {}, 878);
    ASSERT_TRUE(step);
    EXPECT_TRUE(step->resized);
    EXPECT_EQ(step->frame, QRectF(100, 460, 270, 120));
    EXPECT_EQ(step->frame.y() + step->frame.height(), 580);
}

// The same press serves all three drags, so sizes are worked out from the frame at the press and
// do not add up from drag to drag.
TEST(BorderlessDrag, HeightLimitsUse22And23AndKeepTheTopEdge) {
    const QRectF frame(0, 500, 240, 100);  // top edge at 600
    const BorderlessDrag::Limits limits{QSizeF(100, 80), QSizeF(400, 300)};
    BorderlessDrag drag;
    drag.press(QPointF(230, 505), frame);

    // Far up (smaller): stops at 80 - 22 = 58, width at 100.
    auto step = drag.drag(QPointF(0, 900), frame, limits, 2000);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->frame.height(), 58);
    EXPECT_EQ(step->frame.width(), 100);
    EXPECT_EQ(step->frame.y() + step->frame.height(), 600);

    // Far down (larger): stops at 300 - 23 = 277, width at 400.
    step = drag.drag(QPointF(2000, -900), frame, limits, 2000);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->frame.height(), 277);
    EXPECT_EQ(step->frame.width(), 400);
    EXPECT_EQ(step->frame.y() + step->frame.height(), 600);

    // No limits (zero): nothing clamps.
    step = drag.drag(QPointF(230, 905), frame, {}, 2000);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->frame.height(), -300);
}

TEST(BorderlessDrag, ResizeToTheCurrentFrameDoesNothing) {
    const QRectF frame(0, 500, 240, 100);
    BorderlessDrag drag;
    drag.press(QPointF(230, 505), frame);
    EXPECT_FALSE(drag.drag(QPointF(230, 505), frame, {}, 2000).has_value());
    // Clamped to the frame it already has: also nothing.
    const QRectF atMinimum(0, 542, 100, 58);
    // The result is compared with the frame passed in, not the one at the press: the clamped 100 x
    // 58 with its top at 600 is this very frame.
    EXPECT_FALSE(drag.drag(QPointF(0, 900), atMinimum, {QSizeF(100, 80), QSizeF()}, 2000).has_value());
}
