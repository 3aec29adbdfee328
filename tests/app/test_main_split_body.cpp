// The main window's body: what each pane holds and the first layout.

#include "app/main_split_body.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QToolButton>

using namespace vorlane;

// Builds the body from five plain widgets and checks through outlets() where each one landed.
// Sizes and positions are read only once the window is exposed, when the first layout has been
// done.
TEST(MainSplitBody, PanesHoldPictureAndFactsTextsAndTable) {
    auto* picture = new QWidget;
    auto* facts = new QWidget;
    auto* history = new QWidget;
    auto* mameinfo = new QWidget;
    auto* table = new QWidget;
    MainSplitBody body(picture, facts, history, mameinfo, table);
    body.resize(900, 500);
    body.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&body));
    const auto& o = body.outlets();
    EXPECT_EQ(o.lowerSplit->widget(0), picture);
    EXPECT_EQ(o.lowerSplit->widget(1), facts);
    EXPECT_TRUE(o.firstSplit->isAncestorOf(o.lowerSplit));
    EXPECT_TRUE(o.firstSplit->isAncestorOf(o.dragView));
    // The outlet is the history widget itself, not a splitter around it, unlike the lower split,
    // which holds its two widgets as children.
    EXPECT_EQ(o.nestedSplit, history);
    EXPECT_EQ(o.secondSplit->widget(1), mameinfo);
    EXPECT_EQ(o.thirdSplit->widget(0), table);
    EXPECT_EQ(o.outerSplit->sizes()[0], 220);
    EXPECT_EQ(o.barButton->x(), o.secondSplit->x());
    EXPECT_EQ(body.delegate()->buttonImage(), "SeparateBar2");
    EXPECT_EQ(o.barButton->icon().name(), "SeparateBar2");
}
