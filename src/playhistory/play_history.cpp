/*
 * Records play sessions in an SQLite file and keeps running totals per game, which triggers update
 * together with each inserted session or changed duration. open() comes first: it sets a damaged
 * file aside, brings the schema up to date and restores dropped objects, and until it succeeds the
 * other methods return failure or empty results. A running session is stored as open under this
 * process's owner mark; endSession() completes it, or closeAbandonedSessions() does once the owner
 * is gone. The connection is held by name, and each method fetches it from Qt by that name.
 */
#include "playhistory/play_history.h"

#include "catalogue/catalogue_store.h"
#include "platform/files.h"

#include <unistd.h>
#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <array>

namespace vorlane {

namespace {

// The schema's objects as each version made them. A migration runs once, in
// a transaction with its user_version; repairSchema() makes any of the
// current objects again that a person dropped by hand.
struct SchemaObject {
    // Has to equal the name inside `sql`, because repairSchema() compares it with the names in
    // sqlite_master.
    const char* name;
    const char* sql;
};

// The order counts: a table comes before the indexes and triggers on it. IF NOT EXISTS lets the
// same statements serve the migration and the repair. An open session adds 1 to the sessions and 0
// to known_ms; when its duration goes from NULL to 90000, session_completed adds the 90000. A
// correction from 90000 to 60000 would take 30000 off again.
constexpr std::array<SchemaObject, 6> kSchemaV1 = {{
    {"session",
     "CREATE TABLE IF NOT EXISTS session ("
     " id INTEGER PRIMARY KEY,"
     " system TEXT NOT NULL,"
     " software TEXT NOT NULL DEFAULT '',"
     " emulator_kind TEXT NOT NULL DEFAULT '',"
     " emulator_version TEXT NOT NULL DEFAULT '',"
     " started_utc INTEGER NOT NULL,"
     " duration_ms INTEGER,"
     " ending TEXT NOT NULL DEFAULT 'open',"
     " exit_code INTEGER NOT NULL DEFAULT 0,"
     " owner TEXT NOT NULL DEFAULT '')"},
    {"session_by_game", "CREATE INDEX IF NOT EXISTS session_by_game ON session(system, software, started_utc)"},
    // The few open sessions, found at start without reading the others.
    {"session_open", "CREATE INDEX IF NOT EXISTS session_open ON session(owner) WHERE ending = 'open'"},
    {"totals",
     "CREATE TABLE IF NOT EXISTS totals ("
     " system TEXT NOT NULL,"
     " software TEXT NOT NULL,"
     " sessions INTEGER NOT NULL,"
     " known_ms INTEGER NOT NULL,"
     " last_started INTEGER NOT NULL,"
     " PRIMARY KEY (system, software)) WITHOUT ROWID"},
    {"session_added",
     "CREATE TRIGGER IF NOT EXISTS session_added AFTER INSERT ON session BEGIN"
     " INSERT INTO totals (system, software, sessions, known_ms, last_started)"
     " VALUES (NEW.system, NEW.software, 1, MAX(COALESCE(NEW.duration_ms, 0), 0), NEW.started_utc)"
     " ON CONFLICT (system, software) DO UPDATE SET sessions = sessions + 1,"
     " known_ms = known_ms + excluded.known_ms, last_started = MAX(last_started, excluded.last_started);"
     " END"},
    {"session_completed",
     "CREATE TRIGGER IF NOT EXISTS session_completed AFTER UPDATE OF duration_ms ON session BEGIN"
     " UPDATE totals SET known_ms = known_ms - MAX(COALESCE(OLD.duration_ms, 0), 0)"
     " + MAX(COALESCE(NEW.duration_ms, 0), 0)"
     " WHERE system = NEW.system AND software = NEW.software;"
     " END"},
}};

// What rebuilds the totals from the sessions (after the table was dropped).
constexpr const char* kRebuildTotals =
    "INSERT INTO totals (system, software, sessions, known_ms, last_started)"
    " SELECT system, software, COUNT(*), SUM(MAX(COALESCE(duration_ms, 0), 0)), MAX(started_utc)"
    " FROM session GROUP BY system, software";

// SQLite's result codes that say the file is no database of its own.
bool isDamage(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    // Only these codes let open() move the file aside. A locked or unreadable file has other codes
    // and must stay where it is.
    return code == QLatin1String("26") || code == QLatin1String("11");  // SQLITE_NOTADB, SQLITE_CORRUPT
}

// BEGIN IMMEDIATE takes the write lock at once (waiting for it under the
// busy timeout): a deferred transaction that reads first could find
// another program's commit in between and fail without waiting.
bool beginWriting(QSqlDatabase& db, QSqlError* error) {
    // After true the caller has to end the transaction with commitWriting() or rollBackWriting();
    // the connection cannot begin another one before that.
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return true;
    *error = q.lastError();
    return false;
}

bool commitWriting(QSqlDatabase& db, QSqlError* error) {
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("COMMIT"))) return true;
    *error = q.lastError();
    // A COMMIT that fails because the file is busy leaves the transaction open, and the next BEGIN
    // on this connection would fail. The error is copied first, since this statement replaces it
    // in the query.
    q.exec(QStringLiteral("ROLLBACK"));
    return false;
}

