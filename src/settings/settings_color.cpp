/*
 * Compares colours and turns them into text bytes and back; input that unarchive() cannot read in
 * full gives no colour instead of a partial one.
 */
#include "settings/settings_color.h"

#include <QList>

namespace vorlane {

namespace {
QByteArray num(double v) { return QByteArray::number(v, 'g', 17); }
}  // namespace

// Only the components of the shared kind count: two greys with different red values are equal,
// while a grey and an rgb of the same shade are not.
bool SettingsColor::operator==(const SettingsColor& o) const {
    if (kind != o.kind || alpha != o.alpha) return false;
    if (kind == Kind::Grey) return white == o.white;
    return red == o.red && green == o.green && blue == o.blue;
}

QByteArray SettingsColor::archive() const {
    if (kind == Kind::Grey) return "VorlaneColor grey " + num(white) + ' ' + num(alpha);
    return "VorlaneColor rgb " + num(red) + ' ' + num(green) + ' ' + num(blue) + ' ' + num(alpha);
}

std::optional<SettingsColor> SettingsColor::unarchive(const QByteArray& data) {
    const QList<QByteArray> parts = data.simplified().split(' ');
    if (parts.size() < 2 || parts[0] != "VorlaneColor") return std::nullopt;
    auto read = [&](int i, double& out) {
        bool ok = false;
        out = parts[i].toDouble(&ok);
        // The range test also turns away NaN, which parses but fails both comparisons.
        return ok && out >= 0.0 && out <= 1.0;
    };
    SettingsColor c;
    // The count includes the tag and the kind, so grey needs 2 + 2 parts and rgb 2 + 4; testing it
    // first keeps read() inside the list.
    if (parts[1] == "grey" && parts.size() == 4) {
        c.kind = Kind::Grey;
        if (read(2, c.white) && read(3, c.alpha)) return c;
    } else if (parts[1] == "rgb" && parts.size() == 6) {
        c.kind = Kind::RGB;
        if (read(2, c.red) && read(3, c.green) && read(4, c.blue) && read(5, c.alpha)) return c;
    }
    return std::nullopt;
}

}  // namespace vorlane
