// ROM separation.

#include "test_support.h"
#include "utility/rom_separation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// Checks how a ROM folder is separated: entries whose key, the lower-case name without its last
// extension, is a set name in the listfull file stay, and the others move to a second folder. A
// typical test fills fresh folders, lists the ROM folder into rows with romlist, and passes the
// rows to separateRoms, which writes a status into the rows and returns counts, a status text and
// warnings. The rows outlive a run, so a second call decides them again. Other tests cover lists
// that read badly, copies between file systems, leftovers of stopped runs and the command-line
// tool.
const QByteArray kListfull =
    "Name:             Description:\n"
    "puckman           \"PuckMan\"\n"
    "pacman            \"Pac-Man\"\n"
    "abc               \"Abc\"\n";

// lstat looks at the entry itself, so a symbolic link counts even when its target has moved away.
// The path is raw bytes so that names that are not valid UTF-8 can be tested.
bool existsNoFollow(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// Ten entries go into the ROM folder, and .DS_Store and the Icon name ending in a carriage return
// are left out of the listing, so the tests count 8. PUCKMAN.ZIP and the folder pacman match the
// list; abc.old.zip does not, although abc is a set. dup.zip also lies in the moved folder, so its
// move is refused.
struct Folders {
    TempDir roms, moved, lists;
    QString listfull;
    QByteArray romBytes() const { return QFile::encodeName(roms.path()); }
    QByteArray movedBytes() const { return QFile::encodeName(moved.path()); }
    Folders() {
        listfull = writeFile(lists.filePath("listfull.txt"), kListfull);
        writeFile(roms.filePath("PUCKMAN.ZIP"), "support");
        writeFile(roms.filePath("abc.old.zip"), "moved: compared as abc.old");
        writeFile(roms.filePath(".DS_Store"), "hidden");
        writeFile(roms.filePath("Icon\r"), "icon");
        writeFile(roms.filePath("pacman/pacman.6e"), "unpacked set");
        writeFile(roms.filePath("junk/inner/file.bin"), "a folder moved whole");
        // The byte e9 with no continuation byte after it is not UTF-8, so the name is written as
        // raw bytes and not through a QString.
        writeRawName(romBytes() + "/caf\xe9.zip");
        writeFile(roms.filePath("target.bin"), "link target");
        ::symlink("target.bin", (romBytes() + "/link.zip").constData());
        writeFile(roms.filePath("dup.zip"), "keep me");
        writeFile(moved.filePath("dup.zip"), "already there");
    }
};

QStringList names(const QList<SeparationRow>& rows) {
    QStringList n;
    for (const SeparationRow& r : rows) n << r.romname;
    n.sort();
    return n;
}

}  // namespace

TEST(RomSeparation, ListingLeavesOutDotNamesAndTheIconFile) {
    Folders f;
    const SeparationListing l = listRomFolder(f.roms.path(), f.listfull);
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.statusText, "All: 8 ROMs");
    EXPECT_EQ(names(l.rows), (QStringList{"PUCKMAN.ZIP", "abc.old.zip", QFile::decodeName("caf\xe9.zip"), "dup.zip",
                                          "junk", "link.zip", "pacman", "target.bin"}));
}

