#pragma once
// The main window's picture area: the picture of the selected game with the
// row above it (the folder's name, the button to the next folder, the kinds
// the game has a picture of and the video's sound button), the download's
// progress below it, the video snap played over the picture, and the
// Picture menu's aspect submenu. Also the icons of the game table's rows,
// from the icons kind's folders. It follows the selection when told
// (followSelection()) and writes what went wrong playing a video to the log.

#include <QObject>
#include <memory>

class QComboBox;
class QMenu;
class QWidget;

namespace vorlane {

class AspectView;
class CurrentSelection;
class GameIcons;
class LogSink;
class Platform;
class PictureLoader;
class SettingsStore;
class SnapshotController;
class VideoSnapController;
class ZipShelf;

class PictureAreaController : public QObject {
    Q_OBJECT
public:
    // The pictures are `selection`'s, decoded by `pictures` from folders and
    // the archives of `archives`; downloads and video failures report to
    // `log`. `home` is the folder the emulator's own folders are under.
    PictureAreaController(SettingsStore& settings, LogSink& log, const CurrentSelection& selection,
                          PictureLoader& pictures, ZipShelf& archives, const QString& home, Platform& platform,
                          QObject* parent = nullptr);
    ~PictureAreaController() override;

    // Builds the area into `container` (given a layout when it has none);
    // `aspectPop` is the window's aspect pop-up (may be null).
    void build(QWidget* container, QComboBox* aspectPop);

    // The Picture menu's commands and the aspect submenu; the download
    // command (also in the game table's menu) is among them.
    SnapshotController& snapshot() { return *m_snapshot; }
    QMenu* aspectMenu() const { return m_aspectMenu.get(); }
    // The game table's row icons.
    GameIcons& rowIcons() { return *m_icons; }
    // Another window's picture view, redrawn on an aspect change.
    void addPictureView(AspectView* view);

    // The selection changed: its picture, and its video after a pause.
    void followSelection();

private:
    void findIcons();

    SettingsStore& m_settings;
    LogSink& m_log;
    const CurrentSelection& m_selection;
    ZipShelf& m_archives;
    QString m_home;
    std::unique_ptr<QMenu> m_aspectMenu;
    std::unique_ptr<SnapshotController> m_snapshot;
    std::unique_ptr<VideoSnapController> m_videos;
    std::unique_ptr<GameIcons> m_icons;
};

}  // namespace vorlane
