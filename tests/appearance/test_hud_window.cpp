/*
 * Builds frameless HUD windows from style bits and checks their buttons, resize grip, painting and
 * mouse handling. Many tests take a shown window with blending switched on from makeWindow, then
 * either compare widget geometry, send mouse events, or render the frame by itself and read single
 * pixels. Others dress an existing widget with a HudFrame, or build the window from settings.
 * Coordinates are Qt's, with y growing downwards from the top edge.
 */
#include "appearance/hud_window.h"
#include "gui_helpers.h"
#include "settings/settings_color_qt.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QVBoxLayout>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// The first colour's alpha comes back in the pixel checks: 0.8 * 255 = 204 is what the body must
// show when the frame is blended.
const HudColors kColors{QColor::fromRgbF(0, 0, 0, 0.8f), QColor::fromRgbF(0.7f, 0.7f, 0.7f, 0.9f)};

// Blending is set explicitly because the alpha checks depend on it. The window is shown before it
// is returned, since Qt delivers the resize of a hidden widget when it is shown, and the geometry
// checks need that layout done.
std::unique_ptr<HudWindow> makeWindow(unsigned style, QSize size = {200, 100}) {
    auto w = std::make_unique<HudWindow>(style, kColors);
    w->frame()->setTranslucent(true);
    w->resize(size);
    w->show();
    return w;
}

}  // namespace

