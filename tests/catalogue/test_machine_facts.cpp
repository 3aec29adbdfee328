// Machine facts: read from a -listxml text, written to their file and read
// back, and a damaged file moved aside.

#include "catalogue/machine_facts.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// One machine of each kind the filters tell apart.
const char kList[] = R"xml(<?xml version="1.0"?>
<!DOCTYPE mame [
<!ELEMENT mame (machine+)>
	<!ATTLIST machine name CDATA #REQUIRED>
]>
<mame build="0.251 (unknown)" debug="no" mameconfig="10">
	<machine name="pacman" sourcefile="pacman/pacman.cpp">
		<description>Pac-Man</description>
		<rom name="pacman.6e" size="4096"/>
		<display tag="screen" type="raster" rotate="90" width="288" height="224"/>
		<input players="2" coins="2" service="yes">
			<control type="joy" player="1" ways="4"/>
			<control type="joy" player="2" ways="4"/>
		</input>
		<driver status="good" emulation="good" savestate="supported"/>
	</machine>
	<machine name="kinst2" sourcefile="rare/kinst.cpp" cloneof="kinst" romof="kinst">
		<disk name="kinst2" sha1="0000"/>
		<display tag="screen" type="raster" rotate="0"/>
		<display tag="screen2" type="lcd" rotate="180"/>
		<input players="2" coins="3"><control type="stick" buttons="6"/><control type="dial"/></input>
		<driver status="imperfect" emulation="good" savestate="unsupported"/>
	</machine>
	<machine name="neogeo" sourcefile="neogeo/neogeo.cpp" isbios="yes">
		<driver status="good" emulation="good" savestate="supported"/>
	</machine>
	<machine name="z80" sourcefile="src/devices/cpu/z80/z80.cpp" isdevice="yes" runnable="no">
		<description>Zilog Z80</description>
	</machine>
	<machine name="fruit" sourcefile="bfm/bfm_sc4.cpp" ismechanical="yes">
		<sample name="reel"/>
		<input players="1" coins="8"/>
		<driver status="preliminary" emulation="preliminary" savestate="unsupported"/>
	</machine>
	<machine name="a&amp;b" sourcefile="misc/ab.cpp">
		<display type="vector" rotate="270"/>
		<driver status="good" emulation="good" savestate="supported"/>
	</machine>
	<machine name="cpc464p" sourcefile="amstrad/amstrad.cpp" romof="cpc464p">
		<display tag="screen" type="raster" rotate="0"/>
		<input players="1" coins="0"><control type="keyboard"/><control type="joy"/></input>
		<driver status="good" emulation="good" savestate="unsupported"/>
		<device type="cartridge" tag="cartslot" interface="gx4000_cart">
			<instance name="cartridge" briefname="cart"/>
			<extension name="cpr"/>
		</device>
		<device type="cassette" tag="cassette" interface="cpc_cass">
			<instance name="cassette" briefname="cass"/>
		</device>
		<device type="printer" tag="printer"/>
		<softwarelist tag="cart_list" name="gx4000" status="original"/>
		<softwarelist tag="cass_list" name="cpc_cass" status="compatible" filter="PAL &amp; co"/>
	</machine>
	<machine name="gx4000" sourcefile="amstrad/amstrad.cpp" cloneof="cpc464p" romof="cpc464p">
		<device type="cartridge" tag="cartslot" interface="gx4000_cart"><instance name="cartridge" briefname="cart"/></device>
		<softwarelist tag="cart_list" name="gx4000" status="original"/>
	</machine>
</mame>
)xml";

// Sets just the name and leaves each other member at its default, so a case in expectedFacts()
// spells out what its XML adds and a comparison also catches a default that changed.
MachineFacts facts(const char* name) {
    MachineFacts m;
    m.name = QString::fromUtf8(name);
    return m;
}

