// ROM existence report.

#include "test_support.h"
#include "utility/existence_report.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// Thirteen lines: a header, an empty line and eleven names. The names pair with the entries
// RomFolder creates, and the last four are paths that exist, or could exist, without being a set.
// "Pacman" differs from an existing archive by letter case alone.
const QByteArray kListfull =
    "Name:             Description:\n"
    "pacman            \"Pac-Man (Midway)\"\n"
    "\n"
    "  \t puckman      \"PuckMan (Japan set 1)\"\n"
    "unpacked          \"An unpacked set\"\n"
    "missing           \"Not there\"\n"
    "linked            \"Link to an archive\"\n"
    "dangling          \"Link to nothing\"\n"
    "Pacman            \"Other letter case\"\n"
    "sub/dir           \"A path\"\n"
    ".                 \"The folder itself\"\n"
    "..                \"Its parent\"\n"
    "../outside        \"Beside the folder\"\n";

// The ROM folder the tests share. It also holds entries that no list names, real.zip and the file
// with a Latin-1 name, which must neither add rows nor upset the folder listing.
struct RomFolder {
    TempDir dir;
    QString path() const { return dir.path(); }
    RomFolder() {
        writeFile(dir.filePath("pacman.zip"), "zip");
        writeFile(dir.filePath("puckman.zip"), "zip");
        // A set may be a plain folder instead of an archive, so "unpacked" counts as found.
        // sub/dir is created for the opposite reason: it does exist, so its "Not found" must come
        // from the rule on names.
        QDir(dir.path()).mkpath("unpacked");
        QDir(dir.path()).mkpath("sub/dir");
        // The links use relative targets, which resolve from the folder that holds the link.
        // linked.zip therefore reaches this file, while dangling.zip points at a name that is not
        // there and must count as not found.
        writeFile(dir.filePath("real.zip"), "zip");
        ::symlink("real.zip", QFile::encodeName(dir.filePath("linked.zip")).constData());
        ::symlink("nowhere.zip", QFile::encodeName(dir.filePath("dangling.zip")).constData());
        // A name in another encoding (Latin-1 bytes).
        writeRawName(QFile::encodeName(dir.path()) + "/caf\xe9.zip");
    }
};

// Builds expected rows with the same two status words that end up in the report, so a change of
// wording shows in the comparisons.
QList<ExistenceRow> rows(std::initializer_list<std::pair<const char*, bool>> list) {
    QList<ExistenceRow> r;
    for (auto& [name, found] : list) r.append({QString::fromUtf8(name), found ? "Found" : "Not found"});
    return r;
}

}  // namespace

TEST(ExistenceReport, ListfullFirstWords) {
    // Lines end at the newline alone, so a word that closes a CRLF line keeps its carriage return,
    // as in "b\r", while a line holding just a carriage return gives no word. The header's "Name:"
    // is still returned at this stage; checkRomExistence leaves it out later.
    EXPECT_EQ(listfullFirstWords("Name: Description:\r\n\r\n a \"x\"\r\n\tb\r\nc\n   \n\nd e f"),
              (QStringList{"Name:", "a", "b\r", "c", "d"}));
    EXPECT_EQ(listfullFirstWords(""), QStringList{});
}

TEST(ExistenceReport, BothLookupsGiveTheSameSortedTable) {
    RomFolder roms;
    QTemporaryDir dir;
    const QString listfull = writeFile(dir.filePath("listfull.txt"), kListfull);
    // A name with a path separator, "." or ".." names no set's file, even
    // where something exists at that path.
    const auto expected = rows({{"pacman", true},
                                {"puckman", true},
                                {"unpacked", true},
                                {"linked", true},
                                {"missing", false},
                                {"dangling", false},
                                {"Pacman", false},
                                {"sub/dir", false},
                                {".", false},
                                {"..", false},
                                {"../outside", false}});
    // One method reads the folder once and the other asks for each set. They must agree on links,
    // letter case and path-like names, where a listing and a direct file check could easily
    // differ.
    for (ExistenceLookup lookup : {ExistenceLookup::DirectoryListing, ExistenceLookup::PerSetCalls}) {
        SCOPED_TRACE(int(lookup));
        const ExistenceResult r = checkRomExistence(listfull, roms.path(), {}, lookup);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.rows, expected);
        EXPECT_EQ(r.fNumber, 4);
        EXPECT_EQ(r.nNumber, 7);  // the header line is not counted
        EXPECT_EQ(r.statusText, "11 ROMs ( Found: 4 / Not found: 7 )");
    }
}

