#pragma once
// Every settings key with an initial value, in the order of installation,
// and installing them.

#include "settings/settings_store.h"

#include <QTextStream>

namespace vorlane {

// The initial-values table. `tableFontName` and `favoriteFontName` are the
// names of the bold system font and the system font at the regular control
// size (QFont::toString() form).
InitialValues vorlaneInitialValues(const QString& tableFontName, const QString& favoriteFontName);

// The two font names of the table (QFont::toString() form).
struct InitialFonts {
    QString table = QStringLiteral("Sans Serif,12,-1,5,700,0,0,0,0,0");  // bold
    QString plain = QStringLiteral("Sans Serif,12,-1,5,400,0,0,0,0,0");
};
// The running GUI application's default font, plain and bold ("Sans Serif"
// without one). In vorlane_settings_gui (settings_fonts.cpp).
InitialFonts screenInitialFonts();

// Installs the table into `store` with `fonts` and flushes it.
void installInitialValues(SettingsStore& store, const InitialFonts& fonts = {});

// Tells the user once, at start-up, what loadProblem() of `store` says: an
// alert through the platform in the application, one line on `err` in the
// tool (when `err` is given). Nothing when the file was read.
void reportSettingsLoadProblem(const SettingsStore& store, QTextStream* err = nullptr);

// The initial web address of "VisitedURLPath".
inline constexpr const char* kInitialVisitedURL = "https://www.mamedev.org/";

}  // namespace vorlane
