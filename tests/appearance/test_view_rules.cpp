/*
 * Checks the appearance rules that are plain functions of their arguments: the toolbar table, the
 * controls without a focus ring, colours and rectangles, and the split view's timing, pictures and
 * menu titles. No widget is created, so each expected value follows from the inputs given. The
 * toolbar, the small views and the split view delegate are tested against the same values in their
 * own tests.
 */
#include "appearance/view_rules.h"

#include <gtest/gtest.h>

using namespace vorlane;

TEST(ToolbarItems, EightItemsInOrderWithTheirLabelsAndImages) {
    EXPECT_EQ(toolbarItemIdentifiers(),
              QStringList({"general", "video", "effect", "av", "ioport", "misc", "support", "appearance"}));
    const auto io = toolbarItemForIdentifier("ioport");
    // The look-up returns an optional, so it is checked before io is dereferenced.
    ASSERT_TRUE(io);
    EXPECT_EQ(io->label, "I/O Port");
    EXPECT_EQ(io->image, "tb_Input");
    EXPECT_EQ(toolbarItemForIdentifier("appearance")->image, "tb_Appearance");
    EXPECT_EQ(toolbarItemForIdentifier("av")->label, "AV");
    EXPECT_EQ(kToolbarIdentifier, "ToolbarForTabView");
}

TEST(ToolbarItems, UnknownIdentifierHasNoItem) {
    EXPECT_FALSE(toolbarItemForIdentifier("sound").has_value());
    // Identifiers are matched with their case: "General" is the label, "general" the identifier.
    EXPECT_FALSE(toolbarItemForIdentifier("General").has_value());
    EXPECT_FALSE(toolbarItemForIdentifier("").has_value());
}

TEST(FocusRingControls, TwentySevenNamedControlsInFieldOrder) {
    const QStringList& names = focusRingFreeControls();
    ASSERT_EQ(names.size(), 27);
    EXPECT_EQ(names.first(), "titleSearchField");
    EXPECT_EQ(names.last(), "buttonvsdown");
    // removeDuplicates() changes the list it works on and returns how many entries it took out, so
    // it runs on a copy and 0 means that no name occurs twice.
    QStringList unique = names;
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

// The rule ignores where the dirty area begins: for one at x = 30 and 50 wide it runs from 0 to 30
// + 50 = 80.
TEST(SmallViewRules, SelectionColourAndSeparatorRule) {
    float r, g, b, a;
    tableSelectionColor().getRgbF(&r, &g, &b, &a);
    EXPECT_NEAR(r, 0.4, 1e-4);
    EXPECT_NEAR(b, 0.4, 1e-4);
    EXPECT_NEAR(a, 0.8, 1e-4);
    // From the left edge to the right end of the dirty area, one point up.
    EXPECT_EQ(horizontalRuleRect(QRectF(30, 0, 50, 4)), QRectF(0, 1, 80, 1.3));
}

TEST(SplitRules, AnimationTimeIsPointTwoSecondsPer150PointsFiveTimesWithShift) {
    EXPECT_DOUBLE_EQ(splitAnimationSeconds(150, false), 0.2);
    EXPECT_DOUBLE_EQ(splitAnimationSeconds(150, true), 1.0);
    EXPECT_DOUBLE_EQ(splitAnimationSeconds(300, false), 0.4);
    // No distance takes no time, with or without Shift.
    EXPECT_DOUBLE_EQ(splitAnimationSeconds(0, true), 0.0);
}

TEST(SplitRules, ButtonPictureFollowsTheFirstPane) {
    // While the pane is moving the width does not count: 200 and 0 both give the disabled look.
    EXPECT_EQ(separateBarLook(true, 200).image, "SeparateBar0");
    EXPECT_FALSE(separateBarLook(true, 0).enabled);
    // A width below 1 counts as collapsed, so a remainder of 0.5 already shows the other picture,
    // and 1.0 is the first open width.
    EXPECT_EQ(separateBarLook(false, 0.5).image, "SeparateBar1");
    EXPECT_EQ(separateBarLook(false, 1.0).image, "SeparateBar2");
    EXPECT_TRUE(separateBarLook(false, 1.0).enabled);
}

TEST(SplitRules, MenuValidationTable) {
    struct Case {
        int state;
        bool enabled;
        std::optional<QString> title;
    };
    // States 0 and 1 offer the opposite action. The negative ones disable the item, and 7 leaves
    // it enabled, but none of these gives a title, so the caller has nothing to replace the
    // present text with.
    for (const Case& c : {Case{0, true, "Collapse First Split"}, Case{1, true, "Expand First Split"},
                          Case{-1, false, std::nullopt}, Case{-2, false, std::nullopt}, Case{7, true, std::nullopt}}) {
        const MenuItemLook look = firstPaneItemLook(c.state);
        EXPECT_EQ(look.enabled, c.enabled) << c.state;
        EXPECT_EQ(look.title, c.title) << c.state;
    }
    // The argument says whether the pane is hidden now, and the title names what a click would do.
    EXPECT_EQ(middlePaneItemLook(true).title, "Show Middle Split");
    EXPECT_EQ(middlePaneItemLook(false).title, "Hide Middle Split");
}

TEST(SplitRules, OnlyAltResizesTheWindowAndNeverForTheLowerSplit) {
    EXPECT_TRUE(dividerResizesWindow(false, true));
    EXPECT_FALSE(dividerResizesWindow(false, false));
    // The first argument marks the lower split and outweighs Alt, the second.
    EXPECT_FALSE(dividerResizesWindow(true, true));
}
