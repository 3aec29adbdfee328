/*
 * Checks that the frame colours come from the settings, with fallbacks while nothing is stored.
 */
#include "appearance/frame_colors.h"
#include "settings/settings_color_qt.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace vorlane;

TEST(FrameColors, StoredColoursElseTheFallbacks) {
    vorlane::test::TempSettings settings;
    const HudColors fallback = hudColorsFromSettings(*settings);
    EXPECT_EQ(fallback.background, toQColor(SettingsColor::grey(0.0, 0.8)));
    EXPECT_EQ(fallback.text, toQColor(SettingsColor::grey(0.7, 0.9)));
    // Reads the same stored window colour as the HUD background, but falls back to an opacity of
    // 0.75 where that one uses 0.8.
    EXPECT_EQ(roundedBodyColorFromSettings(*settings), toQColor(SettingsColor::grey(0.0, 0.75)));

    // One stored colour must reach both the HUD background and the rounded body.
    settings->setColor(Key::windowColor, SettingsColor::rgb(0.1, 0.2, 0.3, 0.6));
    settings->setColor(Key::textColor, SettingsColor::grey(1.0, 1.0));
    EXPECT_EQ(hudColorsFromSettings(*settings).background, toQColor(SettingsColor::rgb(0.1, 0.2, 0.3, 0.6)));
    EXPECT_EQ(hudColorsFromSettings(*settings).text, toQColor(SettingsColor::grey(1.0, 1.0)));
    EXPECT_EQ(roundedBodyColorFromSettings(*settings), toQColor(SettingsColor::rgb(0.1, 0.2, 0.3, 0.6)));
}
