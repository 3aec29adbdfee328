/*
 * Extracts per-machine facts from the emulator's XML machine list and keeps them in a compact
 * binary file beside the catalogue. readListFacts makes one forward scan over the text and fills
 * one MachineFacts per machine; a MachineFactsTable then owns these and finds them by name through
 * an index of positions. save writes what toBytes lays out: a header, a pool of distinct strings,
 * and tables of 32-bit words that refer to strings and to each other by number, closed by a
 * checksum. load empties the table, reads the file and hands it to fromBytes, which checks the
 * whole layout before it replaces any member. toBytes and fromBytes describe the same layout twice
 * and must be changed together, along with kFormat.
 */
#include "catalogue/machine_facts.h"

#include "platform/checksum.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <cstring>
#include <unordered_map>

namespace vorlane {

namespace {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Decodes the five predefined entities and character references; other
// text is kept as it stands.
QString decodeXml(std::string_view v) {
    // Text without an ampersand is converted directly, with no intermediate buffer.
    if (v.find('&') == std::string_view::npos) return QString::fromUtf8(v.data(), qsizetype(v.size()));
    // The result is gathered as UTF-8 bytes and converted once at the end, so multi-byte
    // characters copied one byte at a time stay whole.
    QByteArray out;
    out.reserve(qsizetype(v.size()));
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '&') {
            out.append(v[i]);
            continue;
        }
        const size_t semi = v.find(';', i);
        // The longest character reference in range, "&#x10FFFF;", has its semicolon 9 places after
        // the ampersand. One further than 10 away belongs to other text, so the ampersand is kept
        // and the scan goes on with the next byte.
        if (semi == std::string_view::npos || semi - i > 10) {
            out.append('&');
            continue;
        }
        const std::string_view body = v.substr(i + 1, semi - i - 1);
        if (body == "amp") out.append('&');
        else if (body == "lt") out.append('<');
        else if (body == "gt") out.append('>');
        else if (body == "quot") out.append('"');
        else if (body == "apos") out.append('\'');
        else if (body.size() > 1 && body[0] == '#') {
            // "&#x41;" gives the digits "x41", read in base 16 as 65, the letter A; "&#65;" gives
            // the same in base 10. Zero, numbers beyond 0x10FFFF and text that is not a number are
            // copied through as written.
            bool ok = false;
            const QByteArray digits(body.data() + 1, qsizetype(body.size() - 1));
            const uint code = digits.startsWith('x') ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
            if (!ok || code == 0 || code > 0x10FFFF) {
                out.append(v.data() + i, qsizetype(semi - i) + 1);
            } else {
                const char32_t c = char32_t(code);
                out.append(QString::fromUcs4(&c, 1).toUtf8());
            }
        } else {
            out.append(v.data() + i, qsizetype(semi - i) + 1);
        }
        // Continues after the semicolon, so decoded text is not decoded again: "&amp;lt;" becomes
        // "&lt;", not "<".
        i = semi;
    }
    return QString::fromUtf8(out);
}

// One start tag: its name and the text of its attributes.
struct Tag {
    // Both views point into the scanned list text, so a Tag is valid only as long as that text is.
    std::string_view name;
    std::string_view attributes;

