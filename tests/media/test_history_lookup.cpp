// History and mameinfo lookup: entry matching, line ends, encodings, the
// XML history file, line joining and the composed text.

#include "media/history_lookup.h"
#include "platform/tool_verbs.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace vorlane;
using vorlane::test::writeFile;

namespace {

// Writes small history and mameinfo files into a temporary folder, runs them through
// composeHistoryText and compares the whole result, line ends included. The parameterised table
// varies the history file and leaves the mameinfo file absent, so its expected texts end in this
// message. Later tests cover the two parts together, the XML form of the history file and the
// "history" verb of the tool. The verb tests use composeHistoryText as their reference, so a
// change to the composed text has to be made in the library, and the tool follows it.
const QString kNoInfo = QString::fromLatin1(kMameinfoFileMissing);

// Works on UTF-16 code units, so a character outside the basic plane comes out as its two
// surrogates in order. The byte order mark goes first: '$' (U+0024) then follows as 24 00 in
// little endian and as 00 24 in big endian.
QByteArray utf16(const QString& s, bool littleEndian) {
    QByteArray out = littleEndian ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    for (QChar c : s) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        out.append(littleEndian ? lo : hi).append(littleEndian ? hi : lo);
    }
    return out;
}

// Takes its argument by value because QByteArray::replace edits in place; the shared constants
// keep their CR LF for the other cases.
QByteArray crOnly(QByteArray s) { return s.replace("\r\n", "\r"); }
QByteArray lfOnly(QByteArray s) { return s.replace("\r\n", "\n"); }

// The worked example: $info=K, $bio, empty, T, empty, A, B, empty, $end.
const QByteArray kExample = "$info=K\r\n$bio\r\n\r\nT\r\n\r\nA\r\nB\r\n\r\n$end\r\n";
// The lines after $bio are empty, T, empty, A, B, empty. An empty line stays as CR LF, while a
// text line loses its line end and runs into the next one, so A and B become AB. The history part
// closes with two CR LF pairs, which separate it from the mameinfo part.
const QString kExampleShown = QStringLiteral("\r\nT\r\nAB\r\n\r\n");

