/*
 * Reads XML software lists into memory, from a cache when one matches and otherwise from the
 * files. SoftwareLists::read() gathers and stamps the files, tries the cache, and falls back to
 * readFiles(), whose threads run readListFile() on one file at a time. There a ListScanner walks
 * the mapped text once, from '<' to '<', filling m_item and moving it to the list when the item
 * ends. Errors are collected as problems, so one bad file does not stop the others. buildIndex()
 * must run after the items are complete and before indexOf().
 */
#include "software/software_list.h"

#include "emulator/emulator_paths.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <unordered_map>

namespace vorlane {

// The first feature of that name wins. An absent feature and one with an empty value look alike to
// a caller that tests for an empty string.
QString SoftwarePart::feature(QStringView key) const {
    for (const SoftwareFeature& f : features)
        if (f.name == key) return f.value;
    return {};
}

QString supportText(SoftwareSupport support) {
    switch (support) {
    case SoftwareSupport::Yes: return QStringLiteral("yes");
    case SoftwareSupport::Partial: return QStringLiteral("partial");
    case SoftwareSupport::No: return QStringLiteral("no");
    }
    return {};
}

// Sorts positions instead of items, so the items keep the order of the file: for "zeta", "alpha"
// m_byName becomes 1, 0. A change to the number, order or names of the items calls for a new run.
void SoftwareList::buildIndex() {
    m_byName.resize(items.size());
    for (int i = 0; i < int(items.size()); ++i) m_byName[size_t(i)] = i;
    // Stable: of two items of one name (which no list has) the first is found.
    std::stable_sort(m_byName.begin(), m_byName.end(),
                     [this](int a, int b) { return items[size_t(a)].name < items[size_t(b)].name; });
}

// A binary search with the same comparison that sorted m_byName. lower_bound() gives the first
// name not less than the key, which may be a different name, hence the test for equality; -1 means
// there is no such item.
int SoftwareList::indexOf(const QString& item) const {
    const auto it = std::lower_bound(m_byName.begin(), m_byName.end(), item,
                                     [this](int i, const QString& key) { return items[size_t(i)].name < key; });
    return it != m_byName.end() && items[size_t(*it)].name == item ? *it : -1;
}

// Names become parts of paths and of "LIST:SOFTWARE" texts, so just ASCII letters, digits and _ -
// . + pass. That keeps out '/', ':' and spaces. A name with two dots in a row, like "a..b", is
// refused too, although each of its characters is allowed.
bool isSafeSoftwareName(QStringView name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
                        u == '-' || u == '.' || u == '+';
        if (!ok) return false;
    }
    return !name.contains(u"..");
}

namespace {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The scan of one list file. Every error stops it with a message that names
// the line.
class ListScanner {
public:
    ListScanner(std::string_view text, SoftwareList& list, QStringList* skipped, MappedFile* file = nullptr)
        : m_begin(text.data()), m_end(text.data() + text.size()), m_list(list), m_skipped(skipped), m_file(file) {}

    bool run(QString* error);

private:
    // The raw text of a tag between its name and its end. It is a view into the scanned text,
    // searched anew for each attribute asked for.
    struct Attributes {
        std::string_view text;
        // The raw value of `key`; false when the tag has none.
        bool find(std::string_view key, std::string_view& value) const {
            size_t at = 0;
            while ((at = text.find(key, at)) != std::string_view::npos) {
                size_t eq = at + key.size();
                // A hit counts only at the start of a word: for the key "name" in alt_name="x"
                // name="y", the first hit follows a '_' and is passed over, and the second gives
                // "y".
                if (at == 0 || isSpace(text[at - 1])) {
                    // XML allows white space around the '='.
                    while (eq < text.size() && isSpace(text[eq])) ++eq;
                    if (eq < text.size() && text[eq] == '=') {
                        size_t open = eq + 1;
                        while (open < text.size() && isSpace(text[open])) ++open;
                        if (open < text.size() && (text[open] == '"' || text[open] == '\'')) {
                            // The value runs to the same kind of quote that opened it, so the
                            // other kind may stand inside. Entities are still undecoded in what is
                            // returned.
                            const size_t close = text.find(text[open], open + 1);
                            if (close == std::string_view::npos) return false;
                            value = text.substr(open + 1, close - open - 1);
                            return true;
                        }
                    }
                }
                at = at + key.size();
            }
            return false;
        }
        // A missing attribute and an empty one both come out as an empty view; only find() tells
        // them apart.
        std::string_view get(std::string_view key) const {
            std::string_view v;
            return find(key, v) ? v : std::string_view();
        }
    };

