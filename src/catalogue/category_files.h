#pragma once
// Category files in the formats their community keeps, read into facets of
// the sets they name:
//   - catver.ini: "[Category]" lines "set=Genre / Sub" (" * Mature *" at the
//     end marks a mature set) and "[VerAdded]" lines "set=.251";
//   - nplayers.ini: "[NPlayers]" lines "set=4P alt / 2P sim";
//   - the folder format (one file per facet: genre.ini, series.ini,
//     bestgames.ini, languages.ini, ...): a "[FOLDER_SETTINGS]" block and a
//     "[ROOT_FOLDER]" section, then sections "[Value]" each followed by the
//     set names that have that value.
// CRLF and LF line ends alike; ';' and '#' start comments; sections the
// format does not know are kept out; malformed lines are skipped and counted,
// and every file gives one log line that says what it held.

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace vorlane {

// One player count of nplayers.ini: "4P alt" is 4 alternating.
struct PlayerCount {
    int players = 0;
    bool simultaneous = false;
    bool operator==(const PlayerCount&) const = default;
};

// "4P alt / 2P sim" -> {4 alternating, 2 simultaneous}; "1P" -> {1}; "???"
// and texts that name no count (e.g. "Pinball", "BIOS") -> none.
QList<PlayerCount> parsePlayerCounts(QStringView text);

// A catver.ini category: "Shooter / Flying * Mature *" gives "Shooter /
// Flying" and mature; "???" gives no category.
struct CategoryValue {
    QString category;
    bool mature = false;
};
CategoryValue parseCategoryValue(QStringView text);

struct CategoryFile {
    enum class Kind { Catver, NPlayers, Folder, Unknown };
    Kind kind = Kind::Unknown;
    QString facet;  // the folder format's facet: the file's name without ".ini"
    // set -> value, in the file's terms (the last of two lines for one set wins)
    QHash<QString, QString> category;      // catver [Category], without the mature mark
    QSet<QString> mature;                  // catver sets marked " * Mature *"
    QHash<QString, QString> versionAdded;  // catver [VerAdded]
    QHash<QString, QList<PlayerCount>> players;
    QHash<QString, QStringList> folders;  // folder format: set -> its sections
    int malformed = 0;                    // lines skipped
    int duplicates = 0;                   // sets named again with another value
    QString problem;                      // why nothing was read ("" when read)
    QStringList names() const;            // every set the file names, sorted
    int setCount() const;                 // how many sets the file names
};

// Files larger than this are not read (the community's largest is a few MB).
inline constexpr qint64 kMaxCategoryFileBytes = 32 << 20;
// A line longer than this is malformed.
inline constexpr int kMaxCategoryLine = 4096;

// Reads one file's bytes; `fileName` gives the folder format's facet.
CategoryFile parseCategoryFile(QByteArrayView bytes, const QString& fileName);

// Everything the category files of the chosen folders say, merged.
struct CategoryData {
    QHash<QString, QString> category;
    QSet<QString> mature;
    QHash<QString, QString> versionAdded;
    QHash<QString, QList<PlayerCount>> players;
    // facet (folder file) -> set -> sections
    QMap<QString, QHash<QString, QStringList>> folders;
    QStringList files;     // the files read, in order
    QStringList logLines;  // one per file
    bool isEmpty() const { return files.isEmpty(); }
    // The newest version named in [VerAdded] (".251" over ".37b5"); "" without one.
    QString newestVersionAdded() const;
};

// Reads every "*.ini" of the folders (the first folder that names a facet
// wins it), in name order. `known` says whether a set is in the catalogue:
// other names are left out and counted in the file's log line.
CategoryData readCategoryFolders(const QStringList& folders, const std::function<bool(const QString&)>& known = {});

// The emulator's own category folders: "categorypath" of its ui.ini (in the
// folders of its inipath, "$HOME/.mame" then "/etc/mame" for Debian's),
// relative entries taken from the emulator's folder `emulatorDir`; none when
// no ui.ini names one that exists.
QStringList emulatorCategoryFolders(const QString& emulatorDir = {});
// The folders of an option of the emulator's ui.ini (found as above), or of
// `initial` when no ui.ini names it ("$HOME" and "~" expanded, relative
// entries taken from `emulatorDir`), whether they exist or not.
QStringList emulatorUiFolders(const char* option, const QString& initial, const QString& emulatorDir = {});

// Compares two emulator version texts (".251", "0.37b5") in release order.
int compareEmulatorVersions(const QString& a, const QString& b);

}  // namespace vorlane
