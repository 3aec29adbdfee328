/*
 * Names the application's default font, plain and bold, and keeps the names built into
 * InitialFonts when no GUI application is running.
 */
#include "settings/settings_fonts.h"

#include <QFont>
#include <QGuiApplication>

namespace vorlane {

InitialFonts screenInitialFonts() {
    InitialFonts fonts;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont f = QGuiApplication::font();
        fonts.plain = f.toString();
        f.setBold(true);
        fonts.table = f.toString();
    }
    return fonts;
}

}  // namespace vorlane
