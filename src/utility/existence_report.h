#pragma once
// The ROM existence report: for every set of a saved -listfull output, whether
// the ROM folder holds SET.zip or a folder/file SET. Also the reading of
// -listfull files shared with ROM separation.

#include "utility/utility_progress.h"
#include "utility/utility_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorlane {

class Platform;

namespace ExistenceText {
inline constexpr const char* kChecking = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Now Checking...");
inline constexpr const char* kListfullNotFound =
    QT_TRANSLATE_NOOP("vorlane::UtilityText", "listfull.txt file is not found.");
inline constexpr const char* kRomsFolderNotFound =
    QT_TRANSLATE_NOOP("vorlane::UtilityText", "ROMs folder is not found.");
inline constexpr const char* kNoReport = QT_TRANSLATE_NOOP("vorlane::UtilityText", "No Report file.");
inline constexpr const char* kFound = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Found");
inline constexpr const char* kNotFound = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Not found");
inline constexpr const char* kCancelled = QT_TRANSLATE_NOOP("vorlane::UtilityText", "The check was cancelled.");
// "%d ROMs ( Found: %d / Not found: %d )"
QString summary(qint64 rows, qint64 found, qint64 notFound);
using UtilityText::readError;
// System-log line of a failed save: "Error writing file at PATH\nREASON"
QString saveErrorLog(const QString& path, const QString& reason);
}  // namespace ExistenceText

// The first word of every line of a -listfull output, in file order: lines
// are cut at line feeds, blanks/tabs/line breaks before a line are skipped,
// and the word runs up to the first blank or the end of the line. Bytes are
// read as UTF-8 (invalid sequences become U+FFFD). The header word "Name:"
// is among them.
QStringList listfullFirstWords(QByteArrayView text);

struct ExistenceRow {
    QString romlistfull;  // set name
    QString existence;    // "Found" or "Not found"
    bool operator==(const ExistenceRow&) const = default;
};

// How a set is looked up. DirectoryListing reads the ROM folder once and
// answers from that (checking symbolic links with one call each; falls back
// to PerSetCalls on a folder that ignores letter case); PerSetCalls asks the
// file system for SET.zip and then SET.
enum class ExistenceLookup { DirectoryListing, PerSetCalls };

struct ExistenceResult {
    bool ok = false;
    bool shouldBeep() const { return !ok && !cancelled; }
    bool cancelled = false;
    QString statusText;        // exact text for infoTextField2
    QList<ExistenceRow> rows;  // after the sort: every Found before every Not found
    qint64 fNumber = 0;        // found
    qint64 nNumber = 0;        // not found (the header line not counted)
};

// Steps 2 to 9 of the check (checks the listfull path first, then the folder).
// progress: sets checked / sets in total.
ExistenceResult checkRomExistence(const QString& listfullPath, const QString& romFolder,
                                  const ProgressCallback& progress = {},
                                  ExistenceLookup lookup = ExistenceLookup::DirectoryListing);

// The rows of `names` for folder `romFolder` (no header handling, no sort);
// counts into found/notFound. Used by checkRomExistence and the benchmark.
QList<ExistenceRow> lookUpSets(const QStringList& names, const QString& romFolder, ExistenceLookup lookup,
                               qint64& found, qint64& notFound, const ProgressCallback& progress = {},
                               bool* cancelled = nullptr);

// The report file: title, summary line, a blank line, then "NAME\t\tRESULT\n"
// per row in the given order.
QByteArray existenceReportText(const QList<ExistenceRow>& rows, qint64 fNumber, qint64 nNumber);

// Writes the report atomically; on failure logs "Error writing file at PATH\nREASON"
// to `platform`'s system log and returns false.
bool saveExistenceReport(Platform& platform, const QString& path, const QByteArray& report);

}  // namespace vorlane
