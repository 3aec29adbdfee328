/*
 * Takes the times of a game's start and end in the caller's thread and posts the writes to a
 * worker object in another. Posted calls run in the order they were made, and opening, ending,
 * waiting and shutdown all rely on that. The worker holds the running session in m_current and
 * ended ones in m_unwritten until the database has them. Its results go back as calls posted to
 * the recorder, which emits the signals in its own thread.
 */
#include "playhistory/play_recorder.h"

#include "playhistory/play_history.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <deque>

namespace vorlane {

// The writes, in the recorder's thread, in the order they were asked for.
class PlayRecorder::Worker : public QObject {
public:
    Worker(PlayRecorder* recorder, QString path) : m_recorder(recorder), m_path(std::move(path)) {}

    void open() {
        if (!m_history.open(m_path)) {
            report(m_history.errorString());
            return;
        }
        // Runs ahead of any start(), because open() is the first call posted to the worker.
        m_history.closeAbandonedSessions(&PlayHistory::isOwnerAlive);
    }

    void start(const PlaySession& session) {
        // Kept before any write is tried, so that end() still has the session's details when the
        // database cannot be opened or the insert fails.
        m_current = Pending{session, std::nullopt};
        if (!tryOpen()) return;
        // Sessions left over from earlier failures go in before the new row.
        flush();
        if (const auto id = m_history.beginSession(session)) {
            m_current->id = id;
            succeeded();
        } else {
            report(m_history.errorString());
        }
    }

    void end(SessionEnding ending, int exitCode, qint64 durationMs) {
        if (!m_current) return;
        Pending done = *m_current;
        m_current.reset();
        done.session.ending = ending;
        done.session.exitCode = exitCode;
        done.session.durationMs = durationMs;
        m_unwritten.push_back(done);
        if (tryOpen()) flush();
    }

private:
    struct Pending {
        PlaySession session;
        std::optional<qint64> id;  // the open row, once written
    };

    bool tryOpen() {
        if (m_history.isOpen()) return true;
        if (m_history.open(m_path)) return true;
        report(m_history.errorString());
        return false;
    }

    // Completes the sessions that ended, in order; stops at the first that
    // cannot be written (it is tried again with the next write).
    void flush() {
        while (!m_unwritten.empty()) {
            const Pending& p = m_unwritten.front();
            // A session with row 7 is completed by endSession(7, ...); one whose start was never
            // written has no id and goes in whole, start and end together.
            const bool ok =
                p.id ? m_history.endSession(*p.id, p.session.ending, p.session.exitCode, p.session.durationMs)
                     : m_history.addSession(p.session);
            if (!ok) {
                report(m_history.errorString());
                return;
            }
            // `p` refers to the front entry, which pop_front() destroys, so the game is copied
            // first.
            const LaunchSubject game = p.session.game;
            m_unwritten.pop_front();
            succeeded();
            QMetaObject::invokeMethod(m_recorder, [r = m_recorder, game] { emit r->sessionRecorded(game); });
        }
    }

    void succeeded() { m_reported = false; }
    void report(const QString& message) {
        if (m_reported) return;
        m_reported = true;
        QMetaObject::invokeMethod(m_recorder, [r = m_recorder, message] { emit r->problemOccurred(message); });
    }

    PlayRecorder* m_recorder;
    QString m_path;
    PlayHistory m_history;
    std::optional<Pending> m_current;
    std::deque<Pending> m_unwritten;
    bool m_reported = false;
};

PlayRecorder::Clock PlayRecorder::systemClock() {
    // Shared, so that the timer outlives this call and copies of the Clock read the same one.
    auto steady = std::make_shared<QElapsedTimer>();
    steady->start();
    return {[] { return QDateTime::currentMSecsSinceEpoch(); }, [steady] { return steady->elapsed(); }};
}

PlayRecorder::PlayRecorder(const QString& path, QObject* parent, Clock clock)
    : QObject(parent), m_clock(std::move(clock)), m_thread(std::make_unique<QThread>()) {
    // Made without a parent, since Qt does not move an object that has one to another thread.
    m_worker = new Worker(this, path);
    m_worker->moveToThread(m_thread.get());
    connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->setObjectName(QStringLiteral("play history"));
    m_thread->start();
    // Posted rather than called, because a PlayHistory belongs to the thread that opens it.
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->open(); });
}

PlayRecorder::~PlayRecorder() {
    if (m_playing) gameStopped();
    // After the writes asked for: quit() itself would leave them unrun.
    QMetaObject::invokeMethod(m_worker, [t = m_thread.get()] { t->quit(); });
    // The worker posts to this object, so it must be finished before the members go. A statement
    // waiting for another program's lock can hold this up.
    m_thread->wait();
}

void PlayRecorder::gameStarted(const LaunchSubject& game, const QString& emulatorKind, const QString& emulatorVersion) {
    if (m_playing) gameStopped();
    PlaySession s;
    s.game = game;
    s.emulatorKind = emulatorKind;
    s.emulatorVersion = emulatorVersion;
    s.startedUtcMs = m_clock.utcMs();
    m_startedMonotonic = m_clock.monotonicMs();
    m_playing = true;
    QMetaObject::invokeMethod(m_worker, [w = m_worker, s] { w->start(s); });
}

void PlayRecorder::gameEnded(int exitCode, bool crashed) {
    endSession(int(crashed ? SessionEnding::Crashed : SessionEnding::Exited), exitCode);
}

void PlayRecorder::gameStopped() { endSession(int(SessionEnding::Stopped), 0); }

void PlayRecorder::endSession(int ending, int exitCode) {
    if (!m_playing) return;
    // Cleared first, so that of gameStopped() followed by gameEnded() only the first counts.
    m_playing = false;
    // From 1000 to 61000 on the steady clock gives 60000 ms. A negative difference becomes 0, as
    // -1 means a duration that is not known.
    const qint64 duration = qMax<qint64>(0, m_clock.monotonicMs() - m_startedMonotonic);
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker, ending, exitCode, duration] { w->end(SessionEnding(ending), exitCode, duration); });
}

bool PlayRecorder::waitUntilWritten(int timeoutMs) {
    // Shared with the posted call, which may run after this function has timed out and returned.
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(m_worker, [done] { done->release(); });
    return done->tryAcquire(1, timeoutMs);
}

}  // namespace vorlane
