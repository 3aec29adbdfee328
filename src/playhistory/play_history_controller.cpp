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
    m_forgetGame = new QAction(QStringLiteral("Forget Play History"), this);
    m_forgetGame->setObjectName(QStringLiteral("forgetPlayHistoryAction"));
    connect(m_forgetGame, &QAction::triggered, this, [this] { forgetSelectedGame(); });
    m_forgetAll = new QAction(QStringLiteral("Forget All Play History\u2026"), this);
    m_forgetAll->setObjectName(QStringLiteral("forgetAllPlayHistoryAction"));
    connect(m_forgetAll, &QAction::triggered, this, [this] { forgetAll(); });
}

PlayHistoryController::~PlayHistoryController() = default;

void PlayHistoryController::open() {
    if (!m_history->open(m_path)) {
        emit problemOccurred(m_history->errorString());
    } else if (!m_history->movedAsidePath().isEmpty()) {
        AlertRequest r;
        r.style = AlertStyle::Warning;
        r.message = QStringLiteral("The play history could not be read.");
        r.informative = QStringLiteral("It was moved to \u201c%1\u201d and a new one was started.")
                            .arg(m_history->movedAsidePath());
        m_platform.runAlert(r);
    }
    // Opened (and migrated) above before the recorder's own connection.
    m_recorder = std::make_unique<PlayRecorder>(m_path);
    connect(m_recorder.get(), &PlayRecorder::problemOccurred, this, [this](const QString& message) {
        emit problemOccurred(QStringLiteral("The play history could not be written: %1").arg(message));
    });
    connect(m_recorder.get(), &PlayRecorder::sessionRecorded, this, &PlayHistoryController::reloadFigures);
    reloadFigures();
}

void PlayHistoryController::reloadFigures() {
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
    if (set.isEmpty() || m_figures.value(set).sessions == 0) {
        m_platform.beep();
        return false;
    }
    AlertRequest r;
    r.style = AlertStyle::Warning;
    r.message = QStringLiteral("Forget the play history of \u201c%1\u201d?").arg(set);
    const int sessions = m_figures.value(set).sessions;
    r.informative =
        sessions == 1
            ? QStringLiteral("Its session and its play time are removed. This cannot be undone.")
            : QStringLiteral("Its %1 sessions and their play time are removed. This cannot be undone.").arg(sessions);
    r.buttons = {QStringLiteral("Forget"), QStringLiteral("Cancel")};
    if (m_platform.runAlert(r) != 0) return false;
    if (!m_history->forget({set, {}})) {
        m_platform.presentError(QStringLiteral("The play history could not be changed."), m_history->errorString());
        return false;
    }
    reloadFigures();
    return true;
}

bool PlayHistoryController::forgetAll() {
    AlertRequest r;
    r.style = AlertStyle::Warning;
    r.message = QStringLiteral("Forget the play history of every game?");
    r.informative = QStringLiteral("Every session, play count and play time is removed. This cannot be undone.");
    r.buttons = {QStringLiteral("Forget All"), QStringLiteral("Cancel")};
    if (m_platform.runAlert(r) != 0) return false;
    if (!m_history->forgetAll()) {
        m_platform.presentError(QStringLiteral("The play history could not be changed."), m_history->errorString());
        return false;
    }
    reloadFigures();
    return true;
}

}  // namespace vorlane
