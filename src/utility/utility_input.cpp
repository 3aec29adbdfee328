/*
 * Gives the utility tools their input as mapped bytes and turns a failure into status text.
 */
#include "utility/utility_input.h"

#include "platform/files.h"
#include "utility/utility_text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vorlane {

bool isMissingInput(const QString& path) { return path.isEmpty() || !QFileInfo::exists(path); }

QString readInputFile(const QString& path, qint64 maxBytes, const char* notFoundText,
                      const std::function<void(QByteArrayView)>& read) {
    if (isMissingInput(path)) return QCoreApplication::translate("vorlane::UtilityText", notFoundText);
    MappedFile file(path, maxBytes);
    if (!file.ok()) return UtilityText::readError(path, file.errorString());
    read(QByteArrayView(file.data(), qsizetype(file.size())));
    // Asked only after `read` has returned, since it works straight on the mapping and the file
    // may change under it meanwhile.
    if (!file.intact()) return UtilityText::readError(path, MappedFile::changedText());
    return QString();
}

}  // namespace vorlane
