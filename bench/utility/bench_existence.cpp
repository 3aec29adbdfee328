// Times the existence check of 45,000 sets against a folder of 45,000
// entries, once with one directory listing and once with the per-set file
// system calls, and prints both and their ratio.

#include "utility/existence_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace vorlane;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 45000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // The folder: two thirds of the sets as archives, a tenth as unpacked
    // folders, the rest of the entries unrelated files; the list names
    // `entries` sets, some of which are missing.
    QStringList names;
    int made = 0;
    for (int i = 0; made < entries; ++i) {
        const QByteArray set = "set" + QByteArray::number(i);
        names << QString::fromLatin1(set);
        if (i % 3 != 2) {
            const int fd = ::open((folder + '/' + set + ".zip").constData(), O_CREAT | O_WRONLY, 0644);
            if (fd >= 0) ::close(fd);
            ++made;
        } else if (i % 10 == 2) {
            ::mkdir((folder + '/' + set).constData(), 0755);
            ++made;
        }
        if (names.size() >= entries) {
            const int fd = ::open((folder + "/other" + QByteArray::number(made)).constData(), O_CREAT | O_WRONLY, 0644);
            if (fd >= 0) ::close(fd);
            ++made;
        }
    }
    names = names.mid(0, entries);
    std::printf("folder of %d entries, %lld sets\n", made, qlonglong(names.size()));

    auto timeIt = [&](ExistenceLookup lookup, qint64& found) {
        qint64 best = -1;
        for (int r = 0; r < rounds; ++r) {
            qint64 f = 0, n = 0;
            QElapsedTimer t;
            t.start();
            lookUpSets(names, dir.path(), lookup, f, n);
            const qint64 ns = t.nsecsElapsed();
            found = f;
            if (best < 0 || ns < best) best = ns;
        }
        return best;
    };
    qint64 f1 = 0, f2 = 0;
    const qint64 perSet = timeIt(ExistenceLookup::PerSetCalls, f2);
    const qint64 listing = timeIt(ExistenceLookup::DirectoryListing, f1);
    std::printf("per-set calls:     %8.2f ms (found %lld)\n", perSet / 1e6, qlonglong(f2));
    std::printf("directory listing: %8.2f ms (found %lld)\n", listing / 1e6, qlonglong(f1));
    std::printf("ratio per-set / listing: %.2f\n", double(perSet) / double(listing));
    return f1 == f2 ? 0 : 1;
}
