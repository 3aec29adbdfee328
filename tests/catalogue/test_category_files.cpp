// Category files: catver.ini, nplayers.ini and the folder format, their bad
// lines, and finding them through the emulator's ui.ini.

#include "catalogue/category_files.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// What a file says about one set, as one line.
QString describe(const CategoryFile& f, const QString& set) {
    // The order of these checks is part of what the tests compare: category, mature, added,
    // players, then the folder facet. A set the file says nothing about gives "", which is how the
    // tables expect a line to be ignored.
    QStringList parts;
    if (f.category.contains(set)) parts << "category=" + f.category.value(set);
    if (f.mature.contains(set)) parts << "mature";
    if (f.versionAdded.contains(set)) parts << "added=" + f.versionAdded.value(set);
    if (f.players.contains(set)) {
        QStringList counts;
        // The counts keep the order the file gives them in, so "4P alt / 2P sim" becomes
        // "4alt,2sim" and not "2sim,4alt".
        for (const PlayerCount& c : f.players.value(set))
            counts << QString::number(c.players) + (c.simultaneous ? "sim" : "alt");
        parts << "players=" + counts.join(',');
    }
    if (f.folders.contains(set)) parts << f.facet + "=" + f.folders.value(set).join('|');
    return parts.join(' ');
}

// A literal's bytes, NUL bytes included.
template <size_t N> QByteArray bytes(const char (&literal)[N]) { return QByteArray(literal, qsizetype(N - 1)); }

}  // namespace

TEST(CategoryFiles, LinesAndTheFacetsTheyGive) {
    // These two blocks stand ahead of the real folders in the genre rows. Neither their keys nor
    // the set under [ROOT_FOLDER] may come out as a genre, which the rows asking for
    // "RootFolderIcon" and "rootonly" check.
    const QByteArray folderBlock =
        "[FOLDER_SETTINGS]\r\nRootFolderIcon mame\r\nSubFolderIcon folder\r\n\r\n"
        "[ROOT_FOLDER]\r\nrootonly\r\n\r\n";
    const struct {
        const char* file;
        QByteArray text;
        const char* set;
        const char* facets;
        int malformed;
    } cases[] = {
        {"catver.ini", "[Category]\nx=Shooter / Flying * Mature *\n", "x", "category=Shooter / Flying mature", 0},
        {"catver.ini", "[Category]\r\nx=Maze / Collect\r\n", "x", "category=Maze / Collect", 0},
        {"catver.ini", "[Category]\nx=???\n", "x", "", 0},
        {"catver.ini", "[Category]\nx=??? * Mature *\n", "x", "mature", 0},
        {"catver.ini", ";; a comment\n[VerAdded]\nx=.251\n", "x", "added=.251", 0},
        {"catver.ini", "[Category]\nx=A\n[Mystery]\nx=B\ny=C\n", "y", "", 0},
        {"catver.ini", "[Category]\nx=A\n[Mystery]\nx=B\n", "x", "category=A", 0},
        {"catver.ini", "[Category]\ngarbage line\n=no name\nx=Puzzle\n", "x", "category=Puzzle", 2},
        {"catver.ini", "junk before any section\n[Category]\nx=Puzzle\n", "x", "category=Puzzle", 1},
        {"catver.ini", "[Category]\nx=A\nx=B\n", "x", "category=B", 0},
        {"nplayers.ini", "[NPlayers]\nx=4P alt / 2P sim\n", "x", "players=4alt,2sim", 0},
        {"nplayers.ini", "[NPlayers]\r\nx=1P\r\n", "x", "players=1alt", 0},
        {"nplayers.ini", "[NPlayers]\nx=???\n", "x", "", 0},
        {"nplayers.ini", "[NPlayers]\nx=Pinball\n", "x", "", 0},
        {"genre.ini", folderBlock + "[Shoot'em Up]\r\nx\r\ny\r\n[Best]\r\nx\r\n", "x", "genre=Shoot'em Up|Best", 0},
        {"genre.ini", folderBlock + "[Shoot'em Up]\r\nx\r\n", "RootFolderIcon", "", 0},
        {"genre.ini", folderBlock + "[Shoot'em Up]\r\nx\r\n", "rootonly", "", 0},
        {"Series.INI", "[ROOT_FOLDER]\n[Pac-Man]\nx\nnot a name\nx=y\n", "x", "series=Pac-Man", 2},
        {"catver.ini", "[Category]\nx=" + QByteArray(10 << 20, 'a') + "\ny=Puzzle\n", "y", "category=Puzzle", 1},
        {"catver.ini", bytes("[Category]\nx=\xff\xfe\x80 bad\ny=\0\1\2\nz=Puzzle\n"), "z", "category=Puzzle", 2},
    };
    for (const auto& c : cases) {
        // Only the first 80 bytes go into the trace, because one row holds a value of 10 MB.
        SCOPED_TRACE(c.text.left(80).toStdString());
        // The file name picks the format and, for folder files, the facet: "Series.INI" must give
        // "series", whatever its case.
        const CategoryFile f = parseCategoryFile(c.text, c.file);
        EXPECT_EQ(describe(f, c.set), c.facets);
        EXPECT_EQ(f.malformed, c.malformed);
        // Bad lines are counted but never fail the file; a problem is kept for a file that can't
        // be used as a whole, as with the garbage below.
        EXPECT_TRUE(f.problem.isEmpty()) << f.problem.toStdString();
    }
    // Only a repeat with another value is a duplicate: x goes from A to B and counts, y is C both
    // times and does not, so the total is 1.
    const CategoryFile twice = parseCategoryFile("[Category]\nx=A\nx=B\ny=C\ny=C\n", "catver.ini");
    EXPECT_EQ(twice.duplicates, 1);
    // The length is given because the bytes hold NULs, where a plain C string would end. The
    // literal is split after \x7f since the E that follows is a hex digit and would be read into
    // the escape.
    const CategoryFile garbage = parseCategoryFile(QByteArray("\x7f"
                                                              "ELF\x02\x01\0\0\xff\xfe",
                                                              10),
                                                   "catver.ini");
    EXPECT_FALSE(garbage.problem.isEmpty());
    EXPECT_TRUE(garbage.names().isEmpty());
}

