/*
 * Joins launch reports, the play history and the two forget commands. Two connections are at work:
 * m_history reads figures and forgets sessions in this object's thread, while the recorder writes
 * sessions in a thread of its own. A report goes to the recorder, whose signal for a completed
 * session leads to reloadFigures(), which reads the machines' totals again and hands them out.
 * Reports that come before open() are dropped, as there is no recorder yet.
 */
#include "playhistory/play_history_controller.h"

#include "catalogue/current_selection.h"
#include "platform/platform.h"
#include "playhistory/play_history.h"
#include "playhistory/play_recorder.h"

#include <QAction>

namespace vorlane {

PlayHistoryController::PlayHistoryController(const CurrentSelection& selection, Platform& platform, const QString& path,
                                             QObject* parent)
    : QObject(parent), m_selection(selection), m_platform(platform), m_path(path),
      m_history(std::make_unique<PlayHistory>()) {
    m_forgetGame = new QAction(tr("Forget Play History"), this);
    m_forgetGame->setObjectName(QStringLiteral("forgetPlayHistoryAction"));
    connect(m_forgetGame, &QAction::triggered, this, [this] { forgetSelectedGame(); });
    m_forgetAll = new QAction(tr("Forget All Play History…"), this);
    m_forgetAll->setObjectName(QStringLiteral("forgetAllPlayHistoryAction"));
    connect(m_forgetAll, &QAction::triggered, this, [this] { forgetAll(); });
}

PlayHistoryController::~PlayHistoryController() = default;

void PlayHistoryController::open() {
    // A failure here does not end the setup: the recorder is still made and tries to open the file
    // itself before its writes.
    if (!m_history->open(m_path)) {
        emit problemOccurred(m_history->errorString());
    } else if (!m_history->movedAsidePath().isEmpty()) {
        AlertRequest r;
        r.style = AlertStyle::Warning;
        r.message = tr("The play history could not be read.");
        r.informative = tr("It was moved to “%1” and a new one was started.").arg(m_history->movedAsidePath());
        m_platform.runAlert(r);
    }
    // Opened (and migrated) above before the recorder's own connection.
    m_recorder = std::make_unique<PlayRecorder>(m_path);
    connect(m_recorder.get(), &PlayRecorder::problemOccurred, this, [this](const QString& message) {
        emit problemOccurred(tr("The play history could not be written: %1").arg(message));
    });
    connect(m_recorder.get(), &PlayRecorder::sessionRecorded, this, &PlayHistoryController::reloadFigures);
    reloadFigures();
}

void PlayHistoryController::reloadFigures() {
    // An open that failed is tried again here, so the figures can come back after a later session
    // is recorded.
    if (!m_history->isOpen()) m_history->open(m_path);
    m_figures = m_history->machineFigures();
    emit figuresChanged(m_figures);
}

PlayFigures PlayHistoryController::figures(const LaunchSubject& game) const { return m_history->figures(game); }

void PlayHistoryController::recordGameStarted(const LaunchSubject& game, const QString& emulatorKind,
                                              const QString& emulatorVersion) {
    if (m_recorder && !game.isEmpty()) m_recorder->gameStarted(game, emulatorKind, emulatorVersion);
}

void PlayHistoryController::recordGameEnded(int exitCode, bool crashed) {
    if (m_recorder) m_recorder->gameEnded(exitCode, crashed);
}

void PlayHistoryController::recordGameStopped() {
    if (m_recorder) m_recorder->gameStopped();
}

bool PlayHistoryController::forgetSelectedGame() {
    const QString set = m_selection.selectedSetName();
    // m_figures counts a machine's own sessions only, so a set played just through its software
    // has 0 here and gets the beep.
    if (set.isEmpty() || m_figures.value(set).sessions == 0) {
        m_platform.beep();
        return false;
    }
    AlertRequest r;
    r.style = AlertStyle::Warning;
    r.message = tr("Forget the play history of “%1”?").arg(set);
    const int sessions = m_figures.value(set).sessions;
    // Without a loaded translation, Qt puts the number in for %n but picks no plural form, so a
    // single session has its own text: 1 gives "Its session", 3 gives "Its 3 sessions".
    r.informative = sessions == 1 ? tr("Its session and its play time are removed. This cannot be undone.")
                                  : tr("Its %n sessions and their play time are removed. This cannot be undone.",
                                       nullptr, sessions);
    r.buttons = {tr("Forget"), tr("Cancel")};
    // 0 is the place of "Forget" in r.buttons; with any other answer nothing is removed.
    if (m_platform.runAlert(r) != 0) return false;
    // The empty software limits this to the machine's own sessions, the same ones the question
    // counted.
    if (!m_history->forget({set, {}})) {
        m_platform.presentError(tr("The play history could not be changed."), m_history->errorString());
        return false;
    }
    // The recorder signals only sessions it completes, so after a removal the figures must be read
    // again here.
    reloadFigures();
    return true;
}

bool PlayHistoryController::forgetAll() {
    AlertRequest r;
    r.style = AlertStyle::Warning;
    r.message = tr("Forget the play history of every game?");
    r.informative = tr("Every session, play count and play time is removed. This cannot be undone.");
    r.buttons = {tr("Forget All"), tr("Cancel")};
    if (m_platform.runAlert(r) != 0) return false;
    if (!m_history->forgetAll()) {
        m_platform.presentError(tr("The play history could not be changed."), m_history->errorString());
        return false;
    }
    reloadFigures();
    return true;
}

}  // namespace vorlane
