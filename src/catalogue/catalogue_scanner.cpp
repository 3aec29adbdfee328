// The fast reader of catalogue files: a single pass over the bytes for
// files in the layout this program and the catalogue builder write (no
// indentation or any indentation, empty metadata). It accepts only a strict
// subset of XML and gives up (returns nothing) at the first thing outside
// it — comments, CDATA, other encodings, filled metadata, unknown entity
// references, ... — and the general XML reader takes over. Where it does
// accept a file, it yields exactly what the general reader yields.

#include "catalogue/catalogue_file.h"

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vorlane::detail {

bool isValidUtf8(const char* text, std::size_t size);
QString decodeUtf8(const char* text, std::size_t size);

namespace {

// Byte classes of character content.
enum : unsigned char { kHigh = 1, kAmp = 2, kBad = 4, kGreater = 8 };
struct ByteClasses {
    unsigned char c[256] = {};
    constexpr ByteClasses() {
        for (int i = 0; i < 0x20; ++i) c[i] = kBad;
        c[int('\t')] = 0;
        c[int('\n')] = 0;
        c[int('&')] = kAmp;
        c[int('>')] = kGreater;
        for (int i = 0x80; i < 256; ++i) c[i] = kHigh;
    }
    constexpr unsigned char operator[](unsigned char b) const { return c[b]; }
};
constexpr ByteClasses kClass;

class Scanner {
public:
    Scanner(const char* data, std::size_t size) : m_pos(data), m_end(data + size) {}

    std::optional<CatalogueReadResult> run() {
        CatalogueReadResult result;
        result.records.reserve(std::size_t(m_end - m_pos) / 420 + 1);
        const QString empty(QLatin1String(""));
        const bool ok = document(result.uuid, [&] {
            GameRecord record;
            m_current = &record;
            for (int k = 0; k < 7; ++k) {
                record.*kGameAttributeFields[k] = empty;
                m_haveRaw[k] = false;
            }
            std::string_view id;
            const bool read = object(id, [&](int slot, std::string_view rawText, bool high, bool references) {
                return setValue(record, slot, rawText, high, references);
            });
            if (!read) return false;
            record.objectId = decodeUtf8(id.data(), id.size());
            result.records.push_back(std::move(record));
            return true;
        });
        if (!ok) return std::nullopt;
        return result;
    }

    bool runText(CatalogueText& result) {
        result.values.reserve((std::size_t(m_end - m_pos) / 420 + 1) * 7);
        QString uuid;
        return document(uuid, [&] {
            const std::size_t at = result.values.size();
            result.values.resize(at + 7, std::string_view(""));
            std::string_view id;
            return object(id, [&](int slot, std::string_view rawText, bool, bool references) {
                if (!references) {
                    result.values[at + std::size_t(slot)] = rawText;
                    return true;
                }
                if (!decodeReferences(rawText)) return false;
                result.values[at + std::size_t(slot)] = result.decoded.emplace_back(m_buffer);
                return true;
            });
        });
    }

private:
    const char* m_pos;
    const char* m_end;
    std::string m_buffer;  // decoded text with references

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }
    void skipSpace() {
        while (m_pos < m_end && isSpace(*m_pos)) ++m_pos;
    }
    template <std::size_t N> bool literal(const char (&s)[N]) {
        constexpr std::size_t n = N - 1;
        if (std::size_t(m_end - m_pos) < n || std::memcmp(m_pos, s, n) != 0) return false;
        m_pos += n;
        return true;
    }

    // <?xml version="1.x"?> with an optional UTF-8 encoding and standalone,
    // in this order.
    bool declaration() {
        if (!literal("<?xml")) return false;
        static constexpr std::string_view names[] = {"version", "encoding", "standalone"};
        int next = 0;
        while (true) {
            const char* before = m_pos;
            skipSpace();
            if (literal("?>")) return next > 0;
            if (m_pos == before) return false;
            int which = -1;
            for (int i = next; i < 3 && which < 0; ++i) {
                const std::size_t n = names[i].size();
                if (std::size_t(m_end - m_pos) > n && std::memcmp(m_pos, names[i].data(), n) == 0) which = i;
            }
            if (which < 0 || (next == 0 && which != 0)) return false;
            m_pos += names[which].size();
            skipSpace();
            if (!literal("=")) return false;
            skipSpace();
            if (m_pos == m_end || (*m_pos != '"' && *m_pos != '\'')) return false;
            const char quote = *m_pos++;
            const char* start = m_pos;
            while (m_pos < m_end && (std::isalnum(static_cast<unsigned char>(*m_pos)) || *m_pos == '.' ||
                                     *m_pos == '-' || *m_pos == '_'))
                ++m_pos;
            if (m_pos == m_end || *m_pos != quote || m_pos == start) return false;
            std::string value(start, m_pos);
            ++m_pos;
            for (char& c : value) c = char(std::tolower(static_cast<unsigned char>(c)));
            if (which == 0 && value.rfind("1.", 0) != 0) return false;
            if (which == 1 && value != "utf-8") return false;
            if (which == 2 && value != "yes" && value != "no") return false;
            next = which + 1;
        }
    }

    // An optional <!DOCTYPE name [SYSTEM "..." | PUBLIC "..." "..."]>
    // without an internal subset.
    bool doctype() {
        if (!literal("<!DOCTYPE")) return true;
        if (!spaces()) return false;
        const char* name = m_pos;
        while (m_pos < m_end && (std::isalnum(static_cast<unsigned char>(*m_pos)) || *m_pos == '_' || *m_pos == ':' ||
                                 *m_pos == '.' || *m_pos == '-'))
            ++m_pos;
        if (m_pos == name) return false;
        const bool hadSpace = spaces();
        int literals = 0;
        if (hadSpace && literal("SYSTEM")) literals = 1;
        else if (hadSpace && literal("PUBLIC")) literals = 2;
        for (int i = 0; i < literals; ++i) {
            if (!spaces() || !quoted()) return false;
        }
        skipSpace();
        return literal(">");
    }
    bool spaces() {
        const char* before = m_pos;
        skipSpace();
        return m_pos != before;
    }
    // A quoted literal of printable characters.
    bool quoted() {
        if (m_pos == m_end || (*m_pos != '"' && *m_pos != '\'')) return false;
        const char quote = *m_pos++;
        while (m_pos < m_end && *m_pos != quote) {
            if (static_cast<unsigned char>(*m_pos) < 0x20) return false;
            ++m_pos;
        }
        if (m_pos == m_end) return false;
        ++m_pos;
        return true;
    }

    // The simple elements of databaseInfo, up to and with </databaseInfo>.
    bool databaseInfo(QString& uuid) {
        bool seenUuid = false;
        while (true) {
            skipSpace();
            if (literal("</databaseInfo>")) return true;
            if (literal("<metadata/>") || literal("<metadata></metadata>")) continue;
            enum { Version, NextId, Uuid } which;
            if (literal("<version>")) which = Version;
            else if (literal("<nextObjectID>")) which = NextId;
            else if (literal("<UUID>")) which = Uuid;
            else return false;
            QString value;
            if (!text(value)) return false;
            if (which == Version && !literal("</version>")) return false;
            if (which == NextId && !literal("</nextObjectID>")) return false;
            if (which == Uuid) {
                if (!literal("</UUID>")) return false;
                if (seenUuid) return false;  // the XML reader takes the first one
                seenUuid = true;
                uuid = value;
            }
        }
    }

    // Attributes of a start tag up to its '>' or '/>': name="value" pairs
    // with plain values. `names` lists the allowed ones; each at most once.
    template <int N>
    bool tagAttributes(const std::string_view (&names)[N], std::string_view (&values)[N], bool& selfClosing) {
        bool seen[N] = {};
        while (true) {
            const char* before = m_pos;
            skipSpace();
            if (literal("/>")) return selfClosing = true, true;
            if (literal(">")) return selfClosing = false, true;
            if (m_pos == before) return false;  // attributes are separated by space
            int which = -1;
            for (int i = 0; i < N; ++i) {
                const std::size_t n = names[i].size();
                if (std::size_t(m_end - m_pos) > n + 1 && std::memcmp(m_pos, names[i].data(), n) == 0 &&
                    m_pos[n] == '=' && m_pos[n + 1] == '"') {
                    which = i;
                    m_pos += n + 2;
                    break;
                }
            }
            if (which < 0 || seen[which]) return false;
            seen[which] = true;
            const char* start = m_pos;
            while (m_pos < m_end && *m_pos != '"') {
                const unsigned char c = static_cast<unsigned char>(*m_pos);
                if (c == '&' || c == '<' || c < 0x20) return false;
                ++m_pos;
            }
            if (m_pos == m_end) return false;
            values[which] = std::string_view(start, std::size_t(m_pos - start));
            ++m_pos;
        }
    }

    // The rest of an attribute start tag as this program writes it,
    // ` name="NAME" type="string">`, read at once (tagAttributes() reads it
    // too, more slowly); on anything else, false and nothing read.
    bool writtenAttributeTag(std::string_view& name) {
        const char* const start = m_pos;
        if (!literal(" name=\"")) return false;
        const char* const nameStart = m_pos;
        while (m_pos < m_end && *m_pos != '"') {
            const unsigned char c = static_cast<unsigned char>(*m_pos);
            if (c == '&' || c == '<' || c < 0x20) break;
            ++m_pos;
        }
        if (m_pos < m_end && *m_pos == '"') {
            name = std::string_view(nameStart, std::size_t(m_pos - nameStart));
            if (literal("\" type=\"string\">")) return true;
        }
        m_pos = start;
        return false;
    }

    // The whole file; readObject() reads each object after its "<object".
    template <class ReadObject> bool document(QString& uuid, ReadObject readObject) {
        if (!declaration()) return false;
        skipSpace();
        if (!doctype()) return false;
        skipSpace();
        if (!literal("<database>")) return false;
        skipSpace();
        if (literal("<databaseInfo>")) {
            if (!databaseInfo(uuid)) return false;
            skipSpace();
        }
        while (true) {
            if (literal("</database>")) break;
            if (!literal("<object")) return false;
            if (!readObject()) return false;
            skipSpace();
        }
        skipSpace();
        return m_pos == m_end;
    }

    // An object after its "<object", up to and with its end tag: its id
    // (valid UTF-8) and, for every attribute element of a record attribute,
    // value(slot, raw text, has bytes >= 0x80, has references), false when
    // the value cannot be taken.
    template <class Value> bool object(std::string_view& id, Value value) {
        static constexpr std::string_view names[] = {"type", "id"};
        std::string_view values[2];
        bool selfClosing = false;
        if (!tagAttributes(names, values, selfClosing)) return false;
        // Another type of object: the general reader counts and skips it.
        if (values[0] != "MAME") return false;
        if (!values[1].empty() && !isValidUtf8(values[1].data(), values[1].size())) return false;
        id = values[1];
        if (selfClosing) return true;
        while (true) {
            skipSpace();
            if (literal("</object>")) return true;
            if (!literal("<attribute")) return false;
            static constexpr std::string_view attrNames[] = {"name", "type"};
            std::string_view attr[2];
            if (!writtenAttributeTag(attr[0])) {
                if (!tagAttributes(attrNames, attr, selfClosing)) return false;
            } else {
                selfClosing = false;
            }
            const int slot = gameAttributeIndex(attr[0]);
            std::string_view rawText;
            bool high = false, references = false;
            if (!selfClosing && (!characterContent(rawText, high, references) || !literal("</attribute>")))
                return false;
            if (slot < 0) {
                if (references && !decodeReferences(rawText)) return false;
            } else if (!value(slot, rawText, high, references)) {
                return false;
            }
        }
    }

    // Values that repeat share one string: a parent set name equal to the
    // set name, a Japanese title equal to the English one, and the few
    // distinct years, manufacturers and statuses.
    GameRecord* m_current = nullptr;
    std::string_view m_raw[7];
    bool m_haveRaw[7] = {};
    std::unordered_map<std::string_view, QString> m_interned[3];

    bool reuse(int slot, std::string_view text, QString& out) {
        static constexpr int twin[7] = {1, 0, 3, 2, -1, -1, -1};
        const int t = twin[slot];
        if (t >= 0 && m_haveRaw[t] && m_raw[t] == text) {
            out = m_current->*kGameAttributeFields[t];
            return true;
        }
        if (slot >= 4) {
            auto it = m_interned[slot - 4].find(text);
            if (it != m_interned[slot - 4].end()) {
                out = it->second;
                return true;
            }
        }
        return false;
    }
    void remember(int slot, std::string_view text, const QString& value) {
        m_raw[slot] = text;
        m_haveRaw[slot] = true;
        if (slot >= 4 && m_interned[slot - 4].size() < 4096) m_interned[slot - 4].emplace(text, value);
    }

    // Character content up to the next '<', as it stands in the file
    // (checked: valid UTF-8, no control characters, no "]]>").
    bool characterContent(std::string_view& rawText, bool& high, bool& references) {
        const char* start = m_pos;
        const char* stop = static_cast<const char*>(std::memchr(m_pos, '<', std::size_t(m_end - m_pos)));
        if (!stop) return false;
        unsigned seen = 0;
        for (; m_pos < stop; ++m_pos) seen |= kClass[static_cast<unsigned char>(*m_pos)];
        if (seen & kBad) return false;
        if ((seen & kGreater) &&
            std::string_view(start, std::size_t(stop - start)).find("]]>") != std::string_view::npos)
            return false;
        high = seen & kHigh;
        references = seen & kAmp;
        if (high && !isValidUtf8(start, std::size_t(m_pos - start))) return false;
        rawText = std::string_view(start, std::size_t(m_pos - start));
        return true;
    }

    // Character content up to the next '<', references decoded.
    bool text(QString& out) {
        std::string_view rawText;
        bool high = false, references = false;
        if (!characterContent(rawText, high, references)) return false;
        convert(out, rawText, high, references);
        return !out.isNull();
    }

    // Sets the record attribute `slot` to the decoded text.
    bool setValue(GameRecord& record, int slot, std::string_view rawText, bool high, bool references) {
        QString& out = record.*kGameAttributeFields[slot];
        if (reuse(slot, rawText, out)) return true;
        convert(out, rawText, high, references);
        if (out.isNull()) return false;
        remember(slot, rawText, out);
        return true;
    }

    // Sets `out` to the decoded text; a null string for a reference the
    // scanner does not take.
    void convert(QString& out, std::string_view rawText, bool high, bool references) {
        const char* start = rawText.data();
        const char* p = start + rawText.size();
        if (p == start) {
            out = QString(QLatin1String(""));
            return;
        }
        out = QString();
        if (!references) {
            out = high ? decodeUtf8(start, std::size_t(p - start)) : QString::fromLatin1(start, qsizetype(p - start));
            return;
        }
        if (!decodeReferences(rawText)) return;
        out = decodeUtf8(m_buffer.data(), m_buffer.size());
        if (out.isNull()) out = QString(QLatin1String(""));
    }

    // Decodes the references of `rawText` into `buffer` (UTF-8); false for
    // a reference the scanner does not take.
    bool decodeReferences(std::string_view rawText) {
        const char* p = rawText.data() + rawText.size();
        m_buffer.clear();
        for (const char* s = rawText.data(); s < p;) {
            if (*s != '&') {
                const char* amp = static_cast<const char*>(std::memchr(s, '&', std::size_t(p - s)));
                const char* stop = amp ? amp : p;
                m_buffer.append(s, stop);
                s = stop;
                continue;
            }
            const char* semi = static_cast<const char*>(std::memchr(s, ';', std::size_t(p - s)));
            if (!semi) return false;
            const std::string_view ref(s + 1, std::size_t(semi - s - 1));
            if (ref == "amp") m_buffer += '&';
            else if (ref == "lt") m_buffer += '<';
            else if (ref == "gt") m_buffer += '>';
            else if (ref == "quot") m_buffer += '"';
            else if (ref == "apos") m_buffer += '\'';
            else if (!characterReference(ref)) return false;
            s = semi + 1;
        }
        return true;
    }

    // &#N; or &#xH; of a character XML allows, appended as UTF-8.
    bool characterReference(std::string_view ref) {
        if (ref.size() < 2 || ref[0] != '#' || ref.size() > 9) return false;
        char32_t cp = 0;
        const bool hex = ref[1] == 'x';
        const std::size_t first = hex ? 2 : 1;
        if (first >= ref.size()) return false;
        for (std::size_t i = first; i < ref.size(); ++i) {
            const char c = ref[i];
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return false;
            cp = cp * (hex ? 16 : 10) + char32_t(digit);
        }
        const bool allowed = cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                             (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
        if (!allowed) return false;
        if (cp < 0x80) {
            m_buffer += char(cp);
        } else if (cp < 0x800) {
            m_buffer += char(0xC0 | (cp >> 6));
            m_buffer += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            m_buffer += char(0xE0 | (cp >> 12));
            m_buffer += char(0x80 | ((cp >> 6) & 0x3F));
            m_buffer += char(0x80 | (cp & 0x3F));
        } else {
            m_buffer += char(0xF0 | (cp >> 18));
            m_buffer += char(0x80 | ((cp >> 12) & 0x3F));
            m_buffer += char(0x80 | ((cp >> 6) & 0x3F));
            m_buffer += char(0x80 | (cp & 0x3F));
        }
        return true;
    }
};

}  // namespace

std::optional<CatalogueReadResult> scanCatalogueLayout(const char* data, std::size_t size) {
    return Scanner(data, size).run();
}

bool scanCatalogueText(const char* data, std::size_t size, CatalogueText& into) {
    return Scanner(data, size).runText(into);
}

}  // namespace vorlane::detail
