#pragma once
// The geometry of the aspect view: the box a picture is stretched into for
// a chosen display ratio, centred in the view, and the transform that maps
// the picture's pixels onto it.

#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <optional>

namespace vorlane {

// The ratio of an "AspectRatio" position for a picture wider than tall
// (width, height). Position 0 uses the picture's own aspect and gives none;
// positions without a ratio (1, 5, anything outside 0..8) also give none.
std::optional<QSizeF> aspectRatioOfPosition(int position);
// Whether the position has a choosable entry (0, 2, 3, 4, 6, 7, 8).
bool isAspectPosition(int position);

struct AspectBox {
    QRectF box;            // where the picture is drawn, in view coordinates
    QTransform transform;  // picture pixels -> view coordinates
};

// The box for `picture` (iw x ih) in rectangle `rect` at ratio position
// `position`. Positions without a ratio are drawn at the picture's own
// aspect, as position 0. None for an empty picture or rectangle.
std::optional<AspectBox> aspectBox(const QSizeF& picture, const QRectF& rect, int position);

}  // namespace vorlane
