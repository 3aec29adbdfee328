// Reading icon files (good ones of every picture kind, and files whose
// directory or pictures lie about their sizes) and the game table's icons
// decoded in the background.

#include "media/game_icons.h"
#include "media/icon_file.h"
#include "test_support.h"
#include "zip_fixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using namespace vorlane;

namespace {

// Builds icon files in memory, byte by byte, and gives them to the decoder, then puts such files
// into temporary folders and an archive for GameIcons to find. iconFile() writes the directory and
// bitmap() or pngPicture() the pictures; many hostile cases take the good redSquareIcon() and
// spoil one field. GameIcons decodes in the background, so its tests wait for folderListed, ask
// for an icon to set off the work, and poll until the picture or a count shows the result.
void putU16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void putU32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// An icon file of the given pictures, each entry pointing at its data.
QByteArray iconFile(const QList<QByteArray>& pictures, int side = 32, int bitCount = 32) {
    // A header of 6 bytes and 16 bytes per entry, zeroed, so only the fields that matter are
    // written below. With one picture its data starts at byte 22, an offset the hostile cases rely
    // on.
    QByteArray file(6 + 16 * pictures.size(), '\0');
    putU16(file, 2, 1);
    putU16(file, 4, quint16(pictures.size()));
    for (int i = 0; i < pictures.size(); ++i) {
        const int e = 6 + 16 * i;
        // One byte holds the side, so 256 is stored as 0, which is how the format writes it. All
        // entries get the same side; a test with mixed sizes has to patch them.
        file[e] = char(side & 0xff);
        file[e + 1] = char(side & 0xff);
        putU16(file, e + 4, 1);
        putU16(file, e + 6, quint16(bitCount));
        putU32(file, e + 8, quint32(pictures[i].size()));
        // The offset is the file's size so far, so it must be written before the picture is
        // appended.
        putU32(file, e + 12, quint32(file.size()));
        file += pictures[i];
    }
    return file;
}

// A bitmap picture: `pixel(x, y)` gives 0xAARRGGBB (32 bits) or a palette
// index (8 bits, palette of red, green, blue); `masked(x, y)` the mask bit.
template <typename Pixel, typename Mask> QByteArray bitmap(int side, int bitCount, Pixel pixel, Mask masked) {
    const int palette = bitCount == 8 ? 256 : 0;
    // Rows are padded to whole groups of 32 bits. A side of 16 at 8 bits gives 16 bytes per colour
    // row, and its mask row of 16 bits grows to 4 bytes.
    const int colourStride = ((side * bitCount + 31) / 32) * 4;
    const int maskStride = ((side + 31) / 32) * 4;
    QByteArray b(40 + palette * 4 + (colourStride + maskStride) * side, '\0');
    putU32(b, 0, 40);
    putU32(b, 4, quint32(side));
    // The height in an icon's bitmap header counts the colour rows and the mask rows together,
    // hence twice the side.
    putU32(b, 8, quint32(side * 2));
    putU16(b, 12, 1);
    putU16(b, 14, quint16(bitCount));
    const QRgb colours[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    // Without a palette the loop must not run: at 32 bits the bytes from 40 on are already pixels.
    // Palette entries are stored blue, green, red.
    for (int i = 0; i < 3 && palette; ++i) {
        b[40 + i * 4] = char(qBlue(colours[i]));
        b[40 + i * 4 + 1] = char(qGreen(colours[i]));
        b[40 + i * 4 + 2] = char(qRed(colours[i]));
    }
    const int pixels = 40 + palette * 4, mask = pixels + colourStride * side;
    for (int y = 0; y < side; ++y) {
        // The picture's top row is stored last: for a side of 32, y = 0 goes to row 31. The mask
        // uses the same order.
        const int row = side - 1 - y;  // bottom-up
        for (int x = 0; x < side; ++x) {
            const quint32 v = pixel(x, y);
            // Written little-endian, 0xAARRGGBB lands as blue, green, red, alpha, the order that a
            // 32-bit bitmap uses.
            if (bitCount == 32) putU32(b, pixels + row * colourStride + x * 4, v);
            else b[pixels + row * colourStride + x] = char(v);
            // A set bit means transparent, and the leftmost pixel is the highest bit: x = 10 is
            // bit 0x20 of the row's second byte.
            if (masked(x, y))
                b[mask + row * maskStride + x / 8] = char(b[mask + row * maskStride + x / 8] | (0x80 >> (x % 8)));
        }
    }
    return b;
}

QByteArray pngPicture(int w, int h, QColor colour) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// The good file that the hostile cases start from: opaque red with an empty mask, 22 + 40 + (128 +
// 4) * 32 = 4286 bytes in all.
QByteArray redSquareIcon() {
    return iconFile({bitmap(
        32, 32, [](int, int) { return 0xffff0000u; }, [](int, int) { return false; })});
}

// --- good files ----------------------------------------------------------

TEST(IconFile, ThirtyTwoBitBitmapKeepsItsColoursAndAlpha) {
    // Left half opaque red, right half fully transparent.
    const QByteArray file = iconFile({bitmap(
        32, 32, [](int x, int) { return x < 16 ? 0xffff0000u : 0x00000000u; }, [](int, int) { return false; })});
    const DecodedIcon icon = decodeIcon(file, 32);
    ASSERT_TRUE(icon.error.isEmpty()) << icon.error.toStdString();
    ASSERT_EQ(icon.image.size(), QSize(32, 32));
    // x = 3 lies in the red half and x = 28 in the transparent one, both well away from the border
    // at 16.
    EXPECT_EQ(icon.image.pixel(3, 10), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(icon.image.pixel(28, 10)), 0);
}

TEST(IconFile, PaletteBitmapTakesItsTransparencyFromTheMask) {
    // Top rows green, the rest blue; the bottom-right quarter masked out.
    const QByteArray file =
        iconFile({bitmap(
                     16, 8, [](int, int y) { return y < 4 ? 1u : 2u; }, [](int x, int y) { return x >= 8 && y >= 8; })},
                 16, 8);
    const DecodedIcon icon = decodeIcon(file, 16);
    ASSERT_TRUE(icon.error.isEmpty()) << icon.error.toStdString();
    EXPECT_EQ(icon.image.pixel(2, 1), qRgb(0, 255, 0));
    EXPECT_EQ(icon.image.pixel(2, 12), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(icon.image.pixel(12, 12)), 0);
    // This pixel is in the right half but above the masked quarter, so it shows that the mask is
    // applied by row as well as by column.
    EXPECT_EQ(qAlpha(icon.image.pixel(12, 2)), 255);
}

TEST(IconFile, ChoosesThePictureNearestTheSideAndScalesIt) {
    // A 16 px blue PNG and a 48 px yellow PNG: 16 wants the first, 32 the
    // second reduced, 64 the largest there is.
    const QByteArray file = iconFile({pngPicture(16, 16, Qt::blue), pngPicture(48, 48, Qt::yellow)});
    QByteArray entries = file;
    // iconFile() wrote 32 as the side of both entries. The first entry starts at byte 6 and the
    // second at 22, each with width and height in its first two bytes.
    entries[6] = 16, entries[7] = 16, entries[22] = 48, entries[23] = 48;
    EXPECT_EQ(decodeIcon(entries, 16).image.pixel(8, 8), QColor(Qt::blue).rgb());
    // Both pictures are 16 pixels away from 32, and the larger one is expected to win.
    const DecodedIcon mid = decodeIcon(entries, 32);
    EXPECT_EQ(mid.image.size(), QSize(32, 32));
    EXPECT_EQ(mid.image.pixel(16, 16), QColor(Qt::yellow).rgb());
    EXPECT_EQ(decodeIcon(entries, 64).image.pixel(30, 30), QColor(Qt::yellow).rgb());
}

// --- hostile files -------------------------------------------------------

struct HostileCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; each file is
    // built only when its case runs.
    QByteArray (*make)();
};

QByteArray withEntry(int field, quint32 value) {
    QByteArray f = redSquareIcon();
    // The field is an offset within the first entry: 8 is the picture's size and 12 its position,
    // so 12 writes to bytes 18 to 21 of the file.
    putU32(f, 6 + field, value);
    return f;
}
// Changes one field of the bitmap header, which starts at byte 22. The bit count at 14 is only 16
// bits wide; writing 32 would also overwrite half of the compression field at 16.
QByteArray withBitmapField(int at, quint32 value, bool sixteenBits = false) {
    QByteArray f = redSquareIcon();
    if (sixteenBits) putU16(f, 22 + at, quint16(value));
    else putU32(f, 22 + at, value);
    return f;
}
QByteArray pngOfSide(int side) {
    QByteArray png = pngPicture(4, 4, Qt::red);
    // A PNG's width follows 8 bytes of signature and 8 of chunk length and type, so it is at 16
    // and the height at 20, both big-endian. The picture itself stays at 4 x 4.
    qToBigEndian(quint32(side), png.data() + 16);
    qToBigEndian(quint32(side), png.data() + 20);
    return iconFile({png});
}

// Each entry breaks a rule that a reader could miss. The "taller" one, for example, announces a
// height of 256, which is 128 rows of colour and mask, where only 32 are stored.
const HostileCase kHostileCases[] = {
    {"empty file", [] { return QByteArray(); }},
    {"not an icon", [] { return QByteArray("GIF89a\x01\x00\x01\x00", 10); }},
    {"no pictures", [] { return iconFile({}); }},
    {"directory announces 65535 pictures",
     [] {
         QByteArray f = redSquareIcon();
         // 65535 entries would need 6 + 65535 * 16 = 1048566 bytes of directory in a file of 4286.
         putU16(f, 4, 0xffff);
         return f;
     }},
    {"directory cut short",
     [] {
         QByteArray f = redSquareIcon();
         // Three entries end at byte 54, but the file stops at 30, in the middle of the second
         // one.
         putU16(f, 4, 3);
         return f.left(30);
     }},
    {"picture beyond the end", [] { return withEntry(12, 0x7ffffff0u); }},
    {"picture size past the end", [] { return withEntry(8, 0xfffffff0u); }},
    {"picture of zero bytes", [] { return withEntry(8, 0); }},
    {"picture inside the directory", [] { return withEntry(12, 2); }},
    {"offset and size wrapping around",
     [] {
         // In 32 bits 0xffffff00 + 0x200 wraps to 0x100, which lies inside the file, so an end
         // computed in that width would look valid.
         QByteArray f = withEntry(12, 0xffffff00u);
         putU32(f, 6 + 8, 0x200u);
         return f;
     }},
    {"bitmap 100000 pixels wide", [] { return withBitmapField(4, 100000); }},
    {"bitmap of negative height", [] { return withBitmapField(8, quint32(-64)); }},
    {"bitmap header size past the picture", [] { return withBitmapField(0, 0x10000); }},
    {"bitmap of 7 bits a pixel", [] { return withBitmapField(14, 7, true); }},
    {"bitmap compressed", [] { return withBitmapField(16, 1); }},
    {"bitmap taller than its pixels", [] { return withBitmapField(8, 256); }},
    {"palette of a million colours",
     [] {
         QByteArray f = iconFile({bitmap(
                                     16, 8, [](int, int) { return 1u; }, [](int, int) { return false; })},
                                 16, 8);
         // The number of palette colours is at offset 32 of the bitmap header. A million entries
         // of 4 bytes would take 4 MB.
         putU32(f, 22 + 32, 1u << 20);
         return f;
     }},
    {"PNG of 20000 x 20000 pixels", [] { return pngOfSide(20000); }},
    {"PNG cut short",
     [] {
         QByteArray f = iconFile({pngPicture(32, 32, Qt::red)}).left(22 + 45);  // the header and a little
         // The entry's size is cut to match, so the directory agrees with the file and only the
         // PNG data itself shows that something is missing.
         putU32(f, 6 + 8, 45);
         return f;
     }},
    {"larger than 1 MB", [] { return redSquareIcon() + QByteArray(kMaxIconFileBytes, '\0'); }},
};

class HostileIconTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileIconTest, IsRefusedWithAReason) {
    // Refused means both a null image and a reason; the decoder has to report the bad file, not
    // crash on it or return a partial picture.
    const DecodedIcon icon = decodeIcon(GetParam().make(), 16);
    EXPECT_TRUE(icon.image.isNull());
    EXPECT_FALSE(icon.error.isEmpty());
}