struct LookupCase {
    const char* name;
    QByteArray file;  // history.dat content; "<missing>" = no file
    QString key;
    QString historyPart;  // expected, before the mameinfo part
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

// Has no state of its own; each case builds its folder inside the test body, so no file is left
// over from one case to the next.
class HistoryLookupTable : public ::testing::TestWithParam<LookupCase> {};

TEST_P(HistoryLookupTable, HistoryPart) {
    const LookupCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.dat"));
    // An empty file and an absent file give different messages, so absence needs its own marker;
    // empty content would not do.
    if (c.file != "<missing>") writeFile(path, c.file);
    EXPECT_EQ(composeHistoryText(c.key, path, dir.filePath(QStringLiteral("none.dat"))), c.historyPart + kNoInfo)
        << c.name;
}

// The first list ends in a comma and the second does not, and both forms must match. The names are
// also prefixes of each other: a plain substring search for 99lstwa or lstwar would hit the first
// list, although neither is a name in it.
const QByteArray kList =
    "$info=99lstwar,99lstwara,99lstwarb,\r\n$bio\r\n\r\nLast war.\r\n\r\n$end\r\n"
    "$info=galaga,galagao\r\n$bio\r\n\r\nGalaga.\r\n\r\n$end\r\n";
const QString kLastWar = QStringLiteral("\r\nLast war.\r\n\r\n");

// In "key only in the text" the body of entry a contains "b,", and the real entry b has $mame
// instead of $bio, so neither may be taken as history. An entry without $end stops at the next
// $info or at the end of the file. The UTF-8 and Latin-1 cases write the same é as C3 A9 and as a
// lone E9; E9 before a space is not valid UTF-8, so the reader must fall back to Latin-1.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryLookupTable,
    ::testing::Values(
        LookupCase{"worked example", kExample, "K", kExampleShown},
        LookupCase{"first of a list", kList, "99lstwar", kLastWar},
        LookupCase{"middle of a list", kList, "99lstwara", kLastWar},
        LookupCase{"last before the trailing comma", kList, "99lstwarb", kLastWar},
        LookupCase{"last of a list without trailing comma", kList, "galagao", QStringLiteral("\r\nGalaga.\r\n\r\n")},
        LookupCase{"prefix of a name", kList, "99lstwa", kHistoryNoEntry},
        LookupCase{"prefix of a single name", "$info=pacmanf\r\n$bio\r\n\r\nX\r\n\r\n$end\r\n", "pacman",
                   kHistoryNoEntry},
        LookupCase{"name that ends with the key", kList, "lstwar", kHistoryNoEntry},
        LookupCase{"case differs", kList, "Galaga", kHistoryNoEntry},
        LookupCase{"key only in the text",
                   "$info=a\r\n$bio\r\n\r\nsee b,\r\n\r\n$end\r\n$info=b\r\n$mame\r\n\r\nX\r\n\r\n$end\r\n", "b",
                   kHistoryNoEntry},
        LookupCase{"no entry", kList, "pacman", kHistoryNoEntry},
        LookupCase{"missing file", "<missing>", "pacman", kHistoryFileMissing},
        LookupCase{"empty file", "", "pacman", kHistoryNoEntry},
        LookupCase{"no $end before the next entry",
                   "$info=a\r\n$bio\r\n\r\nA text.\r\n\r\n$info=b\r\n$bio\r\n\r\nB.\r\n\r\n$end\r\n", "a",
                   QStringLiteral("\r\nA text.\r\n\r\n")},
        LookupCase{"no $end at the end of the file", "$info=a\r\n$bio\r\n\r\nA text.\r\n", "a",
                   QStringLiteral("\r\nA text.\r\n\r\n")},
        LookupCase{"LF line ends", lfOnly(kExample), "K", kExampleShown},
        LookupCase{"CR line ends", crOnly(kExample), "K", kExampleShown},
        LookupCase{"LF line ends, list", lfOnly(kList), "99lstwarb", kLastWar},
        LookupCase{
            "UTF-16 LE with BOM",
            utf16(QStringLiteral("$info=a,K,\r\n$bio\r\n\r\nCaf\u00e9 \u30b2\u30fc\u30e0.\r\n\r\n$end\r\n"), true), "K",
            QStringLiteral("\r\nCaf\u00e9 \u30b2\u30fc\u30e0.\r\n\r\n")},
        LookupCase{"UTF-16 BE with BOM", utf16(QString::fromLatin1(kExample), false), "K", kExampleShown},
        LookupCase{"UTF-8 text", "$info=K\r\n$bio\r\n\r\nCaf\xc3\xa9.\r\n\r\n$end\r\n", "K",
                   QStringLiteral("\r\nCaf\u00e9.\r\n\r\n")},
        LookupCase{"UTF-8 with BOM", "\xEF\xBB\xBF" + kExample, "K", kExampleShown},
        LookupCase{"Latin-1 text", "$info=K\r\n$bio\r\n\r\nCaf\xe9 \xa9 1985.\r\n\r\n$end\r\n", "K",
                   QStringLiteral("\r\nCaf\u00e9 \u00a9 1985.\r\n\r\n")}));

