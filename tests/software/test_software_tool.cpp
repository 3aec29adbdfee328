// vorlane-tool software through the built tool: the lists with their items
// and systems, one list filtered with its present items, the machines of an
// item, the launch plan, and the errors.

#include "emulator/launch_plan.h"
#include "emulator/option_translation.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "software/software_launch.h"
#include "software_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

// Runs the built tool on its own small world and judges it from outside, by exit status, standard
// output and standard error. A ToolFixture lays out the hash folder, a stub emulator, the settings
// file and the machine facts before anything runs, and its run() adds the arguments that lead the
// tool to them. The launch test also builds the plan in this process from the same settings file
// and expects the same text, so the two paths cannot drift apart. The error cases are a table fed
// to one parameterised test.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vorlane;

namespace {

// The member order matters: config and catalogue are initialised from dir, so dir has to stay
// first. Each test makes its own fixture and so starts from a fresh folder.
struct ToolFixture {
    test::TempDir dir;
    QString config = dir.filePath("config");
    QString catalogue = dir.filePath("data/Vorlane.xml");
    QString program;
    // With withHash false the hash folder is still written to disk, but no setting points to it.
    ToolFixture(bool withHash = true) {
        test::writeFixtureHashFolder(dir.filePath("hash"));
        program = test::writeFile(dir.filePath("bin/mame"), "#!/bin/sh\nexit 0\n");
        // The script needs the execute bit to be run as a program; it is added to the permissions
        // the file already has.
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        FakePlatform quiet;
        // run() hands over only the config folder, so the tool must arrive at this same
        // Vorlane/Vorlane.conf beneath it.
        SettingsStore store(config + "/Vorlane/Vorlane.conf", quiet);
        store.setString(Key::executionPath, program);
        if (withHash) store.setString(Key::softwareHashPath, dir.filePath("hash"));
        store.setBool(Key::romsPathCheckButton, true);
        store.setString(Key::romsPath, dir.filePath("roms"));
        // The tool is another process and sees the settings only once they are in the file.
        store.synchronize();
        QDir().mkpath(dir.filePath("data"));
        // The facts go to the path derived from the catalogue's, which is how --catalogue in run()
        // leads the tool to them. A constructor cannot use ASSERT_TRUE, hence EXPECT_TRUE.
        EXPECT_TRUE(test::fixtureFacts().save(MachineFactsTable::pathForCatalogue(catalogue)));
    }
    test::ToolRun run(QStringList args) const {
        return test::runToolProgram(QStringList{"software"} + args + QStringList{"--catalogue", catalogue}, config);
    }
};

}  // namespace

