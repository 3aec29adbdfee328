/*
 * Finds one game's entry in history and info files and composes the text to show for it.
 * composeHistoryParts() picks the reader by the file's form: lookupDat() runs a DatSearch over
 * text marked with '$' lines, while the XML functions parse the whole document with pugixml. The
 * versions that take a path map the file, call the one that works on bytes, then check that the
 * file stayed intact and throw the result away if it did not. Outcomes travel as a status with a
 * text or a detail, and texts have CR LF line ends before makeParsedString() joins their lines.
 */
#include "media/history_lookup.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vorlane {

// Drops the CR LF that ends a line with text and keeps the one that is a line by itself.
// "abc\r\n\r\ndef" splits into lengths 5, 2 and 3 and comes out as "abc\r\ndef". Lines ended by a
// lone CR or LF are copied with their terminator.
QString makeParsedString(const QString& entry) {
    QString out;
    out.reserve(entry.size());
    const qsizetype n = entry.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype i = start;
        while (i < n && entry[i] != u'\r' && entry[i] != u'\n') ++i;
        qsizetype end = i;  // one past the line, terminator included
        bool crlf = false;
        if (i < n) {
            if (entry[i] == u'\r' && i + 1 < n && entry[i + 1] == u'\n') {
                end = i + 2;
                crlf = true;
            } else {
                end = i + 1;
            }
        }
        const qsizetype length = end - start;
        // The length counts the CR LF: only an empty CR LF line stays whole.
        if (crlf && length > 2) out.append(QStringView(entry).mid(start, length - 2));
        else out.append(QStringView(entry).mid(start, length));
        // end is always past start here, because a line holds at least one character or its
        // terminator, so the loop moves on.
        start = end;
    }
    return out;
}

namespace {

// --- searching one decoded or raw text -------------------------------------

template <class C> std::basic_string<C> ascii(const char* s) {
    // Widens a plain ASCII literal to the text's character type, so one DatSearch serves both
    // bytes and UTF-16.
    std::basic_string<C> r;
    for (; *s; ++s) r.push_back(C(*s));
    return r;
}

template <class C> bool isLineEnd(C c) { return c == C('\r') || c == C('\n'); }

// The first CR or LF at or after `from`, or the text's size: sixteen bytes
// at a time for bytes, since every "$info=" line of a file is walked.
inline size_t findLineEnd(std::string_view text, size_t from) {
    const char* s = text.data();
    const size_t n = text.size();
    size_t i = from;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    // Only whole blocks inside the text are loaded; the last 15 bytes or fewer are left to the
    // plain loop below.
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        // Bit k of the mask stands for byte i + k, so the lowest set bit is the first break: a CR
        // at byte 5 and an LF at byte 6 give mask 0x60, and the count of trailing zeros is 5.
        if (mask != 0) return i + size_t(__builtin_ctz(unsigned(mask)));
    }
#endif
    while (i < n && !isLineEnd(s[i])) ++i;
    return i;
}

inline size_t findLineEnd(std::u16string_view text, size_t from) {
    size_t i = from;
    while (i < text.size() && !isLineEnd(text[i])) ++i;
    return i;
}

// Finds `needle` in `text` from `from`: memmem for bytes, the standard
// search for UTF-16 code units.
inline size_t findIn(std::string_view text, std::string_view needle, size_t from) {
    // A start past the end would make the unsigned length below wrap around to a huge value. An
    // empty needle counts as not found.
    if (from > text.size() || needle.empty()) return std::string_view::npos;
    const void* p = memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
    return p ? size_t(static_cast<const char*>(p) - text.data()) : std::string_view::npos;
}

inline size_t findIn(std::u16string_view text, std::u16string_view needle, size_t from) {
    if (from > text.size() || needle.empty()) return std::u16string_view::npos;
    return text.find(needle, from);
}

// Finds one character: memchr for bytes.
inline size_t findChar(std::string_view text, char c, size_t from) {
    // An offset at or past the end is normal here: the search loop asks from p + 1 even when p is
    // the last position.
    if (from >= text.size()) return std::string_view::npos;
    const void* p = memchr(text.data() + from, c, text.size() - from);
    return p ? size_t(static_cast<const char*>(p) - text.data()) : std::string_view::npos;
}

