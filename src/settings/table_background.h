#pragma once
// The table background colour the settings choose, applied to a table view:
// the base, the alternate rows and the window behind them take the colour.

#include <QColor>

class QAbstractItemView;

namespace vorlane {

void paintTableBackground(QAbstractItemView* table, const QColor& colour);

}  // namespace vorlane