    // The raw value of attribute `key`, or nothing.
    bool find(std::string_view key, std::string_view& value) const {
        // A hit counts only at the start or after white space, and only when an equals sign and a
        // quote follow at once. In ` briefname="a" name="b"` the key "name" is first found at 6,
        // inside "briefname", and rejected because an "f" precedes it; the search resumes at 10
        // and accepts the hit at 15, giving "b". The value ends at the same kind of quote that
        // opened it.
        size_t at = 0;
        while ((at = attributes.find(key, at)) != std::string_view::npos) {
            const size_t eq = at + key.size();
            if ((at == 0 || isSpace(attributes[at - 1])) && eq + 1 < attributes.size() && attributes[eq] == '=' &&
                (attributes[eq + 1] == '"' || attributes[eq + 1] == '\'')) {
                const char quote = attributes[eq + 1];
                const size_t end = attributes.find(quote, eq + 2);
                if (end == std::string_view::npos) return false;
                value = attributes.substr(eq + 2, end - eq - 2);
                return true;
            }
            at = eq;
        }
        return false;
    }
    // A missing attribute and an empty one both give an empty view; find tells them apart.
    std::string_view get(std::string_view key) const {
        std::string_view v;
        return find(key, v) ? v : std::string_view();
    }
    bool isYes(std::string_view key) const { return get(key) == "yes"; }
    // Reads leading digits and stops at the first other character, so a missing or non-numeric
    // value gives 0. The limit keeps n from overflowing: "1234567" stops at 123456, as that
    // already exceeds 100000 when the 7 is reached.
    int number(std::string_view key) const {
        const std::string_view v = get(key);
        int n = 0;
        for (char c : v) {
            if (c < '0' || c > '9' || n > 100000) return n;
            n = n * 10 + (c - '0');
        }
        return n;
    }
};

// Repeated values (statuses, control and device types, source files) share
// one string.
class Interner {
public:
    // The key is the raw, undecoded view, so a repeated value is decoded once. The keys point into
    // the caller's text, which must outlive the interner. The returned reference stays valid while
    // more strings are added, because unordered_map does not move its elements when it grows.
    const QString& operator()(std::string_view raw) {
        auto it = m_strings.find(raw);
        if (it == m_strings.end()) it = m_strings.emplace(raw, decodeXml(raw)).first;
        return it->second;
    }

private:
    std::unordered_map<std::string_view, QString> m_strings;
};

}  // namespace

