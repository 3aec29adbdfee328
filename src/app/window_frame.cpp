/*
 * Converts window frames between text, bottom-left coordinates and Qt's top-left rectangles, and
 * works out where the layout reset puts each window. The functions keep no state and touch no
 * window; the caller supplies the screen and frame sizes and applies the results.
 */
#include "app/window_frame.h"

#include <QRegularExpression>
#include <cmath>

namespace vorlane {

namespace {
QString number(double v) {
    // Negative zero compares equal to 0, so this assignment drops its sign.
    if (v == 0) v = 0;  // no "-0"
    return QString::number(v, 'g', 12);
}
}  // namespace

QString stringFromRect(const QRectF& r) {
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()));
}

std::optional<QRectF> rectFromString(const QString& text) {
    // Only the numbers are looked for, not the braces or commas, so "1 2 3 4" is read too, and
    // anything after the fourth number is ignored.
    static const QRegularExpression numberRe(QStringLiteral(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)"));
    double v[4];
    int n = 0;
    auto it = numberRe.globalMatch(text);
    while (it.hasNext() && n < 4) {
        bool ok = false;
        v[n] = it.next().captured().toDouble(&ok);
        if (!ok || !std::isfinite(v[n])) return std::nullopt;
        ++n;
    }
    // The origin may be negative, as for a window partly off the screen; only the size must be
    // above zero.
    if (n < 4 || v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return QRectF(v[0], v[1], v[2], v[3]);
}

QRect qtRectFromFrame(const QRectF& f, int screenHeight) {
    // The frame's upper edge is y + height from the bottom: on a screen 1080 high, y 100 and
    // height 300 give a top of 680. frameFromQtRect turns 680 back into 100.
    const double top = screenHeight - (f.y() + f.height());
    return QRect(int(std::lround(f.x())), int(std::lround(top)), int(std::lround(f.width())),
                 int(std::lround(f.height())));
}

QRectF frameFromQtRect(const QRect& r, int screenHeight) {
    return QRectF(r.x(), screenHeight - (r.y() + r.height()), r.width(), r.height());
}

std::vector<WindowPlacement> windowLayoutReset(const QSize& screen, const QSize& mainFrame, const QSize& prefsFrame) {
    const int W = screen.width(), H = screen.height();
    // The top below the menu bar is T = H - 22 counted from the bottom, that
    // is 22 counted from the top; a bottom-left y of H/2 is H - H/2 from the top.
    const int top = 22;
    // Subtracting the halved height keeps an odd screen exact: 1081 gives 1081 - 540 = 541.
    const int middle = H - H / 2;
    auto centred = [&](const QSize& s) { return QPoint((W - s.width()) / 2, (H - s.height()) / 2); };
    // An absent size leaves the window's size as it is. The 244 is half of the 488 width, which
    // centres those two windows.
    return {
        {WindowId::Help, std::nullopt, QPoint(W - 400, top)},
        {WindowId::Log, QSize(400, 400), QPoint(0, top)},
        {WindowId::Edit, QSize(488, 260), QPoint(W / 2 - 244, middle)},
        {WindowId::Utility, QSize(488, 388), QPoint(W / 2 - 244, middle)},
        {WindowId::History, QSize(450, 400), QPoint(W - 450, top)},
        {WindowId::Mini, std::nullopt, QPoint(W / 2 - 120, top)},
        {WindowId::Main, QSize(520, 300), centred(mainFrame)},
        {WindowId::Preferences, std::nullopt, centred(prefsFrame)},
        {WindowId::Favorites, QSize(240, 247), QPoint(W - 376, top)},
    };
}

}  // namespace vorlane
