#pragma once
// The emulator's software lists: the XML files of its hash folders
// ("hashpath" of -showconfig, several folders separated by ';'), read
// straight from the files. One file is one list: its name, description and
// items; an item has its titles, year, publisher, how well it is supported,
// the usage hint, the compatibility feature and its parts.
//
// The reader scans the mapped file for the few tags it keeps, the way the
// -listxml facts are read, so that all 686 lists (106 MB) read in about the
// time it takes to grep them. A file that is not a software list, is cut
// short or declares entities of its own is refused with a message naming
// it; the other files still load.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace vorlane {

class MappedFile;

struct SoftwareFeature {
    QString name;
    QString value;
    bool operator==(const SoftwareFeature&) const = default;
};

struct SoftwarePart {
    QString name;           // "flop1", "cart"
    QString interfaceName;  // "floppy_3_5", "nes_cart"
    QList<SoftwareFeature> features;
    bool needsDisk = false;  // has a <diskarea> (a CHD image)
    // The value of feature `name`; "" without one.
    QString feature(QStringView key) const;
    bool operator==(const SoftwarePart&) const = default;
};

enum class SoftwareSupport { Yes, Partial, No };

struct SoftwareItem {
    QString name;
    QString cloneOf;
    QString description;
    QString year;
    QString publisher;
    SoftwareSupport supported = SoftwareSupport::Yes;
    QString altTitle;       // <info name="alt_title">: often the Japanese title
    QString usage;          // <info name="usage">
    QString compatibility;  // <sharedfeat name="compatibility">: "NTSC-U", "PAL", "A2E,A2GS"
    QList<SoftwarePart> parts;
    bool operator==(const SoftwareItem&) const = default;
};

// "yes", "partial", "no".
QString supportText(SoftwareSupport support);

struct SoftwareList {
    QString name;
    QString description;
    QString filePath;
    std::vector<SoftwareItem> items;

    // Position in items(); -1 when the list has no such item.
    int indexOf(const QString& item) const;
    const SoftwareItem* find(const QString& item) const {
        const int i = indexOf(item);
        return i < 0 ? nullptr : &items[size_t(i)];
    }
    // Makes indexOf() find the items; after every change of items.
    void buildIndex();

private:
    friend class SoftwareLists;  // its cache keeps the order
    std::vector<int> m_byName;   // positions in items, sorted by name
};

// Whether a list or software name can stand in a path and on a command
// line: letters, digits and "_", "-", "." and "+" only, not "." or "..".
// Items and lists with other names are refused by the reader and the
// launch.
bool isSafeSoftwareName(QStringView name);

// Reads one list from the text of its file. False with `error` set (why and
// where, by line) when the text is not a whole software list. `fileName`
// stands for the list's name when its <softwarelist> names none. Items with
// names that are not safe are left out, each with a line in `skipped`.
bool readSoftwareList(std::string_view xml, SoftwareList& list, QString* error = nullptr,
                      QStringList* skipped = nullptr);

// A list file as the cache knows it: its path and how it stood on disk
// when it was read.
struct SoftwareListFile {
    QString path;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    bool operator==(const SoftwareListFile&) const = default;
};

// The software lists of a set of hash folders.
class SoftwareLists {
public:
    SoftwareLists() = default;

    // Reads every "*.xml" file of `folders`; a list found in an earlier
    // folder hides a file of the same name in a later one, as in the
    // emulator. Files that cannot be read are left out with one line each
    // in problems(); so is a folder that cannot be read.
    //
    // With a `cacheFile` ("" for none) the lists come from that file when it
    // was written from the same folders holding the same files, each of the
    // same size and modification time as now; otherwise, and when the file
    // cannot be read or fails a check, from the folders, and the file is
    // written anew (a damaged one is never trusted, only replaced).
    static SoftwareLists read(const QStringList& folders, const QString& cacheFile);
    // The same through defaultCacheFile().
    static SoftwareLists read(const QStringList& folders) { return read(folders, defaultCacheFile()); }
    // Reads the given files (in order; for benches and tests), without a cache.
    static SoftwareLists readFiles(const QStringList& files);
    // "software-lists.cache" in the program's cache folder.
    static QString defaultCacheFile();

    bool isEmpty() const { return m_lists.empty(); }
    const std::vector<SoftwareList>& lists() const { return m_lists; }
    const SoftwareList* find(const QString& name) const {
        const int i = m_index.value(name, -1);
        return i < 0 ? nullptr : &m_lists[size_t(i)];
    }
    qsizetype itemCount() const;
    // One line per file or folder that could not be read, and per item left out.
    const QStringList& problems() const { return m_problems; }
    QStringList folders() const { return m_folders; }
    // Whether read() took the lists from its cache file, and why it did not
    // ("" when it did or was given none): the cache was missing, stale or
    // damaged.
    bool fromCache() const { return m_fromCache; }
    const QString& cacheMissReason() const { return m_cacheMiss; }

private:
    void add(std::vector<SoftwareList> lists);
    // Writes the cache file for these lists, read from `files` as they
    // stood then (software_list_cache.cpp); and reads one back: false, with
    // `error` saying why, for a file that fails a check or was written for
    // other folders or files.
    bool writeCacheFile(const QString& path, const std::vector<SoftwareListFile>& files, QString& error) const;
    bool readCacheFile(MappedFile& file, const std::vector<SoftwareListFile>& files, QString& error);

    std::vector<SoftwareList> m_lists;  // by name
    QHash<QString, int> m_index;
    QStringList m_problems;
    QStringList m_folders;
    bool m_fromCache = false;
    QString m_cacheMiss;
};

// The folders of a "hashpath" value ("a;b", relative ones taken from
// `workingDirectory`, "$HOME" and "~" expanded with `homeFolder`).
QStringList hashFolders(const QString& hashpath, const QString& workingDirectory,
                        const QString& homeFolder = QString());

}  // namespace vorlane
