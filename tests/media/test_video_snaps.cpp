// Video snaps really played over the picture: the still picture until the
// first frame, frames looping past the video's end, a stop at once when the
// selection moves, a corrupt file, and the sound switch.

#include "catalogue/current_selection.h"
#include "media/aspect_view.h"
#include "media/video_snap_controller.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace vorlane;

namespace {

// Plays a real video through a VideoSnapController into an AspectView and checks what the view
// shows. The clip is red and the still picture blue, so a pixel tells which of them is on view.
// Picking a set leads through the schedule's rest to the player, whose frames cover the still
// picture until the selection moves. Tests wait for signals where work goes on in the background,
// and check without waiting where a change must be done before the call returns.
struct PickedGame : CurrentSelection {
    QString set, parent;
    QString selectedSetName() const override { return set; }
    QString selectedParentSetName() const override { return parent; }
    QString selectedTitle() const override { return {}; }
    QString selectedJapaneseTitle() const override { return {}; }
};

// A two-second red video made with ffmpeg; "" when there is no ffmpeg.
QString makeVideo(const QString& path) {
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty()) return {};
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess p;
    // The colour source needs no input file and gives 2 s * 25 = 50 frames. With -y ffmpeg
    // overwrites a file instead of stopping to ask.
    p.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:size=160x120:rate=25", "-t", "2",
                     "-pix_fmt", "yuv420p", path});
    // A failed start, a run of more than a minute and an error status give the same empty result
    // as a missing ffmpeg, so the tests are skipped.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return path;
}

QImage blueStill() {
    QImage still(160, 120, QImage::Format_RGB32);
    still.fill(Qt::blue);
    return still;
}

// Uses limits, not equality, because video compression and colour conversion shift pure red a
// little.
bool isRed(const QImage& image) {
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

class VideoSnapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clip is made before the controller is built, so the videosnaps folder already exists
        // under the home path passed to it.
        video = makeVideo(home.filePath(".mame/videosnaps/pong.mp4"));
        // The skip returns from SetUp with controller still null, and GoogleTest then does not run
        // the test's body.
        if (video.isEmpty()) GTEST_SKIP() << "ffmpeg is needed to make the test's video";
        controller = std::make_unique<VideoSnapController>(*settings, picked, home.path());
        controller->schedule().setRestMs(100);
        view.resize(160, 120);
        view.setImage(blueStill());
        controller->setView(&view);
    }
    // Changing the fields sends no signal, so the controller has to be told to follow. With the
    // set as its own parent, no other video can step in.
    void pick(const QString& set) {
        picked.set = set;
        picked.parent = set;
        controller->followSelection();
    }
    test::TempDir home;
    test::TempSettings settings;
    PickedGame picked;
    AspectView view;
    QString video;
    std::unique_ptr<VideoSnapController> controller;
};

TEST_F(VideoSnapsTest, PlaysOverTheStillPictureLoopingAndStopsWhenTheSelectionMoves) {
    QSignalSpy frames(&controller->player(), &VideoSnapPlayer::frameReady);
    QSignalSpy plays(&controller->schedule(), &VideoSnapSchedule::playRequested);
    pick("pong");
    ASSERT_TRUE(plays.wait(5000));
    EXPECT_FALSE(view.showsVideo());  // the still picture until the first frame
    ASSERT_TRUE(frames.wait(10000));
    EXPECT_TRUE(view.showsVideo());
    EXPECT_TRUE(isRed(frames.last().first().value<QImage>()));
    EXPECT_FALSE(controller->player().hasSound());  // without sound unless asked
    // Past the two seconds of the file, frames keep coming.
    QTest::qWait(2500);
    // Old frames are forgotten after 2.5 s, so the next one must come from beyond the clip's 2 s,
    // that is, from a repeat.
    frames.clear();
    ASSERT_TRUE(frames.wait(5000));
    EXPECT_TRUE(controller->player().isPlaying());

    pick("galaga");
    EXPECT_FALSE(view.showsVideo());  // at once
    EXPECT_FALSE(controller->player().isPlaying());
    // Video frames do not replace the view's image, so the still picture is there again without
    // being reloaded.
    EXPECT_EQ(view.image().pixelColor(5, 5), QColor(Qt::blue));
    frames.clear();
    QTest::qWait(500);
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(VideoSnapsTest, ACorruptFileLeavesTheStillPictureAndSaysWhy) {
    QByteArray bytes = test::readFile(video);
    // The first 32 bytes stay as they are, then every seventh byte is changed; XOR with a value
    // other than zero alters each one. Cutting the file in half removes the rest.
    for (qsizetype i = 32; i < bytes.size(); i += 7) bytes[i] = char(bytes[i] ^ 0x5a);
    test::writeFile(home.filePath(".mame/videosnaps/mk.mp4"), bytes.left(bytes.size() / 2));
    QSignalSpy failed(controller.get(), &VideoSnapController::videoFailed);
    QSignalSpy frames(&controller->player(), &VideoSnapPlayer::frameReady);
    pick("mk");
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_TRUE(failed.first().first().toString().contains("mk.mp4"));
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_FALSE(view.showsVideo());
    EXPECT_EQ(view.image().pixelColor(5, 5), QColor(Qt::blue));
    // The next game's video still plays.
    pick("pong");
    // A failure must not leave the controller stuck: the same one has to play the intact clip
    // next.
    EXPECT_TRUE(frames.wait(10000));
}

TEST_F(VideoSnapsTest, TheSpeakerButtonKeepsTheSoundChoice) {
    QWidget area;
    QToolButton* speaker = controller->soundButton(&area);
    EXPECT_FALSE(speaker->isHidden());  // there is a video snaps folder
    EXPECT_FALSE(speaker->isChecked());
    speaker->click();
    EXPECT_TRUE(settings->storedBool(Key::videoSnapSound));
    EXPECT_TRUE(controller->player().isSoundOn());
    // The other direction: the setting changes without a click, and both the button and the player
    // have to follow it.
    settings->setBool(Key::videoSnapSound, false);  // a reset elsewhere
    EXPECT_FALSE(speaker->isChecked());
    EXPECT_FALSE(controller->player().isSoundOn());
}

}  // namespace