TEST(RomSeparation, KeysAndTexts) {
    FakePlatform fake;
    EXPECT_EQ(separationKey("PUCKMAN.ZIP"), "puckman");
    EXPECT_EQ(separationKey("abc.old.zip"), "abc.old");
    EXPECT_EQ(separationKey("Folder"), "folder");
    Folders f;
    // Both paths are missing here and the ROM folder's message wins: it is checked before the
    // list.
    EXPECT_EQ(listRomFolder(f.lists.filePath("none"), f.lists.filePath("none")).statusText,
              "ROMs folder is not found.");
    EXPECT_EQ(listRomFolder(f.roms.path(), f.lists.filePath("none")).statusText, "listfull.txt file is not found.");
    QList<SeparationRow> rows = romlist(f.roms.path());
    EXPECT_EQ(separateRoms(fake, rows, f.roms.path(), f.listfull, f.lists.filePath("none")).statusText,
              "Move folder is not found.");
    QList<SeparationRow> none;
    EXPECT_EQ(separateRoms(fake, none, f.roms.path(), f.listfull, f.moved.path()).statusText, "No Separating file.");
    // The list went away after the listing: nothing moves.
    const SeparationResult r = separateRoms(fake, rows, f.roms.path(), f.lists.filePath("gone.txt"), f.moved.path());
    EXPECT_EQ(r.statusText, "listfull.txt file is not found.");
    EXPECT_TRUE(r.shouldBeep());
    EXPECT_TRUE(QFile::exists(f.roms.filePath("junk")));
}

TEST(RomSeparation, MovesUnsupportedEntriesAndNeverReplaces) {
    FakePlatform fake;
    Folders f;
    QList<SeparationRow> rows = romlist(f.roms.path());
    const SeparationResult r = separateRoms(fake, rows, f.roms.path(), f.listfull, f.moved.path());
    // A refused entry does not make the run fail: ok says that the separation was carried out, and
    // the failed count tells the rest.
    ASSERT_TRUE(r.ok);
    // The refused move (dup.zip) is counted apart, not as moved.
    EXPECT_EQ(r.statusText, "8 ROMs ( Support: 2 / Moved: 5 / Failed: 1 )");
    EXPECT_EQ(r.support + r.moved + r.failed, r.total);
    EXPECT_EQ(r.failed, 1);
    for (const SeparationRow& row : rows) {
        const bool supported = row.romname == "PUCKMAN.ZIP" || row.romname == "pacman";
        const char* status = supported ? "Support" : row.romname == "dup.zip" ? "Not moved" : "Moved";
        EXPECT_EQ(row.status, status) << row.romname.toStdString();
        // An entry is still in the source exactly when it is supported or was refused. The path
        // uses nativeName because the decoded name of the e9 entry need not give its bytes back.
        EXPECT_EQ(existsNoFollow(f.romBytes() + '/' + row.nativeName), supported || row.romname == "dup.zip")
            << row.romname.toStdString();
    }
    EXPECT_EQ(readFile(f.moved.filePath("junk/inner/file.bin")), "a folder moved whole");
    EXPECT_TRUE(existsNoFollow(f.movedBytes() + "/caf\xe9.zip"));
    EXPECT_TRUE(QFileInfo(f.moved.filePath("link.zip")).isSymLink());
    // The destination's entry is kept, and so is the source's.
    EXPECT_EQ(readFile(f.moved.filePath("dup.zip")), "already there");
    EXPECT_EQ(readFile(f.roms.filePath("dup.zip")), "keep me");
    ASSERT_EQ(fake.logLines.size(), 1);
    EXPECT_TRUE(fake.logLines[0].contains("dup.zip")) << fake.logLines[0].toStdString();

    // A second run re-decides every row; the moved entries stay where they
    // are, and nothing is counted as moved that did not move.
    const SeparationResult again = separateRoms(fake, rows, f.roms.path(), f.listfull, f.moved.path());
    EXPECT_EQ(again.statusText, "8 ROMs ( Support: 2 / Moved: 0 / Failed: 6 )");
    EXPECT_EQ(readFile(f.moved.filePath("junk/inner/file.bin")), "a folder moved whole");
}

