// Catalogue builder and the mame32jp.lst reader.

#include "test_support.h"
#include "utility/catalogue_builder.h"
#include "utility/mame32jp.h"
#include "utility/text_scan.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include "catalogue/catalogue_file.h"
#include "catalogue/machine_facts.h"

using namespace vorlane;
using namespace vorlane::test;

namespace {

// Fixed so that whole catalogues can be compared byte for byte: buildCatalogueText takes the UUID
// as an argument. The tests that go through files get a UUID they cannot know beforehand, so they
// check its pattern or swap it for a marker.
const QString kUuid = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");

// Runs the in-memory builder with kUuid. A null titles list is valid and makes titlejp repeat the
// title. The view is given an explicit length, so the input is not measured as a C string and may
// hold odd bytes. The record count is passed on just when the caller supplies games.
QByteArray build(const QByteArray& listxml, const Mame32jpList* titles, qint64* games = nullptr) {
    QByteArray out;
    const qint64 n =
        buildCatalogueText(std::string_view(listxml.constData(), size_t(listxml.size())), titles, kUuid, out);
    if (games) *games = n;
    return out;
}

// The catalogue's opening bytes, including the empty line after the DOCTYPE. Despite its name,
// nextObjectID equals the id of the last record written: records are numbered from 102, so two
// records give 103 and an empty catalogue gives 101.
QByteArray header(int nextObjectID) {
    return "<?xml version=\"1.0\"?>\n"
           "<!DOCTYPE database SYSTEM \"file:///System/Library/DTDs/CoreData.dtd\">\n"
           "\n<database>\n<databaseInfo>\n<version>134481920</version>\n<UUID>" +
           kUuid.toUtf8() + "</UUID>\n<nextObjectID>" + QByteArray::number(nextObjectID) +
           "</nextObjectID>\n<metadata></metadata>\n</databaseInfo>\n";
}

// One expected record. v must hold seven values in the order of names, since the loop indexes it
// without a length check. Values go in unchanged, so callers pass text that is already escaped,
// such as "Atari &amp; Co".
QByteArray object(int id, const QList<QByteArray>& v) {
    static const char* names[] = {"romid", "parentid", "title", "titlejp", "year", "oem", "status"};
    QByteArray o = "<object type=\"MAME\" id=\"z" + QByteArray::number(id) + "\">\n";
    for (int i = 0; i < 7; ++i)
        o += QByteArray("<attribute name=\"") + names[i] + "\" type=\"string\">" + v[i] + "</attribute>\n";
    return o + "</object>\n";
}

}  // namespace

TEST(CatalogueBuilder, GameListGivesTheCatalogueBytesLaidOutByHand) {
    const QByteArray listxml = readFile(fixturePath(QStringLiteral("utility/fixtures/builder/game.xml")));
    const Mame32jpList titles =
        Mame32jpList::fromShiftJis(readFile(fixturePath(QStringLiteral("utility/fixtures/builder/mame32jp.lst"))));
    // The stored catalogue carries the marker @UUID@ where the identifier belongs. Putting kUuid
    // there makes both sides equal without touching the rest of the fixture.
    QByteArray expected = readFile(fixturePath(QStringLiteral("utility/fixtures/builder/game.expected.xml")));
    expected.replace("@UUID@", kUuid.toUtf8());
    qint64 games = 0;
    EXPECT_EQ(build(listxml, &titles, &games), expected);
    EXPECT_EQ(games, 5);
}

