/*
 * Reads game records from a catalogue's XML and writes them back. Reading maps the file, tries a
 * scanner for the expected layout first and falls back to the general XML parser, which also
 * handles other encodings and explains what is wrong with a damaged file. The result is either a
 * record list or a status with an error text; invalid UTF-8 in a value that is read refuses the
 * whole file. Writing settles the UUID and the object ids first, because both go into the bytes,
 * then builds the complete file in memory and hands it over for an atomic write.
 */
#include "catalogue/catalogue_file.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QUuid>
#include <cstring>
#include <pugixml.hpp>

namespace vorlane {

namespace detail {

// Strict UTF-8 check (no overlongs, no surrogates, nothing above U+10FFFF).
bool isValidUtf8(const char* text, std::size_t size) {
    // Compared as unsigned bytes; with a signed char, values from 0x80 up would be negative and
    // fail the range tests.
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = s + size;
    while (s < end) {
        unsigned char c = *s;
        if (c < 0x80) {
            ++s;
            continue;
        }
        int extra;
        // The range allowed for the second byte. Some lead bytes narrow it below, which is where
        // overlong forms, surrogates and too large values are caught.
        unsigned char lo = 0x80, hi = 0xBF;
        // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            // E0 followed by less than A0 would encode a value that fits in two bytes.
            if (c == 0xE0) lo = 0xA0;
            // ED followed by A0 or more would be a surrogate, U+D800 to U+DFFF.
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) lo = 0x90;
            // F4 8F BF BF is U+10FFFF, the last code point.
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // A lead byte with extra = 2 needs three bytes in all, so two left over are too few. This
        // must come before s[1] is read.
        if (end - s <= extra) return false;
        if (s[1] < lo || s[1] > hi) return false;
        for (int i = 2; i <= extra; ++i)
            if ((s[i] & 0xC0) != 0x80) return false;
        s += extra + 1;
    }
    return true;
}

// UTF-8 to a QString, keeping a leading U+FEFF (QString::fromUtf8 drops it
// as a byte-order mark, but inside a value it is a character).
QString decodeUtf8(const char* text, std::size_t size) {
    if (size >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) {
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return decoder(QByteArrayView(text, qsizetype(size)));
    }
    return QString::fromUtf8(text, qsizetype(size));
}

}  // namespace detail

namespace {

using detail::decodeUtf8;
using detail::isValidUtf8;

// A quick first test: text without high bytes is plain ASCII and so valid UTF-8, which spares most
// values the full check.
bool hasHighBytes(const char* text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return true;
    return false;
}

// Collects the text of an element: its text and CDATA children, joined.
// Sets *bad on invalid UTF-8.
QString elementText(const pugi::xml_node& element, bool* bad) {
    pugi::xml_node first = element.first_child();
    // An empty string that is not null, so an empty element differs from a QString that was never
    // set.
    if (!first) return QString(QLatin1String(""));
    auto isText = [](const pugi::xml_node& n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; };
    // Sets *bad but never clears it, so one flag can serve many calls and be tested once at the
    // end.
    auto convert = [bad](const char* text, std::size_t size) {
        if (hasHighBytes(text, size) && !isValidUtf8(text, size)) {
            *bad = true;
            return QString();
        }
        return decodeUtf8(text, size);
    };
    // The usual case, a single piece of text, is converted straight from the parser's buffer
    // without a copy in between.
    if (isText(first) && !first.next_sibling()) {
        const char* v = first.value();
        return convert(v, std::strlen(v));
    }
    QByteArray joined;
    // Only direct children count; text inside a nested element is left out. The pieces are joined
    // as bytes and checked as one.
    for (pugi::xml_node c = first; c; c = c.next_sibling())
        if (isText(c)) joined.append(c.value());
    return convert(joined.constData(), std::size_t(joined.size()));
}

// True when a document type's internal subset (after the first '[' outside
// quoted literals) declares an entity.
bool declaresEntities(const char* doctype) {
    // The open quote character, or 0 outside a literal. It keeps a '[' inside a quoted identifier
    // from being taken for the start of the subset.
    char quote = 0;
    for (const char* c = doctype; *c; ++c) {
        if (quote) {
            if (*c == quote) quote = 0;
        } else if (*c == '"' || *c == '\'') {
            quote = *c;
        } else if (*c == '[') {
            return std::strstr(c, "<!ENTITY") != nullptr;
        }
    }
    return false;
}

CatalogueReadResult damaged(const QString& why) {
    CatalogueReadResult r;
    r.status = CatalogueReadResult::Status::Damaged;
    r.error = why;
    return r;
}

// The encoding named in an XML declaration at the start of an ASCII-based
// file ("" when there is no declaration or it names none).
QByteArray declaredEncoding(const char* data, std::size_t size) {
    // Looks at the first 512 bytes at most. A file in UTF-16 or with a byte-order mark does not
    // begin with these plain bytes, so it yields "" and the XML reader detects its encoding.
    const std::string_view text(data, std::min<std::size_t>(size, 512));
    if (!text.starts_with("<?xml")) return {};
    const std::size_t end = text.find("?>");
    if (end == std::string_view::npos) return {};
    const std::string_view decl = text.substr(0, end);
    std::size_t at = decl.find("encoding");
    if (at == std::string_view::npos) return {};
    at += 8;
    while (at < decl.size() && (decl[at] == ' ' || decl[at] == '\t' || decl[at] == '\r' || decl[at] == '\n')) ++at;
    if (at >= decl.size() || decl[at] != '=') return {};
    ++at;
    while (at < decl.size() && (decl[at] == ' ' || decl[at] == '\t' || decl[at] == '\r' || decl[at] == '\n')) ++at;
    if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\'')) return {};
    const char quote = decl[at++];
    // Searches for the same kind of quote that opened the value, as XML allows either.
    const std::size_t close = decl.find(quote, at);
    if (close == std::string_view::npos) return {};
    return QByteArray(decl.data() + at, qsizetype(close - at));
}

