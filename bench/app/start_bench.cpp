// The window's second start: the application made over a catalogue, its
// main window shown and painted, in alternating rounds of one run with the
// catalogue alone (as before the filters) and with its machine facts and
// category files beside it (the filter panel shown, a filter of the last
// run to restore). Target: at most 1.2 to the window shown. Also the time
// until the filters' files are read and the last run's filter shows.
// usage: start_bench PLAIN_DATA_HOME FULL_DATA_HOME CATEGORY_DIR [RUNS]

#include "../bench_timing.h"
#include "app/application.h"
#include "app/main_window_controller.h"
#include "app/program_services.h"
#include "platform/fake_platform.h"
#include "settings/settings_fonts.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace vorlane;

namespace {
struct Sample {
    double shown = 0;  // ms to the window exposed
    double ready = 0;  // ms to the filters read and applied
    int rows = 0;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: start_bench PLAIN_DATA_HOME FULL_DATA_HOME CATEGORY_DIR [RUNS]\n");
        return 2;
    }
    const QByteArray plainHome = argv[1], fullHome = argv[2];
    const QString categories = QString::fromLocal8Bit(argv[3]);
    const int runs = argc > 4 ? std::atoi(argv[4]) : 5;
    FakePlatform platform;
    setPlatform(&platform);
    QTemporaryDir dir;
    auto start = [&](bool full) {
        qputenv("XDG_DATA_HOME", full ? fullHome : plainHome);
        SettingsStore settings(dir.filePath(full ? "full.conf" : "plain.conf"), platform);
        installInitialValues(settings, screenInitialFonts());
        settings.setString(Key::categoryFolder, full ? categories : dir.filePath("none"));
        settings.setBool(Key::filterPanelVisible, full);
        if (full) settings.setString(Key::currentFilter, QStringLiteral("status=good&status=imperfect&parent=yes"));
        Sample sample;
        QElapsedTimer clock;
        clock.start();
        {
            ProgramServices services;
            Application application(settings, platform, services);
            application.prepareWindows();
            QMainWindow* w = application.mainWindow().window();
            w->resize(1200, 800);
            w->show();
            if (!QTest::qWaitForWindowExposed(w)) std::fprintf(stderr, "the window was not shown\n");
            sample.shown = double(clock.nsecsElapsed()) / 1e6;
            if (!QTest::qWaitFor([&] { return application.filtersLoaded(); }))
                std::fprintf(stderr, "the filters were not loaded\n");
            QCoreApplication::processEvents();
            sample.ready = double(clock.nsecsElapsed()) / 1e6;
            sample.rows = application.catalogue().arrangedCount();
        }
        return sample;
    };
    start(false);  // warm the page cache and the fonts
    start(true);
    std::vector<double> plainShown, fullShown, plainReady, fullReady;
    int plainRows = 0, fullRows = 0;
    for (int i = 0; i < runs; ++i) {
        const Sample p = start(false), f = start(true);
        plainShown.push_back(p.shown);
        fullShown.push_back(f.shown);
        plainReady.push_back(p.ready);
        fullReady.push_back(f.ready);
        plainRows = p.rows;
        fullRows = f.rows;
    }
    const double a = bench::median(plainShown), b = bench::median(fullShown);
    const double ra = bench::median(plainReady), rb = bench::median(fullReady);
    std::printf("to the window shown, catalogue alone: %.0f ms\n", a);
    std::printf("to the window shown, with facts, category files and the panel: %.0f ms\n", b);
    std::printf("ratio: %.2f (limit 1.2)\n", b / a);
    std::printf("to the filters read, catalogue alone: %.0f ms (%d rows)\n", ra, plainRows);
    std::printf("to the filters read, with facts and category files: %.0f ms (%d rows shown)\n", rb, fullRows);
    std::printf("ratio: %.2f\n", rb / ra);
    return 0;
}