TEST(RomSeparation, MovesAcrossFileSystemsByCopying) {
    // A rename cannot cross from one file system to another, so entries bound for /dev/shm have to
    // be copied and then removed from the source. Where that folder is absent or not writable, the
    // test is skipped.
    if (!QFileInfo("/dev/shm").isWritable()) GTEST_SKIP() << "no second file system";
    FakePlatform fake;
    Folders f;
    QTemporaryDir other(QStringLiteral("/dev/shm/vorlane-sep-XXXXXX"));
    ASSERT_TRUE(other.isValid());
    writeFile(other.filePath("dup.zip"), "already there");
    QList<SeparationRow> rows = romlist(f.roms.path());
    const SeparationResult r = separateRoms(fake, rows, f.roms.path(), f.listfull, other.path());
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(readFile(other.filePath("junk/inner/file.bin")), "a folder moved whole");
    EXPECT_FALSE(QFileInfo::exists(f.roms.filePath("junk")));
    EXPECT_TRUE(QFileInfo(other.filePath("link.zip")).isSymLink());
    // symLinkTarget gives an absolute path worked out from the link's own folder, so this result
    // means that the link kept its relative text target.bin and now points into the new folder.
    EXPECT_EQ(QFileInfo(other.filePath("link.zip")).symLinkTarget(), other.filePath("target.bin"));
    EXPECT_EQ(readFile(other.filePath("dup.zip")), "already there");
    EXPECT_EQ(readFile(f.roms.filePath("dup.zip")), "keep me");
    // No temporary copy is left beside the moved entries.
    EXPECT_TRUE(QDir(other.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .filter(QStringLiteral(".vorlane-partial"))
                    .isEmpty());
}

TEST(RomSeparation, ACopyThatFailsMidwayLeavesNothingUnderTheFinalName) {
    FakePlatform fake;
    FullFileSystem fs(64 * 1024);
    if (!fs.available()) GTEST_SKIP() << fs.skipReason().toStdString();
    fs.fill();
    QTemporaryDir roms;
    // 512 KB against a file system of 64 KB that is already filled: the copy must run out of
    // space, and the source has to stay whole.
    writeFile(roms.filePath("big.zip"), QByteArray(512 * 1024, 'b'));
    QTemporaryDir lists;
    const QString listfull = writeFile(lists.filePath("listfull.txt"), kListfull);
    QList<SeparationRow> rows = romlist(roms.path());
    const SeparationResult r = separateRoms(fake, rows, roms.path(), listfull, fs.path());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.statusText, "1 ROMs ( Support: 0 / Moved: 0 / Failed: 1 )");
    EXPECT_EQ(rows[0].status, "Not moved");
    EXPECT_EQ(rows[0].moveError, "No space left on device");
    EXPECT_EQ(readFile(roms.filePath("big.zip")).size(), 512 * 1024);
    // Hidden names are listed too, so a partial copy left behind would show up beside the filler.
    EXPECT_EQ(QDir(fs.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{".filler"});
}

TEST(RomSeparation, UnfinishedCopiesOfAStoppedSeparationAreRemovedAtTheNextRun) {
    FakePlatform fake;
    Folders f;
    // The pid of a process that is gone.
    QProcess gone;
    gone.start("/bin/sh", {"-c", "echo $$"});
    ASSERT_TRUE(gone.waitForFinished());
    const QByteArray dead = gone.readAllStandardOutput().trimmed();
    // A running Vorlane program (its command name says so) and another program.
    QFile::link("/bin/sleep", f.lists.filePath("vorlane-sleeper"));
    QProcess vorlane, other;
    vorlane.start(f.lists.filePath("vorlane-sleeper"), {"60"});
    other.start("/bin/sleep", {"60"});
    ASSERT_TRUE(vorlane.waitForStarted() && other.waitForStarted());
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    // A name counts as an unfinished copy when .vorlane-partial- is followed by a pid, a number
    // and the entry's name, with dashes between. It is removed when the pid is dead, is this
    // process's own or belongs to another program; the copy of a running Vorlane program stays.
    // The last two names lack these parts and stay too.
    const struct {
        QByteArray name;
        bool removed;
    } cases[] = {
        {".vorlane-partial-" + dead + "-0-pacman.zip", true},
        {".vorlane-partial-" + dead + "-1-junk", true},  // a folder's copy
        {".vorlane-partial-" + self + "-0-abc.zip", true},
        {".vorlane-partial-" + QByteArray::number(other.processId()) + "-0-abc.zip", true},
        {".vorlane-partial-" + QByteArray::number(vorlane.processId()) + "-0-abc.zip", false},
        {".vorlane-partial-notes.txt", false},
        {".vorlane-partial-" + dead + "-x", false},
    };
    // One leftover is a plain file; the others become folders with a nested file, so the removal
    // has to work on whole trees.
    writeFile(f.moved.filePath(QString::fromLatin1(cases[0].name)), "a file's copy");
    for (const auto& c : cases)
        if (&c != &cases[0]) writeFile(f.moved.filePath(QString::fromLatin1(c.name) + "/inner/part.bin"), "part");

    QList<SeparationRow> rows = romlist(f.roms.path());
    // The last argument asks for a dry run, which must neither remove leftovers nor warn about
    // them.
    const SeparationResult dry = separateRoms(fake, rows, f.roms.path(), f.listfull, f.moved.path(), true);
    EXPECT_TRUE(dry.warnings.filter("unfinished copy").isEmpty());
    for (const auto& c : cases) EXPECT_TRUE(QFileInfo::exists(f.moved.filePath(QString::fromLatin1(c.name))));

    const SeparationResult r = separateRoms(fake, rows, f.roms.path(), f.listfull, f.moved.path());
    ASSERT_TRUE(r.ok) << r.statusText.toStdString();
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_NE(QFileInfo::exists(f.moved.filePath(name)), c.removed) << c.name.constData();
        EXPECT_EQ(r.warnings.contains(SeparationText::leftoverRemoved(name, f.moved.path())), c.removed)
            << c.name.constData();
    }
    EXPECT_EQ(r.warnings.filter("unfinished copy").size(), 4) << r.warnings.join('\n').toStdString();
    EXPECT_EQ(SeparationText::leftoverRemoved(".vorlane-partial-7-0-a.zip", "/m"),
              "Removed .vorlane-partial-7-0-a.zip from /m: an unfinished copy left by a separation that was stopped.");
    vorlane.kill();
    other.kill();
    vorlane.waitForFinished();
    other.waitForFinished();
}