// Builds the records by hand in the order of kList, which the tests compare index by index. Each
// machine begins with a new facts() value assigned to `m`, so nothing set for one machine carries
// over to the next.
std::vector<MachineFacts> expectedFacts() {
    std::vector<MachineFacts> e;
    MachineFacts m = facts("pacman");
    m.sourceFile = "pacman/pacman.cpp";
    m.driverStatus = m.emulation = "good";
    m.saveState = "supported";
    m.screenCount = 1;
    m.screenType = "raster";
    m.rotation = 90;
    m.players = 2;
    m.coins = 2;
    m.controlTypes = {"joy"};
    e.push_back(m);

    m = facts("kinst2");
    m.sourceFile = "rare/kinst.cpp";
    m.cloneOf = m.romOf = "kinst";
    // Comes from the `disk` element; a machine that lists `rom` elements alone, such as pacman,
    // keeps the default.
    m.needsChd = true;
    // Both `display` elements are counted, but type and rotation are those of the first: raster
    // and 0, not lcd and 180. The rotation isn't set here, so its default has to equal what
    // rotate="0" reads as.
    m.screenCount = 2;
    m.screenType = "raster";
    m.players = 2;
    m.coins = 3;
    m.controlTypes = {"stick", "dial"};
    m.driverStatus = "imperfect";
    m.emulation = "good";
    m.saveState = "unsupported";
    e.push_back(m);

    m = facts("neogeo");
    m.sourceFile = "neogeo/neogeo.cpp";
    m.isBios = true;
    m.driverStatus = m.emulation = "good";
    m.saveState = "supported";
    e.push_back(m);

    m = facts("z80");
    m.sourceFile = "src/devices/cpu/z80/z80.cpp";
    m.isDevice = true;
    // The one machine with runnable="no". The others don't carry the attribute and are expected to
    // keep the default. Its description is not among the expected facts.
    m.runnable = false;
    e.push_back(m);

    m = facts("fruit");
    m.sourceFile = "bfm/bfm_sc4.cpp";
    m.isMechanical = true;
    // A `sample` element is enough to set this. The `input` element has no `control` inside it, so
    // the players and coins are read while the list of control types stays empty.
    m.needsSamples = true;
    m.players = 1;
    m.coins = 8;
    m.driverStatus = m.emulation = "preliminary";
    m.saveState = "unsupported";
    e.push_back(m);

    // The attribute is written a&amp;b in the XML, so the reader must decode entities before it
    // stores a name. The round trip test later looks this machine up by the decoded form.
    m = facts("a&b");
    m.sourceFile = "misc/ab.cpp";
    m.screenCount = 1;
    m.screenType = "vector";
    m.rotation = 270;
    m.driverStatus = m.emulation = "good";
    m.saveState = "supported";
    e.push_back(m);

    m = facts("cpc464p");
    m.sourceFile = "amstrad/amstrad.cpp";
    // The XML names the machine itself as its romof, and the value is kept as it stands. There is
    // no cloneof, so cloneOf stays at its default.
    m.romOf = "cpc464p";
    m.screenCount = 1;
    m.screenType = "raster";
    m.players = 1;
    m.controlTypes = {"keyboard", "joy"};
    m.driverStatus = m.emulation = "good";
    m.saveState = "unsupported";
    // The values are type, tag, interface, instance name and brief name, in that order. A device
    // without an interface or an instance, like the printer, gets empty strings and still keeps
    // its place. The `extension` element leaves no trace in the record.
    m.devices = {{"cartridge", "cartslot", "gx4000_cart", "cartridge", "cart"},
                 {"cassette", "cassette", "cpc_cass", "cassette", "cass"},
                 {"printer", "printer", "", "", ""}};
    // Holds name, status and filter; the tag is left out. A list without a filter gets an empty
    // string, and the entity in the second filter is decoded.
    m.softwareLists = {{"gx4000", "original", ""}, {"cpc_cass", "compatible", "PAL & co"}};
    e.push_back(m);

    // This machine has no `driver`, `display` or `input` element, so those facts are expected at
    // their defaults although its parent has them: nothing is inherited through cloneof.
    m = facts("gx4000");
    m.sourceFile = "amstrad/amstrad.cpp";
    m.cloneOf = m.romOf = "cpc464p";
    m.devices = {{"cartridge", "cartslot", "gx4000_cart", "cartridge", "cart"}};
    m.softwareLists = {{"gx4000", "original", ""}};
    e.push_back(m);
    return e;
}

