#include "settings/color_transformer.h"

#include <QFileInfo>

namespace vorlane {

std::optional<QColor> ColorTransformer::transformedValue(const QString& setName) const {
    if (setName.isEmpty()) return std::nullopt;
    auto read = [&](const char* key, const SettingsColor& fallback) {
        return m_store.colorForKey(QString::fromLatin1(key)).value_or(fallback).toQColor();
    };
    const QColor normal = read("TableViewTextColor", SettingsColor::grey(1.0, 1.0));
    const QColor missing = read("TableViewTextColor2", SettingsColor::grey(1.0, 0.4));
    const QColor unpacked = read("TableViewTextColor3", SettingsColor::rgb(0.78, 0.88, 1.0, 0.9));

    if (!m_store.boolForKey(QStringLiteral("RomsPathCheckButton"))) return normal;
    const QString folder = m_store.stringForKey(QStringLiteral("RomsPath"));
    if (folder.isNull()) return missing;
    const QString base = folder + QLatin1Char('/') + setName;
    if (QFileInfo::exists(base + QStringLiteral(".zip"))) return normal;
    if (QFileInfo::exists(base)) return unpacked;
    return missing;
}

}  // namespace vorlane
