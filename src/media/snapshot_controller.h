#pragma once
// The main window's picture: the current picture folder (`pictureFolder`), the
// picture file shown (`picturePath`), the screen-folder choice and its cycling,
// the aspect pop-up and the aspect menu kept in step, and the picture
// download and preview commands.

#include "media/snap_download.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QWidget;

namespace vorlane {

class Platform;
class AspectView;
class CurrentSelection;
class LogSink;
class SettingsStore;

// The titles of the aspect items by "AspectRatio" position; "" where the
// position has no ratio (1 and 5), which shows as a separator.
QStringList aspectItemTitles();

class SnapshotController : public QObject {
    Q_OBJECT
public:
    // The picture shown is the one of `selection`'s game; downloads report
    // to `log`.
    SnapshotController(SettingsStore& settings, LogSink& log, const CurrentSelection& selection, Platform& platform,
                       QObject* parent = nullptr);
    ~SnapshotController() override;

    // The Picture menu's commands: next picture folder, download, open.
    QList<QAction*> pictureActions() const { return m_pictureActions; }
    // The download command among them (also in the game table's menu).
    QAction* downloadPictureAction() const { return m_downloadPicture; }

    // Puts `imageView` into `container` (which has a layout), fills the
    // aspect pop-up and menu and connects them. Any of them may be null.
    void attach(QWidget* container, QComboBox* aspectPop, QMenu* aspectMenu);
    void setFolderLabel(QLabel* label);
    void setScreenFolderPopUp(QComboBox* pop);
    void setProgressBar(QProgressBar* bar);
    // Other views redrawn on an aspect change (the favorites window's).
    void addPictureView(AspectView* view);

    AspectView* imageView() const;
    QMenu* aspectMenu() const;
    QComboBox* aspectPop() const;
    QAction* checkedAspectItem() const;
    QString pictureFolder() const { return m_pictureFolder; }
    QString picturePath() const { return m_picturePath; }
    SnapDownload& download() { return m_download; }

    // --- operations ---
    void showPicture(const QString& setName);
    void applyPictureFolder();
    void showNextPictureFolder();
    void applyAspectChoice();
    void chooseAspectItem(QAction* item);
    void downloadPicture();
    void openPicture();
    // The chosen download site's template for the current picture folder
    // ("Snapdownsite"; its own templates for "Other site").
    QString downloadTemplate() const;

    int screenFolderPosition() const;

private:
    void redrawPictures();
    void refreshSelection();
    void markMenuItem(const QString& title);
    void followAspectSetting();

    SettingsStore& m_settings;
    Platform& m_platform;
    const CurrentSelection& m_selection;
    SnapDownload m_download;
    QPointer<AspectView> m_imageView;
    QList<QPointer<AspectView>> m_otherViews;
    QPointer<QComboBox> m_aspectPop;
    QPointer<QMenu> m_aspectMenu;
    QPointer<QLabel> m_folderLabel;
    QPointer<QComboBox> m_screenFolderPopUp;
    QPointer<QProgressBar> m_progress;
    QPointer<QAction> m_checkedAspectItem;
    QList<QAction*> m_pictureActions;
    QAction* m_downloadPicture = nullptr;
    QString m_pictureFolder;
    QString m_picturePath;
    bool m_cycling = false;
};

}  // namespace vorlane
