// Filters that combine, over a small catalogue with facts and category files:
// union within a facet, intersection across facets and with the filter text,
// counts under the other facets, and the saved views.

#include "catalogue/catalogue_store.h"
#include "catalogue/game_filter.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// A record whose parent is its own set name counts as a parent; puckman, with the parent pacman,
// is the fixture's one clone. Both titles are the same text.
GameRecord record(const char* rom, const char* parent, const char* title, const char* year, const char* oem,
                  const char* status) {
    GameRecord r;
    r.romid = rom;
    r.parentid = parent;
    r.title = title;
    r.titlejp = title;
    r.year = year;
    r.oem = oem;
    r.status = status;
    return r;
}

// An empty screen type stands for a machine without a screen and sets the screen count to 0, which
// the "screen=none" case relies on. Players left at 0 means the facts give no number.
MachineFacts machine(const char* name, int coins, const char* screen, int players = 0) {
    MachineFacts m;
    m.name = name;
    m.coins = coins;
    m.screenCount = *screen ? 1 : 0;
    m.screenType = screen;
    m.players = players;
    return m;
}

// Sets up a store of eight games, their machine facts and their category data, with one filter
// over all three. The tests change the selection through show(), which also checks that the filter
// and the store agree on how many games are left, and read the result back as sorted set names or
// as facet counts.
class GameFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        const GameRecord records[] = {
            record("pacman", "pacman", "Pac-Man", "1980", "Namco", "good"),
            record("puckman", "pacman", "Puck Man", "1980", "Namco", "good"),
            record("galaga", "galaga", "Galaga", "1981", "Namco", "imperfect"),
            record("mk", "mk", "Mortal Kombat", "1992", "Midway", "preliminary"),
            record("neogeo", "neogeo", "Neo-Geo", "1990", "SNK", "good"),
            record("fruit", "fruit", "Fruit Machine", "199?", "BFM", "preliminary"),
            record("nes", "nes", "Nintendo Entertainment System", "1985", "Nintendo", "good"),
            record("gauntlet", "gauntlet", "Gauntlet", "1985", "Atari", "good"),
        };
        for (const GameRecord& r : records) store.insertRecord(r);

        // The machines stand in the same order as the records above, and the edits below address
        // them by index: 2 is galaga, 4 neogeo, 5 fruit and 6 nes. A machine added in the middle
        // would shift them.
        machines = {machine("pacman", 2, "raster", 2), machine("puckman", 2, "raster", 2),
                    machine("galaga", 2, "raster", 2), machine("mk", 2, "raster", 2),
                    machine("neogeo", 0, "raster"),    machine("fruit", 8, ""),
                    machine("nes", 0, "raster", 2),    machine("gauntlet", 1, "raster", 4)};
        machines[2].rotation = 90;
        machines[4].isBios = true;
        machines[5].isMechanical = true;
        // With no coin slots and a software list, nes is the fixture's console.
        machines[6].softwareLists = {{"nes", "original", ""}};
        machines[6].controlTypes = {"joy"};
        // The table is built after the edits above, so that it is made from the finished machines.
        facts = MachineFactsTable(machines, "0.251 (unknown)");

        // neogeo, fruit and nes have no category, so they add nothing to the category counts.
        categories.category = {{"pacman", "Maze / Collect"},
                               {"puckman", "Maze / Collect"},
                               {"galaga", "Shooter / Flying"},
                               {"mk", "Fighter / Versus"},
                               {"gauntlet", "Shooter / Walking"}};
        categories.mature = {"mk"};
        // The newest version here is mk's .251, so "added=yes" must give mk alone.
        categories.versionAdded = {{"pacman", ".36"}, {"gauntlet", ".37b5"}, {"mk", ".251"}};
        // puckman and nes are left out here, so their player counts come from the machine facts.
        // gauntlet has two counts and so must match both "players=4" and "players=2".
        categories.players = {{"pacman", {{2, false}}},
                              {"galaga", {{2, false}}},
                              {"mk", {{2, true}}},
                              {"gauntlet", {{4, false}, {2, true}}}};
        categories.files = {"catver.ini", "nplayers.ini"};
        filter.setMachineFacts(&facts);
        filter.setCategories(&categories);
        // From here on the store asks the filter about its records, besides applying its own
        // filter text and playable switch.
        store.setRecordFilter(&filter);
    }

    // The set names the table shows, in file order.
    QStringList shown() {
        QStringList names;
        for (int row = 0; row < store.arrangedCount(); ++row) names << store.arrangedRecord(row).romid;
        // Sorted by name, so that the expected lists don't depend on the store's sort key. Tests
        // about the order read the rows themselves.
        names.sort();
        return names;
    }
    QStringList show(const char* query) {
        filter.setSelection(FilterSelection::fromQuery(query));
        // The new selection reaches the rows through this call; the counts below it would
        // otherwise be compared with the old arrangement.
        store.refilter();
        EXPECT_EQ(filter.shownCount(), store.arrangedCount());
        return shown();
    }
    // "value=count" of one facet's values that have a count.
    QString counts(const char* key) {
        // The two lists run in parallel: all[c][v] is the count of facets[c].values[v]. Values
        // with a count of 0 are left out of the text.
        const std::vector<std::vector<int>> all = filter.counts();
        const std::vector<FacetInfo>& facets = filter.facets();
        for (size_t c = 0; c < facets.size(); ++c) {
            if (facets[c].key != key) continue;
            QStringList parts;
            for (qsizetype v = 0; v < facets[c].values.size(); ++v)
                if (all[c][size_t(v)] > 0) parts << facets[c].values[v] + "=" + QString::number(all[c][size_t(v)]);
            return parts.join(' ');
        }
        // A key that matches no facet gives this text and not "", so a misspelt key can't pass for
        // a facet without counts.
        return "no such facet";
    }

    // The store has to be declared before the filter, which is built from it. The facts and
    // categories come before the filter as well, so they outlive it; it is handed their addresses.
    CatalogueStore store;
    std::vector<MachineFacts> machines;
    MachineFactsTable facts;
    CategoryData categories;
    GameFilter filter{store};
};

}  // namespace

