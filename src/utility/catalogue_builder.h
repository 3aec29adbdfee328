#pragma once
// The catalogue builder: turns the emulator's -listxml output and the
// Japanese title list into a catalogue file "Vorlane.xml" (layout of the
// catalogue file: header, one object per set, no line feed at the end).
//
// A record starts at "<game " or "<machine ", whichever comes first, and ends
// at the matching "</game>" / "</machine>" (or the end of the text when the
// closing tag is missing). A machine whose start tag says runnable="no" (a
// device) gives no record and takes no number.

#include "catalogue/machine_facts.h"
#include "utility/mame32jp.h"
#include "utility/utility_progress.h"
#include "utility/utility_text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>

namespace vorlane {

class Platform;

// Status texts of the builder (infoTextField).
namespace BuilderText {
inline constexpr const char* kConverting = QT_TRANSLATE_NOOP("vorlane::UtilityText", "Now converting...");
inline constexpr const char* kListxmlNotFound =
    QT_TRANSLATE_NOOP("vorlane::UtilityText", "listxml.xml file is not found.");
inline constexpr const char* kMame32jpNotFound =
    QT_TRANSLATE_NOOP("vorlane::UtilityText", "mame32jp.lst file is not found.");
// "The conversion work is finished.  ( N games )" (two blanks after the stop)
QString finished(qint64 games);
using UtilityText::readError;
using UtilityText::writeError;
inline constexpr const char* kCancelled = QT_TRANSLATE_NOOP("vorlane::UtilityText", "The conversion was cancelled.");
// "The list is not complete: WHY. The catalogue was not changed."
QString incomplete(const QString& why);
}  // namespace BuilderText

// The line the build writes to the system log when its scan ends.
inline constexpr const char* kBuilderScanEndLog = "A search char was not found.";

// A new identifier in canonical upper-case 8-4-4-4-12 form.
QString issueuuid();

// Builds the catalogue text from `listxml` (held in memory, e.g. a
// MappedFile's view). `titles` may be null: every titlejp is then the title.
// `uuid` goes into line 7. Replaces the contents of `out`.
// Returns the number of records, or -1 when `progress` cancelled (progress is
// called with bytes scanned / total bytes).
qint64 buildCatalogueText(std::string_view listxml, const Mame32jpList* titles, const QString& uuid, QByteArray& out,
                          const ProgressCallback& progress = {});

struct CatalogueBuildResult {
    // Incomplete: the list's root element is not closed at its end, or it
    // holds no game; nothing is built from it.
    enum class Status { Ok, ListxmlMissing, Mame32jpMissing, ReadError, Cancelled, ProcessError, Incomplete };
    Status status = Status::Ok;
    bool ok() const { return status == Status::Ok; }
    bool shouldBeep() const { return status != Status::Ok && status != Status::Cancelled; }
    QString statusText;  // the exact text for infoTextField
    QByteArray output;   // the catalogue bytes (empty unless ok)
    qint64 games = 0;
    QStringList warnings;  // e.g. replaced Shift JIS bytes; for the system log / stderr
    // The facts of every machine of the list (devices and BIOS sets too),
    // read from the same text while the catalogue is built; null unless ok.
    std::shared_ptr<const MachineFactsTable> facts;
};

// Steps 2 to 8 of the build command: checks both paths (the listxml first),
// reads them, builds, and writes the scan-end line and the warnings to
// `platform`'s system log.
// `mame32jpPath` empty means "no Japanese list" (import); a non-empty path
// that does not exist gives "mame32jp.lst file is not found.".
CatalogueBuildResult buildCatalogue(Platform& platform, const QString& listxmlPath, const QString& mame32jpPath,
                                    const ProgressCallback& progress = {});
// The same with the Japanese list required (the builder tab and
// `vorlane-tool build-catalogue`): an empty mame32jp path is "not found".
CatalogueBuildResult buildCatalogueRequiringJapanese(Platform& platform, const QString& listxmlPath,
                                                     const QString& mame32jpPath,
                                                     const ProgressCallback& progress = {});

// Step 10: writes atomically. On failure returns false and sets `statusText`
// to "Error writing file at PATH - REASON".
bool saveCatalogue(const QString& path, const QByteArray& bytes, QString* statusText = nullptr);
// Step 10 of a build with its facts: the facts file beside `path`
// (MachineFactsTable::pathForCatalogue; the sets that the facts file it
// replaces did not know are noted as added), then the catalogue, both
// atomically. On failure returns false with `statusText` set as above.
bool saveCatalogueWithFacts(const QString& path, const CatalogueBuildResult& result, QString* statusText = nullptr);

}  // namespace vorlane