inline size_t findChar(std::u16string_view text, char16_t c, size_t from) {
    return from >= text.size() ? std::u16string_view::npos : text.find(c, from);
}

// A half-open range of offsets into the searched text, counted in units of C: bytes for 8-bit
// text, UTF-16 code units otherwise.
template <class C> struct EntrySpan {
    size_t begin = 0;
    size_t end = 0;
};

// True when `key` is one of the comma-separated names of `names` (a
// trailing comma, or a list of one name, allowed).
template <class C> bool namesHold(std::basic_string_view<C> names, std::basic_string_view<C> key) {
    size_t from = 0;
    // from may equal the size, where substr() gives an empty name, but must not pass it, where
    // substr() throws. For "ab,cd," (size 6) the names tried are "ab", "cd" and "", at 0, 3 and 6;
    // callers refuse an empty key, so the last never matches.
    while (from <= names.size()) {
        size_t comma = names.find(C(','), from);
        if (comma == std::basic_string_view<C>::npos) comma = names.size();
        if (names.substr(from, comma - from) == key) return true;
        from = comma + 1;
    }
    return false;
}

// Told now and then how far a search has come: it never looks at the text
// before that position again.
using ScanPassed = std::function<void(size_t)>;

template <class C> class DatSearch {
public:
    using View = std::basic_string_view<C>;

    // The text is held as a view, so the caller's buffer must outlive the search. The kind decides
    // which tag line, "$bio" or "$mame", an entry must have.
    DatSearch(View text, DatKind kind, ScanPassed passed = {})
        : m_text(text), m_info(ascii<C>("$info=")), m_tag(ascii<C>(kind == DatKind::History ? "$bio" : "$mame")),
          m_end(ascii<C>("$end")), m_passed(std::move(passed)) {}

    // Walks the lines that start with '$' ("$info=", "$bio", "$end" and
    // the like are the only ones in these files); '$' is rare enough in the
    // text that a character scan is the fastest way through a large file.
    std::optional<EntrySpan<C>> find(View key) const {
        const size_t n = m_text.size();
        constexpr size_t kPassedStep = size_t(1) << 20;
        size_t nextPassed = kPassedStep;
        for (size_t p = findChar(m_text, C('$'), 0); p != View::npos; p = findChar(m_text, C('$'), p + 1)) {
            // A '$' inside a line is ordinary text; a marker counts only at the start of the text
            // or right after a line break.
            if (p > 0 && !isLineEnd(m_text[p - 1])) continue;
            if (m_passed && p >= nextPassed) {  // p starts a line: an entry found from here lies after it
                m_passed(p);
                // The callback runs at most about once per mebibyte, which keeps its cost small
                // beside the scan.
                nextPassed = p + kPassedStep;
            }
            // Most '$' lines are "$bio" and "$end": the second letter tells.
            if (p + 1 < n && m_text[p + 1] != C('i')) continue;
            if (m_text.substr(p, m_info.size()) != View(m_info)) continue;
            const size_t namesStart = p + m_info.size();
            const size_t lineEnd = findLineEnd(m_text, namesStart);
            // The loop goes on after the names, so a '$' within them is not looked at again.
            p = lineEnd;
            // An info line that ends the file has no tag line after it, so it cannot open an
            // entry.
            if (lineEnd >= n || !namesHold(m_text.substr(namesStart, lineEnd - namesStart), key)) continue;
            // The next line must be the "$bio" / "$mame" line.
            const size_t tagLine = skipLineEnd(lineEnd);
            // A matching name under another tag does not end the search; a later entry for the
            // same key may carry the right one.
            if (m_text.substr(tagLine, m_tag.size()) != View(m_tag)) continue;
            const size_t tagEnd = tagLine + m_tag.size();
            // The tag must fill its line: "$mame" is not accepted as the start of "$mameinfo".
            if (tagEnd >= n || !isLineEnd(m_text[tagEnd])) continue;
            EntrySpan<C> span;
            span.begin = skipLineEnd(tagEnd);
            span.end = entryEnd(span.begin);
            return span;
        }
        return std::nullopt;
    }

private:
    // Steps over one line break, be it CR LF, a lone CR or a lone LF. Without one at i it returns
    // i, and it never goes past the end.
    size_t skipLineEnd(size_t i) const {
        if (i < m_text.size() && m_text[i] == C('\r')) {
            ++i;
            if (i < m_text.size() && m_text[i] == C('\n')) ++i;
        } else if (i < m_text.size() && m_text[i] == C('\n')) {
            ++i;
        }
        return i;
    }

    // One past the entry's text: before the "$end" that closes it, less the
    // line break of the last text line and of the empty line before the
    // marker. An entry without "$end" runs to the next "$info=" line or the
    // end of the file.
    size_t entryEnd(size_t begin) const {
        size_t limit = findIn(m_text, View(m_end), begin);
        const size_t stop = limit == View::npos ? m_text.size() : limit;
        // Looks for the next entry only up to the "$end" found above, so an entry whose marker is
        // absent does not swallow the one after it. As in find(), "$info=" counts only at a line
        // start.
        for (size_t i = findIn(m_text, View(m_info), begin); i != View::npos && i < stop;
             i = findIn(m_text, View(m_info), i + 1)) {
            if (i == begin || isLineEnd(m_text[i - 1])) {
                limit = i;
                break;
            }
        }
        size_t end = limit == View::npos ? m_text.size() : limit;
        // Takes off two line breaks at most. For "Text\r\n\r\n$end" the limit is 8, the first
        // round brings it to 6 and the second to 4, leaving "Text". The tests against begin keep
        // an empty entry from running backwards.
        for (int k = 0; k < 2; ++k) {
            if (end > begin && m_text[end - 1] == C('\n')) {
                --end;
                if (end > begin && m_text[end - 1] == C('\r')) --end;
            } else if (end > begin && m_text[end - 1] == C('\r')) {
                --end;
            }
        }
        return end;
    }

    View m_text;
    std::basic_string<C> m_info, m_tag, m_end;
    ScanPassed m_passed;
};

