/*
 * Converts between property lists and QVariant trees through libplist. A read goes from raw bytes
 * to a structure check, then to the library's parser, and the resulting nodes are copied into Qt
 * values before the library's tree is freed. The check has one scanner for XML text and another
 * for the binary object table; both keep their own depth count or stack instead of recursing, and
 * both report a problem as text, with an empty string meaning none was found. A write runs the
 * other way: values become nodes, nodes become XML, and the finished text is handed to the atomic
 * file writer.
 */
#include "platform/plist_reader.h"
#include "platform/files.h"

#include <plist/plist.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace vorlane {

namespace {

QString tooDeep(int limit) {
    return QStringLiteral("arrays and dictionaries nest more than %1 levels deep").arg(limit);
}

// The nesting of an XML property list: the <array> and <dict> elements open
// at once, counted over the tags (comments, CDATA sections, processing
// instructions and the document type are skipped; text cannot hold a '<').
QString xmlNestingProblem(std::string_view text, int limit) {
    const char* p = text.data();
    const char* const end = p + text.size();
    auto startsWith = [&](std::string_view s) {
        return size_t(end - p) >= s.size() && std::memcmp(p, s.data(), s.size()) == 0;
    };
    // When the terminator is missing, p moves to the end and the scan stops without a problem;
    // judging malformed text is left to the parser.
    auto skipPast = [&](std::string_view s) {
        const char* found = std::search(p, end, s.begin(), s.end());
        p = found == end ? end : found + s.size();
    };
    // With a limit of 2, "<array><dict><array>" raises depth to 1, 2 and then 3, and the third tag
    // is refused.
    int depth = 0;
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (!p) break;
        ++p;
        // Comments and CDATA sections must be tested before the plain "!" case: they may contain
        // '>' and tag-like text, which would otherwise be counted.
        if (startsWith("!--")) {
            skipPast("-->");
        } else if (startsWith("![CDATA[")) {
            skipPast("]]>");
        } else if (startsWith("?")) {
            skipPast("?>");
        } else if (startsWith("!")) {
            skipPast(">");
        } else {
            const bool closing = startsWith("/");
            if (closing) ++p;
            const char* name = p;
            while (p < end && *p != '>' && *p != '/' && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') ++p;
            const std::string_view tag(name, size_t(p - name));
            // The whole name has to match. For other tags p stays behind the name, and the next
            // round searches for the following '<' from there.
            if (tag != "array" && tag != "dict") continue;
            const char* close = static_cast<const char*>(std::memchr(p, '>', size_t(end - p)));
            if (!close) break;
            if (closing) {
                // Stopping at 0 keeps surplus closing tags from earning credit: at a depth of -2,
                // two more levels than the limit could be opened unnoticed.
                depth = std::max(0, depth - 1);
            } else if (close[-1] != '/' && ++depth > limit) {
                return tooDeep(limit);
            }
            p = close + 1;
        }
    }
    return {};
}

// The nesting of a binary property list ("bplist00"): its object table
// walked from the top object with a stack of its own, each container once.
QString binaryNestingProblem(std::string_view data, int limit) {
    QString broken = QStringLiteral("its object table is damaged");
    constexpr size_t kHeader = 8, kTrailer = 32;
    // The subtraction that locates the trailer relies on this check, as a shorter input would make
    // it wrap around.
    if (data.size() < kHeader + kTrailer) return broken;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // Reads a big-endian integer, so the bytes 01 02 give 258. It checks no bounds: callers must
    // have shown that at + width lies inside the data, with a width of at most 8.
    auto number = [&](size_t at, size_t width) {
        uint64_t v = 0;
        for (size_t i = 0; i < width; ++i) v = (v << 8) | bytes[at + i];
        return v;
    };
    const size_t trailer = data.size() - kTrailer;
    const size_t offsetSize = bytes[trailer + 6], refSize = bytes[trailer + 7];
    const uint64_t objects = number(trailer + 8, 8), top = number(trailer + 16, 8), table = number(trailer + 24, 8);
    // The room for the offset table is tested by division because objects * offsetSize could
    // overflow. With the table at 100, the trailer at 110 and 2-byte offsets, 5 objects fit and 6
    // are refused. Later lookups of an index below `objects` depend on this, and it also bounds
    // the size of `state` by that of the data.
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8 || objects == 0 || top >= objects ||
        table < kHeader || table > trailer || (trailer - table) / offsetSize < objects)
        return broken;

