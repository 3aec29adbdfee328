// The current emulator process: merged output in order, lenient decoding,
// exit status and signals, the bounded drain of a process that will not end.

#include "emulator/emulator_task.h"
#include "emulator/log_pane.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

using namespace vorlane;

namespace {

// Runs `script` with /bin/sh through an EmulatorTask to its end.
struct ScriptRun {
    // The log is declared before the task because the task holds a pointer to it. Members are
    // destroyed in reverse order, so the task goes first.
    StringLogSink log;
    EmulatorTask task{&log};
    int endedCount = 0;
    // The script is already running when the constructor returns. The counter is connected before
    // start so that an early end is counted too. The start is checked with EXPECT because the
    // ASSERT macros cannot be used in a constructor.
    explicit ScriptRun(const QString& script, int drainMs = EmulatorTask::kDefaultDrainMs) {
        task.setDrainTimeout(drainMs);
        QObject::connect(&task, &EmulatorTask::ended, [this] { ++endedCount; });
        EXPECT_TRUE(task.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, QStringLiteral("/tmp")));
    }
};

struct OutputCase {
    const char* name;
    const char* script;
    const char16_t* expected;
};

// The shell's printf turns the octal escapes into bytes. \377 and \376 cannot occur in UTF-8, so
// two replacement characters are expected. \342\202\254 is U+20AC, and the pause after its second
// byte means the unfinished part has to be carried into the next chunk. \343\201 still lacks its
// third byte when the stream ends and gives a single U+FFFD.
const OutputCase kOutputCases[] = {
    {"stdout and stderr merged in order", "echo one; sleep 0.1; echo two >&2; sleep 0.1; echo three",
     u"one\ntwo\nthree\n"},
    {"invalid UTF-8 shown with replacement characters", "printf 'Error: \\377\\376 bad\\n'",
     u"Error: \uFFFD\uFFFD bad\n"},
    {"multi-byte sequence split across two chunks", "printf 'price \\342\\202'; sleep 0.3; printf '\\254 ok\\n'",
     u"price \u20AC ok\n"},
    {"stream ending inside a sequence", "printf 'cut \\343\\201'", u"cut \uFFFD"},
    {"nothing printed", "exit 0", u""},
};

}  // namespace

class TaskOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(TaskOutput, AppendsDecodedChunksInOrder) {
    ScriptRun run(QString::fromLatin1(GetParam().script));
    ASSERT_TRUE(run.task.waitUntilEnded());
    EXPECT_EQ(run.log.text, QString::fromUtf16(GetParam().expected));
    EXPECT_EQ(run.endedCount, 1);
    EXPECT_EQ(run.task.exitCode(), 0);
    EXPECT_FALSE(run.task.isRunning());
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskOutput, ::testing::ValuesIn(kOutputCases),
                         [](const auto& testCase) { return vorlane::test::caseName(testCase.param.name); });

TEST(EmulatorTask, ReportsNonZeroExitStatus) {
    ScriptRun run(QStringLiteral("echo failing; exit 3"));
    // Both variables start with values the test does not expect, so a signal that never comes
    // fails the checks. The connection is made after the start and relies on the signal being
    // delivered during the wait below.
    int code = -1;
    bool crashed = true;
    QObject::connect(&run.task, &EmulatorTask::ended, [&](int c, bool k) {
        code = c;
        crashed = k;
    });
    run.task.waitUntilEnded();
    EXPECT_EQ(code, 3);
    EXPECT_FALSE(crashed);
    EXPECT_EQ(run.log.text, QStringLiteral("failing\n"));
}

TEST(EmulatorTask, ReportsDeathBySignal) {
    // $$ is the shell's own process id, so the shell kills itself. After such a death exitCode()
    // gives the signal number, here 9, instead of an exit status.
    ScriptRun run(QStringLiteral("echo before; kill -9 $$"));
    run.task.waitUntilEnded();
    EXPECT_TRUE(run.task.crashed());
    EXPECT_EQ(run.task.exitCode(), 9);
    EXPECT_EQ(run.log.text, QStringLiteral("before\n"));
}