TEST(ExistenceReport, ListfullWithoutHeaderAndTheReportFile) {
    RomFolder roms;
    QTemporaryDir dir;
    // The first line is an ordinary set, and it must be counted: a header is left out for what it
    // says, not for being first.
    const QString listfull = writeFile(dir.filePath("listfull.txt"), "zzz  \"Missing\"\npacman \"P\"\n");
    const ExistenceResult r = checkRomExistence(listfull, roms.path());
    ASSERT_TRUE(r.ok);
    // zzz is listed first but is missing, so pacman moves ahead of it.
    EXPECT_EQ(r.rows, rows({{"pacman", true}, {"zzz", false}}));
    EXPECT_EQ(r.statusText, "2 ROMs ( Found: 1 / Not found: 1 )");
    // The totals in the heading come from the two counts passed in, here 1 + 1 = 2, so callers
    // must pass counts that belong to the rows.
    const QByteArray report = existenceReportText(r.rows, r.fNumber, r.nNumber);
    EXPECT_EQ(report,
              "MAME ROM Existence Report\n"
              "All: 2 ROMs ( Found: 1 / Not found: 1 )\n\n"
              "pacman\t\tFound\n"
              "zzz\t\tNot found\n");
    const QString out = dir.filePath("ROM Existence Report.txt");
    FakePlatform fake;
    EXPECT_TRUE(saveExistenceReport(fake, out, report));
    EXPECT_EQ(readFile(out), report);
    EXPECT_TRUE(fake.logLines.isEmpty());

    EXPECT_FALSE(saveExistenceReport(fake, dir.filePath("none/x.txt"), report));
    // The ASSERT stops the test before the index below could go past an empty log.
    ASSERT_EQ(fake.logLines.size(), 1);
    EXPECT_TRUE(fake.logLines[0].startsWith("Error writing file at " + dir.filePath("none/x.txt") + "\n"));
}

TEST(ExistenceReport, MissingInputs) {
    RomFolder roms;
    QTemporaryDir dir;
    const QString listfull = writeFile(dir.filePath("listfull.txt"), kListfull);
    // Both paths are missing, and the answer names the list, so the list is checked before the
    // folder.
    EXPECT_EQ(checkRomExistence(dir.filePath("none.txt"), dir.filePath("none")).statusText,
              "listfull.txt file is not found.");
    const ExistenceResult r = checkRomExistence(listfull, dir.filePath("none"));
    EXPECT_EQ(r.statusText, "ROMs folder is not found.");
    EXPECT_TRUE(r.shouldBeep());
}

TEST(ExistenceReportTool, WritesTheReportAndPrintsTheStatusLine) {
    RomFolder roms;
    QTemporaryDir dir;
    const QString listfull =
        writeFile(dir.filePath("listfull.txt"), "Name: Description:\nmissing \"M\"\npacman \"P\"\n");
    const QString out = dir.filePath("report.txt");
    QProcess tool;
    tool.start(toolPath(), {"existence-report", listfull, roms.path(), "-o", out});
    ASSERT_TRUE(tool.waitForFinished(20000));
    // A missing set is a normal result, not an error: the tool exits with 0 and prints the totals,
    // while the rows go to the output file.
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(tool.readAllStandardOutput(), "2 ROMs ( Found: 1 / Not found: 1 )\n");
    EXPECT_EQ(readFile(out),
              "MAME ROM Existence Report\nAll: 2 ROMs ( Found: 1 / Not found: 1 )\n\n"
              "pacman\t\tFound\nmissing\t\tNot found\n");
}
