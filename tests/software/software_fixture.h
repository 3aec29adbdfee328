/*
 * Makes up two inputs for software tests: a folder of software list files and a machine listing.
 * softwareItemXml builds entries, softwareListXml wraps them, and writeFixtureHashFolder puts each
 * result in a file named after its list; kFixtureListxml is the machine side, which fixtureFacts
 * parses into a table. The two sides meet only through text, the list names in softwarelist
 * elements and the interface names in device and part elements, so a rename on one side has to be
 * repeated on the other.
 */
#pragma once
// A small hash folder and -listxml text for the software tests: the lists
// and machines of the launch cases (gx4000 and cpc_cass for cpc464p,
// msx1_cart and msx1_cass for hb10, amigaocs_flop for a500), a PAL and an
// NTSC machine with a filtered list, a machine naming a list twice, a list
// no machine names and a list named without a file.

#include "catalogue/machine_facts.h"
#include "test_support.h"

#include <QByteArray>
#include <QString>

namespace vorlane::test {

// Inserts its arguments without XML escaping, so an ampersand or quote in them would break the
// file. Entries come in ready made, each ending in a newline.
inline QByteArray softwareListXml(const QByteArray& name, const QByteArray& description, const QByteArray& items) {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE softwarelist SYSTEM \"softwarelist.dtd\">\n"
           "<!-- license:CC0-1.0 -->\n<softwarelist name=\"" +
           name + "\" description=\"" + description + "\">\n" + items + "</softwarelist>\n";
}

// Without parts the entry gets one "cart" part holding a 16 byte ROM named after it: "barb2"
// yields "barb2.bin" and the title "barb2 title". Given parts replace that block entirely,
// interfaceName then goes unused, and info or sharedfeat elements may stand in front of the part.
// extra is placed inside the opening tag and so must begin with a space.
inline QByteArray softwareItemXml(const QByteArray& name, const QByteArray& interfaceName, const QByteArray& extra = {},
                                  const QByteArray& parts = {}) {
    return "\t<software name=\"" + name + "\"" + extra + ">\n\t\t<description>" + name +
           " title</description>\n\t\t<year>1987</year>\n\t\t<publisher>Someone</publisher>\n" +
           (parts.isEmpty() ? "\t\t<part name=\"cart\" interface=\"" + interfaceName +
                                  "\">\n\t\t\t<dataarea name=\"rom\" size=\"16\">\n"
                                  "\t\t\t\t<rom name=\"" +
                                  name +
                                  ".bin\" size=\"16\" crc=\"00000000\"/>\n"
                                  "\t\t\t</dataarea>\n\t\t</part>\n"
                            : parts) +
           "\t</software>\n";
}

// Writes the fixture lists into `folder`.
inline void writeFixtureHashFolder(const QString& folder) {
    // "barb2" is both in this list and in cpc_cass, and cpc464p names both lists, so the name
    // alone does not settle which is meant; the interface leads to the cartridge slot or the
    // cassette.
    writeFile(folder + "/gx4000.xml",
              softwareListXml("gx4000", "Amstrad GX4000 cartridges", softwareItemXml("barb2", "gx4000_cart")));
    writeFile(folder + "/cpc_cass.xml",
              softwareListXml("cpc_cass", "Amstrad CPC cassettes", softwareItemXml("barb2", "cpc_cass")));
    // "hero" is likewise on cartridge and cassette, for hb10, which has two cartridge slots of one
    // interface. The alternate title tries text outside ASCII.
    writeFile(folder + "/msx1_cart.xml",
              softwareListXml("msx1_cart", "MSX1 cartridges",
                              softwareItemXml("hero", "msx_cart", "",
                                              "\t\t<info name=\"alt_title\" value=\"ヒーロー\"/>\n"
                                              "\t\t<part name=\"cart\" interface=\"msx_cart\">\n"
                                              "\t\t\t<feature name=\"slot\" value=\"nomapper\"/>\n"
                                              "\t\t</part>\n")));
    writeFile(folder + "/msx1_cass.xml",
              softwareListXml("msx1_cass", "MSX1 cassettes", softwareItemXml("hero", "msx_cass")));
    // One title of two disks with the same interface. The a500 has a single drive for it and the
    // a2000 has two, so flop2 finds a drive of its own only there.
    writeFile(folder + "/amigaocs_flop.xml",
              softwareListXml("amigaocs_flop", "Commodore Amiga OCS floppies",
                              softwareItemXml("16bitkomix", "", " supported=\"no\"",
                                              "\t\t<part name=\"flop1\" interface=\"floppy_3_5\">\n"
                                              "\t\t\t<feature name=\"part_id\" value=\"Disk 1\"/>\n"
                                              "\t\t</part>\n"
                                              "\t\t<part name=\"flop2\" interface=\"floppy_3_5\">\n"
                                              "\t\t\t<feature name=\"part_id\" value=\"Disk 2\"/>\n"
                                              "\t\t</part>\n")));
    // Sets three cases against the machines' filters: one value, a comma list and no statement at
    // all. The filter "NTSC-U" of tvntsc equals one item of "NTSC-U,NTSC-J" and not the whole
    // text, so comparing the two strings as they stand would miss it.
    writeFile(folder + "/tvgames.xml",
              softwareListXml("tvgames", "TV game cartridges",
                              softwareItemXml("palonly", "tv_cart", "",
                                              "\t\t<sharedfeat name=\"compatibility\" value=\"PAL\"/>\n"
                                              "\t\t<part name=\"cart\" interface=\"tv_cart\"/>\n") +
                                  softwareItemXml("ntsconly", "tv_cart", "",
                                                  "\t\t<sharedfeat name=\"compatibility\" value=\"NTSC-U,NTSC-J\"/>\n"
                                                  "\t\t<part name=\"cart\" interface=\"tv_cart\"/>\n") +
                                  softwareItemXml("anywhere", "tv_cart")));
    writeFile(folder + "/orphan.xml",
              softwareListXml("orphan", "A list no machine names", softwareItemXml("lonely", "none_cart")));
}

// A raw string, so that attribute quotes need no escapes. cpc_flop and sym1_cass have no file in
// the hash folder. tvpal gives its slot two interfaces in one comma list, tvntsc reaches tvgames
// under two tags, and tvslot is marked as a device that cannot run and names the same list without
// a filter. a2000 has the floppy list as compatible, where a500 has it as original.
inline constexpr char kFixtureListxml[] = R"xml(<?xml version="1.0"?>
<mame build="0.251 (unknown)">
	<machine name="cpc464p" sourcefile="amstrad/amstrad.cpp">
		<description>CPC464+</description>
		<device type="cassette" tag="cassette" interface="cpc_cass">
			<instance name="cassette" briefname="cass"/>
		</device>
		<device type="floppydisk" tag="upd765:0:3ssdd" interface="floppy_3">
			<instance name="floppydisk1" briefname="flop1"/>
		</device>
		<device type="cartridge" tag="cartslot" mandatory="1" interface="gx4000_cart">
			<instance name="cartridge" briefname="cart"/>
		</device>
		<softwarelist tag="cass_list" name="cpc_cass" status="original"/>
		<softwarelist tag="cart_list" name="gx4000" status="original"/>
		<softwarelist tag="flop_list" name="cpc_flop" status="original"/>
	</machine>
	<machine name="gx4000" sourcefile="amstrad/amstrad.cpp">
		<device type="cartridge" tag="cartslot" mandatory="1" interface="gx4000_cart">
			<instance name="cartridge" briefname="cart"/>
		</device>
		<softwarelist tag="cart_list" name="gx4000" status="original"/>
	</machine>
	<machine name="hb10" sourcefile="msx/msx1.cpp">
		<device type="cartridge" tag="cartslot1" interface="msx_cart">
			<instance name="cartridge1" briefname="cart1"/>
		</device>
		<device type="cartridge" tag="cartslot2" interface="msx_cart">
			<instance name="cartridge2" briefname="cart2"/>
		</device>
		<device type="cassette" tag="cassette" interface="msx_cass">
			<instance name="cassette" briefname="cass"/>
		</device>
		<softwarelist tag="cass_list" name="msx1_cass" status="original"/>
		<softwarelist tag="cart_list" name="msx1_cart" status="original"/>
	</machine>
	<machine name="a500" sourcefile="amiga/amiga.cpp">
		<device type="floppydisk" tag="fdc:0:35dd" interface="floppy_3_5">
			<instance name="floppydisk" briefname="flop"/>
		</device>
		<softwarelist tag="ocs_list" name="amigaocs_flop" status="original"/>
	</machine>
	<machine name="a2000" sourcefile="amiga/amiga.cpp">
		<device type="floppydisk" tag="fdc:0:35dd" interface="floppy_3_5">
			<instance name="floppydisk1" briefname="flop1"/>
		</device>
		<device type="floppydisk" tag="fdc:1:35dd" interface="floppy_3_5">
			<instance name="floppydisk2" briefname="flop2"/>
		</device>
		<softwarelist tag="ocs_list" name="amigaocs_flop" status="compatible"/>
	</machine>
	<machine name="tvpal" sourcefile="tv.cpp">
		<device type="cartridge" tag="cart" interface="tv_cart,other_cart">
			<instance name="cartridge" briefname="cart"/>
		</device>
		<softwarelist tag="cart_list" name="tvgames" status="compatible" filter="PAL"/>
	</machine>
	<machine name="tvntsc" sourcefile="tv.cpp">
		<device type="cartridge" tag="cart" interface="tv_cart">
			<instance name="cartridge" briefname="cart"/>
		</device>
		<softwarelist tag="cart_list" name="tvgames" status="original" filter="NTSC-U"/>
		<softwarelist tag="cart_list2" name="tvgames" status="original" filter="NTSC-U"/>
	</machine>
	<machine name="tvslot" sourcefile="tv.cpp" isdevice="yes" runnable="no">
		<softwarelist tag="cart_list" name="tvgames" status="original"/>
	</machine>
	<machine name="sym1" sourcefile="sym1.cpp">
		<softwarelist tag="cass_list" name="sym1_cass" status="original"/>
	</machine>
</mame>
)xml";

inline MachineFactsTable fixtureFacts() {
    // The text is parsed anew on each call, so a test gets a table of its own.
    ListFacts facts = readListFacts(kFixtureListxml);
    // Only the machines member is moved from, so emulatorBuild can still be read in the same call,
    // whichever argument is evaluated first.
    return MachineFactsTable(std::move(facts.machines), facts.emulatorBuild);
}

}  // namespace vorlane::test
