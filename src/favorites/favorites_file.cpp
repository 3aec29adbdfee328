#include "favorites/favorites_file.h"

#include "favorites/favorites_list.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/plist_reader.h"
#include "platform/version.h"

#include <plist/plist.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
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

}  // namespace

QString FavoritesFile::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vorlane/") +
           fileName();
}

QString FavoritesFile::carriedOverPath() {
    return QDir::homePath() + QStringLiteral("/Library/Preferences/") + fileName();
}

FavoritesFile::FavoritesFile() : FavoritesFile(defaultPath(), carriedOverPath()) {}

FavoritesFile::FavoritesFile(const QString& path, const QString& carriedOverPath)
    : m_path(path), m_carriedOver(carriedOverPath) {}

QString damagedFileName(const QString& path) {
    QString candidate = path + QStringLiteral(".damaged");
    for (int n = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = path + QStringLiteral(".damaged.%1").arg(n);
    return candidate;
}

FavoritesFile::LoadResult FavoritesFile::load(FavoritesList& list) {
    m_loadedPath.clear();
    m_error.clear();
    m_damagedAtPath = false;
    QString source;
    if (QFileInfo::exists(m_path)) source = m_path;
    else if (!m_carriedOver.isEmpty() && QFileInfo::exists(m_carriedOver)) source = m_carriedOver;
    if (source.isEmpty()) {
        platform().systemLog(QStringLiteral("Data file not found.\n"));
        return LoadResult::Missing;
    }
    m_loadedPath = source;

    // XML or binary: libplist tells them apart.
    QString why;
    PlistPtr root;
    QFile f(source);
    if (!f.open(QIODevice::ReadOnly)) {
        why = f.errorString();
    } else {
        const QByteArray bytes = f.readAll();
        plist_t parsed = nullptr;
        if (!bytes.isEmpty()) plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &parsed);
        root.reset(parsed);
        if (!root) why = bytes.isEmpty() ? QStringLiteral("the file is empty") : QStringLiteral("not a property list");
        else if (plist_get_node_type(root.get()) != PLIST_ARRAY) why = QStringLiteral("the root is not an array");
    }
    if (!why.isEmpty()) {
        m_error = QStringLiteral("%1: %2").arg(source, why);
        m_damagedAtPath = source == m_path;
        platform().systemLog(QStringLiteral("Data load error.\n"));
        platform().systemLog(QStringLiteral("Favorites file %1 could not be read (%2)").arg(source, why));
        return LoadResult::Damaged;
    }
    const uint32_t count = plist_array_get_size(root.get());
    std::vector<FavoriteEntry> entries;
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) entries.push_back(entryFromNode(plist_array_get_item(root.get(), i)));
    list.setEntries(std::move(entries));
    return LoadResult::Loaded;
}

bool FavoritesFile::save(const FavoritesList& list) {
    m_error.clear();
    m_movedAside.clear();
    const QByteArray xml = plistXml(list.toPropertyList());
    if (xml.isEmpty()) {
        m_error = QStringLiteral("The favorites could not be turned into a property list.");
        platform().systemLog(m_error);
        return false;
    }
    platform().systemLog(QStringLiteral("No error creating XML data."));

    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_error = QStringLiteral("Could not write %1 - the folder %2 could not be created").arg(m_path, folder);
        platform().systemLog(m_error);
        return false;
    }
    if (m_damagedAtPath && (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink())) {
        const QString aside = damagedFileName(m_path);
        QFile damaged(m_path);
        if (!damaged.rename(aside)) {
            m_error = QStringLiteral("Could not move the unreadable favorites file %1 aside to %2 - %3")
                          .arg(m_path, aside, damaged.errorString());
            platform().systemLog(m_error);
            return false;
        }
        m_movedAside = aside;
        platform().systemLog(QStringLiteral("Favorites file %1 could not be read; moved it to %2").arg(m_path, aside));
    }
    m_damagedAtPath = false;
    QString why;
    if (!writeFileAtomically(m_path, xml, &why)) {
        m_error = QStringLiteral("Could not write %1 - %2").arg(m_path, why);
        platform().systemLog(m_error);
        return false;
    }
    return true;
}

}  // namespace vorlane
