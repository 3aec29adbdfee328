/*
 * Resolves an application path to an absolute path, through the property list for a bundle folder,
 * and gives it only for an executable file.
 */
#include "platform/bundle.h"
#include "platform/plist_reader.h"

#include <QDir>
#include <QFileInfo>

namespace vorlane {

QString bundleExecutable(const QString& applicationPath) {
    QFileInfo fi(applicationPath);
    // The match is literal: "X.app/" or "X.APP" misses it and, being a folder, yields an empty
    // string below.
    if (fi.isDir() && applicationPath.endsWith(QLatin1String(".app"))) {
        auto plist = readPlistFile(QDir(applicationPath).filePath(QStringLiteral("Contents/Info.plist")));
        if (!plist) return {};
        const QString name = plist->toMap().value(QStringLiteral("CFBundleExecutable")).toString();
        if (name.isEmpty()) return {};
        QFileInfo exe(QDir(applicationPath).filePath(QStringLiteral("Contents/MacOS/") + name));
        return exe.isFile() && exe.isExecutable() ? exe.absoluteFilePath() : QString();
    }
    return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
}

}  // namespace vorlane
