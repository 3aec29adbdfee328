// The settings colour as a QColor: the one part of SettingsColor that needs
// Qt GUI, kept apart so that the command-line tool starts with Qt Core only.

#include "settings/settings_color.h"

#include <QColor>

namespace vorlane {

SettingsColor SettingsColor::fromQColor(const QColor& q) {
    if (q.red() == q.green() && q.green() == q.blue()) return grey(q.redF(), q.alphaF());
    return rgb(q.redF(), q.greenF(), q.blueF(), q.alphaF());
}

QColor SettingsColor::toQColor() const {
    if (kind == Kind::Grey) return QColor::fromRgbF(float(white), float(white), float(white), float(alpha));
    return QColor::fromRgbF(float(red), float(green), float(blue), float(alpha));
}

}  // namespace vorlane
