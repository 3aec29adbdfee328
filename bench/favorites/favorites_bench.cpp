// Times opening a favorites file of 100,000 entries against parsing the same
// file with plain libplist (the parser underneath): reading into the list
// with its title order, reading into the favorites window's table, showing
// the window (first paint of the table) and re-sorting by the other title;
// then reading the same list as a binary property list against parsing that.
//
// favorites_bench [--entries N] [--runs N]

#include "../bench_timing.h"
#include "favorites/favorites_file.h"
#include "favorites/favorites_list.h"
#include "favorites/favorites_window_controller.h"
#include "media/aspect_view.h"
#include "media/picture_loader.h"
#include "media/zip_archive.h"
#include "platform/null_platform.h"
#include "platform/plist_reader.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <plist/plist.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vorlane;
using bench::median;
using bench::timeMs;

namespace {

// Makes entries with unique ids, each its own parent. The three English words allow only 4096
// combinations, so the entry's number is added to keep those titles apart. The Japanese titles
// have no number and just 512 combinations: in 100,000 entries each comes up about 195 times, so
// sorting by them meets many equal titles.
QVariantList makeEntries(int count) {
    static const char* words[] = {"Street", "Fighter", "Dragon", "Star",  "Force",  "Galaxy", "Turbo", "Ninja",
                                  "Space",  "Battle",  "Rally",  "Tiger", "Puzzle", "Bubble", "Magic", "Quest"};
    static const char* jp[] = {"ストリート", "ファイター", "ドラゴン", "スター", "銀河", "忍者", "宇宙", "麻雀"};
    // The fixed seed makes the same list for the same number of entries, so runs can be compared.
    QRandomGenerator rng(20261218);
    QVariantList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString en, ja;
        for (int w = 0; w < 3; ++w) {
            // The bounds 16 and 8 are the lengths of the two tables above and have to change with
            // them. Each English word brings its own space, so the number follows as in "Star
            // Force Ninja 12".
            en += QString::fromLatin1(words[rng.bounded(16)]) + QLatin1Char(' ');
            ja += QString::fromUtf8(jp[rng.bounded(8)]);
        }
        const QString set = QStringLiteral("set%1").arg(i);
        list << QVariantMap{{QStringLiteral("romid"), set},
                            {QStringLiteral("parentid"), set},
                            {QStringLiteral("titleEn"), en + QString::number(i)},
                            {QStringLiteral("titleJp"), ja},
                            {QStringLiteral("year"), QString::number(1978 + rng.bounded(30))},
                            {QStringLiteral("oem"), QStringLiteral("Maker %1").arg(rng.bounded(200))}};
    }
    return list;
}

}  // namespace

