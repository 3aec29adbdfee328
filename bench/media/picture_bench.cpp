// Holding the arrow key down the game table: the main thread's time per
// selection change when the picture is decoded on the main thread, against
// decoding in the background with a small cache. Each change runs the
// picture rule for the next set, hands its picture to the view and paints
// the view, as the selection change of the main window does.
//
// usage: picture_bench [--rows N] [--repeat-ms MS] [--keep DIR]

#include "media/aspect_view.h"
#include "media/picture_loader.h"
#include "media/picture_rule.h"
#include "media/zip_archive.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vorlane;

namespace {

constexpr int kTableRows = 40000;

QString setName(int row) { return QStringLiteral("g%1").arg(row, 5, 10, QLatin1Char('0')); }

// A game-like picture: coloured blocks and noise, so decoding is real work.
QImage makePicture(int w, int h, quint32 seed) {
    QRandomGenerator rng(seed);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(int(rng.bounded(360)), 120, 60));
    QPainter p(&img);
    for (int i = 0; i < 60; ++i)
        p.fillRect(int(rng.bounded(w)), int(rng.bounded(h)), int(rng.bounded(w / 3)) + 4, int(rng.bounded(h / 3)) + 4,
                   QColor::fromHsv(int(rng.bounded(360)), 200, 220));
    p.end();
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 3) img.setPixel(x, y, img.pixel(x, y) ^ (rng.generate() & 0x0f0f0f));
    return img;
}

struct Figures {
    std::vector<double> busyMs;  // main-thread time per selection change
    double settleMs = 0;         // last change -> its picture shown
};

void printFigures(const char* name, Figures f) {
    std::sort(f.busyMs.begin(), f.busyMs.end());
    double sum = 0;
    for (double v : f.busyMs) sum += v;
    const size_t n = f.busyMs.size();
    std::printf("%-28s mean %7.3f ms  median %7.3f  p95 %7.3f  p99 %7.3f  max %7.3f  (settle %.1f ms)\n", name, sum / n,
                f.busyMs[n / 2], f.busyMs[n * 95 / 100], f.busyMs[n * 99 / 100], f.busyMs[n - 1], f.settleMs);
}

double mean(const Figures& f) {
    double sum = 0;
    for (double v : f.busyMs) sum += v;
    return sum / f.busyMs.size();
}

Figures run(const QString& folder, int firstRow, int rows, int repeatMs, bool synchronous) {
    ZipShelf shelf;
    PictureLoader loader(shelf);
    AspectView view;
    view.setLoader(&loader);
    view.setSynchronous(synchronous);
    view.resize(320, 240);
    QImage canvas(320, 240, QImage::Format_ARGB32_Premultiplied);
    Figures f;
    QElapsedTimer t;
    QString last;
    for (int r = firstRow; r < firstRow + rows; ++r) {
        t.start();
        const QString n = setName(r);
        last = choosePicture(folder, n, setName(r - r % 4), false);  // every fourth set a parent
        view.setPicturePath(last);
        QCoreApplication::processEvents();  // pictures that arrived meanwhile
        view.render(&canvas);
        const double busy = t.nsecsElapsed() / 1e6;
        f.busyMs.push_back(busy);
        // The key's next repeat.
        if (repeatMs > busy) QThread::usleep(qint64((repeatMs - busy) * 1000));
    }
    t.start();
    while (view.image().isNull() || view.picturePath() != last) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (t.elapsed() > 10000) break;
    }
    f.settleMs = t.nsecsElapsed() / 1e6;
    loader.waitForDone();
    if (!synchronous)
        std::printf("  background decodes started %d, dropped as stale %d, of %d changes\n", loader.decodesStarted(),
                    loader.requestsDropped(), rows);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    int rows = 600, repeatMs = 33;
    QString keep;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--rows")) rows = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--repeat-ms")) repeatMs = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--keep")) keep = args[i + 1];
    }
    QTemporaryDir tmp;
    const QString folder = keep.isEmpty() ? tmp.path() : keep;
    QDir().mkpath(folder);

    // The rows the key passes over, in the middle of a 40,000-row table:
    // most sets have a 320x240 or 640x480 snapshot, some a large flyer-sized
    // JPEG, some only their parent's picture, some none.
    const int firstRow = kTableRows / 2;
    QElapsedTimer gen;
    gen.start();
    std::vector<QByteArray> variants;
    int written = 0;
    for (int r = firstRow; r < firstRow + rows; ++r) {
        const QString n = setName(r);
        const int kind = r % 10;
        if (kind == 9) continue;                // no picture: parent or placeholder
        if (kind == 1 && r % 4 != 0) continue;  // a clone showing its parent's
        const QString path = kind == 3 ? folder + "/" + n + "/0000.png" : folder + "/" + n + ".png";
        if (QFileInfo::exists(path)) {
            ++written;
            continue;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage img = kind == 7  ? makePicture(1600, 2200, r)
                     : kind % 2 ? makePicture(640, 480, r)
                                : makePicture(320, 240, r);
        img.save(path, kind == 7 ? "JPG" : "PNG");
        ++written;
    }
    std::printf("picture folder: %d pictures for %d rows (of a %d-row table), made in %.1f s\n", written, rows,
                kTableRows, gen.elapsed() / 1000.0);
    std::printf("key repeat every %d ms\n", repeatMs);

    // Warm the file cache once so both runs read from memory.
    for (int r = firstRow; r < firstRow + rows; ++r) {
        QFile f(choosePicture(folder, setName(r), setName(r - r % 4), false));
        if (f.open(QIODevice::ReadOnly)) f.readAll();
    }

    Figures sync = run(folder, firstRow, rows, repeatMs, true);
    Figures async = run(folder, firstRow, rows, repeatMs, false);
    printFigures("decode on the main thread:", sync);
    printFigures("decode in the background:", async);
    std::printf("ratio main-thread time per change, sync / async: %.1f\n", mean(sync) / mean(async));
    return 0;
}
