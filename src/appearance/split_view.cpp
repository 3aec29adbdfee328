/*
 * Resizes, collapses and expands splitter panes, and routes the choices about them to a delegate.
 * Changes of size come from handle drags, drags on an extra grip, window resizes and animation
 * steps, and most end in setSizes() or moveSplitter(). The view watches its panes through an event
 * filter and reports their frames to the delegate, which updates the button and, on status
 * changes, the menu items. Two pieces of state keep these paths apart: m_animatedPane blocks a
 * second animation, and m_resizingWindow stops a resize the view itself started from being
 * redistributed by the delegate.
 */
#include "appearance/split_view.h"

#include "appearance/named_images.h"

#include <QAbstractButton>
#include <QAction>
#include <QChildEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QVariantAnimation>
#include <cmath>
#include <numeric>

namespace vorlane {

// The divider: a double-click may be taken by the delegate, and with the
// delegate's consent a drag grows or shrinks the window instead of the
// neighbouring pane.
class SplitViewHandle : public QSplitterHandle {
public:
    SplitViewHandle(Qt::Orientation o, SplitView* parent) : QSplitterHandle(o, parent), m_view(parent) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // A delegate answer of false means it has already acted on the double-click, so the base
        // class must not see the event.
        if (m_view->m_delegate && !m_view->m_delegate->shouldHandleEvent(m_view, 2, m_view->dividerIndex(this))) {
            event->accept();
            return;
        }
        QSplitterHandle::mouseDoubleClickEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const int divider = m_view->dividerIndex(this);
        if (event->button() == Qt::LeftButton && m_view->m_delegate &&
            m_view->m_delegate->shouldResizeWindowForDivider(m_view, divider, event->modifiers())) {
            m_resizing = true;
            m_pressGlobal = event->globalPosition().toPoint();
            // The pane sizes and the window size are frozen at the press. Each move is computed
            // from them, so rounding or clamping in one step does not build up in the next.
            m_startSizes = m_view->sizes();
            m_startWindow = m_view->window()->size();
            event->accept();
            return;
        }
        QSplitterHandle::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!m_resizing) return QSplitterHandle::mouseMoveEvent(event);
        const QPoint d = event->globalPosition().toPoint() - m_pressGlobal;
        const int delta = orientation() == Qt::Horizontal ? d.x() : d.y();
        // QSplitter places handle i just before pane i, so the pane ahead of this handle has index
        // i - 1.
        const int leading = m_view->indexOf(this) - 1;
        // The leading pane takes the drag; the window grows with it.
        QList<int> sizes = m_startSizes;
        const int size = std::max(0, m_startSizes[leading] + delta);
        // The window follows the clamped change, not the raw drag. With a leading pane of 200 and
        // a drag of -250, size is 0 and change is -200, so an 800 wide window is asked to become
        // 600.
        const int change = size - m_startSizes[leading];
        sizes[leading] = size;
        // While this is set, resizeEvent() does not call the delegate, whose
        // adjustSubviewsExcepting() would otherwise lay the panes out against the drag.
        m_view->m_resizingWindow = true;
        QSize window = m_startWindow;
        if (orientation() == Qt::Horizontal) window.rwidth() += change;
        else window.rheight() += change;
        m_view->window()->resize(window);
        m_view->m_resizingWindow = false;
        // Must come after the window resize, during which QSplitter spreads the new room by its
        // own rules. This call puts the difference back on the leading pane alone.
        m_view->setSizes(sizes);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!m_resizing) return QSplitterHandle::mouseReleaseEvent(event);
        m_resizing = false;
    }

private:
    SplitView* m_view;
    bool m_resizing = false;
    QPoint m_pressGlobal;
    QList<int> m_startSizes;
    QSize m_startWindow;
};

// --- SplitView ---

