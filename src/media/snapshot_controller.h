#pragma once
// The main window's picture: the current picture folder (`snappath`), the
// picture file shown (`snapimag`), the screen-folder choice and its cycling,
// the aspect pop-up and the aspect menu kept in step, and the picture
// download and preview commands.

#include "media/snap_download.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QWidget;

namespace vorlane {

class AspectView;
class LogSink;
class SettingsStore;
class Vorlane_AppDelegate;

// The titles of the aspect items by "AspectRatio" position; "" where the
// position has no ratio (1 and 5), which shows as a separator.
QStringList aspectItemTitles();

class SnapshotController : public QObject {
    Q_OBJECT
public:
    SnapshotController(SettingsStore& settings, LogSink& log, QObject* parent = nullptr);
    ~SnapshotController() override;

    // --- wiring (the delegate supplies these) ---
    // Set name and parent set name of the game table's selection.
    std::function<QString()> selectionROM;
    std::function<QString()> selectionParentROM;
    // tableViewSelectionDidChange: — refreshes the picture and status mark.
    // Without it, the picture is refreshed directly.
    std::function<void()> selectionDidChange;
    // The text of a download template field by screen-folder position
    // (snapdownTextField, titlesdownTextField, flyersdownTextField); a null
    // text when the field does not exist, and the template is then taken
    // from the download-site settings.
    std::function<QString(int position)> downloadTemplate;
    // The text of a picture folder field by screen-folder position; the
    // folder settings when not given.
    std::function<QString(int position)> folderField;
    // The LogPane, looked up at each download (the log window may come later).
    std::function<LogSink&()> logPane;

    // Puts `imageView` into `container` (which has a layout), fills the
    // aspect pop-up and menu and connects them. Any of them may be null.
    void attach(QWidget* container, QComboBox* aspectPop, QMenu* aspectMenu);
    void setShotLabel(QLabel* label);
    void setScreenfolderPop(QComboBox* pop);
    void setProgressBar(QProgressBar* bar);
    // Other views redrawn on an aspect change (the favorites window's).
    void addPictureView(AspectView* view);

    AspectView* imageView() const;
    QMenu* aspectMenu() const;
    QComboBox* aspectPop() const;
    QAction* selectMenuitem() const;
    QString snappath() const { return m_snappath; }
    QString snapimag() const { return m_snapimag; }
    SnapDownload& download() { return m_download; }

    // --- operations ---
    void Setsnapshot(const QString& setName);
    void Setsnapfolder();
    void ChangesnapPop();
    void snapviewAction();
    void MenuAspect(QAction* item);
    void snapdownload();
    void snappreview();
    QString snapDLpath() const;

    int screenfolderPosition() const;

private:
    void redrawPictures();
    void refreshSelection();
    void markMenuItem(const QString& title);
    void followAspectSetting();

    SettingsStore& m_settings;
    LogSink& m_log;
    SnapDownload m_download;
    QPointer<AspectView> m_imageView;
    QList<QPointer<AspectView>> m_otherViews;
    QPointer<QComboBox> m_aspectPop;
    QPointer<QMenu> m_aspectMenu;
    QPointer<QLabel> m_shotLabel;
    QPointer<QComboBox> m_screenfolderPop;
    QPointer<QProgressBar> m_progress;
    QPointer<QAction> m_selectMenuitem;
    QString m_snappath;
    QString m_snapimag;
    bool m_cycling = false;
};

// Makes the main window's picture controller and ties it to the delegate:
// the picture view, the folder label and download progress bar in the
// picture area, the aspect pop-up, and a "Picture" menu with the folder,
// download and preview commands and the aspect menu `Menu_aspect`. Sets up
// the picture folder and the aspect check mark as the window loads.
SnapshotController* installSnapshotController(Vorlane_AppDelegate& delegate);

}  // namespace vorlane
