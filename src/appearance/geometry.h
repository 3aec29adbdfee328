#pragma once
// The window rules are stated in points with the origin at the bottom left
// and y growing upwards; Qt puts the origin at the top left with y growing
// downwards. A FlippedSpace converts between the two inside an area of a
// given height (a widget, a window, the screen), so each rule can be written
// the way it reads and drawn or applied in Qt coordinates.

#include <QPointF>
#include <QRectF>
#include <QTransform>

namespace vorlane {

class FlippedSpace {
public:
    explicit FlippedSpace(qreal height) : m_height(height) {}
    qreal height() const { return m_height; }

    // Bottom-left point -> Qt point and back (the same mirror both ways).
    QPointF toQt(const QPointF& p) const { return {p.x(), m_height - p.y()}; }
    QPointF fromQt(const QPointF& p) const { return {p.x(), m_height - p.y()}; }
    // A bottom-left rectangle (x, y, w, h) has its top edge at y + h; in Qt
    // its top edge is at height - (y + h).
    QRectF toQt(const QRectF& r) const { return {r.x(), m_height - r.y() - r.height(), r.width(), r.height()}; }
    QRectF fromQt(const QRectF& r) const { return {r.x(), m_height - r.y() - r.height(), r.width(), r.height()}; }
    // Painter transform that lets bottom-left geometry be drawn as it is.
    QTransform painterTransform() const { return QTransform(1, 0, 0, -1, 0, m_height); }

private:
    qreal m_height;
};

}  // namespace vorlane