    // Returns false in every case, so that a caller can report and leave in one statement. The
    // line is found by counting line ends from the start of the text, and the cap keeps that count
    // inside the text.
    bool fail(const char* at, const QString& why) {
        const auto line = std::count(m_begin, std::min(at, m_end), '\n') + 1;
        m_error = QStringLiteral("line %1: %2").arg(line).arg(why);
        return false;
    }
    // Text with the five predefined entities and character references
    // decoded; any other reference is an error (the list would need a DTD
    // the reader does not load).
    bool decode(std::string_view raw, QString& out, const char* at);
    const QString& intern(std::string_view raw, const char* at, bool& ok);
    // The element text after a start tag ending at `p`, up to the next '<'.
    // Repeated values (years, publishers) share one string when `shared`.
    bool elementText(const char* p, QString& out, bool shared);
    bool startTag(const char* at, std::string_view name, Attributes attrs, bool empty);
    void endItem();

    // The item's parts as one list shared with every earlier item of the
    // file that has the same parts (most items of a list have one part of
    // the same name and interface).
    void shareParts();

    const char* m_begin;
    const char* m_end;
    SoftwareList& m_list;
    QStringList* m_skipped;
    MappedFile* m_file;  // its pages are given back as the scan passes them
    QString m_error;
    // The keys are views into the scanned text, which must therefore outlive the scanner. Values
    // in an unordered_map do not move when it grows, so intern() can hand out references to them.
    std::unordered_map<std::string_view, QString> m_strings;
    std::unordered_map<std::string, QList<SoftwarePart>> m_partLists;
    std::string m_partsKey;
    SoftwareItem m_item;
    bool m_inItem = false;
    bool m_skipItem = false;
    bool m_inPart = false;
    bool m_sawRoot = false;
    // Set by the root's end tag, or by a root that is an empty tag; without it run() takes the
    // file as cut short.
    bool m_sawEnd = false;
};

// Text without a '&' is converted directly; otherwise the bytes are rebuilt as UTF-8 and converted
// at the end. The output is written only on success.
bool ListScanner::decode(std::string_view raw, QString& out, const char* at) {
    if (raw.find('&') == std::string_view::npos) {
        out = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
        return true;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(raw.size()));
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            bytes.append(raw[i]);
            continue;
        }
        const size_t semi = raw.find(';', i);
        const std::string_view body =
            semi == std::string_view::npos ? raw.substr(i + 1, 12) : raw.substr(i + 1, semi - i - 1);
        // Ten characters leave room for "#x10FFFF", which has eight, and keep a stray '&' from
        // swallowing text up to some distant ';'.
        if (semi == std::string_view::npos || body.empty() || body.size() > 10)
            return fail(at, QStringLiteral("a '&' that starts no entity reference"));
        if (body == "amp") bytes.append('&');
        else if (body == "lt") bytes.append('<');
        else if (body == "gt") bytes.append('>');
        else if (body == "quot") bytes.append('"');
        else if (body == "apos") bytes.append('\'');
        else if (body[0] == '#') {
            // &#233; and &#xE9; both give 233: the digits "233" are read in base 10, and "xE9" is
            // read in base 16 from after the 'x'. A reference with no digits makes toUInt() fail,
            // and ok is then false.
            bool ok = false;
            const QByteArray digits(body.data() + 1, qsizetype(body.size() - 1));
            const uint code = digits.startsWith('x') ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
            if (!ok || code == 0 || code > 0x10FFFF)
                return fail(at, QStringLiteral("a bad character reference &%1;").arg(QString::fromUtf8(digits)));
            const auto c = char32_t(code);
            bytes.append(QString::fromUcs4(&c, 1).toUtf8());
        } else {
            return fail(at, QStringLiteral("the entity &%1; that no software list defines")
                                .arg(QString::fromUtf8(body.data(), qsizetype(body.size()))));
        }
        // Goes on after the ';', so decoded text is not decoded a second time: "&amp;lt;" becomes
        // the four characters "&lt;".
        i = semi;
    }
    out = QString::fromUtf8(bytes);
    return true;
}

