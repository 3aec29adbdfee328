/*
 * Turns a saved -listfull output and a ROM folder into found/not-found rows, a summary line and a
 * report text. checkRomExistence drives the check: it tests both paths, reads the set names, hands
 * them to lookUpSets, drops the header's row and sorts. lookUpSets answers from one in-memory
 * listing of the folder where the listing can be relied on, and otherwise asks the file system set
 * by set. Counts travel with the rows through all steps, so a step that removes rows has to
 * correct the counts too.
 */
#include "utility/existence_report.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "utility/utility_input.h"

#include <dirent.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <unordered_set>

namespace vorlane {

namespace ExistenceText {
QString summary(qint64 rows, qint64 found, qint64 notFound) {
    return QCoreApplication::translate("vorlane::UtilityText", "%1 ROMs ( Found: %2 / Not found: %3 )")
        .arg(rows)
        .arg(found)
        .arg(notFound);
}
// Both values go in with one arg() call, so a path that itself contains "%2" is not taken for the
// place of the reason.
QString saveErrorLog(const QString& path, const QString& reason) {
    return QCoreApplication::translate("vorlane::UtilityText", "Error writing file at %1\n%2").arg(path, reason);
}
}  // namespace ExistenceText

QStringList listfullFirstWords(QByteArrayView bytes) {
    // Read as UTF-8 (the list is ASCII; anything else is decoded leniently).
    const QString text = QString::fromUtf8(bytes);
    QStringList words;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n')) ++i;
        if (i >= n) break;
        qsizetype lineEnd = text.indexOf(u'\n', i);
        // The last line may lack its line feed; it then runs to the end of the text.
        if (lineEnd < 0) lineEnd = n;
        qsizetype wordEnd = i;
        while (wordEnd < lineEnd && text[wordEnd] != u' ') ++wordEnd;
        if (wordEnd > i) words << text.mid(i, wordEnd - i);
        // Leaves i on the line feed, which the skipping loop above consumes next, so empty lines
        // yield no word.
        i = lineEnd;
    }
    return words;
}

namespace {

// Any failure of stat, a folder that may not be searched included, counts as absent.
bool existsAt(const QByteArray& nativePath) {
    struct stat st {};
    return ::stat(nativePath.constData(), &st) == 0;  // follows links, like "a file exists"
}

// The folder's entries by their bytes. Symbolic links are answered by one
// call each (a link to nothing is not there).
struct FolderListing {
    std::unordered_set<std::string> names;
    bool caseInsensitive = false;
    // False only when the folder cannot be opened; an empty folder gives true with no names.
    bool ok = false;
};

FolderListing listFolder(const QByteArray& folder) {
    FolderListing listing;
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return listing;
    listing.ok = true;
    std::string probe;
    while (dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        // Some file systems do not report the entry type. Such an entry could be a dangling link,
        // so it is checked like one.
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            if (!existsAt(folder + '/' + name)) continue;
        }
        listing.names.emplace(name);
        // The probe is the first entry with an ASCII letter, since only letters can show how case
        // is treated; ".", ".." and "005" are passed over.
        if (probe.empty()) {
            for (const char* p = name; *p; ++p)
                if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')) {
                    probe = name;
                    break;
                }
        }
    }
    ::closedir(dir);
    // A folder that ignores letter case answers "Found" for names the listing
    // spells otherwise; ask the file system per set there.
    if (!probe.empty()) {
        std::string swapped = probe;
        for (char& c : swapped) {
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
            else if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        }
        // With the probe "puckman.zip", "PUCKMAN.ZIP" is asked for. Finding it though it was not
        // listed means that case is ignored; if it is listed, the two are separate entries and
        // prove nothing.
        if (listing.names.count(swapped) == 0 && existsAt(folder + '/' + QByteArray::fromStdString(swapped)))
            listing.caseInsensitive = true;
    }
    return listing;
}

}  // namespace

