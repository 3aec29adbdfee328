// Reading the hash folder's lists, the machines that run an item, the
// compatibility filter and the filter as the user types; and the index
// against what the real emulator's -listsoftware prints.

#include "software/software_list.h"
#include "software/software_search.h"
#include "software/software_systems.h"
#include "software_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <pugixml.hpp>

// Writes small hash folders, reads them with SoftwareLists::read() and checks the lists, the
// problems reported and the cache kept between reads. Each refused file or item must leave the
// rest readable, and a read through the cache must equal one without it. The lists are then joined
// with machine facts to find which systems run an item, and turned into rows, pairs of list and
// item indexes, that the search narrows. The last test sets the installed emulator's -listsoftware
// output, read with a different parser, beside the lists read from its hash folder.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vorlane;

namespace {

// Keeps the order of lists(), so a comparison with it checks the order as well as the names.
QStringList names(const SoftwareLists& lists) {
    QStringList n;
    for (const SoftwareList& l : lists.lists()) n << l.name;
    return n;
}

// Writes each system as machine:status, for example tvpal:compatible, so one string list checks
// the order and the status together.
QStringList machines(const QList<SoftwareSystem>& systems) {
    QStringList n;
    for (const SoftwareSystem& s : systems) n << s.machine + ":" + s.status;
    return n;
}

}  // namespace