TEST(CatalogueBuilder, MachineListSkipsDevicesWithoutTakingANumber) {
    // The z80 and ls157 entries are devices placed before and between the two games, so a device
    // that used up an id would shift pong or pongd. The driver elements also carry two ratings:
    // pongd has status "imperfect" and emulation "good", and the record must take the first.
    const QByteArray listxml =
        "<mame build=\"0.251\">\n"
        "\t<machine name=\"z80\" sourcefile=\"cpu.cpp\" isdevice=\"yes\" runnable=\"no\">\n"
        "\t\t<description>Zilog Z80</description>\n\t</machine>\n"
        "\t<machine name=\"pong\" sourcefile=\"atari/pong.cpp\">\n"
        "\t\t<description>Pong (Rev E) [TTL]</description>\n\t\t<year>1972</year>\n"
        "\t\t<manufacturer>Atari</manufacturer>\n"
        "\t\t<device_ref name=\"z80\"/>\n"
        "\t\t<driver status=\"good\" emulation=\"good\"/>\n\t</machine>\n"
        "\t<machine name=\"ls157\" sourcefile=\"ls157.cpp\" isdevice=\"yes\" runnable=\"no\"></machine>\n"
        "\t<machine name=\"pongd\" sourcefile=\"atari/pong.cpp\" cloneof=\"pong\" romof=\"pong\" runnable=\"yes\">\n"
        "\t\t<description>Pong Doubles</description>\n\t\t<year>1973</year>\n"
        "\t\t<manufacturer>Atari &amp; Co</manufacturer>\n"
        "\t\t<driver status=\"imperfect\" emulation=\"good\"/>\n\t</machine>\n"
        "</mame>\n";
    qint64 games = 0;
    const QByteArray out = build(listxml, nullptr, &games);
    EXPECT_EQ(games, 2);
    // The ids stay consecutive, 102 and 103, although four machines were read. pong has no cloneof
    // and is its own parent, while pongd names pong. "&amp;" comes out as it went in, not escaped
    // a second time.
    EXPECT_EQ(
        out, header(103) +
                 object(102, {"pong", "pong", "Pong (Rev E) [TTL]", "Pong (Rev E) [TTL]", "1972", "Atari", "good"}) +
                 object(103, {"pongd", "pong", "Pong Doubles", "Pong Doubles", "1973", "Atari &amp; Co", "imperfect"}) +
                 "</database>");
}

TEST(CatalogueBuilder, BadAndOddInput) {
    // The text the builder writes for a field it could not find.
    const QByteArray q = "????";
    struct Case {
        const char* what;
        QByteArray listxml;
        QList<QList<QByteArray>> records;
    } cases[] = {
        {"0 bytes", "", {}},
        {"not XML", "hello\x01\xff world <gam </game> game < game ", {}},
        {"game without a blank, declarations", "<!ELEMENT game (x)><gamex name=\"a\" b=\"\"></gamex>", {}},
        {"missing name, year and driver",
         "<game sourcefile=\"a.c\">\n<description>Thing</description>\n<manufacturer>Me</manufacturer>\n</game>",
         {{q, q, "Thing", "Thing", q, "Me", q}}},
        {"value without a closing quote and blank",
         "<machine name=\"solo\">\n<description>Solo</description>\n</machine>",
         {{q, q, "Solo", "Solo", q, q, q}}},
        {"record cut in the middle",
         "<machine name=\"cut\" sourcefile=\"c.cpp\">\n<description>Cut</description>\n<year>19",
         {{"cut", "cut", "Cut", "Cut", q, q, q}}},
        {"start cut before its first attribute ends", "<machine name=\"abc", {{q, q, q, q, q, q, q}}},
        {"game and machine mixed, whichever comes first",
         "<machine name=\"m1\" x=\"\"></machine><game name=\"g1\" x=\"\"></game><machine name=\"m2\" x=\"\"></machine>",
         {{"m1", "m1", q, q, q, q, q}, {"g1", "g1", q, q, q, q, q}, {"m2", "m2", q, q, q, q, q}}},
        {"searches stay inside the record",
         "<game name=\"a\" x=\"\"></game><game name=\"b\" x=\"\"><year>1999</year></game>",
         {{"a", "a", q, q, q, q, q}, {"b", "b", q, q, "1999", q, q}}},
        {"cloneof before name is passed over",
         "<machine cloneof=\"p\" name=\"c\" x=\"\"><description>D</description></machine>",
         {{"c", "c", "D", "D", q, q, q}}},
        {"bytes that are not UTF-8 become U+FFFD",
         "<game name=\"u\" x=\"\"><description>Caf\xe9 \xc3\xa9</description></game>",
         {{"u", "u", "Caf\xef\xbf\xbd \xc3\xa9", "Caf\xef\xbf\xbd \xc3\xa9", q, q, q}}},
    };
    // Both scan implementations must give identical bytes for the same input. The switch is shared
    // state that outlives this test, so it is set back after the loop. The checks inside are
    // EXPECTs, which do not leave the function early, so that last step is reached after a failed
    // comparison too.
    for (bool vectorised : {true, false}) {
        detail::setVectorisedScan(vectorised);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (vectorised ? " (vectorised scan)" : " (plain scan)"));
            // Starts at -1 so that the cases expecting zero records prove the builder reported 0,
            // instead of passing on the initial value.
            qint64 games = -1;
            const QByteArray out = build(c.listxml, nullptr, &games);
            // With no records the header shows 101. With three, as in the mixed game and machine
            // case, it shows 104 and the objects are 102, 103 and 104.
            QByteArray expected = header(101 + int(c.records.size()));
            for (qsizetype i = 0; i < c.records.size(); ++i) expected += object(102 + int(i), c.records[i]);
            expected += "</database>";
            EXPECT_EQ(games, c.records.size());
            EXPECT_EQ(out, expected);
        }
    }
    // Later tests in the same process would otherwise run with the plain scan, the last value set
    // by the loop.
    detail::setVectorisedScan(true);
}