TEST(HudWindow, NoButtonsAndNoGripWithoutTheStyleBits) {
    auto w = makeWindow(0);
    EXPECT_TRUE(w->frame()->buttons().empty());
    EXPECT_EQ(w->resizeGrip(), nullptr);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(HudWindow, ResizableAloneGivesTheZoomButtonAtX46AndTheGrip) {
    auto w = makeWindow(ResizableStyle, {300, 200});
    ASSERT_EQ(w->frame()->buttons().size(), 1u);
    FrameButton* zoom = w->frame()->buttons()[0];
    EXPECT_EQ(zoom->image(), "bu_plus2");
    // Buttons stand 20 apart from x = 6, so the third place is 6 + 2 * 20 = 46. The zoom button
    // keeps that place even when the other two are absent.
    EXPECT_EQ(zoom->geometry(), QRect(46, 4, 14, 14));
    ASSERT_NE(w->resizeGrip(), nullptr);
    // The buttons keep their distance to the top edge.
    w->resize(300, 400);
    EXPECT_EQ(zoom->geometry(), QRect(46, 4, 14, 14));
    // QRect::bottomRight() is the last pixel inside, so a grip flush with the corner of a 300 by
    // 400 window ends at (299, 399).
    EXPECT_EQ(w->resizeGrip()->geometry().bottomRight(), QPoint(299, 399));
}

TEST(HudWindow, ButtonsCloseAndMinimise) {
    auto w = makeWindow(ClosableStyle | MiniaturizableStyle);
    ASSERT_EQ(w->frame()->buttons().size(), 2u);
    EXPECT_EQ(w->frame()->buttons()[0]->geometry(), QRect(6, 4, 14, 14));
    EXPECT_EQ(w->frame()->buttons()[1]->geometry(), QRect(26, 4, 14, 14));
    w->show();
    w->frame()->buttons()[1]->click();
    EXPECT_TRUE(w->windowState().testFlag(Qt::WindowMinimized));
    // Qt counts a minimised window as visible, so the check after this click can pass just through
    // the close button's work, not through the minimising before it.
    w->frame()->buttons()[0]->click();
    EXPECT_FALSE(w->isVisible());
}

TEST(HudWindow, OnlyTheTexturedVariantRoundsTheBottomCorners) {
    struct Case {
        unsigned style;
        bool bottomRounded;
    };
    for (const Case& c : {Case{ClosableStyle, false}, Case{ClosableStyle | TexturedBackgroundStyle, true}}) {
        auto w = makeWindow(c.style);
        // The window has the default size of 200 by 100, so 199 and 99 below are its last column
        // and row.
        const QImage image = renderAlone(w->frame());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << c.style;
        EXPECT_EQ(qAlpha(image.pixel(199, 0)), 0) << c.style;
        // A corner that is cut away has alpha 0; a square one shows the body, 0.8 * 255 = 204.
        const int bottomAlpha = c.bottomRounded ? 0 : 204;
        EXPECT_NEAR(qAlpha(image.pixel(0, 99)), bottomAlpha, 1) << c.style;
        EXPECT_NEAR(qAlpha(image.pixel(199, 99)), bottomAlpha, 1) << c.style;
        // The body in the frame colour, inside the corners too.
        EXPECT_NEAR(qAlpha(image.pixel(100, 60)), 204, 1);
        EXPECT_NEAR(qAlpha(image.pixel(7, 1)), c.style & TexturedBackgroundStyle ? 204 : 230, 30);
    }
}

TEST(HudWindow, PlainTitleBarIsDrawnLighterThanTheBody) {
    auto w = makeWindow(0);
    const QImage image = renderAlone(w->frame());
    const QRgb bar = image.pixel(190, 5), body = image.pixel(190, 60);
    // Premultiplied: 0.15 * 0.9 of 255 in each colour channel, alpha 0.9.
    EXPECT_NEAR(qAlpha(bar), 230, 1);
    // 0.15 * 0.9 * 255 = 34.4. Without the premultiplying it would be 0.15 * 255 = 38, outside the
    // tolerance.
    EXPECT_NEAR(qRed(bar), 34, 1);
    EXPECT_EQ(qRed(body), 0);
    EXPECT_NEAR(qAlpha(body), 204, 1);
}

TEST(HudWindow, WithoutBlendingTheFrameIsOpaqueAndShapedByAMask) {
    auto w = makeWindow(ClosableStyle);
    w->frame()->setTranslucent(false);
    EXPECT_FALSE(w->mask().isEmpty());
    // The top corner is cut out of the mask, while the bottom one stays in it because the textured
    // bit is not set.
    EXPECT_FALSE(w->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(w->mask().contains(QPoint(0, 99)));
    const QImage image = renderAlone(w->frame());
    EXPECT_EQ(qAlpha(image.pixel(100, 60)), 255);
    // The body colour is black, so red above 0 shows that the opaque colour is a mix with
    // something lighter and not black with its alpha raised.
    EXPECT_GT(qRed(image.pixel(100, 60)), 0);
    w->frame()->setTranslucent(true);
    EXPECT_TRUE(w->mask().isEmpty());
}

TEST(HudWindow, FormContentsLandInTheContentRectangle) {
    // A window whose form is already set up, dressed afterwards.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // With no margins of the layout's own, the label's final offset comes from the frame alone.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("history"), &window);
    layout->addWidget(label);
    auto* frame = new HudFrame(&window, ClosableStyle | ResizableStyle, kColors);
    window.resize(300, 200);
    window.show();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The frame keeps 1 at the left and right and 22 at the top: 300 - 2 = 298 wide and 200 - 22 =
    // 178 high, down to the bottom edge.
    EXPECT_EQ(label->geometry(), QRect(1, 22, 298, 178));
    EXPECT_EQ(frame->geometry(), window.rect());
    // Frame below the form, grip above it.
    const QObjectList& children = window.children();
    // Qt stacks siblings in child order, so a lower index lies further down. The frame was created
    // after the label and still has to come before it.
    EXPECT_LT(children.indexOf(frame), children.indexOf(label));
    EXPECT_GT(children.indexOf(frame->resizeGrip()), children.indexOf(label));
}

TEST(HudWindow, ColoursAreReadOnceAndChangedThroughTheSetters) {
    vorlane::test::TempSettings settings;
    settings->setColor(Key::windowColor, SettingsColor::grey(0.2, 0.5));
    HudWindow w(ClosableStyle, *settings);
    settings->setColor(Key::windowColor, SettingsColor::grey(0.9, 0.5));
    // The second setColor came after construction, so the frame must still hold the grey of 0.2.
    EXPECT_EQ(w.frame()->backgroundColor(), toQColor(SettingsColor::grey(0.2, 0.5)));
    w.frame()->setBackgroundColor(Qt::red);
    w.frame()->setTextColor(Qt::blue);
    EXPECT_EQ(w.frame()->backgroundColor(), QColor(Qt::red));
    EXPECT_EQ(w.frame()->textColor(), QColor(Qt::blue));
    EXPECT_TRUE(w.frame()->titleFont().bold());
    EXPECT_EQ(w.frame()->titleFont().pointSizeF(), 12);
}

TEST(HudWindow, TitleBarMovesAndGripResizes) {
    auto w = makeWindow(ResizableStyle, {300, 200});
    w->move(100, 100);
    w->show();
    // Read back instead of assumed to be (100, 100), so that the checks hold wherever the platform
    // puts the window.
    const QPoint start = w->pos();
    press(w->frame(), {150, 10});
    move(w->frame(), {180, 50});
    release(w->frame(), {180, 50});
    // From (150, 10) to (180, 50) the pointer covers (30, 40), and the window moves by just that.
    EXPECT_EQ(w->pos(), start + QPoint(30, 40));

    // A press below the title bar does not move the window.
    press(w->frame(), {150, 100});
    move(w->frame(), {100, 150});
    EXPECT_EQ(w->pos(), start + QPoint(30, 40));

    HudResizeGrip* grip = w->resizeGrip();
    press(grip, {10, 10});
    move(grip, {40, 30});
    release(grip, {40, 30});
    // The grip's points are its own: (10, 10) to (40, 30) adds 30 to the width of 300 and 20 to
    // the height of 200.
    EXPECT_EQ(w->size(), QSize(330, 220));
}
