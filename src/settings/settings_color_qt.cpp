/*
 * Converts between the stored doubles and QColor, which holds less precision, so a trip through
 * QColor need not give back exactly the same numbers.
 */
#include "settings/settings_color_qt.h"

namespace vorlane {

SettingsColor settingsColorFromQColor(const QColor& color) {
    // These are 8-bit channel values, so an rgb colour of 0.5, 0.5, 0.5 comes back as a grey of
    // about 0.5, with its kind changed.
    if (color.red() == color.green() && color.green() == color.blue())
        return SettingsColor::grey(color.redF(), color.alphaF());
    return SettingsColor::rgb(color.redF(), color.greenF(), color.blueF(), color.alphaF());
}

QColor toQColor(const SettingsColor& color) {
    if (color.kind == SettingsColor::Kind::Grey)
        return QColor::fromRgbF(float(color.white), float(color.white), float(color.white), float(color.alpha));
    return QColor::fromRgbF(float(color.red), float(color.green), float(color.blue), float(color.alpha));
}

}  // namespace vorlane
