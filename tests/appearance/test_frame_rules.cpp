/*
 * Checks the geometry and colour rules for the two window frames, the HUD one and the rounded
 * body, as plain functions without a widget. Rectangles and paths are laid out with y growing
 * upwards, and FlippedSpace turns them into Qt's downward y for painting. The style mask decides
 * which buttons, grip lines and HUD variant a window gets.
 */
#include "appearance/frame_rules.h"
#include "appearance/geometry.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace vorlane;

TEST(FlippedSpace, MirrorsPointsAndRectanglesInsideItsHeight) {
    const FlippedSpace space(100);
    EXPECT_EQ(space.toQt(QPointF(3, 0)), QPointF(3, 100));
    EXPECT_EQ(space.toQt(QPointF(3, 100)), QPointF(3, 0));
    // A bar at the top (y + h = 100) starts at Qt's y 0.
    EXPECT_EQ(space.toQt(QRectF(0, 78, 50, 22)), QRectF(0, 0, 50, 22));
    const QRectF r(7, 11, 13, 17);
    // A rectangle flips by its far edge: y 11 becomes 100 - 11 - 17 = 72, and the same step leads
    // back to 11.
    EXPECT_EQ(space.fromQt(space.toQt(r)), r);
    EXPECT_EQ(space.painterTransform().map(QPointF(5, 10)), QPointF(5, 90));
}

TEST(HudFrameRules, ContentAndFrameRectanglesAreExactInverses) {
    // The 3 x 22 frame is the tight case: its content is 1 wide and 0 high, and must still lead
    // back to the frame.
    for (const QRectF& frame : {QRectF(0, 0, 450, 400), QRectF(-20.5, 13.25, 3, 22), QRectF(100, 900, 240.75, 247.5)}) {
        EXPECT_EQ(frameRectForContentRect(contentRectForFrameRect(frame)), frame);
        EXPECT_EQ(contentRectForFrameRect(frameRectForContentRect(frame)), frame);
    }
    // One point goes at either side and 22 at the top; y stays because the bottom edge has no
    // border.
    EXPECT_EQ(contentRectForFrameRect(QRectF(10, 20, 300, 200)), QRectF(11, 20, 298, 178));
}

TEST(HudFrameRules, TexturedBitChoosesTheTexturedVariant) {
    EXPECT_EQ(hudVariantForStyleMask(2 | 4 | 8), HudVariant::Plain);
    EXPECT_EQ(hudVariantForStyleMask(256), HudVariant::Textured);
    // The other style bits must not hide the textured one.
    EXPECT_EQ(hudVariantForStyleMask(256 | 15), HudVariant::Textured);
}

TEST(HudFrameRules, ButtonsFollowTheStyleBits) {
    EXPECT_TRUE(hudFrameButtons(0, 300).empty());
    EXPECT_TRUE(hudFrameButtons(1 | 256, 300).empty());

    const auto zoomOnly = hudFrameButtons(ResizableStyle, 300);
    ASSERT_EQ(zoomOnly.size(), 1u);
    EXPECT_EQ(zoomOnly[0].action, FrameButtonAction::Zoom);
    EXPECT_EQ(zoomOnly[0].image, "bu_plus2");
    // Zoom keeps the third place even when it is alone; the row does not close up. Its y is 300 -
    // 18.
    EXPECT_EQ(zoomOnly[0].frame, QRectF(46, 282, 14, 14));

    const auto all = hudFrameButtons(ClosableStyle | MiniaturizableStyle | ResizableStyle, 300);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].image, "bu_close2");
    EXPECT_EQ(all[0].frame, QRectF(6, 282, 14, 14));
    EXPECT_EQ(all[1].image, "bu_minus2");
    EXPECT_EQ(all[1].frame, QRectF(26, 282, 14, 14));
}

TEST(HudFrameRules, GripOnlyForResizableStyles) {
    EXPECT_TRUE(resizeGripSegments(ClosableStyle | MiniaturizableStyle, 200).empty());
    const auto plain = resizeGripSegments(ResizableStyle, 200);
    ASSERT_EQ(plain.size(), 3u);
    // The grip is measured from the right edge: this line starts 2 points inside the width of 200,
    // the textured ones below start 6 inside.
    EXPECT_EQ(plain[2], QLineF(198, 12, 187, 2));
    const auto textured = resizeGripSegments(ResizableStyle | TexturedBackgroundStyle, 200);
    ASSERT_EQ(textured.size(), 4u);
    EXPECT_EQ(textured[0], QLineF(194, 8, 191, 6));
    EXPECT_EQ(textured[3], QLineF(194, 20, 179, 6));
}

TEST(HudFrameRules, PlainTitleBarIsALighterMoreOpaqueBand) {
    float r, g, b, a;
    // The plain bar adds 0.15 to red, green and blue and 0.1 to the opacity. The tolerance covers
    // QColor's rounding to 16-bit components.
    titleBarColor(QColor::fromRgbF(0, 0, 0, 0.8f), HudVariant::Plain).getRgbF(&r, &g, &b, &a);
    EXPECT_NEAR(r, 0.15, 1e-4);
    EXPECT_NEAR(g, 0.15, 1e-4);
    EXPECT_NEAR(b, 0.15, 1e-4);
    EXPECT_NEAR(a, 0.9, 1e-4);
    // Each component is limited to 1.0.
    titleBarColor(QColor::fromRgbF(0.95f, 0.5f, 1.0f, 0.95f), HudVariant::Plain).getRgbF(&r, &g, &b, &a);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_NEAR(g, 0.65, 1e-4);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    const QColor c = QColor::fromRgbF(0.2f, 0.3f, 0.4f, 0.5f);
    // The textured variant takes the colour unchanged.
    EXPECT_EQ(titleBarColor(c, HudVariant::Textured), c);
}