// Looks up the raw text, so each distinct spelling is decoded once. The flag is only ever lowered:
// the && keeps an earlier failure, which lets startTag() pass one flag through several calls and
// look at it afterwards.
const QString& ListScanner::intern(std::string_view raw, const char* at, bool& ok) {
    auto it = m_strings.find(raw);
    if (it == m_strings.end()) {
        QString value;
        ok = decode(raw, value, at) && ok;
        it = m_strings.emplace(raw, std::move(value)).first;
    }
    return it->second;
}

// The caller's position does not move: run() goes on from the same place and meets the '<' found
// here again. White space is trimmed before the lookup, so that " 1990 " and "1990" share one
// string.
bool ListScanner::elementText(const char* p, QString& out, bool shared) {
    const void* lt = std::memchr(p, '<', size_t(m_end - p));
    if (!lt) return fail(p, QStringLiteral("the file ends inside an element"));
    const auto* close = static_cast<const char*>(lt);
    std::string_view raw(p, size_t(close - p));
    while (!raw.empty() && isSpace(raw.front())) raw.remove_prefix(1);
    while (!raw.empty() && isSpace(raw.back())) raw.remove_suffix(1);
    if (!shared) return decode(raw, out, p);
    bool ok = true;
    out = intern(raw, p, ok);
    return ok;
}

void ListScanner::shareParts() {
    // Every string of a part is one of m_strings (or empty): the same text
    // is the same data, so the key is made of the strings' addresses.
    m_partsKey.clear();
    auto add = [this](const void* p) { m_partsKey.append(reinterpret_cast<const char*>(&p), sizeof p); };
    for (const SoftwarePart& part : std::as_const(m_item.parts)) {
        add(part.name.constData());
        add(part.interfaceName.constData());
        m_partsKey += part.needsDisk ? 'd' : '-';
        for (const SoftwareFeature& f : part.features) {
            add(f.name.constData());
            add(f.value.constData());
        }
        m_partsKey += '|';
    }
    // When the key is already there, try_emplace() changes nothing and the item takes the earlier
    // list, whose data QList shares by reference count. The strings in m_strings live as long as
    // the scanner, so an address in a key cannot come to stand for other text.
    auto [it, added] = m_partLists.try_emplace(m_partsKey, m_item.parts);
    if (!added) m_item.parts = it->second;
}

// Closes the open item and clears the state for the next one. It may be called with no item open,
// as happens at the first software tag and at the end of a file, and then just resets. Sharing the
// parts has to come before the move, while m_item still holds them.
void ListScanner::endItem() {
    if (m_inItem && !m_skipItem) {
        if (!m_item.parts.isEmpty()) shareParts();
        m_list.items.push_back(std::move(m_item));
    }
    m_item = SoftwareItem();
    m_inItem = false;
    m_skipItem = false;
    m_inPart = false;
}

