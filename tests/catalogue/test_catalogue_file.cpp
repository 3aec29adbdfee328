/*
 * Feeds catalogue XML to the reader and the writer and compares the results value by value or byte
 * by byte. Input comes from fixture files through readCatalogueFile or from memory through
 * readBytes, and a result carries a status, records, a uuid and an error text. Two readers stand
 * behind it, scanCatalogueLayout for the layout the writer produces and parseCatalogueXml for
 * general XML, and both must give the same records. On the way out assignObjectIds has to run
 * before catalogueFileBytes, since the header repeats the number it returns.
 */
#include "catalogue/catalogue_file.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace vorlane;
using Status = CatalogueReadResult::Status;

namespace {

// The fallback tests isNull, not isEmpty: a titlejp left out repeats the title, while an explicit
// empty string stays empty.
GameRecord makeRecord(const QString& romid, const QString& title, const QString& titlejp = {}) {
    GameRecord r;
    r.romid = romid;
    r.parentid = romid;
    r.title = title;
    r.titlejp = titlejp.isNull() ? title : titlejp;
    r.year = QStringLiteral("1981");
    r.oem = QStringLiteral("Maker");
    r.status = QStringLiteral("good");
    return r;
}

// The length is passed along, so the reader need not rely on a terminating NUL.
CatalogueReadResult readBytes(const QByteArray& b) { return readCatalogueData(b.constData(), std::size_t(b.size())); }

}  // namespace