SplitView::SplitView(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {
    // Dragging a divider cannot squeeze a pane to nothing by default. animatePane() and the
    // delegate's constructor lift this for single panes.
    setChildrenCollapsible(false);
}

// QSplitter calls this when it needs a handle for a pane, so the dividers here are SplitViewHandle
// objects.
QSplitterHandle* SplitView::createHandle() { return new SplitViewHandle(orientation(), this); }

int SplitView::status(QWidget* pane) const {
    // A moving pane reports its direction whatever its current size, so a collapsing pane that has
    // reached 0 is not yet Collapsed.
    if (pane && pane == m_animatedPane) return int(m_animatedState);
    const int index = indexOf(pane);
    // Before the first layout every pane has size 0 without being collapsed.
    if (index < 0 || !m_laidOut) return int(PaneState::Normal);
    // A hidden pane also has no room, but it counts as Normal, since hiding and collapsing are
    // separate states here.
    return sizes().value(index) == 0 && !pane->isHidden() ? int(PaneState::Collapsed) : int(PaneState::Normal);
}

int SplitView::animationDuration() const { return m_animation ? m_animation->duration() : 0; }

void SplitView::collapseWithAnimation(QWidget* pane, bool animate, bool resizeWindow) {
    const int index = indexOf(pane);
    // A request made while an animation runs is dropped, not queued, and so is one for a pane
    // already collapsed or not in this view.
    if (index < 0 || isAnimating() || isCollapsed(pane)) return;
    // Read before the pane shrinks; expandWithAnimation() returns to this size.
    m_expandedSize[pane] = sizes().value(index);
    animatePane(pane, 0, animate, resizeWindow, PaneState::Collapsing, PaneState::Collapsed);
}

void SplitView::expandWithAnimation(QWidget* pane, bool animate, bool resizeWindow) {
    const int index = indexOf(pane);
    if (index < 0 || isAnimating() || !isCollapsed(pane)) return;
    const auto remembered = m_expandedSize.find(pane);
    int to = remembered != m_expandedSize.end() && remembered->second > 0 ? remembered->second : 0;
    if (to <= 0) {
        const QSize hint = pane->sizeHint().expandedTo(pane->minimumSizeHint());
        // A pane that was never collapsed through collapseWithAnimation() has no remembered size,
        // so it opens at its hint but at least at 150: a hint of 90 gives 150, a hint of 220 gives
        // 220.
        to = std::max(150, orientation() == Qt::Horizontal ? hint.width() : hint.height());
    }
    animatePane(pane, to, animate, resizeWindow, PaneState::Expanding, PaneState::Normal);
}

void SplitView::animatePane(QWidget* pane, int to, bool animate, bool resizeWindow, PaneState during, PaneState after) {
    const int index = indexOf(pane);
    const int from = sizes().value(index);
    // setSizes() turns a size of 0 back into the minimum size unless the pane is collapsible.
    setCollapsible(index, true);
    // While it moves the pane may be narrower than its contents want.
    const QSize minimum = pane->minimumSize();
    // The minimum is 1 and not 0 because a minimum of 0 counts as unset, and the splitter would
    // then fall back to the contents' minimum size hint. The old minimum is put back at the end.
    if (orientation() == Qt::Horizontal) pane->setMinimumWidth(1);
    else pane->setMinimumHeight(1);
    if (!animate) {
        // Without animation m_animatedPane stays null, so listeners get one statusChanged with the
        // final state and no state in between.
        applyPaneSize(index, to, resizeWindow);
        pane->setMinimumSize(minimum);
        emit statusChanged(pane, int(after));
        return;
    }
    // Asked once, before the start, so the length is fixed for the whole run. The argument is the
    // distance to travel, not the target size.
    const double seconds = m_delegate ? m_delegate->animationSeconds(this, pane, std::abs(to - from))
                                      : splitAnimationSeconds(std::abs(to - from), false);
    // Set before the signal and the start below, because status(), isAnimating() and the
    // valueChanged handler depend on it.
    m_animatedPane = pane;
    m_animatedState = during;
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(from);
    m_animation->setEndValue(to);
    // Seconds become whole milliseconds, so 0.25 gives 250; the floor of 1 keeps a tiny distance
    // from giving a zero duration.
    m_animation->setDuration(std::max(1, int(std::lround(seconds * 1000))));
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this, pane, resizeWindow](const QVariant& v) {
        if (m_animatedPane == pane) applyPaneSize(indexOf(pane), v.toInt(), resizeWindow);
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this, pane, to, resizeWindow, after, minimum] {
        // The animation is still emitting finished, so it is deleted later instead of at once.
        m_animation->deleteLater();
        m_animation = nullptr;
        // Cleared before the last size is applied, so that the delegate finds isAnimating() false
        // when the final frame reaches it.
        m_animatedPane = nullptr;
        applyPaneSize(indexOf(pane), to, resizeWindow);
        pane->setMinimumSize(minimum);
        // The last step's frame may equal the final one; tell the delegate
        // the pane is no longer animating either way.
        m_paneFrames.erase(pane);
        // A null event asks the filter for a frame report only. With the stored frame erased
        // above, the report goes out even if the size did not change.
        eventFilter(pane, nullptr);
        emit statusChanged(pane, int(after));
    });
    emit statusChanged(pane, int(during));
    m_animation->start();
}

