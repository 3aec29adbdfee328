// A video snap's first frame: from the end of the selection's rest to the
// first frame drawn over the picture, through the controller the main
// window uses, for a 640 x 480 two-second video made with ffmpeg; beside it
// the still picture of the same size decoded in the background, measured in
// the same run.
//
// usage: video_bench [--runs N] [--size WxH]

#include "catalogue/current_selection.h"
#include "media/aspect_view.h"
#include "media/picture_loader.h"
#include "media/video_snap_controller.h"
#include "media/zip_archive.h"
#include "platform/null_platform.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vorlane;

namespace {

struct PickedGame : CurrentSelection {
    QString set;
    QString selectedSetName() const override { return set; }
    QString selectedParentSetName() const override { return set; }
    QString selectedTitle() const override { return {}; }
    QString selectedJapaneseTitle() const override { return {}; }
};

// Runs the event loop until `done()` or `timeoutMs` (false then).
template <typename Done> bool waitUntil(Done done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    VideoSnapPlayer::chooseMediaBackend();
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is known
    int runs = 10;
    QString size = QStringLiteral("640x480");
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs")) runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--size")) size = args[++i];
    }
    QTemporaryDir home;
    const QString videos = home.filePath(QStringLiteral(".mame/videosnaps"));
    QDir().mkpath(videos);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        std::fprintf(stderr, "video_bench needs ffmpeg\n");
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.start(ffmpeg,
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                 QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=%1:rate=30").arg(size),
                 QStringLiteral("-t"), QStringLiteral("2"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                 QStringLiteral("%1/g%2.mp4").arg(videos).arg(i)});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) return 1;
    }
    // The still pictures of the same size.
    std::vector<QString> stills;
    for (int i = 0; i < runs; ++i) {
        QImage img(640, 480, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(i * 30 % 360, 200, 200));
        stills.push_back(home.filePath(QStringLiteral("still%1.png").arg(i)));
        img.save(stills.back());
    }

    NullPlatform platform;
    SettingsStore settings(home.filePath(QStringLiteral("settings.conf")), platform);
    PickedGame picked;
    VideoSnapController controller(settings, picked, home.path());
    AspectView view;
    view.resize(640, 480);
    view.show();
    controller.setView(&view);
    int plays = 0, frames = 0;
    QObject::connect(&controller.schedule(), &VideoSnapSchedule::playRequested, [&plays] { ++plays; });
    QObject::connect(&controller.player(), &VideoSnapPlayer::frameReady, [&frames] { ++frames; });
    std::vector<double> firstFrame, rest;
    for (int i = 0; i < runs; ++i) {
        plays = frames = 0;
        QElapsedTimer t;
        t.start();
        picked.set = QStringLiteral("g%1").arg(i);
        controller.followSelection();
        if (!waitUntil([&] { return plays > 0; }, 5000)) return 1;
        const double restEnd = double(t.nsecsElapsed()) / 1e6;
        if (!waitUntil([&] { return frames > 0; }, 5000)) {
            std::fprintf(stderr, "no frame for %s\n", qPrintable(picked.set));
            return 1;
        }
        rest.push_back(restEnd);
        firstFrame.push_back(double(t.nsecsElapsed()) / 1e6 - restEnd);
    }
    controller.schedule().stop();

    ZipShelf shelf;
    PictureLoader loader(shelf);
    view.setLoader(&loader);
    std::vector<double> still;
    for (const QString& path : stills) {
        bool ready = false;
        const auto connection = QObject::connect(&view, &AspectView::pictureReady, [&ready] { ready = true; });
        QElapsedTimer t;
        t.start();
        view.setPicturePath(path);
        if (!waitUntil([&] { return ready; }, 5000)) return 1;
        QObject::disconnect(connection);
        still.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    const double worst = *std::max_element(firstFrame.begin(), firstFrame.end());
    std::printf("%d videos of %s: rest %.0f ms (median), first frame after the rest: median %.1f ms, worst %.1f ms\n",
                runs, qPrintable(size), median(rest), median(firstFrame), worst);
    std::printf("still picture of 640x480 decoded in the background: median %.1f ms\n", median(still));
    std::printf("worst first frame / 300 ms allowed: %.2f; first frame / still picture: %.1f\n", worst / 300.0,
                median(firstFrame) / std::max(median(still), 0.001));
    return 0;
}
