/*
 * Computes where a picture is drawn: the position selects a ratio, the largest centred box of that
 * ratio is fitted into the rectangle, and a transform maps picture pixels onto it.
 */
#include "media/aspect_box.h"

namespace vorlane {

std::optional<QSizeF> aspectRatioOfPosition(int position) {
    switch (position) {
    case 2: return QSizeF(1, 1);
    case 3: return QSizeF(4, 3);
    case 4: return QSizeF(16, 9);
    case 6: return QSizeF(6, 4);
    case 7: return QSizeF(8, 3);
    case 8: return QSizeF(12, 3);
    default: return std::nullopt;
    }
}

bool isAspectPosition(int position) { return position == 0 || aspectRatioOfPosition(position).has_value(); }

std::optional<AspectBox> aspectBox(const QSizeF& picture, const QRectF& rect, int position) {
    const double iw = picture.width(), ih = picture.height();
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    // Written as negated comparisons so that NaN is refused too, before any division.
    if (!(iw > 0) || !(ih > 0) || !(w > 0) || !(h > 0)) return std::nullopt;

    double a = iw / ih;
    if (auto ratio = aspectRatioOfPosition(position)) {
        const double wn = ratio->width(), hn = ratio->height();
        // A square picture counts as wide. At position 3, a 300x400 picture gets 3/4 instead of
        // 4/3.
        a = iw >= ih ? wn / hn : hn / wn;  // a vertical picture turns the ratio on its side
    }

    double dw, dh;
    // In a 400x400 view at 4:3, 1 >= 0.75 holds, so the box is 400x300 and starts at y = 50.
    if (h / w >= 1.0 / a) {  // a tie takes the full width
        dw = w;
        dh = w / a;
    } else {
        dh = h;
        dw = h * a;
    }

    AspectBox result;
    const double tx = x + w / 2 - dw / 2, ty = y + h / 2 - dh / 2;
    result.box = QRectF(tx, ty, dw, dh);
    // QTransform applies the later call to a point first: pixels are scaled, then moved to the
    // box's corner.
    result.transform.translate(tx, ty);
    result.transform.scale(dw / iw, dh / ih);
    return result;
}

}  // namespace vorlane