// Every line break of `text` as CR LF.
QString withCrLf(QString text) {
    if (!text.contains(u'\r') && !text.contains(u'\n')) return text;
    // CR LF pairs are folded first; if lone CRs were replaced before them, each pair would turn
    // into two breaks. "a\r\nb\rc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

// An 8-bit entry: UTF-8 when it is valid UTF-8, else Latin-1.
QString decode8Bit(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens in this conversion to QString, so hasError() has a meaning only after
    // it. The choice is made for each entry, which lets one file mix both encodings.
    QString s = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!utf8.hasError()) return s;
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

QString fileLabel(DatKind kind) {
    return kind == DatKind::History ? QStringLiteral("history.dat") : QStringLiteral("mameinfo.dat");
}

// Names are split at commas and end with their line, so a key holding a comma or a line break
// could not match; an empty key could match the empty name after a trailing comma.
bool keyIsSearchable(const QString& key) {
    return !key.isEmpty() && !key.contains(u',') && !key.contains(u'\r') && !key.contains(u'\n');
}

}  // namespace

namespace {
// Declared ahead because lookupDatFile() and lookupDatBytes() call it before its definition.
DatLookup lookupDat(std::string_view bytes, const QString& key, DatKind kind, const ScanPassed& passed);
}  // namespace

DatLookup lookupDatFile(const QString& path, const QString& key, DatKind kind) {
    DatLookup result;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        result.status = DatLookup::FileMissing;
        return result;
    }
    MappedFile file(path, InputLimit::infoFile);
    // The pages the search has gone past are given back as it goes: a
    // history file is not held in memory whole.
    if (file.ok()) result = lookupDat(file.view(), key, kind, [&file](size_t passed) { file.releaseBefore(passed); });
    // Checked after the search, since the file can change while it is mapped. Even a found entry
    // is then dropped, as its text may mix old and new contents.
    if (!file.ok() || !file.intact()) {
        result = {};
        result.status = DatLookup::Unreadable;
        result.detail = QCoreApplication::translate("vorlane::HistoryLookup", "%1  could not be read (%2).")
                            .arg(fileLabel(kind), file.ok() ? MappedFile::changedText() : file.errorString());
    }
    return result;
}

