// vorlane-tool list: the records of a catalogue file in arranged order.

#include "catalogue/catalogue_store.h"
#include "platform/tool_verbs.h"
#include "settings/settings_store.h"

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

    CatalogueStore store;
    store.setSortKey(sortKey);
    switch (store.open(file)) {
    case CatalogueStore::OpenResult::Missing:
        err << "vorlane-tool list: " << file << ": no such file\n";
        return 1;
    case CatalogueStore::OpenResult::Damaged:
        err << "vorlane-tool list: " << store.errorString() << '\n';
        return 1;
    case CatalogueStore::OpenResult::Opened:
        break;
    }
    for (int row = 0; row < store.arrangedCount(); ++row) {
        const GameRecord& r = store.arrangedRecord(row);
        out << oneLine(r.romid) << '\t' << oneLine(r.parentid) << '\t' << oneLine(r.title) << '\t'
            << oneLine(r.titlejp) << '\t' << oneLine(r.year) << '\t' << oneLine(r.oem) << '\t'
            << oneLine(r.status) << '\n';
    }
    return 0;
}

}  // namespace

void registerCatalogueVerbs(ToolVerbs& verbs) {
    verbs.push_back(toolVerb(kListSyntax, runList));
}

}  // namespace vorlane
