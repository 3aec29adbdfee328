// The launch of software: device switches from the system's devices and the
// part's interface, always with the list's name; the plan's place among the
// preferences' options; and the real emulator naming the software's files.

#include "emulator/command_line.h"
#include "emulator/launch_plan.h"
#include "emulator/option_translation.h"
#include "software/software_launch.h"
#include "software/software_list.h"
#include "software_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <pugixml.hpp>

// Goes from a qualified name to a command line in growing steps. Fixture::media() parses the name,
// finds the item in the fixture lists and lets planSoftwareMedia() choose switches for the
// machine; planSoftwareLaunch() then joins these with the preferences' options into a whole plan.
// The last tests take the machine facts from the installed emulator's -listxml, fill a ROM folder
// with files of zeros, run the planned words and search the output for the software's file names.
// They are skipped without an emulator and its hash folder.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vorlane;

namespace {

// The folder is declared first, so it exists before the constructor writes the lists into it and
// is removed after the other members are gone.
struct Fixture {
    test::TempDir dir;
    SoftwareLists lists;
    MachineFactsTable facts = test::fixtureFacts();
    Fixture() {
        test::writeFixtureHashFolder(dir.filePath("hash"));
        lists = SoftwareLists::read({dir.filePath("hash")});
    }
    // The checks are EXPECT and not ASSERT because ASSERT can only be used in functions returning
    // void. After a failed lookup an empty SoftwareMedia is returned, so no null pointer is
    // followed.
    SoftwareMedia media(const QString& system, const QString& name) const {
        SoftwareName n;
        EXPECT_TRUE(parseSoftwareName(name, n)) << name.toStdString();
        const SoftwareItem* item = lists.find(n.list) ? lists.find(n.list)->find(n.software) : nullptr;
        EXPECT_TRUE(item) << name.toStdString();
        EXPECT_TRUE(facts.find(system)) << system.toStdString();
        if (!item || !facts.find(system)) return {};
        return planSoftwareMedia(*facts.find(system), n.list, *item, n.part);
    }
};

// A script that does nothing and succeeds, made executable so that it can stand as the emulator's
// path in the preferences.
QString programIn(const QString& folder) {
    const QString path = test::writeFile(folder + "/bin/mame", "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

// The software is written list:item or list:item:part. The arguments are compared in order, and
// otherParts names the parts that found no free device.
struct LaunchCase {
    const char* system;
    const char* software;
    QStringList arguments;
    QStringList otherParts;
};

}  // namespace

class SoftwareLaunch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(SoftwareLaunch, MountsEachPartOnTheDeviceThatTakesItsInterface) {
    const Fixture f;
    const SoftwareMedia m = f.media(GetParam().system, GetParam().software);
    EXPECT_TRUE(m.ok()) << m.error.toStdString();
    EXPECT_EQ(m.arguments, GetParam().arguments);
    EXPECT_EQ(m.otherParts, GetParam().otherParts);
}

// An item with two disks gets the part's name in its value, as in amigaocs_flop:16bitkomix:flop1,
// so each drive is told which disk it holds; the cartridges and cassettes here stay list:item.
// When flop2 is asked for by name, it is mounted alone and the other disk is not offered.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareLaunch,
    ::testing::Values(
        // The same short name is in two lists of cpc464p: the list decides the device.
        LaunchCase{"cpc464p", "gx4000:barb2", {"-cart", "gx4000:barb2"}, {}},
        LaunchCase{"cpc464p", "cpc_cass:barb2", {"-cass", "cpc_cass:barb2"}, {}},
        LaunchCase{"hb10", "msx1_cart:hero", {"-cart1", "msx1_cart:hero"}, {}},
        LaunchCase{"hb10", "msx1_cass:hero", {"-cass", "msx1_cass:hero"}, {}},
        // One drive: the first disk, the second is offered.
        LaunchCase{"a500", "amigaocs_flop:16bitkomix", {"-flop", "amigaocs_flop:16bitkomix:flop1"}, {"flop2"}},
        LaunchCase{"a500", "amigaocs_flop:16bitkomix:flop2", {"-flop", "amigaocs_flop:16bitkomix:flop2"}, {}},
        LaunchCase{"a2000",
                   "amigaocs_flop:16bitkomix",
                   {"-flop1", "amigaocs_flop:16bitkomix:flop1", "-flop2", "amigaocs_flop:16bitkomix:flop2"},
                   {}},
        // A device taking several interfaces.
        LaunchCase{"tvpal", "tvgames:anywhere", {"-cart", "tvgames:anywhere"}, {}}),
    [](const ::testing::TestParamInfo<LaunchCase>& c) {
        // The system is part of the test's name because 16bitkomix is started on both a500 and
        // a2000, and names within a suite must differ.
        return test::caseName((std::string(c.param.system) + " " + c.param.software).c_str());
    });

TEST(SoftwareLaunchRefused, SaysWhyInsteadOfLaunching) {
    const Fixture f;
    // The list's own machines do not matter here: what counts is whether this system has a device
    // for the part's interface.
    const SoftwareMedia noDevice = f.media("gx4000", "cpc_cass:barb2");
    EXPECT_FALSE(noDevice.ok());
    EXPECT_TRUE(noDevice.arguments.isEmpty());
    EXPECT_TRUE(noDevice.error.contains("gx4000 has no device that takes cpc_cass")) << noDevice.error.toStdString();
    const SoftwareMedia noPart = f.media("a500", "amigaocs_flop:16bitkomix:flop9");
    EXPECT_FALSE(noPart.ok());
    EXPECT_TRUE(noPart.error.contains("flop9"));

    // A name needs both halves and at most a part after them, so a:b:c:d has one field too many.
    // Slashes, dots that climb a folder, spaces, quotes and shell signs are refused in either
    // half.
    for (const char* bad : {"gx4000", "gx4000:", ":barb2", "a/b:c", "gx4000:../barb2", "gx4000:bar b2",
                            "gx4000:barb2;rm", "gx4000:'x'", "gx4000:$(x)", "a:b:c:d", "..:x"}) {
        SoftwareName n;
        EXPECT_FALSE(parseSoftwareName(bad, n)) << bad;
    }
    // An item whose name would not pass never reaches the command line.
    SoftwareItem evil;
    // The item is built by hand, past the name parser and the list reader, so the refusal has to
    // come from planSoftwareMedia() itself.
    evil.name = "x;touch pwned";
    evil.parts.append({"cart", "gx4000_cart", {}, false});
    const SoftwareMedia m = planSoftwareMedia(*f.facts.find("gx4000"), "gx4000", evil);
    EXPECT_FALSE(m.ok());
    EXPECT_TRUE(m.arguments.isEmpty());
}

TEST(SoftwareLaunchPlan, PutsTheMediaAfterTheSystemAndBeforeThePreferencesOptions) {
    const Fixture f;
    OptionSnapshot o;
    o.executionPath = programIn(f.dir.path());
    o.romsPathCheck = true;
    o.romsPath = f.dir.filePath("roms");
    // Two bytes are enough: what matters is that a file lies at list/item.zip under the ROM
    // folder, which makes it the plan's recent document.
    const QString archive = test::writeFile(f.dir.filePath("roms/gx4000/barb2.zip"), "PK");
    OptionTranslator translator(f.dir.filePath("options.json"));
    LaunchEnvironment env(translator);
    // Without translation the plan's options can be compared word for word with what
    // sdlmameOptionList() gives for the same preferences.
    env.translate = false;
    const SoftwareItem& barb2 = *f.lists.find("gx4000")->find("barb2");
    const LaunchPlan plan =
        planSoftwareLaunch(EmulatorKind::Sdlmame, *f.facts.find("cpc464p"), "gx4000", barb2, {}, o, {o.romsPath}, env);
    ASSERT_TRUE(plan.ok()) << plan.error.toStdString();
    const QStringList options = toProcessArguments(sdlmameOptionList(o));
    EXPECT_EQ(plan.arguments, QStringList({"cpc464p", "-cart", "gx4000:barb2"}) + options);
    // Shows that the options compared above are not an empty list, which would make their place
    // after the media meaningless.
    EXPECT_TRUE(options.contains("-rompath"));
    EXPECT_EQ(plan.subject, (LaunchSubject{"cpc464p", "gx4000:barb2"}));
    EXPECT_EQ(plan.recentDocument, archive);
    EXPECT_TRUE(plan.launchLine.contains("cpc464p gx4000:barb2")) << plan.launchLine.toStdString();

    // Without its files the recent document is the qualified name; other
    // emulators do not take software.
    const SoftwareItem& hero = *f.lists.find("msx1_cass")->find("hero");
    EXPECT_EQ(
        planSoftwareLaunch(EmulatorKind::Sdlmame, *f.facts.find("hb10"), "msx1_cass", hero, {}, o, {o.romsPath}, env)
            .recentDocument,
        "msx1_cass:hero");
    // The same item and machine as in the accepted plan, so the kind of emulator is the reason
    // that has to show in the message.
    const LaunchPlan macmame =
        planSoftwareLaunch(EmulatorKind::MacMame, *f.facts.find("cpc464p"), "gx4000", barb2, {}, o, {}, env);
    EXPECT_FALSE(macmame.ok());
    EXPECT_TRUE(macmame.error.contains("SDL MAME"));
}

// ---- the real emulator ---------------------------------------------------------

namespace {

// Zero-filled files of the right names and sizes for every machine of
// `listxml`: the emulator reports wrong checksums for them and goes on to
// load the software, whose files it then names.
void writeStandInRoms(const QByteArray& listxml, const QString& folder) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(listxml.constData(), size_t(listxml.size())));
    // The listing of one system also holds the devices it is built from, and these can have ROMs
    // of their own, each looked for under the device's name.
    for (pugi::xml_node m : doc.child("mame").children("machine")) {
        const QString machine = QString::fromUtf8(m.attribute("name").value());
        for (pugi::xml_node rom : m.children("rom")) {
            // Marks a ROM of which no dump exists, so there is no file to stand in for.
            if (QByteArray(rom.attribute("status").value()) == "nodump") continue;
            QFile file(folder + "/" + machine + "/" + QString::fromUtf8(rom.attribute("name").value()));
            // Takes the folder from the full file path, so a ROM name with a slash in it gets its
            // folder too.
            QDir().mkpath(QFileInfo(file).absolutePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Growing a new file fills it with zeros up to the listed size. A ROM without a size
            // attribute reads as 0 and gives an empty file.
            ASSERT_TRUE(file.resize(rom.attribute("size").as_llong()));
        }
    }
}

// Runs in `folder`: the emulator makes a new image in its working folder for
// a cassette it cannot find ("msx1_cass:hero"), which must not land in the
// tree the tests were started from.
QByteArray run(const QString& program, const QStringList& args, const QString& folder, int ms = 120000) {
    QProcess p;
    // Joins both channels into one text, so the caller need not know on which of them a message
    // comes.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(folder);
    p.start(program, args);
    // When the time runs out, the text read so far is returned, and the process is killed as p
    // goes out of scope.
    p.waitForFinished(ms);
    return p.readAll();
}

// The last field is a piece of the output, not a whole line, so it can leave out what surrounds
// the file name.
struct RealCase {
    const char* system;
    const char* software;
    const char* named;  // in the emulator's message
};

}  // namespace

