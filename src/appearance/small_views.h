#pragma once
// The small views: the preferences toolbar and the segmented page strip,
// the style that leaves the focus ring off the named controls, the grey
// table selection, the separator box's rule, and the controller that keeps
// the rounded body in the colour well's colour.

#include "appearance/view_rules.h"
#include "settings/settings_color.h"

#include <QProxyStyle>
#include <QToolBar>
#include <QWidget>

class QAbstractItemView;
class QActionGroup;
class QButtonGroup;
class QTabWidget;

namespace vorlane {

class ColorWell;
class RoundedBody;

// Eight items that switch the pages of `preferencesTab` (pages are found by
// object name = item identifier); the tab bar itself is hidden. "general"
// is selected at the start.
class PreferencesToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit PreferencesToolbar(QTabWidget* preferencesTab, QWidget* parent = nullptr);

    // A new item for the identifier (label, image, checkable, showing its
    // page when triggered); nullptr for an identifier outside the table.
    QAction* itemForIdentifier(const QString& identifier);
    // The item of this toolbar with that identifier, or nullptr.
    QAction* item(const QString& identifier) const;
    QString selectedItemIdentifier() const;
    // Selects the page whose identifier equals the item's.
    void showTab(QAction* item);

    // Puts the toolbar at the top of the preferences window's layout.
    static PreferencesToolbar* install(QWidget* preferencesWindow, QTabWidget* preferencesTab);

private:
    QTabWidget* m_preferencesTab;
    QActionGroup* m_group;
};

// A row of joined, exclusive segments.
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList& labels, QWidget* parent = nullptr);
    int selectedSegment() const;
    void setSelectedSegment(int segment);
    // Switches `pages` to the page at the selected segment's position.
    void switchPages(QTabWidget* pages);
    // A control with one segment per page of `pages`, put in place of its
    // tab bar (above it, in its parent's layout), switching its pages.
    static SegmentedControl* installAbove(QTabWidget* pages);

signals:
    void selectedSegmentChanged(int segment);

private:
    QButtonGroup* m_group;
};

// Draws like the base style, except that the controls named in
// focusRingFreeControls() never show keyboard focus.
class FocusRingStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    static bool isFocusRingFree(const QWidget* widget);
};

// Selected rows in white 0.4, alpha 0.8, focused or not.
void applyTableSelectionColor(QAbstractItemView* view);

// The grey rule that separates the main window's status line from the
// game details below it (the form's "sboxView").
class HorizontalRule : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {100, 4}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Paints a window's translucent background colour. A translucent top-level
// window fills no background of its own, whatever its palette says, so this
// view lies below its contents and does it; where the window system cannot
// blend it paints the colour opaque and the window turns opaque.
class BackdropView : public QWidget {
    Q_OBJECT
public:
    BackdropView(QWidget* window, const QColor& color);
    QColor color() const { return m_color; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

// Keeps `body` in the colour well's colour: when the user picks one, and
// when the preferences were reset (changeDefaultColor).
class BodyColorController : public QObject {
    Q_OBJECT
public:
    BodyColorController(ColorWell* backgroundColorWell, RoundedBody* body, QObject* parent = nullptr);
    void changeDefaultColor();
    void changeBackgroundColor(const SettingsColor& color);

private:
    ColorWell* m_well;
    RoundedBody* m_body;
};

}  // namespace vorlane