void rollBackWriting(QSqlDatabase& db) { QSqlQuery(db).exec(QStringLiteral("ROLLBACK")); }

QString nextConnectionName() {
    static QAtomicInteger<int> counter;
    // Qt replaces a connection when another is added under the same name, so two PlayHistory
    // objects in one process need different names.
    return QStringLiteral("vorlane-playhistory-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// Reads by position: the columns have to come in the order of the SELECT in sessions().
PlaySession sessionFrom(const QSqlQuery& q) {
    PlaySession s;
    s.id = q.value(0).toLongLong();
    s.game.system = q.value(1).toString();
    s.game.software = q.value(2).toString();
    s.emulatorKind = q.value(3).toString();
    s.emulatorVersion = q.value(4).toString();
    s.startedUtcMs = q.value(5).toLongLong();
    // NULL means that the duration is not known; -1 stands for it in memory, and addSession() and
    // endSession() turn it back into NULL.
    s.durationMs = q.value(6).isNull() ? -1 : q.value(6).toLongLong();
    // An ending name this program does not know still gives a session, shown as Unknown, instead
    // of dropping the row.
    s.ending = sessionEndingFromName(q.value(7).toString()).value_or(SessionEnding::Unknown);
    s.exitCode = q.value(8).toInt();
    return s;
}

}  // namespace

// These names are stored in the database, and "open" also stands in the SQL of the partial index
// and the updates. Changing one would orphan the rows already written.
QString sessionEndingName(SessionEnding ending) {
    switch (ending) {
    case SessionEnding::Open: return QStringLiteral("open");
    case SessionEnding::Exited: return QStringLiteral("exited");
    case SessionEnding::Crashed: return QStringLiteral("crashed");
    case SessionEnding::Stopped: return QStringLiteral("stopped");
    case SessionEnding::Unknown: break;
    }
    return QStringLiteral("unknown");
}

// Searches with sessionEndingName(), so the names are written in one place. A new ending has to be
// added to this list too, or its rows would read back as Unknown.
std::optional<SessionEnding> sessionEndingFromName(const QString& name) {
    for (SessionEnding e : {SessionEnding::Open, SessionEnding::Exited, SessionEnding::Crashed, SessionEnding::Stopped,
                            SessionEnding::Unknown})
        if (sessionEndingName(e) == name) return e;
    return std::nullopt;
}

QString PlayHistory::defaultPath() {
    return CatalogueStore::applicationSupportFolder() + QStringLiteral("/PlayHistory.sqlite");
}

// The process number alone is not enough, because the system uses numbers again; the start time
// tells two processes with the same number apart. The mark looks like "4321:987654".
QString PlayHistory::currentProcessOwner() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    QByteArray start;
    if (stat.open(QIODevice::ReadOnly)) {
        // Field 22, counted after the command name's closing parenthesis
        // (the name itself may hold spaces).
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // The split starts after ") ", at field 3, so field 22 has the index 22 - 3 = 19. A
        // shorter line gives an empty value.
        start = fields.value(19);
    }
    return QStringLiteral("%1:%2").arg(::getpid()).arg(QString::fromLatin1(start));
}

