// The catalogue import as the utility window runs it: the main window and
// the utility window shown (offscreen), the import started as the Import
// button starts it, timed until the new catalogue is installed and shown in
// the game table. import_gui.sh compares it with `vorlane-tool
// import-catalogue` in the same run.
//
// usage: import_gui_bench MAME [RUNS]   (prints one time in ms per run)

#include "app/application.h"
#include "app/main_window_controller.h"
#include "app/program_services.h"
#include "catalogue/catalogue_store.h"
#include "platform/fake_platform.h"
#include "settings/settings_fonts.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "utility/utility_window_controller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <cstdio>

using namespace vorlane;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: import_gui_bench MAME [RUNS]\n");
        return 2;
    }
    const QString mame = QString::fromLocal8Bit(argv[1]);
    const int runs = argc >= 3 ? std::atoi(argv[2]) : 1;

    FakePlatform platform;  // answers "Install" to the install question
    setPlatform(&platform);
    SettingsStore store(platform);
    installInitialValues(store, screenInitialFonts());
    store.setString(Key::executionPath, mame);

    ProgramServices services;
    auto application = std::make_unique<Application>(store, platform, services);
    UtilityWindowController* utility = &application->utility();
    if (QMainWindow* w = application->mainWindow().window()) {
        w->resize(1000, 700);
        w->show();
    }
    utility->showWindow();
    QCoreApplication::processEvents();

    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        QFile::remove(CatalogueStore::defaultCatalogueFile());
        QEventLoop loop;
        bool installed = false;
        auto c = QObject::connect(utility, &UtilityWindowController::importFinished, &loop, [&](bool ok) {
            installed = ok;
            loop.quit();
        });
        QElapsedTimer t;
        t.start();
        utility->importFromEmulator();
        loop.exec();
        const qint64 ms = t.elapsed();
        QObject::disconnect(c);
        if (!installed) ++failures;
        std::printf("%lld %d\n", ms, int(application->catalogue().records().size()));
        std::fflush(stdout);
    }
    application.reset();
    QFile::remove(CatalogueStore::defaultCatalogueFile());
    setPlatform(nullptr);
    return failures ? 1 : 0;
}
