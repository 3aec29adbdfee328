#pragma once
// The play history: one row per session (what was played, with which
// emulator, when, for how long, how it ended) in an SQLite database in the
// data folder, through Qt's SQL module. The database runs in WAL mode with a
// busy timeout, so that several copies of Vorlane and vorlane-tool read and
// write it at once; every change is one transaction, so a failed write
// (a full disk, a read-only file) leaves nothing half-written.
//
// A table of totals per game, kept by triggers as sessions are added and
// completed, gives the figures of every game without going over the
// sessions (a million sessions cost the same to sum up as a hundred).
//
// The file carries its schema version (PRAGMA user_version); opening runs
// the migrations from the version found to kSchemaVersion in order, puts
// back tables or triggers someone dropped by hand, and moves a file that is
// not a database aside to "<name>.damaged" before starting a new one.
//
// One object is one connection and belongs to the thread that opened it.

#include "catalogue/play_figures.h"
#include "emulator/launch_plan.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace vorlane {

// How a session ended.
enum class SessionEnding {
    Open,     // the game is still running (or its Vorlane has not said yet)
    Exited,   // the emulator ended by itself; exitCode is its status
    Crashed,  // the emulator was ended by a signal; exitCode is its number
    Stopped,  // Vorlane stopped the emulator (another launch, quit)
    Unknown,  // its Vorlane went away while the game ran: ended, duration unknown
};
// "open", "exited", "crashed", "stopped", "unknown": the database's and
// vorlane-tool's word for each.
QString sessionEndingName(SessionEnding ending);
std::optional<SessionEnding> sessionEndingFromName(const QString& name);

struct PlaySession {
    qint64 id = 0;
    LaunchSubject game;
    QString emulatorKind;     // "SDLMAME"
    QString emulatorVersion;  // "0.251"
    qint64 startedUtcMs = 0;  // UTC, milliseconds since the epoch
    qint64 durationMs = -1;   // -1: open, or not known
    SessionEnding ending = SessionEnding::Open;
    int exitCode = 0;
};

// The totals of one game (a machine, or one software of a list on it).
struct PlayTotals {
    LaunchSubject game;
    PlayFigures figures;
};

class PlayHistory {
public:
    static constexpr int kSchemaVersion = 1;
    // How long a statement waits for another program's lock before it fails.
    static constexpr int kDefaultBusyTimeoutMs = 60000;

    // "<data folder>/PlayHistory.sqlite".
    static QString defaultPath();

    PlayHistory();
    ~PlayHistory();
    PlayHistory(const PlayHistory&) = delete;
    PlayHistory& operator=(const PlayHistory&) = delete;

    // Opens (creating it and its folder when missing) and migrates the
    // database at `path`. A file that is not a database is moved aside first
    // (movedAsidePath() says where). False with errorString() when it cannot
    // be opened at all; a database that opens but cannot be written (read-
    // only, newer schema) opens for reading, and its writes fail.
    bool open(const QString& path, int busyTimeoutMs = kDefaultBusyTimeoutMs);
    bool isOpen() const;
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }
    QString movedAsidePath() const { return m_movedAside; }
    // Tables or triggers that were missing and have been made again.
    QStringList repairedObjects() const { return m_repaired; }
    // The schema version the file had before opening (0: new or empty).
    int foundSchemaVersion() const { return m_foundVersion; }

    // --- writing; false with errorString() on failure, nothing written then ---
    // A new open session; its id, or nothing.
    std::optional<qint64> beginSession(const PlaySession& session);
    // Completes session `id` with its ending, exit code and duration.
    bool endSession(qint64 id, SessionEnding ending, int exitCode, qint64 durationMs);
    // A whole session at once (its id is given back in `id` when not null).
    bool addSession(const PlaySession& session, qint64* id = nullptr);
    // Closes the open sessions whose Vorlane (its owner, as beginSession's
    // `owner` named it) `isAlive` says is gone, as Unknown: ended, duration
    // unknown, still counted. Returns how many, or -1 on failure.
    int closeAbandonedSessions(const std::function<bool(const QString& owner)>& isAlive);
    // Removes every session of exactly `game` (a machine's own sessions
    // leave those of its software), or of all games.
    bool forget(const LaunchSubject& game);
    bool forgetAll();

    // The owner written with the sessions this connection begins
    // (currentProcessOwner() unless set).
    void setOwner(const QString& owner) { m_owner = owner; }
    // This process, as an owner: "PID:START" (its start in clock ticks
    // since boot, so that a later process with the same number differs).
    static QString currentProcessOwner();
    // Whether the process an owner names is still running.
    static bool isOwnerAlive(const QString& owner);

    // --- reading ---
    // The sessions of `game` (every session when its system is ""), in
    // order of their start; at most `limit` of the latest when positive.
    std::vector<PlaySession> sessions(const LaunchSubject& game = {}, int limit = 0) const;
    // The totals of every game that has sessions, from the totals table.
    std::vector<PlayTotals> totals() const;
    // The figures of the machines themselves (not their software), by set name.
    PlayFiguresTable machineFigures() const;
    // The figures of one game (all zero when it was never played).
    PlayFigures figures(const LaunchSubject& game) const;

private:
    bool openConnection(int busyTimeoutMs, bool readOnly);
    void closeConnection();
    bool migrate();
    bool repairSchema();
    bool fail(const QString& what, const class QSqlError& error);

    QString m_connection;
    QString m_path;
    QString m_owner;
    mutable QString m_error;
    QString m_movedAside;
    QStringList m_repaired;
    int m_foundVersion = 0;
    bool m_open = false;
};

}  // namespace vorlane
