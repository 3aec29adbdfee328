// Reading every software list of a hash folder, in this process: the best
// of a few rounds, the lists and items read, and the peak memory, on one
// line ("read MS lists N items N peak KB"); then the filter over every
// item as the user types a word, per keystroke ("keystroke MS").
//   software_read_bench HASH_FOLDER [ROUNDS]

#include "software/software_list.h"
#include "software/software_search.h"

#include <sys/resource.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

using namespace vorlane;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: software_read_bench HASH_FOLDER [ROUNDS]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    qint64 best = -1;
    SoftwareLists lists;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        SoftwareLists read = SoftwareLists::read({folder});
        const qint64 ms = t.nsecsElapsed() / 1000;
        if (best < 0 || ms < best) best = ms;
        if (i + 1 == rounds) lists = std::move(read);
    }
    // The peak of the reading alone, before the search's own copies.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("read %.1f lists %zu items %lld peak %ld\n", double(best) / 1000.0, lists.lists().size(),
                static_cast<long long>(lists.itemCount()), usage.ru_maxrss);

    // Typing "super mario" into the filter over every item, then deleting it.
    SoftwareSearch search;
    search.setRows(lists, rowsForAll(lists));
    const QString word = QStringLiteral("super mario");
    qint64 worst = 0;
    for (int n = 1; n <= word.size(); ++n) {
        QElapsedTimer t;
        t.start();
        search.filter(word.left(n));
        worst = std::max(worst, t.nsecsElapsed() / 1000);
    }
    for (int n = int(word.size()) - 1; n >= 0; --n) {
        QElapsedTimer t;
        t.start();
        search.filter(word.left(n));
        worst = std::max(worst, t.nsecsElapsed() / 1000);
    }
    std::printf("keystroke %.2f over %zu items\n", double(worst) / 1000.0, search.rows().size());
    return 0;
}
