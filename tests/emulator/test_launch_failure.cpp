// The cause of a failed launch, summarised from what the emulator printed.

#include "emulator/launch_failure.h"

#include <QStringList>

#include <gtest/gtest.h>

// GoogleTest finds this function by argument-dependent lookup. QString is a global type here, so
// the function has to be global too and not in the unnamed namespace below.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vorlane;

namespace {
// Complaints that do not stop a launch, although they hold words such as "Error" and "cannot
// find". Put before the real output, they must not turn up in the cause.
const char* kNoise =
    "Error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n"
    "ALSA lib confmisc.c:855:(parse_card) cannot find card '0'\n"
    "ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\n";
}

TEST(LaunchFailure, MissingRomFilesAreCountedWithTheFirstNames) {
    QString out = QString::fromLatin1(kNoise);
    // Seven names, of which the message shows five and then an ellipsis.
    const QStringList names = {"861m01.k18", "861m02.k16", "861d01.d9", "861a08.a", "861a08.c", "861a09.a", "861a09.c"};
    for (const QString& n : names) out += n + " NOT FOUND (tried in 88games)\n";
    out += "861a09.c NOT FOUND (tried in 88games)\n";  // the same file twice counts once
    // A file with no known good dump is not counted. Nine "NOT FOUND" lines thus give 7: one is a
    // repeat and one is this.
    out += "opt.bin NOT FOUND NO GOOD DUMP KNOWN (tried in 88games)\n";
    out += "Fatal error: Required files are missing, the machine cannot be run.\n";
    EXPECT_EQ(launchFailureCause(out, "/usr/games/roms"),
              "88games: 7 ROM files not found in /usr/games/roms\n"
              "861m01.k18, 861m02.k16, 861d01.d9, 861a08.a, 861a08.c, …");
    // The other form of the message has the set before the colon. Without a folder argument the
    // "in ..." part is dropped.
    EXPECT_EQ(launchFailureCause("pacman : pacman.6e (4096 bytes) - NOT FOUND\n"),
              "pacman: 1 ROM file not found\npacman.6e");
}

TEST(LaunchFailure, OtherwiseTheLastErrorLines) {
    struct Case {
        QString output;
        QString cause;
    };
    // The second case has four lines and keeps the last three, so "unknown option" falls away. In
    // the first, the list of similar names is not part of the cause.
    const Case cases[] = {
        {QString::fromLatin1(kNoise) +
             "Unknown system 'nosuchgame'\n\n\"nosuchgame\" approximately matches the following\n"
             "sc4ggame0   Golden X (Mazooma)\n",
         "Unknown system 'nosuchgame'"},
        {"Error: unknown option: -frob\nerror 2\nFailed to open display\nFatal error: no video\n",
         "error 2\nFailed to open display\nFatal error: no video"},
        // Nothing telling: no informative cause.
        {QString::fromLatin1(kNoise) + "Average speed: 100.00%\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(launchFailureCause(c.output), c.cause) << c.output.toStdString();
}
