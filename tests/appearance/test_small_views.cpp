/*
 * Tests the smaller pieces of the interface: a toolbar and a segmented strip that each replace a
 * tab bar, a style that leaves out some focus rings, a table selection colour, a rule, a backdrop
 * and the named images. The two page switchers are driven through their actions or buttons, and
 * the tab widget's current page shows the result. What is painted goes into an image, where pixels
 * or whole pictures are compared. Named images tie in with the toolbar, whose icons carry the
 * image names.
 */
#include "appearance/named_images.h"
#include "appearance/small_views.h"
#include "gui_helpers.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// The preferences window's tab view, its pages in an order of their own so
// that finding a page by identifier is what is tested.
struct PreferencesFixture {
    // Each page's object name is its identifier, which is how the toolbar can find it.
    // "appearance" is page 0 here but the last toolbar item, so a match by position would open the
    // wrong page.
    PreferencesFixture() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(tab);
        for (const char* id : {"appearance", "general", "ioport", "video", "effect", "av", "misc", "support"}) {
            auto* page = new QWidget;
            page->setObjectName(id);
            tab->addTab(page, id);
        }
    }
    // Declared before the tab view because members are initialised in that order and the tab view
    // takes the window as its parent.
    QWidget window;
    QTabWidget* tab = new QTabWidget(&window);
};

}  // namespace

TEST(PreferencesToolbar, EightItemsWithGeneralSelectedInPlaceOfTheTabBar) {
    PreferencesFixture prefs;
    PreferencesToolbar* toolbar = PreferencesToolbar::install(&prefs.window, prefs.tab);
    // The toolbar goes into the layout's menu bar place, above the contents, and does not become
    // one of the layout's items.
    EXPECT_EQ(prefs.window.layout()->menuBar(), toolbar);
    EXPECT_EQ(toolbar->objectName(), "ToolbarForTabView");
    const QList<QAction*> items = toolbar->actions();
    ASSERT_EQ(items.size(), 8);
    QStringList labels;
    for (QAction* a : items) labels << a->text();
    EXPECT_EQ(labels, QStringList({"General", "Video", "Effect", "AV", "I/O Port", "Misc", "Support", "Appearance"}));
    // A tab widget starts on its first page, which is "appearance" here, so "general" must have
    // been selected by the toolbar.
    EXPECT_EQ(toolbar->selectedItemIdentifier(), "general");
    // isHidden() reports an explicit hide. The window is not shown in this test, so isVisible()
    // would be false for the tab bar in any case.
    EXPECT_TRUE(prefs.tab->tabBar()->isHidden());
}

TEST(PreferencesToolbar, IoPortItemSelectsItsPageAndShowsTheInputImage) {
    PreferencesFixture prefs;
    PreferencesToolbar toolbar(prefs.tab);
    QAction* io = toolbar.item("ioport");
    ASSERT_NE(io, nullptr);
    // The identifier and the image name differ for this item: "ioport" carries tb_Input.
    EXPECT_EQ(io->icon().name(), "tb_Input");
    EXPECT_FALSE(io->icon().isNull());
    io->trigger();
    // The page is third in the tab view and the item fifth in the toolbar, so this holds just when
    // the page is found by name.
    EXPECT_EQ(prefs.tab->currentWidget()->objectName(), "ioport");
    EXPECT_EQ(toolbar.selectedItemIdentifier(), "ioport");
    toolbar.item("appearance")->trigger();
    EXPECT_EQ(prefs.tab->currentWidget()->objectName(), "appearance");
}

TEST(PreferencesToolbar, UnknownIdentifierGivesNoItem) {
    PreferencesFixture prefs;
    PreferencesToolbar toolbar(prefs.tab);
    // Both look-ups give null for an identifier they don't know, so a caller has to check before
    // using the action.
    EXPECT_EQ(toolbar.itemForIdentifier("sound"), nullptr);
    EXPECT_EQ(toolbar.item("sound"), nullptr);
    QAction* fresh = toolbar.itemForIdentifier("misc");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->text(), "Misc");
    EXPECT_EQ(fresh->icon().name(), "tb_Misc");
}

TEST(SegmentedControl, SelectedSegmentSwitchesTheSecondTabView) {
    QTabWidget pages;
    for (int i = 0; i < 3; ++i) pages.addTab(new QWidget, QString::number(i));
    SegmentedControl strip({"One", "Two", "Three"});
    strip.switchPages(&pages);
    EXPECT_EQ(strip.selectedSegment(), 0);
    // The buttons come in child order, so the index in this list is also the segment's number and
    // the page's.
    auto buttons = strip.findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);
    buttons[2]->click();
    EXPECT_EQ(strip.selectedSegment(), 2);
    EXPECT_EQ(pages.currentIndex(), 2);
    buttons[0]->click();
    EXPECT_EQ(pages.currentIndex(), 0);
}

