// Streams an emulator's flood of output through the LogPane. The program
// runs itself as the fixture emulator ("--print MB" writes that many
// megabytes of log lines to stdout and stderr), captures it through
// EmulatorTask into a shown LogPane, and prints the throughput, the peak
// memory of the process and the longest gap between two turns of the event
// loop while the output streamed (how long the window could not react).

#include "emulator/emulator_task.h"
#include "emulator/log_pane.h"

#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstring>

using namespace vorlane;

static int printFlood(qint64 megabytes) {
    const qint64 total = megabytes * 1024 * 1024;
    char line[128];
    qint64 written = 0;
    for (qint64 n = 0; written < total; ++n) {
        int len = std::snprintf(line, sizeof line, "sound: mixing buffer %lld underrun, frame %lld, output continues\n",
                                n, n * 3);
        std::fwrite(line, 1, size_t(len), (n % 16) ? stdout : stderr);
        written += len;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    return 0;
}

static long peakRssKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--print") == 0) return printFlood(std::atoll(argv[2]));
    const qint64 megabytes = argc >= 2 ? std::atoll(argv[1]) : 50;

    QApplication app(argc, argv);
    LogPane pane;
    pane.resize(600, 400);
    pane.show();
    const long rssBefore = peakRssKiB();

    // The event-loop gap: a 5 ms timer notes how late it fires.
    QElapsedTimer tick;
    qint64 worstGap = 0;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] { worstGap = std::max(worstGap, tick.restart()); });

    EmulatorTask task(&pane);
    QElapsedTimer t;
    t.start();
    tick.start();
    probe.start();
    if (!task.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print"), QString::number(megabytes)},
                    QStringLiteral("/tmp"))) {
        std::fprintf(stderr, "could not start the fixture: %s\n", qPrintable(task.errorString()));
        return 1;
    }
    task.waitUntilEnded();
    pane.flushPendingText();
    QCoreApplication::processEvents();
    const qint64 ms = std::max<qint64>(1, t.elapsed());
    probe.stop();

    std::printf("output streamed     : %lld MB in %lld ms\n", megabytes, ms);
    std::printf("throughput          : %.1f MB/s\n", double(megabytes) * 1000.0 / double(ms));
    std::printf("peak memory (RSS)   : %.1f MB (%.1f MB before streaming)\n", peakRssKiB() / 1024.0,
                rssBefore / 1024.0);
    std::printf("longest loop gap    : %lld ms\n", worstGap);
    std::printf("lines kept in pane  : %d (limit %d)\n", pane.document()->blockCount(), LogPane::kMaxLines);
    return task.exitCode();
}
