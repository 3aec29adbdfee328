#pragma once
// The table background colour the settings choose, applied to a table view:
// the base, the alternate rows and the window behind them take the colour.

#include <QColor>

class QAbstractItemView;

namespace vorlane {

void paintTableBackground(QAbstractItemView* table, const QColor& colour);

// The colour a content area (a list, a text) paints in a translucent window:
// `colour` laid over the dark fields' grey, fully opaque, so that nothing
// behind the window shows through the text. Only the frame is translucent.
QColor opaqueContentColor(const QColor& colour);

}  // namespace vorlane
