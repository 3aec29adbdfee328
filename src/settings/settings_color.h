#pragma once
// A colour as the settings hold it: calibrated grey (level, alpha) or
// calibrated red/green/blue plus alpha, archived into bytes that read back
// exactly.

#include <QByteArray>
#include <optional>

namespace vorlane {

struct SettingsColor {
    enum class Kind { Grey, RGB };
    Kind kind = Kind::Grey;
    double white = 0, red = 0, green = 0, blue = 0, alpha = 1;

    static SettingsColor grey(double white, double alpha) {
        SettingsColor c;
        c.kind = Kind::Grey;
        c.white = white;
        c.alpha = alpha;
        return c;
    }
    static SettingsColor rgb(double r, double g, double b, double a) {
        SettingsColor c;
        c.kind = Kind::RGB;
        c.red = r;
        c.green = g;
        c.blue = b;
        c.alpha = a;
        return c;
    }
    // As a QColor: toQColor() in vorlane_settings_gui (settings_color_qt.h).
    bool operator==(const SettingsColor& o) const;

    // Archive form: "VorlaneColor grey W A" or "VorlaneColor rgb R G B A",
    // numbers with 17 significant digits so they round-trip.
    QByteArray archive() const;
    static std::optional<SettingsColor> unarchive(const QByteArray& data);
};

}  // namespace vorlane
