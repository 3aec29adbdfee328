/*
 * Checks how the platform layer copes with full disks, symbolic links, files cut short while
 * mapped and property lists nested too deep, and how it escapes or refuses text that a terminal or
 * a file name cannot carry. The full-disk tests look at the old content and at the folder listing,
 * because a leftover temporary is a failure too. Property lists of an exact depth are built in
 * memory by nestedXml and nestedBinary, which lets the cases sit right at kPlistMaxNesting and one
 * past it. Questions to the user go to NullPlatform or FakePlatform, so no desktop is needed.
 */
#include "platform/bundle.h"
#include "platform/fake_platform.h"
#include "platform/files.h"
#include "platform/kept_results.h"
#include "platform/null_platform.h"
#include "platform/plist_reader.h"
#include "platform/terminal_text.h"
#include "platform/tool_verbs.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>

using namespace vorlane;

namespace {

// The plist element around the body does not count as a level: kPlistMaxNesting arrays inside it
// are still accepted below.
QByteArray xmlPlist(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">" +
           body + "</plist>\n";
}

// All opening tags come first and then all closing tags, so a depth of 2 gives an array that holds
// one empty array.
QByteArray nestedXml(int depth) {
    return xmlPlist(QByteArray("<array>").repeated(depth) + QByteArray("</array>").repeated(depth));
}

// A binary property list of `depth` arrays, each holding the next (object i
// holds object i + 1; the last is empty, or holds object 0 with `cycle`).
QByteArray nestedBinary(int depth, bool cycle = false) {
    QByteArray b = "bplist00";
    // Appends the lowest `width` bytes of v with the most significant first, the byte order of the
    // format; putBig(258, 4) appends 00 00 01 02.
    auto putBig = [&b](quint64 v, int width) {
        for (int k = width - 1; k >= 0; --k) b += char((v >> (8 * k)) & 0xff);
    };
    std::vector<quint64> offsets;
    for (int i = 0; i < depth; ++i) {
        // Offsets count from the start of the data, header included, so the first object is at 8.
        // Each array with an entry takes 5 bytes, a marker and a 4-byte reference, which puts the
        // next one at 13.
        offsets.push_back(quint64(b.size()));
        const bool last = i == depth - 1;
        if (last && !cycle) {
            // The high half of the marker says array and the low half is the number of entries: A0
            // is empty, A1 holds one.
            b += char(0xA0);
        } else {
            b += char(0xA1);
            putBig(last ? 0 : quint64(i + 1), 4);
        }
    }
    // The offset table starts right after the last object. For a depth of 3 without a cycle the
    // objects are at 8, 13 and 18, and the table begins at 19.
    const quint64 table = quint64(b.size());
    for (quint64 o : offsets) putBig(o, 4);
    // The trailer is 32 bytes long and has to be the very end of the data, where a reader looks
    // for it: 6 bytes of zeros, two sizes of one byte, then three numbers of 8 bytes.
    b += QByteArray(6, '\0');
    b += char(4);  // offset size
    b += char(4);  // reference size
    putBig(quint64(depth), 8);
    putBig(0, 8);  // the top object
    putBig(table, 8);
    return b;
}

}  // namespace