TEST(SoftwareLists, ReadsEveryListOfTheFolderWithItsItemsAndParts) {
    test::TempDir dir;
    test::writeFixtureHashFolder(dir.path());
    const SoftwareLists lists = SoftwareLists::read({dir.path()});
    EXPECT_TRUE(lists.problems().isEmpty()) << lists.problems().join("\n").toStdString();
    // The lists are expected in alphabetical order.
    EXPECT_EQ(names(lists),
              QStringList({"amigaocs_flop", "cpc_cass", "gx4000", "msx1_cart", "msx1_cass", "orphan", "tvgames"}));
    const SoftwareList* amiga = lists.find("amigaocs_flop");
    ASSERT_TRUE(amiga);
    EXPECT_EQ(amiga->description, "Commodore Amiga OCS floppies");
    const SoftwareItem* komix = amiga->find("16bitkomix");
    ASSERT_TRUE(komix);
    EXPECT_EQ(komix->description, "16bitkomix title");
    EXPECT_EQ(komix->year, "1987");
    EXPECT_EQ(komix->publisher, "Someone");
    EXPECT_EQ(komix->supported, SoftwareSupport::No);
    // Stops the test here if the count is wrong, because the next lines index the second part.
    ASSERT_EQ(komix->parts.size(), 2);
    EXPECT_EQ(komix->parts[1].name, "flop2");
    EXPECT_EQ(komix->parts[1].interfaceName, "floppy_3_5");
    EXPECT_EQ(komix->parts[1].feature(u"part_id"), "Disk 2");
    const SoftwareItem* hero = lists.find("msx1_cart")->find("hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->altTitle, QString::fromUtf8("ヒーロー"));
    // The value stays one string with its comma; it is taken apart when passesSoftwareFilter()
    // compares it.
    EXPECT_EQ(lists.find("tvgames")->find("ntsconly")->compatibility, "NTSC-U,NTSC-J");
}

TEST(SoftwareLists, ReadsTheRestOfAnItemTheWayTheEmulatorWritesIt) {
    SoftwareList list;
    QString error;
    // The traps are a software tag inside a comment, a part tag and a stray ampersand inside
    // CDATA, entities both named and numeric, and an attribute with spaces around its equals sign
    // and single quotes. The question marks of the year are escaped because two of them followed
    // by < form a trigraph, which some language modes turn into a brace.
    const QByteArray xml = test::softwareListXml(
        "x", "X &amp; Y",
        "\t<software name=\"a\" cloneof=\"b\" supported=\"partial\">\n"
        "\t\t<!-- a comment with <software name=\"ghost\"> in it -->\n"
        "\t\t<description>Tom &amp; Jerry &#x2013; &quot;Yes&quot; &lt;3</description>\n"
        "\t\t<year>19\?\?</year>\n\t\t<publisher>A &gt; B</publisher>\n"
        "\t\t<notes><![CDATA[\n<part name=\"fake\"/> & stray\n]]></notes>\n"
        "\t\t<info name=\"usage\" value=\"Type RUN&quot;&quot; then press Return\"/>\n"
        "\t\t<part name=\"cdrom\" interface=\"cdrom\">\n\t\t\t<diskarea name=\"cdrom\">\n"
        "\t\t\t\t<disk name=\"a\" sha1=\"0\"/>\n\t\t\t</diskarea>\n\t\t</part>\n\t</software>\n"
        "\t<software name = 'b'><description>B</description><part name=\"c\" interface=\"i\"/></software>\n");
    ASSERT_TRUE(readSoftwareList(std::string_view(xml.constData(), size_t(xml.size())), list, &error))
        << error.toStdString();
    EXPECT_EQ(list.description, "X & Y");
    // Two items and no third: the one inside the comment was not read. The assertion also guards
    // the indexing below.
    ASSERT_EQ(list.items.size(), 2u);
    const SoftwareItem& a = list.items[0];
    EXPECT_EQ(a.cloneOf, "b");
    EXPECT_EQ(a.supported, SoftwareSupport::Partial);
    EXPECT_EQ(a.description, QString::fromUtf8("Tom & Jerry – \"Yes\" <3"));
    EXPECT_EQ(a.year, "19??");
    EXPECT_EQ(a.publisher, "A > B");
    // Two quote entities in a row become two quotes; neither ends the attribute early.
    EXPECT_EQ(a.usage, "Type RUN\"\" then press Return");
    // One part: the tag inside the notes is text and does not count.
    ASSERT_EQ(a.parts.size(), 1);
    // The first item's part holds a disk in a disk area, the second item's part is empty, and that
    // is what tells the two flags apart.
    EXPECT_TRUE(a.parts[0].needsDisk);
    EXPECT_FALSE(list.items[1].parts[0].needsDisk);
}

// The text is the whole content of broken.xml, and why is a piece of the message, so the wording
// around it may change freely.
struct BadList {
    const char* description;
    QByteArray text;
    const char* why;  // in the message
};

class SoftwareListRefused : public ::testing::TestWithParam<BadList> {};

TEST_P(SoftwareListRefused, NamesTheFileAndTheOthersStillLoad) {
    test::TempDir dir;
    test::writeFixtureHashFolder(dir.path());
    const QString bad = test::writeFile(dir.filePath("broken.xml"), GetParam().text);
    const SoftwareLists lists = SoftwareLists::read({dir.path()});
    // Exactly one problem, so a single bad file is neither reported twice nor blamed on its
    // neighbours.
    ASSERT_EQ(lists.problems().size(), 1) << lists.problems().join("\n").toStdString();
    EXPECT_TRUE(lists.problems()[0].contains(bad)) << lists.problems()[0].toStdString();
    EXPECT_TRUE(lists.problems()[0].contains(GetParam().why)) << lists.problems()[0].toStdString();
    EXPECT_FALSE(lists.find("broken"));
    // The seven lists of the fixture folder are all still there beside the refused one.
    EXPECT_EQ(lists.lists().size(), 7u);
    EXPECT_EQ(test::readFile(bad), GetParam().text);  // nothing lost
}

// A sound list from which the two cut cases take their beginning. It has to contain both a year
// tag and the closing softwarelist tag, since the cuts are placed by searching for them.
const QByteArray kWhole = test::softwareListXml("broken", "B", test::softwareItemXml("one", "c"));

// The first cut keeps three characters of the year tag, "<ye", so the error falls inside a tag and
// has a line number. The second ends after a complete item, where the missing end tag is the one
// sign of damage. Declared entities are refused outright; a doctype that points elsewhere fails at
// the entity which nothing in the file defines. The last list is well-formed and is refused for
// its name alone.
INSTANTIATE_TEST_SUITE_P(
    BadInput, SoftwareListRefused,
    ::testing::Values(
        BadList{"cut in the middle of an item", kWhole.left(kWhole.indexOf("<year>") + 3), "line 7"},
        BadList{"cut after an item", kWhole.left(kWhole.indexOf("</softwarelist>")), "cut short"},
        BadList{"entities declared in its doctype",
                "<?xml version=\"1.0\"?>\n<!DOCTYPE softwarelist [<!ENTITY boom \"aaaaaaaa\">]>\n"
                "<softwarelist name=\"broken\"><software name=\"a\"><description>&boom;</description>"
                "</software></softwarelist>\n",
                "declares entities"},
        BadList{"a doctype pointing elsewhere and its entity",
                "<?xml version=\"1.0\"?>\n<!DOCTYPE softwarelist SYSTEM \"http://example.invalid/evil.dtd\">\n"
                "<softwarelist name=\"broken\"><software name=\"a\"><description>&evil;</description>"
                "</software></softwarelist>\n",
                "&evil;"},
        BadList{"another kind of file", "<?xml version=\"1.0\"?>\n<mame build=\"0.251\"></mame>\n",
                "no <softwarelist>"},
        BadList{"an empty file", "", "no <softwarelist>"},
        BadList{"a list name that would leave its folder",
                test::softwareListXml("../../etc", "B", test::softwareItemXml("one", "c")), "cannot name a folder"}),
    [](const ::testing::TestParamInfo<BadList>& c) { return test::caseName(c.param.description); });

TEST(SoftwareLists, LeavesOutItemsWhoseNamesCannotNameAFile) {
    test::TempDir dir;
    QByteArray items;
    // Ten names, of which the first and the last pass: letters, digits, underscore, hyphen, dot
    // and plus are accepted, yet two dots alone are not. The entity in one of them becomes a real
    // quote before the name is judged.
    for (const char* name : {"ok_1", "../up", "a/b", "two words", "q&quot;uote", "$(touch x)", "..", "semi;colon",
                             "back`tick", "fine-2.0+"})
        items += test::softwareItemXml(name, "c");
    const QString path = test::writeFile(dir.filePath("names.xml"), test::softwareListXml("names", "N", items));
    const SoftwareLists lists = SoftwareLists::read({dir.path()});
    ASSERT_TRUE(lists.find("names"));
    QStringList kept;
    for (const SoftwareItem& i : lists.find("names")->items) kept << i.name;
    EXPECT_EQ(kept, QStringList({"ok_1", "fine-2.0+"}));
    // One problem for each item left out: ten names less the two kept.
    EXPECT_EQ(lists.problems().size(), 8);
    // value() gives an empty string for a missing entry, so a wrong count above leads to a failed
    // check here and not to an index out of range.
    EXPECT_TRUE(lists.problems().value(0).contains(path));
}

TEST(SoftwareLists, AnEarlierFolderHidesAListOfTheSameNameInALaterOne) {
    test::TempDir dir;
    test::writeFile(dir.filePath("a/one.xml"), test::softwareListXml("one", "first", test::softwareItemXml("x", "c")));
    test::writeFile(dir.filePath("b/one.xml"), test::softwareListXml("one", "second", test::softwareItemXml("y", "c")));
    test::writeFile(dir.filePath("b/two.xml"), test::softwareListXml("two", "only", test::softwareItemXml("z", "c")));
    // The order of the arguments decides: folder a comes first, so its list named one wins, while
    // two comes from b because nothing in a hides it.
    const SoftwareLists lists = SoftwareLists::read({dir.filePath("a"), dir.filePath("b")});
    EXPECT_EQ(names(lists), QStringList({"one", "two"}));
    EXPECT_EQ(lists.find("one")->description, "first");
}

TEST(SoftwareLists, AnEmptyOrMissingFolderGivesNoListsAndSaysWhy) {
    test::TempDir dir;
    QDir().mkpath(dir.filePath("empty"));
    const SoftwareLists empty = SoftwareLists::read({dir.filePath("empty")});
    EXPECT_TRUE(empty.isEmpty());
    // An empty folder is no problem in itself; a folder that does not exist, below, is reported
    // with its path.
    EXPECT_TRUE(empty.problems().isEmpty());
    const SoftwareLists missing = SoftwareLists::read({dir.filePath("nowhere")});
    EXPECT_TRUE(missing.isEmpty());
    ASSERT_EQ(missing.problems().size(), 1);
    EXPECT_TRUE(missing.problems()[0].contains(dir.filePath("nowhere")));
}

TEST(SoftwareLists, AGigabyteListIsRefusedWithoutReadingIt) {
    test::TempDir dir;
    test::writeFixtureHashFolder(dir.path());
    QFile huge(dir.filePath("huge.xml"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(1) << 30));  // sparse: no gigabyte written
    // Closed before the read, so the new size is complete on disk and no handle of the test is in
    // the way.
    huge.close();
    QElapsedTimer clock;
    clock.start();
    const SoftwareLists lists = SoftwareLists::read({dir.path()});
    // The limit is wide on purpose: it leaves room for a slow machine, yet reading and parsing a
    // gigabyte should show up against it.
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_EQ(lists.problems().size(), 1);
    EXPECT_TRUE(lists.problems()[0].contains("huge.xml"));
    EXPECT_TRUE(lists.problems()[0].contains("too large")) << lists.problems()[0].toStdString();
    // Refusing the large file must not cost the folder its other lists.
    EXPECT_EQ(lists.lists().size(), 7u);
}

// ---- the cache ---------------------------------------------------------------

namespace {

// Everything a read gives, item by item, and every item found by its name.
void expectSameLists(const SoftwareLists& got, const SoftwareLists& want) {
    // Stops when the names differ, because the loops below use one index for both sides and would
    // pair up unrelated lists.
    ASSERT_EQ(names(got), names(want));
    // Problems are compared too: a read from the cache must still report the files that were
    // refused when the cache was written.
    EXPECT_EQ(got.problems(), want.problems());
    for (size_t l = 0; l < want.lists().size(); ++l) {
        const SoftwareList& a = got.lists()[l];
        const SoftwareList& b = want.lists()[l];
        EXPECT_EQ(a.description, b.description);
        EXPECT_EQ(a.filePath, b.filePath);
        ASSERT_EQ(a.items.size(), b.items.size()) << a.name.toStdString();
        for (size_t i = 0; i < b.items.size(); ++i) {
            EXPECT_EQ(a.items[i], b.items[i]) << a.name.toStdString() << ":" << b.items[i].name.toStdString();
            // Compares addresses, not values: find() has to return the element in this list's own
            // items. An index that pointed into another copy would pass a comparison by value.
            EXPECT_EQ(a.find(b.items[i].name), &a.items[i]);
        }
        EXPECT_FALSE(a.find("nosuchitem"));
    }
}

// The change is a plain function pointer, which the lambdas in the table can become because they
// capture nothing. fromCache tells whether the read after the change may still use the cache.
struct CacheCase {
    const char* description;
    // Changes the hash folder or the cache file after the cache was written.
    void (*change)(const QString& folder, const QString& cache);
    bool fromCache;
};

// Shifts the time the file has now, forwards or, with a negative number, backwards.
void setFileTime(const QString& path, int secondsLater) {
    QFile f(path);
    // The file must be open for its time to be set. ReadWrite keeps the content, where WriteOnly
    // alone would empty it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(secondsLater),
                              QFileDevice::FileModificationTime));
}