TEST(CatalogueFile, ReadsBuilderLayoutDecodedInFileOrder) {
    const auto r = readCatalogueFile(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    ASSERT_EQ(r.status, Status::Ok) << r.error.toStdString();
    ASSERT_EQ(r.records.size(), 4u);
    EXPECT_EQ(r.uuid, QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"));
    EXPECT_EQ(r.records[0].romid, QStringLiteral("pacman"));
    EXPECT_EQ(r.records[0].parentid, QStringLiteral("puckman"));
    EXPECT_EQ(r.records[0].titlejp, QStringLiteral("パックマン"));
    EXPECT_EQ(r.records[2].titlejp, QStringLiteral("バーガータイム & <Co>"));
    EXPECT_EQ(r.records[3].title, QStringLiteral("Street Fighter II: The World Warrior & Co"));
    EXPECT_EQ(r.records[3].year, QStringLiteral("????"));
    EXPECT_EQ(r.records[3].objectId, QStringLiteral("z105"));

    // The single-pass reader takes this layout and agrees with the XML reader.
    const QByteArray bytes = test::readFile(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    // The optional is empty when the scanner declines a layout, so it is asserted before it is
    // dereferenced.
    const auto scanned = detail::scanCatalogueLayout(bytes.constData(), size_t(bytes.size()));
    ASSERT_TRUE(scanned.has_value());
    EXPECT_EQ(scanned->records, detail::parseCatalogueXml(bytes.constData(), size_t(bytes.size())).records);
}

TEST(CatalogueFile, ReadsSavedLayoutAndStrayStructure) {
    const auto r = readCatalogueFile(test::fixturePath(QStringLiteral("catalogue/fixtures/saved_layout.xml")));
    ASSERT_EQ(r.status, Status::Ok) << r.error.toStdString();
    // An object of another type is counted and left out of the records, and the status stays Ok.
    EXPECT_EQ(r.skippedObjects, 1);  // the FAVORITE object
    ASSERT_EQ(r.records.size(), 2u);
    const GameRecord& g = r.records[0];
    EXPECT_EQ(g.objectId, QStringLiteral("z209"));
    EXPECT_EQ(g.title, QStringLiteral("Galaga & <Friends>"));  // character refs and CDATA
    EXPECT_EQ(g.titlejp, QStringLiteral("ギャラガ"));
    EXPECT_EQ(g.year, QStringLiteral("  "));      // a value of spaces is a value
    EXPECT_EQ(g.status, QStringLiteral("good"));  // the unknown "rating" changed nothing
    const GameRecord& s = r.records[1];
    EXPECT_EQ(s.title, QStringLiteral("1942 \"Set 1\" '84"));
    // Attributes absent from the file come back as empty strings; in particular titlejp is not
    // filled in from the title.
    for (const QString& missing : {s.parentid, s.titlejp, s.year, s.oem, s.status}) { EXPECT_TRUE(missing.isEmpty()); }
}

TEST(CatalogueFile, BadInputIsDamagedAndReadQuickly) {
    const QByteArray good = test::readFile(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    QByteArray badUtf8 = good;
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is a plain '(' and no continuation byte. The
    // 0xC0 0xAF used below spells '/' in two bytes where one is enough, which UTF-8 forbids.
    badUtf8.replace("Capcom", "Cap\xC3\x28om");
    QByteArray overlong = good;
    overlong.replace("Capcom", "Cap\xC0\xAFom");
    // Every level multiplies by ten: lol1 is 10 copies of lol, lol2 is 100 and lol9 is 1,000, or
    // 3,000 characters from one reference. The markup is otherwise well formed, so the Damaged
    // status has to come from the entities.
    const QByteArray laughs =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE database [\n<!ENTITY lol \"lol\">\n"
        "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
        "<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
        "<!ENTITY lol9 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n]>\n"
        "<database><object type=\"MAME\" id=\"z102\"><attribute name=\"title\">&lol9;</attribute>"
        "</object></database>";
    // The second truncation removes no more than the closing database tag, so the objects before
    // it are complete. The file must still be refused whole, because a partial catalogue would
    // pass for a valid shorter one.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"truncated in a tag", good.left(good.size() / 2)},
        {"truncated before </database>", good.left(good.lastIndexOf("</database>"))},
        {"not XML", "pacman\tpuckman\tPac-Man\n"},
        {"another root", "<?xml version=\"1.0\"?><plist><dict/></plist>"},
        {"invalid UTF-8", badUtf8},
        {"overlong UTF-8", overlong},
        {"billion laughs", laughs},
    };
    // A refused input leaves an error text and no partial records, and the refusal itself must
    // come within a second, whatever the input tries to expand to.
    for (const auto& c : cases) {
        QElapsedTimer t;
        t.start();
        const auto r = readBytes(c.bytes);
        EXPECT_EQ(r.status, Status::Damaged) << c.name;
        EXPECT_FALSE(r.error.isEmpty()) << c.name;
        EXPECT_TRUE(r.records.empty()) << c.name;
        EXPECT_LT(t.elapsed(), 1000) << c.name;
    }
}

// Missing and Damaged are kept apart because a missing file may be created by a save, while a
// damaged one has content on disk that must not be lost. An empty file and a folder both exist, so
// they count as Damaged.
TEST(CatalogueFile, MissingIsNotEmpty) {
    QTemporaryDir dir;
    EXPECT_EQ(readCatalogueFile(dir.filePath(QStringLiteral("Vorlane.xml"))).status, Status::Missing);
    const QString empty = test::writeFile(dir.filePath(QStringLiteral("empty.xml")), QByteArray());
    const auto r = readCatalogueFile(empty);
    EXPECT_EQ(r.status, Status::Damaged);
    EXPECT_EQ(r.error, QStringLiteral("the file is empty"));
    EXPECT_EQ(readCatalogueFile(dir.path()).status, Status::Damaged);  // a folder
}

TEST(CatalogueFile, WritesBuilderLayoutByteForByte) {
    std::vector<GameRecord> none;
    const QString uuid = QStringLiteral("01234567-89AB-CDEF-0123-456789ABCDEF");
    // With no records assignObjectIds returns 101, so the first object added gets z102.
    // nextObjectID therefore holds the last number given out, 103 for the z102 and z103 below, and
    // not the next free one.
    EXPECT_EQ(catalogueFileBytes(none, uuid, assignObjectIds(none)),
              QByteArray("<?xml version=\"1.0\"?>\n"
                         "<!DOCTYPE database SYSTEM \"file:///System/Library/DTDs/CoreData.dtd\">\n"
                         "\n<database>\n<databaseInfo>\n<version>134481920</version>\n"
                         "<UUID>01234567-89AB-CDEF-0123-456789ABCDEF</UUID>\n"
                         "<nextObjectID>101</nextObjectID>\n<metadata></metadata>\n"
                         "</databaseInfo>\n</database>"));

    std::vector<GameRecord> two{
        makeRecord(QStringLiteral("a"), QStringLiteral("A & <B> \"c\" 'd'\r\nx"), QStringLiteral("日本 & 語")),
        makeRecord(QStringLiteral("b"), QChar(0xFEFF) + QStringLiteral("B"))};
    const int next = assignObjectIds(two);
    EXPECT_EQ(next, 103);
    const QByteArray bytes = catalogueFileBytes(two, uuid, next);
    const QList<QByteArray> lines = bytes.split('\n');
    // Ten header lines (0 to 9), then nine lines an object: opening tag, seven attributes, closing
    // tag. The two extra ones are the LF inside the first title and the closing database tag, 30
    // in all. That LF is also why titlejp sits at index 15 and not 14.
    ASSERT_EQ(lines.size(), 10 + 2 * 9 + 1 + 1);  // the title holds one LF itself
    EXPECT_EQ(lines[7], "<nextObjectID>103</nextObjectID>");
    EXPECT_EQ(lines[10], "<object type=\"MAME\" id=\"z102\">");
    EXPECT_EQ(lines[11], "<attribute name=\"romid\" type=\"string\">a</attribute>");
    // XML readers turn a raw CR LF into a single LF, so the CR goes out as a character reference.
    // The LF stays raw and ends this line.
    EXPECT_EQ(lines[13],
              "<attribute name=\"title\" type=\"string\">A &amp; &lt;B&gt; &quot;c&quot; &apos;d&apos;&#13;");
    EXPECT_EQ(lines[15], "<attribute name=\"titlejp\" type=\"string\">日本 &amp; 語</attribute>");
    EXPECT_EQ(lines[20], "<object type=\"MAME\" id=\"z103\">");
    EXPECT_EQ(lines.last(), "</database>");

    const auto back = readBytes(bytes);
    ASSERT_EQ(back.status, Status::Ok);
    EXPECT_EQ(back.records, two);  // every value, the CR and a leading U+FEFF included, and the ids
    EXPECT_EQ(detail::parseCatalogueXml(bytes.constData(), size_t(bytes.size())).records, two);
    // What the writer writes (empty values included) takes the fast path.
    two[0].year.clear();
    const QByteArray withEmpty = catalogueFileBytes(two, uuid, next);
    EXPECT_TRUE(detail::scanCatalogueLayout(withEmpty.constData(), size_t(withEmpty.size())));

    // Characters XML cannot hold are left out rather than making the file unreadable.
    two[1].oem = QStringLiteral("Ma") + QChar(0) + QChar(1) + QStringLiteral("ker\t");
    const auto cleaned = readBytes(catalogueFileBytes(two, uuid, next));
    ASSERT_EQ(cleaned.status, Status::Ok);
    EXPECT_EQ(cleaned.records[1].oem, QStringLiteral("Maker\t"));
}

TEST(CatalogueFile, BuilderFileRoundTripsUnchanged) {
    const QString path = test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml"));
    auto r = readCatalogueFile(path);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("Vorlane.xml"));
    // The bytes can match only if the object ids and the uuid that were read are written back as
    // they were; a renumbered object or a fresh uuid would show here.
    ASSERT_TRUE(writeCatalogueFile(out, r.records, r.uuid));
    EXPECT_EQ(test::readFile(out), test::readFile(path));
}

// The highest well-formed number, 300, is the starting point. The first z300 and z7 are kept. The
// empty id becomes z301, the repeated z300 becomes z302, z0102 with its leading zero becomes z303
// and x5 with the wrong letter becomes z304, the number returned.
TEST(CatalogueFile, ObjectIdsKeptOrRenumberedAboveTheHighest) {
    std::vector<GameRecord> recs(6);
    const char* ids[] = {"z300", "", "z300", "z0102", "x5", "z7"};
    for (int i = 0; i < 6; ++i) recs[size_t(i)].objectId = QLatin1String(ids[i]);
    EXPECT_EQ(assignObjectIds(recs), 304);
    QStringList got;
    for (const auto& r : recs) got << r.objectId;
    EXPECT_EQ(got, QStringList({"z300", "z301", "z302", "z303", "z304", "z7"}));
}

TEST(CatalogueFile, DeclaredEncodingsAreDecodedBeforeParsing) {
    const QString utf8Text =
        QString::fromUtf8(test::readFile(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml"))));
    const auto reference = readCatalogueFile(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    ASSERT_EQ(reference.status, Status::Ok);
    struct Case {
        const char* encoding;
    };
    for (const Case c : {Case{"Shift_JIS"}, Case{"EUC-JP"}, Case{"utf-8"}}) {
        QString text = utf8Text;
        text.replace(QStringLiteral("<?xml version=\"1.0\"?>"),
                     QStringLiteral("<?xml version=\"1.0\" encoding='%1'?>").arg(QLatin1String(c.encoding)));
        // The declaration is put in before encoding, so the bytes and the name they declare agree.
        QStringEncoder encoder(c.encoding);
        // Tells a Qt build without this codec apart from a failure of the reader.
        ASSERT_TRUE(encoder.isValid()) << c.encoding;
        const QByteArray bytes = encoder.encode(text);
        const auto r = readBytes(bytes);
        ASSERT_EQ(r.status, Status::Ok) << c.encoding << ": " << r.error.toStdString();
        EXPECT_EQ(r.records, reference.records) << c.encoding;
        EXPECT_EQ(r.records[0].titlejp, QStringLiteral("パックマン"));
    }
    // An encoding no decoder knows, and bytes that are not in the declared one.
    auto r = readBytes("<?xml version=\"1.0\" encoding=\"x-no-such\"?><database/>");
    EXPECT_EQ(r.status, Status::Damaged);
    EXPECT_TRUE(r.error.contains(QStringLiteral("x-no-such"))) << r.error.toStdString();
    // 0x82 starts a two-byte Shift_JIS character and the '<' after it cannot be the second byte,
    // so the text cannot be decoded although the encoding is known.
    r = readBytes("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><database>\x82</database>");
    EXPECT_EQ(r.status, Status::Damaged);
}