// The array includes the literal's closing NUL, which `- 1` keeps out of the text. kList has
// static storage, so the view stays valid during the call.
ListFacts readFixture() { return readListFacts(std::string_view(kList, sizeof kList - 1)); }

}  // namespace

TEST(MachineFacts, EveryMachineOfTheListWithItsFacts) {
    const ListFacts read = readFixture();
    EXPECT_EQ(read.emulatorBuild, "0.251 (unknown)");
    const std::vector<MachineFacts> expected = expectedFacts();
    // The loop below indexes both vectors with one counter, so a differing size has to end the
    // test here.
    ASSERT_EQ(read.machines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name.toStdString());
        EXPECT_EQ(read.machines[i], expected[i]);
    }
}

TEST(MachineFacts, GameElementsOfOlderListsAndACutListGiveWhatTheyHold) {
    // The text stops inside the second machine's `display` tag. Neither that tag nor its machine
    // is ever closed, so this shows what is kept when a listing breaks off.
    const char list[] =
        "<mame build=\"0.140\"><game name=\"old\" cloneof=\"older\"><driver status=\"good\"/></game>"
        "<game name=\"cut\" sourcefile=\"x.c\"><display type=\"raster\" rot";
    const ListFacts read = readListFacts(std::string_view(list, sizeof list - 1));
    ASSERT_EQ(read.machines.size(), 2u);
    EXPECT_EQ(read.machines[0].cloneOf, "older");
    EXPECT_EQ(read.machines[0].driverStatus, "good");
    EXPECT_EQ(read.machines[1].sourceFile, "x.c");
    // The `display` element counts as a screen even though its start tag is cut in the middle of
    // the attribute after the type.
    EXPECT_EQ(read.machines[1].screenCount, 1);
    EXPECT_EQ(read.emulatorBuild, "0.140");
}

TEST(MachineFacts, TableFileRoundTrip) {
    TempDir dir;
    ListFacts read = readFixture();
    MachineFactsTable table(read.machines, read.emulatorBuild, "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    // These names are stored beside the machines and must come back as the same set; their order
    // carries no meaning.
    table.setAddedSinceLastImport({"pacman", "cpc464p"});
    const QString path = dir.filePath("Vorlane.facts");
    QString error;
    ASSERT_TRUE(table.save(path, &error)) << error.toStdString();

    MachineFactsTable loaded;
    ASSERT_EQ(loaded.load(path, &error), MachineFactsTable::LoadResult::Loaded) << error.toStdString();
    EXPECT_EQ(loaded.machines(), table.machines());
    EXPECT_EQ(loaded.emulatorBuild(), "0.251 (unknown)");
    // The version is the number at the start of the build text: "0.251 (unknown)" gives "0.251".
    EXPECT_EQ(loaded.emulatorVersion(), "0.251");
    EXPECT_EQ(loaded.catalogueUuid(), "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    EXPECT_EQ(loaded.addedSinceLastImport(), QSet<QString>({"pacman", "cpc464p"}));
    // Must not be null, because the next line dereferences the result of the same lookup.
    ASSERT_NE(loaded.find("a&b"), nullptr);
    EXPECT_EQ(loaded.find("a&b")->screenType, "vector");
    EXPECT_EQ(loaded.find("nosuchset"), nullptr);
    // Indexes count from 0 in list order: pacman 0, kinst2 1, neogeo 2, z80 3.
    EXPECT_EQ(loaded.indexOf("z80"), 3);
    // The same facts give the same bytes.
    EXPECT_EQ(loaded.toBytes(), readFile(path));
}

TEST(MachineFacts, ADamagedFileIsMovedAsideAndNeverRewritten) {
    const ListFacts read = readFixture();
    const QByteArray good = MachineFactsTable(read.machines, read.emulatorBuild).toBytes();
    QByteArray flipped = good;
    // Flips a single bit in the middle and leaves the length alone, so a check of the size could
    // not notice this damage.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x40);
    QByteArray badCount = good;
    badCount[20] = char(badCount[20] + 1);  // one machine more than the file holds
    // An executable's header with NULs inside: the length comes from the array.
    static const char kGarbage[] =
        "\x7f"
        "ELF\x02\x01\x01\0\0\0 not facts at all";
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray(kGarbage, sizeof kGarbage - 1)},
        {"cut short", good.left(good.size() - 100)},
        {"one byte changed", flipped},
        {"a count that does not fit", badCount},
        {"the catalogue instead", QByteArray("<?xml version=\"1.0\"?>\n<database></database>")},
    };
    // Each case gets its own folder, so the number added to the damaged file's name starts afresh.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const QString path = writeFile(dir.filePath("Vorlane.facts"), c.bytes);
        // Takes the first name a damaged file would be moved to. The load then has to pick
        // ".damaged.1" and must leave this earlier file as it is.
        writeFile(dir.filePath("Vorlane.facts.damaged"), "an earlier one");
        MachineFactsTable table;
        QString error;
        EXPECT_EQ(table.load(path, &error), MachineFactsTable::LoadResult::Damaged);
        EXPECT_TRUE(table.isEmpty());
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(readFile(dir.filePath("Vorlane.facts.damaged.1")), c.bytes);
        EXPECT_EQ(readFile(dir.filePath("Vorlane.facts.damaged")), "an earlier one");
        EXPECT_TRUE(error.contains("Vorlane.facts.damaged.1")) << error.toStdString();
    }
    TempDir dir;
    MachineFactsTable table;
    EXPECT_EQ(table.load(dir.filePath("none.facts")), MachineFactsTable::LoadResult::Missing);
}

