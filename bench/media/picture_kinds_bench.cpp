// A newly selected game's picture from a kind folder and from a large kind
// archive (by default 2 GB in 40,000 members, as a full snap.zip): the time
// from the selection to the decoded picture, that is the kind lookup of the
// picture area plus reading and decoding the file, against the picture rule
// of the three picture folders over the same pictures in a folder (the
// baseline, measured in the same run).
//
// usage: picture_kinds_bench [--members N] [--total-mb MB] [--selections N] [--keep DIR]

#include "../../tests/support/zip_fixture.h"
#include "../bench_timing.h"
#include "media/picture_kinds.h"
#include "media/picture_loader.h"
#include "media/picture_rule.h"
#include "media/zip_archive.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace vorlane;

namespace {

QString setName(int i) { return QStringLiteral("g%1").arg(i, 5, 10, QLatin1Char('0')); }

// A screenshot-like PNG of about `bytes` bytes: coloured blocks for the
// picture, noise in a band whose height sets the file size.
QByteArray makePng(quint32 seed, int bytes) {
    QRandomGenerator rng(seed);
    QImage img(320, 240, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(int(rng.bounded(360)), 120, 60));
    QPainter p(&img);
    for (int i = 0; i < 30; ++i)
        p.fillRect(int(rng.bounded(320)), int(rng.bounded(240)), int(rng.bounded(100)) + 4, int(rng.bounded(80)) + 4,
                   QColor::fromHsv(int(rng.bounded(360)), 200, 220));
    p.end();
    QByteArray out;
    for (int rows = 1; rows <= 240; rows += 4) {
        QImage noisy = img;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < 320; ++x) noisy.setPixel(x, y, rng.generate() | 0xff000000u);
        out.clear();
        QBuffer b(&out);
        b.open(QIODevice::WriteOnly);
        noisy.save(&b, "PNG");
        if (out.size() >= bytes) break;
    }
    return out;
}

struct Figure {
    std::vector<double> ms;
    double median() const { return bench::median(ms); }
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int members = 40000, selections = 300;
    qint64 totalMb = 2048;
    QString keep;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--members")) members = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--total-mb")) totalMb = args[i + 1].toLongLong();
        else if (args[i] == QLatin1String("--selections")) selections = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--keep")) keep = args[i + 1];
    }
    QTemporaryDir tmp;
    const QString root = keep.isEmpty() ? tmp.path() : keep;
    QDir().mkpath(root + "/snap");
    const QString zip = root + "/flyers.zip";
    const int memberBytes = int(totalMb * 1024 * 1024 / members);

    // A few distinct pictures of the member size, repeated.
    QElapsedTimer gen;
    gen.start();
    std::vector<QByteArray> variants;
    for (int v = 0; v < 8; ++v) variants.push_back(makePng(quint32(v + 1), memberBytes));
    if (!QFileInfo::exists(zip)) {
        test::ZipWriter w(zip);
        for (int i = 0; i < members; ++i)
            w.add({setName(i).toLatin1() + ".png", variants[size_t(i) % variants.size()]});
        if (!w.finish()) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(zip));
            return 1;
        }
    }
    // The folder holds the pictures the selections show (the same bytes).
    QRandomGenerator pick(7);
    std::vector<int> chosen;
    for (int s = 0; s < selections; ++s) chosen.push_back(int(pick.bounded(members)));
    for (int i : chosen) {
        const QString path = root + "/snap/" + setName(i) + ".png";
        if (!QFileInfo::exists(path)) writeFileAtomically(path, variants[size_t(i) % variants.size()]);
    }
    std::printf("archive: %d members, %.0f MB (%d bytes each); %d selections; made in %.1f s\n", members,
                QFileInfo(zip).size() / 1048576.0, int(variants[0].size()), selections, gen.elapsed() / 1000.0);

    ZipShelf shelf;
    PictureLibrary library(shelf);
    library.setRoots("snap", {root + "/snap"});
    library.setRoots("flyers", {zip});

    // Opening the archive: its central directory is read once.
    const double openMs =
        bench::timeMs([&] { library.find("flyers", PictureSubject::machine(setName(0), ""), false); });

    Figure baseline, folder, archive, kinds;
    for (int i : chosen) {
        const QString set = setName(i), parent = setName(i - i % 4);
        baseline.ms.push_back(bench::timeMs([&] {
            const DecodedPicture p = decodePicture(choosePicture(root + "/snap", set, parent, false), shelf);
            if (p.image.isNull()) std::fprintf(stderr, "baseline: %s\n", qPrintable(p.error));
        }));
        folder.ms.push_back(bench::timeMs([&] {
            const DecodedPicture p =
                decodePicture(library.find("snap", PictureSubject::machine(set, parent), false), shelf);
            if (p.image.isNull()) std::fprintf(stderr, "folder: %s\n", qPrintable(p.error));
        }));
        archive.ms.push_back(bench::timeMs([&] {
            const DecodedPicture p =
                decodePicture(library.find("flyers", PictureSubject::machine(set, parent), false), shelf);
            if (p.image.isNull()) std::fprintf(stderr, "archive: %s\n", qPrintable(p.error));
        }));
        kinds.ms.push_back(bench::timeMs([&] { library.kindsPresent(PictureSubject::machine(set, parent), false); }));
    }
    std::printf("central directory read once: %.1f ms (archive opened %d time(s))\n", openMs, shelf.opens());
    std::printf("%-42s median %7.3f ms  max %7.3f ms\n", "picture folders' rule (baseline):", baseline.median(),
                baseline.max());
    std::printf("%-42s median %7.3f ms  max %7.3f ms  (target 30 ms)\n", "kind from a folder:", folder.median(),
                folder.max());
    std::printf("%-42s median %7.3f ms  max %7.3f ms  (target 50 ms)\n", "kind from the archive:", archive.median(),
                archive.max());
    std::printf("%-42s median %7.3f ms  max %7.3f ms\n", "kinds present (pop-up):", kinds.median(), kinds.max());
    std::printf("ratio folder kind / baseline: %.2f\n", folder.median() / baseline.median());
    std::printf("ratio archive kind / baseline: %.2f\n", archive.median() / baseline.median());
    return 0;
}
