// The cache of the software lists: every list, item and part read from the
// hash folders, with the folders and the size and modification time of each
// file they held, so that a later read takes them from here as long as no
// file was changed, added or removed.
//
// The file is written as it is made, in one pass, and read the same way
// (native byte order, which the header records; 32-bit words):
//   header   magic "VRLNSWLC", format, byte-order mark
//   folders  count, strings
//   files    count, per file: path, size, seconds, nanoseconds (the last
//            three 64 bits, as two words)
//   problems count, strings
//   parts    count of part lists, per list: parts, per part: name,
//            interface, needs-disk, features, per feature: name, value
//   lists    count, per list: name, description, file path, items, then per
//            item: name, clone of, description, year, publisher, alt
//            title, usage, compatibility, support, part list; then the
//            items' positions in the order of their names
//   trailer  the size of all that comes before, the number of strings in it
//            and its checksum (64 bits each)
// A string is a word: the number of an earlier string (0 is the empty one),
// or, with the top bit set, the length in UTF-16 units of a new one whose
// units follow, padded to a whole word. So each distinct text is stored, and
// read into memory, once.
//
// The checksum is checked before anything is read, and every number and
// count against what the file holds before it is used: a damaged file fails
// a check, it is never trusted.

#include "platform/checksum.h"
#include "platform/files.h"
#include "software/software_list.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace vorlane {

namespace {

constexpr char kMagic[8] = {'V', 'R', 'L', 'N', 'S', 'W', 'L', 'C'};
constexpr quint32 kFormat = 1;
constexpr quint32 kByteOrder = 0x01020304;
constexpr size_t kHeaderSize = 16;
constexpr size_t kTrailerSize = 24;
constexpr quint32 kNewString = 0x80000000U;
constexpr quint32 kItemWords = 10;

class CacheWriter {
public:
    explicit CacheWriter(const QString& path) : m_file(path) { m_buffer.reserve(kFlushSize + 4096); }

    bool open() {
        if (!m_file.open()) return false;
        raw(kMagic, 8);
        word(kFormat);
        word(kByteOrder);
        return true;
    }
    void word(quint32 v) { raw(&v, 4); }
    void wide(qint64 v) {
        word(quint32(quint64(v) & 0xffffffffU));
        word(quint32(quint64(v) >> 32));
    }
    void string(const QString& s) {
        if (s.isEmpty()) return word(0);
        const std::u16string_view text(reinterpret_cast<const char16_t*>(s.constData()), size_t(s.size()));
        const auto [it, added] = m_ids.try_emplace(text, quint32(m_ids.size() + 1));
        if (!added) return word(it->second);
        word(kNewString | quint32(s.size()));
        raw(s.constData(), size_t(s.size()) * 2);
        if (s.size() % 2) raw("\0\0", 2);
    }
    bool commit(QString& error) {
        flush(true);
        const quint64 size = m_written;
        const quint64 strings = m_ids.size();
        const quint64 sum = m_sum.value();
        m_buffer.append(reinterpret_cast<const char*>(&size), 8);
        m_buffer.append(reinterpret_cast<const char*>(&strings), 8);
        m_buffer.append(reinterpret_cast<const char*>(&sum), 8);
        if (!m_ok || !m_file.write(m_buffer.data(), qint64(m_buffer.size())) || !m_file.commit()) {
            error = m_file.errorString();
            return false;
        }
        return true;
    }
    QString errorString() const { return m_file.errorString(); }

private:
    static constexpr size_t kFlushSize = size_t(1) << 20;

    void raw(const void* data, size_t size) {
        m_buffer.append(static_cast<const char*>(data), size);
        if (m_buffer.size() >= kFlushSize) flush(false);
    }
    void flush(bool all) {
        // Whole words of eight bytes go to the checksum, the rest waits.
        const size_t n = all ? m_buffer.size() : m_buffer.size() / 8 * 8;
        m_sum.add(m_buffer.data(), n);
        if (m_ok) m_ok = m_file.write(m_buffer.data(), qint64(n));
        m_written += n;
        m_buffer.erase(0, n);
    }

    AtomicFileWriter m_file;
    std::string m_buffer;
    quint64 m_written = 0;
    bool m_ok = true;
    ContentChecksum m_sum;
    // The texts written so far (views of the lists' own strings) by number.
    std::unordered_map<std::u16string_view, quint32> m_ids;
};

class CacheReader {
public:
    CacheReader(MappedFile& file, size_t end, size_t strings)
        : m_file(file), m_begin(file.data()), m_p(file.data()), m_end(file.data() + end) {
        // No more strings than words.
        m_strings.reserve(std::min(strings, end / 4));
    }

