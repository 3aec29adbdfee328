/*
 * Turns an emulator's option values into picture folders that exist on disk, then merges them into
 * the settings. findPictureFolders() picks a ui.ini through "inipath", parses it, and expands each
 * kind's folder list against the ini folder and the working directory, keeping what exists.
 * adoptPictureFolders() takes that result, fills empty preferences first and puts the remaining
 * roots in the per-kind lists. Only this second step writes settings, so a search alone changes
 * nothing.
 */
#include "media/art_folders.h"

#include "media/picture_kinds.h"
#include "platform/files.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFileInfo>

namespace vorlane {

// A name that occurs twice keeps its last value, because insert() replaces; a name without a value
// is stored with an empty string.
QHash<QString, QString> parseEmulatorIni(const QString& text) {
    QHash<QString, QString> values;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        qsizetype gap = 0;
        while (gap < line.size() && !line[gap].isSpace()) ++gap;
        const QString name = line.left(gap);
        QString value = line.mid(gap).trimmed();
        // Text after the closing quote is dropped: `"a b" c` gives `a b`. Without a closing quote,
        // everything after the opening one is the value.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"'))) {
            const qsizetype close = value.indexOf(QLatin1Char('"'), 1);
            value = close > 0 ? value.mid(1, close - 1) : value.mid(1);
        }
        values.insert(name, value);
    }
    return values;
}

// Base order is search order, and callers rely on it: "snap" with bases /ini and /run gives
// /ini/snap, then /run/snap. Existence is not tested here.
QStringList expandFolderList(const QString& value, const QStringList& bases, const QString& home) {
    const QString homeFolder = home.isEmpty() ? QDir::homePath() : home;
    QStringList folders;
    const QStringList entries = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString entry : entries) {
        entry = entry.trimmed();
        if (entry.isEmpty()) continue;
        // mid(1) keeps the slash, so "~/snap" becomes the home folder plus "/snap". A form such as
        // "~other/snap" is not expanded and counts as relative.
        if (entry == QLatin1String("~") || entry.startsWith(QLatin1String("~/"))) entry = homeFolder + entry.mid(1);
        entry.replace(QLatin1String("$HOME"), homeFolder);
        if (QDir::isAbsolutePath(entry)) {
            folders << QDir::cleanPath(entry);
            continue;
        }
        for (const QString& base : bases) {
            const QString path = QDir::cleanPath(base + QLatin1Char('/') + entry);
            if (!folders.contains(path)) folders << path;
        }
    }
    return folders;
}

FoundPictureFolders findPictureFolders(const QHash<QString, QString>& options, const QString& workingDirectory,
                                       const QString& home) {
    FoundPictureFolders found;
    // The emulator reads the first ui.ini along its inipath.
    const QStringList iniFolders = expandFolderList(options.value(QStringLiteral("inipath")), {workingDirectory}, home);
    QString iniFolder;
    for (const QString& f : iniFolders) {
        if (!QFileInfo(f).isDir()) continue;
        // The first existing folder stays as the base for relative entries when no ui.ini turns
        // up; a later folder that holds one replaces it.
        if (iniFolder.isEmpty()) iniFolder = f;
        if (QFileInfo(f + QStringLiteral("/ui.ini")).isFile()) {
            found.uiIni = f + QStringLiteral("/ui.ini");
            iniFolder = f;
            break;
        }
    }
    QHash<QString, QString> ui;
    // An unreadable ui.ini leaves `ui` empty, so kinds looked up there fall back to their usual
    // folders, while found.uiIni still names the file.
    if (!found.uiIni.isEmpty()) {
        QString error;
        if (const auto bytes = readWholeFile(found.uiIni, InputLimit::smallFile, &error))
            ui = parseEmulatorIni(QString::fromUtf8(*bytes));
    }
    QStringList bases;
    // The ini folder goes first, so its pictures precede those of the working directory. With both
    // empty, only absolute entries can give a folder.
    if (!iniFolder.isEmpty()) bases << iniFolder;
    if (!workingDirectory.isEmpty() && !bases.contains(workingDirectory)) bases << workingDirectory;

    for (const PictureKindInfo& k : pictureKinds()) {
        const QString option = QLatin1String(k.uiOption);
        // A kind without a ui.ini option takes its folders from the emulator's own options
        // instead.
        QString value = option.isEmpty() ? options.value(QStringLiteral("snapshot_directory")) : ui.value(option);
        if (value.isEmpty()) value = QLatin1String(k.usualFolders);
        QStringList roots;
        const QStringList folders = expandFolderList(value, bases, home);
        for (const QString& f : folders) {
            // A folder and its archive can both be taken, folder first: /a/snap, then /a/snap.zip.
            if (QFileInfo(f).isDir()) roots << f;
            const QString zip = f + QStringLiteral(".zip");
            if (QFileInfo(zip).isFile() && !QFileInfo(zip).isDir()) roots << zip;
        }
        // Kinds with nothing on disk get no key, which lets the caller test found.roots.isEmpty()
        // for "none found".
        if (!roots.isEmpty()) found.roots.insert(QLatin1String(k.id), roots);
    }
    return found;
}

