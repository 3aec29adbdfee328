// Every file the tools write, on a full disk: the write fails with "No space
// left on device", the previous file stays as it was and no temporary file
// is left. Through the write seam in-process, and on a real full tmpfs
// (root only) through vorlane-tool.

#include "catalogue/catalogue_file.h"
#include "platform/files.h"
#include "platform/plist_reader.h"
#include "test_support.h"
#include "utility/catalogue_builder.h"
#include "utility/existence_report.h"
#include "utility/script_maker.h"
#include "utility/verifyroms_converter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <functional>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// None of the writers below produces this run of 'p', so comparing with it catches a file that was
// replaced, shortened or partly overwritten.
const QByteArray kPrevious(10244, 'p');

// Hidden files are listed too, so a temporary file with a leading dot cannot go unnoticed. QDir
// sorts by name, which lets the tests compare with a fixed list.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Wraps save functions with different signatures so that one test body can run them. The name also
// becomes the suffix of the test's name, so it must be unique and valid there.
struct Writer {
    const char* name;
    // Writes a file of about `size` bytes at `path`; false with `why` set
    // (the status or error text) on failure.
    std::function<bool(const QString& path, qint64 size, QString* why)> write;
};

std::vector<GameRecord> records(qint64 size) {
    std::vector<GameRecord> r;
    // Reckons about 120 bytes a record: size 13769 gives i from 0 to 114, so 115 records, and size
    // 100 gives one.
    for (qint64 i = 0; i * 120 < size; ++i) {
        GameRecord g;
        g.romid = QStringLiteral("set%1").arg(i);
        g.title = QStringLiteral("A title");
        r.push_back(g);
    }
    return r;
}

const Writer kWriters[] = {
    {"CatalogueFile",
     [](const QString& p, qint64 size, QString* why) {
         auto r = records(size);
         QString uuid;
         return writeCatalogueFile(p, r, uuid, why);
     }},
    {"BuiltCatalogue",
     [](const QString& p, qint64 size, QString* why) { return saveCatalogue(p, QByteArray(size, 'c'), why); }},
    {"Favorites",
     [](const QString& p, qint64 size, QString* why) {
         QVariantList list;
         // At about 40 bytes an entry, size 13769 gives 345 favorites and size 100 gives three (0,
         // 40 and 80 are below 100).
         for (qint64 i = 0; i * 40 < size; ++i) list << QStringLiteral("favorite %1").arg(i);
         return writePlistFile(p, list, why);
     }},
    {"ExistenceReport",
     [](const QString& p, qint64 size, QString*) {
         // This save function has no error text to return, so `why` stays empty and the test's
         // message check has to leave this case out.
         FakePlatform quiet;
         return saveExistenceReport(quiet, p, QByteArray(size, 'e'));
     }},
    {"VerifyromsReport",
     [](const QString& p, qint64 size, QString* why) { return saveVerifyroms(p, QByteArray(size, 'v'), why); }},
    {"Script",
     [](const QString& p, qint64 size, QString* why) {
         return writeScriptFile(p, QString(size, QLatin1Char('s')), ScriptCommandFile, why);
     }},
};

class FullDiskWriters : public ::testing::TestWithParam<Writer> {};

}  // namespace

TEST_P(FullDiskWriters, FailThroughTheSeamAndKeepThePreviousFile) {
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("out"), kPrevious);
    // Budget 0 fails at the first byte; 4096 lets a write begin and fail midway, being less than
    // the 13769 bytes asked for. The second round relies on the first having left `out` alone.
    for (qint64 budget : {qint64(0), qint64(4096)}) {
        QString why;
        {
            // The seam sits in its own block because it must be gone before the closing write
            // below, which has to succeed.
            FullDiskSeam seam(budget);
            EXPECT_FALSE(GetParam().write(path, 13769, &why)) << budget;
        }
        if (!QString(GetParam().name).contains("Existence")) {  // that one reports to the system log
            EXPECT_TRUE(why.contains("No space left on device")) << why.toStdString();
        }
        EXPECT_EQ(readFile(path), kPrevious);
        EXPECT_EQ(entries(dir.path()), QStringList{"out"});
    }
    QString why;
    // The same writer succeeds once the limit is lifted, which shows that the budget caused the
    // failures and that they left nothing in the way of a later save.
    EXPECT_TRUE(GetParam().write(path, 100, &why)) << why.toStdString();
}

