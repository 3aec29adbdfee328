// The ROM check put to the catalogue: run, shown, kept and restored.

#include "catalogue/catalogue_store.h"
#include "test_support.h"
#include "utility/playable_check.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace vorlane;

TEST(PlayableCheck, RunsShowsKeepsAndRestoresTheResult) {
    FakePlatform fake;
    QTemporaryDir dir, data;
    // dkong (good) and sf2 (best available) count as playable and pacman (bad) does not, which
    // gives 2. The script exits with 2, and the check must still accept its result.
    const QString mame = test::writeFile(dir.filePath(QStringLiteral("mame")),
                                         "#!/bin/sh\n"
                                         "echo 'romset dkong is good'\n"
                                         "echo 'romset pacman [puckman] is bad'\n"
                                         "echo 'romset sf2 is best available'\n"
                                         "echo '3 romsets found, 2 were OK.'\nexit 2\n");
    QFile::setPermissions(mame, QFile::permissions(mame) | QFile::ExeOwner);
    CatalogueStore store;
    store.open(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    {
        PlayableCheck check(store, fake, data.path());
        check.setEmulator(mame, QStringLiteral("FAKE v1"), dir.path());
        // The data folder is empty at first, so there is nothing to restore and the store must
        // stay without a result.
        EXPECT_FALSE(check.restore());
        EXPECT_FALSE(store.playableKnown());
        // The spies have to be attached before start(), or early signals would be missed.
        QSignalSpy finished(&check, &PlayableCheck::finished);
        QSignalSpy progress(&check, &PlayableCheck::progressChanged);
        ASSERT_TRUE(check.start());
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_EQ(finished.first().first().toInt(), 2);
        EXPECT_TRUE(store.isPlayable(QStringLiteral("sf2")));
        EXPECT_FALSE(store.isPlayable(QStringLiteral("pacman")));
        ASSERT_FALSE(progress.isEmpty());
        // The progress ends at 4 of 4 although the script reports just three sets.
        EXPECT_EQ(progress.last().first().toString(), QStringLiteral("Checking ROMs\u2026 4 of 4 sets"));
    }
    // The next start shows the kept result without running the emulator.
    CatalogueStore next;
    next.open(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    PlayableCheck again(next, fake, data.path());
    // The program does not exist, so the result can come only from the data folder. The version
    // and ROM folder match those of the first run.
    again.setEmulator(dir.filePath(QStringLiteral("gone")), QStringLiteral("FAKE v1"), dir.path());
    EXPECT_TRUE(again.restore());
    EXPECT_EQ(next.playableCount(), 2);
    // Another emulator version has no result yet.
    again.setEmulator(mame, QStringLiteral("FAKE v2"), dir.path());
    EXPECT_FALSE(again.restore());
    // The failed restore must also clear the two playable sets shown a moment ago, which belong to
    // the other version.
    EXPECT_FALSE(next.playableKnown());
}
