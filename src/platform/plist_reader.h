#pragma once
// Property lists (XML or binary) read into and written from QVariant trees:
// dictionaries become QVariantMap, arrays QVariantList, strings QString,
// booleans bool, integers qint64, reals double, data QByteArray, dates
// QDateTime.

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlane {

std::optional<QVariant> readPlistFile(const QString& path, QString* error = nullptr);
std::optional<QVariant> readPlistData(const QByteArray& data, QString* error = nullptr);
// XML property list text for `value`.
QByteArray plistXml(const QVariant& value);
// Writes `value` as an XML property list, atomically.
bool writePlistFile(const QString& path, const QVariant& value, QString* error = nullptr);

}  // namespace vorlane
