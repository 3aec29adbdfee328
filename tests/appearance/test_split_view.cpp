/*
 * Drives the animated split view and its delegate: collapsing the first pane, hiding the middle
 * one, dragging dividers, and widening the window instead of squeezing a pane. The delegate
 * receives the panes as Outlets and answers the questions of policy, while SplitView does the
 * moving and reports a status for each pane; the bar button and the menu items follow from that.
 * Animations need the event loop, so a test has to wait for their end before it reads final sizes.
 * The last test checks how MainSplitBody arranges five ready widgets.
 */
#include "appearance/main_split_body.h"
#include "appearance/split_view.h"
#include "gui_helpers.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QHBoxLayout>
#include <QTest>
#include <QToolButton>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// The main window's body: three panes side by side, the middle and the
// third ones split again, a drag handle in the first pane and the button.
class SplitViewTest : public ::testing::Test {
protected:
    // The panes are filled and sized before the delegate is made, so it starts from a complete
    // arrangement with the first pane 150 wide.
    void SetUp() override {
        window.resize(800, 400);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(outer);
        first->setMinimumWidth(60);
        // A strip along the bottom of the first pane, which is 400 high: rows 380 to 399, over the
        // pane's full width of 150.
        dragView->setGeometry(0, 380, 150, 20);
        secondSplit->addWidget(nested);
        secondSplit->addWidget(new QWidget);
        thirdSplit->addWidget(new QWidget);
        thirdSplit->addWidget(lowerSplit);
        lowerSplit->addWidget(new QWidget);
        lowerSplit->addWidget(new QWidget);
        outer->addWidget(first);
        outer->addWidget(secondSplit);
        outer->addWidget(thirdSplit);
        // The sizes add up to 790 and so leave room for the two dividers in a window 800 wide.
        outer->setSizes({150, 250, 390});
        secondSplit->setSizes({200, 200});
        button->setGeometry(0, 40, 12, 48);
        // Outlets is filled by position. Four of these values are SplitView pointers, so two of
        // them swapped would still compile and give the delegate the wrong panes.
        delegate = std::make_unique<SplitViewDelegate>(
            SplitViewDelegate::Outlets{first, secondSplit, thirdSplit, lowerSplit, outer, button, dragView, nested});
        // Read anew at each call, so a test changes the modifiers member in place of holding down
        // a key.
        delegate->setModifierSource([this] { return modifiers; });
        delegate->setMenuActions(&collapseItem, &middleItem);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    int firstWidth() const { return outer->sizes()[0]; }
    // The limit of 3000 ms is well above the longest animation used here, 1000 ms. On a timeout,
    // ASSERT_TRUE leaves just this helper, and the calling test carries on.
    void waitForAnimation() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !outer->isAnimating(); }, 3000));
    }

    // The order of these members matters. The window comes first because others take it as parent,
    // and the delegate comes after the widgets and actions it points to, so it is destroyed before
    // them.
    QWidget window;
    SplitView* outer = new SplitView(Qt::Horizontal, &window);
    QWidget* first = new QWidget;
    QWidget* dragView = new QWidget(first);
    SplitView* secondSplit = new SplitView(Qt::Vertical);
    QWidget* nested = new QWidget;
    SplitView* thirdSplit = new SplitView(Qt::Vertical);
    SplitView* lowerSplit = new SplitView(Qt::Horizontal);
    QToolButton* button = new QToolButton(&window);
    QAction collapseItem{QStringLiteral("Collapse First Split")};
    QAction middleItem{QStringLiteral("Hide Middle Split")};
    std::unique_ptr<SplitViewDelegate> delegate;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

}  // namespace

TEST_F(SplitViewTest, FirstAndNestedPanesKeepTheirSizeWhenTheWindowIsResized) {
    const int before = firstWidth();
    const int nestedBefore = nested->height();
    window.resize(1000, 500);
    EXPECT_EQ(firstWidth(), before);
    EXPECT_EQ(nested->height(), nestedBefore);
    // The first pane keeps its width, so the 200 added to the window must go to the panes beyond
    // it, and the third one has to grow.
    EXPECT_GT(thirdSplit->width(), 390);
}

