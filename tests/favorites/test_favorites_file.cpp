/*
 * Checks favorites from the single record up to a file that two programs share: coding a record
 * into a keyed archive, ordering and removing list entries, and loading and saving them as a
 * property list. The file tests share a fixture with a temporary folder, two possible file
 * locations and a fake platform that collects log lines. A typical test writes bytes, loads them
 * into a FavoritesList, changes that list, saves and reads the result back. Where the outcome
 * depends on what was read, as when a damaged file is moved aside, the same FavoritesFile object
 * has to do the load and the save.
 */
#include "favorites/favorites_file.h"
#include "favorites/favorites_list.h"
#include "platform/plist_reader.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <plist/plist.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <functional>

using namespace vorlane;

namespace {

// The body goes in as given, unchecked, so the tests can also build documents that are cut off or
// have the wrong root.
QByteArray plistDocument(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// parentid repeats romid, and year and maker are fixed, so an entry made here reads back with year
// 1981. The texts are not escaped and must therefore hold no & or <.
QByteArray entryXml(const char* romid, const char* titleEn, const char* titleJp = "") {
    return QByteArray("<dict><key>romid</key><string>") + romid + "</string><key>parentid</key><string>" + romid +
           "</string><key>titleEn</key><string>" + titleEn + "</string><key>titleJp</key><string>" + titleJp +
           "</string><key>year</key><string>1981</string><key>oem</key><string>Namco</string></dict>";
}

// plist_to_bin hands out a buffer that the caller has to free; QByteArray copies it first, by
// length, because the binary form may hold zero bytes. The input has to be valid XML, or there is
// no root to convert.
QByteArray toBinary(const QByteArray& xml) {
    plist_t root = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &root);
    char* bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(root, &bin, &len);
    QByteArray r(bin, qsizetype(len));
    free(bin);
    plist_free(root);
    return r;
}

// arranged picks the order: true gives the rows as displayed under the current sort key, false the
// order of addition that is also written to the file.
QStringList romids(const FavoritesList& list, bool arranged) {
    QStringList ids;
    for (int i = 0; i < list.count(); ++i)
        ids << (arranged ? list.arrangedEntry(i) : list.entries()[size_t(i)]).romid();
    return ids;
}

// A favorites file in a temporary folder and the log of the fake platform.
class FavoritesFileTest : public ::testing::Test {
protected:
    // Neither folder exists at first, so each test decides which of the two files there is to
    // find.
    QString path() const { return m_dir.filePath(QStringLiteral("config/Vorlane/org.vorlane.Vorlane_Favorites.xml")); }
    QString carriedOver() const {
        return m_dir.filePath(QStringLiteral("home/Library/Preferences/org.vorlane.Vorlane_Favorites.xml"));
    }
    // Each call makes a new object that knows nothing of earlier loads, like another start of the
    // application or a second program on the same file.
    FavoritesFile file() { return FavoritesFile(path(), carriedOver(), m_platform); }
    QTemporaryDir m_dir;
    FakePlatform m_platform;
};

}  // namespace

TEST(UCBook, StartsEmptyAndCodesItsSixFieldsUnderTheirKeys) {
    UCBook empty;
    EXPECT_TRUE(empty.romid().isEmpty() && empty.parentid().isEmpty() && empty.titleEn().isEmpty() &&
                empty.titleJp().isEmpty() && empty.year().isEmpty() && empty.oem().isEmpty());

    UCBook book;
    book.setRomid(QStringLiteral("puckman"));
    book.setParentid(QStringLiteral("puckman"));
    book.setTitleEn(QStringLiteral("PuckMan (Japan set 1)"));
    book.setTitleJp(QStringLiteral("パックマン"));
    book.setYear(QStringLiteral("1980"));
    book.setOem(QStringLiteral("Namco"));
    KeyedArchive archive;
    book.encode(archive);
    // keys() returns a map's keys sorted, so this list is alphabetical and not in the order the
    // fields were set.
    EXPECT_EQ(archive.values().keys(), QStringList({"UCBKeyOem", "UCBKeyParentid", "UCBKeyRomid", "UCBKeyTitleEn",
                                                    "UCBKeyTitleJp", "UCBKeyYear"}));
    EXPECT_EQ(archive.values().value("UCBKeyTitleJp").toString(), QStringLiteral("パックマン"));

    // Through a property list and back.
    const auto read = readPlistData(plistXml(archive.values()));
    ASSERT_TRUE(read);
    const UCBook decoded = UCBook::decode(KeyedArchive(read->toMap()));
    EXPECT_EQ(decoded, book);
    EXPECT_EQ(decoded.toEntry(),
              FavoriteEntry(book.romid(), book.parentid(), book.titleEn(), book.titleJp(), book.year(), book.oem()));

    // A missing key decodes as an empty string; a number as its text.
    const UCBook partial =
        UCBook::decode(KeyedArchive({{"UCBKeyRomid", QStringLiteral("dkong")}, {"UCBKeyYear", qint64(1981)}}));
    EXPECT_EQ(partial.romid(), QStringLiteral("dkong"));
    // The integer 1981 comes out as the text "1981". The absent key checked next gives a string
    // that is empty but not null, a difference QString keeps.
    EXPECT_EQ(partial.year(), QStringLiteral("1981"));
    EXPECT_TRUE(partial.oem().isEmpty() && !partial.oem().isNull());
}

