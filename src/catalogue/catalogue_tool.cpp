// vorlane-tool list: the records of a catalogue file in arranged order.

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "platform/tool_verbs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>
#include <vector>

namespace vorlane {

namespace {

bool isAttributeName(const QString& key) {
    for (const char* name : kGameAttributeNames)
        if (key == QLatin1String(name)) return true;
    return false;
}

// Writes a value (UTF-8) on one output line at `out` and returns the end:
// tabs and line breaks become spaces; other control characters (ESC and the
// like, which a terminal would act on) and the bidirectional overrides are
// shown as "\x1b" / "\u202e" escapes. `out` has room for kMaxBytesPerByte
// bytes per byte of the value.
constexpr std::size_t kMaxBytesPerByte = 4;  // "\x1b" for one byte
char* putOneLine(char* out, std::string_view v) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto* s = reinterpret_cast<const unsigned char*>(v.data());
    const auto* end = s + v.size();
    auto escape = [&out](char kind, unsigned code, int digits) {
        *out++ = '\\';
        *out++ = kind;
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) *out++ = kHex[(code >> shift) & 0xf];
    };
    while (s < end) {
        const unsigned char c = *s;
        // Printable ASCII first: nearly every byte of a catalogue is one.
        if (c >= 0x20 && c < 0x7f) {  // NOLINT(bugprone-branch-clone): the last branch copies the rest of UTF-8
            *out++ = char(c);
            ++s;
        } else if (c == '\t' || c == '\n' || c == '\r') {
            *out++ = ' ';
            ++s;
        } else if (c < 0x80) {  // the other C0 controls and DEL
            escape('x', c, 2);
            ++s;
        } else if (c == 0xC2 && end - s >= 2 && s[1] <= 0x9F) {  // U+0080..U+009F
            escape('x', s[1], 2);
            s += 2;
        } else if (c == 0xE2 && end - s >= 3 &&
                   ((s[1] == 0x80 && s[2] >= 0xAA && s[2] <= 0xAE) || (s[1] == 0x81 && s[2] >= 0xA6 && s[2] <= 0xA9))) {
            escape('u', 0x2000u | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu), 4);  // U+202A..E, U+2066..9
            s += 3;
        } else {
            *out++ = char(c);
            ++s;
        }
    }
    return out;
}

// Whether UTF-8 text `a` comes before `b` in the plain order of the game
// table (UTF-16 code units, see SortIndex). Byte order is code point order;
// UTF-16 puts U+E000..U+FFFF (lead bytes EE, EF) after the characters above
// U+FFFF (lead bytes F0..F4), which their surrogates represent.
bool precedesInUtf16(std::string_view a, std::string_view b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (ia == a.end() || ib == b.end()) return ia == a.end() && ib != b.end();
    auto weight = [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 0xF0 ? u - 2 : u >= 0xEE ? u + 5 : u;
    };
    return weight(*ia) < weight(*ib);
}

const VerbSyntax kListSyntax{
    "list", "list [CATALOGUE] [--sort KEY]", 0, 1, false, "takes at most one CATALOGUE", {QStringLiteral("--sort")}};

int runList(const QStringList& args, QTextStream& out, QTextStream& err) {
    const auto p = parseToolArgs(kListSyntax, args, err);
    if (!p) return 2;
    QString file = p->positional.value(0, QString());
    QString sortKey = p->has(QStringLiteral("--sort")) ? p->value(QStringLiteral("--sort")) : QString();
    if (sortKey.isNull()) {
        // The title column of the game table: 0 English, 1 Japanese.
        sortKey = SettingsStore::shared().indexOrInitial(Key::language) == 1 ? QStringLiteral("titlejp")
                                                                             : QStringLiteral("title");
    } else if (!isAttributeName(sortKey)) {
        err << "vorlane-tool list: unknown sort key '" << sortKey
            << "' (use romid, parentid, title, titlejp, year, oem or status)\n";
        return 2;
    }
    if (file.isNull()) file = CatalogueStore::defaultCatalogueFile();

    // The file's values as bytes, without the store and its undo stack.
    const CatalogueText read = readCatalogueText(file);
    switch (read.status) {
    case CatalogueReadResult::Status::Missing: err << "vorlane-tool list: " << file << ": no such file\n"; return 1;
    case CatalogueReadResult::Status::Damaged:
        err << "vorlane-tool list: " << catalogueDamagedMessage(file, read.error) << '\n';
        return 1;
    case CatalogueReadResult::Status::Ok: break;
    }
    const std::size_t slot = std::size_t(gameAttributeIndex(QStringView(sortKey)));
    const std::string_view* values = read.values.data();
    std::vector<int> order(read.recordCount());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [values, slot](int a, int b) {
        return precedesInUtf16(values[std::size_t(a) * 7 + slot], values[std::size_t(b) * 7 + slot]);
    });
    std::size_t room = 0;
    for (const std::string_view v : read.values) room += kMaxBytesPerByte * v.size() + 1;
    QByteArray text(qsizetype(room), Qt::Uninitialized);
    char* at = text.data();
    for (int index : order) {
        for (std::size_t k = 0; k < 7; ++k) {
            at = putOneLine(at, values[std::size_t(index) * 7 + k]);
            *at++ = '\t';
        }
        at[-1] = '\n';
    }
    text.truncate(at - text.data());
    if (!read.intact()) {
        err << "vorlane-tool list: " << catalogueDamagedMessage(file, MappedFile::changedText()) << '\n';
        return 1;
    }
    out.flush();
    if (QIODevice* device = out.device()) device->write(text);
    else out << QString::fromUtf8(text);
    return 0;
}

}  // namespace

void registerCatalogueVerbs(ToolVerbs& verbs) { verbs.push_back(toolVerb(kListSyntax, runList)); }

}  // namespace vorlane
