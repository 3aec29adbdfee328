// Reading every software list of a hash folder, in this process: the best
// of a few rounds, the lists and items read, the peak memory of the process
// and what it holds after the read, on one line ("read MS lists N items N
// peak KB held KB cache 0|1"); then the filter over every item as the user
// types a word, per keystroke ("keystroke MS").
//   software_read_bench HASH_FOLDER [ROUNDS] [CACHE_FILE]
// Without CACHE_FILE every round reads the files (the first read); with it
// the lists come from that cache file (written by the first round when it
// is missing or stale: run once before to measure the cached read alone).

#include "software/software_list.h"
#include "software/software_search.h"

#include <sys/resource.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <cstdio>

using namespace vorlane;

namespace {

// The memory the process holds now, in KB.
long residentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: software_read_bench HASH_FOLDER [ROUNDS] [CACHE_FILE]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    const QString cache = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    qint64 best = -1;
    SoftwareLists lists;
    bool cached = true;
    for (int i = 0; i < rounds; ++i) {
        lists = SoftwareLists();  // one set of lists in memory at a time
        QElapsedTimer t;
        t.start();
        lists = SoftwareLists::read({folder}, cache);
        const qint64 us = t.nsecsElapsed() / 1000;
        if (best < 0 || us < best) best = us;
        cached = cached && lists.fromCache();
    }
    // The peak of the reading alone, before the search's own copies.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("read %.1f lists %zu items %lld peak %ld held %ld cache %d\n", double(best) / 1000.0,
                lists.lists().size(), static_cast<long long>(lists.itemCount()), usage.ru_maxrss, residentKb(),
                cached ? 1 : 0);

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
