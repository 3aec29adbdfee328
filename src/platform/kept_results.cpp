/*
 * Names result files by a hash of their inputs and converts name sets to and from JSON arrays.
 */
#include "platform/kept_results.h"

#include <QCryptographicHash>
#include <QStringList>

namespace vorlane {

QString keptResultFile(const QString& dataFolder, QLatin1String folder, const QString& emulatorVersion,
                       const QString& romFolder) {
    // The newline separates the parts, so "1" with "23" and "12" with "3" give different keys.
    const QByteArray key = emulatorVersion.toUtf8() + '\n' + romFolder.toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    return dataFolder + QLatin1Char('/') + folder + QLatin1Char('/') + QString::fromLatin1(hash) +
           QStringLiteral(".json");
}

QSet<QString> stringSetFromJson(const QJsonValue& value) {
    QSet<QString> s;
    const QJsonArray values = value.toArray();
    // Elements that are not strings enter as one empty string; duplicates collapse.
    for (const auto& e : values) s.insert(e.toString());
    return s;
}

QJsonArray sortedJsonArray(const QSet<QString>& values) {
    QStringList l(values.begin(), values.end());
    l.sort();
    return QJsonArray::fromStringList(l);
}

}  // namespace vorlane