TEST(HudFrameRules, ClippingPathRoundsTopCornersOnlyUnlessTextured) {
    const QRectF f(0, 0, 100, 60);  // top edge at y 60
    const QPainterPath plain = hudClippingPath(f, HudVariant::Plain);
    const QPainterPath textured = hudClippingPath(f, HudVariant::Textured);
    // Just inside each corner: cut off where the corner is rounded.
    const QPointF topLeft(0.6, 59.4), topRight(99.4, 59.4), bottomLeft(0.6, 0.6), bottomRight(99.4, 0.6);
    // With a radius of 6.5 the arc's centre is (6.5, 53.5); this point lies about 8.3 away from it
    // and so falls outside.
    EXPECT_FALSE(plain.contains(topLeft));
    EXPECT_FALSE(plain.contains(topRight));
    EXPECT_TRUE(plain.contains(bottomLeft));
    EXPECT_TRUE(plain.contains(bottomRight));
    for (const QPointF& corner : {topLeft, topRight, bottomLeft, bottomRight}) EXPECT_FALSE(textured.contains(corner));
    // The arcs meet the edges 6.5 points from the corners.
    EXPECT_TRUE(plain.contains(QPointF(6.6, 59.5)));
    EXPECT_TRUE(plain.contains(QPointF(50, 30)));
    EXPECT_EQ(plain.boundingRect(), f);
}

TEST(HudFrameRules, TangentArcMeetsBothLinesAtTheRadius) {
    QPainterPath path;
    path.moveTo(50, 0);
    // The arc leaves the first line at (90, 0), 10 before the corner, and the path draws the
    // straight part up to there itself.
    appendTangentArc(path, QPointF(100, 0), QPointF(100, 50), 10);
    // Ends on the second line, 10 points from the corner.
    EXPECT_NEAR(path.currentPosition().x(), 100, 1e-9);
    EXPECT_NEAR(path.currentPosition().y(), 10, 1e-9);
    // The arc's middle lies at distance 10 from the centre (90, 10).
    const QPointF mid = path.pointAtPercent(0.9);
    // The straight part is 40 long and the arc about 15.7, so 90 percent of the path is well into
    // the arc.
    EXPECT_GT(mid.x(), 90);
    EXPECT_LT(mid.y(), 10);

    QPainterPath square;
    square.moveTo(0, 0);
    // A radius of zero gives a sharp corner: the path ends on the corner itself.
    appendTangentArc(square, QPointF(10, 0), QPointF(10, 10), 0);
    EXPECT_EQ(square.currentPosition(), QPointF(10, 0));
}

TEST(RoundedBodyRules, PathUsesTheHalfPointOffsetsAndTruncations) {
    const QPainterPath path = roundedBodyPath(QRectF(0, 0, 240, 81));
    // left 0, bottom 0, right 240, top 81, middles 120 and 41.
    EXPECT_EQ(path.elementAt(0).x, 120);
    EXPECT_EQ(path.elementAt(0).y, 0);
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 240, 81));
    // Both points are inside the bounds but cut off by the rounding; (15.5, 1) is far enough along
    // the bottom edge to be inside.
    EXPECT_FALSE(path.contains(QPointF(1, 1)));
    EXPECT_FALSE(path.contains(QPointF(239, 80)));
    EXPECT_TRUE(path.contains(QPointF(15.5, 1)));
    // A fractional bounds expands to whole numbers first.
    EXPECT_EQ(roundedBodyPath(QRectF(0.3, 0.3, 99.2, 49.2)).boundingRect(), QRectF(0, 0, 100, 50));
}

TEST(RoundedBodyRules, ButtonsSitBelowTheTopEdge) {
    const auto buttons = roundedBodyButtons(81);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].image, "bu_close2");
    // 81 - 23 = 58, which leaves 9 points between the button and the top edge.
    EXPECT_EQ(buttons[0].frame, QRectF(8, 58, 14, 14));
    EXPECT_EQ(buttons[1].image, "bu_minus2");
    EXPECT_EQ(buttons[1].frame, QRectF(28, 58, 14, 14));
}

// The shade for a see-through black is fixed just as a range, while a colour that is already
// opaque must come back as it is.
TEST(FrameColors, OpaqueFallbackIsDarkButNotBlack) {
    const QColor c = opaqueFallbackColor(QColor::fromRgbF(0, 0, 0, 0.8f));
    EXPECT_EQ(c.alpha(), 255);
    EXPECT_GT(c.red(), 0);
    EXPECT_LT(c.red(), 40);
    EXPECT_EQ(opaqueFallbackColor(QColor(200, 100, 50)), QColor(200, 100, 50));
}
