#pragma once
// Zip archives made byte by byte for tests and benchmarks, so that an
// archive can say what a real one must not (a member named "../x.png", one
// announcing 10 GB) and a large archive is written quickly (stored members,
// streamed through the atomic writer).

#include "platform/files.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <array>
#include <vector>

namespace vorlane::test {

inline quint32 crc32Of(const QByteArray& data, quint32 crc = 0) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (char ch : data) crc = table[(crc ^ quint8(ch)) & 0xff] ^ (crc >> 8);
    return ~crc;
}

struct ZipMember {
    QByteArray name;
    QByteArray data;
    // When set, the central directory announces this many bytes once
    // inflated (a zip bomb's lie), as a deflated member.
    qint64 announcedSize = -1;
};

// Writes members one at a time and the central directory at the end.
class ZipWriter {
public:
    explicit ZipWriter(const QString& path) : m_file(path) { m_ok = m_file.open(); }

    void add(const ZipMember& m) {
        const bool lie = m.announcedSize >= 0;
        // A lying member is "deflated": an empty final stored block.
        const QByteArray body = lie ? QByteArray("\x01\x00\x00\xff\xff", 5) : m.data;
        const quint32 crc = crc32Of(lie ? QByteArray() : m.data);
        const bool zip64 = lie && m.announcedSize >= 0xffffffffLL;
        Entry e{m.name, crc, quint32(body.size()), lie ? m.announcedSize : m.data.size(), lie ? 8 : 0, m_offset, zip64};
        QByteArray h;
        put32(h, 0x04034b50);
        put16(h, 20);
        put16(h, 0);
        put16(h, quint16(e.method));
        put16(h, 0);
        put16(h, 0x21);
        put32(h, crc);
        put32(h, e.compressed);
        put32(h, zip64 ? 0xffffffffu : quint32(e.size));
        put16(h, quint16(m.name.size()));
        put16(h, 0);
        h += m.name;
        write(h);
        write(body);
        m_entries.push_back(e);
    }

    bool finish() {
        const quint32 start = m_offset;
        QByteArray cd;
        for (const Entry& e : m_entries) {
            put32(cd, 0x02014b50);
            put16(cd, 45);
            put16(cd, e.zip64 ? 45 : 20);
            put16(cd, 0);
            put16(cd, quint16(e.method));
            put16(cd, 0);
            put16(cd, 0x21);
            put32(cd, e.crc);
            put32(cd, e.compressed);
            put32(cd, e.zip64 ? 0xffffffffu : quint32(e.size));
            put16(cd, quint16(e.name.size()));
            put16(cd, e.zip64 ? 12 : 0);
            put16(cd, 0);
            put16(cd, 0);
            put16(cd, 0);
            put32(cd, 0);
            put32(cd, e.offset);
            cd += e.name;
            if (e.zip64) {
                put16(cd, 0x0001);
                put16(cd, 8);
                put64(cd, quint64(e.size));
            }
            if (cd.size() > (1 << 20)) {
                write(cd);
                cd.clear();
            }
        }
        write(cd);
        const quint32 size = m_offset - start;
        QByteArray end;
        put32(end, 0x06054b50);
        put16(end, 0);
        put16(end, 0);
        put16(end, quint16(m_entries.size()));
        put16(end, quint16(m_entries.size()));
        put32(end, size);
        put32(end, start);
        put16(end, 0);
        write(end);
        return m_ok && m_file.commit();
    }

private:
    struct Entry {
        QByteArray name;
        quint32 crc;
        quint32 compressed;
        qint64 size;
        int method;
        quint32 offset;
        bool zip64;
    };
    static void put16(QByteArray& b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); }
    static void put32(QByteArray& b, quint32 v) {
        put16(b, quint16(v & 0xffff));
        put16(b, quint16(v >> 16));
    }
    static void put64(QByteArray& b, quint64 v) {
        put32(b, quint32(v & 0xffffffffu));
        put32(b, quint32(v >> 32));
    }
    void write(const QByteArray& b) {
        m_ok = m_ok && m_file.write(b);
        m_offset += quint32(b.size());
    }

    AtomicFileWriter m_file;
    bool m_ok = false;
    quint32 m_offset = 0;
    std::vector<Entry> m_entries;
};

inline bool writeZip(const QString& path, const std::vector<ZipMember>& members) {
    ZipWriter w(path);
    for (const ZipMember& m : members) w.add(m);
    return w.finish();
}

// A PNG file that is little more than its header: a picture of `width` x `height`
// pixels as far as any reader can tell before decoding.
inline QByteArray pngHeaderOnly(quint32 width, quint32 height) {
    auto be32 = [](QByteArray& b, quint32 v) {
        for (int s = 24; s >= 0; s -= 8) b.append(char((v >> s) & 0xff));
    };
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr("IHDR");
    be32(ihdr, width);
    be32(ihdr, height);
    ihdr.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    be32(png, 13);
    png += ihdr;
    be32(png, crc32Of(ihdr));
    // One IDAT chunk holding an empty zlib stream: the header reads as a
    // whole picture, the pixels are never there.
    const QByteArray idat = QByteArray("IDAT") + QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    be32(png, 8);
    png += idat;
    be32(png, crc32Of(idat));
    be32(png, 0);
    png += "IEND";
    be32(png, crc32Of("IEND"));
    return png;
}

}  // namespace vorlane::test
