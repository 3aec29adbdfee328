#pragma once
// The paths the preferences window chooses with its "Select" buttons, and
// the emulator alerts that offer the same choice: one table of what each
// path is (its settings key, file or folder, the sub-folder a file name is
// taken from, whether pictures come from it) and one function that asks for
// it and stores it. The "Show" buttons beside some of them.

#include "emulator/emulator_paths.h"
#include "settings/settings_key.h"

namespace vorlane {

class Platform;
class SettingsStore;

// Named after the preferences field that shows the path.
enum class PreferencePath {
    SdlmameProgram,      // exeTextField, "ExecutionPath"
    MameosxApplication,  // osxTextField, "MameosxPath"
    MacMameApplication,  // appTextField, "ApplicationPath"
    RomFolder,           // romsTextField, "RomsPath"
    SnapshotFolder,      // snapTextField, "SnapPath"
    TitleScreenFolder,   // titlesnapTextField, "TitlesnapPath"
    FlyerFolder,         // flyerTextField, "GameflyersPath"
    HistoryFile,         // historyTextField, "HistoryPath"
    MameinfoFile,        // mameinfoTextField, "MameinfoPath"
    PlaybackFile,        // textfildPlayback, "Playbackfilename"
    EffectFile,          // effectTextField, "Effectname"
    CategoryFolder,      // categoryTextField, "CategoryFolder"
};

enum class PathMode {
    File,
    Folder,
    // A file the panel starts looking for in `subfolder` of the SDLMAME
    // program's folder; only its name is kept (the emulator looks there).
    FileNameIn,
};

struct PathChoice {
    PreferencePath path;
    SettingsKey key;
    PathMode mode;
    const char* subfolder;  // for FileNameIn; "" otherwise
    bool refreshesPictures;
};

// The row of `path` in the table.
const PathChoice& pathChoice(PreferencePath path);

// What the "Show" commands show in the file manager: the program of the
// launch-using choice, the selected game's ROM, its picture in the current
// picture folder.
enum class ShownPath { Program, Rom, Picture };

// Asks for `path` with the platform's open panel and stores the answer under
// its key (flushed). False when the panel was cancelled.
bool choosePath(PreferencePath path, SettingsStore& settings, Platform& platform);

// The path of a kind's program.
PreferencePath programPath(EmulatorKind kind);

// Shows `alert` with a beep; the "Select" of a missing-program alert
// chooses that kind's program (choosePath).
void showEmulatorAlert(EmulatorAlert alert, SettingsStore& settings, Platform& platform);

}  // namespace vorlane
