// The play history in the application: launches become sessions, their
// figures show in the game table's play columns and the facts, and the
// forget commands ask first.

#include "../emulator/test_launch_fixture.h"
#include "catalogue/game_table_controller.h"
#include "playhistory/play_history.h"
#include "playhistory/play_history_controller.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>

using namespace vorlane;
using namespace vorlane::test;

namespace {

class PlayHistoryApp : public ::testing::Test, public LaunchFixture {
protected:
    // Launches `set` and waits until its session's figures have come back.
    void play(const QString& set) {
        // Set up before the launch, so that it listens from the start of the session.
        QSignalSpy figures(&app->playHistory(), &PlayHistoryController::figuresChanged);
        // The count of ended games runs on over a whole test, so the wait is for one more than now
        // and not for a fixed number.
        const int before = ended;
        selectGame(set);
        launch->launchSelectedGame();
        ASSERT_TRUE(waitForEnded(before + 1));
        ASSERT_TRUE(figures.wait(10000));
    }
    // Goes through the rows in the order the table shows them, because a set's row changes with
    // sorting and filtering. The column is looked up by its identifier, as its place depends on
    // which columns are chosen.
    QString cell(const QString& column, const QString& set) {
        GameTableModel* model = app->mainWindow().gameTable()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (app->catalogue().arrangedRecord(row).romid == set)
                return model->data(model->index(row, model->columnWithIdentifier(column))).toString();
        // Text no real cell holds, so a missing game stands out from an empty cell when a
        // comparison fails.
        return QStringLiteral("(no row)");
    }
};

TEST_F(PlayHistoryApp, EveryLaunchIsASessionWithItsEndingAndItsFiguresShow) {
    useEmulator(emulatorPath);
    play(QStringLiteral("pong"));
    play(QStringLiteral("pong"));
    play(QStringLiteral("fail3"));
    play(QStringLiteral("crash"));

    EXPECT_EQ(app->catalogue().playFiguresOf(QStringLiteral("pong")).sessions, 2);
    PlayHistory h;
    ASSERT_TRUE(h.open(PlayHistory::defaultPath()));
    // An exit status other than 0 is still an ordinary ending: fail3 is Exited with 3, and only a
    // crash counts as Crashed.
    const struct {
        const char* set;
        SessionEnding ending;
        int exitCode;
    } cases[] = {{"fail3", SessionEnding::Exited, 3}, {"crash", SessionEnding::Crashed, 9}};
    for (const auto& c : cases) {
        const auto sessions = h.sessions({QLatin1String(c.set), {}});
        ASSERT_EQ(sessions.size(), 1u) << c.set;
        EXPECT_EQ(sessions[0].ending, c.ending) << c.set;
        EXPECT_EQ(sessions[0].exitCode, c.exitCode) << c.set;
        EXPECT_EQ(sessions[0].emulatorKind, QStringLiteral("SDLMAME"));
        // An ended session has a known length; -1 would mean it was never properly completed.
        EXPECT_GE(sessions[0].durationMs, 0);
    }

    // The play columns come from the header's menu and stay chosen.
    QMenu* columns = app->mainWindow().gameTable()->columnMenu();
    // Triggering an item switches its column, which also stores the choice checked below.
    for (QAction* item : columns->actions()) item->trigger();
    EXPECT_EQ(cell(QStringLiteral("playcount"), QStringLiteral("pong")), QStringLiteral("2"));
    EXPECT_EQ(cell(QStringLiteral("playtime"), QStringLiteral("pong")), QStringLiteral("0:00"));
    EXPECT_FALSE(cell(QStringLiteral("lastplayed"), QStringLiteral("pong")).isEmpty());
    EXPECT_EQ(settings->storedString(Key::playColumns), QStringLiteral("lastplayed,playcount,playtime"));
    // The facts pane says it for the selected game.
    selectGame(QStringLiteral("pong"));
    auto* played = app->mainWindow().window()->findChild<QLabel*>(QStringLiteral("playFiguresField"));
    ASSERT_TRUE(played);
    // Only the beginning is compared, since the rest is the date of the test run.
    EXPECT_TRUE(played->text().startsWith(QStringLiteral("2 times, 0:00 in all, last on ")))
        << played->text().toStdString();
}

TEST_F(PlayHistoryApp, ForgettingAsksFirstAndCancelKeepsTheHistory) {
    useEmulator(emulatorPath);
    play(QStringLiteral("pong"));
    play(QStringLiteral("galaga"));
    selectGame(QStringLiteral("pong"));
    PlayHistoryController& plays = app->playHistory();

    // The number is the index of the button pressed: 1 cancels, 0 forgets.
    fake->alertAnswers = {1};  // Cancel
    plays.forgetGameAction()->trigger();
    // Still 1, and the one alert shows that the question was really asked before anything was
    // deleted.
    EXPECT_EQ(app->catalogue().playFiguresOf(QStringLiteral("pong")).sessions, 1);
    ASSERT_EQ(fake->alerts.size(), 1);
    EXPECT_TRUE(fake->alerts.last().message.contains(QStringLiteral("pong")));

    fake->alertAnswers = {0};  // Forget
    plays.forgetGameAction()->trigger();
    EXPECT_EQ(app->catalogue().playFiguresOf(QStringLiteral("pong")).sessions, 0);
    EXPECT_EQ(app->catalogue().playFiguresOf(QStringLiteral("galaga")).sessions, 1);
    // A game without sessions has nothing to forget: a beep, no question.
    const int beeps = fake->beeps;
    plays.forgetGameAction()->trigger();
    EXPECT_EQ(fake->beeps, beeps + 1);
    // Two alerts from the cancelled and the confirmed attempt; the third try adds a beep but no
    // alert.
    EXPECT_EQ(fake->alerts.size(), 2);

    fake->alertAnswers = {0};
    plays.forgetAllAction()->trigger();
    EXPECT_TRUE(app->catalogue().playFigures()->isEmpty());
    // The catalogue's figures are a copy in memory, so the file is read as well to see that the
    // rows are gone.
    PlayHistory h;
    ASSERT_TRUE(h.open(PlayHistory::defaultPath()));
    EXPECT_TRUE(h.sessions().empty());
}

}  // namespace
