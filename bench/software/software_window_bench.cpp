// The software window's two figures, measured in this process over a real
// hash folder:
//  1. a keystroke in the filter over every item of every list: typing
//     "super mario" and deleting it again, each step the filter field's
//     text set (the table's rows, selection and count updated) and then
//     the table painted (limit 10 ms for the worst step), the search alone,
//     and as baseline the same steps done the plain way (a case-insensitive
//     contains() on each item's three texts). VORLANE_BENCH_STEPS=1 prints
//     every step;
//  2. the nes list (or the one named) chosen in the list pop-up until the
//     table is painted with it (limit 100 ms), the first time and the
//     median of the later rounds (another list is chosen in between).
// One line per figure: "NAME MS".
//   software_window_bench HASH_FOLDER [LIST] [ROUNDS]

#include "../bench_timing.h"
#include "emulator/option_translation.h"
#include "media/picture_loader.h"
#include "media/zip_archive.h"
#include "platform/fake_platform.h"
#include "settings/settings_fonts.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "software/software_search.h"
#include "software/software_table_model.h"
#include "software/software_window_controller.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

using namespace vorlane;

namespace {

const QString kWord = QStringLiteral("super mario");

// Every prefix of the word, then back to "".
QStringList keystrokes() {
    QStringList steps;
    for (qsizetype n = 1; n <= kWord.size(); ++n) steps << kWord.left(n);
    for (qsizetype n = kWord.size() - 1; n >= 0; --n) steps << kWord.left(n);
    return steps;
}

void chooseList(SoftwareWindowController& w, const QString& list) {
    QComboBox* popUp = w.listPopUp();
    const int at = popUp->findData(list);
    popUp->setCurrentIndex(at);
    emit popUp->activated(at);
    w.table()->viewport()->repaint();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: software_window_bench HASH_FOLDER [LIST] [ROUNDS]\n");
        return 2;
    }
    const QString list = args.value(2, QStringLiteral("nes"));
    const int rounds = std::max(2, args.value(3, QStringLiteral("5")).toInt());
    QTemporaryDir dir;
    FakePlatform platform;
    setPlatform(&platform);
    SettingsStore settings(dir.filePath(QStringLiteral("bench.conf")), platform);
    installInitialValues(settings, screenInitialFonts());
    settings.setString(Key::softwareHashPath, args[1]);
    settings.setString(Key::executionPath, dir.filePath(QStringLiteral("no-emulator")));
    OptionTranslator translator(dir.filePath(QStringLiteral("options.json")));

    ZipShelf archives;
    PictureLoader pictures(archives);
    SoftwareWindowController w(settings, translator, pictures, archives, dir.filePath(QStringLiteral("data")));
    w.window()->resize(1200, 800);
    QSignalSpy read(&w, &SoftwareWindowController::listsRead);
    w.showWindow();
    if (!read.wait(60000) || w.lists().isEmpty()) {
        std::fprintf(stderr, "no software lists in %s\n", qPrintable(args[1]));
        return 1;
    }
    const qsizetype items = w.lists().itemCount();

    // 1. Keystrokes over every item.
    chooseList(w, QString());
    double window = 0, update = 0, search = 0, plain = 0;
    SoftwareSearch alone;
    alone.setRows(w.lists(), rowsForAll(w.lists()));
    std::vector<QString> texts;
    for (const SoftwareRow& r : alone.rows()) {
        const SoftwareItem& item = w.lists().lists()[size_t(r.list)].items[size_t(r.item)];
        texts.push_back(item.name + QLatin1Char('\n') + item.description + QLatin1Char('\n') + item.altTitle);
    }
    for (int round = 0; round < rounds; ++round) {
        for (const QString& text : keystrokes()) {
            const double set = bench::timeMs([&] { w.filterField()->setText(text); });
            const double paint = bench::timeMs([&] { w.table()->viewport()->repaint(); });
            if (qEnvironmentVariableIsSet("VORLANE_BENCH_STEPS"))
                std::printf("window \"%s\" %.2f + %.2f\n", qPrintable(text), set, paint);
            window = std::max(window, set + paint);
            update = std::max(update, set);
            const double one = bench::timeMs([&] { alone.filter(text); });
            if (qEnvironmentVariableIsSet("VORLANE_BENCH_STEPS"))
                std::printf("step \"%s\" %.2f %zu\n", qPrintable(text), one, alone.matches().size());
            search = std::max(search, one);
            std::vector<int> found;
            plain = std::max(plain, bench::timeMs([&] {
                                 for (int i = 0; i < int(texts.size()); ++i)
                                     if (texts[size_t(i)].contains(text, Qt::CaseInsensitive)) found.push_back(i);
                             }));
        }
    }
    std::printf("items %lld\n", static_cast<long long>(items));
    std::printf("keystroke-window %.2f\n", window);
    std::printf("keystroke-update %.2f\n", update);
    std::printf("keystroke-search %.2f\n", search);
    std::printf("keystroke-plain %.2f\n", plain);

    // 2. The list chosen until its table is painted.
    if (w.listPopUp()->findData(list) < 0) {
        std::fprintf(stderr, "no list %s\n", qPrintable(list));
        return 1;
    }
    const QString other =
        w.lists().lists().front().name == list ? w.lists().lists().back().name : w.lists().lists().front().name;
    chooseList(w, other);
    const double first = bench::timeMs([&] { chooseList(w, list); });
    const qsizetype shown = w.model()->rowCount();
    std::vector<double> later;
    for (int round = 0; round < rounds; ++round) {
        chooseList(w, other);
        later.push_back(bench::timeMs([&] { chooseList(w, list); }));
    }
    std::printf("show-first %.2f %lld\n", first, static_cast<long long>(shown));
    std::printf("show-median %.2f\n", bench::median(later));
    return 0;
}
