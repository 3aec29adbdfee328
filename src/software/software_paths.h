#pragma once
// Where the software lists and their files are: the hash folders (the
// preferences' choice, else the emulator's own "hashpath" from
// -showconfig) and the ROM folders (the preferences' ROM folder when it is
// in use, else the emulator's "rompath"), and which items have their files
// there: "<ROM folder>/<list>/<software>.zip", ".7z" or a folder of that
// name, found with one folder listing per list.

#include "software/software_list.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace vorlane {

class SettingsStore;
class OptionTranslator;

struct SoftwarePaths {
    QString program;  // the emulator asked ("" when there is none)
    QStringList hashFolders;
    QStringList romFolders;
    // For the audit: the ROM folder it is given ("" = the emulator's own
    // rompath) and the emulator's version its results are kept under.
    QString auditRomFolder;
    QString emulatorVersion;
    // Why there are no hash folders ("" when there are).
    QString problem;
};

// The paths for the stored preferences. `homeFolder` "" = the user's home.
SoftwarePaths softwarePaths(const SettingsStore& settings, OptionTranslator& translator,
                            const QString& homeFolder = QString());

// The software names of `list` with files in `romFolders` (archives without
// their suffix, folders as they are).
QSet<QString> presentSoftware(const QStringList& romFolders, const QString& list);
// Whether `item` has its files among `present`: its own, or, for a clone,
// its parent's (the emulator looks in both).
bool isSoftwarePresent(const QSet<QString>& present, const SoftwareItem& item);

}  // namespace vorlane
