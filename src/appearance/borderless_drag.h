#pragma once
// Moving and resizing a borderless window by dragging in it, in bottom-left
// screen coordinates: a press in the 16-point spot near the bottom-right
// corner starts a resize that keeps the top edge in place, any other press
// starts a move that stops below the top limit (the menu bar's bottom).

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace vorlane {

class BorderlessDrag {
public:
    // W - 18 <= x < W - 2 and 2 <= y < 18, window coordinates with the
    // origin at the window's bottom left.
    static bool isInResizeSpot(const QPointF& windowPoint, qreal windowWidth);

    // The frame limits of the window; a zero component means no limit.
    struct Limits {
        QSizeF minimum;
        QSizeF maximum;
    };
    // What a drag step asks of the window: a new frame, and whether its
    // size changed (the shadow is then recomputed).
    struct Step {
        QRectF frame;
        bool resized = false;
    };

    void press(const QPointF& screenPoint, const QRectF& windowFrame);
    // nullopt when the window is to stay as it is: no press before, or a
    // resize that ends at the current frame.
    std::optional<Step> drag(const QPointF& screenPoint, const QRectF& currentFrame, const Limits& limits,
                             qreal topLimit) const;
    void release();

    bool isResizing() const { return m_isResizing; }
    bool isDragging() const { return m_isDragging; }
    QPointF initialLocation() const { return m_initialLocation; }
    QRectF startWindowFrame() const { return m_startWindowFrame; }
    QPointF startLocation() const { return m_startLocation; }

private:
    QPointF m_initialLocation;
    bool m_isResizing = false;
    bool m_isDragging = false;
    QRectF m_startWindowFrame;
    QPointF m_startLocation;
};

}  // namespace vorlane