TEST(Files, AtomicWriteReplacesWholeAndMapReadsBack) {
    QTemporaryDir d;
    const QString p = d.filePath("out.txt");
    ASSERT_TRUE(writeFileAtomically(p, "first"));
    // The second write meets an existing file, so this covers replacing as well as creating.
    ASSERT_TRUE(writeFileAtomically(p, "second"));
    MappedFile m(p);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m.view(), "second");
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files).size(), 1);  // no temporary left
    QString err;
    EXPECT_FALSE(writeFileAtomically(d.filePath("no/such/folder/x"), "x", &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(MappedFile(d.filePath("missing")).ok());
    EXPECT_FALSE(MappedFile(d.path()).ok());
    test::writeFile(d.filePath("empty"), "");
    // An empty file is a good map of no bytes, unlike a missing file or a folder, which are not
    // ok.
    MappedFile e(d.filePath("empty"));
    EXPECT_TRUE(e.ok());
    EXPECT_EQ(e.size(), 0u);
}

TEST(Files, AMapOfAFileThatBecomesShorterReadsZerosAndIsNotIntact) {
    test::TempDir d;
    QByteArray bytes(64 * 1024, '\0');
    // The content is letters without a single zero byte, so a zero found in the view later must
    // come from beyond the new end of the file.
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char('a' + i % 26);
    const QString p = test::writeFile(d.filePath("list.xml"), bytes);
    MappedFile cut(p);
    ASSERT_TRUE(cut.ok());
    EXPECT_TRUE(cut.intact());
    // Rewritten while it is mapped (`> list.xml`): a page and a bit remain.
    ASSERT_EQ(::truncate(QFile::encodeName(p).constData(), 5000), 0);
    // Every byte is read without the program ending: what remains is the
    // file's, beyond it the map reads zeros.
    std::string_view view = cut.view();
    // The new end, 5000, lies in the second page of 4096 bytes. The first page is still wholly the
    // file's, and from 8192 on no page has file content behind it; touching such a page normally
    // raises SIGBUS. The rest of the second page is left unchecked.
    EXPECT_EQ(view.substr(0, 4096), std::string_view(bytes.constData(), 4096));
    EXPECT_EQ(std::count(view.begin() + 8192, view.end(), '\0'), qsizetype(view.size() - 8192));
    EXPECT_FALSE(cut.intact());
    // A later map of the shorter file is whole again.
    MappedFile again(p);
    // The size is taken when the map is made: the new map has 5000 bytes, while the old view kept
    // its full length.
    EXPECT_EQ(again.size(), 5000u);
    EXPECT_EQ(std::count(again.view().begin(), again.view().end(), '\0'), 0);
    EXPECT_TRUE(again.intact());
}

TEST(Files, InputsLargerThanTheirLimitAreRefusedUnread) {
    test::TempDir d;
    // A sparse file of 4 GB takes no room and would take 4 GB of memory.
    const QString p = d.filePath("sparse");
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The cast comes before the shift because 4 << 30 does not fit in an int.
    ASSERT_TRUE(f.resize(qint64(4) << 30));
    f.close();
    MappedFile map(p, 256 * InputLimit::kMiB);
    EXPECT_FALSE(map.ok());
    // The message counts a MB as 2^20 bytes, so 2^32 bytes read as 4096.0 MB.
    EXPECT_EQ(map.errorString(), "File too large (4096.0 MB; at most 256 MB)");
    QString why;
    EXPECT_FALSE(readWholeFile(p, 64 * InputLimit::kMiB, &why));
    EXPECT_EQ(why, "File too large (4096.0 MB; at most 64 MB)");
    // At the limit, and without one, the file is read.
    const QString small = test::writeFile(d.filePath("small"), "12345");
    // The limit is inclusive: 5 bytes pass a limit of 5 and fail one of 4. A limit of -1 means
    // none.
    EXPECT_EQ(readWholeFile(small, 5).value_or("refused"), "12345");
    EXPECT_EQ(readWholeFile(small, -1).value_or("refused"), "12345");
    EXPECT_FALSE(readWholeFile(small, 4, &why));
    EXPECT_TRUE(MappedFile(small, 5).ok());
    // A folder is refused for what it is, not for its size.
    EXPECT_FALSE(readWholeFile(d.path(), 5, &why));
    EXPECT_EQ(why, "Is a directory");
}

TEST(Plist, RoundTripAndDamage) {
    QTemporaryDir d;
    QVariantMap m{
        {"CFBundleExecutable", "mameosx"}, {"count", qint64(3)}, {"on", true}, {"list", QVariantList{"a", 1.5}}};
    ASSERT_TRUE(writePlistFile(d.filePath("a.plist"), m));
    auto back = readPlistFile(d.filePath("a.plist"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->toMap().value("CFBundleExecutable").toString(), "mameosx");
    EXPECT_EQ(back->toMap().value("count").toLongLong(), 3);
    EXPECT_EQ(back->toMap().value("list").toList().value(1).toDouble(), 1.5);
    // The text ends inside an open dictionary; the entry read so far must not come back as a
    // partial result.
    test::writeFile(d.filePath("bad.plist"), "<plist><dict><key>x</key>");
    QString err;
    EXPECT_FALSE(readPlistFile(d.filePath("bad.plist"), &err).has_value());
    EXPECT_FALSE(readPlistData({}).has_value());
}

TEST(Plist, NestingIsCheckedBeforeTheParserSeesIt) {
    struct Case {
        const char* name;
        QByteArray data;
        bool refused;
    };
    // The 40 array tags in the comment and the 40 dict tags in the CDATA section are more than the
    // limit allows, but they are text. The real containers go two deep, so a check that merely
    // counts tags in the bytes would refuse this wrongly.
    const QByteArray commented =
        xmlPlist("<array><!-- " + QByteArray("<array>").repeated(40) + " --><string><![CDATA[" +
                 QByteArray("<dict>").repeated(40) + "]]></string><string>a &lt;array&gt;</string><array/></array>");
    // The limit is tried from both sides in both formats. The thousand arrays side by side show
    // that a closed array lowers the depth again. The binary cut to 20 bytes keeps its three
    // objects and the first byte of the table, but has no trailer.
    const Case cases[] = {
        {"xml 200,000 deep", nestedXml(200000), true},
        {"xml at the limit", nestedXml(kPlistMaxNesting), false},
        {"xml one past the limit", nestedXml(kPlistMaxNesting + 1), true},
        {"xml dictionaries past the limit",
         xmlPlist(QByteArray("<dict><key>k</key>").repeated(kPlistMaxNesting + 1) +
                  QByteArray("</dict>").repeated(kPlistMaxNesting + 1)),
         true},
        {"xml many empty arrays side by side", xmlPlist("<array>" + QByteArray("<array/>").repeated(1000) + "</array>"),
         false},
        {"xml tags in comments and CDATA", commented, false},
        {"binary 200,000 deep", nestedBinary(200000), true},
        {"binary at the limit", nestedBinary(kPlistMaxNesting), false},
        {"binary one past the limit", nestedBinary(kPlistMaxNesting + 1), true},
        {"binary that holds itself", nestedBinary(3, true), true},
        {"binary cut short", nestedBinary(3).left(20), true},
    };
    for (const Case& c : cases) {
        // An empty text means that the structure is acceptable.
        const QString problem = plistStructureProblem(c.data);
        EXPECT_EQ(!problem.isEmpty(), c.refused) << c.name << ": " << problem.toStdString();
        QString error;
        const auto read = readPlistData(c.data, &error);
        EXPECT_EQ(!read.has_value(), c.refused) << c.name;
        // The same words from both functions show that readPlistData refused because of the
        // structure check, not because the parser failed later.
        if (c.refused) { EXPECT_EQ(error, problem) << c.name; }
    }
    EXPECT_TRUE(plistStructureProblem(nestedXml(200000)).contains(QStringLiteral("more than 32 levels")));
}

TEST(Plist, WritesWhatXmlCannotHoldAsTheReplacementCharacter) {
    // Escape, NUL, bell, a lone surrogate and U+FFFF are not allowed in XML 1.0, not even as
    // character references. Tab, newline, the accented letter and the emoji are allowed; the emoji
    // is a valid surrogate pair in the string and must not be taken for two lone halves.
    const QString bad = QStringLiteral("a\x1b[2Jb") + QChar(0) + QChar(0x07) + QChar(0xD800) + QChar(0xFFFF) +
                        QStringLiteral("\t\n\u00e9\U0001F600");
    const QByteArray xml = plistXml(QVariantMap{{QStringLiteral("key\x01"), bad}});
    // A separate XML reader walks the whole output first, so that a lenient property-list reader
    // cannot hide malformed text.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << xml.toStdString();
    const auto back = readPlistData(xml);
    ASSERT_TRUE(back);
    const QString r = QString(QChar::ReplacementCharacter);
    // Each bad character becomes one replacement character. The printable rest of the escape
    // sequence, [2J, stays, and the four bad characters in a row give four replacements.
    EXPECT_EQ(
        back->toMap().value(QStringLiteral("key") + r).toString(),
        QStringLiteral("a") + r + QStringLiteral("[2Jb") + r + r + r + r + QStringLiteral("\t\n\u00e9\U0001F600"));
}

TEST(Bundle, ExecutableNamedByInfoPlist) {
    QTemporaryDir d;
    const QString app = d.filePath("MAME OS X.app");
    QDir().mkpath(app + "/Contents/MacOS");
    writePlistFile(app + "/Contents/Info.plist", QVariantMap{{"CFBundleExecutable", "MAME OS X"}});
    EXPECT_EQ(bundleExecutable(app), "");  // executable missing
    const QString exe = test::writeFile(app + "/Contents/MacOS/MAME OS X", "#!/bin/sh\n");
    QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
    EXPECT_EQ(bundleExecutable(app), exe);
    EXPECT_EQ(bundleExecutable(exe), exe);  // a plain executable answers itself
    // The executable is still in its folder, but without Info.plist nothing names it, and it is
    // not guessed.
    QFile::remove(app + "/Contents/Info.plist");
    EXPECT_EQ(bundleExecutable(app), "");
    EXPECT_EQ(bundleExecutable(d.filePath("none")), "");
}

namespace {

QStringList allEntries(const QString& folder) {
    // Hidden and system entries are listed too, so that a temporary with a leading dot or a FIFO
    // cannot go unnoticed. Subfolders are left out.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

struct FullDiskCase {
    // Becomes the last part of the test's name, where GoogleTest does not accept blanks or
    // punctuation.
    const char* name;
    qint64 budget;  // bytes that still fit
    // Makes the sync fail although the data was written.
    bool failSync;
    qint64 size;  // bytes written
};

class AtomicWriteOnFullDisk : public ::testing::TestWithParam<FullDiskCase> {};

}  // namespace

TEST_P(AtomicWriteOnFullDisk, FailsWithTheReasonAndKeepsThePreviousFile) {
    const FullDiskCase c = GetParam();
    QTemporaryDir d;
    const QString p = d.filePath("Vorlane.xml");
    // The old file is made of p and the new data of n, so a mixture of the two could not pass for
    // the previous content.
    const QByteArray previous(10244, 'p');
    ASSERT_TRUE(writeFileAtomically(p, previous));
    QString err;
    {
        // The seam is set up after the previous file is written and limited to this block, so the
        // shortage applies to the one write under test.
        test::FullDiskSeam seam(c.budget, c.failSync);
        EXPECT_FALSE(writeFileAtomically(p, QByteArray(c.size, 'n'), &err));
    }
    EXPECT_EQ(err, "No space left on device");
    EXPECT_EQ(test::readFile(p), previous);
    EXPECT_EQ(allEntries(d.path()), QStringList{"Vorlane.xml"});
}

// The budgets stop the write at the start, partway, and one byte before the end: 16383 of 16384.
// In the last case 1048576 bytes of room are plenty for 13769, so the sync alone fails; a writer
// that ignored its result would replace the good file.
INSTANTIATE_TEST_SUITE_P(Files, AtomicWriteOnFullDisk,
                         ::testing::Values(FullDiskCase{"NothingFits", 0, false, 100},
                                           FullDiskCase{"FourKiBOfThirteen", 4096, false, 13769},
                                           FullDiskCase{"AllButTheLastByte", 16383, false, 16384},
                                           FullDiskCase{"WritesFitButFsyncFails", 1 << 20, true, 13769}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Files, AtomicWriteOnARealFullFileSystemFailsAndKeepsThePreviousFile) {
    test::FullFileSystem fs(4096);
    // Not every machine lets a test have a small file system of its own; there the test is
    // skipped, not failed.
    if (!fs.available()) GTEST_SKIP() << fs.skipReason().toStdString();
    const QByteArray previous(10244, 'p');
    // The previous file has to be put in place before the rest of the room is filled.
    fs.putFile("Vorlane.xml", previous);
    fs.fill();
    for (qint64 size : {qint64(13769), qint64(1 << 20)}) {
        QString err;
        EXPECT_FALSE(writeFileAtomically(fs.filePath("Vorlane.xml"), QByteArray(size, 'n'), &err)) << size;
        EXPECT_EQ(err, "No space left on device") << size;
        EXPECT_EQ(test::readFile(fs.filePath("Vorlane.xml")), previous) << size;
    }
    // What fits in the room left is written.
    EXPECT_TRUE(writeFileAtomically(fs.filePath("Vorlane.xml"), "small"));
    EXPECT_EQ(test::readFile(fs.filePath("Vorlane.xml")), "small");
    // The filler and the target are the only entries, so neither failed attempt left a temporary
    // behind to take up room.
    EXPECT_EQ(allEntries(fs.path()), (QStringList{".filler", "Vorlane.xml"}));
}

TEST(Files, StreamingWriterShowsNothingUntilCommitAndKeepsModeAndLinks) {
    QTemporaryDir d;
    const QString p = d.filePath("target.sh");
    ASSERT_TRUE(writeFileAtomically(p, "old"));
    ASSERT_TRUE(QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::link(p, d.filePath("link.sh")));
    {
        // The writer gets the path of the link. A rename onto that path would put a regular file
        // in the link's place, so the writer has to work on the file the link leads to.
        AtomicFileWriter w(d.filePath("link.sh"));
        ASSERT_TRUE(w.open());
        ASSERT_TRUE(w.write("ne"));
        ASSERT_TRUE(w.write(QByteArray("w")));
        EXPECT_EQ(test::readFile(p), "old");
        // Unnamed until it is whole: a kill now leaves nothing behind.
        EXPECT_EQ(allEntries(d.path()), (QStringList{"link.sh", "target.sh"}));
        ASSERT_TRUE(w.commit());
    }
    EXPECT_EQ(test::readFile(p), "new");
    EXPECT_TRUE(QFileInfo(d.filePath("link.sh")).isSymLink());
    // The new content arrives in a new file, so the execute permission has to be carried over from
    // the one it replaces.
    EXPECT_TRUE(QFileInfo(p).permissions() & QFile::ExeOwner);
    {
        AtomicFileWriter w(p);
        ASSERT_TRUE(w.open());
        ASSERT_TRUE(w.write("abandoned"));
    }  // destroyed without commit
    EXPECT_EQ(test::readFile(p), "new");
    EXPECT_EQ(allEntries(d.path()), (QStringList{"link.sh", "target.sh"}));
    // Constructing a writer on a folder reports nothing yet; open() is what refuses it.
    AtomicFileWriter folder(d.path());
    EXPECT_FALSE(folder.open());
    EXPECT_EQ(folder.errorString(), "Is a directory");
    // What is no regular file (a FIFO here; a device such as /dev/full the
    // same) is never replaced by one.
    const QString fifo = d.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString err;
    EXPECT_FALSE(writeFileAtomically(fifo, "data", &err));
    EXPECT_EQ(err, "Not a regular file");
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

TEST(Files, AWriteThroughAChainOfLinksReplacesTheFileAtItsEnd) {
    struct Link {
        const char* name;
        const char* target;  // "@" stands for the temporary folder
    };
    const struct {
        const char* name;
        // A relative target counts from the folder of its link, not from where the chain began: l1
        // leads to sub/l2, whose ../l3 is the l3 in the top folder, which leads to file.
        std::vector<Link> links;  // the written path is the first link
        const char* file;         // where the data ends up; nullptr: refused
    } cases[] = {
        {"relative links", {{"l1", "l2"}, {"l2", "file"}}, "file"},
        {"an absolute link into another folder",
         {{"l1", "@/sub/l2"}, {"sub/l2", "file"}, {"sub/file", nullptr}},
         "sub/file"},
        {"three links and ..", {{"l1", "sub/l2"}, {"sub/l2", "../l3"}, {"l3", "file"}}, "file"},
        {"a chain to nothing yet", {{"l1", "l2"}, {"l2", "sub/new"}}, "sub/new"},
        {"a loop", {{"l1", "l2"}, {"l2", "l1"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir d;
        ASSERT_TRUE(QDir(d.path()).mkdir("sub"));
        test::writeFile(d.filePath("file"), "old");
        for (const Link& link : c.links) {
            // An entry without a target is a regular file to be created, not a link.
            if (!link.target) {
                test::writeFile(d.filePath(link.name), "old");
                continue;
            }
            const QString target = QString::fromUtf8(link.target).replace("@", d.path());
            ASSERT_EQ(
                ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(d.filePath(link.name)).constData()),
                0);
        }
        QString error;
        // A chain that ends at a missing file is still followed, and the file is created there; a
        // loop has no end, so the write fails.
        const bool written = writeFileAtomically(d.filePath(c.links[0].name), "new", &error);
        EXPECT_EQ(written, c.file != nullptr) << error.toStdString();
        if (c.file) EXPECT_EQ(test::readFile(d.filePath(c.file)), "new");
        else EXPECT_EQ(error, "Too many levels of symbolic links");
        // Every link is still the link it was.
        for (const Link& link : c.links) {
            if (!link.target) continue;
            const QString target = QString::fromUtf8(link.target).replace("@", d.path());
            char read[4096];
            // readlink does not end its result with a zero byte, so n is the length. A failure
            // becomes an empty text, which cannot equal a target.
            const ssize_t n = ::readlink(QFile::encodeName(d.filePath(link.name)).constData(), read, sizeof read);
            EXPECT_EQ(QByteArray(read, n < 0 ? 0 : n), QFile::encodeName(target)) << link.name;
        }
        // When the chain ends elsewhere or loops, the top folder's file must be untouched.
        // Resolving sub/l2's target against the wrong folder would overwrite it.
        if (!c.file || std::string_view(c.file) != "file") { EXPECT_EQ(test::readFile(d.filePath("file")), "old"); }
    }
}

namespace {

// The pages of mapped files this process holds in memory, in KiB.
qint64 residentFileKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // The line has the form "RssFile:  1234 kB". Dropping the 8 characters of the label and
    // trimming leaves the number as the first word; -1 says that the figure is not to be had.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssFile:")) return line.mid(8).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

}  // namespace

TEST(Files, AMappedFileGivesBackThePagesAReaderIsDoneWith) {
    QTemporaryDir d;
    QByteArray bytes(16 << 20, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char('a' + i % 26);
    const QString path = test::writeFile(d.filePath("big.dat"), bytes);
    MappedFile file(path);
    ASSERT_TRUE(file.ok());
    // Measured once the file is mapped but before it is read, so the difference later comes from
    // the pages the loop touches.
    const qint64 before = residentFileKiB();
    ASSERT_GE(before, 0) << "no RssFile in /proc/self/status";
    std::size_t sum = 0;
    // One byte in every 4096 is enough to bring its page into memory. The sum goes into the
    // failure message, which keeps the reads in use.
    for (std::size_t i = 0; i < file.size(); i += 4096) sum += std::size_t(file.data()[i]);
    const qint64 touched = residentFileKiB();
    // The whole file is 16384 KiB; 15360 leaves 1 MiB of slack for pages that do not show in the
    // count.
    EXPECT_GE(touched - before, 15 << 10) << sum;
    // Giving back the first 12 MiB leaves 4 MiB in memory; the bound of 5 MiB allows the same
    // slack again.
    file.releaseBefore(12 << 20);
    EXPECT_LE(residentFileKiB() - before, 5 << 10);
    // The bytes read the same, those given back included.
    EXPECT_EQ(file.view(), std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

TEST(NullPlatform, AnswersTheFirstButtonCancelsPanelsAndOpensNothing) {
    NullPlatform null(false);
    AlertRequest question;
    question.message = "Sure?";
    question.buttons = {"Yes", "No"};
    // The answer is the index of the first button whatever the question, so without a user the
    // first button is the one that takes effect.
    EXPECT_EQ(null.runAlert(question), 0);
    EXPECT_FALSE(null.presentError("Broken", "Really"));
    EXPECT_TRUE(null.runOpenPanel({}).isEmpty());
    EXPECT_TRUE(null.runSavePanel({}).isEmpty());
    EXPECT_FALSE(null.openUrl(QUrl("https://example.org/")));
    EXPECT_FALSE(null.openFile("/tmp"));
    EXPECT_FALSE(null.showInFileManager("/tmp"));
    null.noteRecentDocument("/tmp/a.xml");
    EXPECT_TRUE(null.recentDocuments().isEmpty());
}

TEST(NullPlatform, WritesErrorsAndLogLinesToStderrOnlyWhenAsked) {
    testing::internal::CaptureStderr();
    NullPlatform(false).presentError("Quiet", "here");
    NullPlatform(false).systemLog("quiet line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    NullPlatform loggingPlatform;
    Platform& logging = loggingPlatform;
    logging.presentError("Broken", "Really");
    // Without a second text the dash between the two is left out as well.
    logging.presentError("Alone");
    logging.systemLog("a line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Broken - Really\nAlone\na line\n");
}

TEST(ConfirmRemovingSelection, BeepsAsksAndTakesRemoveForYes) {
    FakePlatform fake;
    // The answers are button indexes used up in order: 0 is Remove and gives true, 1 is Cancel and
    // gives false. The order of the buttons checked below is therefore part of the meaning.
    fake.alertAnswers = {0, 1};
    EXPECT_TRUE(confirmRemovingSelection(fake));
    EXPECT_FALSE(confirmRemovingSelection(fake));
    EXPECT_EQ(fake.beeps, 2);
    ASSERT_EQ(fake.alerts.size(), 2);
    EXPECT_EQ(fake.alerts[0].style, AlertStyle::Warning);
    EXPECT_EQ(fake.alerts[0].message, "Remove selected data?");
    EXPECT_EQ(fake.alerts[0].informative, "If you stop processing, please choose Cancel.");
    EXPECT_EQ(fake.alerts[0].buttons, (QStringList{"Remove", "Cancel"}));
}

TEST(TerminalText, ControlCharactersAndOverridesBecomeEscapes) {
    using namespace std::string_view_literals;
    const struct {
        // The length is part of the view, so the NUL inside one of the cases does not end the
        // text.
        std::string_view text;
        // Tab, CR and LF turn into one blank each, so CR LF gives two blanks and the result stays
        // on one line.
        const char* line;   // escapedLine
        // Tabs and line ends survive here, but a CR without an LF becomes an LF, since a terminal
        // would go back and overwrite the line.
        const char* lines;  // escapedLines
    } cases[] = {
        {"Red \x1b[31mtext\x1b[0m"sv, "Red \\x1b[31mtext\\x1b[0m", "Red \\x1b[31mtext\\x1b[0m"},
        {"bell\x07 nul\0 del\x7f"sv, "bell\\x07 nul\\x00 del\\x7f", "bell\\x07 nul\\x00 del\\x7f"},
        {"tab\there\r\nnext\rlast\n"sv, "tab here  next last ", "tab\there\r\nnext\nlast\n"},
        {"\r"sv, " ", "\n"},
        // C1 controls (U+009B: a terminal's CSI) and the bidirectional
        // overrides; the neighbouring characters stay as they are.
        {"\xc2\x9b"
         "2J \xc2\xa0 \xe2\x80\xae \xe2\x81\xa6 \xe2\x80\xaf \xc3\xa9"sv,
         "\\x9b2J \xc2\xa0 \\u202e \\u2066 \xe2\x80\xaf \xc3\xa9",
         "\\x9b2J \xc2\xa0 \\u202e \\u2066 \xe2\x80\xaf \xc3\xa9"},
        // A sequence cut short by the end of the text is copied.
        {"cut \xe2\x80"sv, "cut \xe2\x80", "cut \xe2\x80"},
        {""sv, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapedLine(c.text), QByteArray(c.line)) << c.line;
        EXPECT_EQ(escapedLines(c.text), QByteArray(c.lines)) << c.lines;
        const QString decoded = QString::fromUtf8(c.text.data(), qsizetype(c.text.size()));
        // The QString form is compared where decoding loses nothing. The sequence cut short
        // decodes to U+FFFD, so its bytes cannot come back and the case is left out.
        if (decoded.toUtf8() == QByteArrayView(c.text.data(), qsizetype(c.text.size()))) {
            EXPECT_EQ(escapedLine(decoded), QByteArray(c.line)) << c.line;
        }
    }
}

TEST(ToolArguments, ArgumentsThatAreNoValidTextInTheLocaleAreRefused) {
    const VerbSyntax syntax{"check", "check FILE", 0, 1, false, "takes one FILE", {"--file"}};
    const struct {
        const char* bytes;
        // Every byte that is not part of valid UTF-8 is shown as \x and two digits, while the
        // readable characters around it stay.
        const char* refusedAs;  // nullptr: taken, as the same bytes
    } cases[] = {
        {"plain.xml", nullptr},
        {"caf\xc3\xa9 \xf0\x9f\x98\x80.xml", nullptr},
        {"\xef\xbf\xbd.xml", nullptr},  // U+FFFD itself is text
        {"in\xff.xml", "in\\xff.xml"},
        {"\xe9t\xe9", "\\xe9t\\xe9"},                  // Latin-1
        {"over\xc0\xaf", "over\\xc0\\xaf"},            // an overlong "/"
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"cut\xe2\x82", "cut\\xe2\\x82"},              // a sequence cut short
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // above U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const QString argument = toolArgument(c.bytes);
        // The same text is tried as a plain argument and as the value of --file, since both can
        // name a file.
        for (const QStringList& args : {QStringList{argument}, QStringList{"--file=" + argument}}) {
            QString errText;
            QTextStream err(&errText);
            const auto parsed = parseToolArgs(syntax, args, err);
            // The stream buffers its output, so errText is complete only after the flush.
            err.flush();
            EXPECT_EQ(parsed.has_value(), !c.refusedAs);
            if (c.refusedAs) {
                EXPECT_EQ(errText, QStringLiteral("vorlane-tool check: %1%2 cannot name a file exactly: it is not "
                                                  "valid in the locale's encoding (UTF-8)\n")
                                       .arg(args[0].startsWith("--") ? "--file=" : "", QString::fromUtf8(c.refusedAs)));
            } else {
                // An accepted argument has to turn back into the very bytes that were given, or
                // another file would be opened. A U+FFFD typed by the user passes, so that
                // character alone must not count as a sign of failed decoding.
                EXPECT_EQ(QFile::encodeName(argument), QByteArray(c.bytes));
            }
        }
    }
}

TEST(KeptResults, KeepTheFileNamesEarlierRunsWroteAndWriteSetsSorted) {
    // Names of files earlier versions wrote (the digits from Python's
    // hashlib): results kept before must still be found.
    EXPECT_EQ(keptResultFile("/data", QLatin1String("playable"), "MAME v0.251 (unknown)", "/roms"),
              "/data/playable/2925c2bd26c8d328.json");
    // The kind of result becomes the folder, while the version and the ROM folder do not show in
    // the path as text.
    EXPECT_EQ(keptResultFile("/data", QLatin1String("software-audit"), "0.251", "/home/user/ROMs folder"),
              "/data/software-audit/5c969e4cd0a8eae7.json");
    // A set has no fixed order; sorting makes equal sets write equal files.
    const QJsonArray written = sortedJsonArray({"zelda", "smb", "metroid"});
    EXPECT_EQ(written, QJsonArray::fromStringList({"metroid", "smb", "zelda"}));
    EXPECT_EQ(stringSetFromJson(written), (QSet<QString>{"smb", "zelda", "metroid"}));
    // A value that is no list reads as an empty set, not as an error.
    EXPECT_TRUE(stringSetFromJson(QJsonValue("not a list")).isEmpty());
}
