#pragma once
// The initial font names from the running GUI application's default font.

#include "settings/settings_keys.h"

namespace vorlane {

// The running GUI application's default font, plain and bold ("Sans Serif"
// without one).
InitialFonts screenInitialFonts();

}  // namespace vorlane
