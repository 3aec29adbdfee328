/*
 * Drives a CatalogueStore through opening, editing, arranging, undoing and saving, and checks the
 * text helpers that describe a catalogue. The store keeps records in file order and shows them as
 * arranged rows, after filter and sort. Edits, removals and the selection are given in row
 * numbers, so a number is good only until the arrangement changes. Inserts, edits and removals
 * share one undo stack, and undoing them all makes hasChanges false again. Saving depends on
 * opening: save refuses when the file was damaged at open or has changed since.
 */
#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/catalogue_summary.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

using namespace vorlane;

namespace {

const QString kFixture = QStringLiteral("catalogue/fixtures/builder_four.xml");

// Reads the rows in display order, so filtered records are absent; store.records() gives file
// order instead.
QStringList arrangedRomids(const CatalogueStore& s) {
    QStringList out;
    for (int i = 0; i < s.arrangedCount(); ++i) out << s.arrangedRecord(i).romid;
    return out;
}

// The objectId stays empty here; a new record gets its number when the catalogue is written.
GameRecord record(const QString& romid, const QString& title) {
    GameRecord r;
    r.romid = romid;
    r.title = title;
    return r;
}

// A catalogue file of `records` in a temporary folder.
struct TempCatalogue {
    // With no records no file is written: path then names a file that does not exist, which is how
    // tests reach OpenResult::Missing.
    explicit TempCatalogue(std::vector<GameRecord> records = {}) {
        path = dir.filePath(QStringLiteral("Vorlane.xml"));
        QString uuid;
        if (!records.empty()) writeCatalogueFile(path, records, uuid);
    }
    // The folder is deleted together with this struct, so path is of use only while the struct
    // lives.
    QTemporaryDir dir;
    QString path;
};

}  // namespace

TEST(CatalogueStore, FolderIsTheUserDataFolder) {
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Vorlane");
    QDir(expected).removeRecursively();
    // The folder was removed just before, so the isDir check below passes only if this call
    // creates it.
    EXPECT_EQ(CatalogueStore::applicationSupportFolder(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    EXPECT_EQ(CatalogueStore::defaultCatalogueFile(), expected + QStringLiteral("/Vorlane.xml"));
}

// A missing file is a normal start and no error: the error text stays empty, and the first save
// creates the file with a uuid of its own and numbers from z102.
TEST(CatalogueStore, MissingFileStartsEmptyAndFirstSaveCreatesIt) {
    TempCatalogue file;
    CatalogueStore store;
    EXPECT_EQ(store.open(file.path), CatalogueStore::OpenResult::Missing);
    EXPECT_TRUE(store.errorString().isEmpty());
    EXPECT_EQ(store.arrangedCount(), 0);
    EXPECT_FALSE(store.hasChanges());
    store.insertRecord(record(QStringLiteral("pong"), QStringLiteral("Pong")));
    EXPECT_TRUE(store.hasChanges());
    ASSERT_TRUE(store.save()) << store.errorString().toStdString();
    EXPECT_FALSE(store.hasChanges());
    const auto back = readCatalogueFile(file.path);
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0].objectId, QStringLiteral("z102"));
    EXPECT_TRUE(isCanonicalCatalogueUuid(back.uuid));
}

TEST(CatalogueStore, DamagedFileIsNeverOverwritten) {
    TempCatalogue file;
    // The object and the database are left open, so this reads as Damaged and not as an empty
    // catalogue.
    const QByteArray bytes = "<?xml version=\"1.0\"?>\n<database><object type=\"MAME\" id=\"z102\">";
    test::writeFile(file.path, bytes);
    CatalogueStore store;
    EXPECT_EQ(store.open(file.path), CatalogueStore::OpenResult::Damaged);
    EXPECT_TRUE(store.isDamaged());
    EXPECT_TRUE(store.errorString().contains(file.path));
    EXPECT_EQ(store.arrangedCount(), 0);
    // The store still takes edits in memory after a damaged open. The refusal comes at save, which
    // has to leave the bytes on disk as they were.
    store.insertRecord(record(QStringLiteral("pong"), QStringLiteral("Pong")));
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.errorString().contains(QStringLiteral("not overwritten")));
    EXPECT_EQ(test::readFile(file.path), bytes);
}