// Only CR LF counts as a line end here. It is dropped after text and kept when the line is empty:
// in "ab, cd, empty, ef" the first two lines join to abcd, the empty line leaves one CR LF, and ef
// follows.
TEST(MakeParsedString, JoinsParagraphLinesAndKeepsShortAndLoneBreakLines) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"ab\r\n", "ab"},
        {"a\r\n", "a"},  // three characters with the CR LF
        {"\r\n", "\r\n"},
        {"abc\n", "abc\n"},  // a lone LF is kept
        {"abc\r", "abc\r"},  // a lone CR is kept
        {"abc", "abc"},      // last line without terminator
        {"ab\r\ncd\r\n\r\nef", "abcd\r\nef"},
        {"\r\n\r\nx", "\r\n\r\nx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(makeParsedString(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(ComposeHistoryText, MessagesAndBothParts) {
    QTemporaryDir dir;
    const QString h = writeFile(dir.filePath(QStringLiteral("history.dat")), kExample);
    // L is listed here but not in the history file, which lets the swapped call below tell the two
    // kinds of entry apart. The two text lines join without a space, giving "Driver notesrun on.".
    const QString m = writeFile(dir.filePath(QStringLiteral("mameinfo.dat")),
                                "$info=K,L,\r\n$mame\r\n\r\nDriver notes\r\nrun on.\r\n\r\n$end\r\n");
    const QString none = dir.filePath(QStringLiteral("none"));

    // Without a key the result is this one sentence alone, with neither part after it, even though
    // both files exist.
    EXPECT_EQ(composeHistoryText(QString(), h, m), QStringLiteral("The game has not been selected."));
    EXPECT_EQ(composeHistoryText(QStringLiteral("K"), none, none),
              QStringLiteral("history.dat  is not found.\r\n\r\nmameinfo.dat  is not found.\r\n"));
    // Both files are there but neither lists Z. The messages differ from those for missing files,
    // while the spacing is the same: two line ends after the history part, one after the mameinfo
    // part.
    EXPECT_EQ(composeHistoryText(QStringLiteral("Z"), h, m),
              QStringLiteral("No MAME history.\r\n\r\nNo MAME Info.\r\n"));
    // The mameinfo part has nothing after it.
    EXPECT_EQ(composeHistoryText(QStringLiteral("K"), h, m), kExampleShown + QStringLiteral("\r\nDriver notesrun on."));
    // A history entry's "$bio" line is not a mameinfo entry and the reverse.
    EXPECT_EQ(composeHistoryText(QStringLiteral("L"), m, h),
              QStringLiteral("No MAME history.\r\n\r\nNo MAME Info.\r\n"));
    // A folder is not a file.
    EXPECT_EQ(composeHistoryText(QStringLiteral("K"), dir.path(), m),
              QStringLiteral("history.dat  is not found.\r\n\r\n\r\nDriver notesrun on."));
}

// Uses bare LF line ends, an escaped ampersand and tabs before the closing text tag, all of which
// must be gone from the shown text. The name galaga occurs only as a software item.
const QByteArray kXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<history version=\"2.51\" date=\"2023-01-01\">\n"
    "\t<entry>\n\t\t<systems>\n\t\t\t<system name=\"pacman\" />\n\t\t\t<system name=\"puckman\" />\n"
    "\t\t</systems>\n\t\t<text>\n- TECHNICAL -\n\nNamco &amp; Midway, 1980.\n\n- TRIVIA -\n\nWaka.\n\t\t</text>\n"
    "\t</entry>\n\t<entry>\n\t\t<software>\n\t\t\t<item list=\"nes\" name=\"galaga\" />\n\t\t</software>\n"
    "\t\t<text>NES game.</text>\n\t</entry>\n</history>\n";