// Encodings the XML reader decodes by itself.
bool readerDecodes(const QByteArray& encoding) {
    const QByteArray e = encoding.toLower();
    // An empty name means that nothing was declared, which leaves the choice to the reader's own
    // detection.
    return e.isEmpty() || e == "utf-8" || e == "utf8" || e == "us-ascii" || e == "ascii" || e == "utf-16" ||
           e == "utf-32" || e == "iso-8859-1" || e == "latin1";
}

}  // namespace

CatalogueReadResult readCatalogueData(const char* data, std::size_t size) {
    if (size == 0) return damaged(QCoreApplication::translate("vorlane::CatalogueFile", "the file is empty"));
    // The scanner gives a result only when it can deal with the file; otherwise the general parser
    // decides, error text included.
    if (auto scanned = detail::scanCatalogueLayout(data, size)) return std::move(*scanned);
    return detail::parseCatalogueXml(data, size);
}

CatalogueReadResult detail::parseCatalogueXml(const char* data, std::size_t size) {
    // Tested here again because readCatalogueText calls this function directly.
    if (size == 0) return damaged(QCoreApplication::translate("vorlane::CatalogueFile", "the file is empty"));
    // Any other declared encoding (Shift_JIS, EUC-JP, ...) is decoded here
    // and the text handed to the reader as UTF-8.
    QByteArray converted;
    pugi::xml_encoding encoding = pugi::encoding_auto;
    const QByteArray declared = declaredEncoding(data, size);
    if (!readerDecodes(declared)) {
        // Stateless makes a character cut off at the end of the data an error instead of something
        // kept for a next call.
        QStringDecoder decoder(declared.constData(), QStringDecoder::Flag::Stateless);
        if (!decoder.isValid())
            return damaged(QCoreApplication::translate("vorlane::CatalogueFile",
                                                       "it declares the encoding %1, which cannot be read")
                               .arg(QString::fromLatin1(declared)));
        const QString text = decoder.decode(QByteArrayView(data, qsizetype(size)));
        if (decoder.hasError())
            return damaged(QCoreApplication::translate("vorlane::CatalogueFile", "it is not valid %1 text")
                               .arg(QString::fromLatin1(declared)));
        converted = text.toUtf8();
        // From here on data points into converted, which is declared outside this block so that it
        // outlives the parse.
        data = converted.constData();
        size = std::size_t(converted.size());
        // The converted text still carries its old declaration, so the encoding is stated here
        // instead of being detected from it.
        encoding = pugi::encoding_utf8;
    }
    pugi::xml_document doc;
    // Text and CDATA decoded, line ends normalised; white space between
    // elements dropped, but kept when it is an element's only content (a
    // value of spaces). The document type is kept so that it can be checked.
    const unsigned options =
        pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_ws_pcdata_single | pugi::parse_doctype;
    const pugi::xml_parse_result parsed = doc.load_buffer(data, size, options, encoding);
    if (!parsed) {
        return damaged(
            QCoreApplication::translate("vorlane::CatalogueFile", "it is not a well-formed XML file (%1 at byte %2)")
                .arg(QString::fromLatin1(parsed.description()))
                .arg(qlonglong(parsed.offset)));
    }
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
        // The reader does not expand entities a file declares for itself, so a value using one
        // would keep the raw reference as text.
        if (n.type() == pugi::node_doctype && declaresEntities(n.value())) {
            return damaged(QCoreApplication::translate(
                "vorlane::CatalogueFile",
                "its document type declares entities of its own, which a catalogue file never does"));
        }
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "database") != 0) {
        return damaged(
            QCoreApplication::translate("vorlane::CatalogueFile",
                                        "it is not a catalogue file (its root element is <%1>, not <database>)")
                .arg(QString::fromUtf8(root.name())));
    }

    CatalogueReadResult result;
    bool bad = false;
    {
        // Asking a missing node for a child gives another empty node, so a file without
        // databaseInfo simply leaves the uuid unset.
        const pugi::xml_node uuid = root.child("databaseInfo").child("UUID");
        if (uuid) result.uuid = elementText(uuid, &bad);
    }
    // Counted first so that the record list is allocated once. Objects of other types are
    // included, so it may reserve too much.
    std::size_t objects = 0;
    for (pugi::xml_node o = root.child("object"); o; o = o.next_sibling("object")) ++objects;
    result.records.reserve(objects);

    const QString empty(QLatin1String(""));
    for (pugi::xml_node o = root.child("object"); o; o = o.next_sibling("object")) {
        // An object without a type attribute reads as "" and is skipped and counted too.
        if (std::strcmp(o.attribute("type").value(), "MAME") != 0) {
            ++result.skippedObjects;
            continue;
        }
        GameRecord record;
        // Fields start as empty rather than null, so an attribute missing from the file gives the
        // same value as an empty one.
        for (QString GameRecord::*f : kGameAttributeFields) record.*f = empty;
        const char* id = o.attribute("id").value();
        const std::size_t idSize = std::strlen(id);
        if (hasHighBytes(id, idSize) && !isValidUtf8(id, idSize)) bad = true;
        else record.objectId = decodeUtf8(id, idSize);
        for (pugi::xml_node a = o.child("attribute"); a; a = a.next_sibling("attribute")) {
            const int slot = gameAttributeIndex(std::string_view(a.attribute("name").value()));
            if (slot < 0) continue;
            // The slot selects a member of GameRecord. If a name occurs twice in an object, the
            // later value wins.
            record.*kGameAttributeFields[slot] = elementText(a, &bad);
        }
        // One invalid string, the UUID included, is enough to stop; the test after the loop then
        // returns an error and no partial list.
        if (bad) break;
        result.records.push_back(std::move(record));
    }
    if (bad)
        return damaged(QCoreApplication::translate("vorlane::CatalogueFile", "it holds text that is not valid UTF-8"));
    return result;
}

