// The background -verifyroms run: verdicts, progress, cancel, failures, and
// the result kept per emulator version and ROM folder.

#include "emulator/rom_verification.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

// GoogleTest finds this by the namespace of its argument, so it must be in the global one, where
// QString is declared. It makes a failed comparison print the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vorlane;

namespace {

// Runs the event loop while waiting, so that process output and signals can arrive; a plain sleep
// would hold them back. The condition is tested before the clock, so one that has come true still
// counts after the time is up.
bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A stand-in for mame -verifyroms: records its arguments, prints verdicts
// in alphabetical order with pauses, then the summary.
QString fakeVerifier(const QTemporaryDir& dir, const QByteArray& body) {
    // The arguments go into a file "args" beside the script. echo joins them with spaces, so a
    // folder with a space in its name is recorded without quotes.
    const QString path =
        test::writeFile(dir.filePath("mame"), "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/args\"\n" + body);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

// Collects every signal of one run. The lambdas capture `this`, so an object must stay where it
// was built. All outcomes start out empty, which lets a test show that a signal did not come.
struct CheckRun {
    RomVerification check;
    std::optional<PlayableSets> result;
    QString failure;
    bool cancelled = false;
    QList<std::pair<int, int>> progress;
    CheckRun() {
        QObject::connect(&check, &RomVerification::finished, [this](const PlayableSets& s) { result = s; });
        QObject::connect(&check, &RomVerification::failed, [this](const QString& m) { failure = m; });
        QObject::connect(&check, &RomVerification::cancelled, [this] { cancelled = true; });
        QObject::connect(&check, &RomVerification::progressChanged, [this](int d, int t) { progress.append({d, t}); });
    }
};

}  // namespace

TEST(RomVerification, VerdictLines) {
    struct Case {
        const char* line;
        const char* set;
        bool playable;
    };
    // "Best available" counts as playable just like "good". Of "1392apvs [1292apvs]" only the name
    // before the brackets is taken as the set.
    const Case cases[] = {
        {"romset pong is best available", "pong", true},
        {"romset 1392apvs [1292apvs] is good", "1392apvs", true},
        {"romset 88games is bad", "88games", false},
    };
    for (const Case& c : cases) {
        const auto v = parseVerifyromsVerdict(QString::fromLatin1(c.line));
        ASSERT_TRUE(v) << c.line;
        EXPECT_EQ(v->set, c.set);
        EXPECT_EQ(v->playable, c.playable) << c.line;
    }
    // Lines that come close to a verdict: a ROM detail, the summary with its "romsets", an empty
    // line, and the first word with nothing after it.
    for (const char* other : {"4d30        : ip14prom.bin (524288 bytes) - NOT FOUND - NO GOOD DUMP KNOWN",
                              "197 romsets found, 197 were OK.", "", "romset"})
        EXPECT_FALSE(parseVerifyromsVerdict(QString::fromLatin1(other))) << other;
}

TEST(RomVerification, RunsInTheBackgroundWithProgressAndKeepsTheResult) {
    QTemporaryDir dir;
    const QString program =
        fakeVerifier(dir,
                     "echo 'romset alpha is good'; sleep 0.2\n"
                     "echo 'beta : b.rom (16 bytes) - NOT FOUND'; echo 'romset beta is bad'; sleep 0.2\n"
                     "echo 'romset delta [alpha] is best available'\n"
                     "echo '3 romsets found, 2 were OK.'; exit 2\n");
    CheckRun run;
    // Five names make the total of the progress, yet the script judges only three. "gamma" and
    // "epsilon" end up neither playable nor bad, and the progress still closes at 5 of 5. Exit
    // code 2 does not turn the run into a failure.
    run.check.setSetNames({"delta", "alpha", "beta", "gamma", "epsilon"});
    ASSERT_TRUE(run.check.start(program, "/my roms", "FAKE v1"));
    EXPECT_TRUE(run.check.isRunning());  // start() returned at once
    ASSERT_TRUE(waitFor([&] { return run.result.has_value(); }));
    EXPECT_EQ(test::readFile(dir.filePath("args")), "-verifyroms -rompath /my roms\n");
    EXPECT_EQ(run.result->playable, (QSet<QString>{"alpha", "delta"}));
    EXPECT_EQ(run.result->bad, QSet<QString>{"beta"});
    EXPECT_EQ(run.result->romFolder, "/my roms");
    ASSERT_FALSE(run.progress.isEmpty());
    EXPECT_EQ(run.progress.first(), std::make_pair(0, 5));
    EXPECT_EQ(run.progress.last(), std::make_pair(5, 5));
    for (int i = 1; i < run.progress.size(); ++i) EXPECT_GE(run.progress[i].first, run.progress[i - 1].first);
    EXPECT_FALSE(run.check.isRunning());

    // Kept per version and folder.
    QTemporaryDir data;
    // Only the data folder is passed. The version and ROM folder that the file is kept under come
    // from the result itself, which got them from start().
    ASSERT_TRUE(savePlayableSets(data.path(), *run.result));
    const auto loaded = loadPlayableSets(data.path(), "FAKE v1", "/my roms");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->playable, run.result->playable);
    EXPECT_EQ(loaded->bad, run.result->bad);
    EXPECT_FALSE(loadPlayableSets(data.path(), "FAKE v2", "/my roms"));
    EXPECT_FALSE(loadPlayableSets(data.path(), "FAKE v1", "/other"));

