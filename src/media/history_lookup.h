#pragma once
// The history window's text for one set name: its entry from history.dat
// (or history.xml) followed by its entry from mameinfo.dat, composed from
// scratch at every lookup. No widgets; the window's controller and the
// `history` verb of vorlane-tool both show what composeHistoryText returns.

#include <QHash>
#include <QString>
#include <optional>
#include <string_view>

namespace vorlane {

// The window's fixed texts.
inline constexpr const char* kHistoryNoGame = "The game has not been selected.";
inline constexpr const char* kHistoryFileMissing = "history.dat  is not found.\r\n\r\n";
inline constexpr const char* kHistoryNoEntry = "No MAME history.\r\n\r\n";
inline constexpr const char* kMameinfoFileMissing = "mameinfo.dat  is not found.\r\n";
inline constexpr const char* kMameinfoNoEntry = "No MAME Info.\r\n";

// Joins an entry's lines: a line longer than two characters (its CR LF
// included) that ends with CR LF loses its CR LF; every other line (an
// empty CR LF line, a line ended by a lone CR or LF, a last line without
// terminator) is kept as it is. Paragraph lines run together and each empty
// line becomes one line break.
QString makeParsedString(const QString& entry);

// Which kind of data file is searched: history entries carry a "$bio" line
// after their "$info=" line, mameinfo entries a "$mame" line.
enum class DatKind { History, Mameinfo };

// The outcome of looking one key up in one file.
struct DatLookup {
    enum Status { Found, NoEntry, FileMissing, Unreadable };
    Status status = FileMissing;
    QString text;    // Found: the entry text (line ends as CR LF), not yet joined
    QString detail;  // Unreadable: why
};

// Looks `key` up in the .dat file at `path`. An entry starts at a line
// "$info=" NAMES, where NAMES is the key itself or a comma-separated list of
// set names (a trailing comma allowed) holding the key, followed by the
// "$bio" / "$mame" line; it ends at the next "$end" (or, when an entry lacks
// its "$end", at the next "$info=" line or the end of the file). Any of
// CR LF, LF or CR ends a line. Files starting with a UTF-16 byte-order mark
// are read as UTF-16; others as UTF-8, or Latin-1 where an entry is not
// valid UTF-8. The matching is literal and case-sensitive.
DatLookup lookupDatFile(const QString& path, const QString& key, DatKind kind);
// The same on a file's bytes.
DatLookup lookupDatBytes(std::string_view bytes, const QString& key, DatKind kind);

// Looks `key` up among the <system name="..."/> elements of the <entry>
// elements of a history.xml file and gives the entry's <text>.
DatLookup lookupHistoryXml(const QString& path, const QString& key);
// The same on a file's bytes; `label` names the file in messages.
DatLookup lookupHistoryXmlBytes(std::string_view bytes, const QString& key, const QString& label);

// The software entries of a history.xml file: each entry's text under every
// "LIST:SOFTWARE" its <software> element names (<item list="nes"
// name="smb"/>), several entries for one item joined by an empty line.
// status: Found when the file was read (whatever it holds), FileMissing
// without a file, Unreadable (with `detail`) for a file that cannot be
// read or is no well-formed XML.
struct SoftwareHistory {
    DatLookup::Status status = DatLookup::FileMissing;
    QString detail;
    QHash<QString, QString> entries;  // "nes:smb" -> text with CR LF line ends
    QString text(const QString& list, const QString& software) const {
        return entries.value(list + QLatin1Char(':') + software);
    }
};
SoftwareHistory readSoftwareHistory(const QString& path);
SoftwareHistory readSoftwareHistoryBytes(std::string_view bytes, const QString& label);

// True when `path` names an XML history file: the name ends in ".xml" or
// the content begins (after a byte-order mark and blanks) with '<'.
bool isXmlHistoryFile(const QString& path);

// The whole text the history window shows for `key`: the empty-key text,
// or the history part followed by the mameinfo part. `filesRead` (when
// given) is false when either file was missing, unreadable or not well-formed.
QString composeHistoryText(const QString& key, const QString& historyPath, const QString& mameinfoPath,
                           bool* filesRead = nullptr);
// The same text in its two parts (the empty-key text is the history part);
// composeHistoryText is history + mameinfo.
struct HistoryParts {
    QString history;
    QString mameinfo;
};
HistoryParts composeHistoryParts(const QString& key, const QString& historyPath, const QString& mameinfoPath,
                                 bool* filesRead = nullptr);

// --- choosing the game of the window in front ----------------------------

struct HistoryChoice {
    QString setName;     // shown in the search field
    QString key;         // looked up
    QString parentText;  // shown in the parent field
};

// The look-up of a window's game: its set name (the parent's when it has
// none of its own) in the search field, its parent set looked up and shown
// in the parent field; without a known parent the set itself, with "????"
// as parent.
HistoryChoice chooseHistoryGame(const QString& setName, const std::optional<QString>& parentSetName);

}  // namespace vorlane