    bool word(quint32& v) {
        if (size_t(m_end - m_p) < 4) return false;
        std::memcpy(&v, m_p, 4);
        m_p += 4;
        return true;
    }
    bool wide(qint64& v) {
        quint32 lo = 0, hi = 0;
        if (!word(lo) || !word(hi)) return false;
        v = qint64(quint64(lo) | (quint64(hi) << 32));
        return true;
    }
    // A count of entries of at least `words` words each, which the rest of
    // the file must be able to hold.
    bool count(quint32& n, size_t words) { return word(n) && size_t(n) * words * 4 <= size_t(m_end - m_p); }
    bool string(QString& s) {
        quint32 w = 0;
        if (!word(w)) return false;
        if (!(w & kNewString)) {
            if (w > m_strings.size()) return false;
            s = w ? m_strings[w - 1] : QString();
            return true;
        }
        const size_t length = w & ~kNewString;
        const size_t bytes = (length * 2 + 3) / 4 * 4;
        if (length == 0 || bytes > size_t(m_end - m_p)) return false;
        s = QString(reinterpret_cast<const QChar*>(m_p), qsizetype(length));
        m_p += bytes;
        m_strings.push_back(s);
        release();
        return true;
    }
    bool atEnd() const { return m_p == m_end; }

private:
    // The pages the reading has passed are given back as it goes: the
    // file and the lists made from it are not held whole at once.
    void release() {
        if (size_t(m_p - m_begin) < m_released + (size_t(1) << 20)) return;
        m_released = size_t(m_p - m_begin);
        m_file.releaseBefore(m_released);
    }

    MappedFile& m_file;
    const char* m_begin;
    const char* m_p;
    const char* m_end;
    size_t m_released = 0;
    std::vector<QString> m_strings;
};

}  // namespace

bool SoftwareLists::writeCacheFile(const QString& path, const std::vector<SoftwareListFile>& files,
                                   QString& error) const {
    CacheWriter w(path);
    if (!w.open()) {
        error = w.errorString();
        return false;
    }
    w.word(quint32(m_folders.size()));
    for (const QString& f : m_folders) w.string(f);
    w.word(quint32(files.size()));
    for (const SoftwareListFile& f : files) {
        w.string(f.path);
        w.wide(f.size);
        w.wide(f.modifiedSeconds);
        w.wide(f.modifiedNanoseconds);
    }
    w.word(quint32(m_problems.size()));
    for (const QString& p : m_problems) w.string(p);

    // Each distinct part list once, by the address of its shared data.
    QHash<const SoftwarePart*, quint32> partIds;
    std::vector<const QList<SoftwarePart>*> partLists;
    for (const SoftwareList& l : m_lists)
        for (const SoftwareItem& item : l.items)
            if (!item.parts.isEmpty() && !partIds.contains(item.parts.constData())) {
                partIds.insert(item.parts.constData(), quint32(partLists.size() + 1));
                partLists.push_back(&item.parts);
            }
    w.word(quint32(partLists.size()));
    for (const QList<SoftwarePart>* parts : partLists) {
        w.word(quint32(parts->size()));
        for (const SoftwarePart& p : *parts) {
            w.string(p.name);
            w.string(p.interfaceName);
            w.word(p.needsDisk ? 1 : 0);
            w.word(quint32(p.features.size()));
            for (const SoftwareFeature& f : p.features) {
                w.string(f.name);
                w.string(f.value);
            }
        }
    }
    w.word(quint32(m_lists.size()));
    for (const SoftwareList& l : m_lists) {
        w.string(l.name);
        w.string(l.description);
        w.string(l.filePath);
        w.word(quint32(l.items.size()));
        for (const SoftwareItem& item : l.items) {
            w.string(item.name);
            w.string(item.cloneOf);
            w.string(item.description);
            w.string(item.year);
            w.string(item.publisher);
            w.string(item.altTitle);
            w.string(item.usage);
            w.string(item.compatibility);
            w.word(quint32(item.supported));
            w.word(item.parts.isEmpty() ? 0 : partIds.value(item.parts.constData()));
        }
        for (int i : l.m_byName) w.word(quint32(i));
    }
    return w.commit(error);
}