TEST(HistoryXml, SystemNamesTextAndFaults) {
    QTemporaryDir dir;
    const QString xml = writeFile(dir.filePath(QStringLiteral("history.xml")), kXml);
    const QString none = dir.filePath(QStringLiteral("none.dat"));
    // The same joining rule as for history.dat applies after the LF line ends are converted. Each
    // blank line between heading and paragraph leaves one CR LF, &amp; becomes &, and the indented
    // last line leaves nothing of its own.
    const QString shown = QStringLiteral("\r\n- TECHNICAL -\r\nNamco & Midway, 1980.\r\n- TRIVIA -\r\nWaka.\r\n\r\n");
    EXPECT_EQ(composeHistoryText(QStringLiteral("puckman"), xml, none), shown + kNoInfo);
    EXPECT_EQ(composeHistoryText(QStringLiteral("pacman"), xml, none), shown + kNoInfo);
    // Software-list items are not arcade systems; prefixes do not match.
    EXPECT_EQ(composeHistoryText(QStringLiteral("galaga"), xml, none), QString::fromLatin1(kHistoryNoEntry) + kNoInfo);
    EXPECT_EQ(composeHistoryText(QStringLiteral("pac"), xml, none), QString::fromLatin1(kHistoryNoEntry) + kNoInfo);
    // Recognised by its content under another name.
    const QString other = writeFile(dir.filePath(QStringLiteral("history.dat")), kXml);
    // The file is named history.dat, so only its content can identify it as XML.
    EXPECT_TRUE(isXmlHistoryFile(other));
    EXPECT_EQ(composeHistoryText(QStringLiteral("pacman"), other, none), shown + kNoInfo);
    // Missing file: the same message as for history.dat.
    EXPECT_EQ(composeHistoryText(QStringLiteral("pacman"), dir.filePath(QStringLiteral("gone.xml")), none),
              QString::fromLatin1(kHistoryFileMissing) + kNoInfo);

    // Not well-formed: a clear message in the history part, never a crash.
    const QByteArray broken[] = {
        kXml.left(kXml.size() / 2),
        QByteArray(kXml).replace("</systems>", "</system>"),
        QByteArray(kXml).replace("<text>", "<text a=>"),
        "<",
        "<?xml version=\"1.0\"?>",
    };
    // The faults are, in order: a file cut in half, a closing tag that does not match, an
    // attribute without a value, a lone bracket, and a declaration with no root element.
    for (const QByteArray& b : broken) {
        const QString bad = writeFile(dir.filePath(QStringLiteral("bad.xml")), b);
        const QString text = composeHistoryText(QStringLiteral("pacman"), bad, none);
        // The reason between the parentheses depends on the fault, so only the text around it is
        // compared.
        EXPECT_TRUE(text.startsWith(QStringLiteral("bad.xml  is not well-formed XML ("))) << text.toStdString();
        // A fault in the history file must not suppress the mameinfo part, which still follows.
        EXPECT_TRUE(text.endsWith(QStringLiteral(").\r\n\r\n") + kNoInfo)) << text.toStdString();
    }
    // An empty .xml file is not well-formed either.
    const QString empty = writeFile(dir.filePath(QStringLiteral("empty.xml")), "");
    // An empty history.dat reads as a file without the entry, as the table above shows, but an
    // empty file with the .xml suffix is a fault.
    EXPECT_TRUE(composeHistoryText(QStringLiteral("pacman"), empty, none).contains(QStringLiteral("not well-formed")));
}

TEST(HistoryVerb, PrintsTheComposedTextExactly) {
    QTemporaryDir dir;
    const QString h = writeFile(dir.filePath(QStringLiteral("history.dat")), kList);
    const QString m =
        writeFile(dir.filePath(QStringLiteral("mameinfo.dat")), "$info=galaga\r\n$mame\r\nNotes.\r\n\r\n$end\r\n");
    test::TempSettings settings;
    ToolVerbs verbs;
    registerMediaVerbs(verbs, *settings);
    auto verb = std::find_if(verbs.begin(), verbs.end(), [](const ToolVerb& v) { return v.name == "history"; });
    // Must stop the test here, since the iterator is dereferenced below.
    ASSERT_NE(verb, verbs.end());
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    EXPECT_EQ(verb->run({QStringLiteral("galagao"), QStringLiteral("--history"), h, QStringLiteral("--mameinfo"), m},
                        out, err),
              0);
    // QTextStream buffers its output, so outText is complete only after the flush.
    out.flush();
    EXPECT_EQ(outText, composeHistoryText(QStringLiteral("galagao"), h, m));
    // The literal guards against both sides of the comparison above being wrong in the same way.
    // The key galagao is in the history list only, hence the mameinfo message; a missing entry
    // still counts as success.
    EXPECT_EQ(outText, QStringLiteral("\r\nGalaga.\r\n\r\nNo MAME Info.\r\n"));
    // Status 2 stands for wrong usage: first no name at all, then an option without its value.
    EXPECT_EQ(verb->run({}, out, err), 2);
    EXPECT_EQ(verb->run({QStringLiteral("x"), QStringLiteral("--history")}, out, err), 2);
}