class SoftwareLaunchOfTheEmulator : public ::testing::TestWithParam<RealCase> {};

TEST_P(SoftwareLaunchOfTheEmulator, NamesTheSoftwaresFilesInItsList) {
    const QString mame = test::installedMame();
    const QString hash = "/usr/share/games/mame/hash";
    if (mame.isEmpty() || !QFileInfo(hash).isDir()) GTEST_SKIP() << "no emulator with its hash folder installed";
    test::TempDir dir;
    const QByteArray listxml = run(mame, {"-listxml", GetParam().system}, dir.path());
    ListFacts facts = readListFacts(std::string_view(listxml.constData(), size_t(listxml.size())));
    // Moving the machines out leaves the build string untouched, so it can still be read from
    // facts in the same call.
    const MachineFactsTable table(std::move(facts.machines), facts.emulatorBuild);
    ASSERT_TRUE(table.find(GetParam().system));
    writeStandInRoms(listxml, dir.filePath("roms"));
    SoftwareName name;
    ASSERT_TRUE(parseSoftwareName(GetParam().software, name));
    SoftwareList list;
    // Reads the one list the case needs, whose file carries the list's name, instead of the whole
    // hash folder.
    const SoftwareLists lists = SoftwareLists::readFiles({hash + "/" + name.list + ".xml"});
    ASSERT_TRUE(lists.find(name.list));
    const SoftwareItem* item = lists.find(name.list)->find(name.software);
    ASSERT_TRUE(item);

    OptionSnapshot o;
    o.executionPath = mame;
    o.romsPathCheck = true;
    o.romsPath = dir.filePath("roms");
    OptionTranslator translator(dir.filePath("options.json"));
    LaunchEnvironment env(translator);
    env.homeFolder = dir.path();
    env.translate = false;
    const LaunchPlan plan = planSoftwareLaunch(EmulatorKind::Sdlmame, *table.find(GetParam().system), name.list, *item,
                                               name.part, o, {o.romsPath}, env);
    ASSERT_TRUE(plan.ok()) << plan.error.toStdString();
    // Only the plan's own words before the options: system, switch, value.
    const QStringList head = plan.arguments.mid(0, 3);
    // Three words are enough because each case mounts a single part: cpc464p, -cart, gx4000:barb2.
    // With no video or sound the emulator needs no display, and after one emulated second it ends
    // by itself.
    const QByteArray out = run(plan.program,
                               head + QStringList{"-rompath", o.romsPath, "-video", "none", "-sound", "none",
                                                  "-seconds_to_run", "1", "-nomouse"},
                               dir.path());
    EXPECT_TRUE(out.contains(GetParam().named)) << head.join(' ').toStdString() << "\n" << out.toStdString();
    // Shows that the emulator looked in the folder of the intended list. For gx4000:barb2 it must
    // say gx4000/barb2, although another list of the same machine has a barb2 too.
    EXPECT_TRUE(out.contains("(tried in " + name.list.toUtf8() + "/" + name.software.toUtf8())) << out.toStdString();
}

// hb10 gets hero from a cartridge list and from a cassette list; the file names differ, so the
// output tells which of the two was opened.
INSTANTIATE_TEST_SUITE_P(Cases, SoftwareLaunchOfTheEmulator,
                         ::testing::Values(RealCase{"cpc464p", "gx4000:barb2", "barb2.bin NOT FOUND"},
                                           RealCase{"hb10", "msx1_cart:hero", "h.e.r.o. (japan).rom NOT FOUND"},
                                           RealCase{"hb10", "msx1_cass:hero", "h.e.r.o. (1984)(activision)(us)"},
                                           RealCase{"a500", "amigaocs_flop:16bitkomix", "komix1.mfm"},
                                           RealCase{"nes", "nes:smb", "pal-sm-0 prg NOT FOUND"}),
                         [](const ::testing::TestParamInfo<RealCase>& c) {
                             return test::caseName((std::string(c.param.system) + " " + c.param.software).c_str());
                         });
