#pragma once
// Launching: game launches with their output captured into the log, the
// exit-status alert, Open ROM File and the recent documents, the
// launch-using choice ("Launchgamesusing") in step with its menu items, the
// emulator check with its alerts, and the Show commands. It reads the
// emulator choice and the paths from the settings store; it owns the
// actions of its commands, which the application puts into its menus.

#include "emulator/emulator_paths.h"
#include "emulator/launch_plan.h"
#include "emulator/path_choice.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace vorlane {

class CurrentSelection;
class EmulatorLog;
class EmulatorRunner;
class OptionTranslator;
class EmulatorTask;
class Platform;
class SettingsStore;
struct OptionSnapshot;

class LaunchController : public QObject {
    Q_OBJECT
public:
    // `selection` is the game table's selection, which the launch and Show
    // commands act on; `runner` the process shared with the information
    // commands; the launch line and the output go to `log`; `translator`
    // fits the launch's options to the program.
    LaunchController(SettingsStore& settings, const CurrentSelection& selection, EmulatorLog& log,
                     EmulatorRunner& runner, OptionTranslator& translator, Platform& platform,
                     QObject* parent = nullptr);
    ~LaunchController() override;

    // --- the actions of the menus ---
    QAction* openRomFileAction() const { return m_openRomFile; }
    QMenu* recentMenu() const { return m_recentMenu.get(); }
    QAction* runAction() const { return m_run; }
    QList<QAction*> launchUsingActions() const;
    QList<QAction*> showInFileManagerActions() const { return m_showActions; }
    // "Show ROM" among them (also in the game table's menu).
    QAction* showRomAction() const { return m_showRom; }
    EmulatorTask* currentTask() const;

    // When launching has finished: the first-run search for mame, then the
    // emulator check.
    void checkEmulatorAtStart();

    // --- checks and their alerts ---
    void checkEmulator();
    bool isRomFolderFound() const;
    // A missing-program alert's "Select" chooses that kind's program.
    void showEmulatorAlert(EmulatorAlert alert);

    // --- the launch-using choice ---
    // The menu's check mark and the title follow the stored choice (done by
    // itself when the choice changes).
    void applyLaunchUsingChoice();
    void chooseLaunchUsingItem(QAction* item);
    void announceLaunchUsing();
    QAction* launchUsingMenuItem(EmulatorKind kind) const;
    QAction* checkedLaunchUsingItem() const { return m_checkedLaunchUsingItem; }

    // --- Show in the file manager ---
    void showInFileManager(ShownPath path);

    // --- launch and capture ---
    void launchGame(const QString& game);
    // The same for a target with media: software from a software list on
    // its system ("cpc464p" with "-cart gx4000:barb2").
    void launchTarget(const vorlane::LaunchTarget& target);
    void stopProcess();
    void launchSelectedGame();
    void openRomFile();
    // A file the system asks the application to open, or a recent
    // document: launched as a game unless the document opener takes it
    // (software from a software list, which launches itself).
    bool launchFile(const QString& path);
    void setDocumentOpener(std::function<bool(const QString&)> opens) { m_opensDocument = std::move(opens); }
    // ROM files named on the application's command line.
    void openFilesFromArguments(const QStringList& arguments);
    void rememberRecentDocument(const QString& path);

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
    // The Run command: the application knows which window's game it means.
    void runRequested();
    // A game's process has started: what it plays, with which emulator
    // ("SDLMAME") and version ("0.251"). The play history's sessions begin here.
    void gameStarted(const vorlane::LaunchSubject& subject, const QString& emulatorKind,
                     const QString& emulatorVersion);
    // That process ended by itself (`crashed`: by the signal `exitCode`)...
    void gameEnded(int exitCode, bool crashed);
    // ...or was stopped, or replaced by another launch or command.
    void gameStopped();

private:
    void createActions();
    std::optional<EmulatorKind> currentKind() const;
    QString programPath(EmulatorKind kind) const;
    void showInFileViewer(const QString& folder, const QString& file);
    QString runRomFolder(EmulatorKind kind, const OptionSnapshot& options) const;
    void rebuildRecentMenu();
    // The game's process will not report its end (stopped, replaced).
    void noteGameStopped();

    SettingsStore& m_settings;
    Platform& m_platform;
    OptionTranslator& m_translator;
    const CurrentSelection& m_selection;
    EmulatorLog& m_log;
    EmulatorRunner& m_runner;
    QPointer<QAction> m_checkedLaunchUsingItem;
    QList<QPointer<QAction>> m_launchUsingItems;
    QAction* m_openRomFile = nullptr;
    std::unique_ptr<QMenu> m_recentMenu;
    QAction* m_run = nullptr;
    QList<QAction*> m_showActions;
    QAction* m_showRom = nullptr;
    QStringList m_extraArguments;
    std::function<bool(const QString&)> m_knowsSet;
    std::function<bool(const QString&)> m_opensDocument;
    bool m_playing = false;   // gameStarted was said and its end not yet
    bool m_choosing = false;  // chooseLaunchUsingItem() is storing the choice
};

}  // namespace vorlane