TEST_F(SplitViewTest, ButtonSitsAtTheMiddlePanesLeftEdgeAndFollowsItWhenHidden) {
    EXPECT_EQ(button->x(), secondSplit->x());
    EXPECT_EQ(button->y(), 40);
    // The third pane moves when the splitter lays itself out again, hence the wait below. With the
    // first pane 150 wide at x = 0, right() is 149, so the third is expected at 150 plus one
    // handle width.
    delegate->toggleMiddlePane();
    EXPECT_TRUE(secondSplit->isHidden());
    EXPECT_EQ(middleItem.text(), "Show Middle Split");
    // The third pane follows the first directly; the button goes with it.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return thirdSplit->x() == first->geometry().right() + 1 + outer->handleWidth(); }, 5000));
    EXPECT_EQ(button->x(), thirdSplit->x());
    delegate->toggleMiddlePane();
    EXPECT_FALSE(secondSplit->isHidden());
    EXPECT_EQ(middleItem.text(), "Hide Middle Split");
}

TEST_F(SplitViewTest, CollapseWithShiftTakesOneSecondAndDisablesMenuAndButtonMeanwhile) {
    ASSERT_EQ(firstWidth(), 150);
    EXPECT_EQ(delegate->buttonImage(), "SeparateBar2");
    // Shift stretches the animation to a whole second, which leaves time to look at the button and
    // the menu item while the pane is still moving.
    modifiers = Qt::ShiftModifier;
    EXPECT_DOUBLE_EQ(delegate->animationSeconds(outer, first, 150), 1.0);
    delegate->toggleFirstPane();
    EXPECT_EQ(outer->animationDuration(), 1000);
    EXPECT_EQ(outer->status(first), int(PaneState::Collapsing));
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstWidth() < 150; }, 5000));  // under way
    EXPECT_FALSE(delegate->updatePaneItem(&collapseItem));
    EXPECT_FALSE(collapseItem.isEnabled());
    // While the pane moves the item is disabled but keeps its old title; the new one comes with
    // the end of the animation.
    EXPECT_EQ(collapseItem.text(), "Collapse First Split");
    EXPECT_EQ(delegate->buttonImage(), "SeparateBar0");
    EXPECT_FALSE(button->isEnabled());
    waitForAnimation();
    EXPECT_EQ(firstWidth(), 0);
    EXPECT_EQ(outer->status(first), int(PaneState::Collapsed));
    EXPECT_EQ(delegate->buttonImage(), "SeparateBar1");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(collapseItem.isEnabled());
    EXPECT_EQ(collapseItem.text(), "Expand First Split");
    // Expanding brings back the width it had; the window keeps its size.
    modifiers = Qt::NoModifier;
    button->click();
    // 150 points without Shift take 0.2 s. The distance comes from the remembered width, since the
    // pane itself is 0 wide at this moment.
    EXPECT_EQ(outer->animationDuration(), 200);
    waitForAnimation();
    EXPECT_EQ(firstWidth(), 150);
    EXPECT_EQ(window.width(), 800);
    EXPECT_EQ(delegate->buttonImage(), "SeparateBar2");
    EXPECT_EQ(collapseItem.text(), "Collapse First Split");
}

