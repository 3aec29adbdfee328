// Verifyroms report converter.

#include "test_support.h"
#include "utility/verifyroms_converter.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// Shared input for the converter and tool tests, with one line for each matching edge: leading
// spaces and a tab, an empty line, CRLF endings, NOT FOUND with different tails, and a last line
// without a newline. Adding or changing a line shifts the counts expected below.
const QByteArray kInput =
    "romset pacman is good\n"
    "   romset puckman is bad\n"
    "\n"
    "romset galaga is best available\n"
    "galaga      : gg1.bin (4096 bytes) - NOT FOUND\n"
    "galaga      : gg2.bin (4096 bytes) - NOT FOUND - NO GOOD DUMP KNOWN\n"
    "galaga      : gg3.bin (4096 bytes) - NOT FOUND BUT OPTIONAL\n"
    "galaga      : gg4.bin (4096 bytes) - NOT FOUND (shared with parent)\n"
    "dkong       : dk.bin - INCORRECT CHECKSUM:\n"
    "romset cr is bad\r\n"
    "crlf        : c.bin - NOT FOUND\r\n"
    "\t  Other text\n"
    "romset z is bad";

}  // namespace

// Each ticked category yields its matching lines, then an empty line, the label with the count,
// and another empty line. Leading whitespace is dropped, a carriage return stays, and the
// unterminated last line gains a newline. So "is bad" counts 3: puckman, cr and z. The crlf line
// lands in neither NOT FOUND nor Other.
TEST(Verifyroms, CategoryTests) {
    struct Case {
        QSet<QString> ticked;
        QByteArray expected;
    } cases[] = {
        {{"verifyromsButton_isbad"}, "romset puckman is bad\nromset cr is bad\r\nromset z is bad\n\n(is bad: 3)\n\n"},
        // Ends with: neither the longer NOT FOUND lines nor the one before a carriage return.
        {{"verifyromsButton_notfound"}, "galaga      : gg1.bin (4096 bytes) - NOT FOUND\n\n(NOT FOUND: 1)\n\n"},
        {{"verifyromsButton_nfbo", "verifyromsButton_ngdk"},
         "galaga      : gg2.bin (4096 bytes) - NOT FOUND - NO GOOD DUMP KNOWN\n\n(NO GOOD DUMP KNOWN: 1)\n\n"
         "galaga      : gg3.bin (4096 bytes) - NOT FOUND BUT OPTIONAL\n\n(NOT FOUND BUT OPTIONAL: 1)\n\n"},
        {{"verifyromsButton_nfsparent", "verifyromsButton_other", "verifyromsButton_iclength"},
         "\n(INCORRECT LENGTH: 0)\n\n"
         "galaga      : gg4.bin (4096 bytes) - NOT FOUND (shared with parent)\n\n(NOT FOUND (shared with parent): "
         "1)\n\n"
         "Other text\n\n(Other: 1)\n\n"},
        {{}, ""},
    };
    // The set has no order, so blocks must follow the category table: nfbo is listed before ngdk
    // above, yet NO GOOD DUMP KNOWN is expected first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(convertVerifyromsText(kInput, c.ticked), c.expected);
    }
}

TEST(Verifyroms, EveryCategoryInTableOrder) {
    // Keys come from the table itself, so a category added there is ticked automatically and the
    // literal below must gain its block in the same position.
    QSet<QString> all;
    for (const VerifyromsCategory& c : kVerifyromsCategories) all.insert(c.settingsKey.toString());
    // The line "x" counts nowhere, not even under Other, which leaves bare labels with zero
    // counts.
    const QByteArray out = convertVerifyromsText("x\n", all);
    EXPECT_EQ(out,
              "\n(is good: 0)\n\n\n(is best available: 0)\n\n\n(INCORRECT LENGTH: 0)\n\n"
              "\n(INCORRECT CHECKSUM: 0)\n\n\n(NEEDS REDUMP: 0)\n\n\n(NO GOOD DUMP KNOWN: 0)\n\n"
              "\n(is bad: 0)\n\n\n(NOT FOUND: 0)\n\n\n(NOT FOUND (shared with parent): 0)\n\n"
              "\n(NOT FOUND - NO GOOD DUMP KNOWN: 0)\n\n\n(NOT FOUND BUT OPTIONAL: 0)\n\n\n(Other: 0)\n\n");
}

TEST(Verifyroms, CommandTexts) {
    QTemporaryDir dir;
    const QString in = writeFile(dir.filePath("verifyroms.txt"), kInput);
    // A category is ticked here so that an empty selection can't be what stops the conversion. The
    // message names verifyroms.txt whatever path was passed.
    VerifyromsResult r = convertVerifyroms(dir.filePath("none.txt"), {"verifyromsButton_isbad"});
    EXPECT_EQ(r.statusText, "verifyroms.txt file is not found.");
    r = convertVerifyroms(in, {});
    EXPECT_EQ(r.statusText, "Not found.");
    EXPECT_TRUE(r.shouldBeep());
    r = convertVerifyroms(in, {"verifyromsButton_isgood"});
    // Stops the test here on failure, since the save below needs real output.
    ASSERT_TRUE(r.ok);
    QString status;
    const QString out = dir.filePath("verifyroms_convert.txt");
    EXPECT_TRUE(saveVerifyroms(out, r.output, &status));
    EXPECT_EQ(status, "Saved a Verifyroms text.");
    EXPECT_EQ(readFile(out), "romset pacman is good\n\n(is good: 1)\n\n");
    // The folder "no" was never created, so opening the file fails. Only the start of the status
    // is compared, leaving the reason after the dash free to vary.
    EXPECT_FALSE(saveVerifyroms(dir.filePath("no/x.txt"), r.output, &status));
    EXPECT_TRUE(status.startsWith("Error writing file at " + dir.filePath("no/x.txt") + " - "));
}

TEST(VerifyromsTool, StoredCheckBoxesOrNamedCategories) {
    QTemporaryDir dir;
    const QString in = writeFile(dir.filePath("verifyroms.txt"), kInput);
    const QString out = dir.filePath("out.txt");
    const QString tool = toolPath();
    QProcess p;
    // Nothing stored: the initial values (only "is bad" on).
    p.start(tool, {"convert-verifyroms", in, "-o", out});
    // The process object is reused, so each run must end before the next start and before its exit
    // code or output is read.
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput(), "Saved a Verifyroms text.\n");
    // The expected text comes from the converter itself, so this checks which categories the tool
    // selects by default, not the conversion.
    EXPECT_EQ(readFile(out), convertVerifyromsText(kInput, {"verifyromsButton_isbad"}));

    // Named categories replace the initial selection: no "is bad" block appears. Other is named
    // first but still printed last.
    p.start(tool, {"convert-verifyroms", in, "-o", out, "--category", "verifyromsButton_other", "--category",
                   "verifyromsButton_isgood"});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(readFile(out), "romset pacman is good\n\n(is good: 1)\n\nOther text\n\n(Other: 1)\n\n");

    // Only the full key is accepted; the bare suffix must end in a nonzero exit code and an error
    // on standard error.
    p.start(tool, {"convert-verifyroms", in, "-o", out, "--category", "isbad"});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().contains("unknown category isbad"));
}