TEST(SoftwareTool, ListsEveryListWithItsItemsAndSystemsAndTheMissingOnes) {
    const ToolFixture f;
    const test::ToolRun r = f.run({"lists"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The columns are name, description, number of items and number of systems, with rows sorted
    // by name. A list that a machine names but that has no XML file still gets a row with 0 items,
    // as cpc_flop does; orphan is the reverse, 1 item and 0 systems.
    EXPECT_EQ(r.out,
              "amigaocs_flop\tCommodore Amiga OCS floppies\t1\t2\n"
              "cpc_cass\tAmstrad CPC cassettes\t1\t1\n"
              "cpc_flop\t(missing: no cpc_flop.xml)\t0\t1\n"
              "gx4000\tAmstrad GX4000 cartridges\t1\t2\n"
              "msx1_cart\tMSX1 cartridges\t1\t1\n"
              "msx1_cass\tMSX1 cassettes\t1\t1\n"
              "orphan\tA list no machine names\t1\t0\n"
              "sym1_cass\t(missing: no sym1_cass.xml)\t0\t1\n"
              "tvgames\tTV game cartridges\t3\t2\n");
}

TEST(SoftwareTool, ListsAListFilteredWithThePresentItems) {
    const ToolFixture f;
    // An archive and a folder with a file in it both count as present, so palonly and anywhere end
    // in "yes" and ntsconly in "no".
    test::writeFile(f.dir.filePath("roms/tvgames/palonly.7z"), "7z");
    test::writeFile(f.dir.filePath("roms/tvgames/anywhere/a.bin"), "x");
    const test::ToolRun all = f.run({"list", "tvgames"});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    EXPECT_EQ(all.out,
              "palonly\tpalonly title\t\t1987\tSomeone\tyes\tyes\n"
              "ntsconly\tntsconly title\t\t1987\tSomeone\tyes\tno\n"
              "anywhere\tanywhere title\t\t1987\tSomeone\tyes\tyes\n");
    // The filter ignores case: "NTSC" finds ntsconly.
    const test::ToolRun some = f.run({"list", "tvgames", "--filter", "NTSC"});
    EXPECT_EQ(some.out, "ntsconly\tntsconly title\t\t1987\tSomeone\tyes\tno\n");
    const test::ToolRun japanese = f.run({"list", "msx1_cart", "--filter", QString::fromUtf8("ヒーロー")});
    EXPECT_EQ(japanese.out, QString::fromUtf8("hero\thero title\tヒーロー\t1987\tSomeone\tyes\tno\n"));
}

TEST(SoftwareTool, PrintsTheSystemsOfAnItemAndItsLaunch) {
    const ToolFixture f;
    const test::ToolRun systems = f.run({"systems", "amigaocs_flop:16bitkomix"});
    ASSERT_EQ(systems.status, 0) << systems.err.toStdString();
    EXPECT_EQ(systems.out, "a500\toriginal\na2000\tcompatible\n");
    // The list has two systems, but this item is left with one.
    EXPECT_EQ(f.run({"systems", "tvgames:ntsconly"}).out, "tvntsc\toriginal\n");

    const test::ToolRun launch = f.run({"launch-args", "cpc464p", "gx4000:barb2"});
    ASSERT_EQ(launch.status, 0) << launch.err.toStdString();
    // The plan the window launches, from the same settings.
    FakePlatform quiet;
    SettingsStore store(f.config + "/Vorlane/Vorlane.conf", quiet);
    installInitialValues(store);
    OptionSnapshot o = OptionSnapshot::fromSettings(store);
    // The machine comes from the command line, not the settings, so it is set by hand and must
    // match the cpc464p given to the tool above.
    o.executionPath = f.program;
    o.setName = "cpc464p";
    OptionTranslator translator(f.dir.filePath("options.json"));
    const LaunchEnvironment env(translator);
    const SoftwareLists lists = SoftwareLists::read({f.dir.filePath("hash")});
    const MachineFactsTable facts = test::fixtureFacts();
    const LaunchPlan plan = planSoftwareLaunch(EmulatorKind::Sdlmame, *facts.find("cpc464p"), "gx4000",
                                               *lists.find("gx4000")->find("barb2"), {}, o, {o.romsPath}, env);
    EXPECT_EQ(launch.out, planListing(plan));
    // The comparison above would also hold if both sides went wrong alike, so the first four lines
    // are pinned as text.
    EXPECT_TRUE(launch.out.startsWith(f.program + "\ncpc464p\n-cart\ngx4000:barb2\n")) << launch.out.toStdString();
    // A part after the second colon is mounted alone: flop2 follows the machine directly, with no
    // flop1 before it.
    EXPECT_TRUE(f.run({"launch-args", "a500", "amigaocs_flop:16bitkomix:flop2"})
                    .out.contains("\na500\n-flop\namigaocs_flop:16bitkomix:flop2\n"));
}

// The message is a fragment looked for in the error output, not the whole text.
struct ToolError {
    const char* description;
    QStringList args;
    int status;
    const char* message;
};

class SoftwareToolError : public ::testing::TestWithParam<ToolError> {};

TEST_P(SoftwareToolError, ExitsWithAClearMessage) {
    const ToolFixture f;
    const test::ToolRun r = f.run(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(GetParam().message)) << r.err.toStdString();
}

// Status 2 goes with a command line of the wrong form, such as an unknown command or a misplaced
// --filter; status 1 with a request that is refused or cannot be met. The empty argument list
// still sends "software" and --catalogue.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareToolError,
    ::testing::Values(
        ToolError{"no such list", {"list", "nes"}, 1, "there is no software list nes"},
        ToolError{"a list name with a path", {"list", "../hash"}, 1, "is no list name"},
        ToolError{"a software name with shell characters", {"systems", "gx4000:$(touch x)"}, 1, "is not LIST:SOFTWARE"},
        ToolError{"no such software", {"systems", "gx4000:nothing"}, 1, "the list gx4000 has no software nothing"},
        ToolError{"a part no device takes",
                  {"launch-args", "gx4000", "cpc_cass:barb2"},
                  1,
                  "gx4000 has no device that takes cpc_cass"},
        ToolError{"no such machine", {"launch-args", "nomachine", "gx4000:barb2"}, 1, "no machine nomachine"},
        ToolError{"an unknown command", {"play", "x"}, 2, "usage:"},
        ToolError{"filter without list", {"lists", "--filter", "x"}, 2, "--filter goes with list LIST"},
        ToolError{"nothing", {}, 2, "usage:"}),
    [](const ::testing::TestParamInfo<ToolError>& c) { return test::caseName(c.param.description); });

// The hash folder exists here and only the setting is absent, so the tool must not find the folder
// by itself.
TEST(SoftwareTool, WithoutAnyHashFolderSaysSo) {
    const ToolFixture f(false);
    const test::ToolRun r = f.run({"lists"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("hash folder and none is chosen in the preferences")) << r.err.toStdString();
}
