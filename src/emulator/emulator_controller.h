#pragma once
// The emulator control: the preferences and log windows, the path pickers
// and checks with their alerts, the launch-using choice in step with its menu
// items, game launches with output capture into the LogPane, and the
// information commands. It owns the actions of its commands; the application
// puts them into its menus.

#include "emulator/emulator_paths.h"
#include "emulator/info_commands.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QWidget;

namespace vorlane {

class Platform;
class CurrentSelection;
class EmulatorTask;
class LogPane;
class PreferencesController;
struct OptionSnapshot;
class SettingsStore;

class EmulatorController : public QObject {
    Q_OBJECT
public:
    // `selection` is the game table's selection, which the launch commands,
    // the information commands and the folder commands act on.
    EmulatorController(SettingsStore& settings, const CurrentSelection& selection, Platform& platform,
                       QObject* parent = nullptr);
    ~EmulatorController() override;

    QWidget* prefsWindow() const;
    QWidget* logWindow() const { return m_logWindow; }
    LogPane* logPane() const { return m_logPane; }

    // --- the actions of the menus ---
    QAction* openRomFileAction() const { return m_openRomFile; }
    QMenu* recentMenu() const { return m_recentMenu.get(); }
    QAction* saveLogAction() const { return m_saveLog; }
    QAction* runAction() const { return m_run; }
    QList<QAction*> launchUsingActions() const;
    QList<QAction*> showInFileManagerActions() const { return m_showActions; }
    // "Show ROM" among them (also in the game table's menu).
    QAction* showRomAction() const { return m_showRom; }
    QMenu* commandsMenu() const { return m_commandsMenu.get(); }
    QAction* bringLogToFrontAction() const { return m_bringLogToFront; }
    PreferencesController& preferences() { return *m_prefs; }
    EmulatorTask* currentTask() const { return m_task.get(); }

    // When launching has finished: the first-run search for mame, then the
    // emulator check.
    void checkEmulatorAtStart();

    // --- paths and checks ---
    QString askForPath(bool files, bool folders, const QString& startFolder = QString());
    void chooseSdlmameProgram();
    void chooseMameosxApplication();
    void chooseMacMameApplication();
    void chooseRomFolder();
    void chooseSnapshotFolder();
    void chooseTitleScreenFolder();
    void chooseFlyerFolder();
    void chooseHistoryFile();
    void chooseMameinfoFile();
    void choosePlaybackFile();
    void chooseEffectFile();
    void checkEmulator();
    bool isRomFolderFound() const;
    void showEmulatorAlert(int alert);  // alerts 1 to 4
    void applyLaunchUsingChoice();
    void chooseLaunchUsingItem(QAction* item);
    void showProgramInFileManager();
    void showRomInFileManager();
    void showPictureInFileManager();
    void announceLaunchUsing();
    QAction* launchUsingMenuItem(int kind) const;
    QAction* checkedLaunchUsingItem() const { return m_checkedLaunchUsingItem; }

    // --- launch and capture ---
    void launchGame(const QString& game);
    void stopProcess();
    void showExitStatusAlert(const QString& status);
    void launchSelectedGame();
    void openRomFile();
    // A file the system asks the application to open: launched as a game.
    bool launchFile(const QString& path);
    // ROM files named on the application's command line.
    void openFilesFromArguments(const QStringList& arguments);
    void rememberRecentDocument(const QString& path);
    void saveLog();
    void bringLogToFront();

    // --- information commands ---
    void runCommand();
    void exportList();
    void runInfoCommand(InfoCommand command);

    // Arguments added after every SDLMAME game launch's own (for runs that
    // must end by themselves, e.g. "-seconds_to_run 2").
    void setExtraLaunchArguments(const QStringList& args) { m_extraArguments = args; }
    // Tells which set names are games of the game list: a launch of a set
    // name it does not know leaves no recent document. Until set, every
    // name is known.
    void setKnownSets(std::function<bool(const QString&)> knows) { m_knowsSet = std::move(knows); }

signals:
    // A launch has started its process (or handed the game to MacMAME).
    void launched();
    // The launch-using choice changed; `title` is its pop-up text.
    void launchUsingChanged(const QString& title);
    // An information command started (true) or ended (false).
    void busyChanged(bool busy);
    // The Run command: the application knows which window's game it means.
    void runRequested();
    // The preferences window's reset button.
    void preferencesResetRequested();
    // A picture folder was chosen in the preferences.
    void pictureFoldersChanged();
    // The current process has ended and its output is in the LogPane.
    void taskEnded(int exitCode, bool crashed);

private:
    void createActions();
    void connectPreferences();
    QLineEdit* pathField(EmulatorKind kind) const;
    std::optional<EmulatorKind> currentKind() const;
    // The path pickers: the chosen path goes into the field and the setting.
    void pick(QLineEdit* field, SettingsKey key, bool files, bool folders, const QString& startFolder, bool nameOnly,
              bool refreshPicture);
    void pickFile(QLineEdit* field, SettingsKey key);
    void pickFolder(QLineEdit* field, SettingsKey key, bool refreshPicture);
    // A file in `subfolder` of the SDLMAME program's folder; only its name is kept.
    void pickFileName(QLineEdit* field, SettingsKey key, const QString& subfolder);
    void showInFileViewer(const QString& folder, const QString& file);
    EmulatorTask* createTask(bool examineExit);
    void reportTaskEnd(int exitCode, bool crashed);
    QString runRomFolder(EmulatorKind kind, const OptionSnapshot& options) const;
    void setProgress(bool running);
    void redrawLog();
    void rebuildRecentMenu();

    SettingsStore& m_settings;
    Platform& m_platform;
    const CurrentSelection& m_selection;
    std::unique_ptr<PreferencesController> m_prefs;
    QPointer<QWidget> m_logWindow;
    LogPane* m_logPane = nullptr;
    std::unique_ptr<EmulatorTask> m_task;
    QPointer<QAction> m_checkedLaunchUsingItem;
    QList<QPointer<QAction>> m_launchUsingItems;
    QAction* m_openRomFile = nullptr;
    std::unique_ptr<QMenu> m_recentMenu;
    QAction* m_saveLog = nullptr;
    QAction* m_run = nullptr;
    QList<QAction*> m_showActions;
    QAction* m_showRom = nullptr;
    std::unique_ptr<QMenu> m_commandsMenu;
    QAction* m_bringLogToFront = nullptr;
    QStringList m_extraArguments;
    std::function<bool(const QString&)> m_knowsSet;
    bool m_waiting = false;
    QString m_runRomFolder;  // where the current launch's emulator looks for ROM files
    QString m_failureCause;  // the informative text of the exit-status alert being shown
};

}  // namespace vorlane
