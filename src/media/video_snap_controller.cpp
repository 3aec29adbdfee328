/*
 * Joins three parts that don't know each other: a schedule that decides when a video plays, a
 * player that decodes it, and the view that draws its frames. Selection and settings changes go
 * into the schedule, whose signals start and stop the player. The sound button only writes its
 * setting; the player and the button's look then follow from the store's change signal, so a
 * change made elsewhere has the same effect.
 */
#include "media/video_snap_controller.h"

#include "catalogue/current_selection.h"
#include "media/aspect_view.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QStyle>
#include <QToolButton>

namespace vorlane {

VideoSnapController::VideoSnapController(SettingsStore& settings, const CurrentSelection& selection,
                                         const QString& home, QObject* parent)
    : QObject(parent), m_settings(settings), m_selection(selection), m_home(home) {
    m_player.setSoundOn(m_settings.storedBool(Key::videoSnapSound));
    connect(&m_schedule, &VideoSnapSchedule::playRequested, &m_player, &VideoSnapPlayer::play);
    connect(&m_schedule, &VideoSnapSchedule::stopRequested, &m_player, &VideoSnapPlayer::stop);
    // The still picture shows until the first frame and again after the
    // video.
    connect(&m_player, &VideoSnapPlayer::frameReady, this, [this](const QImage& frame) {
        // The view is set after construction and may be deleted first; frames are then dropped.
        if (m_view) m_view->setVideoFrame(frame);
    });
    connect(&m_player, &VideoSnapPlayer::stopped, this, [this] {
        if (m_view) m_view->clearVideoFrame();
    });
    // The player emits stopped() before failed(), so the still picture is already back when the
    // message goes out. Passing both values to one arg() call keeps a "%2" inside a file name from
    // being replaced by the message.
    connect(&m_player, &VideoSnapPlayer::failed, this, [this](const QString& path, const QString& message) {
        emit videoFailed(tr("The video snap %1 could not be played: %2").arg(path, message));
    });
    connect(&m_settings, &SettingsStore::valueChanged, this, [this](const QString& key) {
        if (key == Key::snapPath) {
            findFolder();
        } else if (key == Key::suppressPS) {
            m_schedule.setSuppressParent(m_settings.boolOrInitial(Key::suppressPS));
        } else if (key == Key::videoSnapSound) {
            m_player.setSoundOn(m_settings.storedBool(Key::videoSnapSound));
            showSoundState();
        }
    });
    m_schedule.setSuppressParent(m_settings.boolOrInitial(Key::suppressPS));
    findFolder();
}

VideoSnapController::~VideoSnapController() = default;

void VideoSnapController::setView(AspectView* view) { m_view = view; }

void VideoSnapController::findFolder() {
    m_schedule.setFolder(findVideoSnapsFolder(m_settings.storedString(Key::snapPath), m_home));
    // The button doesn't exist until soundButton() is called, which applies the same rule itself.
    if (m_soundButton) m_soundButton->setVisible(!m_schedule.folder().isEmpty());
}

void VideoSnapController::followSelection() {
    m_schedule.select(m_selection.selectedSetName(), m_selection.selectedParentSetName());
}

// Later calls return the existing button and ignore their parent. If the button was deleted with
// its parent, the guarded pointer is null and a new one is made.
QToolButton* VideoSnapController::soundButton(QWidget* parent) {
    if (m_soundButton) return m_soundButton;
    m_soundButton = new QToolButton(parent);
    m_soundButton->setObjectName(QStringLiteral("videoSoundButton"));
    m_soundButton->setCheckable(true);
    m_soundButton->setAutoRaise(true);
    m_soundButton->setAccessibleName(tr("Video snap sound"));
    connect(m_soundButton, &QToolButton::toggled, this,
            [this](bool on) { m_settings.setBool(Key::videoSnapSound, on); });
    showSoundState();
    m_soundButton->setVisible(!m_schedule.folder().isEmpty());
    return m_soundButton;
}

void VideoSnapController::showSoundState() {
    if (!m_soundButton) return;
    const bool on = m_settings.storedBool(Key::videoSnapSound);
    // setChecked() would otherwise emit toggled(), and the handler would write the setting that
    // was just read back into the store.
    const QSignalBlocker block(m_soundButton);
    m_soundButton->setChecked(on);
    m_soundButton->setIcon(
        m_soundButton->style()->standardIcon(on ? QStyle::SP_MediaVolume : QStyle::SP_MediaVolumeMuted));
    m_soundButton->setToolTip(on ? tr("Video snaps play with sound (click to mute them)")
                                 : tr("Video snaps play without sound (click for sound)"));
}

}  // namespace vorlane