TEST(CategoryFiles, PlayerCountsAndVersions) {
    const struct {
        const char* text;
        QList<PlayerCount> counts;
    } players[] = {
        {"4P alt / 2P sim", {{4, false}, {2, true}}},
        {"2P sim", {{2, true}}},
        {"1P", {{1, false}}},
        {"8P sim / 4P alt / 2P sim", {{8, true}, {4, false}, {2, true}}},
        {"???", {}},
        {"BIOS", {}},
        {"0P", {}},
    };
    // Whole lists are compared, so order matters too. A count without "sim" is alternating, as
    // "1P" shows, and text with no usable count, "0P" included, gives an empty list.
    for (const auto& p : players) EXPECT_EQ(parsePlayerCounts(QString::fromUtf8(p.text)), p.counts) << p.text;
    // A beta comes before its release, though its text is longer.
    EXPECT_LT(compareEmulatorVersions(".37b5", ".37"), 0);
    // Beta numbers compare as numbers: 5 is below 16, while as text "5" would sort after "16".
    EXPECT_LT(compareEmulatorVersions(".37b5", ".37b16"), 0);
    // The same holds for the release number: 99 is below 100.
    EXPECT_LT(compareEmulatorVersions(".99", ".100"), 0);
    EXPECT_EQ(compareEmulatorVersions("0.251", ".251"), 0);
    EXPECT_GT(compareEmulatorVersions(".251", ".250"), 0);
}

