#include "favorites/favorites_file.h"

#include "favorites/favorites_list.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/plist_reader.h"
#include "platform/version.h"

#include <fcntl.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vorlane {

namespace {

QString fileName() { return QLatin1String(kApplicationId) + QStringLiteral("_Favorites.xml"); }

struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistFree>;

// The position of a key in kFavoriteKeys, -1 for another key.
int favoriteKeyIndex(const char* key) {
    for (size_t i = 0; i < kFavoriteKeys.size(); ++i)
        if (std::strcmp(key, kFavoriteKeys[i]) == 0) return int(i);
    return -1;
}

// An element as the system writes it (a dictionary of at most the six keys,
// each a string) read straight from the parsed node; anything else goes
// through the general conversion so that it is kept as it was.
FavoriteEntry entryFromNode(plist_t node) {
    if (plist_get_node_type(node) == PLIST_DICT) {
        QString values[6];
        bool plain = true;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!key) break;
            const int index = favoriteKeyIndex(key);
            std::free(key);
            if (index < 0 || plist_get_node_type(value) != PLIST_STRING) {
                plain = false;
                break;
            }
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(value, &length);
            values[index] = QString::fromUtf8(text, qsizetype(length));
        }
        std::free(it);
        if (plain) return FavoriteEntry(values[0], values[1], values[2], values[3], values[4], values[5]);
    }
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node, &xml, &length);
    const auto element = readPlistData(QByteArray(xml, qsizetype(length)));
    std::free(xml);
    return FavoriteEntry::fromPropertyList(element.value_or(QVariant()));
}

// The whole content of the regular file `path` (a link is followed). A FIFO
// or a device is refused without waiting on it or reading it (`regular`
// false).
bool readRegularFile(const QString& path, QByteArray& bytes, QString& why, bool& regular) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = systemErrorText(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) why = systemErrorText(errno);
    else if (!S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? QStringLiteral("Is a directory") : QStringLiteral("Not a regular file");
        regular = false;
    } else if (st.st_size > InputLimit::favorites) {
        why = fileTooLargeText(st.st_size, InputLimit::favorites);  // never read into memory
    }
    if (!why.isEmpty()) {
        ::close(fd);
        return false;
    }
    bytes.clear();
    bytes.reserve(qsizetype(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = systemErrorText(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        bytes.append(buffer, qsizetype(n));
    }
    ::close(fd);
    return true;
}

QByteArray digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

}  // namespace

struct FavoritesFile::Read {
    LoadResult result = LoadResult::Missing;
    QString source;       // the file read; "" when there was none
    QString why;          // why it could not be read
    bool regular = true;  // false for a FIFO, a device, a folder: never moved aside or replaced
    std::vector<FavoriteEntry> entries;
    QByteArray digest;
};

QString FavoritesFile::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vorlane/") +
           fileName();
}

QString FavoritesFile::carriedOverPath() {
    return QDir::homePath() + QStringLiteral("/Library/Preferences/") + fileName();
}

FavoritesFile::FavoritesFile(Platform& platform) : FavoritesFile(defaultPath(), carriedOverPath(), platform) {}

FavoritesFile::FavoritesFile(const QString& path, const QString& carriedOverPath, Platform& platform)
    : m_platform(platform), m_path(path), m_carriedOver(carriedOverPath) {}

FavoritesFile::Read FavoritesFile::read() const {
    Read r;
    if (QFileInfo::exists(m_path)) r.source = m_path;
    else if (!m_carriedOver.isEmpty() && QFileInfo::exists(m_carriedOver)) r.source = m_carriedOver;
    if (r.source.isEmpty()) return r;

    // XML or binary: libplist tells them apart.
    r.result = LoadResult::Damaged;
    QByteArray bytes;
    if (!readRegularFile(r.source, bytes, r.why, r.regular)) return r;
    if (bytes.isEmpty()) {
        r.why = QStringLiteral("the file is empty");
        return r;
    }
    // The library parses and frees recursively: the nesting is checked first.
    r.why = plistStructureProblem(bytes);
    if (!r.why.isEmpty()) return r;
    plist_t parsed = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &parsed);
    const PlistPtr root(parsed);
    if (!root) {
        r.why = QStringLiteral("not a property list");
        return r;
    }
    if (plist_get_node_type(root.get()) != PLIST_ARRAY) {
        r.why = QStringLiteral("the root is not an array");
        return r;
    }
    r.entries.reserve(plist_array_get_size(root.get()));
    // The iterator walks the array once; a look-up by position would walk it
    // from the start for each element of a binary list.
    plist_array_iter it = nullptr;
    plist_array_new_iter(root.get(), &it);
    for (;;) {
        plist_t item = nullptr;
        plist_array_next_item(root.get(), it, &item);
        if (!item) break;
        r.entries.push_back(entryFromNode(item));
    }
    std::free(it);
    r.result = LoadResult::Loaded;
    r.digest = digest(bytes);
    return r;
}