// Every caller passes an absolute size. An index of -1, from a pane that has left the view, is
// ignored.
void SplitView::applyPaneSize(int index, int size, bool resizeWindow) {
    QList<int> s = sizes();
    if (index < 0 || index >= s.size()) return;
    const int delta = size - s[index];
    if (delta == 0) return;
    if (resizeWindow) {
        s[index] = size;
        // Keeps the delegate from redistributing the panes in resizeEvent(); setSizes() below then
        // gives the whole difference to this pane.
        m_resizingWindow = true;
        QSize w = window()->size();
        if (orientation() == Qt::Horizontal) w.rwidth() += delta;
        else w.rheight() += delta;
        window()->resize(w);
        m_resizingWindow = false;
        setSizes(s);
        return;
    }
    // The neighbours give or take the difference, the trailing one first.
    s[index] = size;
    // rest is what the others must still absorb, so the sum stays the same. Growing pane 0 of {0,
    // 150, 450} to 200 starts with rest -200: the next pane drops to 0, leaving -50, and the last
    // one drops to 400.
    int rest = -delta;
    for (int i = index + 1; i < s.size() && rest != 0; ++i) {
        if (widget(i)->isHidden()) continue;
        const int next = std::max(0, s[i] + rest);
        rest -= next - s[i];
        s[i] = next;
    }
    for (int i = index - 1; i >= 0 && rest != 0; --i) {
        if (widget(i)->isHidden()) continue;
        const int next = std::max(0, s[i] + rest);
        rest -= next - s[i];
        s[i] = next;
    }
    setSizes(s);
}

void SplitView::adjustSubviewsExcepting(QWidget* pane) {
    const int index = indexOf(pane);
    QList<int> now = sizes();
    const QList<int>& before = m_sizesBeforeResize;
    // The sizes noted in resizeEvent() must match the present panes one to one. If a pane was
    // added or removed since, the layout is left as QSplitter made it.
    if (index < 0 || before.size() != now.size()) return;
    const int total = std::accumulate(now.begin(), now.end(), 0);
    // If the view is now smaller than the kept pane was, that pane gets all the room and the
    // others get 0.
    const int keep = std::min(before[index], total);
    const int othersBefore = std::accumulate(before.begin(), before.end(), 0) - before[index];
    const int othersNow = total - keep;
    int given = 0, last = -1;
    for (int i = 0; i < now.size(); ++i) {
        if (i == index) continue;
        // The others share the rest in their old proportions. With {200, 100, 200} before and a
        // total of 600 now, 400 is shared as 133 and 266. The 64-bit product avoids overflow.
        now[i] = othersBefore > 0 ? int(qint64(before[i]) * othersNow / othersBefore) : 0;
        given += now[i];
        // Hidden and collapsed panes are passed over, so that the rounding remainder cannot open a
        // pane that had no size.
        if (!widget(i)->isHidden() && before[i] > 0) last = i;
    }
    // Division rounds down, so the last eligible pane takes what is missing: in the example 133 +
    // 266 is 399, and it becomes 267.
    if (last >= 0) now[last] += othersNow - given;
    now[index] = keep;
    setSizes(now);
}

