// When a video snap starts and stops: the files looked for, the rest after
// a selection change, a stop at once when the selection moves.

#include "media/video_snap_schedule.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace vorlane;

namespace {

// Tests which video file is chosen for a set, and when a VideoSnapSchedule asks for it to start or
// stop. The free functions are checked on path lists and temporary folders, the schedule through
// its two signals. A select begins a rest; playRequested follows with the path if a file is found,
// and moving on from a playing video sends stopRequested. The rest passes only while the event
// loop runs, which wait and qWait see to. The video files hold a single letter, so only their
// names count.
TEST(VideoSnapCandidates, OwnFormatsFirstThenTheParentsUnlessSwitchedOff) {
    const QStringList own = {"v/mk.mp4", "v/mk.mkv", "v/mk.webm"};
    const QStringList parents = {"v/pa.mp4", "v/pa.mkv", "v/pa.webm"};
    EXPECT_EQ(videoSnapCandidates("v", "mk", "pa", false), own + parents);
    EXPECT_EQ(videoSnapCandidates("v", "mk", "pa", true), own);
    // The list is not doubled when both names are equal: three paths, not six.
    EXPECT_EQ(videoSnapCandidates("v", "pa", "pa", false), parents);  // a parent is its own parent
    EXPECT_EQ(videoSnapCandidates("v", "../x", "a/b", false), QStringList());
    EXPECT_EQ(videoSnapCandidates("", "mk", "pa", false), QStringList());
}

TEST(VideoSnapCandidates, TheFirstRegularFileIsChosen) {
    test::TempDir dir;
    test::writeFile(dir.filePath("pa.mp4"), "x");
    test::writeFile(dir.filePath("mk.webm"), "x");
    QDir(dir.path()).mkpath("mk.mp4");  // a folder is no video
    // The folder mk.mp4 has the first candidate's name and is passed over, mk.mkv is missing, and
    // mk.webm still comes before the parent's pa.mp4.
    EXPECT_EQ(chooseVideoSnap(dir.path(), "mk", "pa", false), dir.filePath("mk.webm"));
    EXPECT_EQ(chooseVideoSnap(dir.path(), "dk", "pa", false), dir.filePath("pa.mp4"));
    EXPECT_EQ(chooseVideoSnap(dir.path(), "dk", "pa", true), QString());
}

TEST(VideoSnapsFolder, BesideTheSnapshotsElseInTheEmulatorsFolder) {
    test::TempDir home;
    // Both folders exist for the first check, which proves that the one beside the snapshots wins.
    // Nothing lies beside elsewhere/snap, so the second check falls back to this one.
    QDir(home.path()).mkpath(".mame/videosnaps");
    QDir(home.path()).mkpath("art/videosnaps");
    EXPECT_EQ(findVideoSnapsFolder(home.filePath("art/snap"), home.path()), home.filePath("art/videosnaps"));
    EXPECT_EQ(findVideoSnapsFolder(home.filePath("elsewhere/snap"), home.path()), home.filePath(".mame/videosnaps"));
    EXPECT_EQ(findVideoSnapsFolder(QString(), home.filePath("nobody")), QString());
}

class VideoSnapScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::writeFile(dir.filePath("pong.mp4"), "x");
        test::writeFile(dir.filePath("pacman.mkv"), "x");
        schedule.setFolder(dir.path());
    }
    test::TempDir dir;
    VideoSnapSchedule schedule;
    // The spies connect to schedule as they are built, so they must be declared after it.
    QSignalSpy plays{&schedule, &VideoSnapSchedule::playRequested};
    QSignalSpy stops{&schedule, &VideoSnapSchedule::stopRequested};
};

TEST_F(VideoSnapScheduleTest, PlaysOnlyAfterTheSelectionHasRested) {
    // The clock starts before select, so the measured time covers the whole rest. This test keeps
    // the default rest; the later ones shorten it.
    QElapsedTimer rested;
    rested.start();
    schedule.select("pong", "pong");
    EXPECT_TRUE(plays.isEmpty());
    ASSERT_TRUE(plays.wait(5000));
    EXPECT_GE(rested.elapsed(), VideoSnapSchedule::kRestMs);
    EXPECT_EQ(plays.first().first().toString(), dir.filePath("pong.mp4"));
    EXPECT_EQ(schedule.playingPath(), dir.filePath("pong.mp4"));
    EXPECT_TRUE(stops.isEmpty());
}

TEST_F(VideoSnapScheduleTest, MovingOnBeforeTheRestPlaysOnlyTheLastSelection) {
    schedule.setRestMs(150);
    schedule.select("pong", "pong");
    // 50 ms lies within the rest of 150 ms, so pong has not started when the selection moves on.
    QTest::qWait(50);
    schedule.select("pacmanf", "pacman");  // a clone: its parent's video
    ASSERT_TRUE(plays.wait(5000));
    // Twice the rest, long enough for a forgotten start of pong to show up as a second signal.
    QTest::qWait(300);
    ASSERT_EQ(plays.size(), 1);
    EXPECT_EQ(plays.first().first().toString(), dir.filePath("pacman.mkv"));
    EXPECT_TRUE(stops.isEmpty());  // nothing was playing to stop
}

TEST_F(VideoSnapScheduleTest, MovingTheSelectionStopsAtOnce) {
    schedule.setRestMs(50);
    schedule.select("pong", "pong");
    ASSERT_TRUE(plays.wait(5000));
    schedule.select("galaga", "galaga");  // without a video
    EXPECT_EQ(stops.size(), 1);           // before returning, not after a rest
    EXPECT_TRUE(schedule.playingPath().isEmpty());
    // Four rests go by, so a start for galaga would have been seen.
    QTest::qWait(200);
    EXPECT_EQ(plays.size(), 1);
}

TEST_F(VideoSnapScheduleTest, TheSameSelectionAgainKeepsPlaying) {
    schedule.setRestMs(50);
    schedule.select("pong", "pong");
    ASSERT_TRUE(plays.wait(5000));
    schedule.select("pong", "pong");
    QTest::qWait(200);
    EXPECT_TRUE(stops.isEmpty());
    EXPECT_EQ(plays.size(), 1);
}

TEST_F(VideoSnapScheduleTest, StopAndNoSelectionEndTheVideo) {
    schedule.setRestMs(50);
    schedule.select("pong", "pong");
    ASSERT_TRUE(plays.wait(5000));
    // An empty selection counts as moving away and stops the video like any other set.
    schedule.select(QString(), QString());
    EXPECT_EQ(stops.size(), 1);
    schedule.select("pong", "pong");
    // wait looks for a new signal, not one already recorded, so this is the second start.
    ASSERT_TRUE(plays.wait(5000));
    schedule.stop();
    EXPECT_EQ(stops.size(), 2);
    QTest::qWait(200);
    EXPECT_EQ(plays.size(), 2);  // a stop is not followed by a new start
}

TEST_F(VideoSnapScheduleTest, SwitchingTheParentsPicturesOffLeavesClonesWithout) {
    schedule.setRestMs(50);
    schedule.setSuppressParent(true);
    schedule.select("pacmanf", "pacman");
    // pacmanf has no file of its own and the parent's pacman.mkv no longer counts, so nothing
    // starts even after several rests.
    QTest::qWait(300);
    EXPECT_TRUE(plays.isEmpty());
}

}  // namespace
