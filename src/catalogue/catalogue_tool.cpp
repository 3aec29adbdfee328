// vorlane-tool list: the records of a catalogue file in arranged order.

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/game_filter.h"
#include "platform/terminal_text.h"
#include "platform/tool_verbs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>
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
    // `ia` and `ib` stop at the first differing byte, or at the end of the shorter text.
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // One text is a prefix of the other, and the shorter comes first. Equal texts give false, as
    // the sort needs from a strict order.
    if (ia == a.end() || ib == b.end()) return ia == a.end() && ib != b.end();
    auto weight = [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Swaps the two groups of lead bytes: F0..F4 become EE..F2, and EE and EF become F3 and
        // F4. U+10000 (F0) thus weighs EE and comes before U+E000 (EE), which weighs F3. Lower
        // bytes, continuation bytes among them, keep their value.
        return u >= 0xF0 ? u - 2 : u >= 0xEE ? u + 5 : u;
    };
    return weight(*ia) < weight(*ib);
}

const VerbSyntax kListSyntax{"list",
                             "list [CATALOGUE] [--sort KEY] [--facet FACET]... [--view VIEW]",
                             0,
                             1,
                             false,
                             "takes at most one CATALOGUE",
                             {"--sort", "--facet", "--view"}};

// The records a view and facets let through, by their position in the file;
// nothing (after a message on `err`) when the filter cannot be used.
std::optional<std::vector<char>> filteredRecords(const ParsedArgs& p, const QString& file,
                                                 const SettingsStore& settings, const PlayableSetsSource& playableSets,
                                                 QTextStream& err, int& status) {
    FilterSelection selection;
    if (p.has(QStringLiteral("--view"))) {
        const QString name = p.value(QStringLiteral("--view"));
        const std::vector<SavedView> views = allViews(settings.storedString(Key::savedViews));
        auto it = std::find_if(views.begin(), views.end(),
                               [&](const SavedView& v) { return v.name.compare(name, Qt::CaseInsensitive) == 0; });
        // The names are compared without regard to case; a miss lists the views there are.
        if (it == views.end()) {
            QStringList names;
            for (const SavedView& v : views) names << v.name;
            err << "vorlane-tool list: no view named '" << name << "' (views: " << names.join(QStringLiteral(", "))
                << ")\n";
            status = 1;
            return std::nullopt;
        }
        // The view is the starting point, and the facets below are added to it.
        selection = it->selection;
    }
    for (const QString& facet : p.options.value(QStringLiteral("--facet"))) {
        const qsizetype eq = facet.indexOf(QLatin1Char('='));
        // Covers a missing '=' (-1) and an empty key (0). The split is at the first '=', so
        // "a=b=c" has the key "a" and the value "b=c", and "year=" passes with an empty value.
        if (eq <= 0) {
            status = toolUsageError(err, kListSyntax, QStringLiteral("--facet takes KEY=VALUE, not '%1'").arg(facet));
            return std::nullopt;
        }
        selection.add(facet.left(eq).trimmed(), facet.mid(eq + 1).trimmed());
    }
    // The records as the window reads them, without the store (and Qt GUI),
    // with the ROM check's kept result when a facet asks for it.
    struct Records : RecordSource {
        CatalogueReadResult read;
        std::optional<QSet<QString>> playable;
        const std::vector<GameRecord>& records() const override { return read.records; }
        // Constant, because the records are read once and then stay as they are.
        quint64 recordsRevision() const override { return 1; }
        QString filterText() const override { return QString(); }
        bool playableOnly() const override { return false; }
        bool playableKnown() const override { return playable.has_value(); }
        bool isPlayable(const QString& romid) const override { return playable && playable->contains(romid); }
    } store;
    // Without a result the list goes on with nothing known to be playable; the reason is only
    // reported.
    if (selection.keys().contains(QStringLiteral("playable")) && playableSets) {
        QString why;
        store.playable = playableSets(&why);
        if (!store.playable && !why.isEmpty()) err << "vorlane-tool list: " << why << '\n';
    }
    // A reading of its own beside the one in runList(), which therefore compares the record counts
    // before it uses the positions.
    store.read = readCatalogueFile(file);
    if (store.read.status != CatalogueReadResult::Status::Ok) {
        err << "vorlane-tool list: " << catalogueDamagedMessage(file, store.read.error) << '\n';
        status = 1;
        return std::nullopt;
    }
    QSet<QString> names;
    for (const GameRecord& r : store.records()) names.insert(r.romid);
    // Declared before the filter, which is given pointers into it, and so destroyed after it.
    FilterSources sources;
    loadFilterSources(sources, file, settings, [&names](const QString& s) { return names.contains(s); });
    if (!sources.factsProblem.isEmpty()) err << "vorlane-tool list: " << sources.factsProblem << '\n';
    GameFilter filter(store);
    filter.setMachineFacts(&sources.facts);
    filter.setCategories(&sources.categories);
    filter.setPresentSets(sources.present);
    // Checked before it is set, so a selection that cannot be used ends the command with a message
    // instead of a misleading list.
    const QString problem = filter.check(selection);
    if (!problem.isEmpty()) {
        err << "vorlane-tool list: " << problem << '\n';
        status = 1;
        return std::nullopt;
    }
    filter.setSelection(selection);
    // Has to precede accepts(), as in the store; an inactive filter is then not asked and lets
    // every record through.
    filter.prepare(store.records(), store.recordsRevision());
    std::vector<char> pass(store.records().size());
    for (size_t i = 0; i < pass.size(); ++i) pass[i] = char(!filter.isActive() || filter.accepts(int(i)));
    return pass;
}

