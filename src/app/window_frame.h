#pragma once
// Window frames as the settings keep them: the text form "{{x, y}, {w, h}}"
// with the origin at the bottom left of the screen and y growing upwards,
// converted to and from Qt's top-left geometry through the screen height.
// Also the window-layout reset's target positions.

#include "app/window_id.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace vorlane {

// "{{x, y}, {w, h}}"; numbers in their shortest form ("12", "12.5").
QString stringFromRect(const QRectF& rect);
// The four numbers of that form; nullopt when fewer than four numbers are
// present or the size is not positive.
std::optional<QRectF> rectFromString(const QString& text);

// Bottom-left-origin frame <-> Qt rectangle (top-left origin), on a screen
// of the given height.
QRect qtRectFromFrame(const QRectF& frame, int screenHeight);
QRectF frameFromQtRect(const QRect& rect, int screenHeight);

// One window of the layout reset: its new content size (when it changes)
// and the new top-left corner of its frame in Qt coordinates.
struct WindowPlacement {
    WindowId window;
    std::optional<QSize> contentSize;
    QPoint topLeft;
};
// `mainFrame` and `prefsFrame` are the frame sizes of the two centred
// windows (the main window's after its new content size is applied).
std::vector<WindowPlacement> windowLayoutReset(const QSize& screen, const QSize& mainFrame, const QSize& prefsFrame);

}  // namespace vorlane