bool PlayHistory::isOwnerAlive(const QString& owner) {
    const qsizetype colon = owner.indexOf(QLatin1Char(':'));
    // An empty mark, or one without a process number, belongs to nobody.
    if (colon <= 0) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(owner.left(colon)));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // A process that got the same number later has another start time, so the mark's owner counts
    // as gone.
    return QString::fromLatin1(fields.value(19)) == owner.mid(colon + 1);
}

PlayHistory::PlayHistory() : m_connection(nextConnectionName()), m_owner(currentProcessOwner()) {}

PlayHistory::~PlayHistory() { closeConnection(); }

bool PlayHistory::isOpen() const { return m_open; }

void PlayHistory::closeConnection() {
    // Makes a second call harmless: open() calls this before each new start, and the destructor
    // calls it whether or not a connection was made.
    if (!QSqlDatabase::contains(m_connection)) return;
    {
        // The inner scope ends this handle before removeDatabase(), which warns that the
        // connection is still in use while a copy exists. The `false` keeps database() from
        // opening a closed connection just to close it.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

// The result is false in every case, so that a caller can report and leave with one `return
// fail(...)`.
bool PlayHistory::fail(const QString& what, const QSqlError& error) {
    m_error = QStringLiteral("%1: %2").arg(what, error.text());
    return false;
}

bool PlayHistory::openConnection(int busyTimeoutMs, bool readOnly) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (readOnly) {
        // Where nothing can be written (a read-only disk), not even the
        // WAL's index beside the file: read the file as it is.
        db.setDatabaseName(QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"));
        // With URIs on, SQLite reads what follows a "?" as parameters. The path is therefore fully
        // encoded above: a folder name holding "?" would otherwise cut it short.
        options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
    } else {
        db.setDatabaseName(m_path);
    }
    db.setConnectOptions(options);
    // On failure the name stays registered with Qt; the next closeConnection() removes it.
    if (!db.open())
        return fail(QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be opened"),
                    db.lastError());
    m_open = true;
    return true;
}

// True means that the history can be read, not that it can be written: after a failed migration or
// a fall back to reading only, m_error holds the reason although the result is true. Calling it
// again starts over, with the results of the earlier call cleared.
bool PlayHistory::open(const QString& path, int busyTimeoutMs) {
    closeConnection();
    m_path = path;
    m_error.clear();
    m_movedAside.clear();
    m_repaired.clear();
    m_foundVersion = 0;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        m_error = QCoreApplication::translate("vorlane::PlayHistory", "The play history “%1” is not a file.").arg(path);
        return false;
    }
    QDir().mkpath(info.absolutePath());

    bool readOnly = false;
    // Each of the two remedies, reading the file as it is and moving it aside, is used at most
    // once. After both, a third failure returns from inside the loop, so the code below always has
    // a readable database.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!openConnection(busyTimeoutMs, readOnly)) return false;
        QSqlQuery q(QSqlDatabase::database(m_connection));
        // Reading the version reads the file's header: the first place a
        // file that is not a database shows.
        if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next()) {
            // A file SQLite has just created has version 0, which makes migrate() start with
            // version 1.
            m_foundVersion = q.value(0).toInt();
            break;
        }
        // Taken before the query and the connection go, and the connection goes before the file is
        // renamed below.
        const QSqlError error = q.lastError();
        q.finish();
        closeConnection();
        if (!isDamage(error)) {
            // Reading without locks is tried only for an existing file in a folder that cannot be
            // written, where SQLite cannot make its side files. Elsewhere the error is real and is
            // reported.
            if (readOnly || !info.exists() || QFileInfo(info.absolutePath()).isWritable())
                return fail(QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be read"),
                            error);
            readOnly = true;
            continue;
        }
        if (!m_movedAside.isEmpty())
            return fail(QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be read"),
                        error);
        const QString aside = damagedFileName(path);
        // If the file cannot be moved, opening stops here, so the damaged file is neither
        // overwritten nor lost.
        if (!QFile::rename(path, aside)) {
            m_error = QCoreApplication::translate("vorlane::PlayHistory",
                                                  "The damaged play history “%1” could not be moved aside.")
                          .arg(path);
            return false;
        }
        // Its journal belongs to it.
        for (const char* suffix : {"-wal", "-shm"})
            if (QFile::exists(path + QLatin1String(suffix)))
                QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
        // The path is free now, so the next attempt makes a new, empty database there. The name
        // kept here also stops a second move.
        m_movedAside = aside;
    }

    if (readOnly) {
        m_error =
            QCoreApplication::translate("vorlane::PlayHistory", "The play history “%1” can only be read.").arg(path);
        return true;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection));
    // WAL lets readers and one writer work at once, across processes; each
    // commit then needs no sync of the main file (NORMAL keeps it safe
    // against a crash of the program, and costs a fraction of FULL).
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (m_foundVersion > kSchemaVersion) return true;  // a later Vorlane's: read what it can
    if (!migrate()) return true;                       // read-only or locked: reads still work
    // The result is not used: a failed repair leaves its reason in m_error, and the history stays
    // open for what still works.
    repairSchema();
    return true;
}

