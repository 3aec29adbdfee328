// The game table's icons: holding the down arrow through the table with an
// icons folder of 40,000 sets, against the same table without icons (every
// frame's main-thread time: the key, the events that arrived meanwhile,
// among them decoded icons, and the repaint), and the memory 40,000 decoded
// icons take above the table without them.
//
// usage: icon_bench [--rows N] [--repeat-ms MS] [--icons N]

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/game_table_controller.h"
#include "catalogue/game_table_model.h"
#include "media/game_icons.h"
#include "platform/null_platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vorlane;

namespace {

QString setName(int i) { return QStringLiteral("g%1").arg(i, 5, 10, QLatin1Char('0')); }

// A 32 x 32 icon of 32-bit pixels with a mask (as most of a collection's are).
QByteArray iconBytes(quint32 seed) {
    QRandomGenerator rng(seed);
    const int side = 32, stride = side * 4, maskStride = 4;
    QByteArray b(6 + 16 + 40 + (stride + maskStride) * side, '\0');
    auto u16 = [&b](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    auto u32 = [&b](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    u16(2, 1);
    u16(4, 1);
    b[6] = char(side), b[7] = char(side);
    u16(10, 1);
    u16(12, 32);
    u32(14, quint32(b.size() - 22));
    u32(18, 22);
    u32(22, 40);
    u32(26, side);
    u32(30, side * 2);
    u16(34, 1);
    u16(36, 32);
    for (int i = 0; i < side * side; ++i) u32(62 + i * 4, 0xff000000u | (rng.generate() & 0xffffff));
    return b;
}

double rssMiB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? double(parts[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

struct Frames {
    std::vector<double> ms;
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    double percentile(int p) const {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * size_t(p) / 100)];
    }
    double mean() const {
        double s = 0;
        for (double v : ms) s += v;
        return ms.empty() ? 0 : s / double(ms.size());
    }
};

// Holds the down arrow from `firstRow` for `rows` rows, one key every
// `repeatMs` (the keyboard's repeat), timing each frame: the key, then the
// events that came meanwhile (decoded icons among them) and the repaint they
// ask for, in one pass of the event loop as the application has it.
Frames holdDown(QTableView& table, int firstRow, int rows, int repeatMs) {
    table.selectRow(firstRow);
    table.scrollTo(table.model()->index(firstRow, 0));
    QCoreApplication::processEvents();
    table.viewport()->repaint();
    Frames f;
    QElapsedTimer t;
    for (int i = 0; i < rows; ++i) {
        t.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&table, &press);
        QCoreApplication::processEvents();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        f.ms.push_back(ms);
        if (ms < repeatMs) QThread::usleep((unsigned long)((repeatMs - ms) * 1000));
    }
    return f;
}

void print(const char* name, const Frames& f) {
    std::printf("%-22s mean %6.3f ms  p99 %6.3f  max %6.3f  (%zu frames)\n", name, f.mean(), f.percentile(99), f.max(),
                f.ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is known
    int rows = 1000, repeatMs = 30, iconCount = 40000;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--rows")) rows = args[++i].toInt();
        else if (args[i] == QLatin1String("--repeat-ms")) repeatMs = args[++i].toInt();
        else if (args[i] == QLatin1String("--icons")) iconCount = args[++i].toInt();
    }
    QTemporaryDir tmp;
    // The catalogue: one record a set.
    std::vector<GameRecord> records;
    for (int i = 0; i < iconCount; ++i) {
        GameRecord r;
        r.romid = r.parentid = setName(i);
        r.title = QStringLiteral("Game number %1 (World)").arg(i);
        r.year = QString::number(1980 + i % 25);
        r.oem = QStringLiteral("Maker %1").arg(i % 40);
        r.status = QStringLiteral("good");
        records.push_back(r);
    }
    const QString catalogueFile = tmp.filePath(QStringLiteral("Vorlane.xml"));
    QString uuid;
    if (!writeCatalogueFile(catalogueFile, records, uuid)) {
        std::fprintf(stderr, "could not write the catalogue\n");
        return 1;
    }
    // The icons: 64 different files, each under many set names (hard links).
    const QString icons = tmp.filePath(QStringLiteral("icons"));
    QDir().mkpath(icons);
    for (int i = 0; i < 64; ++i) {
        QFile f(tmp.filePath(QStringLiteral("source%1.ico").arg(i)));
        if (!f.open(QIODevice::WriteOnly) || f.write(iconBytes(quint32(i))) <= 0) return 1;
    }
    for (int i = 0; i < iconCount; ++i) {
        const QByteArray from = QFile::encodeName(tmp.filePath(QStringLiteral("source%1.ico").arg(i % 64)));
        const QByteArray to = QFile::encodeName(icons + QLatin1Char('/') + setName(i) + QStringLiteral(".ico"));
        if (::link(from.constData(), to.constData()) != 0) {
            std::perror("link");
            return 1;
        }
    }

    NullPlatform platform;
    SettingsStore settings(tmp.filePath(QStringLiteral("settings.conf")), platform);
    installInitialValues(settings);
    CatalogueStore store;
    store.setSortKey(QStringLiteral("romid"));
    if (store.open(catalogueFile) != CatalogueStore::OpenResult::Opened) {
        std::fprintf(stderr, "could not open the catalogue: %s\n", qPrintable(store.errorString()));
        return 1;
    }
    QTableView table;
    GameTableController controller(&table, &store, settings);
    table.resize(900, 640);
    table.show();
    QCoreApplication::processEvents();
    const double rssTable = rssMiB();
    std::printf("%d sets, %d icon files; holding the down arrow through %d rows, a key every %d ms\n", iconCount,
                iconCount, rows, repeatMs);

    const Frames plain = holdDown(table, 0, rows, repeatMs);
    print("without icons", plain);

    ZipShelf shelf;
    GameIcons gameIcons(shelf);
    controller.model()->setRowIcons(&gameIcons);
    gameIcons.setFolder(icons);
    QElapsedTimer listing;
    listing.start();
    while (!gameIcons.isListed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("icons folder listed in %.0f ms\n", double(listing.elapsed()));
    // Rows never shown before, so every icon is decoded on the way.
    const Frames withIcons = holdDown(table, rows + 100, rows, repeatMs);
    print("with icons (cold)", withIcons);
    std::printf("icons decoded while scrolling: %d\n", gameIcons.decodedCount());
    // The same rows again: every icon kept, only drawn.
    const Frames warm = holdDown(table, rows + 100, rows, repeatMs);
    print("with icons (kept)", warm);

    // Every set's icon decoded and kept.
    controller.model()->setRowIcons(nullptr);
    QElapsedTimer all;
    all.start();
    for (int first = 0; first < iconCount; first += 400) {
        for (int i = first; i < std::min(iconCount, first + 400); ++i) gameIcons.rowIcon(setName(i), QString());
        while (gameIcons.decodedCount() + gameIcons.refusedCount() < std::min(iconCount, first + 400) &&
               all.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    const double rssIcons = rssMiB();
    std::printf("decoded all %d icons in %.0f ms; memory: table %.1f MiB, with the icons %.1f MiB\n",
                gameIcons.decodedCount(), double(all.elapsed()), rssTable, rssIcons);

    std::printf("worst frame with icons / without: %.2f (%.2f ms / %.2f ms); every frame under 16 ms: %s\n",
                withIcons.max() / std::max(plain.max(), 0.001), withIcons.max(), plain.max(),
                withIcons.max() < 16.0 ? "yes" : "no");
    std::printf("mean frame with icons / without: %.2f cold, %.2f kept\n",
                withIcons.mean() / std::max(plain.mean(), 0.001), warm.mean() / std::max(plain.mean(), 0.001));
    std::printf("memory above the table without icons: %.1f MiB = %.2f of the 100 MiB allowed\n", rssIcons - rssTable,
                (rssIcons - rssTable) / 100.0);
    return 0;
}