// The case names contain spaces, which GoogleTest does not allow in test names, so they are
// converted first.
INSTANTIATE_TEST_SUITE_P(Icons, HostileIconTest, ::testing::ValuesIn(kHostileCases),
                         [](const auto& c) { return test::caseName(c.param.name); });

TEST(IconFile, OnlyRegularFilesAreRead) {
    test::TempDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.ico"));
    // Nobody opens the pipe for writing, so an ordinary blocking open for reading would hang the
    // test here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const DecodedIcon icon = readIconFile(fifo, 16);  // returns instead of waiting on the pipe
    EXPECT_TRUE(icon.image.isNull());
    EXPECT_TRUE(icon.error.contains(QStringLiteral("not a file")));
}

// --- the table's icons -----------------------------------------------------

bool waitForIcon(GameIcons& icons, const QString& set, const QString& parent) {
    // The first call asks for the icon and later ones look for the result. qRgb() has full alpha,
    // so a transparent blank does not match, and an icon that never comes gives false after 5 s.
    return QTest::qWaitFor([&] { return icons.iconImage(set, parent).pixel(8, 8) == qRgb(255, 0, 0); }, 5000);
}

TEST(GameIcons, DecodesInTheBackgroundWithTheParentsIconForAClone) {
    test::TempDir dir;
    test::writeFile(dir.filePath(QStringLiteral("pacman.ico")), redSquareIcon());
    test::writeFile(dir.filePath(QStringLiteral("Galaga.ICO")), redSquareIcon());
    ZipShelf shelf;
    GameIcons icons(shelf);
    // The spy is connected before setFolder(), so the signal cannot slip by however quickly the
    // listing is done.
    QSignalSpy listed(&icons, &GameIcons::folderListed);
    icons.setFolder(dir.path());
    // Before the folder's list is in: a blank of the icon size, at once.
    const QImage first = icons.iconImage(QStringLiteral("pacman"), QString());
    EXPECT_EQ(first.size(), QSize(16, 16));
    ASSERT_TRUE(listed.wait(5000));
    // The signal carries the number of icons found; the file ending in .ICO counts too.
    EXPECT_EQ(listed.first().first().toInt(), 2);
    EXPECT_TRUE(waitForIcon(icons, QStringLiteral("pacman"), QString()));
    EXPECT_TRUE(waitForIcon(icons, QStringLiteral("pacmanf"), QStringLiteral("pacman")));  // clone
    EXPECT_TRUE(waitForIcon(icons, QStringLiteral("galaga"), QString()));                  // any case
    // No file exists for this set or its parent, so the caller gets a transparent image of the
    // usual size and no null one.
    const QImage none = icons.iconImage(QStringLiteral("dkong"), QStringLiteral("dkong"));
    EXPECT_EQ(none.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(none.pixel(8, 8)), 0);
    EXPECT_EQ(icons.decodedCount(), 2);  // the clone shares its parent's
}