bool ListScanner::startTag(const char* at, std::string_view name, Attributes attrs, bool empty) {
    bool ok = true;
    if (name == "softwarelist") {
        if (m_sawRoot) return fail(at, QStringLiteral("a second <softwarelist>"));
        m_sawRoot = true;
        ok = decode(attrs.get("name"), m_list.name, at) && decode(attrs.get("description"), m_list.description, at);
        // A root written as an empty tag has no end tag to wait for, so it counts as its own end.
        if (ok && empty) m_sawEnd = true;
        return ok;
    }
    if (!m_sawRoot)
        return fail(at, QStringLiteral("<%1> before <softwarelist>: this is no software list")
                            .arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    if (name == "software") {
        endItem();
        m_inItem = true;
        // Interned: a clone's parent name is the parent's own name string.
        m_item.name = intern(attrs.get("name"), at, ok);
        m_item.cloneOf = intern(attrs.get("cloneof"), at, ok);
        const std::string_view supported = attrs.get("supported");
        // A missing or unknown value counts as fully supported.
        m_item.supported = supported == "no"        ? SoftwareSupport::No
                           : supported == "partial" ? SoftwareSupport::Partial
                                                    : SoftwareSupport::Yes;
        if (ok &&
            (!isSafeSoftwareName(m_item.name) || (!m_item.cloneOf.isEmpty() && !isSafeSoftwareName(m_item.cloneOf)))) {
            // The item stays open, without failing the scan, and endItem() later drops it with all
            // its children. Were it closed here, run() could take its description for the list's
            // own.
            m_skipItem = true;
            if (m_skipped)
                m_skipped->append(
                    QStringLiteral("line %1: the software \"%2\" is left out: its name cannot name a file")
                        .arg(std::count(m_begin, at, '\n') + 1)
                        .arg(m_item.name));
        }
        if (empty) endItem();
        return ok;
    }
    // Children count only inside an item; elsewhere they are passed over without an error.
    if (!m_inItem) return true;
    if (name == "part") {
        SoftwarePart& part = m_item.parts.emplace_back();
        part.name = intern(attrs.get("name"), at, ok);
        part.interfaceName = intern(attrs.get("interface"), at, ok);
        // A part written as an empty tag has no children, so a feature or disk area that follows
        // it is not credited to it.
        m_inPart = !empty;
    } else if (name == "feature") {
        if (m_inPart && !m_item.parts.isEmpty())
            m_item.parts.last().features.append(
                {intern(attrs.get("name"), at, ok), intern(attrs.get("value"), at, ok)});
    } else if (name == "diskarea") {
        if (m_inPart && !m_item.parts.isEmpty()) m_item.parts.last().needsDisk = true;
    } else if (name == "info") {
        const std::string_view key = attrs.get("name");
        // If a key occurs twice in one item, the later value replaces the earlier one.
        if (key == "alt_title") ok = decode(attrs.get("value"), m_item.altTitle, at);
        else if (key == "usage") ok = decode(attrs.get("value"), m_item.usage, at);
    } else if (name == "sharedfeat") {
        if (attrs.get("name") == "compatibility") m_item.compatibility = intern(attrs.get("value"), at, ok);
    }
    return ok;
}

// Each turn finds the next '<' and must either move p past it or make ok false; otherwise the same
// tag would be met for ever. Text between tags is not looked at here, since elementText() fetches
// what is wanted when its start tag is met.
bool ListScanner::run(QString* error) {
    const char* p = m_begin;
    auto starts = [this](const char* at, std::string_view what) {
        return size_t(m_end - at) >= what.size() && std::memcmp(at, what.data(), what.size()) == 0;
    };
    auto skipPast = [&](const char* from, std::string_view what, const char*& to) {
        const std::string_view rest(from, size_t(m_end - from));
        const size_t found = rest.find(what);
        if (found == std::string_view::npos) return false;
        to = from + found + what.size();
        return true;
    };
    bool ok = true;
    // Pages are given back about once per 1 MiB of progress (1 << 20 bytes), not at each tag. The
    // first time comes when p is at least that far into the text, so taking off 4096 cannot go
    // below zero.
    constexpr std::ptrdiff_t kReleaseStep = 1 << 20;
    const char* releaseAt = m_begin + kReleaseStep;
    while (ok && p < m_end) {
        if (m_file && p >= releaseAt) {
            // What lies a page or more behind the scan is only looked at
            // again for an interned string's first occurrence.
            m_file->releaseBefore(size_t(p - m_begin) - 4096);
            releaseAt = p + kReleaseStep;
        }
        const void* lt = std::memchr(p, '<', size_t(m_end - p));
        if (!lt) break;
        const char* at = static_cast<const char*>(lt);
        const char* q = at + 1;
        if (q >= m_end) {
            ok = fail(at, QStringLiteral("the file ends inside a tag"));
            break;
        }
        const char c = *q;
        if (c == '!') {
            if (starts(q, "!--")) {
                if (!skipPast(q + 3, "-->", p)) ok = fail(at, QStringLiteral("the file ends inside a comment"));
            } else if (starts(q, "![CDATA[")) {
                if (!skipPast(q + 8, "]]>", p)) ok = fail(at, QStringLiteral("the file ends inside a CDATA section"));
            } else if (starts(q, "!DOCTYPE")) {
                const char* gt = static_cast<const char*>(std::memchr(q, '>', size_t(m_end - q)));
                // A '[' counts only ahead of the first '>', where it opens declarations inside the
                // DOCTYPE; a later one belongs to other text of the file.
                const char* bracket = static_cast<const char*>(std::memchr(q, '[', size_t(m_end - q)));
                if (!gt) ok = fail(at, QStringLiteral("the file ends inside its DOCTYPE"));
                else if (bracket && bracket < gt)
                    ok = fail(at, QStringLiteral("its DOCTYPE declares entities of its own, which are not read"));
                else p = gt + 1;
            } else {
                ok = fail(at, QStringLiteral("a markup declaration that is not allowed here"));
            }
            continue;
        }
        if (c == '?') {
            if (!skipPast(q, "?>", p)) ok = fail(at, QStringLiteral("the file ends inside a processing instruction"));
            continue;
        }
        if (c == '/') {
            // Thirteen bytes are enough to tell these names apart, as "softwarelist" has twelve.
            // The character after "software" is part of the test, because the root's end tag
            // begins the same way and must not be taken for the end of an item.
            const std::string_view rest(q + 1, size_t(std::min<std::ptrdiff_t>(m_end - q - 1, 13)));
            if (rest.starts_with("software>") || rest.starts_with("software ")) endItem();
            else if (rest.starts_with("part>") || rest.starts_with("part ")) m_inPart = false;
            else if (rest.starts_with("softwarelist")) m_sawEnd = true;
            p = q + 1;
            continue;
        }
        // Most tags are roms and data areas: skipped on their first letter.
        // A skipped tag's attributes hold no '<', so the scan goes on from here.
        if (c != 's' && c != 'd' && c != 'y' && c != 'p' && c != 'i' && c != 'f') {
            p = q;
            continue;
        }
        const char* n = q;
        while (n < m_end && !isSpace(*n) && *n != '>' && *n != '/') ++n;
        const std::string_view name(q, size_t(n - q));
        const bool text = name == "description" || name == "year" || name == "publisher";
        // A further element needs its name here, its handling in startTag() or in the text branch
        // below, and its first letter in the test above, which would otherwise skip it before this
        // point.
        const bool kept = text || name == "softwarelist" || name == "software" || name == "part" || name == "feature" ||
                          name == "diskarea" || name == "info" || name == "sharedfeat";
        if (!kept) {
            p = n;
            continue;
        }
        // The end of the tag, outside quoted values.
        const char* e = n;
        // A '>' inside quotes belongs to the value and does not end the tag, as in value="a>b".
        char quote = 0;
        for (; e < m_end; ++e) {
            if (quote) {
                if (*e == quote) quote = 0;
            } else if (*e == '"' || *e == '\'') {
                quote = *e;
            } else if (*e == '>') {
                break;
            }
        }
        if (e >= m_end) {
            ok = fail(at, QStringLiteral("the file ends inside a tag"));
            break;
        }
        // With "part/" as the inside of a tag, the name stops at the '/', e stands on the '>'
        // after it, and the tag is empty with no attributes. The '/' is kept out of the attribute
        // text.
        const bool empty = e > n && e[-1] == '/';
        const Attributes attrs{std::string_view(n, size_t((empty ? e - 1 : e) - n))};
        // Set before the tag is handled, because elementText() reads from here and the scan
        // resumes here whichever branch is taken.
        p = e + 1;
        if (text) {
            if (!m_inItem) {
                // Outside an item a description can only be the list's own, and it is used just
                // when the root's attribute gave none.
                if (name == "description" && m_list.description.isEmpty() && !empty)
                    ok = elementText(p, m_list.description, false);
                continue;
            }
            if (empty) continue;
            if (name == "description") ok = elementText(p, m_item.description, false);
            else ok = elementText(p, name == "year" ? m_item.year : m_item.publisher, true);
            continue;
        }
        ok = startTag(at, name, attrs, empty);
    }
    // The order decides the message: a file without a root usually lacks the end as well, and the
    // missing root tells more.
    if (ok && !m_sawRoot) ok = fail(m_end, QStringLiteral("there is no <softwarelist> in it"));
    if (ok && !m_sawEnd) ok = fail(m_end, QStringLiteral("it is cut short (no </softwarelist> at its end)"));
    if (ok) endItem();
    if (!ok && error) *error = m_error;
    m_list.items.shrink_to_fit();
    return ok;
}

struct FileRead {
    SoftwareList list;
    QStringList problems;
    bool ok = false;
};

// The largest list file read: the largest real one is 20 MB (vgmplay).
constexpr qint64 kListFileLimit = 256 * InputLimit::kMiB;
// The cache of every real list is about 20 MB.
constexpr qint64 kCacheFileLimit = 512 * InputLimit::kMiB;

// Every way out but the last leaves ok false and one message in the problems. The list may then
// already hold some items, so callers must test ok before using it.
FileRead readListFile(const QString& path) {
    FileRead r;
    MappedFile file(path, kListFileLimit);
    if (!file.ok()) {
        r.problems << QCoreApplication::translate("vorlane::SoftwareList", "The software list %1 cannot be read: %2")
                          .arg(path, file.errorString());
        return r;
    }
    r.list.filePath = path;
    QString error;
    QStringList skipped;
    ListScanner scanner(file.view(), r.list, &skipped, &file);
    if (!scanner.run(&error)) {
        r.problems << QCoreApplication::translate("vorlane::SoftwareList", "The software list %1 cannot be read: %2")
                          .arg(path, error);
        return r;
    }
    // Asked after the scan, because the file is read through a mapping while it is scanned: a
    // change during that time makes the result doubtful even if it parsed.
    if (!file.intact()) {
        r.problems << QCoreApplication::translate("vorlane::SoftwareList", "The software list %1 cannot be read: %2")
                          .arg(path, MappedFile::changedText());
        return r;
    }
    // A list that gives no name takes its file's, so gx4000.xml becomes "gx4000". The check
    // follows the fallback, so a name taken from the file must pass it too.
    if (r.list.name.isEmpty()) r.list.name = QFileInfo(path).completeBaseName();
    if (!isSafeSoftwareName(r.list.name)) {
        r.problems << QCoreApplication::translate(
                          "vorlane::SoftwareList",
                          "The software list %1 is left out: its name “%2” cannot name a folder")
                          .arg(path, r.list.name);
        return r;
    }
    // Items left out are reported, but the rest of the list is still used.
    for (const QString& line : std::as_const(skipped)) r.problems << path + QStringLiteral(", ") + line;
    r.list.buildIndex();
    r.ok = true;
    return r;
}

}  // namespace