    // The references of object `index` when it is a container: where they
    // start and how many there are (0 for other objects).
    struct Refs {
        size_t at = 0;
        uint64_t count = 0;
    };
    // Returns false for a damaged object. A true result with `container` false means a plain
    // value, which has nothing to descend into.
    auto refsOf = [&](uint64_t index, Refs& refs, bool& container) -> bool {
        const uint64_t offset = number(size_t(table + index * offsetSize), offsetSize);
        if (offset < kHeader || offset >= table) return false;
        const unsigned marker = bytes[offset];
        const unsigned kind = marker >> 4;
        refs = {};
        container = kind == 0xA || kind == 0xC || kind == 0xD;
        if (!container) return true;
        // The low four bits hold counts up to 14, so A3 is an array of 3. The value 15 announces a
        // separate integer: AF 10 14 is an array of 20 whose references start three bytes after
        // the marker.
        uint64_t count = marker & 0xF;
        size_t at = size_t(offset) + 1;
        if (count == 0xF) {  // the count follows as an integer object
            // The low bits are a power of two, so a value above 3 would mean an integer wider than
            // the 8 bytes number() can hold.
            if (at >= table || (bytes[at] >> 4) != 0x1 || (bytes[at] & 0xF) > 3) return false;
            const size_t width = size_t(1) << (bytes[at] & 0xF);
            if (table - (at + 1) < width) return false;
            count = number(at + 1, width);
            at += 1 + width;
        }
        if (kind == 0xD) {
            if (count > UINT64_MAX / 2) return false;
            count *= 2;  // keys, then values
        }
        // Division again avoids an overflow, here of count * refSize. Passing this test lets the
        // walk read each reference without another bounds check.
        if (at > table || (table - at) / refSize < count) return false;
        refs = {at, count};
        return true;
    };

    // 0 not seen, 1 on the current path, 2 done.
    std::vector<unsigned char> state(size_t(objects), 0);
    struct Frame {
        uint64_t object;
        Refs refs;
        uint64_t next;
    };
    std::vector<Frame> path;
    // Tests the limit before adding to the path, which holds the containers open at that moment:
    // with a limit of 32, the 32nd nested container enters and the 33rd is refused. An empty
    // container is measured too, but is marked done at once instead of being pushed.
    auto enter = [&](uint64_t index) -> QString {
        Refs refs;
        bool container = false;
        if (!refsOf(index, refs, container)) return broken;
        if (container && int(path.size()) >= limit) return tooDeep(limit);
        if (refs.count == 0) {
            state[size_t(index)] = 2;
        } else {
            state[size_t(index)] = 1;
            path.push_back({index, refs, 0});
        }
        return {};
    };
    if (QString problem = enter(top); !problem.isEmpty()) return problem;
    while (!path.empty()) {
        Frame& frame = path.back();
        if (frame.next == frame.refs.count) {
            state[size_t(frame.object)] = 2;
            path.pop_back();
            continue;
        }
        const uint64_t child = number(frame.refs.at + size_t(frame.next) * refSize, refSize);
        // Advance before enter() is called: its push_back may reallocate the path and leave
        // `frame` dangling.
        ++frame.next;
        // The index comes straight from the data and must be checked before it is used on `state`.
        if (child >= objects) return broken;
        // State 1 marks an ancestor of the current container, as when array 0 lists reference 0.
        if (state[size_t(child)] == 1) return QStringLiteral("an array or dictionary holds itself");
        // Skipping finished objects keeps shared children from being walked again for each
        // container that refers to them.
        if (state[size_t(child)] == 2) continue;
        if (QString problem = enter(child); !problem.isEmpty()) return problem;
    }
    return {};
}

// Copies a node and its children into Qt values without taking ownership of the node. A null node,
// or one deeper than 256 levels, becomes an invalid QVariant.
QVariant fromNode(plist_t node, int depth) {
    if (!node || depth > 256) return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return bool(b);
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        return qint64(v);
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        return v;
    }
    case PLIST_STRING: {
        char* s = nullptr;
        plist_get_string_val(node, &s);
        QString r = QString::fromUtf8(s ? s : "");
        // The library hands out an allocated copy, which must be freed here once QString has its
        // own.
        free(s);
        return r;
    }
    case PLIST_DATA: {
        char* d = nullptr;
        uint64_t len = 0;
        plist_get_data_val(node, &d, &len);
        QByteArray r(d, qsizetype(len));
        free(d);
        return r;
    }
    // The seconds are widened to 64 bits before the multiplication, which would overflow 32 bits.
    // For example, 86400 s and 2500 µs give 2001-01-02 00:00:00.002 UTC; fractions of a
    // millisecond are dropped.
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // Property-list dates count from 2001-01-01.
        return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(qint64(sec) * 1000 + usec / 1000);
    }
    case PLIST_ARRAY: {
        QVariantList l;
        uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i) l << fromNode(plist_array_get_item(node, i), depth + 1);
        return l;
    }
    case PLIST_DICT: {
        // QVariantMap sorts by key, so the order of the entries in the file is not kept.
        QVariantMap m;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        char* key = nullptr;
        plist_t val = nullptr;
        for (;;) {
            plist_dict_next_item(node, it, &key, &val);
            // A null key marks the end of the iteration; the iterator itself is freed after the
            // loop.
            if (!key) break;
            m.insert(QString::fromUtf8(key), fromNode(val, depth + 1));
            free(key);
            key = nullptr;
        }
        free(it);
        return m;
    }
    default: return {};
    }
}