TEST(GameIcons, AHostileFileIsRefusedOnceAndShowsBlank) {
    test::TempDir dir;
    // The entry's position points far beyond the file's end, so the name is listed but its
    // decoding fails.
    test::writeFile(dir.filePath(QStringLiteral("bad.ico")), withEntry(12, 0x7ffffff0u));
    ZipShelf shelf;
    GameIcons icons(shelf);
    QSignalSpy listed(&icons, &GameIcons::folderListed);
    icons.setFolder(dir.path());
    ASSERT_TRUE(listed.wait(5000));
    // The result is not needed: the call is there to set off the decoding whose refusal is awaited
    // next.
    icons.iconImage(QStringLiteral("bad"), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return icons.refusedCount() == 1; }, 5000));
    EXPECT_TRUE(icons.lastError().contains(QStringLiteral("bad.ico")));
    EXPECT_EQ(qAlpha(icons.iconImage(QStringLiteral("bad"), QString()).pixel(8, 8)), 0);
    // A second attempt caused by the call above would have to finish and have its result delivered
    // before the count can prove that there was none.
    icons.waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(icons.refusedCount(), 1);  // not tried again
}

TEST(GameIcons, NoFolderOrAnEmptyOneShowsNoIconsAtAll) {
    test::TempDir dir;
    ZipShelf shelf;
    GameIcons icons(shelf);
    icons.setFolder(dir.filePath(QStringLiteral("missing")));
    // rowIcon() gives a null icon when there are no icons at all, unlike iconImage(), which the
    // other tests see return a blank of full size.
    EXPECT_TRUE(icons.rowIcon(QStringLiteral("pacman"), QString()).isNull());
    QSignalSpy listed(&icons, &GameIcons::folderListed);
    icons.setFolder(dir.path());
    ASSERT_TRUE(listed.wait(5000));
    EXPECT_TRUE(icons.rowIcon(QStringLiteral("pacman"), QString()).isNull());  // no column space taken
}

