// The game filters over a real catalogue with its machine facts and
// category files: the shown rows worked out again after a facet change
// (target at most 5 ms) and every facet's counts (target at most 20 ms),
// against the table's own re-arranging without a filter in the same run.
// usage: filter_bench CATALOGUE CATEGORY_DIR [RUNS]

#include "../bench_timing.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/game_filter.h"
#include "platform/null_platform.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace vorlane;

// Exits with 2 when an argument is missing and with 1 when the catalogue does not open. The
// targets are printed for comparison and do not affect the exit code.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: filter_bench CATALOGUE CATEGORY_DIR [RUNS]\n");
        return 2;
    }
    const QString catalogue = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 20;
    QTemporaryDir dir;
    NullPlatform platform;
    SettingsStore settings(dir.filePath("settings.conf"), platform);
    // The initial values go in first, so that the folder from the command line is the one that
    // stays.
    installInitialValues(settings, InitialFonts{});
    settings.setString(Key::categoryFolder, QString::fromLocal8Bit(argv[2]));

    CatalogueStore store;
    if (store.open(catalogue) != CatalogueStore::OpenResult::Opened) return 1;
    store.setSortKey(QStringLiteral("title"));
    FilterSources sources;
    // The set names are collected before the clock starts, so the load time holds the reading
    // alone and not the building of this lookup.
    QSet<QString> names;
    for (const GameRecord& r : store.records()) names.insert(r.romid);
    const double load = bench::timeMs(
        [&] { loadFilterSources(sources, catalogue, settings, [&](const QString& s) { return names.contains(s); }); });
    // The filter is given pointers to the facts and categories inside `sources`, which therefore
    // has to outlive it; being declared earlier, it is destroyed later.
    GameFilter filter(store);
    filter.setMachineFacts(&sources.facts);
    filter.setCategories(&sources.categories);
    store.setRecordFilter(&filter);
    // The first call, timed once, pays for making the facet columns. It is made ahead of the loop
    // so that this cost stays out of the samples there.
    const double columns = bench::timeMs([&] { filter.facets(); });

    // Nine selections, from a single value to several facets at once. With the default 20 runs
    // they give 180 samples each for the change and the counts, against 20 for the plain pass.
    const char* steps[] = {"status=good",
                           "status=good&status=imperfect",
                           "status=good&status=imperfect&parent=yes",
                           "status=good&status=imperfect&parent=yes&bios=no&mechanical=no&screenless=no",
                           "arcade=yes&parent=yes&status=good&status=imperfect&bios=no&mechanical=no&screenless=no",
                           "category=Shooter&category=Maze&players=2",
                           "category=Shooter&category=Maze&players=2&year=1980-1989",
                           "manufacturer=Namco&parent=yes",
                           ""};
    std::vector<double> plain, change, counts;
    int shown = 0;
    for (int run = 0; run < runs; ++run) {
        // Puts the default selection back. Without this, every plain pass after the first run
        // would be timed with whatever the last step had left selected.
        filter.setSelection(FilterSelection());
        plain.push_back(bench::timeMs([&] { store.refilter(); }));
        for (const char* step : steps) {
            // Reading the query text is part of the measured time, together with working out the
            // rows.
            change.push_back(bench::timeMs([&] {
                filter.setSelection(FilterSelection::fromQuery(QString::fromLatin1(step)));
                store.refilter();
            }));
            // Counted while this step's selection is in force, so the samples cover the counts
            // under each selection.
            counts.push_back(bench::timeMs([&] { filter.counts(); }));
            // Adds up over the runs as well as the steps, so the total printed grows with the
            // number of runs. Compare it only between calls with the same number.
            shown += store.arrangedCount();
        }
    }
    const double p = bench::median(plain), c = bench::median(change), n = bench::median(counts);
    // median() sorts a copy of its own, so the samples are still in the order they were taken.
    // They are sorted here so that back() is the slowest one.
    std::sort(change.begin(), change.end());
    std::sort(counts.begin(), counts.end());
    std::printf("%zu records, %d facets; facts and category files read in %.1f ms, facet columns made in %.1f ms\n",
                store.records().size(), int(filter.facets().size()), load, columns);
    std::printf("re-arranging without a filter: %.2f ms (median)\n", p);
    // The last figure sets the facet change against the plain pass: 3 ms against 2 ms prints 1.50.
    std::printf(
        "facet change, shown rows again: %.2f ms median, %.2f ms at most (target 5 ms); %.2f x the plain pass\n", c,
        change.back(), c / p);
    std::printf("every facet's counts: %.2f ms median, %.2f ms at most (target 20 ms)\n", n, counts.back());
    std::printf("(rows shown over all steps: %d)\n", shown);
    return 0;
}
