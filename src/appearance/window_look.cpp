#include "appearance/window_look.h"

#include "appearance/hud_window.h"

#include <QApplication>
#include <QLayout>
#include <QPalette>
#include <QWidget>

namespace vorlane {

QPalette darkLookPalette() { return hudPalette(QApplication::palette()); }

void applyWindowLook(QWidget* window, WindowLook look) {
    if (!window) return;
    // A default palette resolves nothing: the window follows the application's again.
    window->setPalette(look == WindowLook::Dark ? darkLookPalette() : QPalette());
    if (QLayout* layout = window->layout()) {
        const QMargins m = layout->contentsMargins();
        if (!m.isNull())
            layout->setContentsMargins(kWindowContentMargin, kWindowContentMargin, kWindowContentMargin,
                                       kWindowContentMargin);
        layout->setSpacing(kWindowControlSpacing);
    }
}

}  // namespace vorlane