TEST_P(FullDiskWriters, FailOnAFullFileSystemAndKeepThePreviousFile) {
    FullFileSystem fs(0);
    if (!fs.available()) GTEST_SKIP() << fs.skipReason().toStdString();
    // The previous file has to be in place before fill() takes the remaining space.
    fs.putFile("out", kPrevious);
    fs.fill();
    QString why;
    EXPECT_FALSE(GetParam().write(fs.filePath("out"), 13769, &why));
    EXPECT_EQ(readFile(fs.filePath("out")), kPrevious);
    // `.filler` is what fill() leaves behind; a further name here would be a writer's temporary
    // file.
    EXPECT_EQ(entries(fs.path()), (QStringList{".filler", "out"}));
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDiskWriters, ::testing::ValuesIn(kWriters),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

namespace {

struct ToolCase {
    const char* name;
    // The verb's arguments for inputs in `in` and an output `out` (a file,
    // or for make-script a folder).
    std::function<QStringList(const QString& in, const QString& out)> args;
    const char* output;  // the file the verb writes, below the full file system
};

const ToolCase kToolCases[] = {
    {"BuildCatalogue",
     [](const QString&, const QString& out) {
         return QStringList{"build-catalogue", fixturePath("utility/fixtures/builder/game.xml"),
                            fixturePath("utility/fixtures/builder/mame32jp.lst"), "-o", out + "/Vorlane.xml"};
     },
     "Vorlane.xml"},
    {"ConvertVerifyroms",
     [](const QString& in, const QString& out) {
         // Inputs live in an ordinary temporary folder, so the tool can read them and the full
         // disk is met by its output alone.
         writeFile(in + "/verifyroms.txt", "romset galaga is bad\nromset pacman is good\n");
         return QStringList{"convert-verifyroms", in + "/verifyroms.txt", "-o", out + "/report.txt"};
     },
     "report.txt"},
    {"ExistenceReport",
     [](const QString& in, const QString& out) {
         writeFile(in + "/listfull.txt", "Name: Description:\npacman \"Pac-Man\"\n");
         writeFile(in + "/roms/pacman.zip", "zip");
         return QStringList{"existence-report", in + "/listfull.txt", in + "/roms", "-o", out + "/exist.txt"};
     },
     "exist.txt"},
    {"MakeScript",
     [](const QString&, const QString& out) {
         // make-script is given a folder and names the file itself, hence `pong.tool` as the file
         // to check.
         return QStringList{"make-script", "pong", "--format", "0", "--emulator", "0", "--filename", "0", "-o", out};
     },
     "pong.tool"},
};

class FullDiskTools : public ::testing::TestWithParam<ToolCase> {};

}  // namespace

TEST_P(FullDiskTools, ExitWithTheReasonAndKeepThePreviousFile) {
    FullFileSystem fs(0);
    if (!fs.available()) GTEST_SKIP() << fs.skipReason().toStdString();
    QTemporaryDir in;
    const QString output = GetParam().output;
    fs.putFile(output, kPrevious);
    const QStringList args = GetParam().args(in.path(), fs.path());
    fs.fill();
    const ToolRun r = runToolProgram(args, in.path());
    // Status 1 stands for a run that failed. Refused arguments end with 2, so a wrong option in
    // the table would show up here.
    EXPECT_EQ(r.status, 1) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("No space left on device")) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains("Saved")) << r.out.toStdString();
    EXPECT_EQ(readFile(fs.filePath(output)), kPrevious);
    EXPECT_EQ(entries(fs.path()), (QStringList{".filler", output}));
}

INSTANTIATE_TEST_SUITE_P(Tools, FullDiskTools, ::testing::ValuesIn(kToolCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
