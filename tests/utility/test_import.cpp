// Importing the catalogue from an emulator program (a script standing in
// for SDLMAME).

#include "test_support.h"
#include "utility/catalogue_import.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// A program that prints a small -listxml (two games and a device) when asked
// for -listxml, then exits with `status`.
QString writeEmulator(const QTemporaryDir& dir, int status = 0, const QByteArray& extra = {}) {
    const QString path = dir.filePath("fake mame");
    writeFile(path,
              "#!/bin/sh\n"
              "[ \"$1\" = \"-listxml\" ] || exit 9\n"
              "cat <<'END'\n"
              "<?xml version=\"1.0\"?>\n<mame build=\"0.251\">\n"
              "\t<machine name=\"pong\" sourcefile=\"atari/pong.cpp\">\n"
              "\t\t<description>Pong</description>\n\t\t<year>1972</year>\n"
              "\t\t<manufacturer>Atari</manufacturer>\n\t\t<driver status=\"good\" emulation=\"good\"/>\n"
              "\t</machine>\n"
              "\t<machine name=\"z80\" sourcefile=\"z80.cpp\" isdevice=\"yes\" runnable=\"no\">\n\t</machine>\n"
              "\t<machine name=\"pongd\" sourcefile=\"atari/pong.cpp\" cloneof=\"pong\" romof=\"pong\">\n"
              "\t\t<description>Pong Doubles</description>\n\t</machine>\n"
              "</mame>\n"
              "END\n" + extra +
              "exit " + QByteArray::number(status) + "\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

}  // namespace

TEST(CatalogueImport, RunsTheEmulatorAndBuildsItsList) {
    ScopedFakePlatform fake;
    QTemporaryDir dir;
    CatalogueImport import;
    import.setEmulator(writeEmulator(dir));
    qint64 lastBytes = 0, lastRecords = 0;
    QObject::connect(&import, &CatalogueImport::progress, [&](qint64 b, qint64 r) {
        lastBytes = b;
        lastRecords = r;
    });
    const CatalogueBuildResult r = import.runBlocking();
    ASSERT_TRUE(r.ok()) << r.statusText.toStdString();
    EXPECT_EQ(r.games, 2);
    EXPECT_EQ(r.statusText, "The conversion work is finished.  ( 2 games )");
    EXPECT_GT(lastBytes, 400);
    EXPECT_EQ(lastRecords, 2);  // the device is not counted
    // Without a Japanese list every titlejp is the title.
    EXPECT_TRUE(r.output.contains("<attribute name=\"titlejp\" type=\"string\">Pong Doubles</attribute>\n"
                                  "<attribute name=\"year\" type=\"string\">????" "</attribute>"));
    EXPECT_TRUE(r.output.contains("<attribute name=\"parentid\" type=\"string\">pong</attribute>"));
    EXPECT_TRUE(r.output.contains("<nextObjectID>103</nextObjectID>"));
}

TEST(CatalogueImport, UsesTheJapaneseListWhenGiven) {
    ScopedFakePlatform fake;
    QTemporaryDir dir;
    CatalogueImport import;
    import.setEmulator(writeEmulator(dir));
    import.setJapaneseList(writeFile(dir.filePath("mame32jp.lst"), "pong\t\x83\x7c\x83\x93\r\n"));
    const CatalogueBuildResult r = import.runBlocking();
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.output.contains(QString::fromUtf8("<attribute name=\"titlejp\" type=\"string\">\u30dd\u30f3</attribute>").toUtf8()));
}

TEST(CatalogueImport, Failures) {
    ScopedFakePlatform fake;
    QTemporaryDir dir;
    {
        CatalogueImport import;
        import.setEmulator(dir.filePath("no-such-mame"));
        EXPECT_EQ(import.runBlocking().statusText, "The SDLMAME program is not found.");
    }
    {
        CatalogueImport import;
        import.setEmulator(writeEmulator(dir, 3));
        const CatalogueBuildResult r = import.runBlocking();
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.shouldBeep());
        EXPECT_EQ(r.statusText, "The SDLMAME program ended with status 3.");
    }
    {
        const QString notProgram = writeFile(dir.filePath("plain.txt"), "not a program");
        CatalogueImport import;
        import.setEmulator(notProgram);
        const CatalogueBuildResult r = import.runBlocking();
        EXPECT_TRUE(r.statusText.startsWith("The SDLMAME program could not be started - ")) << r.statusText.toStdString();
    }
    {
        CatalogueImport import;
        import.setEmulator(writeEmulator(dir));
        import.setJapaneseList(dir.filePath("missing.lst"));
        EXPECT_EQ(import.runBlocking().statusText, "mame32jp.lst file is not found.");
    }
}

TEST(CatalogueImport, CancelStopsTheEmulator) {
    ScopedFakePlatform fake;
    QTemporaryDir dir;
    CatalogueImport import;
    import.setEmulator(writeEmulator(dir, 0, "exec sleep 30\n"));
    QObject::connect(&import, &CatalogueImport::progress, &import, [&] { import.cancel(); });
    QElapsedTimer timer;
    timer.start();
    const CatalogueBuildResult r = import.runBlocking();
    EXPECT_EQ(r.status, CatalogueBuildResult::Status::Cancelled);
    EXPECT_EQ(r.statusText, "The import was cancelled.");
    EXPECT_FALSE(r.shouldBeep());
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST(CatalogueImport, DefaultEmulatorPrefersTheStoredPath) {
    SettingsStore& store = SettingsStore::shared();
    store.setString("ExecutionPath", "/opt/sdlmame/mame");
    EXPECT_EQ(CatalogueImport::defaultEmulator(), "/opt/sdlmame/mame");
    store.removeObject("ExecutionPath");
    const QString onPath = QStandardPaths::findExecutable("mame");
    EXPECT_EQ(CatalogueImport::defaultEmulator(), onPath.isEmpty() ? QString("/usr/games/mame") : onPath);
}