// A single pass without a document tree. Two pieces of state carry the context: `current` is the
// machine whose children are being read, null outside one, and `inDevice` tells whether an
// instance tag belongs to the last device. Text cut off in mid-tag ends the scan and keeps what
// was read so far.
ListFacts readListFacts(std::string_view text) {
    ListFacts result;
    Interner intern;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    MachineFacts* current = nullptr;
    bool inDevice = false;
    auto tagAt = [end](const char* at, const char*& after) {
        // `at` is just past '<'.
        const char* n = at;
        while (n < end && !isSpace(*n) && *n != '>' && *n != '/') ++n;
        // Without a closing bracket the tag runs to the end of the text.
        const void* gt = std::memchr(n, '>', size_t(end - n));
        const char* close = gt ? static_cast<const char*>(gt) : end;
        after = close;
        const char* attrEnd = close;
        // The slash of a self-closing tag is cut from the attributes, but `after` still points at
        // the bracket, so the caller can look one character back to recognise such a tag.
        if (attrEnd > n && attrEnd[-1] == '/') --attrEnd;
        return Tag{std::string_view(at, size_t(n - at)), std::string_view(n, size_t(attrEnd - n))};
    };
    while (p < end) {
        const void* lt = std::memchr(p, '<', size_t(end - p));
        if (!lt) break;
        const char* at = static_cast<const char*>(lt) + 1;
        if (at >= end) break;
        const char first = *at;
        // Set before the switch, so that a skipped tag resumes the search just past its opening
        // bracket.
        p = at;
        // Most tags are roms, dip switches and the like: skipped on their
        // first letter.
        switch (first) {
        case 'm':
        case 'g':
        case 'd':
        case 'i':
        case 'c':
        case 's':
        case '/': break;
        default: continue;
        }
        if (first == '/') {
            // At most eight characters are viewed, and no more than the text still holds. The
            // bracket in "game>" and "device>" keeps end tags of longer names that begin alike
            // from matching.
            const std::string_view rest(at + 1, size_t(std::min<std::ptrdiff_t>(end - at - 1, 8)));
            if (rest.starts_with("machine") || rest.starts_with("game>")) current = nullptr;
            else if (rest.starts_with("device>")) inDevice = false;
            continue;
        }
        const char* after = nullptr;
        const Tag tag = tagAt(at, after);
        p = after;
        if (tag.name == "machine" || tag.name == "game") {
            MachineFacts& m = result.machines.emplace_back();
            // Taken anew for each machine, since adding to the list may move the earlier entries.
            current = &m;
            inDevice = false;
            // Names and parents are decoded directly because they seldom repeat; the source file
            // is shared by many machines and goes through the interner.
            m.name = decodeXml(tag.get("name"));
            m.sourceFile = intern(tag.get("sourcefile"));
            m.isBios = tag.isYes("isbios");
            m.isDevice = tag.isYes("isdevice");
            m.isMechanical = tag.isYes("ismechanical");
            // Runnable unless the list says "no": a missing attribute counts as yes, unlike the
            // three flags above, which need an explicit "yes".
            m.runnable = tag.get("runnable") != "no";
            m.cloneOf = decodeXml(tag.get("cloneof"));
            m.romOf = decodeXml(tag.get("romof"));
            continue;
        }
        // Before the first machine, only the root tag matters, for its build text. Tags between
        // two machines are ignored, as the end tag has cleared `current`.
        if (!current) {
            if (tag.name == "mame" || tag.name == "datafile") result.emulatorBuild = decodeXml(tag.get("build"));
            continue;
        }
        MachineFacts& m = *current;
        switch (first) {
        case 'd':
            if (tag.name == "display") {
                // Each display is counted, but only the first one sets type and rotation: displays
                // rotated by 0 and then 90 give a count of 2 and a rotation of 0.
                if (m.screenCount++ == 0) {
                    m.screenType = intern(tag.get("type"));
                    m.rotation = tag.number("rotate");
                }
            } else if (tag.name == "disk") {
                m.needsChd = true;
            } else if (tag.name == "driver") {
                m.driverStatus = intern(tag.get("status"));
                m.emulation = intern(tag.get("emulation"));
                m.saveState = intern(tag.get("savestate"));
            } else if (tag.name == "device") {
                MediaDevice& d = m.devices.emplace_back();
                d.type = intern(tag.get("type"));
                d.tag = intern(tag.get("tag"));
                d.interfaceName = intern(tag.get("interface"));
                // A self-closed device has no children, so instance tags that follow must not be
                // attached to it.
                inDevice = !(after > at && after[-1] == '/');
            }
            break;
        case 'i':
            if (tag.name == "input") {
                m.players = tag.number("players");
                m.coins = tag.number("coins");
            } else if (tag.name == "instance" && inDevice && !m.devices.isEmpty()) {
                // Fills in the device added last; a second instance within the same device
                // replaces the names of the first.
                MediaDevice& d = m.devices.last();
                d.instanceName = intern(tag.get("name"));
                d.briefName = intern(tag.get("briefname"));
            }
            break;
        case 'c':
            if (tag.name == "control") {
                const QString& type = intern(tag.get("type"));
                // Several players or buttons often repeat a control type, so each type is listed
                // once, in order of first appearance.
                if (!type.isEmpty() && !m.controlTypes.contains(type)) m.controlTypes.append(type);
            }
            break;
        case 's':
            if (tag.name == "sample") {
                m.needsSamples = true;
            } else if (tag.name == "softwarelist") {
                m.softwareLists.append({intern(tag.get("name")), intern(tag.get("status")), intern(tag.get("filter"))});
            }
            break;
        default: break;
        }
    }
    return result;
}

