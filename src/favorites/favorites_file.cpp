#include "favorites/favorites_file.h"

#include "favorites/favorites_list.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/plist_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorlane {

namespace {

QString fileName() { return QLatin1String(kApplicationIdentifier) + QStringLiteral("_Favorites.xml"); }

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
    if (QFileInfo::exists(m_path))
        source = m_path;
    else if (!m_carriedOver.isEmpty() && QFileInfo::exists(m_carriedOver))
        source = m_carriedOver;
    if (source.isEmpty()) {
        platform().systemLog(QStringLiteral("Data file not found.\n"));
        return LoadResult::Missing;
    }
    m_loadedPath = source;

    QString why;
    const auto root = readPlistFile(source, &why);
    if (root && root->typeId() != QMetaType::QVariantList) why = QStringLiteral("the root is not an array");
    if (!root || root->typeId() != QMetaType::QVariantList) {
        m_error = QStringLiteral("%1: %2").arg(source, why);
        m_damagedAtPath = source == m_path;
        platform().systemLog(QStringLiteral("Data load error.\n"));
        platform().systemLog(QStringLiteral("Favorites file %1 could not be read (%2)").arg(source, why));
        return LoadResult::Damaged;
    }
    const QVariantList elements = root->toList();
    std::vector<FavoriteEntry> entries;
    entries.reserve(size_t(elements.size()));
    for (const QVariant& element : elements) entries.push_back(FavoriteEntry::fromPropertyList(element));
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
        platform().systemLog(
            QStringLiteral("Favorites file %1 could not be read; moved it to %2").arg(m_path, aside));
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
