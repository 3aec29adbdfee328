#pragma once
// The three emulator kinds, their paths and settings, the checks of a chosen
// program, the alerts that go with them, alias resolution, and the places
// where MAME OS X and MacMAME keep their ROMs.

#include "settings/settings_key.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlane {

class SettingsStore;

// The launch-using choice, the position of launchusingPop ("Launchgamesusing").
enum class EmulatorKind { Sdlmame = 0, Mameosx = 1, MacMame = 2 };

// The kind at a pop-up position; none outside 0..2.
std::optional<EmulatorKind> emulatorKindFromIndex(int index);
// The launch-using pop-up items (and the main-menu items): "SDLMAME",
// "MAME OS X", "MacMAME".
QStringList launchUsingItems();
QString emulatorTitle(EmulatorKind kind);
// "ExecutionPath", "MameosxPath", "ApplicationPath".
SettingsKey emulatorPathKey(EmulatorKind kind);
// The emulator alerts: the program of a kind is missing or unusable (with
// the buttons "Select" and "Cancel"; "Select" chooses the kind's program),
// or MacMAME's ROM archive is not found ("OK").
enum class EmulatorAlert { None, SdlmameMissing, MameosxMissing, MacMameMissing, MacMameRomMissing };

// The missing-program alert of the kind.
EmulatorAlert missingProgramAlert(EmulatorKind kind);
// The kind whose program a missing-program alert is about; none for the others.
std::optional<EmulatorKind> missingProgramKind(EmulatorAlert alert);

struct EmulatorAlertText {
    QString message;
    QString informative;
    QStringList buttons;
};
EmulatorAlertText emulatorAlertText(EmulatorAlert alert);

// What is wrong with a program path.
enum class ProgramProblem {
    None,
    Missing,                  // nothing exists at the path (also "")
    IsFolder,                 // a folder that is not an application bundle
    NotExecutable,            // a file without execute permission
    BundleWithoutInfoPlist,   // "X.app" without a readable Contents/Info.plist
    BundleExecutableMissing,  // Info.plist names no executable, or it is missing / not executable
};

struct ProgramCheck {
    ProgramProblem problem = ProgramProblem::Missing;
    QString executable;  // the file that would be started ("" unless problem == None)
    QString message;     // one clear line for the log or a tool ("" when fine)
    bool ok() const { return problem == ProgramProblem::None; }
};

// Checks the program named by `path` for `kind`: SDLMAME takes a program
// file; MAME OS X an application bundle (a plain program file serves too);
// MacMAME an application bundle or a program file.
ProgramCheck checkProgram(EmulatorKind kind, const QString& path);

// The emulator check (checkEmulator): the missing-program alert to show for
// the program at `path`, or none when it is usable. Beyond nothing existing there,
// a folder, a file that cannot be executed and a broken bundle also get the
// kind's alert, since the launch could not start them either.
EmulatorAlert emulatorCheckAlert(EmulatorKind kind, const QString& path);

// Whether something (file or folder) exists at `path`.
bool isRomsFolder(const QString& path);

// A symbolic link (or a chain of them) answers its
// final target; an ordinary existing path answers itself; a missing path, a
// dangling link or a loop answers none.
std::optional<QString> resolveAliasFile(const QString& path);

// The `mame` a first start finds: `mame` on PATH, else /usr/games/mame when
// it is an executable file; "" when there is none.
QString findDefaultMame();

// The SDLMAME program a launch uses now: the stored "ExecutionPath", else
// the one findDefaultMame() finds (not stored).
QString sdlmameProgram(const SettingsStore& store);

// First run: when no "ExecutionPath" is stored and findDefaultMame() finds a
// program, store its full path, flush the store and answer the LogPane line
// that says so. Otherwise change nothing and answer "".
QString adoptDefaultMame(SettingsStore& store);

// The folders of a mame "rompath" value (as -showconfig prints it:
// "$HOME/mame/roms;/usr/share/games/mame/roms"), in order, absolute:
// "$HOME" / "~" expanded with `homeFolder` ("" = the user's home), relative
// entries taken from `workingDirectory` (where the program runs).
QStringList configuredRomFolders(const QString& rompath, const QString& workingDirectory,
                                 const QString& homeFolder = QString());

// First start: when no "RomsPath" is stored, store the first existing folder
// of the emulator's own "rompath" value, flush the store and answer the
// LogPane line that says so. Otherwise change nothing and answer "".
QString adoptRomFolder(SettingsStore& store, const QString& rompath, const QString& workingDirectory,
                       const QString& homeFolder = QString());

// The ROM document of set `name` in the first of `folders` that holds it:
// "<folder>/<name>.zip", "<folder>/<name>.7z" or the folder "<folder>/<name>";
// "" when none does.
QString findRomDocument(const QStringList& folders, const QString& name);

// MAME OS X's application identifier: the "MameosxIdentifier" setting, else
// this default. Its own preferences are
// ~/Library/Preferences/<identifier>.plist.
inline constexpr const char* kDefaultMameosxIdentifier = "net.sourceforge.mameosx";
QString mameosxIdentifier(const SettingsStore& store);
QString mameosxPreferencesFile(const QString& identifier, const QString& homeFolder);
// The "RomPath" of MAME OS X's own preferences; "" when the file or the key
// is missing or unreadable.
QString mameosxRomPath(const QString& identifier, const QString& homeFolder);

// MacMAME's ROM archive of game `name`:
// ~/Documents/MacMAME User Data/ROMs/<name>.zip, the user-data folder and the
// ROM folder each resolved as alias files. Empty when one of them does not
// resolve or the archive does not exist (then EmulatorAlert::MacMameRomMissing
// applies).
QString macMameUserDataFolder(const QString& homeFolder);
QString macMameRomArchive(const QString& homeFolder, const QString& name);

// The game argument: a set name, or an absolute path of a ROM file. Its game
// name is its last path component without extension.
bool isAbsoluteGamePath(const QString& game);
QString gameNameOf(const QString& game);

}  // namespace vorlane
