#pragma once
// The emulator control of the application delegate: the preferences and log
// windows, the path pickers and checks with their alerts, the launch-using
// choice in step with its menu items and the window titles, game launches
// with output capture into the LogPane, and the information commands.
// Created once by the delegate (Vorlane_AppDelegate::emulator()).

#include "emulator/emulator_paths.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QWidget;

namespace vorlane {

class EmulatorTask;
class LogPane;
class PreferencesController;
class SettingsStore;
class Vorlane_AppDelegate;

class EmulatorController : public QObject {
    Q_OBJECT
public:
    explicit EmulatorController(Vorlane_AppDelegate& delegate);
    ~EmulatorController() override;

    QWidget* prefsWindow() const;
    QWidget* logWindow() const { return m_logWindow; }
    LogPane* logPane() const { return m_logPane; }
    PreferencesController& preferences() { return *m_prefs; }
    EmulatorTask* currentTask() const { return m_task.get(); }

    // Start-up steps: the emulator choice (menu check mark, titles), then,
    // when launching has finished, the first-run search for mame and the
    // emulator check.
    void awakeFromNib();
    void applicationDidFinishLaunching();

    // --- paths and checks ---
    QString openPanelpath(bool files, bool folders, const QString& startFolder = QString());
    void exeSelect();
    void osxSelect();
    void appSelect();
    void romfolSelect();
    void snapfolSelect();
    void titlefolSelect();
    void fryerfolSelect();
    void historybatSelect();
    void mameinfobatSelect();
    void playbackfileSelect();
    void effectfileSelect();
    void LaunchemuCheck();
    bool romsfolder_FoundCheck() const;
    void displayAlert(int alert);  // alerts 1 to 4
    void LaunchemuPopAction();
    void MenuLaunchusing(QAction* item);
    void openExefile();
    void openROMfolder();
    void openSnapfolder();
    void Setwindowtitle();
    // Breadth-first search of a menu tree for the first item titled `title`.
    static QAction* findMenuItemNamed(const QString& title, QMenuBar* bar);
    static QAction* findMenuItemNamed(const QString& title, QMenu* menu);
    QAction* launchUsingMenuItem(int kind) const;
    QAction* checkedLaunchemuItem() const { return m_oldselectLaunchemu; }

    // --- launch and capture ---
    void Launchusing(const QString& game);
    void stopProcess();
    void errerAlert(const QString& status);
    void menuRun();
    void tableViewDoubleAction();
    void openROMfile();
    bool applicationOpenFile(const QString& path);  // application:openFile:
    // ROM files named on the application's command line.
    void openFilesFromArguments(const QStringList& arguments);
    void saveOpenRecent(const QString& path);
    void saveLogAction();
    void windowLog();
    void showLogWindow();

    // --- information commands ---
    void commandAction();
    void exportAction();
    void MiniAudit(int tag);

    // Arguments added after every SDLMAME game launch's own (for runs that
    // must end by themselves, e.g. "-seconds_to_run 2").
    void setExtraLaunchArguments(const QStringList& args) { m_extraArguments = args; }

signals:
    // A launch has started its process (or handed the game to MacMAME).
    void launched();
    // The current process has ended and its output is in the LogPane.
    void taskEnded(int exitCode, bool crashed);

private:
    void buildMenus();
    void connectPreferences();
    QLineEdit* pathField(EmulatorKind kind) const;
    std::optional<EmulatorKind> currentKind() const;
    // The path pickers: the chosen path goes into the field and the setting.
    void pick(QLineEdit* field, const QString& key, bool files, bool folders,
              const QString& startFolder, bool nameOnly, bool refreshPicture);
    void pickFile(QLineEdit* field, const QString& key);
    void pickFolder(QLineEdit* field, const QString& key, bool refreshPicture);
    // A file in `subfolder` of the SDLMAME program's folder; only its name is kept.
    void pickFileName(QLineEdit* field, const QString& key, const QString& subfolder);
    void showInFileViewer(const QString& folder, const QString& file);
    EmulatorTask* newTask(bool examineExit);
    void taskDidEnd(int exitCode, bool crashed);
    void setProgress(bool running);
    void redrawLog();
    void rebuildRecentMenu();

    Vorlane_AppDelegate& m_delegate;
    SettingsStore& m_settings;
    std::unique_ptr<PreferencesController> m_prefs;
    QPointer<QWidget> m_logWindow;
    LogPane* m_logPane = nullptr;
    std::unique_ptr<EmulatorTask> m_task;
    QPointer<QAction> m_oldselectLaunchemu;
    QList<QPointer<QAction>> m_launchUsingItems;
    QPointer<QMenu> m_recentMenu;
    QStringList m_extraArguments;
    bool m_waiting = false;
};

}  // namespace vorlane