// Each version is a transaction of its own, so a crash between two steps leaves the file at a
// finished version and the next start goes on from there. Another process may run the same step
// between reading the version and getting the lock; IF NOT EXISTS then leaves its objects alone.
bool PlayHistory::migrate() {
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    const QString what = QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be updated");
    for (int version = m_foundVersion + 1; version <= kSchemaVersion; ++version) {
        QSqlError error;
        if (!beginWriting(db, &error)) return fail(what, error);
        QSqlQuery q(db);
        bool ok = true;
        if (version == 1)
            for (const SchemaObject& o : kSchemaV1) ok = ok && q.exec(QString::fromLatin1(o.sql));
        // user_version belongs to the transaction, so a rollback takes it back together with the
        // tables. `ok &&` skips the statements after a failure, which keeps lastError() that of
        // the failed one.
        ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        if (!ok) {
            error = q.lastError();
            rollBackWriting(db);
            return fail(what, error);
        }
        if (!commitWriting(db, &error)) return fail(what, error);
    }
    return true;
}

bool PlayHistory::repairSchema() {
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    QSqlQuery q(db);
    QStringList present;
    // Looks without the write lock, so that a normal start with a complete schema does not wait
    // for other writers.
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master"))) return false;
    while (q.next()) present << q.value(0).toString();
    QStringList missing;
    for (const SchemaObject& o : kSchemaV1)
        if (!present.contains(QLatin1String(o.name))) missing << QString::fromLatin1(o.name);
    if (missing.isEmpty()) return true;
    QSqlError error;
    if (!beginWriting(db, &error))
        return fail(QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be repaired"),
                    error);
    bool ok = true;
    // Walks the schema's own order, because dropping a table by hand also drops its indexes and
    // triggers: without `session`, they are missing as well and need the table first.
    for (const SchemaObject& o : kSchemaV1)
        if (missing.contains(QLatin1String(o.name))) ok = ok && q.exec(QString::fromLatin1(o.sql));
    // Filled in the transaction that makes the table, so no other program can add a session in
    // between and have it counted twice. Sessions of 60000 ms and of unknown length give 2
    // sessions and 60000 ms.
    if (ok && missing.contains(QLatin1String("totals"))) ok = q.exec(QString::fromLatin1(kRebuildTotals));
    if (!ok) {
        error = q.lastError();
        rollBackWriting(db);
        return fail(QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be repaired"),
                    error);
    }
    if (!commitWriting(db, &error))
        return fail(QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be repaired"),
                    error);
    // Set only after the commit, so it names objects that were really restored.
    m_repaired = missing;
    return true;
}

std::optional<qint64> PlayHistory::beginSession(const PlaySession& session) {
    PlaySession open = session;
    // Whatever the caller put in these two fields is replaced: a session that has just begun has
    // no length and no ending.
    open.durationMs = -1;
    open.ending = SessionEnding::Open;
    qint64 id = 0;
    if (!addSession(open, &id)) return std::nullopt;
    return id;
}