TEST(CatalogueStore, ACatalogueAnotherProgramWroteMeanwhileIsNeverOverwritten) {
    struct Case {
        const char* name;
        bool existsAtOpen;
        std::function<void(const QString& path)> otherProgram;
    };
    // The ASSERT inside returns from the lambda alone; the loop below would go on and report the
    // failed case.
    auto importAnother = [](const QString& path) {
        std::vector<GameRecord> imported{record(QStringLiteral("galaga"), QStringLiteral("Galaga"))};
        QString uuid;
        ASSERT_TRUE(writeCatalogueFile(path, imported, uuid));
    };
    // existsAtOpen decides whether open finds the fixture or no file, so the cases cover a file
    // that changed, one that appeared and one that vanished.
    const Case cases[] = {
        {"replaced by an import", true, importAnother},
        {"created by an import", false, importAnother},
        {"removed", true, [](const QString& path) { QFile::remove(path); }},
    };
    for (const Case& c : cases) {
        TempCatalogue file;
        if (c.existsAtOpen) QFile::copy(test::fixturePath(kFixture), file.path);
        CatalogueStore store;
        store.open(file.path);
        store.insertRecord(record(QStringLiteral("pong"), QStringLiteral("Pong")));
        // This has to fall between open and save, since the store can notice a change only against
        // what it found at open.
        c.otherProgram(file.path);
        // An empty array stands for "no file". In the removed case the comparison after the save
        // thus also checks that save did not bring the file back.
        const QByteArray theirs = QFileInfo::exists(file.path) ? test::readFile(file.path) : QByteArray();
        EXPECT_FALSE(store.save()) << c.name;
        EXPECT_TRUE(store.errorString().contains(QStringLiteral("changed by another program")))
            << c.name << ": " << store.errorString().toStdString();
        EXPECT_EQ(QFileInfo::exists(file.path) ? test::readFile(file.path) : QByteArray(), theirs) << c.name;
        // A refused save must leave the edits marked as unsaved, or they could be dropped without
        // notice.
        EXPECT_TRUE(store.hasChanges()) << c.name;
        // Read again, the store saves over the file as it now is.
        store.open(file.path);
        store.insertRecord(record(QStringLiteral("pong"), QStringLiteral("Pong")));
        EXPECT_TRUE(store.save()) << c.name << ": " << store.errorString().toStdString();
        // Its own saves follow one another.
        store.insertRecord(record(QStringLiteral("sf2"), QStringLiteral("Street Fighter II")));
        // No open lies between the two saves. The second passes only if the store takes its own
        // last write as the known state of the file and not as a foreign change.
        EXPECT_TRUE(store.save()) << c.name << ": " << store.errorString().toStdString();
        // A lock file left beside the catalogue would outlive the save it belongs to.
        EXPECT_FALSE(QFileInfo::exists(file.path + QStringLiteral(".lock"))) << c.name;
    }
}

