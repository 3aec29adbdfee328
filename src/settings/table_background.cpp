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

}  // namespace vorlane