TEST(CategoryFiles, FoldersMergeFilesLeaveOutUnknownSetsAndSayWhatEachFileHeld) {
    TempDir dir;
    const QString first = dir.filePath("folders");
    const QString second = dir.filePath("more");
    // Of the four names here, nosuch is not in the catalogue, which leaves 3 sets. pacman is
    // repeated with the same value and is not reported; galaga is repeated with another one, so it
    // is reported once and its last value is kept.
    writeFile(first + "/catver.ini",
              "[Category]\r\npacman=Maze / Collect\r\nnosuch=Puzzle\r\nmk=Fighter / Versus * Mature *\r\n"
              "pacman=Maze / Collect\r\ngalaga=Shooter\r\ngalaga=Shooter / Flying\r\n[VerAdded]\r\npacman=.36\r\n"
              "mk=.37b5\r\ngalaga=.37b16\r\n");
    writeFile(first + "/nplayers.ini", "[NPlayers]\npacman=2P alt\ngalaga=2P alt\n");
    writeFile(first + "/genre.ini", "[FOLDER_SETTINGS]\nRootFolderIcon mame\n[ROOT_FOLDER]\n[Maze]\npacman\n");
    // This has a category section but not the .ini ending, so it must get no log line below.
    writeFile(first + "/notes.txt", "[Category]\nmk=Other\n");
    writeFile(first + "/ui.ini", "categorypath folders\n");
    {
        // The inner block closes the file before the folders are read. 100 << 20 bytes is 100 MB,
        // over the limit of 32 MB.
        QFile big(first + "/huge.ini");
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(qint64(100) << 20));  // sparse: no disk used
    }
    writeFile(second + "/genre.ini", "[Shooter]\ngalaga\n");  // the first folder has the genre
    writeFile(second + "/series.ini", "[Galaxian]\ngalaga\n");

    const QSet<QString> catalogue{"pacman", "mk", "galaga"};
    // The folders are read in the order given, and the first one holding a file of some name wins.
    // The callback decides which set names are known.
    const CategoryData data =
        readCategoryFolders({first, second}, [&](const QString& s) { return catalogue.contains(s); });
    EXPECT_EQ(data.category.value("pacman"), "Maze / Collect");
    EXPECT_EQ(data.category.value("galaga"), "Shooter / Flying");
    EXPECT_FALSE(data.category.contains("nosuch"));
    EXPECT_EQ(data.mature, QSet<QString>{"mk"});
    EXPECT_EQ(data.players.value("pacman"), (QList<PlayerCount>{{2, false}}));
    EXPECT_EQ(data.folders.keys(), (QStringList{"genre", "series"}));
    EXPECT_EQ(data.folders.value("genre").value("pacman"), QStringList{"Maze"});
    // galaga's genre stands only in the second folder's genre.ini, which is skipped as a whole and
    // not merged set by set.
    EXPECT_FALSE(data.folders.value("genre").contains("galaga"));
    // The newest of .36, .37b5 and .37b16 needs the version order tested above: plain text order
    // would pick .37b5.
    EXPECT_EQ(data.newestVersionAdded(), ".37b16");

    // The lines come folder by folder and by file name within each. notes.txt and the second
    // genre.ini have none, while a file that was refused or held nothing useful still says so.
    const QStringList expected{
        "Category file " + first +
            "/catver.ini: 3 sets, 1 names not in the catalogue ignored, 1 sets named twice "
            "with different values (the last wins).",
        "Category file " + first + "/genre.ini: 1 sets.",
        "Category file " + first +
            "/huge.ini: it is 100 MB, more than a category file holds (32 MB at most); it was not read.",
        "Category file " + first + "/nplayers.ini: 2 sets.",
        "Category file " + first + "/ui.ini: it holds no category sections.",
        "Category file " + second + "/series.ini: 1 sets.",
    };
    EXPECT_EQ(data.logLines, expected);
}

TEST(CategoryFiles, TheEmulatorsCategoryPathFromItsUiIni) {
    TempDir home;
    // The paths below use $HOME, so the variable points at the temporary folder for this test and
    // is put back at the end for the tests that run after it in the same process.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    QDir().mkpath(home.filePath("cats"));
    QDir().mkpath(home.filePath("emu/folders"));
    // emu/folders exists already, yet without a categorypath that names it the answer is empty.
    EXPECT_TRUE(emulatorCategoryFolders(home.filePath("emu")).isEmpty());  // no ui.ini yet
    writeFile(home.filePath(".mame/mame.ini"), "inipath $HOME/.mame;ini\n");
    // The three entries cover a path relative to the emulator's folder, one with a variable, and
    // one that doesn't exist and is dropped. The line ends are mixed on purpose of the test: the
    // last one has a CR that must not stick to /no/such.
    writeFile(home.filePath(".mame/ui.ini"),
              "#\n# SEARCH PATH OPTIONS\n#\r\ncategorypath      folders;$HOME/cats;/no/such\r\n");
    // The order of categorypath is kept, which matters because readCategoryFolders lets the
    // earlier folder win.
    EXPECT_EQ(emulatorCategoryFolders(home.filePath("emu")),
              (QStringList{home.filePath("emu/folders"), home.filePath("cats")}));
    qputenv("HOME", oldHome);
}