void SplitView::resizeEvent(QResizeEvent* event) {
    // Must be read before the base class lays the panes out, since adjustSubviewsExcepting() needs
    // the old sizes.
    m_sizesBeforeResize = sizes();
    QSplitter::resizeEvent(event);
    m_laidOut = true;
    // The first layout has no sizes to keep.
    const bool laidOut = event->oldSize().isValid() && !event->oldSize().isEmpty();
    // Resizes caused by this view's own drags and animations are left out, because those set the
    // pane sizes themselves.
    if (m_delegate && laidOut && !m_resizingWindow && !isAnimating()) m_delegate->splitViewResized(this);
}

void SplitView::childEvent(QChildEvent* event) {
    QSplitter::childEvent(event);
    // Every child widget is watched (a child is not yet of its own class
    // when it is added); the filter looks only at the panes.
    if (event->type() == QEvent::ChildAdded && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    // The map is keyed by QObject*, so the entry can be dropped without a cast, even when the
    // child is already being destroyed.
    if (event->type() == QEvent::ChildRemoved) m_paneFrames.erase(event->child());
}

bool SplitView::eventFilter(QObject* watched, QEvent* event) {
    // Moves and resizes of a pane reach the delegate as one frame change.
    if (!event || event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        auto* pane = qobject_cast<QWidget*>(watched);
        if (pane && indexOf(pane) >= 0) {
            // A collapsed pane keeps its geometry off to the side; its
            // frame is the room the split view gives it.
            QRect now = pane->geometry();
            const int room = sizes().value(indexOf(pane));
            if (orientation() == Qt::Horizontal) now.setWidth(room);
            else now.setHeight(room);
            const auto it = m_paneFrames.find(pane);
            const QRect old = it == m_paneFrames.end() ? QRect() : it->second;
            // A pane seen for the first time is reported too, with an empty old frame. Repeats of
            // the same frame are swallowed.
            if (it == m_paneFrames.end() || old != now) {
                m_paneFrames[pane] = now;
                if (m_delegate) m_delegate->paneFrameChanged(this, pane, old, now);
            }
        }
    }
    // The null event from animatePane() must not reach the base class.
    return event ? QSplitter::eventFilter(watched, event) : false;
}

int SplitView::dividerIndex(const QSplitterHandle* handle) const {
    int divider = 0;
    // Handle 0 comes before the first pane and is never a divider, so counting starts at 1. With
    // the second of three panes hidden, handle 2 is divider 0.
    for (int i = 1; i < count(); ++i) {
        if (QSplitter::handle(i) == handle) return divider;
        if (!widget(i)->isHidden()) ++divider;
    }
    return -1;
}

int SplitView::handleForDivider(int divider) const {
    int seen = 0;
    for (int i = 1; i < count(); ++i) {
        if (widget(i)->isHidden()) continue;
        if (seen++ == divider) return i;
    }
    return -1;
}

int SplitView::dividerPosition(int divider) const {
    const int h = handleForDivider(divider);
    if (h < 0) return -1;
    return orientation() == Qt::Horizontal ? handle(h)->x() : handle(h)->y();
}

void SplitView::moveDivider(int divider, int position) {
    const int h = handleForDivider(divider);
    if (h >= 0) moveSplitter(position, h);
}

void SplitView::mousePressEvent(QMouseEvent* event) {
    // A press left over by a pane may land on the delegate's extra handle.
    const QPoint p = event->position().toPoint();
    QWidget* pane = nullptr;
    for (int i = 0; i < count() && !pane; ++i)
        if (widget(i)->isVisible() && widget(i)->geometry().contains(p)) pane = widget(i);
    const int divider = m_delegate && pane ? m_delegate->dividerForPoint(this, p, pane) : kNoDivider;
    if (event->button() == Qt::LeftButton && divider != kNoDivider) {
        m_dragDivider = divider;
        // Keeps the distance between pointer and divider, so the divider does not jump at the
        // start. With the divider at 200 and a press at 190 the offset is -10, and moving to 230
        // puts it at 240.
        m_dragOffset = (orientation() == Qt::Horizontal ? p.x() : p.y()) - dividerPosition(divider);
        event->accept();
        return;
    }
    QSplitter::mousePressEvent(event);
}

void SplitView::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragDivider < 0) return QSplitter::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    moveDivider(m_dragDivider, (orientation() == Qt::Horizontal ? p.x() : p.y()) - m_dragOffset);
}