TEST(EmulatorTask, StopKillsAProcessThatIgnoresTerminateAfterTheDrain) {
    // Ignores SIGTERM and keeps printing.
    ScriptRun run(QStringLiteral("trap '' TERM; echo started; while :; do echo tick; sleep 0.05; done"), 400);
    // The trap is set before "started" is printed, so once that text is in the log SIGTERM is
    // being ignored. Stopping sooner could end the shell at once and miss the lower time bound.
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.log.text.contains(QStringLiteral("started")); }, 3000));
    QElapsedTimer t;
    t.start();
    run.task.stopProcess();
    EXPECT_LT(t.elapsed(), 3000);
    // The 400 ms drain has to run out before the process is killed; 50 ms are allowed for timer
    // inaccuracy.
    EXPECT_GE(t.elapsed(), 350);
    EXPECT_FALSE(run.task.isRunning());
    EXPECT_EQ(run.endedCount, 0);  // a stopped process reports nothing
    EXPECT_TRUE(run.log.text.startsWith(QStringLiteral("started\n")));
}

TEST(EmulatorTask, FailedStartIsReported) {
    StringLogSink log;
    EmulatorTask task(&log);
    EXPECT_FALSE(task.start(QStringLiteral("/nonexistent/mame"), {}, QStringLiteral("/tmp")));
    EXPECT_FALSE(task.errorString().isEmpty());
    EXPECT_FALSE(task.isRunning());
}

TEST(EmulatorTask, FloodOfOutputStaysBoundedInTheLogPane) {
    LogPane pane;
    EmulatorTask task(&pane);
    // About 8 MB in 400000 lines.
    ASSERT_TRUE(task.start(QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"), QStringLiteral("yes 'flooding output line' | head -n 400000")},
                           QStringLiteral("/tmp")));
    qsizetype maxPending = 0;
    // Sampled at the moment the process is reported as ended, before the explicit flush below
    // moves the waiting text into the document.
    QObject::connect(&task, &EmulatorTask::ended, [&] { maxPending = std::max(maxPending, pane.pendingSize()); });
    ASSERT_TRUE(task.waitUntilEnded());
    pane.flushPendingText();
    EXPECT_LE(pane.document()->blockCount(), LogPane::kMaxLines);
    EXPECT_LE(maxPending, LogPane::kMaxPendingChars);
    EXPECT_TRUE(pane.toPlainText().endsWith(QStringLiteral("flooding output line\n")));
}

TEST(EmulatorTask, KeepsTheBeginningAndTheEndOfTheOutputForDiagnosis) {
    // The missing files come first, the fatal line last, with a flood between.
    ScriptRun run(
        QStringLiteral("echo 'a.rom NOT FOUND (tried in game)'; yes 'filler line' | head -n 200000; "
                       "echo 'Fatal error: Required files are missing'; exit 2"));
    ASSERT_TRUE(run.task.waitUntilEnded());
    const QString kept = run.task.capturedOutput();
    EXPECT_TRUE(kept.startsWith(QStringLiteral("a.rom NOT FOUND (tried in game)\n")));
    EXPECT_TRUE(kept.endsWith(QStringLiteral("\nfiller line\nFatal error: Required files are missing\n")));
    // The filler alone is 200000 lines of 12 characters, so the middle must have been dropped. The
    // limit allows one character beyond the head and the tail.
    EXPECT_LE(kept.size(), EmulatorTask::kKeptHead + EmulatorTask::kKeptTail + 1);

    // Short output has to come back unchanged, with no cut and no part repeated in both head and
    // tail.
    ScriptRun small(QStringLiteral("echo one; echo two"));
    ASSERT_TRUE(small.task.waitUntilEnded());
    EXPECT_EQ(small.task.capturedOutput(), QStringLiteral("one\ntwo\n"));
}
