/*
 * Computes the shapes, button places and colours of the window frames as plain values, without
 * drawing them. The style mask selects the variant, the buttons and the grip. Both outlines go
 * through appendTangentArc(), which continues from the path's current point, so each starts in the
 * middle of an edge and visits the corners in order. In these coordinates y grows upwards, and a
 * QRectF's top() is therefore the lower edge.
 */
#include "appearance/frame_rules.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace vorlane {

HudVariant hudVariantForStyleMask(unsigned styleMask) {
    return (styleMask & TexturedBackgroundStyle) ? HudVariant::Textured : HudVariant::Plain;
}

QRectF contentRectForFrameRect(const QRectF& frame) {
    return {frame.x() + 1, frame.y(), frame.width() - 2, frame.height() - kTitleBarHeight};
}

QRectF frameRectForContentRect(const QRectF& content) {
    return {content.x() - 1, content.y(), content.width() + 2, content.height() + kTitleBarHeight};
}

namespace {

// A zero vector stays null instead of being divided by zero; appendTangentArc() tests for that.
QPointF normalized(const QPointF& v) {
    const qreal length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

// Qt's arc angles: degrees, counter-clockwise with the y axis pointing down,
// i.e. a point at angle a lies at centre + (r cos a, -r sin a).
qreal arcAngle(const QPointF& centre, const QPointF& p) {
    return qRadiansToDegrees(std::atan2(-(p.y() - centre.y()), p.x() - centre.x()));
}

}  // namespace

// The path needs a current point before the call. The radius is not reduced for short edges, so
// both edges must be at least as long as the tangent distance.
void appendTangentArc(QPainterPath& path, const QPointF& corner, const QPointF& towards, qreal radius) {
    const QPointF u = normalized(path.currentPosition() - corner);
    const QPointF v = normalized(towards - corner);
    const qreal cosTheta = std::clamp(QPointF::dotProduct(u, v), -1.0, 1.0);
    const qreal theta = std::acos(cosTheta);
    // These cases have no usable arc: the tangent or sine below would be zero, or the edges run
    // straight on and there is no corner to round.
    if (radius <= 0 || u.isNull() || v.isNull() || theta < 1e-9 || M_PI - theta < 1e-9) {
        path.lineTo(corner);
        return;
    }
    // At a right angle tan(45°) is 1, so a radius of 6.5 starts the arc 6.5 before the corner, and
    // the centre lies about 9.19 from the corner on the bisector.
    const qreal tangentDistance = radius / std::tan(theta / 2);
    const QPointF start = corner + u * tangentDistance;
    const QPointF end = corner + v * tangentDistance;
    const QPointF centre = corner + normalized(u + v) * (radius / std::sin(theta / 2));
    path.lineTo(start);
    const qreal startAngle = arcAngle(centre, start);
    // Brought into -180 to 180 so that the arc takes the short way round: from -170 to 170 the
    // difference is 340, which becomes -20.
    qreal sweep = arcAngle(centre, end) - startAngle;
    while (sweep > 180) sweep -= 360;
    while (sweep <= -180) sweep += 360;
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), startAngle, sweep);
}

QPainterPath hudClippingPath(const QRectF& frame, HudVariant variant) {
    const qreal x = frame.x(), y = frame.y(), w = frame.width(), top = frame.y() + frame.height();
    // With radius 0 the helper draws straight to the corner, so one sequence of calls serves both
    // variants.
    const qreal bottomRadius = variant == HudVariant::Textured ? kHudCornerRadius : 0;
    QPainterPath path;
    path.moveTo(x + w * 0.5, top);
    appendTangentArc(path, {x + w, top}, {x + w, y}, kHudCornerRadius);
    appendTangentArc(path, {x + w, y}, {x, y}, bottomRadius);
    appendTangentArc(path, {x, y}, {x, top}, bottomRadius);
    appendTangentArc(path, {x, top}, {x + w, top}, kHudCornerRadius);
    path.closeSubpath();
    return path;
}

QRectF titleBarRect(const QRectF& frame) {
    return {frame.x(), frame.y() + frame.height() - kTitleBarHeight, frame.width(), kTitleBarHeight};
}

QRectF titleRect(const QRectF& titleBar) {
    // Centred over the bar like a standard title; the three buttons end at
    // x 60, so the text keeps that margin on both sides when there is room.
    const qreal margin = titleBar.width() > 2 * 66 + 40 ? 66 : 0;
    return titleBar.adjusted(margin, 1, -margin, 1);
}