void flipByte(const QString& path, qint64 at) {
    QByteArray bytes = test::readFile(path);
    ASSERT_GT(bytes.size(), at);
    // The XOR changes the byte whatever its value, for example 0x61 to 0x41, and the file keeps
    // its length, so the size cannot reveal the damage.
    bytes[at] = char(bytes[at] ^ 0x20);
    test::writeFile(path, bytes);
}

}  // namespace

class SoftwareListCache : public ::testing::TestWithParam<CacheCase> {};

// Three reads share one cache file. The first writes it, the second has to notice what the case
// changed, and the third has to find a cache that was brought up to date by the second.
TEST_P(SoftwareListCache, IsUsedOnlyWhileEveryFileIsAsItWasAndIsRewrittenOtherwise) {
    test::TempDir dir;
    const QString folder = dir.filePath("hash");
    const QString cache = dir.filePath("cache/software-lists.cache");
    test::writeFixtureHashFolder(folder);
    // An unclosed list gives the folder a problem from the start, so the cache has to carry one,
    // and the case that mends this file has something to mend.
    test::writeFile(folder + "/broken.xml", "<softwarelist name=\"broken\">");
    const SoftwareLists first = SoftwareLists::read({folder}, cache);
    EXPECT_FALSE(first.fromCache());
    // The cache's folder did not exist before, so the first read has to create it as well as the
    // file.
    ASSERT_TRUE(QFileInfo(cache).isFile()) << first.problems().join("\n").toStdString();

    GetParam().change(folder, cache);
    const SoftwareLists again = SoftwareLists::read({folder}, cache);
    EXPECT_EQ(again.fromCache(), GetParam().fromCache) << again.cacheMissReason().toStdString();
    // The reference is read without a cache file. Comparing with another cached read could hide an
    // error that both took from the same file.
    expectSameLists(again, SoftwareLists::read({folder}, QString()));
    // What the cache did not hold is in it now.
    const SoftwareLists third = SoftwareLists::read({folder}, cache);
    // After a miss this shows that the file was rewritten; after a hit it shows that the good one
    // was left usable.
    EXPECT_TRUE(third.fromCache()) << third.cacheMissReason().toStdString();
    expectSameLists(third, again);
}

