/*
 * Turns the bytes of an icon or cursor file into one picture of a requested size. decodeIcon
 * checks the directory, picks the best matching entry, hands its bytes to the PNG or the bitmap
 * decoder, then scales the result and converts it to premultiplied ARGB. readIconFile adds the
 * file access and puts the path in front of error messages. Each refusal carries a null image and
 * a reason, and the decoders check sizes before they allocate or read pixels.
 */
#include "media/icon_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace vorlane {

namespace {

// The directory stores a side in one byte, with 0 for 256, so no entry can name a larger one. Both
// decoders hold the picture's own header to the same limit.
constexpr int kMaxIconSide = 256;
constexpr int kMaxEntries = 64;  // real files hold a handful of sizes
constexpr int kDirectoryHeader = 6;
constexpr int kDirectoryEntry = 16;
constexpr int kBitmapHeader = 40;

// The readers assemble values byte by byte, so neither the host's byte order nor alignment
// matters. They check no bounds; callers make sure the bytes exist.
quint16 readU16(const uchar* p) { return quint16(p[0] | (p[1] << 8)); }
quint32 readU32(const uchar* p) {
    // Widening before the shift keeps a top byte of 0x80 or more from overflowing a signed int.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}
qint32 readI32(const uchar* p) {
    const quint32 u = readU32(p);
    qint32 s = 0;
    // Copies the bit pattern unchanged, so 0xffffffff reads as -1 and negative sizes can be
    // recognised.
    std::memcpy(&s, &u, sizeof s);
    return s;
}
// PNG stores its numbers with the high byte first, unlike the icon directory and bitmaps.
quint32 readU32BigEndian(const uchar* p) {
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// One directory line. These values only serve to choose a picture and find its bytes; the decoders
// take size and depth from the picture's own header. Offset and size are 64-bit, so the range
// checks cannot wrap.
struct Entry {
    int width = 0, height = 0, bitCount = 0;
    qint64 offset = 0, size = 0;
};

DecodedIcon refused(const QString& why) { return {QImage(), why}; }

// A PNG picture inside the icon: its header's size is checked before the
// image reader sees it.
QImage decodePng(const QByteArray& data, QString* error) {
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    // 24 bytes cover the signature (8), the chunk's length and type (4 + 4), and the width and
    // height (4 + 4) read below.
    if (data.size() < 24 || std::memcmp(p + 12, "IHDR", 4) != 0) {
        *error = QStringLiteral("its PNG picture has no header");
        return {};
    }
    const quint32 w = readU32BigEndian(p + 16), h = readU32BigEndian(p + 20);
    if (w == 0 || h == 0 || w > quint32(kMaxIconSide) || h > quint32(kMaxIconSide)) {
        *error = QStringLiteral("its PNG picture is %1 x %2 pixels (at most %3)").arg(w).arg(h).arg(kMaxIconSide);
        return {};
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    QImage image;
    if (!reader.read(&image)) {
        *error = QStringLiteral("its PNG picture does not decode (%1)").arg(reader.errorString());
        return {};
    }
    return image;
}

// A device-independent bitmap: the colour rows (bottom-up) followed by the
// one-bit transparency mask; the header's height counts both.
QImage decodeBitmap(const QByteArray& data, QString* error) {
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qint64 n = data.size();
    if (n < kBitmapHeader) {
        *error = QStringLiteral("its bitmap header is cut short");
        return {};
    }
    const quint32 headerSize = readU32(p);
    const qint32 width = readI32(p + 4);
    const qint32 doubledHeight = readI32(p + 8);
    const int bitCount = readU16(p + 14);
    const quint32 compression = readU32(p + 16);
    const quint32 coloursUsed = readU32(p + 32);
    // Longer headers are accepted too, because the palette or pixels are located by this size and
    // not by the basic 40 bytes.
    if (headerSize < quint32(kBitmapHeader) || headerSize > quint32(n)) {
        *error = QStringLiteral("its bitmap header has a size of %1 bytes").arg(headerSize);
        return {};
    }
    // A 32 x 32 picture has 64 here. Negative heights, which mark top-down bitmaps, fail the next
    // check.
    const qint32 height = doubledHeight / 2;
    if (width <= 0 || width > kMaxIconSide || height <= 0 || height > kMaxIconSide) {
        *error = QStringLiteral("its bitmap is %1 x %2 pixels (at most %3)").arg(width).arg(height).arg(kMaxIconSide);
        return {};
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) {
        *error = QStringLiteral("its bitmap has %1 bits a pixel").arg(bitCount);
        return {};
    }
    // Uncompressed only; 32-bit pictures may name their (standard) masks.
    if (compression != 0 && !(compression == 3 && bitCount == 32)) {
        *error = QStringLiteral("its bitmap is compressed (method %1)").arg(compression);
        return {};
    }
    // A colour count of 0 means the full palette: 16 entries at 4 bits, 256 at 8. Depths above 8
    // have no palette here, whatever the header says.
    const qint64 paletteSize = bitCount <= 8 ? (coloursUsed ? qint64(coloursUsed) : qint64(1) << bitCount) : 0;
    if (paletteSize > (qint64(1) << bitCount) && bitCount <= 8) {
        *error = QStringLiteral("its bitmap names %1 palette colours").arg(coloursUsed);
        return {};
    }
    // Rows are padded to whole 32-bit words. At 17 pixels and 4 bits, 68 bits take three words, so
    // a colour row has 12 bytes and a mask row 4.
    const qint64 colourStride = ((qint64(width) * bitCount + 31) / 32) * 4;
    const qint64 maskStride = ((qint64(width) + 31) / 32) * 4;
    const qint64 paletteAt = headerSize;
    // Bit-field masks (three words) follow the basic header; the pixels are
    // read as the usual blue, green, red, alpha bytes.
    const qint64 masksSize = compression == 3 && headerSize == quint32(kBitmapHeader) ? 12 : 0;
    const qint64 pixelsAt = paletteAt + paletteSize * 4 + masksSize;
    const qint64 maskAt = pixelsAt + colourStride * height;
    // For 16 x 16 at 32 bits with a basic header, pixels start at 40, the mask at 40 + 1024 =
    // 1064, and the data must reach 1128 to include the mask. Only 32-bit pictures may lack it, as
    // they can carry alpha.
    const bool hasMask = maskAt + maskStride * height <= n;
    if (maskAt > n || (!hasMask && bitCount != 32)) {
        *error = QStringLiteral("its bitmap's pixels reach past the end of the file");
        return {};
    }
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) {
        *error = QStringLiteral("there is no memory for its picture");
        return {};
    }
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Output row 0 comes from the last stored row. The end check above bounds every read in
        // this loop, the palette included, since it lies before the pixels.
        const uchar* row = p + pixelsAt + colourStride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb c = 0;
            if (bitCount == 32) {
                const uchar* px = row + x * 4;
                c = qRgba(px[2], px[1], px[0], px[3]);
                anyAlpha = anyAlpha || px[3] != 0;
            } else if (bitCount == 24) {
                const uchar* px = row + x * 3;
                c = qRgb(px[2], px[1], px[0]);
            } else {
                const int perByte = 8 / bitCount;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0; at 1 bit, x = 3 shifts by 4.
                const int shift = (perByte - 1 - x % perByte) * bitCount;
                const int index = (row[x / perByte] >> shift) & ((1 << bitCount) - 1);
                // An index beyond a shortened palette keeps c at 0 and reads nothing; the mask
                // pass then makes it opaque black or transparent.
                if (index < paletteSize) {
                    const uchar* entry = p + paletteAt + index * 4;
                    c = qRgb(entry[2], entry[1], entry[0]);
                }
            }
            out[x] = c;
        }
    }
    // The mask gives the transparency of pictures without an alpha channel
    // (and of 32-bit ones whose alpha is all zero).
    if (hasMask && (bitCount != 32 || !anyAlpha)) {
        for (int y = 0; y < height; ++y) {
            const uchar* row = p + maskAt + maskStride * (height - 1 - y);
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const bool transparent = (row[x / 8] >> (7 - x % 8)) & 1;
                // Setting the alpha byte matters for 32-bit pictures with zero alpha, which would
                // otherwise stay invisible.
                out[x] = transparent ? qRgba(0, 0, 0, 0) : (out[x] | 0xff000000u);
            }
        }
    } else if (bitCount == 32 && !anyAlpha) {
        // With neither alpha nor mask to go by, the picture is taken as fully opaque.
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    return image;
}

}  // namespace

