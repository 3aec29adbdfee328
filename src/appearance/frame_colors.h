#pragma once
// The frames' colours as the settings hold them.

#include "appearance/frame_rules.h"

#include <QColor>

namespace vorlane {

class SettingsStore;

// "WindowColor" and "TextColor" as stored; white 0.0 alpha 0.8 and white 0.7
// alpha 0.9 when nothing is stored.
HudColors hudColorsFromSettings(const SettingsStore& settings);

// The rounded body: "WindowColor" as stored, else white 0.0 alpha 0.75.
QColor roundedBodyColorFromSettings(const SettingsStore& settings);

}  // namespace vorlane
