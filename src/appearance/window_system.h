#pragma once
// What the window system lets a frameless window do, and bringing a window
// to the front.

class QWidget;

namespace vorlane {

// Whether translucent window pixels are blended with what lies beneath:
// on X11 only while a compositing manager runs (someone owns the
// _NET_WM_CM_S<screen> selection); Wayland always blends. Without blending
// the windows draw an opaque fill and are shaped by a mask instead.
bool windowSystemBlends();

// Wayland lets no client place its own windows: moves and resizes are handed
// to the compositor (QWindow::startSystemMove / startSystemResize).
bool windowSystemPlacesWindows();

// Shows `window` (nothing when null), raises it above the other windows and
// gives it the keyboard: what every "show the window" command does.
void bringToFront(QWidget* window);

}  // namespace vorlane
