#include "appearance/window_look.h"

#include "appearance/hud_window.h"

#include <QApplication>
#include <QLayout>
#include <QPalette>
#include <QTabWidget>
#include <QWidget>

namespace vorlane {

QPalette darkLookPalette() { return hudPalette(QApplication::palette()); }

void applyWindowLook(QWidget* window, WindowLook look) {
    if (!window) return;
    // A default palette resolves nothing: the window follows the application's again.
    window->setPalette(look == WindowLook::Dark ? darkLookPalette() : QPalette());
    // A page of tabs is a content area too: opaque in its window's colour,
    // also where the window itself is translucent.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) tabs->widget(i)->setAutoFillBackground(true);
    if (QLayout* layout = window->layout()) {
        const QMargins m = layout->contentsMargins();
        if (!m.isNull())
            layout->setContentsMargins(kWindowContentMargin, kWindowContentMargin, kWindowContentMargin,
                                       kWindowContentMargin);
        layout->setSpacing(kWindowControlSpacing);
    }
}

}  // namespace vorlane
