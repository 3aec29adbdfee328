/*
 * Turns pointer positions into new window frames without touching a window itself. press() records
 * the starting frame and chooses between moving and resizing, drag() computes each step from that
 * record, and release() ends both modes.
 */
#include "appearance/borderless_drag.h"

namespace vorlane {

bool BorderlessDrag::isInResizeSpot(const QPointF& p, qreal w) {
    return p.x() >= w - 18 && p.x() < w - 2 && p.y() >= 2 && p.y() < 18;
}

void BorderlessDrag::press(const QPointF& screenPoint, const QRectF& windowFrame) {
    m_startWindowFrame = windowFrame;
    m_startLocation = screenPoint;
    m_initialLocation = screenPoint - QPointF(windowFrame.x(), windowFrame.y());
    m_isResizing = isInResizeSpot(m_initialLocation, windowFrame.width());
    m_isDragging = !m_isResizing;
}

std::optional<BorderlessDrag::Step> BorderlessDrag::drag(const QPointF& c, const QRectF& current, const Limits& limits,
                                                         qreal topLimit) const {
    if (m_isDragging) {
        // Keeps the grabbed point of the window under the pointer.
        QPointF origin = c - m_initialLocation;
        if (origin.y() + current.height() > topLimit) origin.setY(topLimit - current.height());
        return Step{QRectF(origin, current.size()), false};
    }
    if (!m_isResizing) return std::nullopt;

    // Measured from the press, not from the last step, so rounding or clamping in one step does
    // not add up in the next.
    const QRectF& start = m_startWindowFrame;
    const qreal dx = c.x() - m_startLocation.x();
    const qreal dy = m_startLocation.y() - c.y();  // positive when moving down
    qreal width = start.width() + dx;
    qreal height = start.height() + dy;
    qreal y = start.y() - dy;
    if (limits.minimum.width() > 0 && width < limits.minimum.width()) width = limits.minimum.width();
    if (limits.maximum.width() > 0 && width > limits.maximum.width()) width = limits.maximum.width();
    const qreal low = limits.minimum.height() - 22;
    if (low > 0 && height < low) {
        // Moves the bottom edge so that the top stays: from y 100 and height 200, dragging up by
        // 120 gives y 220 and height 80; with a low of 100 they become 200 and 100, and the top is
        // still 300.
        y += height - low;
        height = low;
    }
    const qreal high = limits.maximum.height() - 23;
    if (high > 0 && height > high) {
        y += height - high;
        height = high;
    }
    const QRectF frame(start.x(), y, width, height);
    if (frame == current) return std::nullopt;
    return Step{frame, true};
}

void BorderlessDrag::release() {
    m_startWindowFrame = QRectF();
    m_startLocation = QPointF();
    m_isResizing = false;
    m_isDragging = false;
}

}  // namespace vorlane
