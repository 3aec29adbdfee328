/*
 * Asks the user for a file or folder and stores the answer under that path's settings key. A
 * constant table holds one row per path; choosePath reads the row first to set up the open panel
 * and then to decide how much of the answer to keep. An alert about a missing program ends in the
 * same function, so both routes store a path in the same way.
 */
#include "emulator/path_choice.h"

#include "platform/platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QFileInfo>

namespace vorlane {

namespace {

constexpr PathChoice kPathChoices[] = {
    {PreferencePath::SdlmameProgram, Key::executionPath, PathMode::File, "", false},
    {PreferencePath::MameosxApplication, Key::mameosxPath, PathMode::File, "", false},
    {PreferencePath::MacMameApplication, Key::applicationPath, PathMode::File, "", false},
    {PreferencePath::RomFolder, Key::romsPath, PathMode::Folder, "", false},
    {PreferencePath::SnapshotFolder, Key::snapPath, PathMode::Folder, "", true},
    {PreferencePath::TitleScreenFolder, Key::titlesnapPath, PathMode::Folder, "", true},
    {PreferencePath::FlyerFolder, Key::gameflyersPath, PathMode::Folder, "", true},
    {PreferencePath::HistoryFile, Key::historyPath, PathMode::File, "", false},
    {PreferencePath::MameinfoFile, Key::mameinfoPath, PathMode::File, "", false},
    {PreferencePath::PlaybackFile, Key::playbackfilename, PathMode::FileNameIn, "inp", false},
    {PreferencePath::EffectFile, Key::effectname, PathMode::FileNameIn, "artwork", false},
    {PreferencePath::CategoryFolder, Key::categoryFolder, PathMode::Folder, "", false},
};

}  // namespace

const PathChoice& pathChoice(PreferencePath path) {
    for (const PathChoice& c : kPathChoices)
        if (c.path == path) return c;
    // A path without a row falls back to the SDLMAME program's row, and choosing it would then
    // overwrite that program's path. A new enumerator therefore needs its own row.
    return kPathChoices[0];
}

bool choosePath(PreferencePath path, SettingsStore& settings, Platform& platform) {
    const PathChoice& c = pathChoice(path);
    OpenPanelRequest r;
    r.canChooseFiles = c.mode != PathMode::Folder;
    r.canChooseDirectories = c.mode == PathMode::Folder;
    r.treatsPackagesAsItems = true;
    // With the program at /opt/mame/mame, a playback file is looked for from /opt/mame/inp, and
    // picking game.inp there stores just "game.inp".
    if (c.mode == PathMode::FileNameIn)
        r.startFolder = QFileInfo(settings.stringOrInitial(Key::executionPath)).absolutePath() + QLatin1Char('/') +
                        QLatin1String(c.subfolder);
    const QStringList chosen = platform.runOpenPanel(r);
    // Returning before setString keeps the old path when nothing was picked.
    if (chosen.isEmpty() || chosen.first().isEmpty()) return false;
    const QString value = c.mode == PathMode::FileNameIn ? QFileInfo(chosen.first()).fileName() : chosen.first();
    settings.setString(c.key, value);
    settings.synchronize();
    return true;
}

PreferencePath programPath(EmulatorKind kind) {
    switch (kind) {
    case EmulatorKind::Mameosx: return PreferencePath::MameosxApplication;
    case EmulatorKind::MacMame: return PreferencePath::MacMameApplication;
    case EmulatorKind::Sdlmame: break;
    }
    return PreferencePath::SdlmameProgram;
}

void showEmulatorAlert(EmulatorAlert alert, SettingsStore& settings, Platform& platform) {
    const EmulatorAlertText text = emulatorAlertText(alert);
    platform.beep();
    AlertRequest r;
    r.style = AlertStyle::Warning;
    r.message = text.message;
    r.informative = text.informative;
    r.buttons = text.buttons;
    // Button 0 is the first in the alert's list; any other answer ends here with no setting
    // changed.
    if (platform.runAlert(r) != 0) return;
    if (const auto kind = missingProgramKind(alert)) choosePath(programPath(*kind), settings, platform);
}

}  // namespace vorlane