TEST_F(GameFilterTest, UnionWithinAFacetIntersectionAcrossFacets) {
    // Repeating a key widens the result and another key narrows it: good or imperfect gives six
    // sets, and adding "parent=yes" takes out the clone puckman. A category matches by its first
    // part too, so "Shooter" finds both "Shooter / Flying" and "Shooter / Walking". Values ignore
    // case and are percent-decoded: "199%3F" is the year "199?".
    const struct {
        const char* query;
        QStringList sets;
    } cases[] = {
        {"", {"fruit", "galaga", "gauntlet", "mk", "neogeo", "nes", "pacman", "puckman"}},
        {"status=good", {"gauntlet", "neogeo", "nes", "pacman", "puckman"}},
        {"status=good&status=imperfect", {"galaga", "gauntlet", "neogeo", "nes", "pacman", "puckman"}},
        {"status=good&status=imperfect&parent=yes", {"galaga", "gauntlet", "neogeo", "nes", "pacman"}},
        {"category=Shooter", {"galaga", "gauntlet"}},
        {"category=shooter%20%2F%20flying", {"galaga"}},
        {"category=Shooter&category=Maze", {"galaga", "gauntlet", "pacman", "puckman"}},
        {"category=Shooter&category=Maze&players=4", {"gauntlet"}},
        {"players=2", {"galaga", "gauntlet", "mk", "nes", "pacman", "puckman"}},  // nes: its inputs
        {"mature=yes", {"mk"}},
        {"year=1980-1981", {"galaga", "pacman", "puckman"}},
        {"year=1985", {"gauntlet", "nes"}},
        {"year=199%3F", {"fruit"}},
        {"manufacturer=namco&parent=no", {"puckman"}},
        {"screen=none", {"fruit"}},
        {"rotation=90", {"galaga"}},
        {"control=joy", {"nes"}},
        {"added=yes", {"mk"}},  // the newest [VerAdded]
        {"bios=no&mechanical=no&softlist=no&arcade=yes", {"galaga", "gauntlet", "mk", "pacman", "puckman"}},
    };
    for (const auto& c : cases) EXPECT_EQ(show(c.query), c.sets) << c.query;
}

