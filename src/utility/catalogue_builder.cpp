#include "utility/catalogue_builder.h"

#include "catalogue/catalogue_file.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "utility/text_scan.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <future>

namespace vorlane {

namespace BuilderText {
QString finished(qint64 games) {
    return QCoreApplication::translate("vorlane::UtilityText", "The conversion work is finished.  ( %1 games )")
        .arg(games);
}
QString incomplete(const QString& why) {
    return QCoreApplication::translate("vorlane::UtilityText",
                                       "The list is not complete: %1. The catalogue was not changed.")
        .arg(why);
}
}  // namespace BuilderText

QString issueuuid() { return newCatalogueUuid(); }

namespace {

using scan::kMaxNeedles;
using scan::kNotFound;
using scan::Pos;
using scan::scanFirstOf;
using scan::scanRecord;
using scan::Text;

inline bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Appends into a QByteArray sized ahead, growing it when needed; finish()
// trims it to what was written.
class Sink {
public:
    Sink(QByteArray& buffer, qsizetype used) : m_buf(buffer), m_len(size_t(used)) {
        m_cap = size_t(m_buf.capacity());
        m_buf.resize(qsizetype(m_cap));
        m_data = m_buf.data();
    }
    void append(const char* p, size_t n) {
        if (m_len + n > m_cap) grow(n);
        std::memcpy(m_data + m_len, p, n);
        m_len += n;
    }
    template <size_t N> void append(const char (&literal)[N]) { append(literal, N - 1); }
    void append(std::string_view v) { append(v.data(), v.size()); }
    void append(const QByteArray& b) { append(b.constData(), size_t(b.size())); }
    void append(char c) { append(&c, 1); }
    void finish() { m_buf.resize(qsizetype(m_len)); }

private:
    void grow(size_t n) {
        m_cap = std::max(m_cap * 2, m_len + n + 4096);
        m_buf.resize(qsizetype(m_cap));
        m_data = m_buf.data();
    }
    QByteArray& m_buf;
    char* m_data = nullptr;
    size_t m_len = 0;
    size_t m_cap = 0;
};

// Appends `v` as UTF-8: ASCII and valid UTF-8 unchanged, any other byte
// sequence as U+FFFD (the -listxml text is meant to be ASCII/UTF-8; the
// catalogue is always UTF-8).
template <typename Out> void appendUtf8(Out& out, std::string_view v) {
    size_t i = 0;
    const size_t n = v.size();
    while (i < n && static_cast<unsigned char>(v[i]) < 0x80) ++i;
    if (i == n) {
        out.append(v.data(), n);
        return;
    }
    out.append(v.data(), i);
    while (i < n) {
        const auto c = static_cast<unsigned char>(v[i]);
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            out.append(char(c));
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        }
        bool valid = len > 0 && i + len <= n;
        for (size_t k = 1; valid && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(v[i + k]);
            if ((cc & 0xC0) != 0x80) valid = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        if (valid) {
            // Overlong forms, surrogates and values past U+10FFFF are invalid.
            if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
                (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
                valid = false;
        }
        if (valid) {
            out.append(v.data() + i, len);
            i += len;
        } else {
            out.append("\xEF\xBF\xBD", 3);
            ++i;
        }
    }
}

constexpr std::string_view kQuoteBlank = "\" ";

// Whether a character may stand in XML 1.0 character data.
inline bool isXmlChar(uint32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
}

// The length of the entity or character reference at v[i] ('&'), or 0 when
// it is none that an XML reader resolves without a DTD.
size_t referenceLength(std::string_view v, size_t i) {
    const size_t semi = v.find(';', i + 1);
    if (semi == std::string_view::npos || semi - i > 12) return 0;
    const std::string_view body = v.substr(i + 1, semi - i - 1);
    if (body == "amp" || body == "lt" || body == "gt" || body == "quot" || body == "apos") return semi - i + 1;
    if (body.size() < 2 || body[0] != '#') return 0;
    const bool hex = body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return 0;
    uint32_t cp = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
    if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) return 0;
    return isXmlChar(cp) ? semi - i + 1 : 0;
}

// Appends `v` as well-formed XML character data: text from a well-formed
// list (references already in place) unchanged; a raw '<', a '&' that
// starts no valid reference and the '>' of "]]>" escaped; characters XML
// cannot hold (control bytes, invalid UTF-8) as U+FFFD.
void appendCharacterData(Sink& out, std::string_view v) {
    size_t i = 0;
    const size_t n = v.size();
    auto plain = [](unsigned char c) { return c >= 0x20 && c < 0x80 && c != '<' && c != '&' && c != '>'; };
    while (i < n && plain(static_cast<unsigned char>(v[i]))) ++i;
    if (i == n) {
        out.append(v.data(), n);
        return;
    }
    out.append(v.data(), i);
    QByteArray text;
    while (i < n) {
        size_t runEnd = i;
        while (runEnd < n && plain(static_cast<unsigned char>(v[runEnd]))) ++runEnd;
        out.append(v.data() + i, runEnd - i);
        i = runEnd;
        if (i == n) break;
        const char c = v[i];
        if (c == '<') {
            out.append("&lt;");
            ++i;
        } else if (c == '&') {
            const size_t len = referenceLength(v, i);
            if (len > 0) out.append(v.data() + i, len);
            else out.append("&amp;");
            i += len > 0 ? len : 1;
        } else if (c == '>') {
            if (i >= 2 && v[i - 1] == ']' && v[i - 2] == ']') out.append("&gt;");
            else out.append('>');
            ++i;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            // A control character: only tab and line breaks are text.
            if (c == '\t' || c == '\n' || c == '\r') out.append(c);
            else out.append("\xEF\xBF\xBD", 3);
            ++i;
        } else {
            // A run of bytes from 0x80: valid UTF-8 of characters XML holds,
            // U+FFFD for the rest.
            size_t e = i;
            while (e < n && static_cast<unsigned char>(v[e]) >= 0x80) ++e;
            text.clear();
            appendUtf8(text, v.substr(i, e - i));
            const QString decoded = QString::fromUtf8(text);
            for (qsizetype k = 0; k < decoded.size(); ++k) {
                uint32_t cp = decoded[k].unicode();
                if (decoded[k].isHighSurrogate() && k + 1 < decoded.size()) {
                    cp = QChar::surrogateToUcs4(decoded[k], decoded[k + 1]);
                    ++k;
                }
                if (!isXmlChar(cp)) cp = 0xFFFD;
                char buffer[4];
                const QByteArray one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1).toUtf8();
                std::memcpy(buffer, one.constData(), size_t(one.size()));
                out.append(buffer, size_t(one.size()));
            }
            i = e;
        }
    }
}

void appendAttribute(Sink& out, std::string_view name, std::string_view value) {
    out.append("<attribute name=\"");
    out.append(name);
    out.append("\" type=\"string\">");
    appendCharacterData(out, value);
    out.append("</attribute>\n");
}

}  // namespace