DecodedIcon decodeIcon(const QByteArray& bytes, int side) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 n = bytes.size();
    if (n > kMaxIconFileBytes) return refused(QStringLiteral("the file is larger than 1 MB"));
    if (n < kDirectoryHeader) return refused(QStringLiteral("the file is too short for an icon"));
    // The first word must be 0; the second is 1 for icons and 2 for cursors.
    if (readU16(p) != 0 || (readU16(p + 2) != 1 && readU16(p + 2) != 2))
        return refused(QStringLiteral("the file is not an icon file"));
    const int count = readU16(p + 4);
    if (count == 0) return refused(QStringLiteral("the icon file holds no picture"));
    if (count > kMaxEntries) return refused(QStringLiteral("the icon file announces %1 pictures").arg(count));
    // Pictures may not overlap the directory: with three entries, data starts at 6 + 3 * 16 = 54
    // at the earliest.
    const qint64 dataStart = kDirectoryHeader + qint64(count) * kDirectoryEntry;
    if (dataStart > n)
        return refused(QStringLiteral("the icon file's directory of %1 pictures is cut short").arg(count));
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        const uchar* e = p + kDirectoryHeader + i * kDirectoryEntry;
        Entry entry;
        entry.width = e[0] ? e[0] : 256;
        entry.height = e[1] ? e[1] : 256;
        entry.bitCount = readU16(e + 6);
        entry.size = readU32(e + 8);
        entry.offset = readU32(e + 12);
        // One bad entry refuses the whole file, even if another would have been chosen. The offset
        // is compared with n first, so n - offset is not negative in the last test.
        if (entry.size == 0 || entry.offset < dataStart || entry.offset > n || entry.size > n - entry.offset)
            return refused(QStringLiteral("picture %1 of the icon file lies outside the file (%2 bytes at %3)")
                               .arg(i + 1)
                               .arg(entry.size)
                               .arg(entry.offset));
        entries.push_back(entry);
    }
    // The smallest picture at least `side` large (the most colours among
    // equals), else the largest.
    auto better = [side](const Entry& a, const Entry& b) {
        const int sa = std::max(a.width, a.height), sb = std::max(b.width, b.height);
        const bool fitsA = sa >= side, fitsB = sb >= side;
        if (fitsA != fitsB) return fitsA;
        if (sa != sb) return fitsA ? sa < sb : sa > sb;
        return a.bitCount > b.bitCount;
    };
    // There is at least one entry, since a count of 0 was refused above. Full ties go to the
    // earlier entry.
    const Entry chosen = *std::min_element(entries.begin(), entries.end(), better);
    const QByteArray data = bytes.mid(chosen.offset, chosen.size);
    QString why;
    static constexpr std::array<uchar, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const bool png = data.size() >= 8 && std::memcmp(data.constData(), kPngSignature.data(), 8) == 0;
    QImage image = png ? decodePng(data, &why) : decodeBitmap(data, &why);
    if (image.isNull()) return refused(QStringLiteral("the icon file's picture is refused: %1").arg(why));
    // The aspect ratio is kept, so a 32 x 16 picture asked for at 64 becomes 64 x 32, not a
    // square.
    if (side > 0 && image.size() != QSize(side, side))
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return {image.convertToFormat(QImage::Format_ARGB32_Premultiplied), QString()};
}

DecodedIcon readIconFile(const QString& path, int side) {
    const QFileInfo info(path);
    if (!info.isFile()) return refused(QStringLiteral("%1 is not a file").arg(path));
    if (info.size() > kMaxIconFileBytes) return refused(QStringLiteral("%1 is larger than 1 MB").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refused(QStringLiteral("%1: %2").arg(path, file.errorString()));
    // Reading one byte beyond the limit lets decodeIcon still refuse a file that grew after the
    // size check, instead of decoding a cut-off part.
    DecodedIcon icon = decodeIcon(file.read(kMaxIconFileBytes + 1), side);
    if (!icon.error.isEmpty()) icon.error = QStringLiteral("%1: %2").arg(path, icon.error);
    return icon;
}

}  // namespace vorlane