TEST_F(GameFilterTest, CountsAreUnderTheOtherFacetsAndTheFilterText) {
    // Five games are left: galaga, gauntlet, neogeo, nes and pacman.
    show("status=good&status=imperfect&parent=yes");
    // Status counts are under "parent" alone; parent counts under "status" alone.
    EXPECT_EQ(counts("status"), "good=4 imperfect=1 preliminary=2");
    // With "parent" itself left out, the status choice passes six games, five parents and puckman.
    // That is why "no" still has a count although the selection asks for parents only.
    EXPECT_EQ(counts("parent"), "yes=5 no=1");
    // A game counts under its full category and under the first part of it, so galaga and gauntlet
    // make Shooter=2 and 1 for each of their own categories. neogeo and nes have none.
    EXPECT_EQ(counts("category"), "Maze=1 Maze / Collect=1 Shooter=2 Shooter / Flying=1 Shooter / Walking=1");
    EXPECT_EQ(counts("year"), "1980=1 1981=1 1985=2 1990=1");

    // The text works on top of the selection from show(), and the counts have to follow it.
    store.setFilterText("ga");  // galaga and gauntlet
    EXPECT_EQ(shown(), (QStringList{"galaga", "gauntlet"}));
    EXPECT_EQ(counts("status"), "good=1 imperfect=1");
    // gauntlet counts under 2 and under 4, so the counts add up to 3 for two games.
    EXPECT_EQ(counts("players"), "2=2 4=1");
    // The playable switch narrows the counts as well: only gauntlet is in the set, so galaga's
    // "imperfect" disappears.
    store.setPlayableSets({"gauntlet"});
    store.setPlayableOnly(true);
    EXPECT_EQ(shown(), QStringList{"gauntlet"});
    EXPECT_EQ(counts("status"), "good=1");
    EXPECT_EQ(filter.shownCount(), 1);
}

TEST_F(GameFilterTest, EditsAndNewRecordsAreFilteredByTheirNewValues) {
    show("status=preliminary");
    EXPECT_EQ(shown(), (QStringList{"fruit", "mk"}));
    // The selection stays in force on insert, and the new record is tested against it without a
    // call to refilter().
    store.insertRecord(record("new", "new", "New", "2001", "X", "preliminary"));  // clears the text only
    EXPECT_EQ(shown(), (QStringList{"fruit", "mk", "new"}));
    // The record is still preliminary, so the two facets have nothing in common.
    show("status=good&year=2001");
    EXPECT_TRUE(shown().isEmpty());
    show("year=2001");
    // Row numbers are those of the arranged table. The view of 2001 shows one game, so row 0 is
    // sure to be "new".
    store.setValue(0, "status", "good");
    // The filter must now see the edited status: the same query that gave nothing above gives the
    // record.
    show("status=good&year=2001");
    EXPECT_EQ(shown(), QStringList{"new"});
}

TEST_F(GameFilterTest, FacetsThatAreNotKnownAreSaidToBeSo) {
    // An empty text means that every facet and value is accepted; otherwise the message names the
    // facet or the value that is not.
    EXPECT_EQ(filter.check(FilterSelection::fromQuery("status=good&bios=no")), "");
    EXPECT_EQ(filter.check(FilterSelection::fromQuery("colour=red")), "unknown facet 'colour'");
    EXPECT_EQ(filter.check(FilterSelection::fromQuery("bios=maybe")), "'bios' takes yes or no, not 'maybe'");
    EXPECT_EQ(filter.check(FilterSelection::fromQuery("year=80s")), "'year' takes YYYY or YYYY-YYYY, not '80s'");
    EXPECT_EQ(filter.check(FilterSelection::fromQuery("players=two")), "'players' takes a number, not 'two'");
    // For a facet with a fixed list of values the message lists them all.
    EXPECT_EQ(filter.check(FilterSelection::fromQuery("screen=crt")),
              "'screen' takes none, raster, vector, lcd, svg, not 'crt'");
    // "present" is a known facet, but the fixture gives the filter nothing to decide it by, which
    // is a different answer from an unknown facet.
    EXPECT_TRUE(filter.check(FilterSelection::fromQuery("present=yes")).contains("nothing is known"));

    // A catalogue imported before the facts were kept: the driver status
    // and the categories still filter, the facts' facets are unknown.
    MachineFactsTable none;
    // An empty table stands for that catalogue. The facets drawn from it turn unavailable, while
    // status comes from the records and category from the category files.
    filter.setMachineFacts(&none);
    EXPECT_FALSE(filter.facet("bios")->available);
    EXPECT_TRUE(filter.facet("status")->available);
    EXPECT_TRUE(filter.check(FilterSelection::fromQuery("bios=no")).contains("needs the machine facts"));
    EXPECT_EQ(show("status=good&category=Maze"), (QStringList{"pacman", "puckman"}));
}