TEST(FavoritesList, KeepsAdditionOrderAndShowsTitlesInPlainOrder) {
    FavoritesList list;
    list.append(FavoriteEntry("b", "b", "abc", "か", "", ""));
    list.append(FavoriteEntry("a", "a", "Zed", "あ", "", ""));
    list.append(FavoriteEntry("b", "b", "abc", "か", "", ""));  // a duplicate stays
    list.append(FavoriteEntry("c", "c", "Zed", "さ", "", ""));
    EXPECT_TRUE(list.isUpdated());
    EXPECT_EQ(romids(list, false), QStringList({"b", "a", "b", "c"}));
    // Upper case sorts before lower case; equal titles keep their order.
    EXPECT_EQ(romids(list, true), QStringList({"a", "c", "b", "b"}));
    // By Japanese title the order follows the code points of あ, か and さ, so a comes first, both b
    // entries next and c last.
    list.setSortKey(FavoriteField::TitleJp);
    EXPECT_EQ(romids(list, true), QStringList({"a", "b", "b", "c"}));

    // Displayed rows are removed from the content, wherever they stand there.
    list.setSortKey(FavoriteField::TitleEn);
    // Reset so that the check below shows the removal itself setting the mark, not the earlier
    // additions.
    list.setUpdated(false);
    // By English title the rows are a, c, b, b. Row 1 is c and row 3 the b added last, as equal
    // titles keep their order; 99 is past the end and ignored. So the content b, a, b, c shrinks
    // to b, a; removing the other b would leave a, b.
    list.removeArrangedRows({1, 3, 99});
    EXPECT_EQ(romids(list, false), QStringList({"b", "a"}));
    EXPECT_TRUE(list.isUpdated());
    EXPECT_EQ(list.removeSetName(QStringLiteral("b")), 1);
    EXPECT_EQ(romids(list, false), QStringList({"a"}));
}

struct BadInputCase {
    const char* name;
    QByteArray bytes;
    FavoritesFile::LoadResult result;
    QStringList shown;  // romid|titleEn|year of each entry in content order
};

// The parameter comes through WithParamInterface because FavoritesFileTest already is a
// ::testing::Test; TestWithParam would bring in a second one.
class FavoritesFileInput : public FavoritesFileTest, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(FavoritesFileInput, ReadsWhatItCanAndNeverCrashes) {
    const BadInputCase& c = GetParam();
    test::writeFile(path(), c.bytes);
    FavoritesList list;
    // An entry from before the load tells the two outcomes apart: a successful load replaces it, a
    // damaged file leaves it in place.
    list.append(FavoriteEntry("kept", "", "", "", "", ""));
    FavoritesFile f = file();
    EXPECT_EQ(f.load(list), c.result);
    QStringList shown;
    // Values that are no strings show up here in their text form: integer 42 as "42", true as "1",
    // real 1.5 as "1.5", a date in ISO form. Arrays, dictionaries and data give an empty field,
    // and an array element that is no dictionary still becomes an entry, shown as "||".
    for (const FavoriteEntry& e : list.entries()) shown << e.romid() + "|" + e.titleEn() + "|" + e.year();
    if (c.result == FavoritesFile::LoadResult::Damaged) {
        EXPECT_EQ(shown, QStringList({"kept||"}));
        EXPECT_TRUE(m_platform.logLines.contains(QStringLiteral("Data load error.\n")));
        EXPECT_FALSE(f.errorString().isEmpty());
    } else {
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(list.isUpdated());
    }
}

