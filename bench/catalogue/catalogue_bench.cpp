// Times opening a large catalogue against `xmllint --stream --noout`,
// re-sorting it by title against its open time, and one screen of row
// colours (two file checks per row, uncached) against a ROM folder.
//
// catalogue_bench [--records N] [--runs N] [--keep DIR]

#include "../bench_timing.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "platform/null_platform.h"
#include "settings/color_transformer.h"
#include "settings/settings_color.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vorlane;
using bench::median;
using bench::timeMs;

namespace {

// Realistic records: short set names, clones of earlier sets, long English
// titles (some with "&"), Japanese titles for most sets.
std::vector<GameRecord> makeRecords(int count) {
    static const char* words[] = {"Street",  "Fighter", "Dragon", "Star",   "Force",    "Galaxy",  "Turbo",
                                  "Ninja",   "Space",   "Battle", "Rally",  "Tiger",    "Heli",    "Puzzle",
                                  "Bubble",  "Magic",   "Sword",  "Pro",    "Baseball", "Soccer",  "Racing",
                                  "Thunder", "Cross",   "Blade",  "Knight", "Quest",    "Mahjong", "Golf"};
    static const char* variants[] = {"(World)",   "(US)",    "(Japan)", "(Europe, rev B)",
                                     "(bootleg)", "(set 1)", "(set 2)", "(World 920313)"};
    static const char* makers[] = {"Namco",
                                   "Capcom",
                                   "Konami",
                                   "Sega",
                                   "Taito Corporation",
                                   "Data East Corporation",
                                   "Nintendo of America",
                                   "Irem",
                                   "SNK",
                                   "Atari Games",
                                   "Midway / Bally",
                                   "bootleg"};
    static const char* jpWords[] = {"ストリート", "ファイター", "ドラゴン", "スター", "銀河", "忍者", "宇宙",
                                    "戦闘",       "麻雀",       "野球",     "魔法",   "剣",   "伝説", "大作戦"};
    // "good" stands in the table three times, so a uniform draw gives about 60 % good, 20 %
    // imperfect and 20 % preliminary sets.
    static const char* statuses[] = {"good", "good", "good", "imperfect", "preliminary"};
    // The seed is fixed, so the same count makes the same records every time and figures from two
    // runs can be compared. Adding, dropping or moving a draw below changes all that follows it,
    // and with it the file being measured.
    QRandomGenerator rng(20240601);
    std::vector<GameRecord> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        GameRecord r;
        QString name;
        // Three to eight letters, as bounded(6) answers 0 to 5. The number put behind them runs
        // from 0 to 96 and then starts again.
        const int len = 3 + int(rng.bounded(6));
        for (int k = 0; k < len; ++k) name += QChar('a' + char(rng.bounded(26)));
        r.romid = name + QString::number(i % 97);
        // About a third of the sets become clones of a record already in the list, the others are
        // their own parent. The test for i > 0 comes first because the list is still empty for the
        // first record and there is nothing to pick from. The picked record may be a clone itself,
        // so parents can form chains.
        r.parentid = (i > 0 && rng.bounded(3) == 0) ? out[rng.bounded(quint32(i))].romid : r.romid;
        QStringList t;
        // Two to five words, with the variant added last. That leaves at least two words when the
        // "&" goes in at place 1, so it lands between words, as in "Star & Force Turbo (US)". In
        // the XML it has to be written as an entity, which gives both readers some unescaping to
        // do.
        const int n = 2 + int(rng.bounded(4));
        for (int k = 0; k < n; ++k) t << QLatin1String(words[rng.bounded(int(std::size(words)))]);
        if (rng.bounded(12) == 0) t.insert(1, QStringLiteral("&"));
        t << QLatin1String(variants[rng.bounded(int(std::size(variants)))]);
        r.title = t.join(QLatin1Char(' '));
        // Seven records in ten get a Japanese title of two to four words, joined without spaces.
        // One in twenty of these also carries an "&".
        if (rng.bounded(10) < 7) {
            QString jp;
            const int m = 2 + int(rng.bounded(3));
            for (int k = 0; k < m; ++k) jp += QString::fromUtf8(jpWords[rng.bounded(int(std::size(jpWords)))]);
            if (rng.bounded(20) == 0) jp += QStringLiteral(" & ") + QStringLiteral("Co");
            r.titlejp = jp;
        } else {
            // A set without a Japanese title repeats the English one, so the field is filled in
            // every record.
            r.titlejp = r.title;
        }
        // bounded(31) answers 0 to 30, so the years run from 1975 to 2005. One record in thirty
        // has a year that is not a number.
        r.year = rng.bounded(30) == 0 ? QStringLiteral("????") : QString::number(1975 + rng.bounded(31));
        r.oem = QLatin1String(makers[rng.bounded(int(std::size(makers)))]);
        r.status = QLatin1String(statuses[rng.bounded(int(std::size(statuses)))]);
        out.push_back(std::move(r));
    }
    return out;
}

