/*
 * Reads the frame colours from the settings on each call and converts them for Qt, with a fallback
 * for a colour that is not stored.
 */
#include "appearance/frame_colors.h"

#include "settings/settings_color_qt.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

namespace vorlane {

HudColors hudColorsFromSettings(const SettingsStore& settings) {
    const auto read = [&](SettingsKey key, SettingsColor fallback) {
        return toQColor(settings.storedColor(key).value_or(fallback));
    };
    return {read(Key::windowColor, SettingsColor::grey(0.0, 0.8)), read(Key::textColor, SettingsColor::grey(0.7, 0.9))};
}

QColor roundedBodyColorFromSettings(const SettingsStore& settings) {
    // Shares its key with the HUD background; just the fallback alpha differs.
    return toQColor(settings.storedColor(Key::windowColor).value_or(SettingsColor::grey(0.0, 0.75)));
}

}  // namespace vorlane