bool PlayHistory::addSession(const PlaySession& s, qint64* id) {
    if (!m_open) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral(
        "INSERT INTO session (system, software, emulator_kind, emulator_version, started_utc, duration_ms,"
        " ending, exit_code, owner) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(s.game.system);
    // A null QString is bound as NULL, which the NOT NULL columns refuse; their DEFAULT '' helps
    // only when a column is left out of the INSERT. An empty string that is not null is bound
    // instead.
    q.addBindValue(s.game.software.isNull() ? QString(QLatin1String("")) : s.game.software);
    q.addBindValue(s.emulatorKind.isNull() ? QString(QLatin1String("")) : s.emulatorKind);
    q.addBindValue(s.emulatorVersion.isNull() ? QString(QLatin1String("")) : s.emulatorVersion);
    q.addBindValue(s.startedUtcMs);
    // A null variant of an integer type stores NULL, so an unknown length adds nothing to the
    // totals.
    q.addBindValue(s.durationMs < 0 ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(s.durationMs));
    q.addBindValue(sessionEndingName(s.ending));
    q.addBindValue(s.exitCode);
    // Only an open session carries an owner; for a finished one there is nothing left to watch
    // over.
    q.addBindValue(s.ending == SessionEnding::Open ? m_owner : QString(QLatin1String("")));
    // One statement is one transaction: the row and its totals together.
    if (!q.exec())
        return fail(QCoreApplication::translate("vorlane::PlayHistory", "The session could not be recorded"),
                    q.lastError());
    if (id) *id = q.lastInsertId().toLongLong();
    return true;
}

// The condition on 'open' lets the first ending win: a second call, or one after another process
// closed the session, changes no row and still returns true. Writing duration_ms fires
// session_completed, which brings the totals up to date in the same statement.
bool PlayHistory::endSession(qint64 id, SessionEnding ending, int exitCode, qint64 durationMs) {
    if (!m_open) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral(
        "UPDATE session SET ending = ?, exit_code = ?, duration_ms = ?, owner = '' WHERE id = ? AND ending = 'open'"));
    q.addBindValue(sessionEndingName(ending));
    q.addBindValue(exitCode);
    q.addBindValue(durationMs < 0 ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(durationMs));
    q.addBindValue(id);
    if (!q.exec())
        return fail(QCoreApplication::translate("vorlane::PlayHistory", "The session could not be completed"),
                    q.lastError());
    return true;
}

// Returns the number of sessions closed, or -1 on failure. `isAlive` is asked once per distinct
// owner and not for this process's own mark, so the sessions running here stay open.
int PlayHistory::closeAbandonedSessions(const std::function<bool(const QString&)>& isAlive) {
    if (!m_open) return -1;
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT DISTINCT owner FROM session WHERE ending = 'open'"))) {
        fail(QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be read"), q.lastError());
        return -1;
    }
    QStringList gone;
    while (q.next()) {
        const QString owner = q.value(0).toString();
        if (owner != m_owner && !isAlive(owner)) gone << owner;
    }
    // Ends the read before the updates use the same query, so that no open cursor holds its
    // snapshot.
    q.finish();
    int closed = 0;
    for (const QString& owner : std::as_const(gone)) {
        // duration_ms is left alone, so the length stays unknown: the session still counts, with
        // no time added. Each owner is a transaction of its own, so those already closed stay
        // closed if a later one fails.
        q.prepare(
            QStringLiteral("UPDATE session SET ending = 'unknown', owner = '' WHERE ending = 'open' AND owner = ?"));
        q.addBindValue(owner);
        if (!q.exec()) {
            fail(QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be updated"),
                 q.lastError());
            return -1;
        }
        closed += q.numRowsAffected();
    }
    return closed;
}

bool PlayHistory::forget(const LaunchSubject& game) {
    if (!m_open) return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    const QString what = QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be changed");
    QSqlError error;
    if (!beginWriting(db, &error)) return fail(what, error);
    QSqlQuery q(db);
    bool ok = true;
    // No trigger follows a DELETE, so the totals row has to go in the same transaction. Deleting
    // the sessions alone would leave the old figures standing.
    for (const char* table : {"session", "totals"}) {
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE system = ? AND software = ?").arg(QLatin1String(table)));
        q.addBindValue(game.system);
        // The same change from null to empty as in addSession(): in SQL, `software = NULL` matches
        // no row. An empty software matches the machine's own sessions, not those of its software.
        q.addBindValue(game.software.isNull() ? QString(QLatin1String("")) : game.software);
        ok = ok && q.exec();
    }
    if (!ok) {
        error = q.lastError();
        rollBackWriting(db);
        return fail(what, error);
    }
    return commitWriting(db, &error) || fail(what, error);
}