TEST_F(SplitViewTest, DoubleClickOnTheFirstDividerTogglesTheFirstPaneAndResizesTheWindow) {
    // QSplitter's handle(0) lies before the first widget and is never shown, so the divider
    // between the first two panes is handle(1).
    QSplitterHandle* firstDivider = outer->handle(1);
    QSplitterHandle* secondDivider = outer->handle(2);
    sendMouse(secondDivider, QEvent::MouseButtonDblClick, {2, 100}, Qt::LeftButton);
    EXPECT_FALSE(outer->isAnimating());
    EXPECT_EQ(firstWidth(), 150);

    sendMouse(firstDivider, QEvent::MouseButtonDblClick, {2, 100}, Qt::LeftButton);
    EXPECT_TRUE(outer->isAnimating());
    waitForAnimation();
    EXPECT_TRUE(outer->isCollapsed(first));
    // The double click takes the pane's width off the window, 800 - 150 = 650, whereas the button
    // in the test above leaves the window as it is.
    EXPECT_EQ(window.width(), 650);
    sendMouse(firstDivider, QEvent::MouseButtonDblClick, {2, 100}, Qt::LeftButton);
    waitForAnimation();
    EXPECT_EQ(firstWidth(), 150);
    EXPECT_EQ(window.width(), 800);
}

TEST_F(SplitViewTest, DraggingInsideTheDragViewMovesTheFirstDivider) {
    EXPECT_EQ(dragView->cursor().shape(), Qt::SplitHCursor);
    // dividerPosition() counts dividers from 0, so this is the one that handle(1) stands for.
    const int before = outer->dividerPosition(0);
    // The events go to the split view, which has to find out what lies under the point, so the
    // point is mapped: (140, 10) in the drag view becomes (140, 390).
    const QPoint inDrag = dragView->mapTo(outer, QPoint(140, 10));
    press(outer, inDrag);
    move(outer, inDrag + QPoint(40, 0));
    release(outer, inDrag + QPoint(40, 0));
    EXPECT_EQ(outer->dividerPosition(0), before + 40);
    EXPECT_EQ(firstWidth(), 190);
    // Outside the drag view the first pane is no handle.
    EXPECT_EQ(delegate->dividerForPoint(outer, first->geometry().center(), first), kNoDivider);
    // The same point asked about for another pane: the drag view counts for the first pane alone.
    EXPECT_EQ(delegate->dividerForPoint(outer, inDrag, secondSplit), kNoDivider);
}

TEST_F(SplitViewTest, AltDragOnADividerResizesTheWindowExceptInTheLowerSplit) {
    QSplitterHandle* divider = outer->handle(2);
    const QList<int> start = outer->sizes();
    press(divider, {2, 100}, Qt::AltModifier);
    move(divider, {32, 100}, Qt::AltModifier);
    release(divider, {32, 100});
    EXPECT_EQ(window.width(), 830);
    // The pane left of the divider takes the 30 points and the window grows by them, 800 to 830,
    // so the third pane need not give anything up.
    EXPECT_EQ(outer->sizes()[1], start[1] + 30);
    EXPECT_EQ(outer->sizes()[2], start[2]);
    EXPECT_FALSE(delegate->shouldResizeWindowForDivider(lowerSplit, 0, Qt::AltModifier));
    EXPECT_FALSE(delegate->shouldResizeWindowForDivider(outer, 0, Qt::NoModifier));
}

TEST(MainSplitBody, PanesHoldPictureAndFactsTextsAndTable) {
    // Made without a parent, because a splitter takes over the widgets put into it and deletes
    // them with itself.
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
    // Here the lower split belongs to the first pane, unlike in the fixture above, where it sits
    // in the third.
    EXPECT_TRUE(o.firstSplit->isAncestorOf(o.lowerSplit));
    EXPECT_TRUE(o.firstSplit->isAncestorOf(o.dragView));
    EXPECT_EQ(o.nestedSplit, history);
    EXPECT_EQ(o.secondSplit->widget(1), mameinfo);
    EXPECT_EQ(o.thirdSplit->widget(0), table);
    EXPECT_EQ(o.outerSplit->sizes()[0], 220);
    EXPECT_EQ(o.barButton->x(), o.secondSplit->x());
    EXPECT_EQ(body.delegate()->buttonImage(), "SeparateBar2");
    EXPECT_EQ(o.barButton->icon().name(), "SeparateBar2");
}