// Adds to found and notFound without resetting them, so the caller passes in zeros. It likewise
// only ever sets *cancelled to true.
QList<ExistenceRow> lookUpSets(const QStringList& names, const QString& romFolder, ExistenceLookup lookup,
                               qint64& found, qint64& notFound, const ProgressCallback& progress, bool* cancelled) {
    QList<ExistenceRow> rows;
    rows.reserve(names.size());
    const QByteArray folder = QFile::encodeName(romFolder);
    FolderListing listing;
    if (lookup == ExistenceLookup::DirectoryListing) {
        listing = listFolder(folder);
        // An unreadable folder also falls back, for the whole run.
        if (!listing.ok || listing.caseInsensitive) lookup = ExistenceLookup::PerSetCalls;
    }
    // Kept untranslated: checkRomExistence compares rows with kNotFound, and its sort relies on
    // "Found" coming before "Not found".
    const QString foundText = QString::fromLatin1(ExistenceText::kFound);
    const QString notFoundText = QString::fromLatin1(ExistenceText::kNotFound);
    const qint64 total = names.size();
    std::string key;
    for (qint64 i = 0; i < total; ++i) {
        // Asked at rows 0, 1024, 2048 and so on; false stops the run with the rows and counts
        // gathered up to there.
        if (progress && (i & 1023) == 0 && !progress(i, total)) {
            if (cancelled) *cancelled = true;
            return rows;
        }
        const QString& n = names[i];
        const QByteArray nn = QFile::encodeName(n);
        bool there;
        if (!isPlainFileName(n)) {
            there = false;  // "..", "a/b": not a set's file in the folder
        } else if (lookup == ExistenceLookup::DirectoryListing) {
            // One string serves both lookups: "puckman" grows to the 11 bytes of "puckman.zip",
            // then is cut back to 7. Sizes are those of the encoded name, as the listing holds
            // bytes.
            key.assign(nn.constData(), size_t(nn.size()));
            key += ".zip";
            there = listing.names.count(key) > 0;
            if (!there) {
                key.resize(size_t(nn.size()));
                there = listing.names.count(key) > 0;
            }
        } else {
            there = existsAt(folder + '/' + nn + ".zip") || existsAt(folder + '/' + nn);
        }
        if (there) ++found;
        else ++notFound;
        rows.append({n, there ? foundText : notFoundText});
    }
    // The closing call reports completion, for an empty list too; its answer is ignored.
    if (progress) progress(total, total);
    return rows;
}

ExistenceResult checkRomExistence(const QString& listfullPath, const QString& romFolder,
                                  const ProgressCallback& progress, ExistenceLookup lookup) {
    ExistenceResult r;
    // A missing list is told before a missing folder.
    if (isMissingInput(listfullPath)) {
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", ExistenceText::kListfullNotFound);
        return r;
    }
    if (isMissingInput(romFolder)) {
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", ExistenceText::kRomsFolderNotFound);
        return r;
    }
    QStringList words;
    r.statusText = readInputFile(listfullPath, InputLimit::gameList, ExistenceText::kListfullNotFound,
                                 [&words](QByteArrayView bytes) { words = listfullFirstWords(bytes); });
    // An empty text means the file was read and words is filled.
    if (!r.statusText.isEmpty()) return r;
    bool cancelled = false;
    r.rows = lookUpSets(words, romFolder, lookup, r.fNumber, r.nNumber, progress, &cancelled);
    if (cancelled) {
        r.cancelled = true;
        // A partial result is not passed on: rows and counts are emptied together, and ok stays
        // false.
        r.rows.clear();
        r.fNumber = r.nNumber = 0;
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", ExistenceText::kCancelled);
        return r;
    }
    // The header line ("Name: ...") gives no row.
    for (qsizetype i = 0; i < r.rows.size(); ++i) {
        // Only a header that was not found is dropped; if the folder holds an entry of that name,
        // the row stays and counts as found.
        if (r.rows[i].romlistfull == QLatin1String("Name:") &&
            r.rows[i].existence == QLatin1String(ExistenceText::kNotFound)) {
            r.rows.removeAt(i);
            // Keeps the two counts adding up to the rows: a header and two found sets go from 3
            // rows, 2 + 1, to 2 rows, 2 + 0.
            --r.nNumber;
            break;
        }
    }
    // Sorted by result, ascending; rows with the same result keep list order.
    std::stable_sort(r.rows.begin(), r.rows.end(),
                     [](const ExistenceRow& a, const ExistenceRow& b) { return a.existence < b.existence; });
    r.ok = true;
    r.statusText = ExistenceText::summary(r.rows.size(), r.fNumber, r.nNumber);
    return r;
}

QByteArray existenceReportText(const QList<ExistenceRow>& rows, qint64 fNumber, qint64 nNumber) {
    QByteArray out;
    // An estimate to save reallocations; longer names still fit, as the array grows.
    out.reserve(64 + rows.size() * 24);
    out.append("MAME ROM Existence Report\n");
    // The total comes from the rows, while the two counts are printed as passed in.
    out.append(QStringLiteral("All: %1 ROMs ( Found: %2 / Not found: %3 )\n\n")
                   .arg(rows.size())
                   .arg(fNumber)
                   .arg(nNumber)
                   .toUtf8());
    for (const ExistenceRow& row : rows) {
        out.append(row.romlistfull.toUtf8());
        out.append("\t\t");
        out.append(row.existence.toUtf8());
        out.append('\n');
    }
    return out;
}

bool saveExistenceReport(Platform& platform, const QString& path, const QByteArray& report) {
    QString reason;
    if (writeFileAtomically(path, report, &reason)) return true;
    platform.systemLog(ExistenceText::saveErrorLog(path, reason));
    return false;
}

}  // namespace vorlane
