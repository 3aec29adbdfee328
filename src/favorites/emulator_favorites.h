#pragma once
// The emulator's own favorites: "favorites.ini" in the folder of its
// ui_path. The file starts with the header lines "[ROOT_FOLDER]" and
// "[Favorite]" and an empty line, then holds sixteen lines per entry: short
// name, long name, parent, year, publisher, supported, part, driver, list
// name, interface, instance, start empty, parent long name, usage, device
// type, available. A machine's entry has no list name; a software entry
// names its list, and its driver is the machine it runs on.
//
// Reading keeps every byte as it was: the header, each entry's lines with
// their own line ends (LF, or CRLF as the Windows build writes), an entry
// that is cut short at the end of the file. Writing gives the same bytes
// back, with the entries added since appended in the file's line ends
// (before a cut-short entry, which stays last), so a file that was read and
// not changed is written back byte for byte.
//
// Entries the emulator would not take are kept in the file but left out of
// entries(): one whose driver is no machine this emulator knows, one with a
// line longer than the emulator reads, the cut-short last one.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vorlane {

struct EmulatorFavorite {
    enum Line {
        ShortName,
        LongName,
        ParentName,
        Year,
        Publisher,
        Supported,
        Part,
        Driver,
        ListName,
        Interface,
        Instance,
        StartEmpty,
        ParentLongName,
        Usage,
        DeviceType,
        Available,
    };
    static constexpr int kLineCount = 16;
    std::array<QString, kLineCount> lines;

    const QString& value(Line line) const { return lines[size_t(line)]; }
    bool isSoftware() const { return !value(ListName).isEmpty(); }
    // What the emulator writes for a machine: its set name as short name
    // and driver, started empty, available.
    static EmulatorFavorite machine(const QString& setName, const QString& title, const QString& parent,
                                    const QString& year, const QString& manufacturer, const QString& parentTitle = {});
};

class EmulatorFavoritesFile {
public:
    // The longest line the emulator reads whole (its line buffer less the NUL).
    static constexpr int kMaxLineBytes = 1023;

    // "<ui_path>/favorites.ini" for the emulator whose launches run in
    // `emulatorDir` (ui_path from its ui.ini, else "ui").
    static QString defaultPath(const QString& emulatorDir);

    EmulatorFavoritesFile() = default;
    // `knowsDriver` tells the machines this emulator has (no function: all).
    static EmulatorFavoritesFile parse(const QByteArray& bytes,
                                       const std::function<bool(const QString&)>& knowsDriver = {});
    // The file at `path`; nothing with `error` set when it cannot be read. A
    // missing file reads as an empty one (`missing` then says so).
    static std::optional<EmulatorFavoritesFile> read(const QString& path,
                                                     const std::function<bool(const QString&)>& knowsDriver,
                                                     QString* error, bool* missing = nullptr);

    // The entries the emulator takes, in file order.
    const std::vector<EmulatorFavorite>& entries() const { return m_entries; }
    // Why each left-out entry was left out ("line 19: unknown driver “xyz”").
    const QStringList& skipped() const { return m_skipped; }
    bool endsCutShort() const { return m_cutShort; }
    // Whether the file has a machine entry for `setName` (a usable one or not).
    bool hasMachine(const QString& setName) const;

    // Adds an entry at the end.
    void append(const EmulatorFavorite& entry);
    // The file's bytes: what was read, then what was appended, then an entry
    // that was cut short at the end of the file as it was.
    QByteArray bytes() const;

private:
    struct Block {
        QByteArray raw;
        std::optional<EmulatorFavorite> entry;  // as read, usable or not
    };
    QByteArray m_header;
    std::vector<Block> m_blocks;
    QByteArray m_cutShortTail;
    std::vector<EmulatorFavorite> m_entries;
    QStringList m_skipped;
    QByteArray m_lineEnd = "\n";
    bool m_cutShort = false;
};

class FavoritesList;
struct GameRecord;

// What an import or an export did.
struct EmulatorFavoritesTransfer {
    int added = 0;
    int alreadyThere = 0;
    int software = 0;  // software entries, which the favorites list cannot hold
    int skipped = 0;   // entries the emulator would not take (see skipped())
};

// Appends to `list` the machine entries of `file` whose set `recordOf` finds
// (the catalogue's record, else null) and that the list does not have yet.
EmulatorFavoritesTransfer importEmulatorFavorites(const EmulatorFavoritesFile& file,
                                                  const std::function<const GameRecord*(const QString&)>& recordOf,
                                                  FavoritesList& list);
// Appends to `file` the favorites of `list` it has no machine entry for;
// `titleOf` gives a parent's title ("" when not known).
EmulatorFavoritesTransfer exportToEmulatorFavorites(const FavoritesList& list,
                                                    const std::function<QString(const QString&)>& titleOf,
                                                    EmulatorFavoritesFile& file);
// Reads `path` (when it exists), adds the list's favorites to it and writes
// it atomically (creating its folder); a file that cannot be read is not
// written over. False with `error` set on failure.
bool exportEmulatorFavoritesFile(const QString& path, const FavoritesList& list,
                                 const std::function<QString(const QString&)>& titleOf,
                                 const std::function<bool(const QString&)>& knowsDriver,
                                 EmulatorFavoritesTransfer* result, QString* error);
// "2 favorites added, 1 already there, 1 software entry left out (software
// lists are not among Vorlane's favorites), 1 entry the emulator would not
// take." — what the window and the tool say.
QString importSummaryText(const EmulatorFavoritesTransfer& t);
QString exportSummaryText(const EmulatorFavoritesTransfer& t, const QString& path);

}  // namespace vorlane