    // A file that cannot be read is reported and left as it is.
    const QString file = playableSetsFile(data.path(), "FAKE v1", "/my roms");
    test::writeFile(file, "{not json");
    QString error;
    EXPECT_FALSE(loadPlayableSets(data.path(), "FAKE v1", "/my roms", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(test::readFile(file), "{not json");
}

TEST(RomVerification, CancelStopsTheRunWithoutAResult) {
    QTemporaryDir dir;
    const QString program = fakeVerifier(dir, "echo 'romset alpha is good'; sleep 30\n");
    CheckRun run;
    ASSERT_TRUE(run.check.start(program, QString(), "FAKE v1"));
    EXPECT_FALSE(run.check.start(program, QString(), "FAKE v1"));  // one at a time
    // Waits for a second progress report, so that the cancel meets a run already under way and not
    // one still starting.
    ASSERT_TRUE(waitFor([&] { return run.progress.size() >= 2; }, 5000));
    QElapsedTimer t;
    t.start();
    run.check.cancel();
    // The script would sleep for 30 seconds, so a short time shows that cancel() does not wait for
    // it to end. The signal and the stopped state are expected as soon as the call returns.
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_TRUE(run.cancelled);
    EXPECT_FALSE(run.check.isRunning());
    // The condition is never true, so this just runs the event loop for 200 ms to let a late
    // result show itself. The false it returns is expected and ignored.
    waitFor([] { return false; }, 200);
    EXPECT_FALSE(run.result);
    EXPECT_EQ(test::readFile(dir.filePath("args")), "-verifyroms\n");  // no folder: mame's own rompath
}

TEST(RomVerification, FailuresAreReported) {
    QTemporaryDir dir;
    {
        CheckRun run;
        EXPECT_FALSE(run.check.start(dir.filePath("missing/mame"), QString(), "v"));
        // The failure may be signalled inside start() or later from the event loop; waiting covers
        // both.
        EXPECT_TRUE(waitFor([&] { return !run.failure.isEmpty(); }, 2000));
        EXPECT_FALSE(run.check.isRunning());
    }
    CheckRun run;
    // This program does start, so the failure shows only after it ends with code 1 and no verdict.
    // Its own message has to reach the user, as it names the cause.
    ASSERT_TRUE(
        run.check.start(fakeVerifier(dir, "echo 'Error: unknown option: -verifyroms'; exit 1\n"), QString(), "v"));
    ASSERT_TRUE(waitFor([&] { return !run.failure.isEmpty(); }));
    EXPECT_TRUE(run.failure.contains("unknown option")) << run.failure.toStdString();
    EXPECT_FALSE(run.result);
}
