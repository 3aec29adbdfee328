/*
 * Answers small questions of appearance from fixed tables and plain arguments. Callers pass in
 * their state, such as a pane's width or a held key, and get back a picture name, a title, an
 * enabled flag, a colour or a time; no widget is touched here. The toolbar lookups read one shared
 * table, which is built on first use and then kept, while the split view functions hold no state
 * between calls.
 */
#include "appearance/view_rules.h"
#include "settings/settings_keys.h"

#include <QCoreApplication>
#include <algorithm>

namespace vorlane {

const std::vector<ToolbarItemSpec>& toolbarItems() {
    // The labels are translated once, when the table is first asked for, so a translator has to be
    // installed before that. One installed later does not change them.
    static const std::vector<ToolbarItemSpec> items = {
        {kGeneralIdentifier, QCoreApplication::translate("vorlane::ViewRules", "General"),
         QStringLiteral("tb_General")},
        {kVideoIdentifier, QCoreApplication::translate("vorlane::ViewRules", "Video"), QStringLiteral("tb_Video")},
        {kEffectIdentifier, QCoreApplication::translate("vorlane::ViewRules", "Effect"), QStringLiteral("tb_Effect")},
        {kAVIdentifier, QCoreApplication::translate("vorlane::ViewRules", "AV"), QStringLiteral("tb_AV")},
        {kInputIdentifier, QCoreApplication::translate("vorlane::ViewRules", "I/O Port"), QStringLiteral("tb_Input")},
        {kMiscIdentifier, QCoreApplication::translate("vorlane::ViewRules", "Misc"), QStringLiteral("tb_Misc")},
        {kSupportIdentifier, QCoreApplication::translate("vorlane::ViewRules", "Support"),
         QStringLiteral("tb_Support")},
        {kAppearanceIdentifier, QCoreApplication::translate("vorlane::ViewRules", "Appearance"),
         QStringLiteral("tb_Appearance")},
    };
    return items;
}

// The order is that of the table, so moving a row there moves it here too.
QStringList toolbarItemIdentifiers() {
    QStringList ids;
    for (const auto& item : toolbarItems()) ids << item.identifier;
    return ids;
}

std::optional<ToolbarItemSpec> toolbarItemForIdentifier(const QString& identifier) {
    const auto& items = toolbarItems();
    const auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.identifier == identifier; });
    if (it == items.end()) return std::nullopt;
    // A copy, so the caller can change it without touching the shared table.
    return *it;
}

const QStringList& focusRingFreeControls() {
    static const QStringList names = {
        QStringLiteral("titleSearchField"), QStringLiteral("buttonShot"),        QStringLiteral("setnameTextField2"),
        QStringLiteral("editSetname"),      QStringLiteral("editParent"),        QStringLiteral("editTitle"),
        QStringLiteral("editTitlejp"),      QStringLiteral("editYear"),          QStringLiteral("editManufacture"),
        QStringLiteral("editStatus"),       QStringLiteral("editRemove"),        QStringLiteral("editAdd"),
        QStringLiteral("editClose"),        QStringLiteral("titleSearchField2"), QStringLiteral("historyUpdate"),
        QStringLiteral("buttonexe"),        QStringLiteral("buttonosx"),         QStringLiteral("buttonapp"),
        QStringLiteral("buttonroms"),       QStringLiteral("buttonsnap"),        QStringLiteral("buttontitle"),
        QStringLiteral("buttonflayer"),     QStringLiteral("buttonhistory"),     QStringLiteral("buttonmameinfo"),
        QStringLiteral("buttonviso"),       QStringLiteral("buttonvisr"),        QStringLiteral("buttonvsdown"),
    };
    return names;
}

QColor tableSelectionColor() { return QColor::fromRgbF(0.4f, 0.4f, 0.4f, 0.8f); }

// Only the right edge follows the dirty rectangle: x 10 and width 200 give a rule from 0 to 210.
// Its start, height and vertical place are fixed.
QRectF horizontalRuleRect(const QRectF& dirty) { return {0, 1, dirty.x() + dirty.width(), 1.3}; }
QColor horizontalRuleColor() { return QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.9f); }

double splitAnimationSeconds(double dimension, bool shiftHeld) {
    // A dimension of 300 takes 0.4 s, or 2 s with Shift held.
    const double seconds = dimension * 0.2 / 150.0;
    return shiftHeld ? seconds * 5 : seconds;
}

SeparateBarLook separateBarLook(bool animating, qreal firstPaneWidth) {
    // Tested first, because the width is still changing while the pane moves; the button stays
    // disabled until that ends.
    if (animating) return {QStringLiteral("SeparateBar0"), false};
    // A width below 1.0 counts as closed, so a leftover of 0.4 still gives SeparateBar1, while
    // exactly 1.0 gives SeparateBar2.
    return {firstPaneWidth < 1.0 ? QStringLiteral("SeparateBar1") : QStringLiteral("SeparateBar2"), true};
}

// Takes a plain int, so a value outside PaneState is possible; it reaches the default, which
// enables the item and leaves its title alone.
MenuItemLook firstPaneItemLook(int paneState) {
    switch (paneState) {
    case int(PaneState::Normal):
        return {true, QCoreApplication::translate("vorlane::ViewRules", "Collapse First Split")};
    case int(PaneState::Collapsed):
        return {true, QCoreApplication::translate("vorlane::ViewRules", "Expand First Split")};
    case int(PaneState::Collapsing):
    // While the pane is moving neither title would fit, so the old one stays and the item is
    // disabled.
    case int(PaneState::Expanding): return {false, std::nullopt};
    default: return {true, std::nullopt};
    }
}

MenuItemLook middlePaneItemLook(bool middleHidden) {
    // The title names what a click will do, the opposite of the present state.
    return {true, middleHidden ? QCoreApplication::translate("vorlane::ViewRules", "Show Middle Split")
                               : QCoreApplication::translate("vorlane::ViewRules", "Hide Middle Split")};
}

bool dividerResizesWindow(bool isLowerSplit, bool altHeld) { return !isLowerSplit && altHeld; }

}  // namespace vorlane