// The cases fall in two groups. Changes to the folder must be noticed from outside: a file's time,
// its size, or a file more or less. Damage to the cache itself must be noticed while the folder is
// as it was. Just the case without a change may be answered from the cache.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareListCache,
    ::testing::Values(
        CacheCase{"nothing changed", [](const QString&, const QString&) {}, true},
        CacheCase{"a list rewritten to the same size",
                  [](const QString& folder, const QString&) {
                      const QString path = folder + "/gx4000.xml";
                      QByteArray text = test::readFile(path);
                      // One letter is exchanged for another, so the length stays equal and the
                      // size does not give the change away.
                      text.replace("Amstrad GX4000 cartridges", "Amstrad GX4000 cartridgeZ");
                      test::writeFile(path, text);
                      // A rewrite can fall within the same tick of the file system's clock as the
                      // first write; five seconds more make the times differ for certain.
                      setFileTime(path, 5);
                  },
                  false},
        CacheCase{"a list that only changed its time",
                  [](const QString& folder, const QString&) { setFileTime(folder + "/tvgames.xml", -100); }, false},
        CacheCase{"a list added",
                  [](const QString& folder, const QString&) {
                      test::writeFile(folder + "/added.xml",
                                      test::softwareListXml("added", "A", test::softwareItemXml("new", "c")));
                  },
                  false},
        CacheCase{"a list removed",
                  [](const QString& folder, const QString&) { QFile::remove(folder + "/orphan.xml"); }, false},
        CacheCase{"a broken list mended",
                  [](const QString& folder, const QString&) {
                      // The mended list has no items at all, yet its file changed and the old
                      // problem has to disappear.
                      test::writeFile(folder + "/broken.xml", test::softwareListXml("broken", "B", ""));
                  },
                  false},
        CacheCase{"a byte of the cache changed",
                  [](const QString&, const QString& cache) { flipByte(cache, QFileInfo(cache).size() / 2); }, false},
        CacheCase{"the cache cut short",
                  [](const QString&, const QString& cache) {
                      // The file need not be open: QFile resizes it by name. The cut takes 40
                      // bytes from the end and leaves the beginning intact, so a look at the start
                      // alone would not find it.
                      QFile f(cache);
                      ASSERT_TRUE(f.resize(f.size() - 40));
                  },
                  false},
        CacheCase{"the cache replaced by other bytes",
                  [](const QString&, const QString& cache) { test::writeFile(cache, QByteArray(4096, 'x')); }, false},
        CacheCase{"the cache emptied", [](const QString&, const QString& cache) { test::writeFile(cache, ""); },
                  false}),
    [](const ::testing::TestParamInfo<CacheCase>& c) { return test::caseName(c.param.description); });

