// vorlane-tool list: the records of a catalogue file in arranged order.

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/sort_index.h"
#include "platform/tool_verbs.h"
#include "settings/settings_store.h"

#include <QIODevice>
#include <QStringEncoder>
#include <cstring>
#include <iterator>

namespace vorlane {

namespace {

bool isAttributeName(const QString& key) {
    for (const char* name : kGameAttributeNames)
        if (key == QLatin1String(name)) return true;
    return false;
}

// A value on one output line: tabs and line breaks become spaces; other
// control characters (ESC and the like, which a terminal would act on) and
// the bidirectional overrides are shown as "\x1b" / "\u202e" escapes.
QString oneLine(const QString& v) {
    QString out;
    out.reserve(v.size());
    for (QChar c : v) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'\n' || u == u'\r') {
            out += QLatin1Char(' ');
        } else if (u < 0x20 || (u >= 0x7f && u <= 0x9f)) {
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        } else if ((u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069)) {
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

// Whether a value holds a character oneLine() changes.
bool needsOneLine(const QString& v) {
    for (const QChar c : v) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069))
            return true;
    }
    return false;
}

// Writes oneLine(v) as UTF-8 at `out`, which has room for kMaxBytesPerUnit
// bytes per UTF-16 unit of `v`, and returns the end. (Written straight into
// the output bytes: a list of the whole catalogue is a few hundred thousand
// values, nearly all of them plain.)
constexpr qsizetype kMaxBytesPerUnit = 6;  // "\u202e" for one unit
char* putOneLine(QStringEncoder& utf8, char* out, const QString& v) {
    // Printable ASCII, nearly every value: one unit is one byte.
    const char16_t* u = reinterpret_cast<const char16_t*>(v.constData());
    const qsizetype n = v.size();
    qsizetype i = 0;
    while (i < n && char16_t(u[i] - 0x20) < 0x5f) {
        out[i] = char(u[i]);
        ++i;
    }
    if (i == n) return out + n;
    if (!needsOneLine(v)) return utf8.appendToBuffer(out, v);
    return utf8.appendToBuffer(out, oneLine(v));
}

const VerbSyntax kListSyntax{"list", "list [CATALOGUE] [--sort KEY]", 0, 1, false,
                             "takes at most one CATALOGUE", {QStringLiteral("--sort")}};

int runList(const QStringList& args, QTextStream& out, QTextStream& err) {
    const auto p = parseToolArgs(kListSyntax, args, err);
    if (!p) return 2;
    QString file = p->positional.value(0, QString());
    QString sortKey = p->has(QStringLiteral("--sort")) ? p->value(QStringLiteral("--sort")) : QString();
    if (sortKey.isNull()) {
        // The title column of the game table: 0 English, 1 Japanese.
        sortKey = SettingsStore::shared().indexValue(QStringLiteral("Language")) == 1
                      ? QStringLiteral("titlejp")
                      : QStringLiteral("title");
    } else if (!isAttributeName(sortKey)) {
        err << "vorlane-tool list: unknown sort key '" << sortKey
            << "' (use romid, parentid, title, titlejp, year, oem or status)\n";
        return 2;
    }
    if (file.isNull()) file = CatalogueStore::defaultCatalogueFile();

    // The file and the store's order, without the store and its undo stack.
    const CatalogueReadResult read = readCatalogueFile(file);
    switch (read.status) {
    case CatalogueReadResult::Status::Missing:
        err << "vorlane-tool list: " << file << ": no such file\n";
        return 1;
    case CatalogueReadResult::Status::Damaged:
        err << "vorlane-tool list: " << catalogueDamagedMessage(file, read.error) << '\n';
        return 1;
    case CatalogueReadResult::Status::Ok:
        break;
    }
    const int slot = gameAttributeIndex(QStringView(sortKey));
    std::vector<QStringView> values;
    values.reserve(read.records.size());
    for (const GameRecord& r : read.records) values.push_back(r.*kGameAttributeFields[slot]);
    SortIndex order;
    order.rebuild(values);
    qsizetype room = 0;
    for (const GameRecord& r : read.records)
        for (const QString GameRecord::* field : kGameAttributeFields) room += kMaxBytesPerUnit * (r.*field).size() + 1;
    QByteArray text(room, Qt::Uninitialized);
    char* at = text.data();
    QStringEncoder utf8(QStringEncoder::Utf8);
    for (int index : order.order()) {
        const GameRecord& r = read.records[size_t(index)];
        for (const QString GameRecord::* field : kGameAttributeFields) {
            at = putOneLine(utf8, at, r.*field);
            *at++ = '\t';
        }
        at[-1] = '\n';
    }
    text.truncate(at - text.data());
    out.flush();
    if (QIODevice* device = out.device()) device->write(text);
    else out << QString::fromUtf8(text);
    return 0;
}

}  // namespace

void registerCatalogueVerbs(ToolVerbs& verbs) {
    verbs.push_back(toolVerb(kListSyntax, runList));
}

}  // namespace vorlane
