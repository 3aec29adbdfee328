#pragma once
// Reading and writing "Vorlane.xml", the catalogue file.
//
// Reading accepts the catalogue builder's layout and the store's own saved
// layout alike (white space between elements is not significant, metadata may
// hold anything). Values come back decoded (entity and character references).
// The reader's rules for files that stray from the structure:
//   - an `object` whose type is not "MAME" is skipped (counted in
//     skippedObjects);
//   - an attribute with no `attribute` element reads as ""; an `attribute`
//     element with a name outside the seven is ignored; a repeated name: the
//     last element wins;
//   - a value is the text and CDATA directly inside its `attribute` element;
//   - an undefined entity reference (e.g. "&foo;") is kept as its literal
//     text; no entity is ever expanded beyond the five predefined ones and
//     character references;
// and the ones that make a file damaged (never read, never overwritten):
//   - an empty (0-byte) file, a file that is not well-formed XML (truncated,
//     not XML at all), a root element other than `database`;
//   - a document type that declares entities of its own (an internal subset
//     with <!ENTITY ...>, as in the "billion laughs" file);
//   - invalid UTF-8 in a value or object id: it is not replaced, because a
//     later save would silently change the user's text.

#include "catalogue/game_record.h"
#include "platform/files.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane {

struct CatalogueReadResult {
    enum class Status { Ok, Missing, Damaged };
    Status status = Status::Ok;
    QString error;                    // why the file is missing or damaged; "" when Ok
    std::vector<GameRecord> records;  // file order
    QString uuid;                     // the UUID of databaseInfo as written in the file
    int skippedObjects = 0;           // `object` elements of another type
};

// Reads the file at `path`. Missing: nothing exists at the path.
CatalogueReadResult readCatalogueFile(const QString& path);

// The records' values as UTF-8 bytes, for printing them without making
// strings of them: the same values readCatalogueFile() gives, most of them
// straight out of the mapped file.
struct CatalogueText {
    CatalogueReadResult::Status status = CatalogueReadResult::Status::Ok;
    QString error;
    // Seven per record, in the order of kGameAttributeNames; file order.
    std::vector<std::string_view> values;
    std::size_t recordCount() const { return values.size() / 7; }

    std::unique_ptr<MappedFile> file;  // what the values point into
    std::deque<std::string> decoded;   // the values that differ from their bytes
    // False once the file became shorter after it was read: the values that
    // point into it are no longer its text (see MappedFile::intact()).
    bool intact() const { return !file || file->intact(); }
};
CatalogueText readCatalogueText(const QString& path);
// Reads catalogue text held in memory (never Missing).
CatalogueReadResult readCatalogueData(const char* data, std::size_t size);

// A new identifier for line 7: canonical 36-character form, upper case.
QString newCatalogueUuid();
// True for an identifier in that canonical upper-case form.
bool isCanonicalCatalogueUuid(const QString& uuid);

// Gives every record an object id of the form "z<number>": valid ids
// ("z" + a positive decimal number without leading zeros) are kept, the
// first of two equal ones wins; the others and new records (empty id) get
// the numbers after the highest one in use, 102 being the first. Returns the
// highest number used afterwards (101 for no records), i.e. nextObjectID.
int assignObjectIds(std::vector<GameRecord>& records);

// The fixed text of that layout, shared by every writer of it: the lines up
// to the UUID's value, between the UUID and the nextObjectID number, and from
// after that number to the first object.
inline constexpr char kCatalogueHead[] =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE database SYSTEM \"file:///System/Library/DTDs/CoreData.dtd\">\n"
    "\n"
    "<database>\n"
    "<databaseInfo>\n"
    "<version>134481920</version>\n"
    "<UUID>";
inline constexpr char kCatalogueUuidToObjectId[] = "</UUID>\n<nextObjectID>";
inline constexpr char kCatalogueInfoEnd[] =
    "</nextObjectID>\n"
    "<metadata></metadata>\n"
    "</databaseInfo>\n";

// The file bytes in the builder's layout (no indentation, LF line ends, no
// line feed after the last line). Records must carry ids (assignObjectIds).
QByteArray catalogueFileBytes(const std::vector<GameRecord>& records, const QString& uuid, int nextObjectId);

// Appends `value` escaped for XML character content: & < > " ' become the
// predefined entity references, a carriage return becomes "&#13;" so that it
// survives line-end normalisation; control characters that XML 1.0 cannot
// hold at all (U+0000 to U+001F besides tab, LF and CR) are left out, since
// a file holding them could not be read again; everything else is written
// as it is.
void appendEscapedXml(QByteArray& out, const QString& value);

// Assigns ids, then writes the file atomically. `uuid` that is not canonical
// is replaced by a new one (and returned through it).
bool writeCatalogueFile(const QString& path, std::vector<GameRecord>& records, QString& uuid, QString* error = nullptr);

// The two readers behind readCatalogueData (exposed for tests and the
// fuzzer, which check that they agree).
namespace detail {
// A single pass over the layout this program writes; nothing when the file
// strays from it in any way (then the XML reader decides).
std::optional<CatalogueReadResult> scanCatalogueLayout(const char* data, std::size_t size);
// The same pass giving UTF-8 values (false where scanCatalogueLayout gives
// nothing).
bool scanCatalogueText(const char* data, std::size_t size, CatalogueText& into);
// The general XML reader (pugixml): any well-formed catalogue.
CatalogueReadResult parseCatalogueXml(const char* data, std::size_t size);
}  // namespace detail

}  // namespace vorlane
