// vorlane-tool list: the records of a catalogue file in arranged order.

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "platform/terminal_text.h"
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

const VerbSyntax kListSyntax{"list", "list [CATALOGUE] [--sort KEY]", 0,         1,
                             false,  "takes at most one CATALOGUE",   {"--sort"}};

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
    for (const std::string_view v : read.values) room += kEscapedBytesPerByte * v.size() + 1;
    QByteArray text(qsizetype(room), Qt::Uninitialized);
    char* at = text.data();
    for (int index : order) {
        for (std::size_t k = 0; k < 7; ++k) {
            at = putEscapedLine(at, values[std::size_t(index) * 7 + k]);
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
