// The aspect view's box and transform for the worked examples, and the
// view drawing a picture exactly into that box.

#include "media/aspect_box.h"
#include "media/aspect_view.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

using namespace vorlane;

namespace {

// Checks aspectBox against a table of worked examples, then checks AspectView, which draws by that
// geometry and moves its window when dragged. Each BoxCase row runs as one parameterized test,
// comparing the box and the transform with the expected numbers. The view tests render into an
// image and probe single pixels, or send mouse events directly to the view.
struct BoxCase {
    const char* name;
    int position;
    QSizeF picture;
    QRectF rect;
    QRectF box;     // expected x, y, w, h
    double sx, sy;  // expected scale
};

// In the first row 16:9 at 400 wide gives a height of 225, centred at (400 - 225) / 2 = 87.5, with
// scales 400 / 320 and 225 / 240. In the turned row the picture is taller than wide, so 4:3
// becomes 3:4 and 300 high gives 225 wide. In the offset row 90 high gives 160 wide, and x is 5 +
// (1000 - 160) / 2 = 425.
const BoxCase kCases[] = {
    {"16:9 wide picture in a square", 4, {320, 240}, {0, 0, 400, 400}, {0, 87.5, 400, 225}, 1.25, 15.0 / 16},
    {"4:3 turned for a vertical picture",
     3,
     {224, 288},
     {0, 0, 400, 300},
     {87.5, 0, 225, 300},
     225.0 / 224,
     300.0 / 288},
    {"own aspect", 0, {320, 240}, {0, 0, 400, 400}, {0, 50, 400, 300}, 1.25, 1.25},
    {"12:3 fills the width", 8, {320, 240}, {0, 0, 600, 200}, {0, 25, 600, 150}, 1.875, 0.625},
    {"exact tie takes the full width", 2, {100, 50}, {10, 20, 300, 300}, {10, 20, 300, 300}, 3, 6},
    {"full height, offset rectangle", 4, {320, 240}, {5, 7, 1000, 90}, {425, 7, 160, 90}, 0.5, 0.375},
    {"position without a ratio draws at the own aspect",
     5,
     {320, 240},
     {0, 0, 400, 400},
     {0, 50, 400, 300},
     1.25,
     1.25},
};

class AspectBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(AspectBoxTest, BoxScaleAndTranslation) {
    const BoxCase& c = GetParam();
    auto r = aspectBox(c.picture, c.rect, c.position);
    // An empty result ends the test here, because the lines below dereference it.
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ(r->box.x(), c.box.x());
    EXPECT_DOUBLE_EQ(r->box.y(), c.box.y());
    EXPECT_DOUBLE_EQ(r->box.width(), c.box.width());
    EXPECT_DOUBLE_EQ(r->box.height(), c.box.height());
    EXPECT_DOUBLE_EQ(r->transform.m11(), c.sx);
    EXPECT_DOUBLE_EQ(r->transform.m22(), c.sy);
    EXPECT_DOUBLE_EQ(r->transform.dx(), c.box.x());
    EXPECT_DOUBLE_EQ(r->transform.dy(), c.box.y());
    EXPECT_DOUBLE_EQ(r->transform.m12(), 0);
    EXPECT_DOUBLE_EQ(r->transform.m21(), 0);
    // The transform maps the whole picture onto the box.
    EXPECT_EQ(r->transform.mapRect(QRectF(QPointF(0, 0), c.picture)), r->box);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, AspectBoxTest, ::testing::ValuesIn(kCases), [](const auto& testCase) {
    // GoogleTest takes only letters, digits and underscores in these names, so "own aspect"
    // becomes "own_aspect". Names must still differ after the replacement.
    std::string n = testCase.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(AspectBox, NothingForAnEmptyPictureOrView) {
    // One zero side is enough for an empty result, first in the picture, then in the view's
    // rectangle.
    EXPECT_FALSE(aspectBox({0, 240}, {0, 0, 400, 400}, 0));
    EXPECT_FALSE(aspectBox({320, 240}, {0, 0, 0, 400}, 3));
}

// The view paints the picture into the box and leaves the rest transparent.
TEST(AspectView, DrawsIntoTheBoxOnly) {
    test::TempSettings settings;
    settings->setFloat(Key::aspectRatio, 4.0);
    AspectView view;
    view.setSettings(settings.store.get());
    view.resize(400, 400);
    QImage picture(320, 240, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    view.setImage(picture);
    EXPECT_EQ(view.rationum(), 4);

    QImage canvas(400, 400, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the widget's background off the canvas, so
    // pixels outside the box stay transparent.
    view.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    // The box runs from y = 87.5 to 312.5; the probes at 95, 80 and 320 keep clear of those
    // fractional edges.
    EXPECT_EQ(view.transform().dy(), 87.5);
    EXPECT_EQ(canvas.pixelColor(200, 200), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(200, 95), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(200, 80).alpha(), 0);   // above the box
    EXPECT_EQ(canvas.pixelColor(200, 320).alpha(), 0);  // below it
}

}  // namespace

namespace {

// Dragging the picture moves its window by the drag's distance.
TEST(AspectView, DraggingThePictureMovesTheWindow) {
    QWidget window;
    auto* view = new AspectView(&window);
    view->setGeometry(0, 0, 200, 150);
    window.move(100, 100);
    window.show();
    // Read back after showing, since the window system may not place the window exactly where
    // asked.
    const QPoint start = window.pos();
    auto send = [view](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        // The local position is worked out anew for each event, because the view travels with its
        // window during the drag.
        QMouseEvent e(type, QPointF(view->mapFromGlobal(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &e);
    };
    const QPoint g = view->mapToGlobal(QPoint(50, 50));
    send(QEvent::MouseButtonPress, g, Qt::LeftButton);
    send(QEvent::MouseMove, g + QPoint(30, 0), Qt::LeftButton);
    // Offsets count from the press point, so the window ends at (30, 20) from its start, not at
    // the sum of both moves.
    send(QEvent::MouseMove, g + QPoint(30, 20), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, g + QPoint(30, 20), Qt::NoButton);
    EXPECT_EQ(window.pos(), start + QPoint(30, 20));
    send(QEvent::MouseMove, g + QPoint(90, 90), Qt::NoButton);  // not dragging any more
    EXPECT_EQ(window.pos(), start + QPoint(30, 20));
}

}  // namespace
