// The LogPane: appends in the log text colour, gathered per event-loop turn,
// replacing drops what was waiting, the background follows its setting, and
// saving writes the whole text.

#include "settings/settings_keys.h"
#include "test_launch_fixture.h"

#include "emulator/log_pane.h"

#include <gtest/gtest.h>
#include <QMainWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

using namespace vorlane;
using namespace vorlane::test;

TEST(LogPane, AppendsInTheLogTextColourGatheredIntoOneInsertion) {
    TempSettings settings;
    settings->setColor(Key::logTextColor, SettingsColor::rgb(1, 0, 0, 1));
    LogPane pane;
    pane.setSettings(settings.store.get());
    // Replacing takes effect at once, while the appends that follow only gather text. That is why
    // the view still shows just the launch line after a thousand of them.
    pane.replaceText(QStringLiteral("Launch line\n\n"));
    for (int i = 0; i < 1000; ++i) pane.appendText(QStringLiteral("chunk %1\n").arg(i));
    // Nothing inserted until the event loop has run.
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("Launch line\n\n"));
    // Waiting runs the event loop, which lets the pane's own flush happen; the test does not call
    // it directly.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.pendingSize() == 0; }, 2000));
    const QString text = pane.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Launch line\n\nchunk 0\nchunk 1\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("chunk 999\n")));
    // Block 0 is the launch line, block 1 the empty line after it and block 2 is "chunk 0". The
    // cursor moves one to the right because charFormat() describes the character before the
    // cursor.
    QTextCursor c(pane.document()->findBlockByNumber(2));
    c.movePosition(QTextCursor::Right);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
    QTextCursor first(pane.document()->firstBlock());
    first.movePosition(QTextCursor::Right);
    // The launch line came through replaceText and must not take the log text colour, which is for
    // appended output.
    EXPECT_NE(first.charFormat().foreground().color(), QColor(255, 0, 0));
}

TEST(LogPane, ReplaceDropsPendingTextAndTextIncludesIt) {
    LogPane pane;
    pane.appendText(QStringLiteral("old output"));
    // Nothing has been flushed yet, so text() has to include what is still waiting.
    EXPECT_EQ(pane.text(), QStringLiteral("old output"));
    pane.appendText(QStringLiteral(" more"));
    // If the waiting text survived the replacement, the flush below would put "old output more"
    // after the new text.
    pane.replaceText(QStringLiteral("new\n"));
    pane.flushPendingText();  // what the flush timer does
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("new\n"));
}

TEST(LogPane, PendingTextIsCutToTheNewest) {
    LogPane pane;
    const QString line = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef012345678901234\n");  // 64
    // The division gives the number of 64-character lines that fit the limit. The 5000 extra lines
    // exceed it by about 320000 characters, so the oldest waiting text has to be dropped.
    const int lines = int(LogPane::kMaxPendingChars / line.size()) + 5000;
    for (int i = 0; i < lines; ++i) pane.appendText(line);
    EXPECT_LE(pane.pendingSize(), LogPane::kMaxPendingChars);
    pane.appendText(QStringLiteral("last\n"));
    pane.flushPendingText();
    EXPECT_LE(pane.document()->blockCount(), LogPane::kMaxLines);
    EXPECT_TRUE(pane.toPlainText().endsWith(QStringLiteral("last\n")));
}