// Times the whole life of the process, its start included, since the clock runs from before
// start() until the exit has been seen. Answers -1 when the program cannot be started, takes
// longer than two minutes or ends with an error code; its error output is passed on.
double xmllintMs(const QString& file) {
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--stream"), QStringLiteral("--noout"), file});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "xmllint failed: %s\n", qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));
        return -1;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

// Exits with 1 when the catalogue cannot be written or comes back with another number of records.
// The targets are only printed beside the ratios; missing one does not change the exit code.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int count = 40000;
    int runs = 7;
    QString keep;
    const QStringList args = app.arguments();
    // The loop stops one short of the end so that an option always has a value behind it; a last
    // option without one is ignored, as are unknown words. At least one run is made, so each
    // median has a sample.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--records")) count = args[++i].toInt();
        else if (args[i] == QLatin1String("--runs")) runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--keep")) keep = args[++i];
    }
    // The temporary folder goes away with this object when main returns. With --keep the
    // catalogue, the ROM folder and the settings file are put in the named folder instead and stay
    // there.
    QTemporaryDir tmp;
    const QString folder = keep.isEmpty() ? tmp.path() : keep;
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/Vorlane.xml");

    std::vector<GameRecord> records = makeRecords(count);
    QString uuid;
    if (!writeCatalogueFile(file, records, uuid)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return 1;
    }
    std::printf("catalogue: %d records, %.1f MB (%s)\n", count, double(QFileInfo(file).size()) / 1e6, qPrintable(file));

    // Warm the page cache for both readers.
    xmllintMs(file);
    std::vector<double> lint, open, resort, edited, cold;
    int opened = 0;
    // Each round times xmllint and the store one after the other, so a change in the machine's
    // load falls on both sides of the ratio. The store is new in every round: what an earlier
    // round has worked out cannot help this one.
    for (int r = 0; r < runs; ++r) {
        lint.push_back(xmllintMs(file));
        CatalogueStore store;
        // The key is set before the file is opened, so the time to open includes sorting by title.
        store.setSortKey(QStringLiteral("title"));
        open.push_back(timeMs([&] { store.open(file); }));
        opened = store.arrangedCount();
        // Moves away from the title order, untimed, so that the timed call is a real change of key
        // and not a repeat of the one in force.
        store.setSortKey(QStringLiteral("romid"));
        resort.push_back(timeMs([&] { store.setSortKey(QStringLiteral("title")); }));
        // A title edit keeps the title order up to date; a first sort by an
        // attribute not sorted before works its order out in full.
        store.setValue(0, QStringLiteral("title"), QStringLiteral("Edited title"));
        store.setSortKey(QStringLiteral("romid"));
        edited.push_back(timeMs([&] { store.setSortKey(QStringLiteral("title")); }));
        // The store of this round has not been sorted by this attribute yet, which keeps this a
        // first sort in every round.
        cold.push_back(timeMs([&] { store.setSortKey(QStringLiteral("oem")); }));
    }
    {
        // A single pass, so these three figures are not medians. The undo has to come before the
        // filter: it brings the removed rows back, and without them the filter would have nothing
        // to search.
        CatalogueStore store;
        store.setSortKey(QStringLiteral("title"));
        store.open(file);
        std::vector<int> all(size_t(store.arrangedCount()));
        // Arranged rows are numbered from 0, so this list names every row on show.
        for (size_t i = 0; i < all.size(); ++i) all[i] = int(i);
        const double removeMs = timeMs([&] { store.removeArrangedRows(all); });
        const double undoMs = timeMs([&] { store.undoStack()->undo(); });
        const double filterMs = timeMs([&] { store.setFilterText(QStringLiteral("fighter")); });
        std::printf("remove all %d rows: %.1f ms, undo: %.1f ms, filter \"fighter\": %.1f ms\n", int(all.size()),
                    removeMs, undoMs, filterMs);
    }
    // A store that lost records would look faster than it is, so the ratios are printed only when
    // the count is right. The number is that of the last round.
    if (opened != count) {
        std::fprintf(stderr, "opened %d records, expected %d\n", opened, count);
        return 1;
    }
    // Each median is the middle sample; with the default seven runs it is the fourth smallest,
    // which keeps one slow run from moving it.
    const double lintMs = median(lint), openMs = median(open), sortMs = median(resort), editedMs = median(edited),
                 coldMs = median(cold);
    std::printf("xmllint --stream --noout: %8.1f ms (median of %d)\n", lintMs, runs);
    std::printf("open until ready (sorted by title): %8.1f ms\n", openMs);
    std::printf("re-sort by title: %8.1f ms\n", sortMs);
    std::printf("re-sort by title after a title edit: %8.1f ms\n", editedMs);
    std::printf("first sort by manufacturer (full sort, no order known): %8.1f ms\n", coldMs);
    // With 200 ms for xmllint and 50 ms to open, the ratio is 0.250 and within the target.
    std::printf("open / xmllint ratio: %.3f (target <= 0.3)\n", openMs / lintMs);
    std::printf("re-sort / open ratio: %.3f (target <= 0.2); after an edit %.3f; first sort by another column %.3f\n",
                sortMs / openMs, editedMs / openMs, coldMs / openMs);

    // One screen of rows: the row colour of 40 visible rows, ROM-folder check on.
    const QString roms = folder + QStringLiteral("/roms");
    QDir().mkpath(roms);
    std::vector<QString> visible;
    // The rows take turns: a zip file, a folder, nothing. Of 40 rows, 14 get a file, 13 a folder
    // and 13 are missing, so the check meets all three cases. Opening the file for writing is
    // enough to create it empty, and the temporary QFile closes it at once.
    for (int i = 0; i < 40; ++i) {
        const QString name = records[size_t(i)].romid;
        visible.push_back(name);
        if (i % 3 == 0) QFile(roms + QLatin1Char('/') + name + QStringLiteral(".zip")).open(QIODevice::WriteOnly);
        else if (i % 3 == 1) QDir().mkpath(roms + QLatin1Char('/') + name);
    }
    NullPlatform platform;
    SettingsStore settings(folder + QStringLiteral("/settings.conf"), platform);
    settings.setBool(Key::romsPathCheckButton, true);
    settings.setString(Key::romsPath, roms);
    const ColorTransformer transformer(settings);
    std::vector<double> screens;
    int coloured = 0;
    // One sample covers all 40 rows. The count of coloured rows adds up over the 500 screens and
    // is divided again when printed: 27 coloured rows a screen would add up to 13500 and print as
    // 27.
    for (int s = 0; s < 500; ++s) {
        screens.push_back(timeMs([&] {
            for (const QString& n : visible) coloured += transformer.transformedValue(n).has_value();
        }));
    }
    std::printf("row colours for one screen (40 rows, ROM folder on): %.3f ms median, %.3f ms worst of 500 (%d)\n",
                median(screens), *std::max_element(screens.begin(), screens.end()), coloured / 500);
    return 0;
}
