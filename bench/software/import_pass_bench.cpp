// One catalogue import from a -listxml file, as a process of its own, with
// or without the machine facts pass that keeps each machine's software
// lists and media devices: "with" builds and saves as the import does
// (catalogue and facts file), "without" builds and saves the catalogue
// alone. import.sh times the two side by side.
//   import_pass_bench with|without LISTXML OUT

#include "platform/files.h"
#include "platform/null_platform.h"
#include "utility/catalogue_builder.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

using namespace vorlane;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4 || (std::strcmp(argv[1], "with") != 0 && std::strcmp(argv[1], "without") != 0)) {
        std::fprintf(stderr, "usage: import_pass_bench with|without LISTXML OUT\n");
        return 2;
    }
    const QString listxml = QString::fromLocal8Bit(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    QString why;
    if (std::strcmp(argv[1], "with") == 0) {
        NullPlatform platform(false);
        const CatalogueBuildResult r = buildCatalogue(platform, listxml, QString());
        if (!r.ok() || !saveCatalogueWithFacts(out, r, &why)) return 1;
        return 0;
    }
    MappedFile list(listxml, InputLimit::listxml);
    if (!list.ok()) return 1;
    QByteArray catalogue;
    if (buildCatalogueText(list.view(), nullptr, issueuuid(), catalogue) <= 0) return 1;
    return saveCatalogue(out, catalogue, &why) ? 0 : 1;
}