// Works on text already in memory and builds no index: on a new list indexOf() finds nothing until
// buildIndex() has run. After a failure the list keeps the items read before the error.
bool readSoftwareList(std::string_view xml, SoftwareList& list, QString* error, QStringList* skipped) {
    ListScanner scanner(xml, list, skipped);
    return scanner.run(error);
}

qsizetype SoftwareLists::itemCount() const {
    qsizetype n = 0;
    for (const SoftwareList& l : m_lists) n += qsizetype(l.items.size());
    return n;
}

SoftwareLists SoftwareLists::readFiles(const QStringList& files) {
    SoftwareLists result;
    // Each file on its own, by a few threads that take the next file in
    // turn; every result is made in its place and moved, never copied.
    std::vector<FileRead> reads(size_t(files.size()));
    // The largest files first, so that no thread is left with a large one
    // at the end while the others have nothing to do.
    std::vector<std::pair<qint64, qsizetype>> order;
    order.reserve(size_t(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) order.emplace_back(QFileInfo(files[i]).size(), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::atomic<size_t> next{0};
    auto work = [&] {
        // fetch_add() gives each k to one thread alone, and each file index occurs once in order,
        // so every FileRead has a single writer and needs no lock.
        for (size_t k; (k = next.fetch_add(1)) < order.size();) {
            const qsizetype i = order[k].second;
            reads[size_t(i)] = readListFile(files[i]);
        }
    };
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 8);
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: for four threads, three are started.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // The results may be read only after the joins, when the writes of every thread are finished
    // and visible here.
    for (std::thread& t : pool) t.join();
    std::vector<SoftwareList> lists;
    lists.reserve(reads.size());
    QSet<QString> seen;
    // Follows the order of the files given, not that of size or of finishing, so the timing of the
    // threads does not affect the outcome. A list that failed does not claim its name: a later
    // file's list of that name is still taken.
    for (FileRead& r : reads) {
        result.m_problems += r.problems;
        if (!r.ok) continue;
        if (seen.contains(r.list.name)) continue;  // an earlier folder's list of that name wins
        seen.insert(r.list.name);
        lists.push_back(std::move(r.list));
    }
    result.add(std::move(lists));
    return result;
}

QString SoftwareLists::defaultCacheFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Vorlane/software-lists.cache");
}