TEST(RomSeparation, AListWithoutSetNamesMovesNothing) {
    FakePlatform fake;
    // The same list in UTF-16: the bytes are copied while the string lives.
    const QString realList = QStringLiteral("Name:             Description:\npacman            \"Pac-Man\"\n");
    // A list that would support pacman, turned into bytes that no longer hold the name in one
    // piece: in UTF-16 a zero byte stands between its letters.
    const QByteArray utf16(reinterpret_cast<const char*>(realList.utf16()), realList.size() * 2);
    const QByteArray lists[] = {
        "", "x", "\n", utf16, "Name:             Description:\n", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"};
    for (const QByteArray& list : lists) {
        Folders f;
        writeFile(f.listfull, list);
        QList<SeparationRow> rows = romlist(f.roms.path());
        const SeparationResult r = separateRoms(fake, rows, f.roms.path(), f.listfull, f.moved.path());
        EXPECT_FALSE(r.ok) << list.toHex().toStdString();
        EXPECT_TRUE(r.shouldBeep());
        EXPECT_EQ(r.statusText, "The listfull file holds no set names; nothing was moved.");
        EXPECT_EQ(romlist(f.roms.path()).size(), 8);
        EXPECT_EQ(QDir(f.moved.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"dup.zip"});
    }
}

TEST(RomSeparation, ListfullLinesTakeAnyBlanksAndNameTheLinesThatAreNotSets) {
    const struct {
        QByteArray list;
        QStringList names;
        QList<qsizetype> unread;  // line numbers
    } cases[] = {
        {kListfull, {"puckman", "pacman", "abc"}, {}},
        {"Name:\tDescription:\npuckman\t\"PuckMan\"\npacman\t\t\"Pac-Man\"\n", {"puckman", "pacman"}, {}},
        {"Name:  Description:\r\n  puckman \t \"PuckMan\" \r\n\r\n\t\r\n\tpacman\t\"Pac \"Man\"\"\r\n",
         {"puckman", "pacman"},
         {}},
        {"puckman \"PuckMan\"\npacman\npac man \"Pac\"\n\"x\" \"y\"\ncaf\xc3\xa9 \"Cafe\"\nabc \"open\nabc\"x\"\nq "
         "\"\"",
         {"puckman", "q"},
         {2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        const ListfullSets sets = readListfullSets(c.list);
        EXPECT_EQ(sets.names, c.names) << c.list.toStdString();
        QList<qsizetype> unread;
        for (const ListfullSets::UnreadLine& line : sets.unread) unread << line.number;
        EXPECT_EQ(unread, c.unread) << c.list.toStdString();
        // Header and blank lines fall in neither group, so they do not water down the share of
        // unreadable lines.
        EXPECT_EQ(sets.setLines, sets.names.size() + sets.unread.size());
    }
    EXPECT_EQ(readListfullSets("x\n\tpac man \"Pac\"\r\n").unread.value(1).text, "\tpac man \"Pac\"");
}

TEST(RomSeparation, AListWithTabsOrCrLfKeepsItsSets) {
    FakePlatform fake;
    // Eleven blanks become one tab: puckman, which has exactly eleven, keeps a tab alone, while
    // pacman keeps a tab and one blank and abc a tab and four. The fourth list starts its later
    // lines with a blank and a tab and so ends in a line of blanks, which must bring no warning.
    const QByteArray lists[] = {
        kListfull,
        QByteArray(kListfull).replace("           ", "\t"),
        QByteArray(kListfull).replace("           ", "\t").replace("\n", "\r\n"),
        QByteArray(kListfull).replace("\n", "\n \t").replace("  \"", "\t \""),
    };
    for (const QByteArray& list : lists) {
        Folders f;
        writeFile(f.listfull, list);
        QList<SeparationRow> rows = romlist(f.roms.path());
        const SeparationResult r = separateRoms(fake, rows, f.roms.path(), f.listfull, f.moved.path(), true);
        // In a dry run dup.zip counts as moved, since the destination's entry is not taken into
        // account: 6 here, against 5 moved and 1 failed in a real run.
        EXPECT_EQ(r.statusText, "8 ROMs ( Support: 2 / Moved: 6 )") << list.toStdString();
        EXPECT_EQ(r.warnings, QStringList{}) << list.toStdString();
    }
}

TEST(RomSeparation, AListWhoseLinesMostlyDoNotReadMovesNothing) {
    FakePlatform fake;
    // Without the header there are three lines and two of them lack a description. 2 of 3 is more
    // than half, so the whole list is refused.
    QByteArray mostlyBad = "Name:             Description:\npuckman           \"PuckMan\"\npacman\nabc\n";
    QByteArray fewBad = kListfull + "junk line\n";
    QByteArray manyBad = kListfull;
    for (int i = 0; i < 25; ++i) manyBad += "junk\n";
    // These 30 and the 3 sets of the base list make 33 good lines against 25 bad ones, under half
    // of 58, so the list is used. The first 20 bad lines are named one by one and the other 5
    // summed up in one more warning, which gives the limit of 21 below.
    for (int i = 0; i < 30; ++i) manyBad += "set" + QByteArray::number(i) + " \"Set\"\n";
    const struct {
        QByteArray list;
        QString status;
        QStringList warnings;  // the first and the last
    } cases[] = {
        {mostlyBad,
         "Most lines of the listfull file (2 of 3) are not a set name and its description; nothing was moved.",
         {"listfull.txt line 3 is not a set name and its description: pacman",
          "listfull.txt line 4 is not a set name and its description: abc"}},
        {fewBad,
         "8 ROMs ( Support: 2 / Moved: 5 / Failed: 1 )",
         {"listfull.txt line 5 is not a set name and its description: junk line",
          "listfull.txt line 5 is not a set name and its description: junk line"}},
        {manyBad,
         "8 ROMs ( Support: 2 / Moved: 5 / Failed: 1 )",
         {"listfull.txt line 5 is not a set name and its description: junk",
          "listfull.txt: 5 more lines are not a set name and its description"}},
    };
    for (const auto& c : cases) {
        Folders f;
        writeFile(f.listfull, c.list);
        QList<SeparationRow> rows = romlist(f.roms.path());
        const SeparationResult r = separateRoms(fake, rows, f.roms.path(), f.listfull, f.moved.path());
        EXPECT_EQ(r.statusText, c.status);
        ASSERT_FALSE(r.warnings.isEmpty());
        EXPECT_EQ(r.warnings.first(), c.warnings.first());
        EXPECT_EQ(r.warnings.last(), c.warnings.last());
        EXPECT_LE(r.warnings.size(), 21);
        EXPECT_EQ(QFile::exists(f.roms.filePath("junk")), !r.ok);
    }
    // The tool says why on stderr and exits 1.
    Folders f;
    writeFile(f.listfull, mostlyBad);
    const ToolRun run = runToolProgram({"separate-roms", f.listfull, f.roms.path(), f.moved.path()});
    EXPECT_EQ(run.status, 1);
    // The tool prints the warnings in order and then the status, each on its own line. The first
    // case can supply the full text because its list has just two bad lines.
    EXPECT_EQ(run.err, QString(cases[0].warnings.join('\n') + '\n' + cases[0].status + '\n'));
    EXPECT_TRUE(QFile::exists(f.roms.filePath("junk")));
}

TEST(RomSeparationTool, DryRunPrintsEveryDecisionAndMovesNothing) {
    Folders f;
    QProcess tool;
    tool.start(toolPath(), {"separate-roms", f.listfull, f.roms.path(), f.moved.path(), "--dry-run"});
    ASSERT_TRUE(tool.waitForFinished(20000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split('\n');
    // The output ends in a line feed, so split leaves an empty last piece. The summary comes off
    // next, and what remains is sorted so that the order of the folder does not matter.
    ASSERT_EQ(lines.takeLast(), "");
    EXPECT_EQ(lines.takeLast(), "8 ROMs ( Support: 2 / Moved: 6 )");
    lines.sort();
    // The e9 byte cannot be decoded and is printed as the replacement character, ef bf bd in
    // UTF-8.
    EXPECT_EQ(lines, (QStringList{"PUCKMAN.ZIP\tSupport", "abc.old.zip\tMoved",
                                  QString::fromUtf8("caf\xef\xbf\xbd.zip\tMoved"), "dup.zip\tMoved", "junk\tMoved",
                                  "link.zip\tMoved", "pacman\tSupport", "target.bin\tMoved"}));
    EXPECT_TRUE(QFile::exists(f.roms.filePath("junk")));
}

TEST(RomSeparationTool, FileNamesArePrintedWithTheirControlCharactersAsEscapes) {
    TempDir roms, moved, lists;
    const QString listfull = writeFile(lists.filePath("listfull.txt"), kListfull);
    // The name holds an escape character with [2J, a terminal's clear-screen sequence, and a bell.
    // Printed raw they would act on the terminal; in the expected output \x1b and \x07 are four
    // plain characters each, while the printable [2J stays as it is.
    writeRawName(QFile::encodeName(roms.path()) + "/evil\x1b[2J\x07.zip");
    const ToolRun r = runToolProgram({"separate-roms", listfull, roms.path(), moved.path(), "--dry-run"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "evil\\x1b[2J\\x07.zip\tMoved\n1 ROMs ( Support: 0 / Moved: 1 )\n");
}