TEST(MachineFacts, AFileFarLargerThanAnyTableIsRefusedUnreadAndKept) {
    TempDir dir;
    const QString path = dir.filePath("Vorlane.facts");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The cast comes before the shift because 4 << 30 is 4294967296, which does not fit a 32-bit
    // int.
    ASSERT_TRUE(f.resize(qint64(4) << 30));  // sparse: no room taken
    f.close();
    MachineFactsTable table;
    QString error;
    EXPECT_EQ(table.load(path, &error), MachineFactsTable::LoadResult::Damaged);
    // 4 << 30 bytes divided by 1048576 is 4096.0 MB, sixteen times the limit of 256 MB named in
    // the message.
    EXPECT_TRUE(error.contains("File too large (4096.0 MB; at most 256 MB)")) << error.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), qint64(4) << 30);  // not moved aside: it may be someone else's
}

TEST(MachineFacts, FileBesideTheCatalogueAndVersionNumbers) {
    // The .xml ending is exchanged for .facts and earlier dots stay, so my.games.xml gives
    // my.games.facts. A name without that ending has .facts added, and the dot that opens .hidden
    // does not count as the start of an ending.
    const struct {
        const char* catalogue;
        const char* facts;
    } paths[] = {
        {"/home/u/.local/share/Vorlane/Vorlane.xml", "/home/u/.local/share/Vorlane/Vorlane.facts"},
        {"out.xml", "out.facts"},
        {"/tmp/games", "/tmp/games.facts"},
        {"/tmp/my.games.xml", "/tmp/my.games.facts"},
        {"/tmp/.hidden", "/tmp/.hidden.facts"},
    };
    for (const auto& p : paths) EXPECT_EQ(MachineFactsTable::pathForCatalogue(p.catalogue), p.facts) << p.catalogue;
    // The number starts at the first digit, past any words or a "v", and ends before the space.
    // Letters within it stay, as in 0.37b5, and a text without digits gives an empty string.
    const struct {
        const char* text;
        const char* number;
    } versions[] = {{"0.251 (unknown)", "0.251"},
                    {"MAME v0.251 (unknown)", "0.251"},
                    {"MAME 0.262", "0.262"},
                    {"0.37b5", "0.37b5"},
                    {"unknown", ""},
                    {"", ""}};
    for (const auto& v : versions) EXPECT_EQ(emulatorVersionNumber(v.text), v.number) << v.text;
}
