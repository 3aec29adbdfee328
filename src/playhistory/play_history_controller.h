#pragma once
// The play history in the application: it records the launches the
// emulator control reports (through a PlayRecorder), keeps a connection for
// reading the figures, and owns the "Forget Play History" commands, each
// asking first. It has no window of its own; the game table, the facts pane
// and the favorites window show what figuresChanged() hands out.

#include "catalogue/play_figures.h"
#include "emulator/launch_plan.h"

#include <QObject>
#include <QString>
#include <memory>

class QAction;

namespace vorlane {

class CurrentSelection;
class Platform;
class PlayHistory;
class PlayRecorder;

class PlayHistoryController : public QObject {
    Q_OBJECT
public:
    // `selection`: the game the one-game command forgets.
    PlayHistoryController(const CurrentSelection& selection, Platform& platform, const QString& path,
                          QObject* parent = nullptr);
    ~PlayHistoryController() override;

    // Opens the database (a damaged one is moved aside, said in an alert),
    // starts recording and hands out the figures.
    void open();

    QAction* forgetGameAction() const { return m_forgetGame; }
    QAction* forgetAllAction() const { return m_forgetAll; }

    // The figures of a game (zero when never played).
    PlayFigures figures(const LaunchSubject& game) const;
    const PlayFiguresTable& machineFigures() const { return m_figures; }

    // What the emulator control reports.
    void recordGameStarted(const LaunchSubject& game, const QString& emulatorKind, const QString& emulatorVersion);
    void recordGameEnded(int exitCode, bool crashed);
    void recordGameStopped();

    // The commands; true when something was forgotten.
    bool forgetSelectedGame();
    bool forgetAll();

signals:
    // The figures of the machines, by set name, whenever they change.
    void figuresChanged(const vorlane::PlayFiguresTable& figures);
    // A line for the LogPane: a write that failed (once until one succeeds).
    void problemOccurred(const QString& message);

private:
    void reloadFigures();

    const CurrentSelection& m_selection;
    Platform& m_platform;
    QString m_path;
    std::unique_ptr<PlayHistory> m_history;
    std::unique_ptr<PlayRecorder> m_recorder;
    PlayFiguresTable m_figures;
    QAction* m_forgetGame = nullptr;
    QAction* m_forgetAll = nullptr;
};

}  // namespace vorlane