TEST_F(GameFilterTest, BuiltInViewsOverTheFixture) {
    // A coin-op board that also reads a software list (its cartridge slots) is
    // an arcade game, not a console.
    store.insertRecord(record("ng_mv1", "ng_mv1", "Neo-Geo MV-1", "1990", "SNK", "good"));
    // The coin count tells the two apart: ng_mv1 has one slot and a software list, nes has a list
    // and no slot. The facts table is built again and handed over again, since it was made from
    // the machines before this one was added.
    machines.push_back(machine("ng_mv1", 1, "raster", 2));
    machines.back().softwareLists = {{"neogeo", "original", ""}};
    facts = MachineFactsTable(machines, "0.251 (unknown)");
    filter.setMachineFacts(&facts);

    const std::vector<SavedView> views = builtInViews();
    // An assertion, because the next lines index the list. "All games" has to come first and
    // select nothing.
    ASSERT_EQ(views.size(), 6u);
    EXPECT_EQ(views[0].name, "All games");
    EXPECT_TRUE(views[0].selection.isEmpty());
    // "Working" takes in imperfect games, hence galaga, but not preliminary ones such as mk.
    // puckman is out as a clone and neogeo as a BIOS.
    const struct {
        const char* view;
        QStringList sets;
    } cases[] = {
        {"Arcade games: working parents", {"galaga", "gauntlet", "ng_mv1", "pacman"}},
        {"Consoles and computers", {"nes"}},
        {"Recently added", {"mk"}},
    };
    for (const auto& c : cases) {
        auto it = std::find_if(views.begin(), views.end(), [&](const SavedView& v) { return v.name == c.view; });
        // Stops the test before the iterator is used if no built-in view has that name.
        ASSERT_NE(it, views.end()) << c.view;
        filter.setSelection(it->selection);
        store.refilter();
        EXPECT_EQ(shown(), c.sets) << c.view;
    }
    // The played views: the sets with sessions, in the view's own order.
    store.setPlayFigures({{"galaga", {3, 60'000, 300}}, {"pacman", {7, 10'000, 200}}, {"mk", {1, 90'000, 100}}});
    // The three figures rank the sets differently, so no sort can pass for another: by the first,
    // the sessions, pacman leads with 7; by the second, the play time, mk leads with 90'000; by
    // the third, the last played, galaga leads with 300.
    const struct {
        const char* view;
        QStringList order;
    } played[] = {
        {"Recently played", {"galaga", "pacman", "mk"}},
        {"Most played", {"pacman", "galaga", "mk"}},
    };
    for (const auto& c : played) {
        auto it = std::find_if(views.begin(), views.end(), [&](const SavedView& v) { return v.name == c.view; });
        ASSERT_NE(it, views.end()) << c.view;
        filter.setSelection(it->selection);
        // There is no refilter() here, so setting the sort key must also bring the new selection
        // into the rows: only the three sets with sessions may be left.
        store.setSortKey(it->sortKey, it->ascending);
        QStringList order;
        // Read row by row and not through shown(), which would sort away the order being tested.
        for (int row = 0; row < store.arrangedCount(); ++row) order << store.arrangedRecord(row).romid;
        EXPECT_EQ(order, c.order) << c.view;
    }
    // Played for longest first, the sets never played after them.
    filter.setSelection({});
    store.setSortKey("playtime", false);
    // Three sets have play figures, so row 3 is the first one never played; the check keeps that
    // index in range.
    ASSERT_GE(store.arrangedCount(), 4);
    EXPECT_EQ(store.arrangedRecord(0).romid, "mk");
    EXPECT_EQ(store.arrangedRecord(2).romid, "pacman");
    EXPECT_EQ(store.playFiguresOf(store.arrangedRecord(3).romid).sessions, 0);
    store.setSortKey("romid");

    // Without [VerAdded], the sets new since the previous import.
    categories.versionAdded.clear();
    filter.setCategories(&categories);
    // With no version data left, "added" falls back on this list from the facts.
    facts.setAddedSinceLastImport({"nes"});
    // The facts were changed in place, so the filter is told to drop what it worked out from them
    // before.
    filter.invalidate();
    EXPECT_EQ(show("added=yes"), QStringList{"nes"});
}

TEST(SavedViews, RoundTripThroughTheSettingsText) {
    // The value holds the query's own separators, "&" and "=", and the escape sign "%", besides
    // letters outside ASCII. All of them must come back unchanged.
    FilterSelection odd;
    odd.add("category", "Shoot'em Up & Co = 100% / Ünïcode");
    odd.add("category", "Maze");
    odd.add("status", "good");
    EXPECT_EQ(FilterSelection::fromQuery(odd.toQuery()), odd);

    // In the saved text a tab parts the name from the query, so the tab inside this name has to
    // become a space.
    const std::vector<SavedView> views = {{"Two\tcategories", odd, false},
                                          {"Good ones", FilterSelection::fromQuery("status=good"), false}};
    const QString text = savedViewsText(views);
    const std::vector<SavedView> back = parseSavedViews(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, "Two categories");
    EXPECT_EQ(back[0].selection, odd);
    EXPECT_EQ(back[1].selection.values("status"), QStringList{"good"});

    // A saved view may not take a built-in name; a name saved again replaces the old one.
    const std::vector<SavedView> all =
        allViews(text + "\nall games\tstatus=good\nGood ones\tstatus=imperfect\nbroken line\n");
    // Six built-in views and two saved ones make 8. "all games" is refused although its case
    // differs, the second "Good ones" replaces the first and adds no entry, and the line without a
    // tab is dropped.
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0].name, "All games");
    EXPECT_TRUE(all[0].selection.isEmpty());
    EXPECT_EQ(all[7].name, "Good ones");
    EXPECT_EQ(all[7].selection.values("status"), QStringList{"imperfect"});
}

TEST(MachineFactsNote, SaysWhatIsWrongWithTheFacts) {
    using R = MachineFactsTable::LoadResult;
    MachineFacts m;
    m.name = "pacman";
    // The table's version carries a suffix in brackets, which must not count as a difference from
    // the emulator's plain "0.250".
    const MachineFactsTable of250({m}, "0.250 (unknown)");
    const MachineFactsTable none;
    // A note about versions needs both of them: with an empty emulator version nothing is said.
    // When the facts are missing or damaged, the load result alone decides the note.
    const struct {
        R result;
        const MachineFactsTable* facts;
        const char* emulator;
        const char* says;  // "" for nothing
    } cases[] = {
        {R::Loaded, &of250, "0.250", ""},
        {R::Loaded, &of250, "", ""},
        {R::Loaded, &of250, "0.251", "come from MAME 0.250 and the emulator is MAME 0.251: the next import rebuilds"},
        {R::Missing, &none, "0.251", "imported before machine facts were kept"},
        {R::Damaged, &none, "0.251", "could not be read and was moved aside"},
    };
    for (const auto& c : cases) {
        const QString note = machineFactsNote(c.result, *c.facts, c.emulator);
        // Rows that expect no note need their own check, since every string contains "".
        if (*c.says) EXPECT_TRUE(note.contains(c.says)) << note.toStdString();
        else EXPECT_TRUE(note.isEmpty()) << note.toStdString();
    }
}