TEST(LogPane, KeepsTheWholeRunBeyondTheLinesTheViewHolds) {
    QTemporaryDir dir;
    LogPane pane;
    pane.replaceText(QStringLiteral("SDLMAME :  pong  Launch...\n\n"));
    // More lines than the view may hold, so its first ones, the launch line among them, are pushed
    // out.
    const int lines = LogPane::kMaxLines + 5000;
    for (int i = 0; i < lines; ++i) {
        pane.appendText(QStringLiteral("line %1 caf\u00e9\n").arg(i));
        if (i % 7000 == 0) pane.flushPendingText();
    }
    pane.flushPendingText();
    // The view holds the newest lines only ...
    EXPECT_LE(pane.document()->blockCount(), LogPane::kMaxLines);
    EXPECT_FALSE(pane.toPlainText().startsWith(QStringLiteral("SDLMAME")));
    // ... the whole text still has the launch line and every line after it.
    QString expected = QStringLiteral("SDLMAME :  pong  Launch...\n\n");
    for (int i = 0; i < lines; ++i) expected += QStringLiteral("line %1 caf\u00e9\n").arg(i);
    EXPECT_EQ(pane.text(), expected);
    // textSize() counts UTF-8 bytes, not characters: the accented letter in each line takes two
    // bytes, so the two counts differ by one per line.
    EXPECT_EQ(pane.textSize(), expected.toUtf8().size());
    const QString path = dir.filePath(QStringLiteral("Log output.txt"));
    ASSERT_TRUE(pane.saveTo(path));
    EXPECT_EQ(readFile(path), expected.toUtf8());

    // A new run starts the whole text afresh.
    pane.replaceText(QStringLiteral("next\n"));
    pane.appendText(QStringLiteral("out\n"));
    EXPECT_EQ(pane.text(), QStringLiteral("next\nout\n"));
    // Replacing with an empty string clears the whole text as well as the view, including the
    // output appended just before.
    pane.replaceText(QString());
    EXPECT_TRUE(pane.isEmpty());
}