void SplitView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_dragDivider < 0) return QSplitter::mouseReleaseEvent(event);
    m_dragDivider = -1;
}

// --- SplitViewDelegate ---

SplitViewDelegate::SplitViewDelegate(const Outlets& outlets, QObject* parent)
    : QObject(parent), m_outlets(outlets), m_modifiers([] { return QGuiApplication::queryKeyboardModifiers(); }) {
    // The nested pane is not a SplitView here and is only passed to adjustSubviewsExcepting().
    // Outlets may be null, so each one is tested before use.
    for (SplitView* view : {outlets.outerSplit, outlets.secondSplit, outlets.thirdSplit, outlets.lowerSplit})
        if (view) view->setDelegate(this);
    if (SplitView* outer = outlets.outerSplit) {
        // Overrides the view's default, so the user can also drag the first pane shut.
        if (outlets.firstSplit) outer->setCollapsible(outer->indexOf(outlets.firstSplit), true);
        connect(outer, &SplitView::statusChanged, this, [this] { updateMenuItems(); });
    }
    if (outlets.dragView) outlets.dragView->setCursor(Qt::SplitHCursor);  // the left-right resize cursor
    if (outlets.barButton) {
        connect(outlets.barButton, &QAbstractButton::clicked, this, &SplitViewDelegate::toggleFirstPane);
        showButtonLook(separateBarLook(false, outlets.firstSplit ? outlets.firstSplit->width() : 0));
    }
}

void SplitViewDelegate::splitViewResized(SplitView* sender) {
    // The other views registered with this delegate keep the layout QSplitter gave them.
    if (sender == m_outlets.outerSplit) sender->adjustSubviewsExcepting(m_outlets.firstSplit);
    else if (sender == m_outlets.secondSplit) sender->adjustSubviewsExcepting(m_outlets.nestedSplit);
}

void SplitViewDelegate::showButtonLook(const SeparateBarLook& look) {
    m_buttonImage = look.image;
    if (!m_outlets.barButton) return;
    m_outlets.barButton->setIcon(namedIcon(look.image));
    m_outlets.barButton->setEnabled(look.enabled);
}

void SplitViewDelegate::paneFrameChanged(SplitView* sender, QWidget* pane, const QRect& oldFrame,
                                         const QRect& newFrame) {
    if (sender != m_outlets.outerSplit) return;
    // The button sits at the leading edge of the second pane, or of the third while the second is
    // hidden.
    QWidget* middle = m_outlets.secondSplit && m_outlets.secondSplit->isHidden()
                          ? static_cast<QWidget*>(m_outlets.thirdSplit)
                          : static_cast<QWidget*>(m_outlets.secondSplit);
    if (pane == m_outlets.firstSplit) {
        showButtonLook(separateBarLook(sender->isAnimating(), newFrame.width()));
    } else if (pane == middle && m_outlets.barButton) {
        QAbstractButton* button = m_outlets.barButton;
        QWidget* superview = button->parentWidget();
        // mapTo() needs the button's parent to be an ancestor of the outer view. Only x is taken
        // over; the button keeps its height in the window.
        const QPoint origin = superview ? sender->mapTo(superview, newFrame.topLeft()) : newFrame.topLeft();
        const QRect before = button->geometry();
        button->move(origin.x(), before.y());
        // Repaints both the old and the new place of the button in one area.
        if (superview) superview->update(before.united(button->geometry()));
    }
    (void)oldFrame;
}

double SplitViewDelegate::animationSeconds(SplitView*, QWidget*, double dimension) const {
    return splitAnimationSeconds(dimension, m_modifiers().testFlag(Qt::ShiftModifier));
}