// Takes the first run of digits, a dot and digits, along with the digits, small letters and dots
// that follow: "x 1.5b y" gives "1.5b". Text without such a run gives a null string.
QString emulatorVersionNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("(\\d+\\.\\d+[0-9a-z.]*)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

// ---- the table ---------------------------------------------------------------

MachineFactsTable::MachineFactsTable(std::vector<MachineFacts> machines, QString emulatorBuild, QString catalogueUuid)
    : m_machines(std::move(machines)), m_build(std::move(emulatorBuild)), m_catalogueUuid(std::move(catalogueUuid)) {
    buildIndex();
}

// Must run whenever m_machines is replaced, as the constructor and fromBytes do. Positions are
// stored instead of pointers, so they hold when the table is moved or assigned. If two machines
// share a name, the later one is found.
void MachineFactsTable::buildIndex() {
    m_index.clear();
    m_index.reserve(qsizetype(m_machines.size()));
    for (int i = 0; i < int(m_machines.size()); ++i) m_index.insert(m_machines[size_t(i)].name, i);
}

// Replaces only the last extension: "lists/a.b.xml" becomes "lists/a.b.facts". A name whose only
// dot comes first, such as ".xml", is kept whole and becomes ".xml.facts". The folder part is cut
// from the path as given, so a relative path stays relative.
QString MachineFactsTable::pathForCatalogue(const QString& cataloguePath) {
    const QFileInfo info(cataloguePath);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString folder = cataloguePath.left(cataloguePath.size() - name.size());
    return folder + base + QStringLiteral(".facts");
}

// The pointer refers into m_machines and is void once the table is loaded again or assigned; null
// means the name is unknown.
const MachineFacts* MachineFactsTable::find(const QString& name) const {
    const auto it = m_index.constFind(name);
    return it == m_index.constEnd() ? nullptr : &m_machines[size_t(*it)];
}

QString MachineFactsTable::emulatorVersion() const { return emulatorVersionNumber(m_build); }

namespace {

constexpr char kMagic[8] = {'V', 'R', 'L', 'N', 'F', 'C', 'T', 'S'};
// Raise this whenever the order of words, their number or the flag bits change, so that fromBytes
// turns older files down instead of misreading them.
constexpr quint32 kFormat = 1;
constexpr int kHeaderWords = 10;  // after the magic
// Eight string numbers, four plain numbers, the flags, three first positions and three counts make
// 19.
constexpr int kMachineWords = 19;

// One bit each, so they combine in one word: runnable with a CHD is 8 + 16 = 24.
constexpr quint32 kBios = 1, kDevice = 2, kMechanical = 4, kRunnable = 8, kChd = 16, kSamples = 32;

class Writer {
public:
    void word(quint32 v) {
        // The byte order is fixed, so a file reads the same on any host.
        const quint32 le = qToLittleEndian(v);
        m_out.append(reinterpret_cast<const char*>(&le), 4);
    }
    QByteArray& bytes() { return m_out; }

private:
    QByteArray m_out;
};

class Pool {
public:
    // Puts the empty string in first, as number 0. The pool is therefore never empty, which
    // fromBytes relies on.
    Pool() { (*this)(QString()); }
    quint32 operator()(const QString& s) {
        const auto it = m_ids.constFind(s);
        if (it != m_ids.constEnd()) return *it;
        const auto id = quint32(m_strings.size());
        m_ids.insert(s, id);
        m_strings.append(s);
        return id;
    }
    const QStringList& strings() const { return m_strings; }

private:
    QHash<QString, quint32> m_ids;
    QStringList m_strings;
};

}  // namespace

QByteArray MachineFactsTable::toBytes() const {
    // The tables are built before anything is written, because the string pool stands ahead of
    // them in the file and is complete only once each table has asked for its strings.
    Pool pool;
    const quint32 build = pool(m_build);
    const quint32 uuid = pool(m_catalogueUuid);
    std::vector<quint32> machines, controls, lists, devices, added;
    machines.reserve(m_machines.size() * kMachineWords);
    for (const MachineFacts& m : m_machines) {
        const quint32 flags = (m.isBios ? kBios : 0u) | (m.isDevice ? kDevice : 0u) |
                              (m.isMechanical ? kMechanical : 0u) | (m.runnable ? kRunnable : 0u) |
                              (m.needsChd ? kChd : 0u) | (m.needsSamples ? kSamples : 0u);
        // The three first positions are the table sizes before this machine's own entries are
        // appended, hence the loops further down. If the first machine has two controls, its
        // controls start at 0 and the next machine's at 2. Lists take three words per entry and
        // devices five, so their sizes are divided to count entries.
        const quint32 words[kMachineWords] = {pool(m.name),
                                              pool(m.cloneOf),
                                              pool(m.romOf),
                                              pool(m.driverStatus),
                                              pool(m.emulation),
                                              pool(m.saveState),
                                              pool(m.screenType),
                                              pool(m.sourceFile),
                                              quint32(m.screenCount),
                                              quint32(m.rotation),
                                              quint32(m.players),
                                              quint32(m.coins),
                                              flags,
                                              quint32(controls.size()),
                                              quint32(lists.size() / 3),
                                              quint32(devices.size() / 5),
                                              quint32(m.controlTypes.size()),
                                              quint32(m.softwareLists.size()),
                                              quint32(m.devices.size())};
        machines.insert(machines.end(), std::begin(words), std::end(words));
        for (const QString& c : m.controlTypes) controls.push_back(pool(c));
        for (const SoftwareListRef& l : m.softwareLists) {
            lists.push_back(pool(l.name));
            lists.push_back(pool(l.status));
            lists.push_back(pool(l.filter));
        }
        for (const MediaDevice& d : m.devices) {
            for (const QString* s : {&d.type, &d.tag, &d.interfaceName, &d.instanceName, &d.briefName})
                devices.push_back(pool(*s));
        }
    }
    for (const QString& name : m_added) added.push_back(pool(name));
    // A hash set has no fixed order; sorted numbers make names already pooled as machine names
    // give the same bytes at each save.
    std::sort(added.begin(), added.end());

    QByteArray blob;
    std::vector<quint32> offsets;
    // One offset more than there are strings, so that each string ends where the next begins. The
    // strings "", "abc" and "de" give 0, 0, 3, 5, and the five bytes are then padded to 8 to keep
    // the following tables on word boundaries.
    offsets.reserve(size_t(pool.strings().size()) + 1);
    for (const QString& s : pool.strings()) {
        offsets.push_back(quint32(blob.size()));
        blob.append(s.toUtf8());
    }
    offsets.push_back(quint32(blob.size()));
    while (blob.size() % 4) blob.append('\0');

    Writer w;
    w.bytes().append(kMagic, 8);
    const quint32 header[kHeaderWords] = {kFormat,
                                          quint32(pool.strings().size()),
                                          quint32(blob.size()),
                                          quint32(m_machines.size()),
                                          quint32(controls.size()),
                                          quint32(lists.size() / 3),
                                          quint32(devices.size() / 5),
                                          quint32(added.size()),
                                          build,
                                          uuid};
    for (quint32 v : header) w.word(v);
    for (quint32 v : offsets) w.word(v);
    w.bytes().append(blob);
    for (const auto* table : {&machines, &controls, &lists, &devices, &added})
        for (quint32 v : *table) w.word(v);
    // Covers all bytes written so far, so it must come last; it is not part of its own sum.
    const quint64 sum = qToLittleEndian(contentChecksum(w.bytes().constData(), size_t(w.bytes().size())));
    w.bytes().append(reinterpret_cast<const char*>(&sum), 8);
    return w.bytes();
}

// Checks from the outside in: magic, format, checksum, total size, strings, then the machines.
// Each step relies on the ones before it, and on failure the table keeps its former contents.
bool MachineFactsTable::fromBytes(const QByteArray& bytes, QString* error) {
    auto fail = [&](const char* why) {
        if (error) *error = QString::fromLatin1(why);
        return false;
    };
    const char* data = bytes.constData();
    const size_t size = size_t(bytes.size());
    constexpr size_t kFixed = 8 + 4 * kHeaderWords;
    // The fixed part is 48 bytes and the checksum 8; anything shorter could not even be read as a
    // header.
    if (size < kFixed + 8 || std::memcmp(data, kMagic, 8) != 0) return fail("it is not a machine facts file");
    auto word = [data](size_t offset) { return qFromLittleEndian<quint32>(data + offset); };
    if (word(8) != kFormat) return fail("it is of another format");
    quint64 sum;
    std::memcpy(&sum, data + size - 8, 8);
    if (qFromLittleEndian(sum) != contentChecksum(data, size - 8)) return fail("its checksum does not match");
    // Counts are widened to 64 bits so that the products and sums below cannot wrap round and
    // match the size by chance.
    const quint64 poolCount = word(12), blobSize = word(16), machineCount = word(20), controlCount = word(24),
                  listCount = word(28), deviceCount = word(32), addedCount = word(36);
    const quint64 expected =
        kFixed + 4 * (poolCount + 1) + blobSize +
        4 * (machineCount * kMachineWords + controlCount + listCount * 3 + deviceCount * 5 + addedCount) + 8;
    // An exact match of the size shows that all the tables lie within the data. The smallest file,
    // with one empty string and no machines, has 48 + 8 + 8 = 64 bytes.
    if (poolCount == 0 || blobSize % 4 || expected != size) return fail("it is cut short or too long");

    const size_t offsetsAt = kFixed;
    const size_t blobAt = offsetsAt + 4 * size_t(poolCount + 1);
    QStringList strings;
    strings.reserve(qsizetype(poolCount));
    quint32 previous = 0;
    for (quint64 i = 0; i <= poolCount; ++i) {
        const quint32 o = word(offsetsAt + 4 * size_t(i));
        // Offsets may repeat, for empty strings, but must not fall or pass the end of the blob,
        // since their difference is used as a length.
        if (o < previous || o > blobSize) return fail("its string table is out of order");
        if (i > 0) strings.append(QString::fromUtf8(data + blobAt + previous, qsizetype(o - previous)));
        previous = o;
    }
    const size_t machinesAt = blobAt + size_t(blobSize);
    const size_t controlsAt = machinesAt + 4 * size_t(machineCount) * kMachineWords;
    const size_t listsAt = controlsAt + 4 * size_t(controlCount);
    const size_t devicesAt = listsAt + 12 * size_t(listCount);
    const size_t addedAt = devicesAt + 20 * size_t(deviceCount);
    bool inRange = true;
    // A bad number is only noted here and answered with the first string, which exists because an
    // empty pool was refused. One test after all reading then replaces a test at each call.
    auto text = [&](size_t offset) -> const QString& {
        const quint32 id = word(offset);
        if (id >= poolCount) {
            inRange = false;
            return strings.front();
        }
        return strings[qsizetype(id)];
    };
    // Words 8 and 9 of the header, after the 8 bytes of magic: 8 + 4 * 8 = 40 and 44.
    const QString& build = text(40);
    const QString& uuid = text(44);

    std::vector<MachineFacts> machines(machineCount);
    for (size_t i = 0; i < machineCount; ++i) {
        const size_t at = machinesAt + 4 * i * kMachineWords;
        MachineFacts& m = machines[i];
        m.name = text(at);
        m.cloneOf = text(at + 4);
        m.romOf = text(at + 8);
        m.driverStatus = text(at + 12);
        m.emulation = text(at + 16);
        m.saveState = text(at + 20);
        m.screenType = text(at + 24);
        m.sourceFile = text(at + 28);
        m.screenCount = int(word(at + 32));
        m.rotation = int(word(at + 36));
        m.players = int(word(at + 40));
        m.coins = int(word(at + 44));
        const quint32 flags = word(at + 48);
        m.isBios = flags & kBios;
        m.isDevice = flags & kDevice;
        m.isMechanical = flags & kMechanical;
        m.runnable = flags & kRunnable;
        m.needsChd = flags & kChd;
        m.needsSamples = flags & kSamples;
        // 64 bits again, so that a first position plus a count cannot wrap. The ranges are checked
        // before the loops, which read at these positions.
        const quint64 controlsFirst = word(at + 52), listsFirst = word(at + 56), devicesFirst = word(at + 60);
        const quint64 nControls = word(at + 64), nLists = word(at + 68), nDevices = word(at + 72);
        if (controlsFirst + nControls > controlCount || listsFirst + nLists > listCount ||
            devicesFirst + nDevices > deviceCount || m.screenCount < 0 || m.players < 0 || m.coins < 0)
            return fail("a machine points outside its lists");
        m.controlTypes.reserve(qsizetype(nControls));
        for (quint64 k = 0; k < nControls; ++k) m.controlTypes.append(text(controlsAt + 4 * size_t(controlsFirst + k)));
        m.softwareLists.reserve(qsizetype(nLists));
        for (quint64 k = 0; k < nLists; ++k) {
            // Three words of 4 bytes per list; the devices below take five, hence 20.
            const size_t l = listsAt + 12 * size_t(listsFirst + k);
            m.softwareLists.append({text(l), text(l + 4), text(l + 8)});
        }
        m.devices.reserve(qsizetype(nDevices));
        for (quint64 k = 0; k < nDevices; ++k) {
            const size_t d = devicesAt + 20 * size_t(devicesFirst + k);
            m.devices.append({text(d), text(d + 4), text(d + 8), text(d + 12), text(d + 16)});
        }
    }
    QSet<QString> added;
    added.reserve(qsizetype(addedCount));
    for (quint64 k = 0; k < addedCount; ++k) added.insert(text(addedAt + 4 * size_t(k)));
    if (!inRange) return fail("a value points outside its string table");

    // Reached only when everything has been checked. The index is rebuilt last because it refers
    // to the new machines.
    m_machines = std::move(machines);
    m_build = build;
    m_catalogueUuid = uuid;
    m_added = std::move(added);
    buildIndex();
    return true;
}

// The table is emptied first, so each result but Loaded leaves it empty. `error` may be null, and
// is left untouched when the file is missing.
MachineFactsTable::LoadResult MachineFactsTable::load(const QString& path, QString* error) {
    *this = MachineFactsTable();
    const QFileInfo info(path);
    // exists() follows links, so a link to nothing would look missing; the second test sends it on
    // to be reported as not a regular file.
    if (!info.exists() && !info.isSymLink()) return LoadResult::Missing;
    QString why;
    if (!info.isFile()) {
        why = QCoreApplication::translate("vorlane::MachineFactsTable", "it is not a regular file");
    } else {
        const std::optional<QByteArray> bytes = readWholeFile(path, InputLimit::catalogue, &why);
        if (!bytes) {
            // Unreadable (or far too large to be this program's) is not
            // damaged: nothing is moved.
            if (error)
                *error = QCoreApplication::translate("vorlane::MachineFactsTable",
                                                     "The machine facts file “%1” could not be read: %2.")
                             .arg(path, why);
            return LoadResult::Damaged;
        }
        // On failure `why` holds the reason, which goes into the message below.
        if (fromBytes(*bytes, &why)) return LoadResult::Loaded;
        *this = MachineFactsTable();
    }
    const QString aside = damagedFileName(path);
    // Only a regular file is moved aside, which frees the path for a new one. QFile::rename does
    // not overwrite, so a name already taken makes it fail, and the message then leaves out the
    // move.
    const bool moved = info.isFile() && QFile::rename(path, aside);
    if (error)
        *error = moved ? QCoreApplication::translate(
                             "vorlane::MachineFactsTable",
                             "The machine facts file “%1” could not be read (%2); it was moved to “%3”.")
                             .arg(path, why, aside)
                       : QCoreApplication::translate("vorlane::MachineFactsTable",
                                                     "The machine facts file “%1” could not be read (%2).")
                             .arg(path, why);
    return LoadResult::Damaged;
}

bool MachineFactsTable::save(const QString& path, QString* error) const {
    return writeFileAtomically(path, toBytes(), error);
}

}  // namespace vorlane
