// The catalogue build with and without the machine facts pass on a real
// -listxml, the facts file's write and load, and the import they make part
// of: the emulator's own time to write the list (measured by facts.sh) plus
// the build.
// usage: facts_bench LISTXML LISTXML_MS

#include "../bench_timing.h"
#include "catalogue/machine_facts.h"
#include "platform/files.h"
#include "platform/null_platform.h"
#include "utility/catalogue_builder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace vorlane;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: facts_bench LISTXML LISTXML_MS\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const double listMs = QByteArray(argv[2]).toDouble();
    MappedFile list(path);
    if (!list.ok()) return 1;
    const std::string_view text = list.view();
    std::vector<double> without, with, factsOnly, save, load;
    NullPlatform platform;
    QTemporaryDir dir;
    const QString factsPath = dir.filePath("Vorlane.facts");
    for (int run = 0; run < 5; ++run) {
        QByteArray out;
        without.push_back(bench::timeMs([&] { buildCatalogueText(text, nullptr, issueuuid(), out); }));
        CatalogueBuildResult r;
        with.push_back(bench::timeMs([&] { r = buildCatalogue(platform, path, QString()); }));
        factsOnly.push_back(bench::timeMs([&] { readListFacts(text); }));
        save.push_back(bench::timeMs([&] { r.facts->save(factsPath); }));
        MachineFactsTable table;
        load.push_back(bench::timeMs([&] { table.load(factsPath); }));
    }
    const double a = bench::median(without), b = bench::median(with);
    std::printf("build without facts: %.0f ms\n", a);
    std::printf("build with facts:    %.0f ms (the facts pass alone %.0f ms, on its own thread)\n", b,
                bench::median(factsOnly));
    std::printf("facts file: write %.1f ms, load %.1f ms\n", bench::median(save), bench::median(load));
    std::printf("emulator -listxml:   %.0f ms\n", listMs);
    std::printf("import with facts / import today: %.3f (limit 1.1)\n", (listMs + b) / (listMs + a));
    return 0;
}
