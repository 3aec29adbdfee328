// The ROM check put to the catalogue: run, shown, kept and restored.

#include "catalogue/catalogue_store.h"
#include "catalogue/playable_check.h"
#include "emulator/option_translation.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace vorlane;

TEST(PlayableCheck, RunsShowsKeepsAndRestoresTheResult) {
    FakePlatform fake;
    QTemporaryDir dir, data;
    // A shell script stands in for the emulator. It gives a verdict for three sets and exits with
    // status 2, which the check must still accept as a finished run.
    const QString mame = test::writeFile(dir.filePath(QStringLiteral("mame")),
                                         "#!/bin/sh\n"
                                         "echo 'romset dkong is good'\n"
                                         "echo 'romset pacman [puckman] is bad'\n"
                                         "echo 'romset sf2 is best available'\n"
                                         "echo '3 romsets found, 2 were OK.'\nexit 2\n");
    // Adds the owner's execute bit to the permissions the file already has; the script could not
    // be started without it.
    QFile::setPermissions(mame, QFile::permissions(mame) | QFile::ExeOwner);
    CatalogueStore store;
    store.open(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    {
        // This check ends with the block, so the second one below can learn the result only from
        // what was kept in the data folder.
        PlayableCheck check(store, fake, data.path());
        check.setEmulator(mame, QStringLiteral("FAKE v1"), dir.path());
        EXPECT_FALSE(check.restore());
        EXPECT_FALSE(store.playableKnown());
        // The spies are connected before start(), so that no signal sent early in the run is
        // missed.
        QSignalSpy finished(&check, &PlayableCheck::finished);
        QSignalSpy progress(&check, &PlayableCheck::progressChanged);
        ASSERT_TRUE(check.start());
        ASSERT_TRUE(finished.wait(5000));
        // dkong is "good" and sf2 is "best available", and both count as playable; pacman is "bad"
        // and does not. That makes 2.
        EXPECT_EQ(finished.first().first().toInt(), 2);
        EXPECT_TRUE(store.isPlayable(QStringLiteral("sf2")));
        EXPECT_FALSE(store.isPlayable(QStringLiteral("pacman")));
        ASSERT_FALSE(progress.isEmpty());
        // The total is the catalogue's four sets, not the three the script reports on, and the
        // last progress text has to reach it.
        EXPECT_EQ(progress.last().first().toString(), QStringLiteral("Checking ROMs\u2026 4 of 4 sets"));
    }
    // The next start shows the kept result without running the emulator.
    CatalogueStore next;
    // A second store over the same catalogue, which knows nothing of the first one's result until
    // restore() puts it there.
    next.open(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    PlayableCheck again(next, fake, data.path());
    // No program exists at this path, so the result cannot come from a new run. The version and
    // ROM folder match the earlier call, and the differing path does not stop the kept result from
    // being found.
    again.setEmulator(dir.filePath(QStringLiteral("gone")), QStringLiteral("FAKE v1"), dir.path());
    EXPECT_TRUE(again.restore());
    EXPECT_EQ(next.playableCount(), 2);
    // Another emulator version has no result yet.
    again.setEmulator(mame, QStringLiteral("FAKE v2"), dir.path());
    // Besides returning false, the store must lose the result restored a moment ago, or verdicts
    // of one version would be shown for another.
    EXPECT_FALSE(again.restore());
    EXPECT_FALSE(next.playableKnown());
}

// The tool's "playable" facet reads the result the window keeps: the sets of
// `list --facet playable=yes` are the ones the catalogue shows as playable,
// those of "no" the others, and before any check the facet is unknown.
TEST(PlayableCheck, TheToolsPlayableFacetShowsTheKeptResult) {
    // `config` holds the settings and is also handed to each run of the tool, so the test and the
    // tool work from the same emulator path.
    QTemporaryDir config, bin;
    // The script answers according to its first argument: settings, usage and version have replies
    // of their own, and anything else counts as the ROM check, which ends with status 2.
    const QString mame = test::writeFile(bin.filePath(QStringLiteral("mame")),
                                         "#!/bin/sh\n"
                                         "case \"$1\" in\n"
                                         "-showconfig) echo 'rompath roms' ;;\n"
                                         "-showusage) echo '-video    output method' ;;\n"
                                         "-help) echo 'FAKE v7 (test)' ;;\n"
                                         "*) echo 'romset dkong is good'; echo 'romset pacman [puckman] is bad'\n"
                                         "   echo 'romset sf2 is best available'; echo '3 romsets found, 2 were OK.'\n"
                                         "   exit 2 ;;\n"
                                         "esac\n");
    QFile::setPermissions(mame, QFile::permissions(mame) | QFile::ExeOwner);
    FakePlatform fake;
    SettingsStore settings(config.filePath(QStringLiteral("Vorlane/Vorlane.conf")), fake);
    settings.setString(Key::executionPath, mame);
    // The tool reads the settings from their file, so they must be written out before its first
    // run.
    ASSERT_TRUE(settings.synchronize());
    const QString catalogue = test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml"));
    // Runs the tool's list command with one facet and returns the run together with the first
    // tab-separated field of each non-empty output line, which is the set's name.
    auto listed = [&](const char* facet) {
        const test::ToolRun r =
            test::runToolProgram({QStringLiteral("list"), catalogue, QStringLiteral("--sort"), QStringLiteral("romid"),
                                  QStringLiteral("--facet"), QString::fromLatin1(facet)},
                                 config.path());
        QStringList sets;
        for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            sets << line.section(QLatin1Char('\t'), 0, 0);
        return std::make_pair(r, sets);
    };

    // Asked before any check has run: the tool must fail with status 1 and name the facet, not
    // print an empty list that would look like "no set is playable".
    const auto [unknown, none] = listed("playable=yes");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.err.contains(QLatin1String("'playable'"))) << unknown.err.toStdString();

    CatalogueStore store;
    store.open(catalogue);
    OptionTranslator translator(config.filePath(QStringLiteral("options.json")));
    // Works out program, version and ROM folder from the settings. The version is the line the
    // script prints for -help.
    const RomCheckTarget target = romCheckTarget(settings, translator);
    EXPECT_EQ(target.version, QStringLiteral("FAKE v7 (test)"));
    // The result is kept in the application's own folder, not in a temporary one as in the test
    // above, because the tool has to find it there.
    PlayableCheck check(store, fake, CatalogueStore::applicationSupportFolder());
    check.setEmulator(target.program, target.version, target.romFolder);
    QSignalSpy finished(&check, &PlayableCheck::finished);
    ASSERT_TRUE(check.start());
    ASSERT_TRUE(finished.wait(5000));

    QStringList playable, other;
    // Splits the catalogue by the store's own verdict, which gives the two lists the tool's output
    // is measured against.
    for (const GameRecord& g : store.records()) (store.isPlayable(g.romid) ? playable : other) << g.romid;
    // The tool is asked to sort by romid, so both lists are sorted before they are compared.
    playable.sort();
    other.sort();
    // Pins the names themselves; otherwise two lists that were wrong in the same way, or both
    // empty, would pass.
    ASSERT_EQ(playable, QStringList({QStringLiteral("dkong"), QStringLiteral("sf2")}));
    const auto [yes, yesSets] = listed("playable=yes");
    EXPECT_EQ(yes.status, 0) << yes.err.toStdString();
    EXPECT_EQ(yesSets, playable);
    // "no" covers pacman, which the script calls bad, and also the set the script never mentions.
    const auto [no, noSets] = listed("playable=no");
    EXPECT_EQ(no.status, 0) << no.err.toStdString();
    EXPECT_EQ(noSets, other);
}
