// A second program on the play history for the tests:
//   play_history_writer DATABASE SET COUNT   records COUNT sessions of SET
//                                            (each begun, then completed)
//   play_history_writer DATABASE --hold-lock MS
//                                            keeps the write lock MS ms
//                                            (prints "locked" once it has it)

#include "playhistory/play_history.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>

using namespace vorlane;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) return 2;
    const QString path = args[1];
    if (args[2] == QLatin1String("--hold-lock")) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(path);
        if (!db.open()) return 1;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return 1;
        std::puts("locked");
        std::fflush(stdout);
        QThread::msleep(args[3].toULong());
        q.exec(QStringLiteral("COMMIT"));
        return 0;
    }
    PlayHistory history;
    if (!history.open(path)) {
        std::fprintf(stderr, "%s\n", qPrintable(history.errorString()));
        return 1;
    }
    const int count = args[3].toInt();
    for (int i = 0; i < count; ++i) {
        PlaySession s;
        s.game.system = args[2];
        s.emulatorKind = QStringLiteral("SDLMAME");
        s.startedUtcMs = i;
        const auto id = history.beginSession(s);
        if (!id || !history.endSession(*id, SessionEnding::Exited, 0, 10)) {
            std::fprintf(stderr, "session %d: %s\n", i, qPrintable(history.errorString()));
            return 1;
        }
    }
    return 0;
}