TEST(HistoryVerb, ControlCharactersOfAnEntryArePrintedAsEscapes) {
    QTemporaryDir dir;
    // The entry contains a NUL byte, so it is kept as an array whose size is known. A conversion
    // from a C string would end at that byte and lose the rest of the entry, $end included.
    static const char kEntry[] = "$info=evil\r\n$bio\r\n\r\nRed \x1b[31mtext\x07 \0!\r\n\r\n$end\r\n";
    const QString h = writeFile(dir.filePath(QStringLiteral("history.dat")), QByteArray(kEntry, sizeof kEntry - 1));
    const QString m =
        writeFile(dir.filePath(QStringLiteral("mameinfo.dat")), "$info=evil\r\n$mame\r\n\x1b]0;t\x07\r\n$end\r\n");
    // Goes through the whole program instead of calling the verb directly, so the text is compared
    // as it reaches standard output.
    const test::ToolRun r = test::runToolProgram({QStringLiteral("history"), QStringLiteral("evil"),
                                                  QStringLiteral("--history"), h, QStringLiteral("--mameinfo"), m});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // ESC, BEL and NUL appear as visible escapes in both parts, while CR LF passes unchanged,
    // because the layout of the text depends on it.
    EXPECT_EQ(r.out, QStringLiteral("\r\nRed \\x1b[31mtext\\x07 \\x00!\r\n\r\n\\x1b]0;t\\x07"));
}

TEST(HistoryVerb, AFileThatCouldNotBeReadPrintsTheSameTextAndExitsOne) {
    QTemporaryDir dir;
    const QString h = writeFile(dir.filePath(QStringLiteral("history.dat")), kList);
    const QString m =
        writeFile(dir.filePath(QStringLiteral("mameinfo.dat")), "$info=galaga\r\n$mame\r\nNotes.\r\n\r\n$end\r\n");
    const QString badXml = writeFile(dir.filePath(QStringLiteral("history.xml")), "<history><entry><systems>");
    const QString missing = dir.filePath(QStringLiteral("none.dat"));
    test::TempSettings settings;
    ToolVerbs verbs;
    registerMediaVerbs(verbs, *settings);
    auto verb = std::find_if(verbs.begin(), verbs.end(), [](const ToolVerb& v) { return v.name == "history"; });
    ASSERT_NE(verb, verbs.end());
    // The key is found in both good files, so the status depends only on whether the files can be
    // read. A missing file, broken XML and a folder given as a file each lead to 1.
    const struct {
        QString history, mameinfo;
        int status;
    } cases[] = {{h, m, 0}, {missing, m, 1}, {h, missing, 1}, {badXml, m, 1}, {h, dir.path(), 1}};
    for (const auto& c : cases) {
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        EXPECT_EQ(verb->run({QStringLiteral("galaga"), QStringLiteral("--history"), c.history,
                             QStringLiteral("--mameinfo"), c.mameinfo},
                            out, err),
                  c.status)
            << c.history.toStdString() << " " << c.mameinfo.toStdString();
        out.flush();
        // The failure changes the exit status only; its message is already part of the composed
        // text and still goes to the normal output.
        EXPECT_EQ(outText, composeHistoryText(QStringLiteral("galaga"), c.history, c.mameinfo));
    }
}

}  // namespace
