/*
 * Decides which emulator program a launch uses, whether that program can run, and where ROM files
 * are looked for. A pop-up index becomes a kind, the kind selects a settings key, and the path
 * under that key goes through checkProgram, whose failures are folded into one alert per kind. The
 * ROM side turns an emulator's own configuration into a list of absolute folders, which is then
 * searched for one game. Nothing is kept between calls: two functions write to the SettingsStore
 * they are given, and only when its setting is still empty. A home folder argument left empty
 * means the current user's home.
 */
#include "emulator/emulator_paths.h"
#include "platform/bundle.h"
#include "platform/platform.h"
#include "platform/plist_reader.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace vorlane {

// The bounds test comes before the cast, so an index of -1, which a combo box gives when nothing
// is selected, yields no kind instead of an invalid enum value.
std::optional<EmulatorKind> emulatorKindFromIndex(int index) {
    if (index < 0 || index > 2) return std::nullopt;
    return EmulatorKind(index);
}

// The order is part of the contract: emulatorTitle uses the numeric value of the kind as an index
// into this list, so reordering the items here without the enum would mislabel the emulators.
QStringList launchUsingItems() {
    return {QStringLiteral("SDLMAME"), QStringLiteral("MAME OS X"), QStringLiteral("MacMAME")};
}

QString emulatorTitle(EmulatorKind kind) { return launchUsingItems().at(int(kind)); }

SettingsKey emulatorPathKey(EmulatorKind kind) {
    switch (kind) {
    case EmulatorKind::Mameosx: return Key::mameosxPath;
    case EmulatorKind::MacMame: return Key::applicationPath;
    case EmulatorKind::Sdlmame: break;
    }
    return Key::executionPath;
}

EmulatorAlert missingProgramAlert(EmulatorKind kind) {
    switch (kind) {
    case EmulatorKind::Mameosx: return EmulatorAlert::MameosxMissing;
    case EmulatorKind::MacMame: return EmulatorAlert::MacMameMissing;
    case EmulatorKind::Sdlmame: break;
    }
    return EmulatorAlert::SdlmameMissing;
}

// The reverse of missingProgramAlert. The two alerts that do not concern a missing program have no
// kind, so a caller gets nothing to open a picker for.
std::optional<EmulatorKind> missingProgramKind(EmulatorAlert alert) {
    switch (alert) {
    case EmulatorAlert::SdlmameMissing: return EmulatorKind::Sdlmame;
    case EmulatorAlert::MameosxMissing: return EmulatorKind::Mameosx;
    case EmulatorAlert::MacMameMissing: return EmulatorKind::MacMame;
    case EmulatorAlert::None:
    case EmulatorAlert::MacMameRomMissing: break;
    }
    return std::nullopt;
}

// The three missing-program alerts share the informative text and the Select and Cancel buttons;
// the ROM alert can only be acknowledged. None gives an empty text with no buttons.
EmulatorAlertText emulatorAlertText(EmulatorAlert alert) {
    const QString pick =
        QCoreApplication::translate("vorlane::EmulatorPaths", "Please select the execution file and preserve path.");
    const QStringList selectCancel{QCoreApplication::translate("vorlane::EmulatorPaths", "Select"),
                                   cancelButtonTitle()};
    switch (alert) {
    case EmulatorAlert::SdlmameMissing:
        return {QCoreApplication::translate("vorlane::EmulatorPaths", "The execution file of SDLMAME is not found."),
                pick, selectCancel};
    case EmulatorAlert::MameosxMissing:
        return {QCoreApplication::translate("vorlane::EmulatorPaths", "The execution file of MAME OS X is not found."),
                pick, selectCancel};
    case EmulatorAlert::MacMameMissing:
        return {QCoreApplication::translate("vorlane::EmulatorPaths", "The execution file of MacMAME is not found."),
                pick, selectCancel};
    case EmulatorAlert::MacMameRomMissing:
        return {QCoreApplication::translate("vorlane::EmulatorPaths", "MacMAME was not able to launch it."),
                QCoreApplication::translate(
                    "vorlane::EmulatorPaths",
                    "ROM is not found or ROM directory is wrong.\n~/Documents/MacMAME User Data/ROMs"),
                {okButtonTitle()}};
    case EmulatorAlert::None: break;
    }
    return {};
}

namespace {

ProgramCheck problem(ProgramProblem p, const QString& message) { return {p, QString(), message}; }

// The plist is read here before bundleExecutable is asked, because that call's empty result alone
// could not tell an unreadable plist, a missing CFBundleExecutable and an unusable executable
// apart in the message.
ProgramCheck checkBundle(const QString& path) {
    const QString plistPath = QDir(path).filePath(QStringLiteral("Contents/Info.plist"));
    QString error;
    auto plist = readPlistFile(plistPath, &error);
    if (!plist)
        return problem(
            ProgramProblem::BundleWithoutInfoPlist,
            QCoreApplication::translate("vorlane::EmulatorPaths", "%1 has no readable Contents/Info.plist.").arg(path));
    const QString name = plist->toMap().value(QStringLiteral("CFBundleExecutable")).toString();
    if (name.isEmpty())
        return problem(ProgramProblem::BundleExecutableMissing,
                       QCoreApplication::translate("vorlane::EmulatorPaths",
                                                   "%1: Contents/Info.plist names no executable (CFBundleExecutable).")
                           .arg(path));
    const QString exe = bundleExecutable(path);
    if (exe.isEmpty())
        return problem(ProgramProblem::BundleExecutableMissing,
                       QCoreApplication::translate("vorlane::EmulatorPaths",
                                                   "%1: its executable Contents/MacOS/%2 is missing or not executable.")
                           .arg(path, name));
    return {ProgramProblem::None, exe, QString()};
}

}  // namespace