// The folders are taken in the order given and their files by name, and that order settles which
// of two lists with one name is kept. An empty cacheFile turns off both reading and writing of the
// cache.
SoftwareLists SoftwareLists::read(const QStringList& folders, const QString& cacheFile) {
    QStringList files;
    QStringList problems;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        if (!QFileInfo(folder).isDir()) {
            problems << QCoreApplication::translate("vorlane::SoftwareList",
                                                    "The hash folder %1 is not a folder that can be read")
                            .arg(folder);
            continue;
        }
        const QStringList names = dir.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString& name : names) files << dir.filePath(name);
    }
    std::vector<SoftwareListFile> stamps;
    QString miss;
    bool unreadable = false;
    if (!cacheFile.isEmpty()) {
        // Taken before the files are read: one that changes while it is
        // read no longer matches the next time.
        stamps.reserve(size_t(files.size()));
        for (const QString& f : std::as_const(files)) {
            const FileStamp st = FileStamp::of(f);
            stamps.push_back({f, st.size, st.modifiedSeconds, st.modifiedNanoseconds});
        }
        SoftwareLists cached;
        cached.m_folders = folders;
        // False means the files have to be read, with the reason left in miss. Only a cache that
        // could not be mapped sets unreadable, which later keeps it from being replaced. intact()
        // comes last, once nothing more is read from the mapping.
        auto fromCache = [&] {
            if (!QFileInfo::exists(cacheFile)) {
                miss = QStringLiteral("there was none");
                return false;
            }
            MappedFile file(cacheFile, kCacheFileLimit);
            if (!file.ok()) {
                unreadable = true;
                miss = file.errorString();
                return false;
            }
            if (!cached.readCacheFile(file, stamps, miss)) return false;
            if (file.intact()) return true;
            miss = MappedFile::changedText();
            return false;
        };
        if (fromCache()) {
            cached.m_problems = problems + cached.m_problems;
            cached.m_fromCache = true;
            return cached;
        }
    }
    SoftwareLists result = readFiles(files);
    result.m_folders = folders;
    if (!cacheFile.isEmpty()) {
        result.m_cacheMiss = miss;
        QString error;
        // A cache that cannot be read is left as it is; one that can is
        // replaced (it was stale, or damaged and is no longer trusted).
        if (unreadable) {
            problems << QCoreApplication::translate(
                            "vorlane::SoftwareList",
                            "The software list cache %1 cannot be read (%2); it is left as it is")
                            .arg(cacheFile, miss);
        } else if (!QDir().mkpath(QFileInfo(cacheFile).absolutePath()) ||
                   !result.writeCacheFile(cacheFile, stamps, error)) {
            problems << QCoreApplication::translate("vorlane::SoftwareList",
                                                    "The software list cache %1 cannot be written: %2")
                            .arg(cacheFile, error);
        }
    }
    // Folder and cache messages are put in front only now, after writeCacheFile(), so that result
    // held just the problems of the list files while it was written. On a cache hit the current
    // folder messages are likewise put before the cached ones.
    result.m_problems = problems + result.m_problems;
    return result;
}

// Replaces the lists held before instead of joining them. The index maps names to positions, so it
// is built after the sort. Names should be unique, which readFiles() sees to: a second list of one
// name would take over the first one's entry.
void SoftwareLists::add(std::vector<SoftwareList> lists) {
    std::sort(lists.begin(), lists.end(), [](const SoftwareList& a, const SoftwareList& b) { return a.name < b.name; });
    m_lists = std::move(lists);
    m_index.clear();
    for (int i = 0; i < int(m_lists.size()); ++i) m_index.insert(m_lists[size_t(i)].name, i);
}

// Hash folders are worked out by the function for ROM folders, so a change to its rules affects
// both.
QStringList hashFolders(const QString& hashpath, const QString& workingDirectory, const QString& homeFolder) {
    return configuredRomFolders(hashpath, workingDirectory, homeFolder);
}

}  // namespace vorlane