// The two cases at the limit count levels: the outer array and the dictionary make 2, and
// kPlistMaxNesting - 2 further arrays reach the limit exactly, while kPlistMaxNesting - 1 go one
// past it. The Truncated case cuts at 300 bytes, inside the first dictionary. ZeroBytes and
// OnlyBlanks are damaged, unlike an empty array, which is a valid list without entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, FavoritesFileInput,
    ::testing::Values(
        BadInputCase{
            "XmlList",
            plistDocument("<array>" + entryXml("dkong", "Donkey Kong") + entryXml("pacman", "Pac-Man") + "</array>"),
            FavoritesFile::LoadResult::Loaded,
            {"dkong|Donkey Kong|1981", "pacman|Pac-Man|1981"}},
        BadInputCase{"BinaryList",
                     toBinary(plistDocument("<array>" + entryXml("galaga", "Galaga", "ギャラガ") + "</array>")),
                     FavoritesFile::LoadResult::Loaded,
                     {"galaga|Galaga|1981"}},
        BadInputCase{"EmptyArray", plistDocument("<array/>"), FavoritesFile::LoadResult::Loaded, {}},
        BadInputCase{"Truncated",
                     plistDocument("<array>" + entryXml("dkong", "Donkey Kong")).left(300),
                     FavoritesFile::LoadResult::Damaged,
                     {}},
        BadInputCase{"NotAPropertyList", "romid=dkong\n", FavoritesFile::LoadResult::Damaged, {}},
        // Nesting beyond the limit never reaches the property-list library,
        // whose recursion it would overflow.
        BadInputCase{"NestedTwoHundredThousandDeep",
                     plistDocument(QByteArray("<array>").repeated(200000) + QByteArray("</array>").repeated(200000)),
                     FavoritesFile::LoadResult::Damaged,
                     {}},
        BadInputCase{"ElementNestedJustInsideTheLimit",
                     plistDocument("<array><dict><key>romid</key><string>deep</string><key>extra</key>" +
                                   QByteArray("<array>").repeated(kPlistMaxNesting - 2) +
                                   QByteArray("</array>").repeated(kPlistMaxNesting - 2) + "</dict></array>"),
                     FavoritesFile::LoadResult::Loaded,
                     {"deep||"}},
        BadInputCase{"ElementNestedJustPastTheLimit",
                     plistDocument("<array><dict><key>romid</key><string>deep</string><key>extra</key>" +
                                   QByteArray("<array>").repeated(kPlistMaxNesting - 1) +
                                   QByteArray("</array>").repeated(kPlistMaxNesting - 1) + "</dict></array>"),
                     FavoritesFile::LoadResult::Damaged,
                     {}},
        BadInputCase{"ZeroBytes", "", FavoritesFile::LoadResult::Damaged, {}},
        BadInputCase{"OnlyBlanks", "  \n\n", FavoritesFile::LoadResult::Damaged, {}},
        BadInputCase{
            "DictionaryRoot", plistDocument(entryXml("dkong", "Donkey Kong")), FavoritesFile::LoadResult::Damaged, {}},
        BadInputCase{"StringRoot", plistDocument("<string>dkong</string>"), FavoritesFile::LoadResult::Damaged, {}},
        BadInputCase{"MissingKeys",
                     plistDocument("<array><dict><key>romid</key><string>mspacman</string></dict><dict/></array>"),
                     FavoritesFile::LoadResult::Loaded,
                     {"mspacman||", "||"}},
        BadInputCase{
            "OtherValueTypes",
            plistDocument(
                "<array><dict><key>romid</key><integer>42</integer><key>titleEn</key><array><string>x</string></array>"
                "<key>year</key><date>1981-06-01T00:00:00Z</date><key>oem</key><dict/></dict>"
                "<dict><key>romid</key><true/><key>titleEn</key><data>AAEC</data><key>year</key><real>1.5</real></dict>"
                "<string>not a record</string><array/></array>"),
            FavoritesFile::LoadResult::Loaded,
            {"42||1981-06-01T00:00:00Z", "1||1.5", "||", "||"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FavoritesFileTest, MissingFileIsLoggedAndLeavesTheListEmpty) {
    FavoritesList list;
    FavoritesFile f = file();
    EXPECT_EQ(f.load(list), FavoritesFile::LoadResult::Missing);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(m_platform.logLines, QStringList({"Data file not found.\n"}));
    EXPECT_TRUE(f.loadedPath().isEmpty());
}

TEST_F(FavoritesFileTest, WritesTheContentInOrderOfAdditionAndKeepsWhatItRead) {
    // note is a key that FavoriteEntry has no field for, and year is an integer rather than text;
    // both have to survive a load and a save.
    const QByteArray extra = plistDocument(
        "<array><dict><key>romid</key><string>zzz</string><key>titleEn</key><string>A first</string>"
        "<key>note</key><string>mine</string><key>year</key><integer>1999</integer></dict></array>");
    test::writeFile(path(), extra);
    FavoritesList list;
    FavoritesFile f = file();
    ASSERT_EQ(f.load(list), FavoritesFile::LoadResult::Loaded);
    list.append(FavoriteEntry("dkong", "dkong", "Donkey Kong", "ドンキーコング", "1981", "Nintendo"));
    list.append(FavoriteEntry("dkong", "dkong", "Donkey Kong", "ドンキーコング", "1981", "Nintendo"));
    ASSERT_TRUE(f.save(list)) << f.errorString().toStdString();
    EXPECT_TRUE(m_platform.logLines.contains(QStringLiteral("No error creating XML data.")));

    const auto root = readPlistFile(path());
    ASSERT_TRUE(root);
    const QVariantList written = root->toList();
    ASSERT_EQ(written.size(), 3);
    // The element read comes back as it was: its extra key and its number.
    EXPECT_EQ(written[0].toMap().value("note").toString(), QStringLiteral("mine"));
    // A year rewritten from the entry's text would come back as a string type; LongLong shows that
    // the element itself was kept.
    EXPECT_EQ(written[0].toMap().value("year").typeId(), QMetaType::LongLong);
    const QVariantMap added = written[2].toMap();
    EXPECT_EQ(added.keys(), QStringList({"oem", "parentid", "romid", "titleEn", "titleJp", "year"}));
    EXPECT_EQ(added.value("titleJp").toString(), QStringLiteral("ドンキーコング"));
    EXPECT_EQ(written[1], written[2]);
    EXPECT_TRUE(test::readFile(path()).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(test::readFile(path()).contains("<plist version=\"1.0\">"));

    // Removing every entry leaves an empty array.
    list.removeArrangedRows({0, 1, 2});
    ASSERT_TRUE(f.save(list));
    EXPECT_EQ(readPlistFile(path())->toList().size(), 0);
    // toList() is empty for other types as well, so the type is checked to tell an empty array
    // from a root that is no array.
    EXPECT_EQ(readPlistFile(path())->typeId(), QMetaType::QVariantList);
}

TEST_F(FavoritesFileTest, ReadsACarriedOverListAndSavesToTheOwnFolder) {
    const QByteArray old = plistDocument("<array>" + entryXml("sf2", "Street Fighter II") + "</array>");
    test::writeFile(carriedOver(), old);
    FavoritesList list;
    FavoritesFile f = file();
    ASSERT_EQ(f.load(list), FavoritesFile::LoadResult::Loaded);
    EXPECT_EQ(f.loadedPath(), carriedOver());
    EXPECT_EQ(romids(list, false), QStringList({"sf2"}));
    list.append(FavoriteEntry("dkong", "", "", "", "", ""));
    // The save goes to the own path although the load came from the other, and no earlier step of
    // this test has made that folder.
    ASSERT_TRUE(f.save(list));
    EXPECT_EQ(readPlistFile(path())->toList().size(), 2);
    EXPECT_EQ(test::readFile(carriedOver()), old);

    // Once the own file exists it wins.
    FavoritesList again;
    FavoritesFile g = file();
    ASSERT_EQ(g.load(again), FavoritesFile::LoadResult::Loaded);
    EXPECT_EQ(g.loadedPath(), path());
    EXPECT_EQ(again.count(), 2);

    // A damaged carried-over file is left where it is.
    QFile::remove(path());
    test::writeFile(carriedOver(), "garbage");
    FavoritesList third;
    FavoritesFile h = file();
    EXPECT_EQ(h.load(third), FavoritesFile::LoadResult::Damaged);
    third.append(FavoriteEntry("pong", "", "", "", "", ""));
    ASSERT_TRUE(h.save(third));
    // Moving aside keeps a damaged file that is about to be replaced. Here the save writes to
    // another path, so there is nothing to move.
    EXPECT_TRUE(h.movedAsidePath().isEmpty());
    EXPECT_EQ(test::readFile(carriedOver()), QByteArray("garbage"));
}

TEST_F(FavoritesFileTest, UnreadableFileIsMovedAsideBeforeTheNewListReplacesIt) {
    // Each round leaves one more moved file behind, so the next free name is needed: .damaged,
    // then .damaged.1, then .damaged.2.
    for (const char* expectedAside : {".damaged", ".damaged.1", ".damaged.2"}) {
        // The suffix is part of the content, so the comparison below also catches a wrong or
        // overwritten file.
        const QByteArray damaged = QByteArray("<plist><array><dict>broken ") + expectedAside;
        test::writeFile(path(), damaged);
        FavoritesList list;
        FavoritesFile f = file();
        ASSERT_EQ(f.load(list), FavoritesFile::LoadResult::Damaged);
        list.append(FavoriteEntry("pong", "pong", "Pong (Rev E)", "ポン", "1972", "Atari"));
        ASSERT_TRUE(f.save(list)) << f.errorString().toStdString();
        EXPECT_EQ(f.movedAsidePath(), path() + QLatin1String(expectedAside));
        EXPECT_EQ(test::readFile(f.movedAsidePath()), damaged);
        const auto root = readPlistFile(path());
        ASSERT_TRUE(root);
        ASSERT_EQ(root->toList().size(), 1);
        EXPECT_EQ(root->toList()[0].toMap().value("romid").toString(), QStringLiteral("pong"));
        // The log keeps growing over the rounds and also holds the load errors, so one matching
        // line anywhere is enough, and it has to end with this round's name.
        EXPECT_TRUE(std::any_of(m_platform.logLines.begin(), m_platform.logLines.end(), [&](const QString& l) {
            return l.contains(QStringLiteral("moved it to ")) && l.endsWith(f.movedAsidePath());
        }));
    }
}

TEST_F(FavoritesFileTest, AFullDiskIsReportedAndLeavesTheOldFile) {
    const QByteArray old = plistDocument("<array>" + entryXml("dkong", "Donkey Kong") + "</array>");
    FavoritesList list;
    // A hundred entries make a document well over the 4096 passed to the seam below, so the write
    // cannot fit.
    for (int i = 0; i < 100; ++i)
        list.append(
            FavoriteEntry(QStringLiteral("set%1").arg(i), "", QStringLiteral("A title of some length"), "", "", ""));
    test::writeFile(path(), old);
    {
        test::FullDiskSeam seam(4096);
        FavoritesFile f = file();
        EXPECT_FALSE(f.save(list));
        EXPECT_TRUE(f.errorString().contains(QStringLiteral("No space left on device")))
            << f.errorString().toStdString();
    }
    // The old file has to be intact after the failed write, so the new content may not be written
    // over it directly.
    EXPECT_EQ(test::readFile(path()), old);

    test::FullFileSystem fs(0);
    // Skips only the part that needs a file system of its own; the checks above have already been
    // made.
    if (!fs.available()) GTEST_SKIP() << fs.skipReason().toStdString();
    fs.putFile(QStringLiteral("favorites.xml"), old);
    fs.fill();
    FavoritesFile f(fs.filePath(QStringLiteral("favorites.xml")), {}, m_platform);
    EXPECT_FALSE(f.save(list));
    EXPECT_TRUE(f.errorString().contains(QStringLiteral("No space left on device"))) << f.errorString().toStdString();
    EXPECT_EQ(test::readFile(fs.filePath(QStringLiteral("favorites.xml"))), old);
}

TEST_F(FavoritesFileTest, FailedWriteIsReportedAndLeavesTheOldFile) {
    const QByteArray old = plistDocument("<array>" + entryXml("dkong", "Donkey Kong") + "</array>");
    test::writeFile(path(), old);
    FavoritesList list;
    list.append(FavoriteEntry("pong", "", "", "", "", ""));

    // A folder without write permission (root may write anyway).
    const QString folder = QFileInfo(path()).absolutePath();
    // Reading and entering stay allowed but no file can be created or replaced in the folder,
    // while the file in it remains readable for the check.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (::geteuid() != 0) {
        FavoritesFile f = file();
        EXPECT_FALSE(f.save(list));
        EXPECT_TRUE(f.errorString().contains(path())) << f.errorString().toStdString();
        EXPECT_EQ(test::readFile(path()), old);
    }
    // Given back so that the temporary folder can be cleaned up.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A folder that is a file: fails for every user.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    test::writeFile(blocked, "not a folder");
    // The path's parent is a regular file, so neither the folder nor anything in it can be
    // created, whatever the user's rights.
    FavoritesFile g(blocked + QStringLiteral("/org.vorlane.Vorlane_Favorites.xml"), {}, m_platform);
    EXPECT_FALSE(g.save(list));
    EXPECT_FALSE(g.errorString().isEmpty());
    EXPECT_EQ(test::readFile(blocked), QByteArray("not a folder"));
}

TEST_F(FavoritesFileTest, HundredThousandEntriesLoadAndSort) {
    QByteArray body = "<array>";
    // Titles run against the numbers: i = 99999 has "Game 0" and i = 0 has "Game 99999". They
    // compare as text ("Game 10" before "Game 2"), but those two are first and last either way.
    // The temporary byte arrays live until the end of the statement, which keeps their constData
    // pointers valid for the call.
    for (int i = 0; i < 100000; ++i)
        body += entryXml(QByteArray::number(i).constData(), ("Game " + QByteArray::number(99999 - i)).constData());
    body += "</array>";
    test::writeFile(path(), plistDocument(body));
    FavoritesList list;
    FavoritesFile f = file();
    ASSERT_EQ(f.load(list), FavoritesFile::LoadResult::Loaded);
    ASSERT_EQ(list.count(), 100000);
    EXPECT_EQ(list.arrangedEntry(0).titleEn(), QStringLiteral("Game 0"));
    EXPECT_EQ(list.arrangedEntry(0).romid(), QStringLiteral("99999"));
    EXPECT_EQ(list.arrangedEntry(99999).titleEn(), QStringLiteral("Game 99999"));
}

TEST(FavoritesList, RebaseMakesTheOwnChangesAgainOverTheFileAsItIsNow) {
    // Title and romid are the same text, so the display order used by removeArrangedRows is the
    // alphabetical order of the names.
    auto entry = [](const char* romid) { return FavoriteEntry(romid, romid, QString::fromLatin1(romid), "", "", ""); };
    struct Case {
        const char* name;
        std::vector<const char*> loaded;
        std::function<void(FavoritesList&)> ownChanges;
        std::vector<const char*> fileNow;  // what another program left
        QStringList expected;              // content order
    };
    const Case cases[] = {
        {"another's addition and removal stay under the own ones",
         {"a", "b", "c"},
         [&](FavoritesList& l) {
             l.append(entry("x"));
             l.removeArrangedRows({0});  // "a"
             l.removeSetName("b");
         },
         {"a", "b", "c", "d"},
         {"c", "d", "x"}},
        {"an entry another program removed already stays removed",
         {"a", "b"},
         [&](FavoritesList& l) { l.removeArrangedRows({1}); },
         {"a"},
         {"a"}},
        {"one of two equal entries goes",
         {"a", "a"},
         [&](FavoritesList& l) { l.removeArrangedRows({0}); },
         {"a", "a", "e"},
         {"a", "e"}},
        {"an addition then its removal leave the file's entries",
         {"a"},
         [&](FavoritesList& l) {
             l.append(entry("x"));
             l.removeArrangedRows({1});  // "x" (sorted after "a")
         },
         {"a", "f"},
         {"a", "f"}},
        {"no own changes: the file as it is", {"a"}, [](FavoritesList&) {}, {"b", "a"}, {"b", "a"}},
    };
    for (const Case& c : cases) {
        FavoritesList list;
        std::vector<FavoriteEntry> loaded, now;
        for (const char* r : c.loaded) loaded.push_back(entry(r));
        for (const char* r : c.fileNow) now.push_back(entry(r));
        // The entries set here are the state that own changes are counted against; after those
        // changes the list is rebased on what the file holds now. In the first case x is added, a
        // and b are removed, and a, b, c, d in the file give c, d, x.
        list.setEntries(loaded);
        c.ownChanges(list);
        list.rebase(now);
        EXPECT_EQ(romids(list, false), c.expected) << c.name;
        // The changes stay unsaved until a save has written them.
        list.rebase(now);
        // A second rebase gives the same result: x is not added twice, and with a, a, e in the
        // file only one a goes, not both.
        EXPECT_EQ(romids(list, false), c.expected) << c.name;
    }
}

TEST_F(FavoritesFileTest, TwoProgramsSavingInTurnKeepEachOthersChanges) {
    test::writeFile(path(), plistDocument("<array>" + entryXml("dkong", "Donkey Kong") + entryXml("pacman", "Pac-Man") +
                                          "</array>"));
    FavoritesList window, tool;
    FavoritesFile windowFile = file(), toolFile = file();
    ASSERT_EQ(windowFile.load(window), FavoritesFile::LoadResult::Loaded);
    ASSERT_EQ(toolFile.load(tool), FavoritesFile::LoadResult::Loaded);
    window.append(FavoriteEntry("galaga", "galaga", "Galaga", "", "", ""));
    tool.append(FavoriteEntry("sf2", "sf2", "Street Fighter II", "", "", ""));
    tool.removeSetName("dkong");
    // The tool saves first, so the file now holds pacman and sf2 while the window still has its
    // old list and an unsaved galaga.
    ASSERT_TRUE(toolFile.save(tool)) << toolFile.errorString().toStdString();

    // The window takes the other program's list in under its own addition.
    EXPECT_TRUE(windowFile.takeInChanges(window));
    EXPECT_EQ(romids(window, false), QStringList({"pacman", "sf2", "galaga"}));
    EXPECT_FALSE(windowFile.takeInChanges(window));  // nothing new
    window.removeArrangedRows({1});                  // "pacman", after "galaga"
    ASSERT_TRUE(windowFile.save(window));
    EXPECT_EQ(romids(window, false), QStringList({"sf2", "galaga"}));
    const QVariantList written = readPlistFile(path())->toList();
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0].toMap().value("romid").toString(), QStringLiteral("sf2"));
    EXPECT_EQ(written[1].toMap().value("romid").toString(), QStringLiteral("galaga"));
    EXPECT_TRUE(toolFile.takeInChanges(tool));
    EXPECT_EQ(romids(tool, false), QStringList({"sf2", "galaga"}));
}