QColor titleBarColor(const QColor& background, HudVariant variant) {
    if (variant == HudVariant::Textured) return background;
    float r, g, b, a;
    background.toRgb().getRgbF(&r, &g, &b, &a);
    // Capped because a colour component may not exceed 1: 0.95 + 0.15 gives 1.0.
    const auto lift = [](float c, float by) { return std::min(1.0f, c + by); };
    return QColor::fromRgbF(lift(r, 0.15f), lift(g, 0.15f), lift(b, 0.15f), lift(a, 0.1f));
}

std::vector<FrameButtonSpec> hudFrameButtons(unsigned styleMask, qreal frameHeight) {
    std::vector<FrameButtonSpec> buttons;
    // Leaves 4 points above and below a 14-point button in the 22-point bar. The x positions are
    // fixed, so an absent button leaves its gap.
    const qreal y = frameHeight - 18;
    if (styleMask & ClosableStyle)
        buttons.push_back({FrameButtonAction::Close, QStringLiteral("bu_close2"), {6, y, 14, 14}});
    if (styleMask & MiniaturizableStyle)
        buttons.push_back({FrameButtonAction::Minimize, QStringLiteral("bu_minus2"), {26, y, 14, 14}});
    if (styleMask & ResizableStyle)
        buttons.push_back({FrameButtonAction::Zoom, QStringLiteral("bu_plus2"), {46, y, 14, 14}});
    return buttons;
}

std::vector<QLineF> resizeGripSegments(unsigned styleMask, qreal right) {
    if (!(styleMask & ResizableStyle)) return {};
    const qreal r = right;
    // The textured strokes are the plain ones moved 4 left and 4 up, with a longer fourth added.
    if (hudVariantForStyleMask(styleMask) == HudVariant::Textured)
        return {{r - 6, 8, r - 9, 6}, {r - 6, 12, r - 13, 6}, {r - 6, 16, r - 17, 6}, {r - 6, 20, r - 21, 6}};
    return {{r - 2, 4, r - 5, 2}, {r - 2, 8, r - 9, 2}, {r - 2, 12, r - 13, 2}};
}

QPainterPath roundedBodyPath(const QRectF& bounds, qreal borderWidth) {
    const qreal inset = borderWidth / 1.5;
    // Outward to whole numbers.
    const QRectF r = bounds.adjusted(inset, inset, -inset, -inset);
    // For bounds 100 wide and a border of 3 the inset is 2, so l is 2 and w is 96; the half point
    // is then cut off again, giving edges at 2 and 98.
    const qreal l = std::floor(r.left()), b = std::floor(r.top());
    const qreal w = std::ceil(r.left() + r.width()) - l, h = std::ceil(r.top() + r.height()) - b;
    const qreal x0 = l + 0.5, y0 = b + 0.5;
    const qreal left = std::trunc(x0), bottom = std::trunc(y0);
    const qreal midX = std::trunc(x0 + w * 0.5), midY = std::trunc(y0 + h * 0.5);
    const qreal right = std::trunc(x0 + w), top = std::trunc(y0 + h);
    QPainterPath path;
    path.moveTo(midX, bottom);
    appendTangentArc(path, {right, bottom}, {right, midY}, kRoundedBodyRadius);
    appendTangentArc(path, {right, top}, {midX, top}, kRoundedBodyRadius);
    appendTangentArc(path, {left, top}, {left, midY}, kRoundedBodyRadius);
    appendTangentArc(path, {left, bottom}, {midX, bottom}, kRoundedBodyRadius);
    path.closeSubpath();
    return path;
}

std::vector<FrameButtonSpec> roundedBodyButtons(qreal viewHeight) {
    return {{FrameButtonAction::Close, QStringLiteral("bu_close2"), {8, viewHeight - 23, 14, 14}},
            {FrameButtonAction::Minimize, QStringLiteral("bu_minus2"), {28, viewHeight - 23, 14, 14}}};
}

QColor opaqueFallbackColor(const QColor& color) {
    constexpr float base = 0.22f;
    float r, g, b, a;
    color.toRgb().getRgbF(&r, &g, &b, &a);
    // Black with alpha 0.8 becomes 0.22 * 0.2 = 0.044 in each component; an opaque colour stays as
    // it is.
    const auto over = [&](float c) { return c * a + base * (1 - a); };
    return QColor::fromRgbF(over(r), over(g), over(b), 1.0f);
}

}  // namespace vorlane
