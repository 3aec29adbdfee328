/*
 * Reads the three row colours from the store, then lets the ROM folder check and up to two disk
 * lookups choose between them.
 */
#include "settings/color_transformer.h"
#include "settings/settings_color_qt.h"
#include "settings/settings_keys.h"

#include <QFileInfo>

namespace vorlane {

std::optional<QColor> ColorTransformer::transformedValue(const QString& setName) const {
    if (setName.isEmpty()) return std::nullopt;
    auto read = [&](SettingsKey key, const SettingsColor& fallback) {
        return toQColor(m_store.storedColor(key).value_or(fallback));
    };
    const QColor normal = read(Key::tableViewTextColor, SettingsColor::grey(1.0, 1.0));
    const QColor missing = read(Key::tableViewTextColor2, SettingsColor::grey(1.0, 0.4));
    const QColor unpacked = read(Key::tableViewTextColor3, SettingsColor::rgb(0.78, 0.88, 1.0, 0.9));

    // With the check off the disk is not touched and a named set always gets the normal colour.
    if (!m_store.storedBool(Key::romsPathCheckButton)) return normal;
    const QString folder = m_store.storedString(Key::romsPath);
    if (folder.isNull()) return missing;
    const QString base = folder + QLatin1Char('/') + setName;
    // The archive is looked for first, so a set with both "pac.zip" and a folder "pac" is normal,
    // not unpacked.
    if (QFileInfo::exists(base + QStringLiteral(".zip"))) return normal;
    if (QFileInfo::exists(base)) return unpacked;
    return missing;
}

}  // namespace vorlane