TEST(FocusRingStyle, NamedControlsDrawNoFocusOthersDo) {
    FocusRingStyle style(QStyleFactory::create("Fusion"));
    // Draws a line edit as the style would and returns the picture. Name and state are the sole
    // differences between two calls, so equal pictures mean that focus leaves no trace.
    const auto draw = [&](const char* name, QStyle::State state) {
        QLineEdit edit;
        edit.setObjectName(name);
        edit.resize(120, 24);
        QImage image(edit.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without the fill, the comparison of two pictures
        // would mean nothing.
        image.fill(Qt::transparent);
        QPainter p(&image);
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.rect = edit.rect();
        option.lineWidth = 1;
        // The edit is never shown and so never has focus. The state is therefore set by hand,
        // replacing what initFrom() took from the widget.
        option.state = QStyle::State_Enabled | QStyle::State_Active | state;
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, &edit);
        QStyleOptionFocusRect focus;
        focus.initFrom(&edit);
        focus.rect = edit.rect().adjusted(2, 2, -2, -2);
        focus.state = option.state;
        // A style can show focus in the panel or in a separate focus rectangle, so both are drawn.
        // The rectangle is asked for just with focus, as a widget would do.
        if (state & QStyle::State_HasFocus) style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, &edit);
        return image;
    };
    EXPECT_EQ(draw("editSetname", QStyle::State_HasFocus), draw("editSetname", QStyle::State_None));
    // The counter-check: if the drawing did not show focus at all, the line before would pass for
    // any name.
    EXPECT_NE(draw("someOtherField", QStyle::State_HasFocus), draw("someOtherField", QStyle::State_None));
    QPushButton button;
    button.setObjectName("buttonvsdown");
    EXPECT_TRUE(FocusRingStyle::isFocusRingFree(&button));
    // Differs from the listed name in its ending alone, so a match on the beginning of the name
    // would fail here.
    button.setObjectName("buttonvsup");
    EXPECT_FALSE(FocusRingStyle::isFocusRingFree(&button));
}

TEST(SmallViews, TableSelectionIsTranslucentGreyFocusedOrNot) {
    QTableView table;
    applyTableSelectionColor(&table);
    EXPECT_EQ(table.palette().color(QPalette::Active, QPalette::Highlight), tableSelectionColor());
    // Qt paints with the Inactive group when the window is not the active one; if that were left
    // alone, the selection would change colour then.
    EXPECT_EQ(table.palette().color(QPalette::Inactive, QPalette::Highlight), tableSelectionColor());
}

TEST(SmallViews, HorizontalRuleLiesOnePointAboveTheBottomEdge) {
    HorizontalRule view;
    view.resize(100, 6);
    const QImage image = renderAlone(&view);
    // The view is 6 high. A rule 1.3 high whose lower side is 1 above the bottom reaches from 3.7
    // to 5, so row 4 is covered fully and row 5 not at all.
    EXPECT_GT(qAlpha(image.pixel(50, 4)), 200);
    // The last column, to show that the rule runs to the right edge.
    EXPECT_GT(qAlpha(image.pixel(99, 4)), 200);
    EXPECT_EQ(qAlpha(image.pixel(50, 5)), 0);
    EXPECT_EQ(qAlpha(image.pixel(50, 1)), 0);
}

TEST(NamedImages, EveryImageRendersSharplyAtDoubleDensity) {
    for (const QString name :
         {"bu_close2", "bu_minus2", "bu_plus2", "SeparateBar0", "SeparateBar1", "SeparateBar2", "tb_General",
          "tb_Video", "tb_Effect", "tb_AV", "tb_Input", "tb_Misc", "tb_Support", "tb_Appearance"}) {
        ASSERT_TRUE(hasNamedImage(name)) << name.toStdString();
        const QPixmap pm = namedImage(name, QSize(14, 14), 2.0);
        // A size of 14 at density 2.0 makes 28 device pixels, which puts pixel (14, 14) below in
        // the middle of the picture.
        EXPECT_EQ(pm.size(), QSize(28, 28)) << name.toStdString();
        EXPECT_EQ(pm.devicePixelRatio(), 2.0);
        EXPECT_GT(qAlpha(pm.toImage().pixel(14, 14)), 0) << name.toStdString();
        EXPECT_EQ(namedIcon(name).name(), name);
    }
    EXPECT_FALSE(hasNamedImage("tb_Sound"));
    EXPECT_TRUE(namedImage("tb_Sound", QSize(14, 14)).isNull());
    EXPECT_TRUE(namedIcon("tb_Sound").isNull());
}

TEST(SegmentedControl, InstalledAboveATabViewInPlaceOfItsTabBar) {
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* pages = new QTabWidget;
    for (const char* title : {"Windows", "Tables", "Log"}) pages->addTab(new QWidget, title);
    layout->addWidget(pages);
    SegmentedControl* strip = SegmentedControl::installAbove(pages);
    // The strip is placed in the layout that already holds the tab widget, ahead of it. That is
    // why the tab widget is added to the layout before installAbove() is called.
    EXPECT_EQ(layout->indexOf(strip), 0);
    EXPECT_EQ(strip->objectName(), "pagestrip");
    EXPECT_TRUE(pages->tabBar()->isHidden());
    QStringList labels;
    for (auto* b : strip->findChildren<QToolButton*>()) labels << b->text();
    EXPECT_EQ(labels, QStringList({"Windows", "Tables", "Log"}));
    strip->findChildren<QToolButton*>()[1]->click();
    EXPECT_EQ(pages->currentIndex(), 1);
}

TEST(BackdropView, PaintsTheTranslucentWindowsBackgroundBelowItsContents) {
    QWidget window;
    window.setAttribute(Qt::WA_TranslucentBackground);
    auto* label = new QLabel(QStringLiteral("help"), &window);
    // Created after the label, so it would lie on top of it by default; the index check below
    // shows that it puts itself underneath.
    auto* backdrop = new BackdropView(&window, QColor::fromRgbF(1, 1, 1, 0.9f));
    window.resize(200, 100);
    window.show();
    EXPECT_EQ(backdrop->geometry(), window.rect());
    EXPECT_LT(window.children().indexOf(backdrop), window.children().indexOf(label));
    // Offscreen blends like a compositing desktop: the colour as given.
    const QImage image = renderAlone(backdrop);
    // White at 0.9 gives 0.9 * 255 = 229.5 for the alpha and, being premultiplied, the same for
    // red.
    EXPECT_NEAR(qAlpha(image.pixel(100, 50)), 230, 1);
    EXPECT_NEAR(qRed(image.pixel(100, 50)), 230, 1);
}