int SplitViewDelegate::dividerForPoint(SplitView* sender, const QPoint& point, QWidget* pane) const {
    if (pane != m_outlets.firstSplit || !m_outlets.dragView) return kNoDivider;
    // The grip must lie inside the sender for mapFrom() to work. Divider 0 is the one at the first
    // pane's edge.
    return m_outlets.dragView->rect().contains(m_outlets.dragView->mapFrom(sender, point)) ? 0 : kNoDivider;
}

bool SplitViewDelegate::shouldResizeWindowForDivider(SplitView* sender, int, Qt::KeyboardModifiers modifiers) const {
    return dividerResizesWindow(sender == m_outlets.lowerSplit, modifiers.testFlag(Qt::AltModifier));
}

bool SplitViewDelegate::shouldHandleEvent(SplitView* sender, int clickCount, int divider) {
    if (sender != m_outlets.outerSplit || divider != 0 || clickCount < 2) return true;
    // The leading pane of the first divider is the first pane.
    QWidget* leading = sender->widget(0);
    // Here the window grows or shrinks with the pane, unlike in toggleFirstPane(), where the
    // neighbouring panes take the difference. A double-click during an animation changes nothing
    // but is still consumed.
    if (sender->isCollapsed(leading)) sender->expandWithAnimation(leading, true, true);
    else sender->collapseWithAnimation(leading, true, true);
    return false;
}

void SplitViewDelegate::setMenuActions(QAction* first, QAction* second) {
    m_firstPaneAction = first;
    m_middlePaneAction = second;
    // Each call adds connections, so passing the same action twice would toggle its pane twice per
    // trigger.
    if (first) connect(first, &QAction::triggered, this, &SplitViewDelegate::toggleFirstPane);
    if (second) connect(second, &QAction::triggered, this, &SplitViewDelegate::toggleMiddlePane);
    updateMenuItems();
}

bool SplitViewDelegate::updatePaneItem(QAction* item) const {
    // An item that is neither pane command, or null, keeps this default: enabled, with its title
    // untouched.
    MenuItemLook look{true, std::nullopt};
    if (item && item == m_firstPaneAction && m_outlets.outerSplit)
        look = firstPaneItemLook(m_outlets.outerSplit->status(m_outlets.firstSplit));
    else if (item && item == m_middlePaneAction && m_outlets.secondSplit)
        look = middlePaneItemLook(m_outlets.secondSplit->isHidden());
    if (item) {
        if (look.title) item->setText(*look.title);
        item->setEnabled(look.enabled);
    }
    return look.enabled;
}

void SplitViewDelegate::updateMenuItems() {
    updatePaneItem(m_firstPaneAction);
    updatePaneItem(m_middlePaneAction);
}

void SplitViewDelegate::toggleFirstPane() {
    SplitView* outer = m_outlets.outerSplit;
    if (!outer || !m_outlets.firstSplit) return;
    // While the pane is moving isCollapsed() is false, so the call goes to
    // collapseWithAnimation(), which ignores it.
    if (outer->isCollapsed(m_outlets.firstSplit)) outer->expandWithAnimation(m_outlets.firstSplit, true, false);
    else outer->collapseWithAnimation(m_outlets.firstSplit, true, false);
}

void SplitViewDelegate::toggleMiddlePane() {
    if (!m_outlets.secondSplit) return;
    const bool show = m_outlets.secondSplit->isHidden();
    m_outlets.secondSplit->setVisible(show);
    // The button follows whichever pane is now in the middle.
    if (SplitView* outer = m_outlets.outerSplit) {
        QWidget* middle = show ? static_cast<QWidget*>(m_outlets.secondSplit) : m_outlets.thirdSplit;
        // Called directly because showing or hiding the second pane need not change the frame of
        // the pane that is now in the middle, and the filter would then report nothing.
        if (middle) paneFrameChanged(outer, middle, QRect(), middle->geometry());
    }
    updateMenuItems();
    // Sent last, so receivers find the button and the menu titles already updated.
    emit middleVisibilityChanged(show);
}

}  // namespace vorlane