DatLookup lookupDatBytes(std::string_view bytes, const QString& key, DatKind kind) {
    return lookupDat(bytes, key, kind, {});
}

namespace {

DatLookup lookupDat(std::string_view bytes, const QString& key, DatKind kind, const ScanPassed& passed) {
    DatLookup result;
    // The answer for every way out below that finds nothing, including a key that cannot be
    // searched.
    result.status = DatLookup::NoEntry;
    if (!keyIsSearchable(key)) return result;

    // The casts matter where char is signed: the byte 0xFF would otherwise compare as -1 and never
    // equal 0xFF.
    const bool le = bytes.size() >= 2 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE;
    const bool be = bytes.size() >= 2 && uchar(bytes[0]) == 0xFE && uchar(bytes[1]) == 0xFF;
    if (le || be) {
        QStringDecoder decoder(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        // The whole file is decoded into text, and the view below points into it. Offsets then
        // count code units of this copy and not bytes of the file, so passed is not called on this
        // path.
        const QString text = decoder.decode(QByteArrayView(bytes.data() + 2, qsizetype(bytes.size() - 2)));
        std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
        std::u16string_view k(reinterpret_cast<const char16_t*>(key.utf16()), size_t(key.size()));
        if (auto span = DatSearch<char16_t>(view, kind).find(k)) {
            result.status = DatLookup::Found;
            result.text = withCrLf(text.mid(qsizetype(span->begin), qsizetype(span->end - span->begin)));
        }
        return result;
    }

    size_t skipped = 0;
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
        skipped = 3;
    }
    ScanPassed passedInFile;
    // The search counts from after the byte order mark, but the callback wants file offsets:
    // position 1048600 is reported as 1048603. Holding passed by reference is fine because the
    // search ends within this call.
    if (passed) passedInFile = [&passed, skipped](size_t at) { passed(at + skipped); };
    DatSearch<char> search(bytes, kind, passedInFile);
    const QByteArray utf8Key = key.toUtf8();
    auto span = search.find(std::string_view(utf8Key.constData(), size_t(utf8Key.size())));
    if (!span) {
        // A non-ASCII key in a Latin-1 file.
        const QByteArray latin1Key = key.toLatin1();
        // An ASCII key has the same bytes in both encodings and needs no second pass. The round
        // trip rejects keys with characters outside Latin-1, which toLatin1() replaces and which
        // could then match another name.
        if (latin1Key != utf8Key && QString::fromLatin1(latin1Key) == key)
            span = search.find(std::string_view(latin1Key.constData(), size_t(latin1Key.size())));
    }
    if (span) {
        result.status = DatLookup::Found;
        result.text = withCrLf(decode8Bit(bytes.substr(span->begin, span->end - span->begin)));
    }
    return result;
}

}  // namespace

// Decides by name first, so a missing ".xml" file is still sent to the XML reader, which reports
// it missing. Otherwise the first character that is not white space must be '<' within the first
// 4096 bytes; an empty, blank or unreadable file is treated as a dat file.
bool isXmlHistoryFile(const QString& path) {
    if (path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) return true;
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    MappedFile file(path, InputLimit::infoFile);
    if (!file.ok()) return false;
    std::string_view bytes = file.view().substr(0, 4096);
    // In UTF-16 the '<' follows the byte order mark as 3C 00 or 00 3C. The big-endian literal
    // holds a NUL, hence the explicit lengths.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    else if (bytes.size() >= 4 && (bytes.substr(0, 3) == std::string_view("\xFF\xFE<", 3) ||
                                   bytes.substr(0, 4) == std::string_view("\xFE\xFF\0<", 4)))
        return true;
    for (char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return c == '<';
    }
    return false;
}

