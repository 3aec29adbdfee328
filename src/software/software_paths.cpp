/*
 * Works out, from the stored preferences and the options the emulator reports, which hash and ROM
 * folders apply, then which items of a list have files there. presentSoftware() reads the ROM
 * folders once per call for one list, and isSoftwarePresent() looks items up in the resulting set
 * without touching the disk.
 */
#include "software/software_paths.h"

#include "emulator/emulator_paths.h"
#include "emulator/option_translation.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vorlane {

SoftwarePaths softwarePaths(const SettingsStore& settings, OptionTranslator& translator, const QString& homeFolder) {
    SoftwarePaths paths;
    paths.program = sdlmameProgram(settings);
    const QString folder = QFileInfo(paths.program).absolutePath();
    std::optional<ProgramOptions> known;
    if (!paths.program.isEmpty() && QFileInfo(paths.program).isExecutable())
        known = translator.programOptions(paths.program);

    const QString chosen = settings.storedString(Key::softwareHashPath).trimmed();
    // A choice in the preferences wins even when the emulator answered, and its relative folders
    // are then also taken from the emulator's folder.
    const QString hashpath = !chosen.isEmpty() ? chosen
                             : known           ? known->options.value(QStringLiteral("hashpath"))
                                               : QString();
    if (hashpath.trimmed().isEmpty()) {
        paths.problem = known ? QCoreApplication::translate("vorlane::SoftwarePaths",
                                                            "The emulator %1 names no hash folder (its hashpath is "
                                                            "empty) and none is chosen in the preferences.")
                                    .arg(paths.program)
                              : QCoreApplication::translate("vorlane::SoftwarePaths",
                                                            "No emulator can be asked for its hash folder and none "
                                                            "is chosen in the preferences.");
    } else {
        paths.hashFolders = hashFolders(hashpath, folder, homeFolder);
    }

    const QString roms = settings.storedString(Key::romsPath);
    if (known) paths.emulatorVersion = known->version;
    if (settings.storedBool(Key::romsPathCheckButton) && isRomsFolder(roms)) {
        paths.romFolders = {roms};
        paths.auditRomFolder = roms;
    } else {
        // Also reached when the preferences' ROM folder is switched on but fails isRomsFolder();
        // auditRomFolder then stays empty.
        QString rompath = known ? known->options.value(QStringLiteral("rompath")) : QString();
        if (rompath.isEmpty()) rompath = QStringLiteral("roms");
        paths.romFolders = configuredRomFolders(rompath, folder, homeFolder);
    }
    return paths;
}

QSet<QString> presentSoftware(const QStringList& romFolders, const QString& list) {
    QSet<QString> present;
    if (!isSafeSoftwareName(list)) return present;
    for (const QString& folder : romFolders) {
        const QDir dir(folder + QLatin1Char('/') + list);
        const QStringList names = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& name : names) {
            // Only the last suffix is cut, so "a.b.zip" gives "a.b". Only names without an archive
            // suffix cost the extra isDir() query, and other plain files are dropped.
            if (name.endsWith(QLatin1String(".zip")) || name.endsWith(QLatin1String(".7z")))
                present.insert(name.left(name.lastIndexOf(QLatin1Char('.'))));
            else if (QFileInfo(dir.filePath(name)).isDir()) present.insert(name);
        }
    }
    return present;
}

// The isEmpty() test matters: a file named just ".zip" puts an empty name into the set, which
// would otherwise mark each item without a parent as present.
bool isSoftwarePresent(const QSet<QString>& present, const SoftwareItem& item) {
    return present.contains(item.name) || (!item.cloneOf.isEmpty() && present.contains(item.cloneOf));
}

}  // namespace vorlane