TEST(SoftwareListCache, IsNotSharedBetweenFoldersAndOneThatCannotBeReadIsLeftAlone) {
    test::TempDir dir;
    test::writeFixtureHashFolder(dir.filePath("a"));
    test::writeFile(dir.filePath("b/one.xml"), test::softwareListXml("one", "B", test::softwareItemXml("x", "c")));
    const QString cache = dir.filePath("software-lists.cache");
    // The result is not needed; this call fills the cache from folder a.
    SoftwareLists::read({dir.filePath("a")}, cache);
    // The same cache file with another folder: the lists of a must not be given out for b.
    const SoftwareLists other = SoftwareLists::read({dir.filePath("b")}, cache);
    EXPECT_FALSE(other.fromCache());
    EXPECT_EQ(names(other), QStringList({"one"}));
    // The read of b has replaced the content, so the cache now answers for b.
    EXPECT_TRUE(SoftwareLists::read({dir.filePath("b")}, cache).fromCache());

    // A folder where the cache file should be: read from the lists, and
    // nothing is written over it.
    const QString blocked = dir.filePath("blocked.cache");
    // Writing a file below this path makes a folder of it, so no cache file can be opened there.
    test::writeFile(blocked + "/keep", "kept");
    const SoftwareLists lists = SoftwareLists::read({dir.filePath("a")}, blocked);
    EXPECT_FALSE(lists.fromCache());
    EXPECT_EQ(lists.lists().size(), 7u);
    // The blocked cache is reported once, with its path, and costs none of the lists.
    ASSERT_EQ(lists.problems().size(), 1);
    EXPECT_TRUE(lists.problems()[0].contains(blocked)) << lists.problems()[0].toStdString();
    EXPECT_EQ(test::readFile(blocked + "/keep"), "kept");
}