QStringList adoptPictureFolders(SettingsStore& settings, const FoundPictureFolders& found) {
    QStringList lines;
    // These kinds have a single-folder preference of their own; every other kind lives only in the
    // PictureKindFolders setting.
    const std::pair<const char*, SettingsKey> classic[] = {
        {"snap", Key::snapPath}, {"titles", Key::titlesnapPath}, {"flyers", Key::gameflyersPath}};
    QHash<QString, QStringList> extra = parseKindFolders(settings.storedString(Key::pictureKindFolders));
    // Compared at the end, so the setting is rewritten only when a list really changed.
    const QHash<QString, QStringList> before = extra;
    QStringList taken;
    for (const PictureKindInfo& k : pictureKinds()) {
        const QString id = QLatin1String(k.id);
        QStringList roots = found.roots.value(id);
        if (roots.isEmpty()) continue;
        for (const auto& [kind, key] : classic) {
            if (id != QLatin1String(kind)) continue;
            const QString set = settings.storedString(key);
            if (set.isEmpty()) {
                // The picture folder of the preferences must be a folder.
                for (const QString& r : std::as_const(roots)) {
                    if (!QFileInfo(r).isDir()) continue;
                    settings.setString(key, r);
                    taken << r;
                    break;
                }
            }
            // The setting is read again because the loop above may just have filled it. Dropping
            // that folder keeps it from being listed a second time among the extra ones.
            roots.removeAll(settings.storedString(key));
        }
        // operator[] creates an empty list for a new kind; it is removed below if nothing joins
        // it, or the comparison with `before` would see a change.
        QStringList& kept = extra[id];
        for (const QString& r : std::as_const(roots)) {
            if (kept.contains(r)) continue;
            kept << r;
            taken << r;
        }
        if (kept.isEmpty()) extra.remove(id);
    }
    if (extra != before) settings.setString(Key::pictureKindFolders, kindFoldersText(extra));
    if (!taken.isEmpty()) settings.synchronize();

    if (found.uiIni.isEmpty())
        lines << QStringLiteral("Picture folders: no ui.ini of the emulator found; looked in its usual folders");
    else lines << QStringLiteral("Picture folders: read %1").arg(found.uiIni);
    if (found.roots.isEmpty()) {
        lines << QStringLiteral("Picture folders: none found");
        return lines;
    }
    for (const PictureKindInfo& k : pictureKinds()) {
        const QStringList roots = found.roots.value(QLatin1String(k.id));
        if (roots.isEmpty()) continue;
        QStringList shown;
        // With /a/snap stored earlier and /b/snap taken now, the line ends "/a/snap, /b/snap
        // (new)".
        for (const QString& r : roots) shown << (taken.contains(r) ? r + QStringLiteral(" (new)") : r);
        lines
            << QStringLiteral("Picture folders: %1: %2").arg(QLatin1String(k.label), shown.join(QStringLiteral(", ")));
    }
    if (taken.isEmpty()) lines << QStringLiteral("Picture folders: every folder found was already set");
    return lines;
}

}  // namespace vorlane