FavoritesFile::LoadResult FavoritesFile::load(FavoritesList& list) {
    m_error.clear();
    Read r = read();
    m_loadedPath = r.source;
    m_damagedAtPath = r.result == LoadResult::Damaged && r.source == m_path && r.regular;
    m_seen = r.digest;
    switch (r.result) {
    case LoadResult::Missing: m_platform.systemLog(QStringLiteral("Data file not found.\n")); break;
    case LoadResult::Damaged:
        m_error = QStringLiteral("%1: %2").arg(r.source, r.why);
        m_platform.systemLog(QStringLiteral("Data load error.\n"));
        m_platform.systemLog(QStringLiteral("Favorites file %1 could not be read (%2)").arg(r.source, r.why));
        break;
    case LoadResult::Loaded: list.setEntries(std::move(r.entries)); break;
    }
    return r.result;
}

bool FavoritesFile::takeInChanges(FavoritesList& list) {
    Read r = read();
    if (r.result != LoadResult::Loaded || r.digest == m_seen) return false;
    m_seen = r.digest;
    m_loadedPath = r.source;
    m_damagedAtPath = false;
    list.rebase(std::move(r.entries));
    return true;
}

bool FavoritesFile::save(FavoritesList& list) {
    m_error.clear();
    m_movedAside.clear();
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_error = QCoreApplication::translate("vorlane::FavoritesFile",
                                              "Could not write %1 - the folder %2 could not be created")
                      .arg(m_path, folder);
        m_platform.systemLog(m_error);
        return false;
    }
    // One program at a time reads the file again, changes it and writes it.
    // A lock that cannot even be made (a full disk, a folder that takes no
    // new files) is held by no one: the write then fails on its own, with
    // the system's reason, and leaves the file as it was.
    QLockFile lock(lockPath());
    if (!takeFileLock(lock, m_lockWait) && lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, application;
        m_error = lock.getLockInfo(&pid, &host, &application)
                      ? QCoreApplication::translate(
                            "vorlane::FavoritesFile",
                            "Could not write %1 - another program (process %2 on %3) keeps it locked; "
                            "if none is running, remove %4")
                            .arg(m_path)
                            .arg(pid)
                            .arg(host, lockPath())
                      : QCoreApplication::translate("vorlane::FavoritesFile",
                                                    "Could not write %1 - another program keeps it locked (%2)")
                            .arg(m_path, lockPath());
        m_platform.systemLog(m_error);
        return false;
    }
    Read now = read();
    if (now.result == LoadResult::Loaded) {
        list.rebase(std::move(now.entries));
        m_damagedAtPath = false;
    } else if (now.result == LoadResult::Damaged && now.source == m_path) {
        // A damaged file is kept aside below and the list written as it is;
        // anything else than a regular file is left alone (the write refuses it).
        m_damagedAtPath = now.regular;
    }

    const QByteArray xml = plistXml(list.toPropertyList());
    if (xml.isEmpty()) {
        m_error = QCoreApplication::translate("vorlane::FavoritesFile",
                                              "The favorites could not be turned into a property list.");
        m_platform.systemLog(m_error);
        return false;
    }
    m_platform.systemLog(QStringLiteral("No error creating XML data."));

    if (m_damagedAtPath && (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink())) {
        const QString aside = damagedFileName(m_path);
        QFile damaged(m_path);
        if (!damaged.rename(aside)) {
            m_error = QCoreApplication::translate("vorlane::FavoritesFile",
                                                  "Could not move the unreadable favorites file %1 aside to %2 - %3")
                          .arg(m_path, aside, damaged.errorString());
            m_platform.systemLog(m_error);
            return false;
        }
        m_movedAside = aside;
        m_platform.systemLog(QStringLiteral("Favorites file %1 could not be read; moved it to %2").arg(m_path, aside));
    }
    m_damagedAtPath = false;
    QString why;
    if (!writeFileAtomically(m_path, xml, &why)) {
        m_error = QCoreApplication::translate("vorlane::FavoritesFile", "Could not write %1 - %2").arg(m_path, why);
        m_platform.systemLog(m_error);
        return false;
    }
    m_seen = digest(xml);
    m_loadedPath = m_path;
    list.clearUnsavedChanges();
    return true;
}

}  // namespace vorlane
