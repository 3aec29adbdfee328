#pragma once
// Why a launch failed, in a few words, from what the emulator printed: the
// informative text of the exit-status alert.

#include <QString>

namespace vorlane {

// For missing ROM files, a summary of the "NOT FOUND" lines, e.g.
//   "88games: 14 ROM files not found in /usr/games/roms"
// followed by a line with the first few file names; otherwise the last error
// lines the emulator printed (its sound and display warnings left aside),
// or "" when it printed nothing telling. `romFolder` ("" = not known) is the
// folder the emulator was told to look in.
QString launchFailureCause(const QString& output, const QString& romFolder = QString());

// How many names the summary lists before "…".
inline constexpr int kFailureNamesShown = 5;
// How many error lines it quotes at most.
inline constexpr int kFailureLinesShown = 3;

}  // namespace vorlane