TEST(GameIcons, AnotherFolderDropsWhatTheFirstDecoded) {
    test::TempDir a, b;
    test::writeFile(a.filePath(QStringLiteral("pacman.ico")), redSquareIcon());
    ZipShelf shelf;
    GameIcons icons(shelf);
    QSignalSpy listed(&icons, &GameIcons::folderListed);
    icons.setFolder(a.path());
    ASSERT_TRUE(listed.wait(5000));
    ASSERT_TRUE(waitForIcon(icons, QStringLiteral("pacman"), QString()));
    icons.setFolder(b.path());
    // wait() looks for a new signal, so the one recorded for the first folder does not satisfy it.
    ASSERT_TRUE(listed.wait(5000));
    // The second folder is empty, so a picture here could only be one kept from the first.
    EXPECT_TRUE(icons.rowIcon(QStringLiteral("pacman"), QString()).isNull());
}

TEST(GameIcons, AnArchiveBesideTheFolderGivesWhatTheFolderLacks) {
    test::TempDir dir;
    const QString folder = dir.filePath(QStringLiteral("icons"));
    test::writeFile(folder + QStringLiteral("/pacman.ico"), redSquareIcon());
    ZipShelf shelf;
    // The archive's pacman.ico has no pictures and could not be shown, so a red pacman below
    // proves that the folder's file was used. 10 << 30 is 10737418240, beyond a 32-bit int, hence
    // the qint64.
    ASSERT_TRUE(
        test::writeZip(folder + QStringLiteral(".zip"), {{"pacman.ico", iconFile({})},  // the folder's comes first
                                                         {"galaga.ico", redSquareIcon()},
                                                         {"bomb.ico", "", qint64(10) << 30},
                                                         {"../dkong.ico", redSquareIcon()}}));
    GameIcons icons(shelf);
    QSignalSpy listed(&icons, &GameIcons::folderListed);
    icons.setFolder(folder);
    ASSERT_TRUE(listed.wait(5000));
    EXPECT_TRUE(waitForIcon(icons, QStringLiteral("pacman"), QString()));
    EXPECT_TRUE(waitForIcon(icons, QStringLiteral("galaga"), QString()));
    // A member announcing 10 GB is refused by its size; a name climbing out
    // of the archive names nothing.
    icons.iconImage(QStringLiteral("bomb"), QString());
    // Exactly one refusal also shows that the archive's unusable pacman.ico was not tried.
    ASSERT_TRUE(QTest::qWaitFor([&] { return icons.refusedCount() == 1; }, 5000));
    EXPECT_TRUE(icons.lastError().contains(QStringLiteral("bomb.ico")));
    // Starts as true, so the false expected below has to be set by rowIcon(): nothing is on its
    // way for this name.
    bool pending = true;
    icons.rowIcon(QStringLiteral("../dkong"), QString(), &pending);
    EXPECT_FALSE(pending);
    icons.rowIcon(QStringLiteral("dkong"), QString(), &pending);
    EXPECT_FALSE(pending);
    EXPECT_EQ(shelf.opens(), 1);  // the central directory read once
}

TEST(IconsFolder, BesideTheSnapshotsElseInTheEmulatorsFolder) {
    test::TempDir home;
    QDir(home.path()).mkpath(QStringLiteral(".mame/icons"));
    // Only "art" has an icons folder next to its snap folder; "other" has none and must fall back
    // to the one under .mame.
    QDir(home.path()).mkpath(QStringLiteral("art/icons"));
    QDir(home.path()).mkpath(QStringLiteral("art/snap"));
    QDir(home.path()).mkpath(QStringLiteral("other/snap"));
    // Both candidates exist here, so this checks which one comes first and not merely that one is
    // found.
    EXPECT_EQ(findIconsFolder(home.filePath(QStringLiteral("art/snap")), home.path()),
              home.filePath(QStringLiteral("art/icons")));
    EXPECT_EQ(findIconsFolder(home.filePath(QStringLiteral("other/snap")), home.path()),
              home.filePath(QStringLiteral(".mame/icons")));
    // With no snapshot folder and a home that does not exist, neither place can match and the
    // result is an empty string.
    EXPECT_EQ(findIconsFolder(QString(), home.filePath(QStringLiteral("nobody"))), QString());
}

}  // namespace
