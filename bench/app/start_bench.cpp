// The window's second start: the application made over a catalogue, its
// main window shown and painted, in alternating rounds of one run with the
// catalogue alone (as before the filters) and with its machine facts and
// category files beside it (the filter panel shown). Target: at most 1.2.
// usage: start_bench PLAIN_DATA_HOME FULL_DATA_HOME CATEGORY_DIR [RUNS]

#include "../bench_timing.h"
#include "app/application.h"
#include "app/main_window_controller.h"
#include "platform/fake_platform.h"
#include "settings/settings_fonts.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace vorlane;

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
        int rows = 0;
        const double ms = bench::timeMs([&] {
            Application application(settings, platform);
            application.prepareWindows();
            QMainWindow* w = application.mainWindow().window();
            w->resize(1200, 800);
            w->show();
            if (!QTest::qWaitForWindowExposed(w)) std::fprintf(stderr, "the window was not shown\n");
            QCoreApplication::processEvents();
            rows = application.catalogue().arrangedCount();
        });
        return std::pair(ms, rows);
    };
    start(false);  // warm the page cache and the fonts
    start(true);
    std::vector<double> plain, full;
    int plainRows = 0, fullRows = 0;
    for (int i = 0; i < runs; ++i) {
        auto [p, pr] = start(false);
        auto [f, fr] = start(true);
        plain.push_back(p);
        full.push_back(f);
        plainRows = pr;
        fullRows = fr;
    }
    const double a = bench::median(plain), b = bench::median(full);
    std::printf("start with the catalogue alone: %.0f ms (%d rows)\n", a, plainRows);
    std::printf("start with facts, category files and the panel: %.0f ms (%d rows shown)\n", b, fullRows);
    std::printf("ratio: %.2f (limit 1.2)\n", b / a);
    return 0;
}