// The filter belongs to the machine's list entry, the compatibility to the item; each can hold
// several values with commas between them.
struct FilterCase {
    const char* filter;
    const char* compatibility;
    bool passes;
};

class SoftwareFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(SoftwareFilter, DecidesByTheCompatibilityValues) {
    EXPECT_EQ(passesSoftwareFilter(GetParam().filter, GetParam().compatibility), GetParam().passes)
        << GetParam().filter << " / " << GetParam().compatibility;
}

// An empty value on either side lets the item pass. Otherwise whole values are compared, not
// pieces: 2 does not match A2, and NTSC does not match NTSC-U. One shared value is enough, as B in
// A,B against B,M. A leading exclamation mark shuts out items with that value. With !DVC,PAL an
// NTSC item is not shut out, but it still fails because it has no PAL.
INSTANTIATE_TEST_SUITE_P(Cases, SoftwareFilter,
                         ::testing::Values(FilterCase{"", "PAL", true}, FilterCase{"PAL", "", true},
                                           FilterCase{"PAL", "PAL", true}, FilterCase{"NTSC", "PAL", false},
                                           FilterCase{"NTSC", "NTSC-U,NTSC-J", false},
                                           FilterCase{"NTSC-U", "NTSC-U,NTSC-J", true}, FilterCase{"A,B", "B,M", true},
                                           FilterCase{"2", "A2,A2E", false}, FilterCase{"A2E", "A2EE,A2C", false},
                                           FilterCase{"!DVC", "DVC", false}, FilterCase{"!DVC", "NTSC", true},
                                           FilterCase{"!DVC,PAL", "NTSC", false}));

