/*
 * Joins folder and set names into candidate paths as text, then probes the disk in that order so
 * the first hit wins and the placeholder comes last. No state is kept. The two position lookups
 * are parallel switches, so a position added to one needs its counterpart in the other.
 */
#include "media/picture_rule.h"
#include "settings/settings_keys.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vorlane {

QString placeholderPath() { return QStringLiteral(":/images/") + QLatin1String(kPlaceholderName); }

QStringList pictureCandidates(const QString& folder, const QString& set, const QString& parent, bool suppressParent) {
    // A name that is not one plain file name ("..", "a/b") names no picture.
    QStringList paths;
    if (isPlainFileName(set))
        paths << QStringLiteral("%1/%2/0000.png").arg(folder, set) << QStringLiteral("%1/%2.png").arg(folder, set);
    if (!suppressParent && isPlainFileName(parent)) {
        paths << QStringLiteral("%1/%2/0000.png").arg(folder, parent)
              << QStringLiteral("%1/%2.png").arg(folder, parent);
    }
    return paths;
}

QString choosePicture(const QString& folder, const QString& set, const QString& parent, bool suppressParent,
                      const QString& placeholder) {
    for (const QString& path : pictureCandidates(folder, set, parent, suppressParent)) {
        if (QFileInfo::exists(path)) return path;
    }
    // An empty candidate list, which results when neither name is a plain file name, also ends
    // here.
    return placeholder.isEmpty() ? placeholderPath() : placeholder;
}

// The nullopt lets a caller keep its present folder for a position outside the range, such as the
// -1 of a combo box without a current item.
std::optional<SettingsKey> pictureFolderKey(int position) {
    switch (position) {
    case 0: return Key::snapPath;
    case 1: return Key::titlesnapPath;
    case 2: return Key::gameflyersPath;
    default: return std::nullopt;
    }
}

QString pictureFolderLabel(int position) {
    switch (position) {
    case 0: return QCoreApplication::translate("vorlane::PictureRule", "Snapshot");
    case 1: return QCoreApplication::translate("vorlane::PictureRule", "Title Snapshot");
    case 2: return QCoreApplication::translate("vorlane::PictureRule", "Game Flyer");
    default: return {};
    }
}

}  // namespace vorlane
