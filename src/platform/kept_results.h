#pragma once
// Results the program keeps per emulator version and ROM folder (the ROM
// check's playable sets, the software audits): the file each is kept in and
// the JSON form of their sets of names.

#include <QJsonArray>
#include <QJsonValue>
#include <QLatin1String>
#include <QSet>
#include <QString>

namespace vorlane {

// "DATAFOLDER/FOLDER/<16 hex digits>.json", the digits being the start of
// the SHA-1 of "VERSION\nROMFOLDER": one file per version and ROM folder,
// under the same name in every run.
QString keptResultFile(const QString& dataFolder, QLatin1String folder, const QString& emulatorVersion,
                       const QString& romFolder);

// The strings of a JSON array (a value that is no array gives none).
QSet<QString> stringSetFromJson(const QJsonValue& value);
// The set as a JSON array, sorted, so that the same set is written the same.
QJsonArray sortedJsonArray(const QSet<QString>& values);

}  // namespace vorlane
