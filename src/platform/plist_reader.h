#pragma once
// Property lists (XML or binary) read into and written from QVariant trees:
// dictionaries become QVariantMap, arrays QVariantList, strings QString,
// booleans bool, integers qint64, reals double, data QByteArray, dates
// QDateTime.
//
// Nothing is handed to the property-list library before its nesting is
// checked: the library walks arrays and dictionaries recursively, so a file
// of a few megabytes nested a hundred thousand levels deep would overflow
// the stack. Text that XML cannot hold is never written (see plistXml).

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlane {

// The deepest nesting of arrays and dictionaries (sets too) read: real
// property lists nest a few levels.
inline constexpr int kPlistMaxNesting = 32;

// Why `data` must not be parsed: "" for an XML or binary property list whose
// containers nest at most `limit` deep; otherwise the reason (nested too
// deeply; for a binary list, an object table that is out of bounds or refers
// back to itself). Text that is neither kind gives "" (the parser refuses
// it). Linear in the size of `data`, and it never recurses.
QString plistStructureProblem(const QByteArray& data, int limit = kPlistMaxNesting);

std::optional<QVariant> readPlistFile(const QString& path, QString* error = nullptr);
std::optional<QVariant> readPlistData(const QByteArray& data, QString* error = nullptr);
// XML property list text for `value`. A character XML 1.0 cannot hold at
// all (a control character other than tab, line feed and carriage return, a
// lone surrogate, U+FFFE, U+FFFF) is written as U+FFFD: XML has no escape for
// them (not even a character reference), and the property list has none of
// its own for a string, so the text would not be well-formed otherwise.
QByteArray plistXml(const QVariant& value);
// Writes `value` as an XML property list, atomically.
bool writePlistFile(const QString& path, const QVariant& value, QString* error = nullptr);

}  // namespace vorlane