// The fixture holds z102 to z105. Removing z103 leaves a gap that is not filled: the new record
// gets 105 + 1 = 106, which is also the nextObjectID written.
TEST(CatalogueStore, SaveKeepsIdsAndUuidAndNumbersNewRecords) {
    TempCatalogue file;
    QFile::copy(test::fixturePath(kFixture), file.path);
    // QFile::copy carries permissions over, so a read-only fixture would give a read-only copy.
    QFile(file.path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    CatalogueStore store;
    ASSERT_EQ(store.open(file.path), CatalogueStore::OpenResult::Opened);
    // No sort key is set yet, so rows follow file order and row 1 is the second object.
    store.removeArrangedRows({1});  // dkong, z103
    store.insertRecord(record(QStringLiteral("new"), QStringLiteral("New")));
    ASSERT_TRUE(store.save());
    const QByteArray bytes = test::readFile(file.path);
    EXPECT_TRUE(bytes.contains("<UUID>0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0</UUID>\n<nextObjectID>106</nextObjectID>"));
    const auto back = readCatalogueFile(file.path);
    QStringList ids;
    for (const auto& r : back.records) ids << r.objectId;
    EXPECT_EQ(ids, QStringList({"z102", "z104", "z105", "z106"}));
}

TEST(CatalogueStore, SortIsPlainCaseSensitiveAndStable) {
    // Titles with shared prefixes, case differences, control characters and ties.
    const QStringList pool = {QStringLiteral("abc"),
                              QStringLiteral("abcd"),
                              QStringLiteral("Abc"),
                              QStringLiteral("ab"),
                              QString(),
                              QStringLiteral("ab\t"),
                              QStringLiteral("abcde"),
                              QStringLiteral("b"),
                              QStringLiteral("ぱっく"),
                              QStringLiteral("abcdX"),
                              QStringLiteral("abcdY")};
    std::vector<GameRecord> recs;
    // The fixed seed gives the same titles and the same steps on each run, so a failure can be
    // repeated. With 400 records and 11 titles, at least one title occurs 37 times or more, which
    // puts the order of ties to the test.
    QRandomGenerator rng(7);
    for (int i = 0; i < 400; ++i) recs.push_back(record(QString::number(i), pool[int(rng.bounded(pool.size()))]));
    TempCatalogue file(recs);
    CatalogueStore store;
    store.open(file.path);
    for (bool ascending : {true, false}) {
        store.setSortKey(QStringLiteral("title"), ascending);
        // Each romid is its own index in the file, so sorted indexes turn directly into the
        // expected romids.
        std::vector<int> expected(recs.size());
        for (size_t i = 0; i < expected.size(); ++i) expected[i] = int(i);
        // Descending order flips the comparison and does not reverse the ascending list. Ties
        // therefore keep file order both ways: if records 3 and 9 are both "abc", 3 comes before 9
        // in either direction.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const int c = QString::compare(recs[size_t(a)].title, recs[size_t(b)].title, Qt::CaseSensitive);
            return ascending ? c < 0 : c > 0;
        });
        QStringList want;
        for (int i : expected) want << QString::number(i);
        EXPECT_EQ(arrangedRomids(store), want) << (ascending ? "ascending" : "descending");
    }
    store.setSortKey(QString());  // no sort: file order
    EXPECT_EQ(store.arrangedRecord(0).romid, QStringLiteral("0"));
    EXPECT_EQ(store.arrangedRecord(399).romid, QStringLiteral("399"));

    // The order stays right through edits, insertions, removals and undo.
    store.setSortKey(QStringLiteral("title"));
    // Of five equally likely draws two edit a title, one inserts, one removes and one undoes. The
    // sort key is the title, so an edit can move its row, and the store has to keep the order
    // right step by step without a new setSortKey call.
    for (int step = 0; step < 300; ++step) {
        const int n = store.arrangedCount();
        switch (rng.bounded(5)) {
        case 0:
        case 1:
            // The digit gives 11 times 8 = 88 possible titles, few enough that edited rows still
            // tie with one another.
            store.setValue(int(rng.bounded(n)), QStringLiteral("title"),
                           pool[int(rng.bounded(pool.size()))] + QString::number(rng.bounded(8)));
            break;
        case 2: store.insertRecord(record(QStringLiteral("n%1").arg(step), pool[int(rng.bounded(pool.size()))])); break;
        // The two draws can be the same row, so removeArrangedRows has to cope with a duplicate as
        // well as with unsorted rows.
        case 3: store.removeArrangedRows({int(rng.bounded(n)), int(rng.bounded(n))}); break;
        // An undo with nothing left to undo does nothing, so this needs no check.
        default: store.undoStack()->undo(); break;
        }
    }
    for (bool ascending : {true, false}) {
        store.setSortKey(QStringLiteral("title"), ascending);
        // Sorting starts from records(), not from the current rows: ties must follow file order,
        // and the previous arrangement would hide a mistake there.
        std::vector<GameRecord> want = store.records();
        std::stable_sort(want.begin(), want.end(), [&](const GameRecord& a, const GameRecord& b) {
            const int c = QString::compare(a.title, b.title, Qt::CaseSensitive);
            return ascending ? c < 0 : c > 0;
        });
        QStringList wantIds;
        for (const auto& r : want) wantIds << r.romid;
        EXPECT_EQ(arrangedRomids(store), wantIds) << (ascending ? "ascending after edits" : "descending after edits");
    }

    // Removing many rows at once, and its undo and redo.
    const std::vector<GameRecord> before = store.records();
    std::vector<int> rows;
    // Takes rows 0, 3, 6 and so on, spread over the table, in the descending order the loop above
    // left behind.
    for (int r = 0; r < store.arrangedCount(); r += 3) rows.push_back(r);
    QStringList kept = arrangedRomids(store);
    // Goes from the highest row down, because removing a low one first would shift the rows still
    // to be removed.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) kept.removeAt(*it);
    store.removeArrangedRows(rows);
    EXPECT_EQ(arrangedRomids(store), kept);
    const std::vector<GameRecord> after = store.records();
    store.undoStack()->undo();
    EXPECT_EQ(store.records(), before);
    // Undo puts the records back in their old places in the file and selects them again, which
    // gives the same ascending row numbers as were removed.
    EXPECT_EQ(store.selectedRows(), rows);
    store.undoStack()->redo();
    EXPECT_EQ(store.records(), after);
}

