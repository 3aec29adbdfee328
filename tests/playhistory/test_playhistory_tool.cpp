// vorlane-tool history-of-play over a database written by the library.

#include "playhistory/play_history.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace vorlane;

namespace {

// Fills the default database with three sessions and runs the command line tool on it with
// different arguments, comparing exit status and output text exactly. The sessions must be written
// and the history closed before the tool runs, because it reads the same path from the file.
TEST(HistoryOfPlayTool, PrintsTheSessionsAndTheTotalsOfWhatWasPlayed) {
    const QString path = PlayHistory::defaultPath();
    // Clears away what an earlier test may have left at this shared path.
    QFile::remove(path);
    EXPECT_EQ(test::runToolProgram({QStringLiteral("history-of-play")}).out, QString());  // nothing played yet
    {
        PlayHistory h;
        ASSERT_TRUE(h.open(path));
        const auto add = [&](const LaunchSubject& game, qint64 start, qint64 ms, SessionEnding ending, int code) {
            PlaySession s;
            s.game = game;
            s.emulatorKind = QStringLiteral("SDLMAME");
            s.emulatorVersion = QStringLiteral("0.251");
            s.startedUtcMs = start;
            s.durationMs = ms;
            s.ending = ending;
            s.exitCode = code;
            ASSERT_TRUE(h.addSession(s)) << h.errorString().toStdString();
        };
        // 65,500 ms is listed as 65, whole seconds with the rest cut off, and appears as 1:05 in
        // the totals.
        add({QStringLiteral("pong"), {}}, 1'700'000'000'000, 65'500, SessionEnding::Exited, 0);
        add({QStringLiteral("nes"), QStringLiteral("nes:smb")}, 1'700'000'100'000, 5'000, SessionEnding::Crashed, 11);
        // The unknown length leaves the seconds column empty. In the totals it counts as a second
        // session, adds no time, and its later start becomes the last one played.
        add({QStringLiteral("pong"), {}}, 1'700'000'200'000, -1, SessionEnding::Unknown, 0);
    }
    // A game never played is no error: status 0 and no output. Software without a colon in its
    // name, or a third name, is refused with status 2.
    const struct {
        QStringList args;
        int status;
        QString out;
    } cases[] = {
        {{"history-of-play"},
         0,
         "2023-11-14T22:13:20Z\tpong\t\tSDLMAME\t0.251\t65\texited\t0\n"
         "2023-11-14T22:15:00Z\tnes\tnes:smb\tSDLMAME\t0.251\t5\tcrashed\t11\n"
         "2023-11-14T22:16:40Z\tpong\t\tSDLMAME\t0.251\t\tunknown\t0\n"},
        {{"history-of-play", "nes", "nes:smb"},
         0,
         "2023-11-14T22:15:00Z\tnes\tnes:smb\tSDLMAME\t0.251\t5\tcrashed\t11\n"},
        {{"history-of-play", "pong", "--totals"},
         0,
         QStringLiteral("pong\t\t2\t1:05\t%1\n").arg(lastPlayedText(1'700'000'200'000))},
        {{"history-of-play", "galaga"}, 0, ""},
        {{"history-of-play", "nes", "smb"}, 2, ""},
        {{"history-of-play", "a", "b:c", "d"}, 2, ""},
    };
    for (const auto& c : cases) {
        const test::ToolRun r = test::runToolProgram(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
        // A refusal explains itself on the error stream, which leaves the standard output empty
        // for programs that read it.
        if (c.status == 2) { EXPECT_TRUE(r.err.startsWith(QStringLiteral("vorlane-tool history-of-play: "))); }
    }
}

}  // namespace