TEST(CatalogueBuilder, LongRecordsFindValuesFarFromTheStart) {
    // Long enough for the vectorised scan to run over many blocks.
    QByteArray listxml;
    for (int i = 0; i < 3; ++i) {
        // Just the middle machine has a cloneof, so m1 gets parent m0 while m0 and m2 are their
        // own parents. A parent search that ran past the end of m0 would pick up m1's attribute.
        listxml += "<machine name=\"m" + QByteArray::number(i) + "\" sourcefile=\"s\"" +
                   (i == 1 ? QByteArray(" cloneof=\"m0\" romof=\"m0\"") : QByteArray()) + ">\n<description>D" +
                   QByteArray::number(i) + "</description>\n<year>2000</year>\n<manufacturer>M</manufacturer>\n";
        // Each filler line is 31 bytes, so the driver element lies about 6200, 7347 and 8494 bytes
        // further on in the three records, which varies its place relative to the scan blocks. The
        // filler also has name attributes of its own, which must not replace the machine's name.
        for (int r = 0; r < 200 + i * 37; ++r) listxml += "\t\t<rom name=\"r.bin\" size=\"1\"/>\n";
        listxml += "\t\t<driver status=\"good\" emulation=\"good\"/>\n</machine>\n";
    }
    qint64 games = 0;
    const QByteArray out = build(listxml, nullptr, &games);
    EXPECT_EQ(games, 3);
    EXPECT_EQ(out, header(104) + object(102, {"m0", "m0", "D0", "D0", "2000", "M", "good"}) +
                       object(103, {"m1", "m0", "D1", "D1", "2000", "M", "good"}) +
                       object(104, {"m2", "m2", "D2", "D2", "2000", "M", "good"}) + "</database>");
}