TEST(LogPane, FollowsNewOutputUnlessScrolledUp) {
    LogPane pane;
    // A small pane makes 500 lines overflow it, which gives the scroll bar a range.
    pane.resize(400, 200);
    pane.show();
    auto* bar = pane.verticalScrollBar();
    for (int i = 0; i < 500; ++i) pane.appendText(QStringLiteral("line %1\n").arg(i));
    pane.flushPendingText();
    // With a maximum of 0 the comparison below would hold without any following, so the test stops
    // here in that case.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    pane.appendText(QStringLiteral("failure reason\n"));
    pane.flushPendingText();
    EXPECT_EQ(bar->value(), bar->maximum());

    // Position 10 is away from the end, which turns following off. The hundred lines flushed next
    // must leave the reader's place alone.
    bar->setValue(10);
    for (int i = 0; i < 100; ++i) pane.appendText(QStringLiteral("more %1\n").arg(i));
    pane.flushPendingText();
    EXPECT_EQ(bar->value(), 10);
    // Scrolled back down: followed again.
    bar->setValue(bar->maximum());
    pane.appendText(QStringLiteral("again\n"));
    pane.flushPendingText();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(LogPane, OutputThatCameWhileHiddenShowsItsEnd) {
    LogPane pane;
    pane.resize(400, 200);
    pane.replaceText(QStringLiteral("SDLMAME :  88games  Launch...\n\n"));
    for (int i = 0; i < 500; ++i) pane.appendText(QStringLiteral("line %1\n").arg(i));
    // The text is inserted before the pane has been shown, so scrolling to the end has to hold
    // once the pane gets its real layout.
    pane.flushPendingText();
    pane.show();
    // Lets the show and layout events run, so that the scroll bar has its final range when it is
    // read.
    QCoreApplication::processEvents();
    auto* bar = pane.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(LogPane, BackgroundFollowsLogWindowColor) {
    TempSettings settings;
    LogPane pane;
    pane.setSettings(settings.store.get());
    // Changed after the pane got its settings, so the pane has to react to the change and not just
    // read the colour once. The components run from 0 to 1, and a blue of 1 becomes 255.
    settings->setColor(Key::logWindowColor, SettingsColor::rgb(0, 0, 1, 1));
    EXPECT_EQ(pane.palette().color(QPalette::Base), QColor(0, 0, 255));
}

TEST(SaveLog, EmptyLogBeepsAndAFullOneIsWrittenWhole) {
    LaunchFixture f;
    f.logWindow->logPane()->replaceText(QString());
    f.logWindow->saveLog();
    // An empty log ends with the beep, before a save panel is opened.
    EXPECT_EQ(f.fake->beeps, 1);
    EXPECT_TRUE(f.fake->savePanels.isEmpty());

    // The target already exists with other contents, so the later comparison also shows that the
    // old text is replaced entirely.
    const QString target = writeFile(f.dir.filePath(QStringLiteral("Log output.txt")), "older log");
    f.logWindow->logPane()->replaceText(QStringLiteral("Launch line\n\n"));
    // This text is not flushed before saving, so the saved file must include output that is still
    // waiting.
    f.logWindow->logPane()->appendText(QStringLiteral("caf\u00e9 output\n"));
    f.fake->savePanelAnswers = {target};
    f.logWindow->saveLog();
    ASSERT_EQ(f.fake->savePanels.size(), 1);
    EXPECT_EQ(f.fake->savePanels[0].defaultFileName, QStringLiteral("Log output.txt"));
    EXPECT_EQ(readFile(target), QStringLiteral("Launch line\n\ncaf\u00e9 output\n").toUtf8());

    // A folder that cannot be written is reported.
    f.fake->savePanelAnswers = {f.dir.filePath(QStringLiteral("missing/folder/log.txt"))};
    f.logWindow->saveLog();
    EXPECT_EQ(f.fake->errors.size(), 1);
}

TEST(SaveLog, FullDiskIsReportedAndKeepsTheOldLog) {
    LaunchFixture f;
    const QString target = writeFile(f.dir.filePath(QStringLiteral("Log output.txt")), "older log");
    // 20000 characters are far more than the 4096 given to the seam below, so the write fails
    // partway.
    f.logWindow->logPane()->replaceText(QString(20000, QLatin1Char('x')));
    f.fake->savePanelAnswers = {target};
    {
        // The inner scope limits the simulated full disk to the save itself; the checks after it
        // run with normal file access.
        FullDiskSeam seam(4096);
        f.logWindow->saveLog();
    }
    ASSERT_EQ(f.fake->errors.size(), 1);
    EXPECT_TRUE(f.fake->errors[0].contains(QStringLiteral("No space left on device")));
    // The old log survives only if the target is left untouched until the new contents have been
    // written completely.
    EXPECT_EQ(readFile(target), QByteArray("older log"));
}

TEST(LogPane, WithoutItsTemporaryFileTheRunIsSavedWholeOrNotAtAll) {
    // The temporary folder cannot hold the run's file: the view is all there
    // is. While it holds the whole run that is saved; once its first lines
    // are gone, saving fails and leaves the old file.
    struct Case {
        const char* name;
        int lines;
        bool saved;
    };
    QTemporaryDir dir;
    // A file where the temporary folder should be.
    const QString notAFolder = writeFile(dir.filePath(QStringLiteral("not a folder")), "");
    // The variable belongs to the whole process, so its value is kept and put back in each round.
    const QByteArray tmp = qgetenv("TMPDIR");
    // 50 lines fit the view together with the launch line. Ten lines more than the view's limit
    // push the launch line out, and then the view can no longer supply the whole run.
    for (const Case& c : {Case{"short run", 50, true}, Case{"longer than the view", LogPane::kMaxLines + 10, false}}) {
        SCOPED_TRACE(c.name);
        // Set before the pane exists, so that whenever it tries to create its file during the run,
        // the attempt fails.
        qputenv("TMPDIR", QFile::encodeName(notAFolder));
        LogPane pane;
        pane.replaceText(QStringLiteral("Launch line\n"));
        QString whole = QStringLiteral("Launch line\n");
        for (int i = 0; i < c.lines; ++i) {
            const QString line = QStringLiteral("line %1\n").arg(i);
            pane.appendText(line);
            whole += line;
        }
        pane.flushPendingText();
        qputenv("TMPDIR", tmp);
        // Written anew in each round, because the successful first save has replaced the old
        // contents the second round checks for.
        const QString target = writeFile(dir.filePath(QStringLiteral("Log output.txt")), "older log");
        QString error;
        EXPECT_EQ(pane.saveTo(target, &error), c.saved);
        if (c.saved) {
            EXPECT_EQ(readFile(target), whole.toUtf8());
        } else {
            EXPECT_TRUE(error.contains(QStringLiteral("no longer holds the run's first lines"))) << error.toStdString();
            EXPECT_EQ(readFile(target), QByteArray("older log"));
        }
    }
}
