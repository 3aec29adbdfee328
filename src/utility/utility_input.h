#pragma once
// Reading a utility tool's input file with the checks every tool makes of
// it, in the same order and words.

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace vorlane {

// Whether `path` is unset or names nothing: the tools' "... is not found".
bool isMissingInput(const QString& path);

// Maps the input file at `path` (at most `maxBytes`) and hands its bytes to
// `read`. Returns what went wrong as the tool's status text, "" when `read`
// went over the whole file: `notFoundText` (a text of the "vorlane::UtilityText"
// context, translated here) when the path is unset or names nothing; "Error
// reading file at PATH - REASON" when the file cannot be mapped, and when it
// changed while `read` went over it (what `read` made of it is then not to
// be used).
QString readInputFile(const QString& path, qint64 maxBytes, const char* notFoundText,
                      const std::function<void(QByteArrayView)>& read);

}  // namespace vorlane
