// The play history's three costs, each against a baseline of the same run:
//  1. recording a session at a launch: starting a process alone, and
//     starting it with the session handed to the recorder (limit: 1 ms more);
//  2. sorting the game table by "Last played" over the catalogue, against
//     sorting it by year (limit: 50 ms);
//  3. the window's start with a million sessions in the database, against
//     the start with an empty one (limit: 1.1 times).
// usage: play_history_bench CATALOGUE [RUNS] [SESSIONS]

#include "../bench_timing.h"
#include "app/application.h"
#include "app/main_window_controller.h"
#include "app/program_services.h"
#include "catalogue/catalogue_store.h"
#include "platform/fake_platform.h"
#include "playhistory/play_history.h"
#include "playhistory/play_recorder.h"
#include "settings/settings_fonts.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <random>

using namespace vorlane;

namespace {

// A database of `count` sessions over the catalogue's sets, written in one
// transaction (through the same schema as the application's).
void fillDatabase(const QString& path, const std::vector<GameRecord>& records, int count) {
    {
        PlayHistory h;
        h.open(path);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(path);
    db.open();
    QSqlQuery q(db);
    q.exec(QStringLiteral("BEGIN"));
    q.prepare(
        QStringLiteral("INSERT INTO session (system, software, emulator_kind, emulator_version, started_utc,"
                       " duration_ms, ending, exit_code) VALUES (?, '', 'SDLMAME', '0.251', ?, ?, 'exited', 0)"));
    std::mt19937 random(7);
    for (int i = 0; i < count; ++i) {
        q.addBindValue(records[random() % records.size()].romid);
        q.addBindValue(qint64(1'600'000'000'000) + i * qint64(60'000));
        q.addBindValue(qint64(random() % 3'600'000));
        q.exec();
    }
    q.exec(QStringLiteral("COMMIT"));
    q.finish();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: play_history_bench CATALOGUE [RUNS] [SESSIONS]\n");
        return 2;
    }
    const QString catalogueFile = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const int sessions = argc > 3 ? std::atoi(argv[3]) : 1'000'000;
    FakePlatform platform;
    setPlatform(&platform);
    QTemporaryDir dir;

    // --- 1. recording at a launch -----------------------------------------
    {
        PlayRecorder recorder(dir.filePath("record.sqlite"));
        recorder.waitUntilWritten();
        auto launch = [](QProcess& p) {
            p.start(QStringLiteral("/bin/true"), {});
            p.waitForStarted();
        };
        std::vector<double> plain, recorded;
        for (int i = 0; i < 20 * runs; ++i) {
            QProcess a, b;
            plain.push_back(bench::timeMs([&] { launch(a); }));
            recorded.push_back(bench::timeMs([&] {
                launch(b);
                recorder.gameStarted({QStringLiteral("pong"), {}}, QStringLiteral("SDLMAME"), QStringLiteral("0.251"));
            }));
            a.waitForFinished();
            b.waitForFinished();
            recorder.gameEnded(0, false);
            recorder.waitUntilWritten();
        }
        const double p = bench::median(plain), r = bench::median(recorded);
        std::printf("launch of a process: %.3f ms; with its session recorded: %.3f ms (%.3f ms more, limit 1 ms)\n", p,
                    r, r - p);
        std::printf("ratio: %.3f\n", r / p);
    }

    // --- 2. the "Last played" sort -----------------------------------------
    CatalogueStore store;
    if (store.open(catalogueFile) != CatalogueStore::OpenResult::Opened) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<GameRecord> records = store.records();
    {
        PlayFiguresTable figures;
        std::mt19937 random(3);
        for (const GameRecord& r : records)
            if (random() % 4 == 0)
                figures.insert(r.romid, {int(random() % 50) + 1, qint64(random()), qint64(random())});
        store.setPlayFigures(figures);
        std::vector<double> byYear, byLastPlayed;
        for (int i = 0; i < runs; ++i) {
            store.setSortKey(QStringLiteral("romid"));
            byYear.push_back(bench::timeMs([&] { store.setSortKey(QStringLiteral("year"), false); }));
            store.setSortKey(QStringLiteral("romid"));
            byLastPlayed.push_back(bench::timeMs([&] { store.setSortKey(QStringLiteral("lastplayed"), false); }));
        }
        const double y = bench::median(byYear), l = bench::median(byLastPlayed);
        std::printf("sort of %d rows by year: %.1f ms; by last played: %.1f ms (limit 50 ms)\n", store.arrangedCount(),
                    y, l);
        std::printf("ratio: %.2f\n", l / y);
    }

    // --- 3. the start over a million sessions --------------------------------
    const QString emptyHome = dir.filePath("empty"), fullHome = dir.filePath("full");
    for (const QString& home : {emptyHome, fullHome}) {
        QDir().mkpath(home + "/Vorlane");
        QFile::copy(catalogueFile, home + "/Vorlane/Vorlane.xml");
    }
    std::printf("writing %d sessions...\n", sessions);
    std::fflush(stdout);
    fillDatabase(fullHome + "/Vorlane/PlayHistory.sqlite", records, sessions);
    auto start = [&](const QString& home) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home));
        SettingsStore settings(dir.filePath("start.conf"), platform);
        installInitialValues(settings, screenInitialFonts());
        // The play columns show: the figures are needed at once.
        settings.setString(Key::playColumns, QStringLiteral("lastplayed,playcount,playtime"));
        return bench::timeMs([&] {
            ProgramServices services;
            Application application(settings, platform, services);
            application.prepareWindows();
            QMainWindow* w = application.mainWindow().window();
            w->resize(1200, 800);
            w->show();
            if (!QTest::qWaitForWindowExposed(w)) std::fprintf(stderr, "the window was not shown\n");
            QCoreApplication::processEvents();
        });
    };
    start(emptyHome);  // warm the page cache and the fonts
    start(fullHome);
    std::vector<double> empty, full;
    for (int i = 0; i < runs; ++i) {
        empty.push_back(start(emptyHome));
        full.push_back(start(fullHome));
    }
    const double e = bench::median(empty), f = bench::median(full);
    std::printf("start with an empty play history: %.0f ms; with %d sessions: %.0f ms\n", e, sessions, f);
    std::printf("ratio: %.2f (limit 1.1)\n", f / e);
    return 0;
}
