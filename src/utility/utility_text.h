#pragma once
// Status texts that every utility tool words alike.

#include <QCoreApplication>
#include <QString>

namespace vorlane::UtilityText {

// "Error reading file at PATH - REASON" (a path that exists but cannot be read)
inline QString readError(const QString& path, const QString& reason) {
    return QCoreApplication::translate("vorlane::UtilityText", "Error reading file at %1 - %2").arg(path, reason);
}
// "Error writing file at PATH - REASON"
inline QString writeError(const QString& path, const QString& reason) {
    return QCoreApplication::translate("vorlane::UtilityText", "Error writing file at %1 - %2").arg(path, reason);
}

}  // namespace vorlane::UtilityText
