/*
 * Turns the bytes of a title list into a flat list of fields and finds the field that follows a
 * given set name. The bytes are decoded first, then characters that XML cannot carry are replaced
 * and counted, then each line gives at most two fields. The index is built last, over the finished
 * list, because an entry needs its neighbour. Escaped titles are prepared at that time, so looking
 * one up converts nothing.
 */
#include "utility/mame32jp.h"

#include <iconv.h>
#include <QStringDecoder>
#include <cerrno>

namespace vorlane {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isBlankOrTab(QChar c) { return c == u' ' || c == u'\t'; }

// Characters an XML 1.0 document cannot carry (C0 controls but tab, CR, LF;
// the two non-characters U+FFFE/U+FFFF).
bool unfitForXml(char16_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

// Shift JIS as Windows writes it (code page 932: ASCII stays ASCII, and the
// NEC and IBM extensions that such lists use are decoded); every byte that
// does not start a valid sequence, and a sequence cut off at the end, becomes
// U+FFFD.
QString decodeShiftJisIconv(QByteArrayView bytes, bool* available) {
    QString result;
    // Naming the byte order keeps a byte order mark out of the output, and the buffer can be read
    // directly as char16_t on a little-endian machine.
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    *available = cd != iconv_t(-1);  // NOLINT(performance-no-int-to-ptr): iconv_open's failure value
    if (!*available) return result;
    result.reserve(bytes.size());
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char16_t buffer[4096];
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        // The call moves `in` forward and lowers `inLeft`. A full buffer (E2BIG) is no error: its
        // characters are appended and the next round continues where this one stopped.
        size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        result.append(QStringView(buffer, qsizetype((sizeof buffer - outLeft) / 2)));
        // What was converted before the bad byte is already in `result`, so the replacement lands
        // in the right place. A lone lead byte 0x81 at the end gives one U+FFFD and ends the loop.
        if (rc == size_t(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL (cut at the end): skip one byte.
            result.append(QChar(kReplacement));
            ++in;
            --inLeft;
            // Puts the converter back in its initial state before it goes on after the skipped
            // byte.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return result;
}

QString decodeShiftJis(QByteArrayView bytes) {
    bool available = false;
    QString text = decodeShiftJisIconv(bytes, &available);
    if (available) return text;
    // Used when iconv does not know CP932. If Qt has no such decoder either, Latin-1 maps each
    // byte to one character, so tabs and line ends still separate the fields.
    QStringDecoder decoder("Shift_JIS", QStringConverter::Flag::Stateless);
    return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes.data(), bytes.size());
}

QByteArray escapedUtf8(const QString& title) { return escapeXmlEntities(title).toUtf8(); }

}  // namespace

QString escapeXmlEntities(QStringView text) {
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        // Each input character is looked at once, so the & of an entity just written is not
        // escaped again. Text that already holds &amp; becomes &amp;amp;.
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\'': out += QLatin1String("&apos;"); break;
        default: out += c;
        }
    }
    return out;
}

Mame32jpList Mame32jpList::fromShiftJis(QByteArrayView bytes) { return fromText(decodeShiftJis(bytes)); }

Mame32jpList Mame32jpList::fromText(QStringView input) {
    Mame32jpList list;
    QString text = input.toString();
    // Characters are exchanged one for one before the text is cut. U+FFFD left by the decoder is
    // counted too, and tab, CR and LF pass untouched, so the separators survive.
    for (QChar& c : text) {
        if (c.unicode() == kReplacement) {
            ++list.m_replaced;
        } else if (unfitForXml(c.unicode())) {
            c = QChar(kReplacement);
            ++list.m_replaced;
        }
    }
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // One line: up to the next CR or LF.
        qsizetype lineEnd = i;
        while (lineEnd < n && text[lineEnd] != u'\r' && text[lineEnd] != u'\n') ++lineEnd;
        qsizetype p = i;
        while (p < lineEnd && isBlankOrTab(text[p])) ++p;
        if (p < lineEnd) {
            qsizetype f1End = p;
            while (f1End < lineEnd && text[f1End] != u'\t') ++f1End;
            if (f1End > p) list.m_elements << text.mid(p, f1End - p);
            // The second field starts after any run of tabs and blanks and ends at the next tab:
            // "abc", two tabs, "Title one", tab, "note" gives "abc" and "Title one", and the rest
            // is dropped. A line without a tab adds a single element, which the next line's first
            // field then follows.
            if (f1End < lineEnd) {
                qsizetype f2 = f1End + 1;
                while (f2 < lineEnd && isBlankOrTab(text[f2])) ++f2;
                qsizetype f2End = f2;
                while (f2End < lineEnd && text[f2End] != u'\t') ++f2End;
                if (f2End > f2) list.m_elements << text.mid(f2, f2End - f2);
            }
        }
        i = lineEnd;
        while (i < n && (text[i] == u'\r' || text[i] == u'\n')) ++i;
    }
    list.index();
    return list;
}

// The first position of an element wins, so a repeated set name keeps its first title. Titles are
// indexed like names, because the flat list does not tell them apart.
void Mame32jpList::index() {
    m_first.clear();
    m_escapedUtf8.clear();
    m_first.reserve(m_elements.size());
    for (qsizetype i = 0; i < m_elements.size(); ++i) {
        if (m_first.contains(m_elements[i])) continue;
        m_first.insert(m_elements[i], i);
        // The last element has no follower and gets no escaped title, which matches title()
        // returning nothing for it.
        if (i + 1 < m_elements.size()) m_escapedUtf8.insert(m_elements[i].toUtf8(), escapedUtf8(m_elements[i + 1]));
    }
}

std::optional<QString> Mame32jpList::title(QStringView setName) const {
    auto it = m_first.constFind(setName.toString());
    if (it == m_first.constEnd() || *it + 1 >= m_elements.size()) return std::nullopt;
    return m_elements[*it + 1];
}

std::optional<QByteArray> Mame32jpList::escapedTitleUtf8(std::string_view setNameUtf8) const {
    if (m_escapedUtf8.isEmpty()) return std::nullopt;
    // The key borrows the caller's bytes without copying them; it must not outlive this look-up.
    const QByteArray key = QByteArray::fromRawData(setNameUtf8.data(), qsizetype(setNameUtf8.size()));
    auto it = m_escapedUtf8.constFind(key);
    if (it == m_escapedUtf8.constEnd()) return std::nullopt;
    return *it;
}

}  // namespace vorlane