TEST(Mame32jp, FieldsPairingAndBadText) {
    // Shift JIS パ (0x83 0x70), a byte that is no Shift JIS (0x80), a control character and a
    // lead byte cut off at the end.
    const QByteArray bytes =
        "  one\tT1\textra\n\n \t \r\nsolo\r\r\ntwo \t \t Two words \nbad\t\x83\x70\x80x\x01y\n"
        "last\x83";
    const Mame32jpList list = Mame32jpList::fromShiftJis(bytes);
    // The pair 0x83 0x70 decodes to one katakana letter. The byte 0x80 and the control character
    // 0x01 each become U+FFFD, with the x and y around them untouched.
    const QString bad = QString::fromUtf8("\xe3\x83\x91\xef\xbf\xbdx\xef\xbf\xbdy");
    // The elements form one flat list with no record of which line they came from. "solo" has no
    // title on its own line, so from there on keys and titles no longer alternate.
    EXPECT_EQ(list.elements(), (QStringList{"one", "T1", "solo", "two ", "Two words ", "bad", bad,
                                            QString::fromUtf8("last\xef\xbf\xbd")}));
    // Two replacements come from the "bad" line and one from the lead byte cut off after "last".
    EXPECT_EQ(list.replacedCharacters(), 3);
    // The element after the first equal one, whatever the pairing.
    EXPECT_EQ(list.title(u"one"), QStringLiteral("T1"));
    // The flat list makes the key on the next line the title of "solo". This is the expected
    // result, so a change that pairs by line would break it.
    EXPECT_EQ(list.title(u"solo"), QStringLiteral("two "));
    EXPECT_EQ(list.title(u"two "), QStringLiteral("Two words "));
    // Keys must match exactly: the stored element is "two " with its trailing blank, and the next
    // check shows that letter case counts as well.
    EXPECT_EQ(list.title(u"two"), std::nullopt);
    EXPECT_EQ(list.title(u"ONE"), std::nullopt);
    EXPECT_EQ(list.title(QString::fromUtf8("last\xef\xbf\xbd")), std::nullopt);  // the last element
    // This lookup takes the key as bytes and returns escaped UTF-8. The title holds none of the
    // five characters that need escaping, so the bytes equal the plain conversion.
    EXPECT_EQ(list.escapedTitleUtf8("bad"), bad.toUtf8());
}

TEST(Mame32jp, EscapesTheFivePredefinedEntitiesOnly) {
    // Both kinds of quote are escaped along with the ampersand and angle brackets, while the
    // katakana letter stays a character and is not turned into a numeric reference.
    EXPECT_EQ(escapeXmlEntities(u"A & B <c> \"d\" 'e' \u30de"),
              QString::fromUtf8("A &amp; B &lt;c&gt; &quot;d&quot; &apos;e&apos; \u30de"));
    // The list keeps the title as read and escaping happens on lookup, so text handed to
    // escapedTitleUtf8 callers must not be escaped again.
    const Mame32jpList list = Mame32jpList::fromText(u"x\tA&B");
    EXPECT_EQ(list.escapedTitleUtf8("x"), QByteArray("A&amp;B"));
}