// The tests run from general to specific, so the message names the first obstacle: no path,
// nothing there, a folder, then a missing execute permission. On success the result holds the file
// to start, which for a bundle lies inside it and differs from the path passed in.
ProgramCheck checkProgram(EmulatorKind kind, const QString& path) {
    if (path.isEmpty())
        return problem(ProgramProblem::Missing,
                       QCoreApplication::translate("vorlane::EmulatorPaths", "No program is chosen."));
    QFileInfo fi(path);
    if (!fi.exists())
        return problem(ProgramProblem::Missing,
                       QCoreApplication::translate("vorlane::EmulatorPaths", "%1 does not exist.").arg(path));
    if (fi.isDir()) {
        // Only the two application kinds accept a bundle; for SDLMAME an .app folder is reported
        // as a folder like any other.
        if (kind != EmulatorKind::Sdlmame && path.endsWith(QLatin1String(".app"))) return checkBundle(path);
        return problem(
            ProgramProblem::IsFolder,
            QCoreApplication::translate("vorlane::EmulatorPaths", "%1 is a folder, not a program.").arg(path));
    }
    if (!fi.isExecutable())
        return problem(ProgramProblem::NotExecutable,
                       QCoreApplication::translate("vorlane::EmulatorPaths", "%1 is not executable.").arg(path));
    return {ProgramProblem::None, fi.absoluteFilePath(), QString()};
}

EmulatorAlert emulatorCheckAlert(EmulatorKind kind, const QString& path) {
    return checkProgram(kind, path).ok() ? EmulatorAlert::None : missingProgramAlert(kind);
}

bool isRomsFolder(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

// A path that is not a link comes back exactly as given, even if relative, while a followed link
// gives a cleaned absolute path. Callers that need an absolute path must therefore test for it
// themselves.
std::optional<QString> resolveAliasFile(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QFileInfo fi(path);
    if (!fi.isSymLink()) {
        if (!fi.exists()) return std::nullopt;
        return path;
    }
    // Follow the chain link by link; a loop or a dangling end answers none.
    QSet<QString> seen;
    QString current = fi.absoluteFilePath();
    // The last pass has to find the real file, so a chain of up to 63 links resolves and a longer
    // one answers none.
    for (int hops = 0; hops < 64; ++hops) {
        QFileInfo link(current);
        if (!link.isSymLink()) {
            if (!link.exists()) return std::nullopt;
            return QDir::cleanPath(link.absoluteFilePath());
        }
        if (seen.contains(current)) return std::nullopt;
        seen.insert(current);
        QString target = link.symLinkTarget();
        if (target.isEmpty()) return std::nullopt;
        // A relative target counts from the folder of the link, not from the current directory:
        // /home/u/roms pointing to ../disk/roms gives /home/disk/roms. Cleaning also gives a
        // revisited link the same spelling, which the loop test above relies on.
        current = QDir::cleanPath(QDir(link.absolutePath()).absoluteFilePath(target));
    }
    return std::nullopt;
}

// The search path wins; the fixed location is a fallback for environments whose PATH leaves out
// /usr/games.
QString findDefaultMame() {
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("mame"));
    if (!onPath.isEmpty()) return QFileInfo(onPath).absoluteFilePath();
    QFileInfo debian(QStringLiteral("/usr/games/mame"));
    if (debian.isFile() && debian.isExecutable()) return debian.absoluteFilePath();
    return {};
}

// A stored path is returned without checking that it still exists, so a stale one reaches
// checkProgram and its alert rather than being silently replaced. The fallback found here is not
// stored.
QString sdlmameProgram(const SettingsStore& store) {
    const QString stored = store.storedString(Key::executionPath);
    return stored.isEmpty() ? findDefaultMame() : stored;
}

// Returns a line to show the user only if something was stored; an empty result means the setting
// was already filled or no program was found.
QString adoptDefaultMame(SettingsStore& store) {
    if (!store.storedString(Key::executionPath).isEmpty()) return {};
    const QString found = findDefaultMame();
    if (found.isEmpty()) return {};
    store.setString(Key::executionPath, found);
    store.synchronize();
    return QStringLiteral("SDLMAME program found at %1; its path is stored (Preferences > General).\n").arg(found);
}

