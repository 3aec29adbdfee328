#pragma once
// The video snaps of the main window's picture area: the selected game's
// video (from the "videosnaps" folder beside the snapshot folder, else in
// ~/.mame) plays over its picture once the selection has rested, and stops
// when the selection moves; the speaker button beside the picture switches
// the sound ("VideoSnapSound", off at first).

#include "media/video_snap_player.h"
#include "media/video_snap_schedule.h"

#include <QObject>
#include <QPointer>

class QToolButton;
class QWidget;

namespace vorlane {

class AspectView;
class CurrentSelection;
class SettingsStore;

class VideoSnapController : public QObject {
    Q_OBJECT
public:
    // The videos follow `selection`; `home` is where ~/.mame is looked for.
    VideoSnapController(SettingsStore& settings, const CurrentSelection& selection, const QString& home,
                        QObject* parent = nullptr);
    ~VideoSnapController() override;

    // Frames are drawn into `view` over its picture.
    void setView(AspectView* view);
    // The speaker button (made on first use, parented to `parent`); it shows
    // only while there is a video snaps folder.
    QToolButton* soundButton(QWidget* parent);

    // The selection moved (or was chosen again).
    void followSelection();
    // Looks for the video snaps folder again (the snapshot folder changed).
    void findFolder();

    VideoSnapSchedule& schedule() { return m_schedule; }
    VideoSnapPlayer& player() { return m_player; }

signals:
    // A video snap could not be played.
    void videoFailed(const QString& message);

private:
    void showSoundState();

    SettingsStore& m_settings;
    const CurrentSelection& m_selection;
    QString m_home;
    VideoSnapSchedule m_schedule;
    VideoSnapPlayer m_player;
    QPointer<AspectView> m_view;
    QPointer<QToolButton> m_soundButton;
};

}  // namespace vorlane