// Exits with 1 only when the test file cannot be written; the ratios are printed without a limit
// to pass or fail.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int entries = 100000, runs = 5;
    const QStringList args = app.arguments();
    // An option needs a value behind it, so one at the very end is ignored. The value is not
    // skipped, merely looked at again in the next turn, where it matches neither name. There is at
    // least one run, so every median has a sample.
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--entries")) entries = args[i + 1].toInt();
        if (args[i] == QLatin1String("--runs")) runs = std::max(1, args[i + 1].toInt());
    }
    // The platform set here is a local object, so it is taken out again before main returns.
    NullPlatform quiet(false);
    setPlatform(&quiet);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("org.vorlane.Vorlane_Favorites.xml"));
    if (!writePlistFile(path, makeEntries(entries))) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    // The same list as a binary property list.
    const QString binaryPath = dir.filePath(QStringLiteral("binary/org.vorlane.Vorlane_Favorites.xml"));
    {
        // Converted by libplist itself and outside any timing. The bytes from plist_to_bin are a
        // separate buffer, so the tree can be freed before they are written. The end of the block
        // closes the file, which puts all of it on disk before the first timed read.
        QFile xml(path);
        xml.open(QIODevice::ReadOnly);
        const QByteArray bytes = xml.readAll();
        plist_t root = nullptr;
        plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
        char* bin = nullptr;
        uint32_t length = 0;
        plist_to_bin(root, &bin, &length);
        plist_free(root);
        // QFile does not create missing folders, so this has to come before the file is opened.
        QDir().mkpath(QFileInfo(binaryPath).absolutePath());
        QFile out(binaryPath);
        out.open(QIODevice::WriteOnly);
        out.write(bin, qint64(length));
        std::free(bin);
    }
    SettingsStore settings(dir.filePath(QStringLiteral("bench.conf")), quiet);
    // The loader is built on the archives, so they are declared first and destroyed after it.
    ZipShelf archives;
    PictureLoader pictures(archives);
    installInitialValues(settings);

    std::vector<double> plain, load, startup, open, resort, plainBinary, loadBinary;
    for (int r = 0; r < runs; ++r) {
        // The baseline reads the file from disk, parses it and frees the tree. The load below
        // likewise includes the reading and the clearing away of its list, since both objects end
        // inside the timed call.
        plain.push_back(timeMs([&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            const QByteArray bytes = f.readAll();
            plist_t root = nullptr;
            plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
            plist_free(root);
        }));
        load.push_back(timeMs([&] {
            FavoritesList list;
            FavoritesFile file(path, QString(), quiet);
            file.load(list);
        }));
        // A new list, file and window for each round, made before the clocks start: building the
        // window is not counted, and each load starts from an empty list.
        FavoritesList list;
        FavoritesFile file(path, QString(), quiet);
        FavoritesWindowController window(settings, list, file, pictures, quiet);
        window.pictureView()->setSynchronous(true);
        // The same size in every round, so about the same number of rows is painted each time.
        window.window()->resize(240, 647);
        startup.push_back(timeMs([&] { window.loadFavorites(); }));
        // repaint() paints at once instead of leaving a request in the event queue, so the first
        // paint falls within the measured time. The events still waiting are then handled before
        // the clock is read.
        open.push_back(timeMs([&] {
            window.showWindow();
            window.favoritesTableView()->viewport()->repaint();
            QCoreApplication::processEvents();
        }));
        // Selects the middle entry, number 50000 of 100,000, untimed, so that the re-sort is
        // measured with a selection standing.
        window.selectOnly(entries / 2);
        // The repaint belongs to the figure: it is the time until the new order can be seen, not
        // the sorting alone.
        resort.push_back(timeMs([&] {
            window.applyTitleLanguage(1);
            window.favoritesTableView()->viewport()->repaint();
        }));
        // Hidden before the binary file is timed, so that the window has nothing to paint
        // meanwhile.
        window.window()->hide();
        // The same steps as the XML baseline, with the binary parser.
        plainBinary.push_back(timeMs([&] {
            QFile f(binaryPath);
            f.open(QIODevice::ReadOnly);
            const QByteArray bytes = f.readAll();
            plist_t root = nullptr;
            plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &root);
            plist_free(root);
        }));
        loadBinary.push_back(timeMs([&] {
            FavoritesList binaryList;
            FavoritesFile binaryFile(binaryPath, QString(), quiet);
            binaryFile.load(binaryList);
        }));
    }
    // Each XML figure is divided by this one: a load of 500 ms over a parse of 400 ms prints 1.25.
    const double base = median(plain);
    std::printf("favorites file: %d entries, %.1f MB, median of %d runs\n", entries, double(QFile(path).size()) / 1e6,
                runs);
    std::printf("  plain libplist parse (baseline)         %8.1f ms\n", base);
    std::printf("  load into the list, sorted by title     %8.1f ms   ratio %.2f\n", median(load), median(load) / base);
    std::printf("  load into the window's table            %8.1f ms   ratio %.2f\n", median(startup),
                median(startup) / base);
    std::printf("  show the window, first paint            %8.1f ms   ratio %.2f\n", median(open), median(open) / base);
    std::printf("  re-sort by the other title, repaint     %8.1f ms   ratio %.2f\n", median(resort),
                median(resort) / base);
    // The binary load is held against its own parse, as the two formats do not take the same time
    // to parse.
    const double baseBinary = median(plainBinary);
    std::printf("binary property list: %.1f MB\n", double(QFile(binaryPath).size()) / 1e6);
    std::printf("  plain libplist parse (baseline)         %8.1f ms\n", baseBinary);
    std::printf("  load into the list, sorted by title     %8.1f ms   ratio %.2f\n", median(loadBinary),
                median(loadBinary) / baseBinary);
    // Takes the pointer to `quiet` out before that object is destroyed at the end of main.
    setPlatform(nullptr);
    return 0;
}
