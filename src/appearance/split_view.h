#pragma once
// A split view over QSplitter whose panes can collapse (animated) and hide,
// and the delegate that gives the main window's nested split views their
// behaviour: the first pane and the nested pane keep their size while the
// window is resized, the button at the middle pane's edge shows the first
// pane's state, a second handle inside the first pane moves the first
// divider, a double-click on that divider toggles the first pane, Alt makes
// a divider drag resize the window, and Shift slows the animation down.

#include "appearance/view_rules.h"

#include <QList>
#include <QPointer>
#include <QSplitter>
#include <functional>
#include <map>

class QAbstractButton;
class QAction;
class QVariantAnimation;

namespace vorlane {

class SplitViewDelegate;

class SplitView : public QSplitter {
    Q_OBJECT
public:
    explicit SplitView(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setDelegate(SplitViewDelegate* delegate) { m_delegate = delegate; }

    // Lays the panes out anew after a resize, leaving `pane` at the size it
    // had before and giving the change to the others.
    void adjustSubviewsExcepting(QWidget* pane);
    bool isCollapsed(QWidget* pane) const { return status(pane) == int(PaneState::Collapsed); }
    // 0 normal, 1 collapsed, -1 collapsing, -2 expanding.
    int status(QWidget* pane) const;
    void collapseWithAnimation(QWidget* pane, bool animate, bool resizeWindow);
    void expandWithAnimation(QWidget* pane, bool animate, bool resizeWindow);
    bool isAnimating() const { return m_animatedPane != nullptr; }
    // The running animation's length in milliseconds (0 when none runs).
    int animationDuration() const;

    // Divider k is the k-th visible divider from the leading edge; its
    // position is in this view's coordinates.
    void moveDivider(int divider, int position);
    int dividerPosition(int divider) const;
    int dividerIndex(const QSplitterHandle* handle) const;

signals:
    void statusChanged(QWidget* pane, int status);

protected:
    QSplitterHandle* createHandle() override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class SplitViewHandle;
    void animatePane(QWidget* pane, int to, bool animate, bool resizeWindow, PaneState during, PaneState after);
    // Sets the pane's size; the window takes the difference when
    // `resizeWindow`, the other panes otherwise.
    void applyPaneSize(int index, int size, bool resizeWindow);
    int handleForDivider(int divider) const;

    QPointer<SplitViewDelegate> m_delegate;
    QList<int> m_sizesBeforeResize;
    bool m_resizingWindow = false;
    bool m_laidOut = false;
    QWidget* m_animatedPane = nullptr;
    PaneState m_animatedState = PaneState::Normal;
    QVariantAnimation* m_animation = nullptr;
    std::map<QWidget*, int> m_expandedSize;
    std::map<QObject*, QRect> m_paneFrames;
    int m_dragDivider = -1;
    int m_dragOffset = 0;
};

class SplitViewDelegate : public QObject {
    Q_OBJECT
public:
    struct Outlets {
        QWidget* firstSplit = nullptr;
        SplitView* secondSplit = nullptr;
        SplitView* thirdSplit = nullptr;
        SplitView* lowerSplit = nullptr;
        SplitView* outerSplit = nullptr;
        QAbstractButton* barButton = nullptr;
        QWidget* dragView = nullptr;
        QWidget* nestedSplit = nullptr;
    };
    explicit SplitViewDelegate(const Outlets& outlets, QObject* parent = nullptr);
    const Outlets& outlets() const { return m_outlets; }

    // Where the delegate learns which modifier keys the current event has
    // (tests give their own).
    void setModifierSource(std::function<Qt::KeyboardModifiers()> source) { m_modifiers = std::move(source); }

    // --- as the split views' delegate ---
    void splitViewResized(SplitView* sender);
    void paneFrameChanged(SplitView* sender, QWidget* pane, const QRect& oldFrame, const QRect& newFrame);
    double animationSeconds(SplitView* sender, QWidget* pane, double dimension) const;
    int dividerForPoint(SplitView* sender, const QPoint& point, QWidget* pane) const;
    bool shouldResizeWindowForDivider(SplitView* sender, int divider, Qt::KeyboardModifiers modifiers) const;
    // false: the event was consumed here.
    bool shouldHandleEvent(SplitView* sender, int clickCount, int divider);

    // --- as the menu's target ---
    void setMenuActions(QAction* firstPaneAction, QAction* middlePaneAction);
    // Gives a pane command its title and enabled state from the panes;
    // returns whether it is enabled (any other item is).
    bool updatePaneItem(QAction* item) const;
    void toggleFirstPane();
    void toggleMiddlePane();

    // The image barButton shows ("SeparateBar0/1/2").
    QString buttonImage() const { return m_buttonImage; }

signals:
    void middleVisibilityChanged(bool shown);

private:
    void updateMenuItems();
    void showButtonLook(const SeparateBarLook& look);
    Outlets m_outlets;
    QAction* m_firstPaneAction = nullptr;
    QAction* m_middlePaneAction = nullptr;
    QString m_buttonImage;
    std::function<Qt::KeyboardModifiers()> m_modifiers;
};

}  // namespace vorlane