TEST(CatalogueBuilder, BuildCommandTextsAndFiles) {
    FakePlatform fake;
    QTemporaryDir dir;
    const QString listxml = writeFile(dir.filePath("listxml.xml"), "<game name=\"a\" x=\"\"></game>");
    const QString jp = writeFile(dir.filePath("mame32jp.lst"), "a\tA\n");
    const QString missing = dir.filePath("nothing");

    // The Japanese list exists here, so the message can concern just the machine list. The next
    // two calls reverse this and show that an absent file and an empty path give the same answer.
    CatalogueBuildResult r = buildCatalogueRequiringJapanese(fake, missing, jp);
    EXPECT_EQ(r.statusText, "listxml.xml file is not found.");
    EXPECT_TRUE(r.shouldBeep());
    r = buildCatalogueRequiringJapanese(fake, listxml, missing);
    EXPECT_EQ(r.statusText, "mame32jp.lst file is not found.");
    r = buildCatalogueRequiringJapanese(fake, listxml, QString());
    EXPECT_EQ(r.statusText, "mame32jp.lst file is not found.");
    // A folder exists but cannot be read as a file, so this gets past the "not found" check and
    // reports a read error with the path in it.
    r = buildCatalogueRequiringJapanese(fake, dir.path(), jp);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.statusText.startsWith("Error reading file at " + dir.path() + " - ")) << r.statusText.toStdString();

    // The single game has no description, year, manufacturer or driver. The build still succeeds
    // and counts it; the gap shows up as a log line, not as a failure.
    r = buildCatalogueRequiringJapanese(fake, listxml, jp);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.statusText, "The conversion work is finished.  ( 1 games )");
    EXPECT_TRUE(fake.logLines.contains("A search char was not found."));
    const QStringList lines = QString::fromUtf8(r.output).split('\n');
    EXPECT_TRUE(QRegularExpression("^<UUID>[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}</UUID>$")
                    .match(lines.value(6))
                    .hasMatch());
    // The Japanese title is looked up by the set name "a", not by the description, which this game
    // does not have.
    EXPECT_TRUE(r.output.contains("<attribute name=\"titlejp\" type=\"string\">A</attribute>"));

    // Without a Japanese list (import): titlejp is the title.
    r = buildCatalogue(fake, listxml, QString());
    EXPECT_TRUE(r.ok());

    const QString out = dir.filePath("Vorlane.xml");
    QString text;
    EXPECT_TRUE(saveCatalogue(out, r.output, &text));
    EXPECT_EQ(readFile(out), r.output);
    // The parent folders are not created on demand: the save returns false and the text names the
    // full target path.
    EXPECT_FALSE(saveCatalogue(dir.filePath("no/such/folder/Vorlane.xml"), r.output, &text));
    EXPECT_TRUE(text.startsWith("Error writing file at " + dir.filePath("no/such/folder/Vorlane.xml") + " - "));
}

TEST(CatalogueBuilder, CancelStopsTheBuild) {
    const QByteArray listxml = "<game name=\"a\" x=\"\"></game>";
    QByteArray out;
    // A progress callback that returns false ends the build with -1. That differs from 0, which is
    // a completed build of a list without games.
    EXPECT_EQ(buildCatalogueText(std::string_view(listxml.constData(), size_t(listxml.size())), nullptr, kUuid, out,
                                 [](qint64, qint64) { return false; }),
              -1);
}