qint64 buildCatalogueText(std::string_view listxml, const Mame32jpList* titles, const QString& uuid, QByteArray& out,
                          const ProgressCallback& progress) {
    const Text t{listxml.data(), listxml.size()};
    // The header up to the number of line 8; the number is known only at the
    // end, so the header is put in front of the records then, into room left
    // free at the start of the buffer (dropping that room moves nothing).
    QByteArray head;
    head.append(kCatalogueHead);
    head.append(uuid.toUtf8());
    head.append(kCatalogueUuidToObjectId);
    const qsizetype room = head.size() + 24;
    out.clear();
    // About one output byte for every twelve input bytes on the emulator's
    // lists; reserving more costs nothing until it is written.
    out.reserve(room + qsizetype(t.size / 6) + 4096);
    out.resize(room);
    Sink w(out, room);
    w.append(kCatalogueInfoEnd);

    const std::string_view starts[2] = {"<game ", "<machine "};
    qint64 k = 102;
    Pos pos = 0;
    Pos nextReport = 0;
    constexpr Pos kReportEvery = Pos(8) << 20;

    while (pos < t.size) {
        if (progress && pos >= nextReport) {
            if (!progress(qint64(pos), qint64(t.size))) return -1;
            nextReport = pos + kReportEvery;
        }
        int which = 0;
        const Pos s0 = scanFirstOf(t, pos, t.size, starts, 2, &which);
        if (s0 == kNotFound) break;
        const bool isGame = which == 0;
        const Pos start = s0 + starts[which].size();
        const std::string_view closeTag = isGame ? std::string_view("</game>") : std::string_view("</machine>");

        // A machine whose start tag says runnable="no" is a device, no game.
        // (The tag's first '>' lies at most at the closing tag's '>', and the
        // attribute text cannot overlap the closing tag.)
        bool device = false;
        if (!isGame) {
            const void* gt = std::memchr(t.base + start, '>', t.size - start);
            const Pos tagEnd = gt ? Pos(static_cast<const char*>(gt) - t.base) : t.size;
            for (Pos r = t.findNear("runnable=\"no\"", start, tagEnd); r != kNotFound;
                 r = t.findNear("runnable=\"no\"", r + 1, tagEnd)) {
                if (isXmlSpace(t.base[r - 1])) {
                    device = true;
                    break;
                }
            }
        }

        // One pass finds the record's end and the first places of the two
        // values that may lie far from its start.
        const std::string_view needles[kMaxNeedles] = {closeTag, "cloneof=\"", "<driver status=\""};
        Pos first[kMaxNeedles] = {kNotFound, kNotFound, kNotFound};
        Pos end = scanRecord(t, start, t.size, needles, device ? 1 : 3, first);
        if (end == kNotFound) {
            end = t.size;  // no closing tag: the record runs to the end of the text
            pos = t.size;
        } else {
            pos = end + closeTag.size();
        }
        if (device) continue;

        // Each value: search the opening text from the cursor; the value ends
        // at the closing text searched from just after the opening text. A
        // value whose closing text is missing inside the record counts as not
        // found, but the cursor still moves past its opening text.
        Pos cursor = start;
        auto value = [&](Pos o, std::string_view open, std::string_view close, std::string_view& v) {
            if (o == kNotFound) return;
            const Pos vStart = o + open.size();
            cursor = vStart;
            const Pos c = t.findNear(close, vStart, end);
            if (c != kNotFound) v = t.slice(vStart, c);
        };
        auto field = [&](std::string_view open, std::string_view close, std::string_view& v) {
            value(t.findNear(open, cursor, end), open, close, v);
        };
        // A value located by the record scan: its first place is the answer
        // unless the cursor has already passed it.
        auto scanned = [&](Pos firstAt, std::string_view open, std::string_view close, std::string_view& v) {
            Pos o = firstAt;
            if (o != kNotFound && o < cursor) o = t.find(open, cursor, end);
            value(o, open, close, v);
        };

        std::string_view romid = "????";
        field("name=\"", kQuoteBlank, romid);
        std::string_view parentid = romid;
        scanned(first[1], needles[1], kQuoteBlank, parentid);
        std::string_view title = "????";
        field("<description>", "</description>", title);
        std::string_view year = "????";
        field("<year>", "</year>", year);
        std::string_view oem = "????";
        field("<manufacturer>", "</manufacturer>", oem);
        std::string_view status = "????";
        scanned(first[2], needles[2], kQuoteBlank, status);

        w.append("<object type=\"MAME\" id=\"z");
        char number[24];
        const auto written = std::to_chars(number, number + sizeof number, k);
        w.append(number, size_t(written.ptr - number));
        w.append("\">\n");
        ++k;
        appendAttribute(w, "romid", romid);
        appendAttribute(w, "parentid", parentid);
        appendAttribute(w, "title", title);
        std::optional<QByteArray> jp;
        if (titles) {
            if (romid.size() > 0 && static_cast<unsigned char>(romid[0]) < 0x80 &&
                std::all_of(romid.begin(), romid.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
                jp = titles->escapedTitleUtf8(romid);
            } else {
                QByteArray clean;
                appendUtf8(clean, romid);
                jp = titles->escapedTitleUtf8(std::string_view(clean.constData(), size_t(clean.size())));
            }
        }
        if (jp) {
            w.append("<attribute name=\"titlejp\" type=\"string\">");
            w.append(*jp);
            w.append("</attribute>\n");
        } else {
            appendAttribute(w, "titlejp", title);
        }
        appendAttribute(w, "year", year);
        appendAttribute(w, "oem", oem);
        appendAttribute(w, "status", status);
        w.append("</object>\n");
    }

    w.append("</database>");
    w.finish();
    const QByteArray number = QByteArray::number(k - 1);
    const qsizetype headAt = room - number.size() - head.size();
    std::memcpy(out.data() + headAt, head.constData(), size_t(head.size()));
    std::memcpy(out.data() + headAt + head.size(), number.constData(), size_t(number.size()));
    out.remove(0, headAt);
    if (progress && !progress(qint64(t.size), qint64(t.size))) return -1;
    return k - 102;
}

namespace {

// Why `listxml` is not a whole list (its root element is not closed at the
// end, or there is none), or "".
QString listIncompleteReason(std::string_view listxml) {
    // The root element: the first tag that is no declaration, comment or
    // document type (the document type's declarations all start with "<!").
    size_t at = 0;
    std::string_view root;
    while ((at = listxml.find('<', at)) != std::string_view::npos) {
        ++at;
        if (at < listxml.size() && (std::isalpha(static_cast<unsigned char>(listxml[at])) || listxml[at] == '_')) {
            size_t e = at;
            while (e < listxml.size() && !isXmlSpace(listxml[e]) && listxml[e] != '>' && listxml[e] != '/') ++e;
            root = listxml.substr(at, e - at);
            break;
        }
        if (at > (size_t(1) << 20)) break;  // no element in the first megabyte
    }
    if (root.empty()) return QStringLiteral("it holds no XML element");
    size_t end = listxml.size();
    while (end > 0 && isXmlSpace(listxml[end - 1])) --end;
    const std::string_view tail = listxml.substr(0, end);
    if (tail.size() < root.size() + 3 || !tail.ends_with('>'))
        return QStringLiteral("it ends before its last element is closed");
    size_t close = tail.size() - 1;
    while (close > 0 && isXmlSpace(tail[close - 1])) --close;
    const size_t nameAt = close - root.size();
    if (close < root.size() + 2 || tail.substr(nameAt, root.size()) != root || tail.substr(nameAt - 2, 2) != "</")
        return QStringLiteral("its root element <%1> is not closed at the end")
            .arg(QString::fromUtf8(root.data(), qsizetype(std::min<size_t>(root.size(), 40))));
    return {};
}

CatalogueBuildResult failure(CatalogueBuildResult::Status status, const QString& text) {
    CatalogueBuildResult r;
    r.status = status;
    r.statusText = text;
    return r;
}

CatalogueBuildResult build(Platform& platform, const QString& listxmlPath, const QString& mame32jpPath,
                           bool requireJapanese, const ProgressCallback& progress) {
    using S = CatalogueBuildResult::Status;
    if (listxmlPath.isEmpty() || !QFileInfo::exists(listxmlPath))
        return failure(S::ListxmlMissing,
                       QCoreApplication::translate("vorlane::UtilityText", BuilderText::kListxmlNotFound));
    const bool withJapanese = requireJapanese || !mame32jpPath.isEmpty();
    if (withJapanese && (mame32jpPath.isEmpty() || !QFileInfo::exists(mame32jpPath)))
        return failure(S::Mame32jpMissing,
                       QCoreApplication::translate("vorlane::UtilityText", BuilderText::kMame32jpNotFound));

    MappedFile listxml(listxmlPath, InputLimit::listxml);
    if (!listxml.ok()) return failure(S::ReadError, BuilderText::readError(listxmlPath, listxml.errorString()));
    // A list cut short (an emulator stopped midway, a partial copy) would
    // replace a good catalogue with part of one.
    const QString incomplete = listIncompleteReason(listxml.view());
    if (!listxml.intact()) return failure(S::ReadError, BuilderText::readError(listxmlPath, MappedFile::changedText()));
    if (!incomplete.isEmpty()) return failure(S::Incomplete, BuilderText::incomplete(incomplete));

    CatalogueBuildResult result;
    Mame32jpList titles;
    if (withJapanese) {
        MappedFile jp(mame32jpPath, InputLimit::gameList);
        if (!jp.ok()) return failure(S::ReadError, BuilderText::readError(mame32jpPath, jp.errorString()));
        titles = Mame32jpList::fromShiftJis(QByteArrayView(jp.data(), qsizetype(jp.size())));
        if (!jp.intact()) return failure(S::ReadError, BuilderText::readError(mame32jpPath, MappedFile::changedText()));
        if (titles.replacedCharacters() > 0)
            result.warnings << QStringLiteral(
                                   "%1: %2 characters that are not valid Shift JIS text were replaced by U+FFFD.")
                                   .arg(mame32jpPath)
                                   .arg(titles.replacedCharacters());
    }

    // The machine facts come from the same text on a second thread while the
    // catalogue is built on this one.
    const std::string_view text = listxml.view();
    std::future<ListFacts> facts = std::async(std::launch::async, [text] { return readListFacts(text); });
    const QString uuid = issueuuid();
    const qint64 games = buildCatalogueText(text, withJapanese ? &titles : nullptr, uuid, result.output, progress);
    ListFacts listFacts = facts.get();
    if (games < 0)
        return failure(S::Cancelled, QCoreApplication::translate("vorlane::UtilityText", BuilderText::kCancelled));
    if (!listxml.intact()) return failure(S::ReadError, BuilderText::readError(listxmlPath, MappedFile::changedText()));
    platform.systemLog(QString::fromLatin1(kBuilderScanEndLog));
    for (const QString& w : result.warnings) platform.systemLog(w);
    if (games == 0) {
        result.output.clear();
        result.status = S::Incomplete;
        result.statusText =
            BuilderText::incomplete(QCoreApplication::translate("vorlane::UtilityText", "it holds no game"));
        return result;
    }
    result.games = games;
    result.statusText = BuilderText::finished(games);
    result.facts = std::make_shared<const MachineFactsTable>(std::move(listFacts.machines),
                                                             std::move(listFacts.emulatorBuild), uuid);
    return result;
}

}  // namespace

CatalogueBuildResult buildCatalogue(Platform& platform, const QString& listxmlPath, const QString& mame32jpPath,
                                    const ProgressCallback& progress) {
    return build(platform, listxmlPath, mame32jpPath, false, progress);
}

CatalogueBuildResult buildCatalogueRequiringJapanese(Platform& platform, const QString& listxmlPath,
                                                     const QString& mame32jpPath, const ProgressCallback& progress) {
    return build(platform, listxmlPath, mame32jpPath, true, progress);
}

bool saveCatalogue(const QString& path, const QByteArray& bytes, QString* statusText) {
    QString reason;
    // The catalogue's lock, which a store saving its edits holds while it
    // checks the file and replaces it.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!takeFileLock(lock, 60000) && lock.error() == QLockFile::LockFailedError) {
        if (statusText)
            *statusText = BuilderText::writeError(
                path, QCoreApplication::translate("vorlane::UtilityText", "another program is writing it"));
        return false;
    }
    if (writeFileAtomically(path, bytes, &reason)) return true;
    if (statusText) *statusText = BuilderText::writeError(path, reason);
    return false;
}

bool saveCatalogueWithFacts(const QString& path, const CatalogueBuildResult& result, QString* statusText) {
    if (result.facts) {
        const QString factsPath = MachineFactsTable::pathForCatalogue(path);
        MachineFactsTable facts = *result.facts;
        MachineFactsTable previous;
        // A damaged file is moved aside by the load and replaced by the new one.
        if (previous.load(factsPath) == MachineFactsTable::LoadResult::Loaded) {
            QSet<QString> added;
            for (const MachineFacts& m : facts.machines())
                if (!m.isDevice && !previous.find(m.name)) added.insert(m.name);
            facts.setAddedSinceLastImport(std::move(added));
        }
        QString reason;
        if (!facts.save(factsPath, &reason)) {
            if (statusText) *statusText = BuilderText::writeError(factsPath, reason);
            return false;
        }
    }
    return saveCatalogue(path, result.output, statusText);
}

}  // namespace vorlane
