#pragma once
// The process a game launch starts, worked out without starting it: the GUI
// launchers, `vorlane-tool launch-args` and the launch script maker all use
// planLaunch(), so they agree on program and arguments.

#include "emulator/command_line.h"
#include "emulator/emulator_paths.h"

#include <QString>
#include <QStringList>

namespace vorlane {

class OptionTranslator;

// What a launch plays, as the play history keys it: the machine's set name
// and, for a software launch, "LIST:SOFTWARE" ("" when the machine runs by
// itself). Never a file path: a ROM archive launched by its path plays the
// set its name stands for, so the figures survive moving the ROM folder.
struct LaunchSubject {
    QString system;
    QString software;
    bool isEmpty() const { return system.isEmpty(); }
    bool operator==(const LaunchSubject&) const = default;
};

struct LaunchPlan {
    EmulatorKind kind = EmulatorKind::Sdlmame;
    LaunchSubject subject;
    // The program's version as it says it ("0.251"; "" when it was not asked).
    QString emulatorVersion;
    QString program;           // the executable to start ("" when there is none)
    QStringList arguments;     // the process argument vector, translated
    QString workingDirectory;  // the folder of the program (of the bundle for MAME OS X)
    // For the recent-documents list ("" = none): the ROM file or folder the
    // launch uses, or the set name when none exists.
    QString recentDocument;
    // The launch line "EMULATOR :  GAME  Launch...\n\n" for the LogPane.
    QString launchLine;
    // One LogPane line per option left out by the translation (after the
    // launch line).
    QStringList logLinesLeftOut;
    // MacMAME: open the ROM archive with `application` (bundle or program),
    // detached and unwatched; `arguments` is then just the archive.
    bool openWithApplication = false;
    QString application;
    // Set when the launch cannot start: the message, and the alert that
    // applies (a missing program, MacMAME's ROM not found, or none).
    QString error;
    EmulatorAlert alert = EmulatorAlert::None;
    bool ok() const { return error.isEmpty(); }
};

struct LaunchEnvironment {
    // `optionTranslator` asks the program for its options (and keeps the
    // answers) when the plan translates.
    explicit LaunchEnvironment(OptionTranslator& optionTranslator) : translator(optionTranslator) {}
    OptionTranslator& translator;
    QString homeFolder;     // "" = the user's home folder
    bool translate = true;  // false: the untranslated process vector
    // true: logLinesLeftOut names only options not yet reported for this
    // version of the program (the application's launches); false: every
    // option left out (launch-args, scripts).
    bool reportLeftOutOnce = false;
};

// The launch of `game` (a set name or an absolute ROM file path) with `kind`
// and the control values `options`:
//  SDLMAME: program options.executionPath; game, then the options of
//    sdlmameOptionList() as a process vector, translated for that program.
//  MAME OS X: the bundle's executable; "-Game", the game name and, for a ROM
//    file path, "-RomPath" with its folder, or for a set name "-RomPath" with
//    the ROM folder when checkboxRompath is on and the folder exists; then
//    mameosxOptionList().
//  MacMAME: the ROM archive in MacMAME's ROM folder opened with the
//    application; EmulatorAlert::MacMameRomMissing when it cannot be found.
LaunchPlan planLaunch(EmulatorKind kind, const QString& game, const OptionSnapshot& options,
                      const LaunchEnvironment& env);

// What a launch runs: a set (name or ROM file path), and for software the
// device switches with their values that follow the system's name
// ("-cart", "gx4000:barb2"), the software as the plan's subject names it
// ("LIST:SOFTWARE") and its recent document. Media are launched with SDL
// MAME only.
struct LaunchTarget {
    QString game;
    QStringList media;
    QString software;
    QString recentDocument;  // "" = found as for a game
};
LaunchPlan planLaunch(EmulatorKind kind, const LaunchTarget& target, const OptionSnapshot& options,
                      const LaunchEnvironment& env);

// The program, then every argument, one per line (what launch-args prints).
QString planListing(const LaunchPlan& plan);

}  // namespace vorlane
