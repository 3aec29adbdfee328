#pragma once
// The two looks every window's contents share. Light: the style's own
// palette. Dark: light text on dark fields and buttons, as on the HUD
// frames and the rounded body. Either way the same fonts (the
// application's), the same control style and the same spacing.

class QPalette;
class QWidget;

namespace vorlane {

enum class WindowLook { Light, Dark };

// The spacing of every window: around its contents and between controls.
inline constexpr int kWindowContentMargin = 8;
inline constexpr int kWindowControlSpacing = 6;

// Gives `window` the look: Dark sets the dark palette, Light goes back to
// the application's. Pages of tabs fill their background (opaque in a
// translucent window too). The window's top layout takes the shared spacing; a
// layout without margins (a text view filling the window) keeps none.
void applyWindowLook(QWidget* window, WindowLook look);

// The dark palette's colours for a window's contents.
QPalette darkLookPalette();

}  // namespace vorlane
