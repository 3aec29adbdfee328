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

// Installs the table into `store` (font names taken from the running
// application's default font, or "Sans Serif" without one) and flushes it.
void installInitialValues(SettingsStore& store);

// Tells the user once, at start-up, what loadProblem() of `store` says: an
// alert through the platform in the application, one line on `err` in the
// tool (when `err` is given). Nothing when the file was read.
void reportSettingsLoadProblem(const SettingsStore& store, QTextStream* err = nullptr);

// The initial web address of "VisitedURLPath".
inline constexpr const char* kInitialVisitedURL = "https://www.mamedev.org/";

}  // namespace vorlane
