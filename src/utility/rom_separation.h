#pragma once
// ROM separation: lists a ROM folder and moves every entry whose name (last
// extension dropped, lower-cased) is not a set of the -listfull output into
// another folder. Moves rename where possible and copy-then-delete across
// file systems; a destination that already holds the name is never
// overwritten: that entry stays and the failure goes to the system log.

#include "utility/utility_progress.h"
#include "utility/utility_text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorlane {

class Platform;

namespace SeparationText {
inline constexpr const char* kChecking = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Now Checking...");
inline constexpr const char* kSeparating = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Now Separating...");
inline constexpr const char* kRomsFolderNotFound =
    QT_TRANSLATE_NOOP("vorlane::UtilityText", "ROMs folder is not found.");
inline constexpr const char* kListfullNotFound =
    QT_TRANSLATE_NOOP("vorlane::UtilityText", "listfull.txt file is not found.");
inline constexpr const char* kMoveFolderNotFound =
    QT_TRANSLATE_NOOP("vorlane::UtilityText", "Move folder is not found.");
inline constexpr const char* kNoSeparatingFile = QT_TRANSLATE_NOOP("vorlane::UtilityText", "No Separating file.");
inline constexpr const char* kSupport = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Support");
inline constexpr const char* kMoved = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Moved");
inline constexpr const char* kNotMoved = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Not moved");
inline constexpr const char* kNoSetNames =
    QT_TRANSLATE_NOOP("vorlane::UtilityText", "The listfull file holds no set names; nothing was moved.");
// "Most lines of the listfull file (%1 of %2) are not a set name and its
// description; nothing was moved."
QString mostLinesUnread(qint64 unread, qint64 lines);
// "listfull.txt line %1 is not a set name and its description: %2"
QString unreadLine(qint64 number, const QString& text);
// "listfull.txt: %1 more lines are not a set name and its description"
QString moreUnreadLines(qint64 count);
inline constexpr const char* kCancelled = QT_TRANSLATE_NOOP("vorlane::UtilityText", "The separation was cancelled.");
// "Removed NAME from MOVEDIR: an unfinished copy left by a separation that was stopped."
QString leftoverRemoved(const QString& name, const QString& folder);
// "Could not remove NAME from MOVEDIR, an unfinished copy left by a separation that was stopped - REASON"
QString leftoverNotRemoved(const QString& name, const QString& folder, const QString& reason);
// "All: %d ROMs"
QString listed(qint64 rows);
// "%d ROMs ( Support: %d / Moved: %d )", with " / Failed: %d" inside the
// brackets when moves failed.
QString summary(qint64 total, qint64 support, qint64 moved, qint64 failed = 0);
using UtilityText::readError;
}  // namespace SeparationText

struct SeparationRow {
    QString romname;        // the entry's name as shown (decoded from the file system)
    QString status;         // "" after listing; "Support", "Moved" or "Not moved" after separation
    QByteArray nativeName;  // the name's bytes in the folder (moves use these)
    QString moveError;      // "" unless the last move of this entry failed
};

struct SeparationListing {
    bool ok = false;
    bool shouldBeep() const { return !ok; }
    QString statusText;         // exact text for infoTextField1
    QList<SeparationRow> rows;  // in the order the file system lists them
};

// Checks the ROM folder, then the listfull file, then lists the
// folder (romlist: no dot names, no "Icon\r").
SeparationListing listRomFolder(const QString& romFolder, const QString& listfullPath);
// romlist alone.
QList<SeparationRow> romlist(const QString& romFolder);

// The sets of a -listfull text. Each line is a set name and its quoted
// description, separated by blanks (spaces or tabs); blanks before the name
// and after the description, CR LF line ends, empty lines and the header
// line ("Name:" then "Description:") are allowed. A name is printable ASCII
// without blanks or quotes. Any other line is not read and is counted.
struct ListfullSets {
    QStringList names;       // in file order
    qsizetype setLines = 0;  // lines that are neither empty nor the header
    struct UnreadLine {
        qsizetype number;  // 1 for the file's first line
        QByteArray text;   // the line without its line end
    };
    QList<UnreadLine> unread;
};
ListfullSets readListfullSets(QByteArrayView bytes);

// The name compared with the supported sets: last extension dropped, lower case.
QString separationKey(const QString& romname);

struct SeparationResult {
    bool ok = false;
    bool cancelled = false;
    bool shouldBeep() const { return !ok && !cancelled; }
    QString statusText;
    qint64 total = 0, support = 0, moved = 0, failed = 0;  // moved: really moved (dry run: would move)
    // The lines of the list that were not read and the unfinished copies of
    // an earlier separation that were removed; for the system log / stderr.
    QStringList warnings;
};

// Decides each row (updating status and moveError) and, unless
// `dryRun`, moves the unsupported entries from romFolder to moveFolder. The
// listfull file is read now (readListfullSets); when it is missing, holds no
// set line, or most of its lines are not set lines, nothing moves. The lines
// that were not read are named in `warnings` (the first few of them).
// A move that fails is also told to `platform`'s system log.
SeparationResult separateRoms(Platform& platform, QList<SeparationRow>& rows, const QString& romFolder,
                              const QString& listfullPath, const QString& moveFolder, bool dryRun = false,
                              const ProgressCallback& progress = {});

// The name prefix of the copies movefile() makes across file systems:
// ".vorlane-partial-<pid>-<n>-<name>" until the copy is whole.
inline constexpr char kPartialCopyPrefix[] = ".vorlane-partial-";

// Removes the unfinished copies that separations stopped midway (killed,
// a crash, a power cut) left in `moveFolder`: those of processes that are
// gone or are no Vorlane program; a running separation's copy stays.
// Returns one line per copy, saying it was removed or why it was not.
QStringList removeLeftoverCopies(const QString& moveFolder);

// movefile: moves romFolder/name to moveFolder/name (never replacing an
// existing entry). Across file systems the copy is made under a hidden
// temporary name in moveFolder and renamed when complete, so an interrupted
// copy never stands under the final name. Returns "" on success, else the reason; failures are also
// written to `platform`'s system log.
QString movefile(Platform& platform, const QString& romFolder, const QString& moveFolder, const QByteArray& nativeName);

}  // namespace vorlane