TEST(CatalogueBuilderTool, BuildCatalogueVerb) {
    QTemporaryDir dir;
    const QString out = dir.filePath("Vorlane.xml");
    QProcess tool;
    tool.start(toolPath(), {"build-catalogue", fixturePath("utility/fixtures/builder/game.xml"),
                            fixturePath("utility/fixtures/builder/mame32jp.lst"), "-o", out});
    ASSERT_TRUE(tool.waitForFinished(20000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(tool.readAllStandardOutput(), "The conversion work is finished.  ( 5 games )\n");
    QByteArray written = readFile(out);
    // The tool makes its own UUID, so the whole element is cut out and replaced by the marker, the
    // reverse of what the in-memory test does to the fixture. If no UUID were written, the
    // comparison below would fail.
    written.replace(QRegularExpression("<UUID>[^<]*</UUID>").match(QString::fromUtf8(written)).captured(0).toUtf8(),
                    "<UUID>@UUID@</UUID>");
    EXPECT_EQ(written, readFile(fixturePath("utility/fixtures/builder/game.expected.xml")));

    // A missing Japanese list: the builder's text, exit 1, nothing written.
    const QString withoutJapaneseOut = dir.filePath("second.xml");
    tool.start(toolPath(), {"build-catalogue", fixturePath("utility/fixtures/builder/game.xml"),
                            dir.filePath("none.lst"), "-o", withoutJapaneseOut});
    ASSERT_TRUE(tool.waitForFinished(20000));
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_EQ(tool.readAllStandardError(), "mame32jp.lst file is not found.\n");
    EXPECT_FALSE(QFile::exists(withoutJapaneseOut));
}

TEST(CatalogueBuilder, MalformedTextBecomesWellFormedCharacterData) {
    // The year literal is split after \x01 because a hex escape takes as many hex digits as
    // follow; joined, it would read as \x0182. The second description tries to close its attribute
    // and add a year of its own.
    const QByteArray listxml =
        "<mame build=\"x\">\n"
        "<machine name=\"lt\" x=\"\"><description>1 < 2 & 3 &amp; 4</description><year>19\x01"
        "82</year></machine>\n"
        "<machine name=\"inj\" x=\"\"><description>x</attribute><attribute name=\"year\" type=\"string\">2099"
        "</description></machine>\n"
        "<machine name=\"refs\" x=\"\"><description>&#233;&#x41;&lt;&gt;&quot;&apos; &#27; &eacute; &#xFFFE; ]]> "
        "\xef\xbf\xbe \xf0\x9f\x8e\xae</description><manufacturer>A&B</manufacturer></machine>\n"
        "<machine name=\"a&lt;b\" x=\"\"><description>ok</description></machine>\n"
        "</mame>\n";
    const QByteArray out = build(listxml, nullptr);
    // A strict XML 1.0 reader takes the whole catalogue.
    QXmlStreamReader strict(out);
    int attributes = 0;
    while (!strict.atEnd()) {
        strict.readNext();
        if (strict.isStartElement() && strict.name() == QLatin1String("attribute")) ++attributes;
    }
    EXPECT_FALSE(strict.hasError()) << strict.errorString().toStdString() << " at line " << strict.lineNumber();
    // Four machines with seven attributes each make 28. Had the markup in the second description
    // been written unescaped, the count would be 29.
    EXPECT_EQ(attributes, 4 * 7);  // nothing injected

    const CatalogueReadResult r = readCatalogueData(out.constData(), size_t(out.size()));
    ASSERT_EQ(r.status, CatalogueReadResult::Status::Ok) << r.error.toStdString();
    ASSERT_EQ(r.records.size(), 4u);
    // A bare ampersand and "&amp;" both read back as "&": known references are decoded first and
    // the result is escaped once on output.
    EXPECT_EQ(r.records[0].title, "1 < 2 & 3 & 4");
    EXPECT_EQ(r.records[0].year, "19\ufffd82");
    EXPECT_EQ(r.records[1].title, "x</attribute><attribute name=\"year\" type=\"string\">2099");
    EXPECT_EQ(r.records[1].year, "????");
    // References to characters XML allows are decoded, such as &#233; and &#x41;. Those XML 1.0
    // forbids or does not define, &#27;, &#xFFFE; and &eacute;, stay as literal text. The raw
    // bytes of U+FFFE become U+FFFD, and the character outside the basic plane survives.
    EXPECT_EQ(r.records[2].title, QString::fromUtf8("\u00e9A<>\"' &#27; &eacute; &#xFFFE; ]]> \ufffd \U0001F3AE"));
    EXPECT_EQ(r.records[2].oem, "A&B");
    EXPECT_EQ(r.records[3].romid, "a<b");
}

TEST(CatalogueBuilder, AListThatIsNotCompleteBuildsNothing) {
    FakePlatform fake;
    TempDir dir;
    const QByteArray whole = readFile(fixturePath("utility/fixtures/builder/game.xml"));
    // The cut cases below find the closing tag with lastIndexOf, so they mean nothing unless the
    // fixture really ends with it.
    ASSERT_TRUE(whole.trimmed().endsWith("</mame>"));
    const QString jp = fixturePath("utility/fixtures/builder/mame32jp.lst");
    QByteArray utf16;
    // Writes each code unit low byte first and without a byte order mark, so every ASCII character
    // is followed by a zero byte and no tag can be recognised.
    for (QChar c : QString::fromUtf8(whole)) utf16.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    // why is a fragment of the expected status text, which tells apart a list without XML, one
    // that stops early, one with an unclosed root and one without games. The last is refused
    // although its root is closed, whereas buildCatalogueText itself accepts such input and
    // returns 0.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"empty", "", "it holds no XML element"},
        {"garbage", "garbage\x01\xff", "it holds no XML element"},
        {"UTF-16", utf16, "it holds no XML element"},
        {"cut at a quarter", whole.left(whole.size() / 4), "ends before"},
        {"cut at the half", whole.left(whole.size() / 2), "ends before"},
        {"cut before the closing tag", whole.left(whole.lastIndexOf("</mame>")), "is not closed"},
        {"closed by another element", whole.left(whole.lastIndexOf("</mame>")) + "</machine>", "is not closed"},
        {"no game", "<?xml version=\"1.0\"?>\n<mame build=\"0.251\">\n</mame>\n", "it holds no game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFile(dir.filePath("listxml.xml"), c.bytes);
        const CatalogueBuildResult r = buildCatalogueRequiringJapanese(fake, path, jp);
        EXPECT_EQ(r.status, CatalogueBuildResult::Status::Incomplete);
        EXPECT_TRUE(r.shouldBeep());
        EXPECT_TRUE(r.statusText.startsWith("The list is not complete: ")) << r.statusText.toStdString();
        EXPECT_TRUE(r.statusText.contains(c.why)) << r.statusText.toStdString();
        EXPECT_TRUE(r.statusText.endsWith(" The catalogue was not changed."));
        EXPECT_TRUE(r.output.isEmpty());
    }
    // Blanks after the closing tag, and a closing tag spelt with a blank, are complete.
    for (const QByteArray& ending : {QByteArray("</mame>\n\n  \r\n"), QByteArray("</mame >")}) {
        const QString path = writeFile(dir.filePath("listxml.xml"), whole.left(whole.lastIndexOf("</mame>")) + ending);
        EXPECT_TRUE(buildCatalogueRequiringJapanese(fake, path, jp).ok()) << ending.toStdString();
    }

    // The verbs: exit 1 with the reason, the catalogue untouched.
    const QString catalogue = writeFile(dir.filePath("Vorlane.xml"), "the good catalogue");
    const QString cut = writeFile(dir.filePath("cut.xml"), whole.left(whole.size() / 2));
    for (const QString& list : {QStringLiteral("/dev/null"), writeFile(dir.filePath("empty.xml"), ""), cut}) {
        const ToolRun t = runToolProgram({"build-catalogue", list, jp, "-o", catalogue}, dir.filePath("config"));
        EXPECT_EQ(t.status, 1) << list.toStdString();
        EXPECT_FALSE(t.err.isEmpty());
        EXPECT_EQ(readFile(catalogue), "the good catalogue");
    }
    auto emulator = [&](const char* name, const QByteArray& prints, int status) {
        const QString listing = writeFile(dir.filePath(QString::fromLatin1(name) + ".out"), prints);
        const QString program =
            writeFile(dir.filePath(QString::fromLatin1(name)),
                      "#!/bin/sh\ncat '" + QFile::encodeName(listing) + "'\nexit " + QByteArray::number(status) + "\n");
        // The script is started as a program, so its owner needs execute permission.
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        return program;
    };
    // The last program prints the complete, valid list but exits with 1, so the exit status alone
    // must be enough to refuse the import.
    for (const QString& program :
         {emulator("nothing", "", 0), emulator("garbage", "\x89PNG\r\n", 0), emulator("utf16", utf16, 0),
          emulator("half", whole.left(whole.size() / 2), 0), emulator("failing", whole, 1)}) {
        const ToolRun t =
            runToolProgram({"import-catalogue", "--emulator", program, "-o", catalogue}, dir.filePath("config"));
        EXPECT_EQ(t.status, 1) << program.toStdString() << t.err.toStdString();
        EXPECT_EQ(readFile(catalogue), "the good catalogue");
    }
}

TEST(CatalogueBuilderTool, FactsFileBesideTheCatalogueNotesSetsNewSinceTheFileItReplaces) {
    TempDir dir;
    const QString jp = writeFile(dir.filePath("mame32jp.lst"), "a\tA\n");
    const QString out = dir.filePath("games.xml");
    const QString facts = dir.filePath("games.facts");
    struct Step {
        QByteArray list;
        QSet<QString> added;
    };
    // The first run has no earlier facts file, so nothing counts as new, not even "a". The second
    // adds "b" and "gpu", but just "b" is reported because gpu is a device. The steps depend on
    // each other and must run in this order on the same output path.
    const Step steps[] = {
        {"<mame build=\"0.250\"><machine name=\"a\"/><machine name=\"cpu\" isdevice=\"yes\" runnable=\"no\"/></mame>",
         {}},
        {"<mame build=\"0.251\"><machine name=\"a\"/><machine name=\"b\" cloneof=\"a\"/>"
         "<machine name=\"cpu\" isdevice=\"yes\" runnable=\"no\"/><machine name=\"gpu\" isdevice=\"yes\" "
         "runnable=\"no\"/></mame>",
         {"b"}},
    };
    for (const Step& step : steps) {
        const QString list = writeFile(dir.filePath("listxml.xml"), step.list);
        const ToolRun t = runToolProgram({"build-catalogue", list, jp, "-o", out}, dir.filePath("config"));
        ASSERT_EQ(t.status, 0) << t.err.toStdString();
        MachineFactsTable table;
        ASSERT_EQ(table.load(facts), MachineFactsTable::LoadResult::Loaded);
        const CatalogueReadResult catalogue = readCatalogueFile(out);
        // The facts file carries the UUID of the catalogue written in the same run, which ties the
        // two files together.
        EXPECT_EQ(table.catalogueUuid(), catalogue.uuid);
        EXPECT_EQ(table.addedSinceLastImport(), step.added);
        // The build number starts after the 13 characters of <mame build=" and is five long, for
        // example "0.250".
        EXPECT_EQ(table.emulatorBuild(), step.list.mid(13, 5));
        // Devices get no catalogue record but do stay in the facts table. The ASSERT guards the
        // pointer used on the next line.
        ASSERT_NE(table.find("cpu"), nullptr);  // devices are kept
        EXPECT_TRUE(table.find("cpu")->isDevice);
    }
}

TEST(CatalogueBuilder, ADamagedFactsFileIsMovedAsideBeforeTheNewOneIsWritten) {
    FakePlatform fake;
    TempDir dir;
    const QString list = writeFile(dir.filePath("listxml.xml"), "<mame><machine name=\"a\"/></mame>");
    const CatalogueBuildResult r = buildCatalogue(fake, list, QString());
    ASSERT_TRUE(r.ok());
    // Placed where the save will look: the catalogue's path with the extension changed to facts.
    // Its content cannot be loaded as a table.
    const QString facts = writeFile(dir.filePath("Vorlane.facts"), "not facts");
    QString text;
    ASSERT_TRUE(saveCatalogueWithFacts(dir.filePath("Vorlane.xml"), r, &text)) << text.toStdString();
    EXPECT_EQ(readFile(facts + ".damaged"), "not facts");
    MachineFactsTable table;
    EXPECT_EQ(table.load(facts), MachineFactsTable::LoadResult::Loaded);
    // The damaged file gives no earlier list to compare with, so nothing is marked as new, just as
    // on a first import.
    EXPECT_TRUE(table.addedSinceLastImport().isEmpty());
    // A folder that cannot be written: the facts' write fails first and the
    // catalogue is not written either.
    EXPECT_FALSE(saveCatalogueWithFacts(dir.filePath("no/such/folder/Vorlane.xml"), r, &text));
    EXPECT_TRUE(text.startsWith("Error writing file at " + dir.filePath("no/such/folder/Vorlane.facts") + " - "))
        << text.toStdString();
}