TEST(SoftwareSystems, OriginalMachinesComeFirstAndTheFilterExcludes) {
    test::TempDir dir;
    test::writeFixtureHashFolder(dir.path());
    const SoftwareLists lists = SoftwareLists::read({dir.path()});
    const MachineFactsTable facts = test::fixtureFacts();
    const SoftwareSystems systems(facts);
    const SoftwareList& tv = *lists.find("tvgames");
    // tvntsc names the list twice and counts once; the slot device never runs anything.
    EXPECT_EQ(machines(systems.systemsForList("tvgames")), QStringList({"tvntsc:original", "tvpal:compatible"}));
    // The item is for PAL, so the filter of tvntsc drops that machine although it is the list's
    // original system.
    EXPECT_EQ(machines(systems.systemsForItem("tvgames", *tv.find("palonly"))), QStringList({"tvpal:compatible"}));
    EXPECT_EQ(machines(systems.systemsForItem("tvgames", *tv.find("ntsconly"))), QStringList({"tvntsc:original"}));
    EXPECT_EQ(machines(systems.systemsForItem("tvgames", *tv.find("anywhere"))),
              QStringList({"tvntsc:original", "tvpal:compatible"}));
    // The status goes before the name: by name alone a2000 would come ahead of a500.
    EXPECT_EQ(machines(systems.systemsForItem("amigaocs_flop", *lists.find("amigaocs_flop")->find("16bitkomix"))),
              QStringList({"a500:original", "a2000:compatible"}));
    // Both machines are original here, and the expected order is that of their names.
    EXPECT_EQ(machines(systems.systemsForItem("gx4000", *lists.find("gx4000")->find("barb2"))),
              QStringList({"cpc464p:original", "gx4000:original"}));

    // The two checks look in opposite directions: lists that machines name but the folder does not
    // hold, then a list in the folder that no machine names.
    EXPECT_EQ(systems.missingLists(lists), QStringList({"cpc_flop", "sym1_cass"}));
    EXPECT_EQ(systems.orphanLists(lists), QStringList({"orphan"}));
    // A system shows the items its filter lets through.
    std::vector<SoftwareRow> rows = rowsForSystem(lists, *facts.find("tvpal"));
    QStringList shown;
    // A row holds two indexes, one for the list and one for the item, so it has a meaning only
    // together with the lists it was made from.
    for (const SoftwareRow& r : rows) shown << lists.lists()[size_t(r.list)].items[size_t(r.item)].name;
    EXPECT_EQ(shown, QStringList({"palonly", "anywhere"}));
}

TEST(SoftwareSearch, MatchesNameAndBothTitlesAsTheUserTypesAndDeletes) {
    test::TempDir dir;
    test::writeFixtureHashFolder(dir.path());
    const SoftwareLists lists = SoftwareLists::read({dir.path()});
    SoftwareSearch search;
    search.setRows(lists, rowsForAll(lists));
    // filter() returns positions in rows(), and each row points on into the lists; the helper
    // follows both steps. The one search object serves all calls, so each text is filtered after
    // the one before it, as when a user types.
    auto found = [&](const QString& text) {
        QStringList n;
        for (int i : search.filter(text)) {
            const SoftwareRow& r = search.rows()[size_t(i)];
            n << lists.lists()[size_t(r.list)].name + ":" + lists.lists()[size_t(r.list)].items[size_t(r.item)].name;
        }
        return n;
    };
    // Upper case finds lower case, and the text may stand inside a name: "her" is in "anywhere".
    EXPECT_EQ(found("HER"), QStringList({"msx1_cart:hero", "msx1_cass:hero", "tvgames:anywhere"}));
    EXPECT_EQ(found("hero"), QStringList({"msx1_cart:hero", "msx1_cass:hero"}));
    // The empty result matters for the next line: a shorter text has to look at all rows again,
    // because nothing is left to widen from.
    EXPECT_EQ(found("heroe"), QStringList());
    EXPECT_EQ(found("her"), QStringList({"msx1_cart:hero", "msx1_cass:hero", "tvgames:anywhere"}));  // widened again
    EXPECT_EQ(found(QString::fromUtf8("ヒー")), QStringList({"msx1_cart:hero"}));          // the Japanese title
    // The space rules out the short names, so these two can be found by their titles alone.
    EXPECT_EQ(found("ONLY TITLE"), QStringList({"tvgames:palonly", "tvgames:ntsconly"}));  // the title
    // An empty text lets every row through.
    EXPECT_EQ(found("").size(), qsizetype(lists.itemCount()));
}