// `text` with every character XML 1.0 cannot hold replaced by U+FFFD.
QByteArray xmlSafeUtf8(const QString& text) {
    // Judges one UTF-16 unit with its neighbours, so a surrogate passes only as half of a pair. In
    // D800 D800 DC00 the first unit is replaced and the following pair survives.
    auto allowed = [&](qsizetype i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20) return c == u'\t' || c == u'\n' || c == u'\r';
        if (c == 0xFFFE || c == 0xFFFF) return false;
        if (QChar::isHighSurrogate(c)) return i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (QChar::isLowSurrogate(c)) return i > 0 && text[i - 1].isHighSurrogate();
        return true;
    };
    qsizetype i = 0;
    while (i < text.size() && allowed(i)) ++i;
    if (i == text.size()) return text.toUtf8();
    // Changes go into a copy because allowed() keeps looking at `text`. The loop resumes at the
    // first unit that failed, and replacement is one for one, so positions agree in both strings.
    QString safe = text;
    for (; i < safe.size(); ++i)
        if (!allowed(i)) safe[i] = QChar::ReplacementCharacter;
    return safe.toUtf8();
}

// The caller owns the returned node. Adding a child to an array or dictionary passes its ownership
// on, so freeing the root frees the whole tree.
plist_t toNode(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool: return plist_new_bool(v.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return plist_new_uint(uint64_t(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float: return plist_new_real(v.toDouble());
    case QMetaType::QByteArray: {
        QByteArray b = v.toByteArray();
        return plist_new_data(b.constData(), uint64_t(b.size()));
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        plist_t a = plist_new_array();
        for (const QVariant& e : v.toList()) plist_array_append_item(a, toNode(e));
        return a;
    }
    case QMetaType::QVariantMap: {
        plist_t d = plist_new_dict();
        // A named copy is needed because toMap() returns by value, and begin() and end() must come
        // from the same map.
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it)
            plist_dict_set_item(d, xmlSafeUtf8(it.key()).constData(), toNode(it.value()));
        return d;
    }
    // Types without a case of their own are written as their toString() text; an invalid QVariant
    // becomes an empty string.
    default: return plist_new_string(xmlSafeUtf8(v.toString()).constData());
    }
}

}  // namespace

QString plistStructureProblem(const QByteArray& data, int limit) {
    const std::string_view bytes(data.constData(), size_t(data.size()));
    // substr() cuts short input to what is there, so data under 8 bytes simply fails to match.
    if (bytes.substr(0, 8) == "bplist00") return binaryNestingProblem(bytes, limit);
    if (bytes.substr(0, 6) == "bplist") return {};  // another version: the parser refuses it
    return xmlNestingProblem(bytes, limit);
}

// Returns nullopt on failure, and touches `error` only then and only when it is not null. The
// structure check has to come before plist_from_memory(), which would already recurse through the
// nesting.
std::optional<QVariant> readPlistData(const QByteArray& data, QString* error) {
    plist_t root = nullptr;
    if (data.isEmpty()) {
        if (error) *error = QStringLiteral("empty property list");
        return std::nullopt;
    }
    if (const QString problem = plistStructureProblem(data); !problem.isEmpty()) {
        if (error) *error = problem;
        return std::nullopt;
    }
    plist_from_memory(data.constData(), uint32_t(data.size()), &root);
    if (!root) {
        if (error) *error = QStringLiteral("not a property list");
        return std::nullopt;
    }
    // The values are copies, so they outlive the tree freed next.
    QVariant v = fromNode(root, 0);
    plist_free(root);
    return v;
}

std::optional<QVariant> readPlistFile(const QString& path, QString* error) {
    const std::optional<QByteArray> bytes = readWholeFile(path, InputLimit::smallFile, error);
    if (!bytes) return std::nullopt;
    return readPlistData(*bytes, error);
}

// The library allocates the text, so it is copied into the result and then freed along with the
// node tree.
QByteArray plistXml(const QVariant& value) {
    plist_t root = toNode(value);
    char* xml = nullptr;
    uint32_t len = 0;
    plist_to_xml(root, &xml, &len);
    QByteArray r(xml, qsizetype(len));
    free(xml);
    plist_free(root);
    return r;
}

bool writePlistFile(const QString& path, const QVariant& value, QString* error) {
    return writeFileAtomically(path, plistXml(value), error);
}

}  // namespace vorlane