CatalogueReadResult readCatalogueFile(const QString& path) {
    const QFileInfo info(path);
    // exists() follows links, so it is false for a link whose target is gone. Such a path goes on
    // to the open below and is reported as damaged, not as missing.
    if (!info.exists() && !info.isSymLink()) {
        CatalogueReadResult r;
        r.status = CatalogueReadResult::Status::Missing;
        r.error = QCoreApplication::translate("vorlane::CatalogueFile", "no such file");
        return r;
    }
    MappedFile file(path, InputLimit::catalogue);
    if (!file.ok())
        return damaged(
            QCoreApplication::translate("vorlane::CatalogueFile", "it cannot be read (%1)").arg(file.errorString()));
    CatalogueReadResult read = readCatalogueData(file.data(), file.size());
    // Tested after the parse, since the bytes are read from the mapping while it runs. If the test
    // fails, the records are dropped.
    if (!file.intact()) return damaged(MappedFile::changedText());
    return read;
}

CatalogueText readCatalogueText(const QString& path) {
    CatalogueText text;
    auto file = std::make_unique<MappedFile>(path, InputLimit::catalogue);
    if (file->ok() && file->size() > 0 && detail::scanCatalogueText(file->data(), file->size(), text) &&
        file->intact()) {
        // The mapping moves into the result and so lives as long as the text does.
        text.file = std::move(file);
        return text;
    }
    // Any other file (the scanner has given up on it): the general reader's
    // strings, as UTF-8.
    text = CatalogueText();
    // When the mapping failed, readCatalogueFile is asked instead, because it tells a missing file
    // from an unreadable one.
    CatalogueReadResult read =
        file->ok() ? detail::parseCatalogueXml(file->data(), file->size()) : readCatalogueFile(path);
    if (!file->intact()) read = damaged(MappedFile::changedText());
    text.status = read.status;
    text.error = read.error;
    text.values.reserve(read.records.size() * 7);
    for (const GameRecord& r : read.records) {
        // Values lie record after record in field order, seven to a record, so field 3 of record
        // 2, both counted from 0, is at index 17.
        for (const QString GameRecord::*field : kGameAttributeFields)
            text.values.push_back(text.decoded.emplace_back((r.*field).toStdString()));
    }
    return text;
}

// Upper case without braces is the one form isCanonicalCatalogueUuid accepts.
QString newCatalogueUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