TEST(CatalogueStore, FilterBySetNameOrTitle) {
    CatalogueStore store;
    store.open(test::fixturePath(kFixture));
    // This sort fixes the rows as btime 0, dkong 1, pacman 2 and sf2 3; the expected lists and the
    // row numbers below rely on it.
    store.setSortKey(QStringLiteral("romid"));
    const struct {
        const char* text;
        QStringList romids;
    } cases[] = {
        {"", {"btime", "dkong", "pacman", "sf2"}},
        {"KONG", {"dkong"}},  // title, any case
        {"SF", {"sf2"}},      // set name
        {"ガー", {"btime"}},  // Japanese title
        {"1981", {}},         // year is not searched
        {"namco", {}},        // nor the manufacturer
    };
    for (const auto& c : cases) {
        store.setFilterText(QString::fromUtf8(c.text));
        EXPECT_EQ(arrangedRomids(store), c.romids) << c.text;
    }
    store.setFilterText(QString());
    store.setSelectedRows({0, 2});               // btime, pacman
    store.setFilterText(QStringLiteral("man"));  // pacman only
    // With btime hidden pacman moves up from row 2 to row 0. The selection follows the record, so
    // the row number changes though pacman stays selected.
    EXPECT_EQ(store.selectedRows(), std::vector<int>({0}));
    store.setFilterText(QString());
    EXPECT_EQ(store.selectedRows(), std::vector<int>({2}));  // btime was deselected when hidden
}

TEST(CatalogueStore, PlayableOnlyFilterOnceTheCheckIsKnown) {
    CatalogueStore store;
    store.open(test::fixturePath(kFixture));
    store.setSortKey(QStringLiteral("romid"));
    int changes = 0;
    QObject::connect(&store, &CatalogueStore::playableChanged, [&] { ++changes; });
    // -1 means that the check has not been made, which is different from 0, no playable game.
    EXPECT_EQ(store.playableCount(), -1);
    store.setPlayableOnly(true);  // nothing known yet: nothing hidden
    EXPECT_EQ(arrangedRomids(store), (QStringList{"btime", "dkong", "pacman", "sf2"}));
    // One of the three names is not in the catalogue, so the count is 2. The filter switched on
    // earlier takes effect now, without another setPlayableOnly call.
    store.setPlayableSets({"dkong", "sf2", "notincatalogue"});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(store.playableCount(), 2);
    EXPECT_TRUE(store.isPlayable("dkong"));
    EXPECT_FALSE(store.isPlayable("pacman"));
    EXPECT_EQ(arrangedRomids(store), (QStringList{"dkong", "sf2"}));
    store.setFilterText(QStringLiteral("kong"));  // both filters apply
    EXPECT_EQ(arrangedRomids(store), QStringList{"dkong"});
    store.setFilterText(QString());
    store.setPlayableOnly(false);
    EXPECT_EQ(arrangedRomids(store).size(), 4);
    store.setPlayableOnly(true);
    // The filter is still on, but with the sets gone the store is back to "not known" and shows
    // all four rows again.
    store.clearPlayableSets();
    EXPECT_EQ(arrangedRomids(store).size(), 4);
    EXPECT_EQ(store.playableCount(), -1);
}