DatLookup lookupHistoryXml(const QString& path, const QString& key) {
    DatLookup result;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        result.status = DatLookup::FileMissing;
        return result;
    }
    const QString label = QFileInfo(path).fileName();
    MappedFile file(path, InputLimit::infoFile);
    if (file.ok()) result = lookupHistoryXmlBytes(file.view(), key, label);
    // As for dat files, a file that changed during the parse gives Unreadable, whatever was found
    // or complained of before.
    if (!file.ok() || !file.intact()) {
        result = {};
        result.status = DatLookup::Unreadable;
        result.detail = QCoreApplication::translate("vorlane::HistoryLookup", "%1  could not be read (%2).")
                            .arg(label, file.ok() ? MappedFile::changedText() : file.errorString());
    }
    return result;
}

namespace {

// The text of a history.xml <entry>, without its closing indentation and
// trailing line breaks, with CR LF line ends.
QString historyEntryText(const pugi::xml_node& entry) {
    // An entry without a text child gives an empty string here, since pugixml answers for absent
    // nodes with empty values.
    QString text = QString::fromUtf8(entry.child("text").text().get());
    qsizetype end = text.size();
    while (end > 0 &&
           (text[end - 1] == u'\n' || text[end - 1] == u'\r' || text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    text.truncate(end);
    return withCrLf(text);
}

// Parses a history.xml text; "" on success, else why it is not well-formed.
QString parseHistoryXml(pugi::xml_document& doc, std::string_view bytes, const QString& label) {
    // load_buffer() parses a copy of its own, so the mapped bytes stay untouched and the document
    // does not depend on them.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (parsed) return {};
    // The line of the fault, counted in the raw bytes (good enough for
    // every encoding the file is likely to use).
    const std::string_view before = bytes.substr(0, size_t(parsed.offset));
    const qsizetype line = qsizetype(std::count(before.begin(), before.end(), '\n')) + 1;
    return QCoreApplication::translate("vorlane::HistoryLookup", "%1  is not well-formed XML (%2 at line %3).")
        .arg(label, QString::fromUtf8(parsed.description()))
        .arg(line);
}

}  // namespace

// Walks the entries in file order and returns the first that lists key among its systems; later
// duplicates are not looked at. An entry without systems has nothing to iterate and is passed
// over.
DatLookup lookupHistoryXmlBytes(std::string_view bytes, const QString& key, const QString& label) {
    DatLookup result;
    pugi::xml_document doc;
    result.detail = parseHistoryXml(doc, bytes, label);
    // An empty detail is the sign of success from parseHistoryXml(), so a broken file is reported
    // even when the key is empty.
    if (!result.detail.isEmpty()) {
        result.status = DatLookup::Unreadable;
        return result;
    }
    result.status = DatLookup::NoEntry;
    if (key.isEmpty()) return result;
    const QByteArray k = key.toUtf8();
    for (pugi::xml_node entry : doc.document_element().children("entry")) {
        for (pugi::xml_node system : entry.child("systems").children("system")) {
            // The whole name must match, case included.
            if (std::strcmp(system.attribute("name").value(), k.constData()) != 0) continue;
            result.status = DatLookup::Found;
            result.text = historyEntryText(entry);
            return result;
        }
    }
    return result;
}

// A missing file returns the result as constructed, with no detail; a file that cannot be read or
// changes on the way gives Unreadable.
SoftwareHistory readSoftwareHistory(const QString& path) {
    SoftwareHistory result;
    if (path.isEmpty() || !QFileInfo(path).isFile()) return result;
    const QString label = QFileInfo(path).fileName();
    MappedFile file(path, InputLimit::infoFile);
    if (file.ok()) result = readSoftwareHistoryBytes(file.view(), label);
    if (!file.ok() || !file.intact()) {
        result = {};
        result.status = DatLookup::Unreadable;
        result.detail = QCoreApplication::translate("vorlane::HistoryLookup", "%1  could not be read (%2).")
                            .arg(label, file.ok() ? MappedFile::changedText() : file.errorString());
    }
    return result;
}

// Collects the texts of all entries with a software child in a single pass, keyed by list and
// name: list "l1" and name "g1" give "l1:g1". The status is Found for any well-formed file, even
// when entries stays empty.
SoftwareHistory readSoftwareHistoryBytes(std::string_view bytes, const QString& label) {
    SoftwareHistory result;
    pugi::xml_document doc;
    result.detail = parseHistoryXml(doc, bytes, label);
    if (!result.detail.isEmpty()) {
        result.status = DatLookup::Unreadable;
        return result;
    }
    result.status = DatLookup::Found;
    for (pugi::xml_node entry : doc.document_element().children("entry")) {
        const pugi::xml_node software = entry.child("software");
        if (!software) continue;
        const QString text = historyEntryText(entry);
        for (pugi::xml_node item : software.children("item")) {
            // The subscript creates an empty string for a new key. When several entries name the
            // same item, their texts are joined in file order with an empty line between them.
            QString& kept = result.entries[QString::fromUtf8(item.attribute("list").value()) + QLatin1Char(':') +
                                           QString::fromUtf8(item.attribute("name").value())];
            if (!kept.isEmpty()) kept += QStringLiteral("\r\n\r\n");
            kept += text;
        }
    }
    return result;
}

// Fills the two parts independently, so trouble with one file still leaves the other's text. An
// empty key opens no file and leaves only the notice in the history part, with filesRead set to
// true.
HistoryParts composeHistoryParts(const QString& key, const QString& historyPath, const QString& mameinfoPath,
                                 bool* filesRead) {
    if (filesRead) *filesRead = true;
    HistoryParts parts;
    if (key.isEmpty()) {
        parts.history = QString::fromLatin1(kHistoryNoGame);
        return parts;
    }
    QString& result = parts.history;
    const DatLookup history = isXmlHistoryFile(historyPath) ? lookupHistoryXml(historyPath, key)
                                                            : lookupDatFile(historyPath, key, DatKind::History);
    switch (history.status) {
    case DatLookup::FileMissing: result += QLatin1String(kHistoryFileMissing); break;
    case DatLookup::NoEntry: result += QLatin1String(kHistoryNoEntry); break;
    case DatLookup::Unreadable: result += history.detail + QLatin1String("\r\n\r\n"); break;
    // The closing empty line sets the history off from the mameinfo text that composeHistoryText()
    // puts straight after it.
    case DatLookup::Found: result += makeParsedString(history.text) + QLatin1String("\r\n\r\n"); break;
    }

    QString& info = parts.mameinfo;
    const DatLookup mameinfo = lookupDatFile(mameinfoPath, key, DatKind::Mameinfo);
    switch (mameinfo.status) {
    case DatLookup::FileMissing: info += QLatin1String(kMameinfoFileMissing); break;
    case DatLookup::NoEntry: info += QLatin1String(kMameinfoNoEntry); break;
    case DatLookup::Unreadable: info += mameinfo.detail + QLatin1String("\r\n"); break;
    case DatLookup::Found: info += makeParsedString(mameinfo.text); break;
    }
    // A file without an entry for the key was still read; only a missing or unreadable one makes
    // filesRead false.
    auto read = [](const DatLookup& l) { return l.status == DatLookup::Found || l.status == DatLookup::NoEntry; };
    if (filesRead) *filesRead = read(history) && read(mameinfo);
    return parts;
}

QString composeHistoryText(const QString& key, const QString& historyPath, const QString& mameinfoPath,
                           bool* filesRead) {
    const HistoryParts parts = composeHistoryParts(key, historyPath, mameinfoPath, filesRead);
    return parts.history + parts.mameinfo;
}

HistoryChoice chooseHistoryGame(const QString& setName, const std::optional<QString>& parentSetName) {
    HistoryChoice c;
    c.setName = setName.isEmpty() && parentSetName ? *parentSetName : setName;
    c.key = parentSetName.value_or(setName);
    c.parentText = parentSetName.value_or(QStringLiteral("????"));
    return c;
}

}  // namespace vorlane