bool PlayHistory::forgetAll() {
    if (!m_open) return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    const QString what = QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be changed");
    QSqlError error;
    if (!beginWriting(db, &error)) return fail(what, error);
    QSqlQuery q(db);
    // Stops at the first failure, so lastError() belongs to it, and the rollback brings back what
    // the first DELETE removed.
    if (!q.exec(QStringLiteral("DELETE FROM session")) || !q.exec(QStringLiteral("DELETE FROM totals"))) {
        error = q.lastError();
        rollBackWriting(db);
        return fail(what, error);
    }
    return commitWriting(db, &error) || fail(what, error);
}

// An empty system asks for the sessions of every game, and a limit of 0 or less for no limit. The
// result runs from the oldest to the newest.
std::vector<PlaySession> PlayHistory::sessions(const LaunchSubject& game, int limit) const {
    std::vector<PlaySession> result;
    if (!m_open) return result;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.setForwardOnly(true);
    QString sql = QStringLiteral(
        "SELECT id, system, software, emulator_kind, emulator_version, started_utc, duration_ms, ending, exit_code"
        " FROM session");
    if (!game.system.isEmpty()) sql += QStringLiteral(" WHERE system = ? AND software = ?");
    // Newest first, so that LIMIT keeps the latest sessions; the reversal below restores the order
    // of time. Starts 10, 20, 30 with limit 2 are read as 30, 20 and returned as 20, 30. The id
    // settles equal start times.
    sql += QStringLiteral(" ORDER BY started_utc DESC, id DESC");
    if (limit > 0) sql += QStringLiteral(" LIMIT %1").arg(limit);
    q.prepare(sql);
    if (!game.system.isEmpty()) {
        q.addBindValue(game.system);
        q.addBindValue(game.software.isNull() ? QString(QLatin1String("")) : game.software);
    }
    if (!q.exec()) {
        m_error = QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be read: %1")
                      .arg(q.lastError().text());
        return result;
    }
    while (q.next()) result.push_back(sessionFrom(q));
    std::reverse(result.begin(), result.end());
    return result;
}

// An empty result can also mean a closed history or a failed read; only the failed read sets
// m_error here.
std::vector<PlayTotals> PlayHistory::totals() const {
    std::vector<PlayTotals> result;
    if (!m_open) return result;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT system, software, sessions, known_ms, last_started FROM totals ORDER BY system, software"))) {
        m_error = QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be read: %1")
                      .arg(q.lastError().text());
        return result;
    }
    while (q.next())
        result.push_back({{q.value(0).toString(), q.value(1).toString()},
                          {q.value(2).toInt(), q.value(3).toLongLong(), q.value(4).toLongLong()}});
    return result;
}

PlayFiguresTable PlayHistory::machineFigures() const {
    PlayFiguresTable table;
    if (!m_open) return table;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.setForwardOnly(true);
    // Takes only the rows without software, so the time spent on a machine's software is not part
    // of its figures here.
    if (!q.exec(QStringLiteral("SELECT system, sessions, known_ms, last_started FROM totals WHERE software = ''"))) {
        m_error = QCoreApplication::translate("vorlane::PlayHistory", "The play history could not be read: %1")
                      .arg(q.lastError().text());
        return table;
    }
    while (q.next())
        table.insert(q.value(0).toString(), {q.value(1).toInt(), q.value(2).toLongLong(), q.value(3).toLongLong()});
    return table;
}

PlayFigures PlayHistory::figures(const LaunchSubject& game) const {
    if (!m_open) return {};
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("SELECT sessions, known_ms, last_started FROM totals WHERE system = ? AND software = ?"));
    q.addBindValue(game.system);
    q.addBindValue(game.software.isNull() ? QString(QLatin1String("")) : game.software);
    // A game without sessions, a failed read and a closed history give the same default figures,
    // and m_error is not set. The two columns are the table's primary key, so there is at most one
    // row.
    if (!q.exec() || !q.next()) return {};
    return {q.value(0).toInt(), q.value(1).toLongLong(), q.value(2).toLongLong()};
}

}  // namespace vorlane
