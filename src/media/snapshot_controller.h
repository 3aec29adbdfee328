#pragma once
// The main window's picture: the current picture folder (`pictureFolder`), the
// picture file shown (`picturePath`), the screen-folder choice and its cycling,
// the kind pop-up (the picture kinds the selected game has, beside the three
// picture folders) and the kind chosen there,
// the aspect pop-up and the aspect menu kept in step, and the picture
// download and preview commands.

#include "media/picture_kinds.h"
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
class PictureLoader;
class ZipShelf;
class SettingsStore;

// The titles of the aspect items by "AspectRatio" position; "" where the
// position has no ratio (1 and 5), which shows as a separator.
QStringList aspectItemTitles();

class SnapshotController : public QObject {
    Q_OBJECT
public:
    // The picture shown is the one of `selection`'s game, decoded by
    // `pictures`, from the archives of `archives` too; downloads report to
    // `log`.
    SnapshotController(SettingsStore& settings, LogSink& log, const CurrentSelection& selection,
                       PictureLoader& pictures, ZipShelf& archives, Platform& platform, QObject* parent = nullptr);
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
    // The kind pop-up: it lists the kinds the selected game has a picture
    // of, in the fixed order of pictureKinds(), and shows the one chosen.
    void setKindPopUp(QComboBox* pop);
    // Other views redrawn on an aspect change (the favorites window's).
    void addPictureView(AspectView* view);

    AspectView* imageView() const;
    QMenu* aspectMenu() const;
    QComboBox* aspectPop() const;
    QAction* checkedAspectItem() const;
    QString pictureFolder() const { return m_pictureFolder; }
    QString picturePath() const { return m_picturePath; }
    // The kind shown ("snap", "cabinets", ...) and the kinds the selected
    // game has.
    QString shownKind() const { return m_shownKind; }
    QStringList presentKinds() const { return m_presentKinds; }
    const PictureLibrary& library() const { return m_library; }
    SnapDownload& download() { return m_download; }

    // --- operations ---
    void showPicture(const QString& setName);
    void applyPictureFolder();
    void showNextPictureFolder();
    // Shows kind `kind` and remembers the choice ("PictureKind"); one of
    // the three picture folders' kinds also moves the folder switch there.
    void chooseKind(const QString& kind);
    // Takes the art folders the emulator's configuration names
    // (`emulatorOptions`: its -showconfig values; `workingDirectory`: where it
    // runs), keeping the folders already set, and says in the log what was
    // found.
    void findPictureFolders(const QHash<QString, QString>& emulatorOptions, const QString& workingDirectory);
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
    void reloadLibrary();
    void fillKindPopUp();

    SettingsStore& m_settings;
    LogSink& m_log;
    Platform& m_platform;
    const CurrentSelection& m_selection;
    PictureLoader& m_pictures;
    SnapDownload m_download;
    QPointer<AspectView> m_imageView;
    QList<QPointer<AspectView>> m_otherViews;
    QPointer<QComboBox> m_aspectPop;
    QPointer<QMenu> m_aspectMenu;
    QPointer<QLabel> m_folderLabel;
    QPointer<QComboBox> m_screenFolderPopUp;
    QPointer<QProgressBar> m_progress;
    QPointer<QComboBox> m_kindPop;
    PictureLibrary m_library;
    QString m_shownKind;
    QStringList m_presentKinds;
    QPointer<QAction> m_checkedAspectItem;
    QList<QAction*> m_pictureActions;
    QAction* m_downloadPicture = nullptr;
    QString m_pictureFolder;
    QString m_picturePath;
    bool m_cycling = false;
};

}  // namespace vorlane