// Sorts record numbers and not the records, and writes the whole list at the end in one piece.
// Returns 0 on success, 2 for arguments that do not parse or an unknown sort key, and 1 when the
// file cannot be read.
int runList(const QStringList& args, QTextStream& out, QTextStream& err, const SettingsStore& settings,
            const PlayableSetsSource& playableSets) {
    const auto p = parseToolArgs(kListSyntax, args, err);
    if (!p) return 2;
    QString file = p->positional.value(0, QString());
    QString sortKey = p->has(QStringLiteral("--sort")) ? p->value(QStringLiteral("--sort")) : QString();
    // Null stands for no --sort at all; the order then follows the title column the window would
    // show.
    if (sortKey.isNull()) {
        // The title column of the game table: 0 English, 1 Japanese.
        sortKey = settings.indexOrInitial(Key::language) == 1 ? QStringLiteral("titlejp") : QStringLiteral("title");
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
    // The key is an attribute name by now, so the index is not negative and the cast holds.
    const std::size_t slot = std::size_t(gameAttributeIndex(QStringView(sortKey)));
    // The values lie seven to a record, one record after the other: value k of record i is at i *
    // 7 + k, so slot 3 of record 2 is at 17.
    const std::string_view* values = read.values.data();
    std::vector<int> order(read.recordCount());
    std::iota(order.begin(), order.end(), 0);
    if (p->has(QStringLiteral("--facet")) || p->has(QStringLiteral("--view"))) {
        int status = 0;
        const auto pass = filteredRecords(*p, file, settings, playableSets, err, status);
        if (!pass) return status;
        // `pass` comes from a second reading of the file. With another record count its positions
        // would not match `order`, and the lookup below could run past its end.
        if (pass->size() != order.size()) {
            err << "vorlane-tool list: " << file << " changed while it was read\n";
            return 1;
        }
        order.erase(std::remove_if(order.begin(), order.end(), [&](int i) { return !(*pass)[std::size_t(i)]; }),
                    order.end());
    }
    // Stable, so records with equal values stay in file order.
    std::stable_sort(order.begin(), order.end(), [values, slot](int a, int b) {
        return precedesInUtf16(values[std::size_t(a) * 7 + slot], values[std::size_t(b) * 7 + slot]);
    });
    // An upper bound for the output: every value at its longest escaped form, plus one byte for
    // the tab or newline after it. The loop below writes through a bare pointer and relies on
    // this; records that were filtered out are counted too.
    std::size_t room = 0;
    for (const std::string_view v : read.values) room += kEscapedBytesPerByte * v.size() + 1;
    QByteArray text(qsizetype(room), Qt::Uninitialized);
    char* at = text.data();
    for (int index : order) {
        for (std::size_t k = 0; k < 7; ++k) {
            // Returns the position after what it wrote, where the tab goes.
            at = putEscapedLine(at, values[std::size_t(index) * 7 + k]);
            *at++ = '\t';
        }
        // Replaces the tab after the seventh value, so a line has six tabs and ends in a newline.
        at[-1] = '\n';
    }
    // Cuts the buffer from the upper bound to the bytes really written.
    text.truncate(at - text.data());
    // Asked only after the last value has been copied, so a change at any time during the reading
    // counts; nothing has been printed by then.
    if (!read.intact()) {
        err << "vorlane-tool list: " << catalogueDamagedMessage(file, MappedFile::changedText()) << '\n';
        return 1;
    }
    // The bytes go straight to the device, past the stream's buffer, so text already waiting there
    // must go out first. A stream without a device gets them decoded.
    out.flush();
    if (QIODevice* device = out.device()) device->write(text);
    else out << QString::fromUtf8(text);
    return 0;
}

}  // namespace

// The verb keeps a reference to `settings`, which must therefore outlive `verbs`; the playable
// sets source is moved into the verb itself.
void registerCatalogueVerbs(ToolVerbs& verbs, const SettingsStore& settings, PlayableSetsSource playableSets) {
    verbs.push_back(toolVerb(kListSyntax, [&settings, playableSets = std::move(playableSets)](
                                              const QStringList& args, QTextStream& out, QTextStream& err) {
        return runList(args, out, err, settings, playableSets);
    }));
}

}  // namespace vorlane
