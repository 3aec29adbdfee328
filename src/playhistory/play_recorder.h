#pragma once
// Writes the sessions of game launches into the play history without
// holding up the launch: gameStarted() and gameEnded() take the time and
// hand the write to a thread of its own with its own connection, so a
// database that another program keeps locked, or a slow disk, never delays
// the emulator's start. A session whose row could not be written stays in
// memory and is written with the next one that can be; the first failure
// after a success is said once (problemOccurred).
//
// The session's length comes from a steady clock, so a change of the wall
// clock while a game runs (a jump backwards) changes its start time's
// neighbours, never its duration.

#include "emulator/launch_plan.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QThread;

namespace vorlane {

class PlayRecorder : public QObject {
    Q_OBJECT
public:
    struct Clock {
        std::function<qint64()> utcMs;        // wall clock, ms since the epoch (UTC)
        std::function<qint64()> monotonicMs;  // steady clock, ms
    };
    static Clock systemClock();

    // Opens `path` in its own thread and closes the sessions that a Vorlane
    // which is gone left open (ended, duration unknown).
    explicit PlayRecorder(const QString& path, QObject* parent = nullptr, Clock clock = systemClock());
    // Ends a game still running as stopped, writes what is left and stops
    // the thread.
    ~PlayRecorder() override;

    // A game's process has started.
    void gameStarted(const LaunchSubject& game, const QString& emulatorKind, const QString& emulatorVersion);
    // It ended by itself (`crashed`: by a signal, whose number is `exitCode`).
    void gameEnded(int exitCode, bool crashed);
    // Vorlane stopped it (or lost sight of it).
    void gameStopped();

    // Waits until every write asked for so far has been tried (tests, the
    // tool). False when that took longer than `timeoutMs`.
    bool waitUntilWritten(int timeoutMs = 30000);

signals:
    // A write failed: once, until a write succeeds again.
    void problemOccurred(const QString& message);
    // A session of `game` was completed in the database: its figures changed.
    void sessionRecorded(const vorlane::LaunchSubject& game);

private:
    class Worker;
    void endSession(int ending, int exitCode);

    Clock m_clock;
    std::unique_ptr<QThread> m_thread;
    Worker* m_worker = nullptr;  // lives in m_thread
    bool m_playing = false;
    qint64 m_startedMonotonic = 0;
};

}  // namespace vorlane
