#pragma once
// The rules of the small views: the preferences toolbar's items, the
// controls drawn without a focus ring, the table selection colour, the thin
// rule of the separator box, and the split view's decisions (animation
// time, the button picture, the menu texts, window resizing).

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorlane {

// --- preferences toolbar ---
inline const QString kToolbarIdentifier = QStringLiteral("ToolbarForTabView");
inline const QString kGeneralIdentifier = QStringLiteral("general");
inline const QString kVideoIdentifier = QStringLiteral("video");
inline const QString kEffectIdentifier = QStringLiteral("effect");
inline const QString kAVIdentifier = QStringLiteral("av");
inline const QString kInputIdentifier = QStringLiteral("ioport");
inline const QString kMiscIdentifier = QStringLiteral("misc");
inline const QString kSupportIdentifier = QStringLiteral("support");
inline const QString kAppearanceIdentifier = QStringLiteral("appearance");

struct ToolbarItemSpec {
    QString identifier;
    QString label;
    QString image;
};
// The eight items in toolbar order (default, allowed and selectable alike).
const std::vector<ToolbarItemSpec>& toolbarItems();
QStringList toolbarItemIdentifiers();
// nullopt for an identifier outside the table.
std::optional<ToolbarItemSpec> toolbarItemForIdentifier(const QString& identifier);

// --- focus rings, selection, rule ---
// The 27 controls (by object name) drawn without a keyboard focus ring.
const QStringList& focusRingFreeControls();
// Behind selected table rows: white 0.4, alpha 0.8.
QColor tableSelectionColor();
// The separator box's rule for a dirty rectangle D: (0, 1, D.x + D.width,
// 1.3), outlined 1 point wide in white 0.5, alpha 0.9 (bottom-left).
QRectF horizontalRuleRect(const QRectF& dirty);
QColor horizontalRuleColor();

// --- split view ---
// Pane states as the split view reports them.
enum class PaneState { Normal = 0, Collapsed = 1, Collapsing = -1, Expanding = -2 };

// 0.2 s per 150 points; five times as long with Shift held.
double splitAnimationSeconds(double dimension, bool shiftHeld);

// The picture of the button at the middle pane's edge, by the first pane.
struct SeparateBarLook {
    QString image;
    bool enabled;
};
SeparateBarLook separateBarLook(bool animating, qreal firstPaneWidth);

// Menu validation: whether the item is enabled and its new title (nullopt:
// unchanged).
struct MenuItemLook {
    bool enabled;
    std::optional<QString> title;
};
MenuItemLook firstPaneItemLook(int paneState);
MenuItemLook middlePaneItemLook(bool middleHidden);

// Dragging a divider resizes the window: never for the lower split view,
// otherwise exactly while Alt (the old Option key) is held.
bool dividerResizesWindow(bool isLowerSplit, bool altHeld);

// "No divider" for the extra drag handle's hit test.
inline constexpr int kNoDivider = 2147483647;

}  // namespace vorlane