// With working directory /opt/mame and home /home/u, the value "~/roms";roms;$HOME/roms gives
// /home/u/roms and /opt/mame/roms: the third entry expands to the first and is dropped. The order
// of the entries is kept, since callers take the first match.
QStringList configuredRomFolders(const QString& rompath, const QString& workingDirectory, const QString& homeFolder) {
    const QString home = homeFolder.isEmpty() ? QDir::homePath() : homeFolder;
    QStringList folders;
    for (QString entry : rompath.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        // A lone quote mark both starts and ends with itself; the size test keeps it as an
        // ordinary name instead of stripping it.
        if (entry.size() >= 2 && entry.startsWith(QLatin1Char('"')) && entry.endsWith(QLatin1Char('"')))
            entry = entry.mid(1, entry.size() - 2);
        // An entry of blanks or of two bare quotes would otherwise resolve to the working
        // directory itself.
        if (entry.isEmpty()) continue;
        // The tilde expands only alone or before a slash, so a name such as ~old stays relative to
        // the working directory.
        if (entry == QLatin1String("~") || entry.startsWith(QLatin1String("~/"))) entry.replace(0, 1, home);
        entry.replace(QLatin1String("${HOME}"), home);
        entry.replace(QLatin1String("$HOME"), home);
        const QString path = QDir::cleanPath(QDir(workingDirectory).absoluteFilePath(entry));
        if (!folders.contains(path)) folders << path;
    }
    return folders;
}

// Takes the first configured folder that exists as a directory and skips the others. A folder
// already stored is left untouched, whatever the rompath says.
QString adoptRomFolder(SettingsStore& store, const QString& rompath, const QString& workingDirectory,
                       const QString& homeFolder) {
    if (!store.storedString(Key::romsPath).isEmpty()) return {};
    for (const QString& folder : configuredRomFolders(rompath, workingDirectory, homeFolder)) {
        if (!QFileInfo(folder).isDir()) continue;
        store.setString(Key::romsPath, folder);
        store.synchronize();
        return QStringLiteral(
                   "ROM folder %1 taken from the emulator's rompath; it is stored (Preferences > General).\n")
            .arg(folder);
    }
    return {};
}

// Folder order outranks format: an unpacked directory in the first folder is returned before a
// .zip in the second. Within one folder the order is .zip, .7z, then the directory.
QString findRomDocument(const QStringList& folders, const QString& name) {
    if (name.isEmpty()) return {};
    for (const QString& folder : folders) {
        for (const char* suffix : {".zip", ".7z"}) {
            QString file = folder + QLatin1Char('/') + name + QLatin1String(suffix);
            if (QFileInfo(file).isFile()) return file;
        }
        QString unpacked = folder + QLatin1Char('/') + name;
        if (QFileInfo(unpacked).isDir()) return unpacked;
    }
    return {};
}

QString mameosxIdentifier(const SettingsStore& store) {
    const QString id = store.stringOrInitial(Key::mameosxIdentifier);
    return id.isEmpty() ? QString::fromLatin1(kDefaultMameosxIdentifier) : id;
}

QString mameosxPreferencesFile(const QString& identifier, const QString& homeFolder) {
    const QString home = homeFolder.isEmpty() ? QDir::homePath() : homeFolder;
    return home + QStringLiteral("/Library/Preferences/") + identifier + QStringLiteral(".plist");
}

// An unreadable preferences file and one without RomPath both give an empty string, so callers
// cannot tell them apart.
QString mameosxRomPath(const QString& identifier, const QString& homeFolder) {
    auto plist = readPlistFile(mameosxPreferencesFile(identifier, homeFolder));
    if (!plist) return {};
    return plist->toMap().value(QStringLiteral("RomPath")).toString();
}

QString macMameUserDataFolder(const QString& homeFolder) {
    const QString home = homeFolder.isEmpty() ? QDir::homePath() : homeFolder;
    return QStringLiteral("%1/Documents/MacMAME User Data").arg(home);
}

// Both the user data folder and ROMs inside it may be links, so each level is resolved before the
// next is appended. The absolute-path tests matter because resolveAliasFile passes a relative path
// through unchanged.
QString macMameRomArchive(const QString& homeFolder, const QString& name) {
    auto userData = resolveAliasFile(macMameUserDataFolder(homeFolder));
    if (!userData || !QDir::isAbsolutePath(*userData)) return {};
    auto roms = resolveAliasFile(*userData + QStringLiteral("/ROMs"));
    if (!roms || !QDir::isAbsolutePath(*roms)) return {};
    const QString archive = *roms + QLatin1Char('/') + name + QStringLiteral(".zip");
    return QFileInfo::exists(archive) ? archive : QString();
}

bool isAbsoluteGamePath(const QString& game) { return !game.isEmpty() && QDir::isAbsolutePath(game); }

// A set name passes through untouched, dots included. For a path only the last suffix is cut:
// /roms/a.b.zip gives a.b.
QString gameNameOf(const QString& game) {
    if (!isAbsoluteGamePath(game)) return game;
    return QFileInfo(game).completeBaseName();
}

}  // namespace vorlane
