#pragma once
// The geometry and colours of the custom window frames, in bottom-left
// coordinates (see geometry.h): the HUD frame in its plain and textured
// variants, the borderless window's rounded body, and the tangent-arc corner
// both of them are drawn with.

#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <vector>

namespace vorlane {

// Window style bits, as the frames read them.
enum WindowStyleBit : unsigned {
    ClosableStyle = 2,
    MiniaturizableStyle = 4,
    ResizableStyle = 8,
    TexturedBackgroundStyle = 256,
};

// The plain HUD frame (rounded top corners, lighter title bar) or the
// textured one (all corners rounded, title bar in the frame colour).
enum class HudVariant { Plain, Textured };
HudVariant hudVariantForStyleMask(unsigned styleMask);

inline constexpr qreal kTitleBarHeight = 22.0;
inline constexpr qreal kHudCornerRadius = 6.5;
inline constexpr qreal kRoundedBodyRadius = 15.5;

// One point of border left and right, none at the bottom, the title bar on
// top. Exact inverses of each other.
QRectF contentRectForFrameRect(const QRectF& frame);
QRectF frameRectForContentRect(const QRectF& content);

// Appends to `path` the arc of radius `radius` tangent to the line from the
// path's current point to `corner` and to the line from `corner` to
// `towards` (the PostScript arct construction): a straight line to the first
// tangent point, then the arc. Radius 0, or points in one line, give a
// straight line to the corner.
void appendTangentArc(QPainterPath& path, const QPointF& corner, const QPointF& towards, qreal radius);

// The frame's clip: rounded top corners, and rounded bottom corners for the
// textured variant.
QPainterPath hudClippingPath(const QRectF& frame, HudVariant variant);

// The title bar band (the top 22 points of the frame).
QRectF titleBarRect(const QRectF& frame);
// Where the title is drawn: as a standard title is placed (centred in the
// bar, clear of the buttons), one point higher.
QRectF titleRect(const QRectF& titleBar);

// The plain variant's bar: each colour component + 0.15 and alpha + 0.1,
// limited to 1.0; the textured variant's bar is the frame colour itself.
QColor titleBarColor(const QColor& background, HudVariant variant);

enum class FrameButtonAction { Close, Minimize, Zoom };
struct FrameButtonSpec {
    FrameButtonAction action;
    QString image;
    QRectF frame;  // bottom-left, in the frame view
};
// One 14 x 14 button per style bit present, close/minimise/zoom at x 6, 26, 46.
std::vector<FrameButtonSpec> hudFrameButtons(unsigned styleMask, qreal frameHeight);

// The grip's strokes for a frame whose right edge is `right`; none unless
// the style is resizable.
std::vector<QLineF> resizeGripSegments(unsigned styleMask, qreal right);

struct HudColors {
    QColor background;
    QColor text;
};
// The rounded body's outline inside `bounds` (bottom-left), with the half-point offsets and
// truncations of the drawing rule.
QPainterPath roundedBodyPath(const QRectF& bounds, qreal borderWidth = 0);
// Its close and minimise buttons at (8, H - 23) and (28, H - 23).
std::vector<FrameButtonSpec> roundedBodyButtons(qreal viewHeight);

// What a translucent colour looks like when the window system cannot blend
// (an X11 desktop without a compositing manager): the colour laid over a
// dark grey, fully opaque.
QColor opaqueFallbackColor(const QColor& color);

}  // namespace vorlane