// ---- against the real emulator ---------------------------------------------------

namespace {

// Holds the fields of one item as the emulator prints them, kept apart from SoftwareItem so that
// the comparison does not lean on the reader it tests.
struct ListedItem {
    QString description, year, publisher;
    QStringList parts;  // "name:interface"
};

// The lists and items `mame -listsoftware SYSTEM` prints, read with a general XML parser.
QHash<QString, QHash<QString, ListedItem>> listSoftware(const QString& mame, const QString& system,
                                                        QHash<QString, QString>* descriptions) {
    QProcess p;
    p.start(mame, {"-listsoftware", system});
    p.waitForFinished(120000);
    // Standard output alone, so that a warning on the other channel does not end up inside the
    // XML.
    const QByteArray xml = p.readAllStandardOutput();
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(xml.constData(), size_t(xml.size())));
    QHash<QString, QHash<QString, ListedItem>> result;
    for (pugi::xml_node list : doc.child("softwarelists").children("softwarelist")) {
        const QString name = QString::fromUtf8(list.attribute("name").value());
        descriptions->insert(name, QString::fromUtf8(list.attribute("description").value()));
        for (pugi::xml_node sw : list.children("software")) {
            ListedItem item;
            // White space around the text is taken off before the fields are compared.
            item.description = QString::fromUtf8(sw.child_value("description")).trimmed();
            item.year = QString::fromUtf8(sw.child_value("year")).trimmed();
            item.publisher = QString::fromUtf8(sw.child_value("publisher")).trimmed();
            for (pugi::xml_node part : sw.children("part"))
                item.parts << QString::fromUtf8(part.attribute("name").value()) + ":" +
                                  QString::fromUtf8(part.attribute("interface").value());
            // The list's entry is created by its first item. A list printed without items
            // therefore has a description but no entry in the result.
            result[name].insert(QString::fromUtf8(sw.attribute("name").value()), item);
        }
    }
    return result;
}

}  // namespace

TEST(SoftwareListsOfTheEmulator, AgreeWithItsListsoftwareOutput) {
    const QString mame = test::installedMame();
    const QString hash = "/usr/share/games/mame/hash";
    if (mame.isEmpty() || !QFileInfo(hash).isDir()) GTEST_SKIP() << "no emulator with its hash folder installed";
    // The folder is read once, without a cache, and serves all five systems.
    const SoftwareLists lists = SoftwareLists::read({hash});
    for (const char* system : {"nes", "megadriv", "hb10", "a500", "gx4000"}) {
        QHash<QString, QString> descriptions;
        const auto listed = listSoftware(mame, system, &descriptions);
        // With nothing listed the loops below would compare nothing and the test would pass
        // without a check.
        ASSERT_FALSE(listed.isEmpty()) << system;
        for (auto l = listed.cbegin(); l != listed.cend(); ++l) {
            const SoftwareList* list = lists.find(l.key());
            ASSERT_TRUE(list) << l.key().toStdString();
            EXPECT_EQ(list->description, descriptions.value(l.key()));
            // Equal counts, together with each listed item being found below, mean that neither
            // side has an item the other lacks.
            EXPECT_EQ(qsizetype(list->items.size()), l.value().size()) << l.key().toStdString();
            for (auto i = l.value().cbegin(); i != l.value().cend(); ++i) {
                const SoftwareItem* item = list->find(i.key());
                ASSERT_TRUE(item) << l.key().toStdString() << ":" << i.key().toStdString();
                EXPECT_EQ(item->description, i.value().description) << i.key().toStdString();
                EXPECT_EQ(item->year, i.value().year) << i.key().toStdString();
                EXPECT_EQ(item->publisher, i.value().publisher) << i.key().toStdString();
                QStringList parts;
                for (const SoftwarePart& p : item->parts) parts << p.name + ":" + p.interfaceName;
                // Parts are compared in order, because the first one is what a system with a
                // single drive gets mounted.
                EXPECT_EQ(parts, i.value().parts) << i.key().toStdString();
            }
        }
    }
}