TEST_F(FavoritesFileTest, ASaveWaitsForTheLockAndGivesUpWithoutWriting) {
    const QByteArray old = plistDocument("<array>" + entryXml("dkong", "Donkey Kong") + "</array>");
    test::writeFile(path(), old);
    FavoritesList list;
    FavoritesFile f = file();
    ASSERT_EQ(f.load(list), FavoritesFile::LoadResult::Loaded);
    list.append(FavoriteEntry("pong", "", "", "", "", ""));
    QLockFile other(f.lockPath());  // another program in the middle of its change
    // A wait of 0 takes the lock at once or fails; it is free at this point, so a failure here
    // would lie in the setup.
    ASSERT_TRUE(other.tryLock(0));
    f.setLockWait(200);
    EXPECT_FALSE(f.save(list));
    EXPECT_TRUE(f.errorString().contains(QStringLiteral("keeps it locked"))) << f.errorString().toStdString();
    EXPECT_EQ(test::readFile(path()), old);
    // The failed save leaves the change pending, which is what lets the same list be saved once
    // the lock is free.
    EXPECT_TRUE(list.hasUnsavedChanges());
    other.unlock();
    ASSERT_TRUE(f.save(list)) << f.errorString().toStdString();
    EXPECT_EQ(readPlistFile(path())->toList().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(f.lockPath()));
}