TEST(CatalogueStore, SelectionTopmostRowWins) {
    CatalogueStore store;
    store.open(test::fixturePath(kFixture));
    store.setSortKey(QStringLiteral("title"));  // btime, dkong, pacman, sf2
    // An empty and a null QString compare equal, so the first check alone would accept a null; the
    // second one asks for a real empty string.
    for (const char* a : kGameAttributeNames) {
        EXPECT_EQ(store.selectionValue(QLatin1String(a)), QStringLiteral(""));
        EXPECT_FALSE(store.selectionValue(QLatin1String(a)).isNull());
    }
    int selectionSignals = 0;
    QObject::connect(&store, &CatalogueStore::selectionChanged, [&] { ++selectionSignals; });
    store.setSelectedRows({3, 1, 2});
    // The same rows in another order are the same selection, so this second call sends no signal
    // and the count stays at 1.
    store.setSelectedRows({1, 2, 3});
    EXPECT_EQ(selectionSignals, 1);
    EXPECT_EQ(store.selectedRows(), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(store.selectionValue(QStringLiteral("romid")), QStringLiteral("dkong"));
    EXPECT_EQ(store.selectionValue(QStringLiteral("status")), QStringLiteral("good"));
    store.setSortKey(QStringLiteral("titlejp"));  // sf2, dkong, btime, pacman: selection follows records
    // dkong, pacman and sf2 remain selected while their rows change from 1, 2, 3 to 1, 3, 0. The
    // topmost selected row is now sf2, so selectionValue changes without a new selection.
    EXPECT_EQ(store.selectedRows(), std::vector<int>({0, 1, 3}));
    EXPECT_EQ(store.selectionValue(QStringLiteral("romid")), QStringLiteral("sf2"));
    store.setSelectedRows({});
    EXPECT_EQ(store.selectionValue(QStringLiteral("romid")), QStringLiteral(""));
}

TEST(CatalogueStore, UndoRedoInsertEditRemove) {
    CatalogueStore store;
    store.open(test::fixturePath(kFixture));
    store.setSortKey(QStringLiteral("romid"));
    const std::vector<GameRecord> original = store.records();
    QUndoStack* undo = store.undoStack();

    // Insert: appended, selected alone, shown although a filter was set.
    store.setFilterText(QStringLiteral("kong"));
    store.insertRecord(record(QStringLiteral("aaa"), QStringLiteral("New")));
    // The new record does not match "kong" and would be hidden at once, so the insert drops the
    // filter.
    EXPECT_EQ(store.filterText(), QString());
    EXPECT_EQ(store.records().back().romid, QStringLiteral("aaa"));
    EXPECT_EQ(store.selectionValue(QStringLiteral("romid")), QStringLiteral("aaa"));

    // Edit the row in place.
    std::vector<int> changedRows;
    QObject::connect(&store, &CatalogueStore::rowChanged, [&](int row) { changedRows.push_back(row); });
    // Row 0 is aaa under the romid sort. The title is not the sort key, so the row stays put and
    // one rowChanged(0) is enough.
    store.setValue(0, QStringLiteral("title"), QStringLiteral("Edited"));
    EXPECT_EQ(store.arrangedRecord(0).title, QStringLiteral("Edited"));
    EXPECT_EQ(changedRows, std::vector<int>({0}));

    // Remove two rows of the middle (dkong, pacman).
    store.removeArrangedRows({2, 3});
    EXPECT_EQ(arrangedRomids(store), QStringList({"aaa", "btime", "sf2"}));
    const std::vector<GameRecord> after = store.records();

    // The three undo steps run against the order of the edits. Setting the filter and the sort key
    // took no place on the stack, so the third undo arrives at the opened state.
    undo->undo();  // remove
    EXPECT_EQ(arrangedRomids(store), QStringList({"aaa", "btime", "dkong", "pacman", "sf2"}));
    EXPECT_EQ(store.selectedRows(), std::vector<int>({2, 3}));
    undo->undo();  // edit
    // The inserted record was appended, so back() is still aaa, now with its first title.
    EXPECT_EQ(store.records().back().title, QStringLiteral("New"));
    undo->undo();  // insert
    EXPECT_EQ(store.records(), original);
    EXPECT_FALSE(store.hasChanges());

    while (undo->canRedo()) undo->redo();
    // Replaying from the start must end in the same records, positions in the file included, as
    // when the steps were first made.
    EXPECT_EQ(store.records(), after);
    EXPECT_TRUE(store.hasChanges());
}

// --- the status line ---------------------------------------------------------

TEST(CatalogueSummary, StatusLineNamesEmulatorGamesAndPlayable) {
    // A "v" before the number and a bracketed remark after it are dropped; text that does not have
    // this form is returned unchanged.
    EXPECT_EQ(emulatorDisplayName(QStringLiteral("MAME v0.251 (unknown)")), QStringLiteral("MAME 0.251"));
    EXPECT_EQ(emulatorDisplayName(QStringLiteral("FAKEMAME v9.99")), QStringLiteral("FAKEMAME 9.99"));
    EXPECT_EQ(emulatorDisplayName(QStringLiteral("something else")), QStringLiteral("something else"));
    EXPECT_EQ(emulatorDisplayName(QString()), QString());

    struct Case {
        CatalogueSummary s;
        const char16_t* text;
    };
    // The first two numbers are the games shown and the total, joined by "of" only when they
    // differ. A playable count of -1 leaves that part out, and so does an empty emulator name. The
    // note on missing Japanese titles needs at least one game: 0 games with the flag false says
    // nothing, 2 games does.
    const Case cases[] = {
        {{39446, 39446, "MAME 0.251", 197, true, ""}, u"MAME 0.251 \u2022 39,446 games \u2022 197 playable"},
        {{12, 39446, "MAME 0.251", 197, true, ""}, u"MAME 0.251 \u2022 12 of 39,446 games \u2022 197 playable"},
        {{1, 1, "", -1, true, ""}, u"1 game"},
        {{0, 0, "MAME 0.251", -1, false, ""}, u"MAME 0.251 \u2022 0 games"},
        {{2, 2, "MAME 0.251", -1, false, ""}, u"MAME 0.251 \u2022 2 games \u2022 no Japanese titles"},
        {{4362, 39446, "MAME 0.251", -1, true, "Arcade games: working parents"},
         u"MAME 0.251 \u2022 Arcade games: working parents \u2022 4,362 of 39,446 games"},
    };
    for (const Case& c : cases) EXPECT_EQ(statusLineText(c.s), QString::fromUtf16(c.text));
}

TEST(CatalogueSummary, JapaneseTitlesAreThereWhenAnyDiffers) {
    // A titlejp equal to the title counts as no Japanese title, so one differing record is enough
    // to change the answer.
    GameRecord a, b;
    a.title = a.titlejp = QStringLiteral("Pong");
    b.title = b.titlejp = QStringLiteral("Galaga");
    EXPECT_FALSE(hasJapaneseTitles({a, b}));
    EXPECT_FALSE(hasJapaneseTitles({}));
    b.titlejp = QStringLiteral("ギャラガ");
    EXPECT_TRUE(hasJapaneseTitles({a, b}));
    EXPECT_NE(languageToolTip(false), languageToolTip(true));
    EXPECT_TRUE(languageToolTip(false).contains(QStringLiteral("no Japanese titles")));
}

TEST(CatalogueStore, SaveOnAFullDiskFailsWithTheReasonAndKeepsTheFile) {
    // makeFull receives the save attempt as a callable, so the caller decides what surrounds it: a
    // simulated failure or nothing at all.
    auto check = [](const QString& path, auto&& makeFull) {
        CatalogueStore store;
        store.open(path);
        // The titles alone come to 100 times 56 = 5,600 bytes, more than the 4096 given to the
        // seam below.
        for (int i = 0; i < 100; ++i) {
            GameRecord g;
            g.romid = QStringLiteral("set%1").arg(i);
            g.title = QStringLiteral("A long enough title for the file to pass a few kilobytes");
            store.insertRecord(g);
        }
        // Read after the inserts and before the save: inserting must not touch the file, and a
        // failed save must leave these bytes.
        const QByteArray before = test::readFile(path);
        makeFull([&] {
            EXPECT_FALSE(store.save());
            EXPECT_TRUE(store.errorString().contains(QStringLiteral("No space left on device")))
                << store.errorString().toStdString();
        });
        EXPECT_EQ(test::readFile(path), before);
        EXPECT_TRUE(store.hasChanges());  // still to be saved
    };
    // Through the write seam.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vorlane.xml"));
    {
        // Puts a good catalogue in place first, so that the failing save has something to lose.
        // The block ends this store before check opens the same path.
        CatalogueStore first;
        first.open(path);
        GameRecord g;
        g.romid = QStringLiteral("kept");
        first.insertRecord(g);
        ASSERT_TRUE(first.save());
    }
    check(path, [](auto&& save) {
        // The seam lives for this one call, so the file is read back in check without it.
        test::FullDiskSeam seam(4096);
        save();
    });
    // On a full file system.
    test::FullFileSystem fs(0);
    // The skip ends the test here, with the part through the seam already run.
    if (!fs.available()) GTEST_SKIP() << fs.skipReason().toStdString();
    // The catalogue has to be copied in before fill() takes the remaining space.
    fs.putFile(QStringLiteral("Vorlane.xml"), test::readFile(path));
    fs.fill();
    check(fs.filePath(QStringLiteral("Vorlane.xml")), [](auto&& save) { save(); });
}