bool SoftwareLists::readCacheFile(MappedFile& file, const std::vector<SoftwareListFile>& files, QString& error) {
    auto fail = [&error](const char* why) {
        error = QString::fromLatin1(why);
        return false;
    };
    const std::string_view bytes = file.view();
    if (bytes.size() < kHeaderSize + kTrailerSize || std::memcmp(bytes.data(), kMagic, 8) != 0)
        return fail("is no software list cache");
    quint32 format = 0, order = 0;
    quint64 size = 0, strings = 0, sum = 0;
    std::memcpy(&format, bytes.data() + 8, 4);
    std::memcpy(&order, bytes.data() + 12, 4);
    const char* trailer = bytes.data() + bytes.size() - kTrailerSize;
    std::memcpy(&size, trailer, 8);
    std::memcpy(&strings, trailer + 8, 8);
    std::memcpy(&sum, trailer + 16, 8);
    if (format != kFormat || order != kByteOrder) return fail("was written by another version");
    if (size != bytes.size() - kTrailerSize || size % 4) return fail("is cut short or damaged");
    if (contentChecksum(bytes.data(), size_t(size)) != sum) return fail("is damaged: its checksum does not match");

    CacheReader r(file, size_t(size), size_t(strings));
    quint32 skip = 0;
    r.word(skip);
    r.word(skip);
    r.word(skip);
    r.word(skip);
    quint32 n = 0;
    if (!r.count(n, 1) || qsizetype(n) != m_folders.size()) return fail("was written for other hash folders");
    for (const QString& folder : std::as_const(m_folders)) {
        QString s;
        if (!r.string(s)) return fail("is damaged in its folders");
        if (s != folder) return fail("was written for other hash folders");
    }
    if (!r.count(n, 7) || size_t(n) != files.size()) return fail("is stale: the hash folders hold other files now");
    for (const SoftwareListFile& f : files) {
        SoftwareListFile c;
        if (!r.string(c.path) || !r.wide(c.size) || !r.wide(c.modifiedSeconds) || !r.wide(c.modifiedNanoseconds))
            return fail("is damaged in its files");
        if (!(c == f)) return fail("is stale: a list file was changed, added or removed since");
    }
    if (!r.count(n, 1)) return fail("is damaged in its problems");
    QStringList problems;
    problems.reserve(n);
    for (quint32 i = 0; i < n; ++i)
        if (!r.string(problems.emplace_back())) return fail("is damaged in its problems");

    if (!r.count(n, 1)) return fail("is damaged in its parts");
    std::vector<QList<SoftwarePart>> partLists(size_t(n) + 1);
    for (quint32 k = 1; k <= n; ++k) {
        quint32 parts = 0;
        if (!r.count(parts, 4)) return fail("is damaged in its parts");
        QList<SoftwarePart>& list = partLists[k];
        list.resize(parts);
        for (SoftwarePart& p : list) {
            quint32 disk = 0, features = 0;
            if (!r.string(p.name) || !r.string(p.interfaceName) || !r.word(disk) || disk > 1 || !r.count(features, 2))
                return fail("is damaged in its parts");
            p.needsDisk = disk == 1;
            p.features.resize(features);
            for (SoftwareFeature& f : p.features)
                if (!r.string(f.name) || !r.string(f.value)) return fail("is damaged in its parts");
        }
    }

    if (!r.count(n, 4)) return fail("is damaged in its lists");
    std::vector<SoftwareList> lists(n);
    for (SoftwareList& l : lists) {
        quint32 items = 0;
        if (!r.string(l.name) || !r.string(l.description) || !r.string(l.filePath) || !r.count(items, kItemWords + 1))
            return fail("is damaged in its lists");
        l.items.resize(items);
        for (SoftwareItem& item : l.items) {
            quint32 support = 0, parts = 0;
            if (!r.string(item.name) || !r.string(item.cloneOf) || !r.string(item.description) ||
                !r.string(item.year) || !r.string(item.publisher) || !r.string(item.altTitle) ||
                !r.string(item.usage) || !r.string(item.compatibility) || !r.word(support) ||
                support > quint32(SoftwareSupport::No) || !r.word(parts) || parts >= partLists.size())
                return fail("is damaged in its items");
            item.supported = SoftwareSupport(support);
            item.parts = partLists[parts];
        }
        // The order of the names as the cache keeps it, checked: every
        // position in range and each name before the next.
        l.m_byName.resize(items);
        for (int& i : l.m_byName) {
            quint32 at = 0;
            if (!r.word(at) || at >= items) return fail("is damaged in its items' order");
            i = int(at);
        }
        for (size_t k = 1; k < l.m_byName.size(); ++k)
            if (!(l.items[size_t(l.m_byName[k - 1])].name < l.items[size_t(l.m_byName[k])].name))
                return fail("is damaged in its items' order");
    }
    if (!r.atEnd()) return fail("is damaged: it holds more than its lists");
    m_problems = std::move(problems);
    add(std::move(lists));
    return true;
}

}  // namespace vorlane
