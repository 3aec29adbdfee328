/*
 * Gives a table view one background colour through its palette, and flattens a translucent colour
 * into an opaque one.
 */
#include "settings/table_background.h"

#include <QAbstractItemView>
#include <QPalette>

namespace vorlane {

void paintTableBackground(QAbstractItemView* table, const QColor& colour) {
    QPalette pal = table->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::AlternateBase, colour);
    pal.setColor(QPalette::Window, colour);
    table->setPalette(pal);
    table->viewport()->update();
}

QColor opaqueContentColor(const QColor& colour) {
    constexpr float under = 28 / 255.0f;
    float r, g, b, a;
    colour.toRgb().getRgbF(&r, &g, &b, &a);
    // Ordinary alpha blending: c = 1 with a = 0.5 gives 0.5 + 0.11 * 0.5, about 0.555.
    const auto over = [&](float c) { return c * a + under * (1 - a); };
    return QColor::fromRgbF(over(r), over(g), over(b), 1.0f);
}

}  // namespace vorlane