bool isCanonicalCatalogueUuid(const QString& uuid) {
    if (uuid.size() != 36) return false;
    for (int i = 0; i < 36; ++i) {
        const QChar c = uuid[i];
        // The hyphens split the 36 characters into groups of 8, 4, 4, 4 and 12.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != QLatin1Char('-')) return false;
        } else if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                     (c >= QLatin1Char('A') && c <= QLatin1Char('F')))) {
            return false;
        }
    }
    return true;
}

namespace {
// The number of a valid id ("z" + positive decimal, no leading zero, small
// enough to leave room for new numbers), else 0.
int idNumber(const QString& id) {
    // Ten characters leave at most nine digits, so the number cannot exceed 999999999 and fits an
    // int with room to count on. "z102" gives 102; "z0" and "z007" give 0.
    if (id.size() < 2 || id.size() > 10 || id[0] != QLatin1Char('z') || id[1] == QLatin1Char('0')) return 0;
    qint64 n = 0;
    for (int i = 1; i < id.size(); ++i) {
        const QChar c = id[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
        n = n * 10 + (c.unicode() - '0');
    }
    return n <= 1000000000 ? int(n) : 0;
}
}  // namespace

// Returns the highest number in use, or 101 for an empty list. The ids z105, "" and z105 become
// z105, z106 and z107, and the result is 107: the first holder of a number keeps it and a later
// duplicate gets a new one.
int assignObjectIds(std::vector<GameRecord>& records) {
    QSet<int> used;
    used.reserve(qsizetype(records.size()));
    std::vector<char> keep(records.size(), 0);
    // With no valid id above 101 in the list, the first new one is z102.
    int highest = 101;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int n = idNumber(records[i].objectId);
        if (n > 0 && !used.contains(n)) {
            used.insert(n);
            keep[i] = 1;
            highest = std::max(highest, n);
        }
    }
    // A second pass, because new numbers must start above every valid id, including those further
    // down the list.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (keep[i]) continue;
        records[i].objectId = QLatin1Char('z') + QString::number(++highest);
    }
    return highest;
}

void appendEscapedXml(QByteArray& out, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    const char* s = utf8.constData();
    const qsizetype n = utf8.size();
    qsizetype run = 0;  // start of the pending unescaped run
    for (qsizetype i = 0; i < n; ++i) {
        const char* entity = nullptr;
        switch (s[i]) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        case '\'': entity = "&apos;"; break;
        // Written as a reference because an XML reader turns a raw carriage return into a line
        // feed, which would change the value on the next read.
        case '\r': entity = "&#13;"; break;
        case '\t':
        case '\n': continue;
        default:
            // The cast keeps the bytes of multi-byte characters, negative in a signed char, from
            // being taken for control characters.
            if (static_cast<unsigned char>(s[i]) >= 0x20) continue;
            entity = "";  // a control character XML cannot hold: left out
        }
        // Copies the plain text before the character in one go. For "a<b" this appends "a", then
        // "&lt;", and run moves to 2 so that the last append adds "b".
        out.append(s + run, i - run);
        out.append(entity);
        run = i + 1;
    }
    out.append(s + run, n - run);
}

QByteArray catalogueFileBytes(const std::vector<GameRecord>& records, const QString& uuid, int nextObjectId) {
    QByteArray out;
    // Only an estimate to avoid repeated growth: 1000 records reserve 480400 bytes, and longer
    // texts still fit because the array grows.
    out.reserve(400 + qsizetype(records.size()) * 480);
    out.append(kCatalogueHead);
    appendEscapedXml(out, uuid);
    out.append(kCatalogueUuidToObjectId);
    out.append(QByteArray::number(nextObjectId));
    out.append(kCatalogueInfoEnd);
    for (const GameRecord& r : records) {
        out.append("<object type=\"MAME\" id=\"");
        appendEscapedXml(out, r.objectId);
        out.append("\">\n");
        // All seven attributes are written, empty ones too, in the order that pairs each name with
        // its field.
        for (int i = 0; i < 7; ++i) {
            out.append("<attribute name=\"");
            out.append(kGameAttributeNames[i]);
            out.append("\" type=\"string\">");
            appendEscapedXml(out, r.*kGameAttributeFields[i]);
            out.append("</attribute>\n");
        }
        out.append("</object>\n");
    }
    out.append("</database>");
    return out;
}

// Changes the caller's records and uuid in place, so they hold the ids that go into the file. The
// changes stay even when the write fails.
bool writeCatalogueFile(const QString& path, std::vector<GameRecord>& records, QString& uuid, QString* error) {
    if (!isCanonicalCatalogueUuid(uuid)) uuid = newCatalogueUuid();
    // Must run before the bytes are built, since the ids and the returned number are both part of
    // them.
    const int next = assignObjectIds(records);
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also creates missing parent folders, so a first save needs no preparation.
    if (!QFileInfo::exists(folder)) QDir().mkpath(folder);
    return writeFileAtomically(path, catalogueFileBytes(records, uuid, next), error);
}

}  // namespace vorlane
