/*
 * Decides which games are shown and counts, per facet value, how many a choice would reach. New
 * sources just mark the filter stale; the next query goes through prepare(), where rebuild() turns
 * the records into one column of value ids per facet and applySelection() sets a bit in a record's
 * mask for an active facet it fails. accepts() reads the masks, and counts() and shownCount()
 * combine them with the store's text and playable filters. Selections travel as percent-encoded
 * query strings, also inside saved views. The remaining functions gather the sources from disk and
 * settings and read and write the view list.
 */
#include "catalogue/game_filter.h"

#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <bit>

namespace vorlane {

// ---- selection ------------------------------------------------------------------

void FilterSelection::add(const QString& key, const QString& value) {
    QStringList& list = m_values[key];
    // Values keep the order they were added in, and a repeated one is dropped. The comparison is
    // exact, so "Namco" and "namco" would be two entries.
    if (!list.contains(value)) list.append(value);
}

void FilterSelection::remove(const QString& key, const QString& value) {
    auto it = m_values.find(key);
    if (it == m_values.end()) return;
    it->removeAll(value);
    // A key goes with its last value, so ticking a box and unticking it again leaves no empty
    // entry behind.
    if (it->isEmpty()) m_values.remove(key);
}

void FilterSelection::set(const QString& key, const QStringList& values) {
    if (values.isEmpty()) m_values.remove(key);
    else m_values.insert(key, values);
}

// Writes one key=value pair per value, repeating the key: two driver states give
// "status=good&status=imperfect". Key and value are encoded first, so an "&" or "=" inside a value
// becomes "%26" or "%3D" and cannot be taken for a separator.
QString FilterSelection::toQuery() const {
    QUrlQuery q;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        for (const QString& v : *it)
            q.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(it.key())),
                           QString::fromLatin1(QUrl::toPercentEncoding(v)));
    return q.toString(QUrl::FullyEncoded);
}

// The reverse of toQuery(). Parts without "=" or without a key are skipped, so a damaged setting
// still gives whatever can be read. Keys are not checked against the facets here; check() does
// that.
FilterSelection FilterSelection::fromQuery(const QString& query) {
    FilterSelection s;
    for (const QString& part : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        s.add(QUrl::fromPercentEncoding(part.left(eq).toLatin1()),
              QUrl::fromPercentEncoding(part.mid(eq + 1).toLatin1()));
    }
    return s;
}

// ---- columns ----------------------------------------------------------------------

struct GameFilter::Column {
    // Exact compares the value's text without regard to case; Year does the same first and then
    // tries the value as a year or a range.
    enum class Match { Exact, Year };
    Match match = Match::Exact;
    // Per record: its value ids, ids[start[r] .. start[r + 1]).
    std::vector<quint32> start;
    // Ids of 16 bits keep a column small, and ValueTable::add() limits the number of different
    // values to suit.
    std::vector<quint16> ids;
    std::vector<char> selected;  // per value
    // Set when the selection names this facet. An inactive column lets each record pass, even one
    // without a value.
    bool active = false;
};

namespace {

// The values of one facet as the records meet them.
struct ValueTable {
    QStringList values;
    QHash<QString, quint16> ids;
    // Row r takes list[start[r]] up to but not including list[start[r + 1]], so n rows need n + 1
    // entries. Rows holding {a}, {} and {a, b} give start 0, 1, 1, 3 and list 0, 0, 1.
    std::vector<quint32> start{0};
    std::vector<quint16> list;

    void add(const QString& value) {
        // An empty text means that the record has no value here: it is counted nowhere and fails
        // any choice in this facet.
        if (value.isEmpty()) return;
        if (!ids.contains(value)) {
            // Once 65535 different values are known, a further new one is left out; values already
            // known are still added.
            if (values.size() >= 0xFFFF) return;
            ids.insert(value, quint16(values.size()));
            values.append(value);
        }
        const quint16 id = ids.value(value);
        // Looks through the current row alone, so that a value met twice in one record counts
        // once.
        for (size_t k = start.back(); k < list.size(); ++k)
            if (list[k] == id) return;
        list.push_back(id);
    }
    // Closes the row of the current record. It has to be called once per record, also when nothing
    // was added.
    void endRow() { start.push_back(quint32(list.size())); }
};

QString yesNo(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

// A number at the start of a year text ("1981", "198?" gives none).
int yearNumber(const QString& year) {
    // Gives 0 when the first four characters are not all digits and ignores what follows them:
    // "1981?" gives 1981.
    if (year.size() < 4) return 0;
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const QChar c = year[i];
        if (!c.isDigit()) return 0;
        n = n * 10 + c.digitValue();
    }
    return n;
}

// The parts of a category as the panel offers them: "Shooter / Flying"
// gives "Shooter" and "Shooter / Flying" (worked out once per category).
void addCategory(ValueTable& t, const QString& category, QHash<QString, QStringList>& parts) {
    auto it = parts.find(category);
    if (it == parts.end()) {
        QStringList list;
        qsizetype at = 0;
        // "Shooter / Flying / Vertical" gives "Shooter", then "Shooter / Flying", and the whole
        // text after the loop. Choosing a broad part therefore also finds the games of its
        // narrower ones.
        while ((at = category.indexOf(QLatin1String(" / "), at)) > 0) {
            list << category.left(at).trimmed();
            at += 3;
        }
        list << category.trimmed();
        it = parts.insert(category, list);
    }
    for (const QString& p : *it) t.add(p);
}

// Sets how a facet's values are ordered in rebuild() and which values check() takes.
enum Kind { kYesNo, kFixed, kNumeric, kText };

// Describes one built-in facet. The entries below have to stay in the order of the Slot values in
// rebuild(), because both are used as an index for the same column.
struct FacetSpec {
    const char* key;
    const char* title;
    Kind kind;
    bool needsFacts;
    const char* fixed = nullptr;  // kFixed: the values in order, '|' between
};

// The built-in facets, in the panel's order.
const FacetSpec kSpecs[] = {
    {"present", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Files present"), kYesNo, false},
    {"playable", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Playable (ROM check)"), kYesNo, false},
    {"status", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Driver status"), kFixed, false, "good|imperfect|preliminary"},
    {"parent", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Parent"), kYesNo, false},
    {"bios", QT_TRANSLATE_NOOP("vorlane::GameFilter", "BIOS"), kYesNo, true},
    {"device", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Device"), kYesNo, true},
    {"mechanical", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Mechanical"), kYesNo, true},
    {"screenless", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Screenless"), kYesNo, true},
    {"chd", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Needs CHD"), kYesNo, true},
    {"samples", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Needs samples"), kYesNo, true},
    {"arcade", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Takes coins"), kYesNo, true},
    {"softlist", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Software-list system"), kYesNo, true},
    {"added", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Recently added"), kYesNo, false},
    {"category", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Category"), kText, false},
    {"mature", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Mature"), kYesNo, false},
    {"players", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Players"), kNumeric, false},
    {"control", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Control type"), kText, true},
    {"screen", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Screen"), kFixed, true, "none|raster|vector|lcd|svg"},
    {"rotation", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Rotation"), kFixed, true, "0|90|180|270"},
    {"year", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Year"), kText, false},
    {"manufacturer", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Manufacturer"), kText, false},
    {"source", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Source file"), kText, true},
    {"played", QT_TRANSLATE_NOOP("vorlane::GameFilter", "Played"), kYesNo, false},
};

}  // namespace

GameFilter::GameFilter(const RecordSource& store) : m_store(store) {}

GameFilter::~GameFilter() = default;

// The table is borrowed, not copied, and has to stay alive while it is set here. A change inside
// it is noticed after another call of this setter, invalidate() or a new records revision.
void GameFilter::setMachineFacts(const MachineFactsTable* facts) {
    m_facts = facts;
    m_stale = true;
}

void GameFilter::setCategories(const CategoryData* categories) {
    m_categories = categories;
    m_stale = true;
}

// No set means that the files were not looked at, so the facet is unknown; an empty set means that
// no game has its files, so each gets "no".
void GameFilter::setPresentSets(std::optional<QSet<QString>> sets) {
    m_present = std::move(sets);
    m_stale = true;
}

void GameFilter::invalidate() {
    m_stale = true;
    // The base also depends on the ROM check, which changes neither the text nor the revision. A
    // revision number that does not occur in practice makes refreshBase() work it out again.
    m_baseRevision = ~quint64(0);
}

void GameFilter::ensureFresh() { prepare(m_store.records(), m_store.recordsRevision()); }

const std::vector<FacetInfo>& GameFilter::facets() {
    // The reference holds until the next rebuild, which fills the list anew; the same goes for the
    // pointer from facet().
    ensureFresh();
    return m_infos;
}

const FacetInfo* GameFilter::facet(const QString& key) {
    ensureFresh();
    for (const FacetInfo& f : m_infos)
        if (f.key == key) return &f;
    return nullptr;
}

// Does the work only when a source or the records' revision has changed, so calling it before each
// query is cheap. The selection is applied after each rebuild because value ids are given out
// afresh and the old marks would point at other values.
void GameFilter::prepare(const std::vector<GameRecord>& records, quint64 revision) {
    m_records = &records;
    if (!m_stale && revision == m_revision) return;
    m_revision = revision;
    m_stale = false;
    rebuild();
    applySelection();
}

// Reads the records once, filling one ValueTable per facet, then puts each table's values in
// display order and moves it into a Column. Facets whose source is not there stay empty and are
// marked as not available.
void GameFilter::rebuild() {
    const std::vector<GameRecord>& records = *m_records;
    const size_t rows = records.size();
    const bool facts = hasMachineFacts();
    const bool playableKnown = m_store.playableKnown();
    const PlayFiguresTable* plays = m_store.playFigures();
    const CategoryData* cats = m_categories;
    // Without any category or maturity data, "no" for each game would look like knowledge, so the
    // mature facet is left without values instead.
    const bool catver = cats && (!cats->category.isEmpty() || !cats->mature.isEmpty());
    const bool nplayers = cats && !cats->players.isEmpty();
    // "Recently added": the newest [VerAdded] version, else the sets new
    // since the previous import.
    const QString newest = cats ? cats->newestVersionAdded() : QString();
    const bool addedKnown = !newest.isEmpty() || (facts && !m_facts->addedSinceLastImport().isEmpty());

    QStringList folderKeys;
    if (cats)
        for (auto it = cats->folders.cbegin(); it != cats->folders.cend(); ++it)
            if (it.key() != QLatin1String("category")) folderKeys << it.key();
    const QHash<QString, QStringList>* categoryFolder = cats && cats->folders.contains(QStringLiteral("category"))
                                                            ? &cats->folders.find(QStringLiteral("category")).value()
                                                            : nullptr;

    const size_t builtIn = std::size(kSpecs);
    std::vector<ValueTable> tables(builtIn + size_t(folderKeys.size()));
    for (ValueTable& t : tables) t.start.reserve(rows + 1);
    std::vector<const QHash<QString, QStringList>*> folderData;
    for (const QString& k : folderKeys) folderData.push_back(&cats->folders.find(k).value());

    // Names the columns by position, in the same order as kSpecs. A facet added to one has to go
    // to the same place in the other, or values would appear under another facet's title.
    enum Slot {
        kPresent,
        kPlayable,
        kStatus,
        kParent,
        kBios,
        kDevice,
        kMechanical,
        kScreenless,
        kChd,
        kSamples,
        kArcade,
        kSoftlist,
        kAdded,
        kCategory,
        kMature,
        kPlayers,
        kControl,
        kScreen,
        kRotation,
        kYear,
        kManufacturer,
        kSource,
        kPlayed
    };
    // Many games share a category, so its split parts are kept for the length of the loop.
    QHash<QString, QStringList> categoryParts;
    for (size_t r = 0; r < rows; ++r) {
        const GameRecord& g = records[r];
        // Null without machine facts or for a game they do not list. Such a game gets no value in
        // the machine facets, so it passes neither a "yes" nor a "no" there.
        const MachineFacts* m = facts ? m_facts->find(g.romid) : nullptr;
        if (m_present) tables[kPresent].add(yesNo(m_present->contains(g.romid)));
        if (plays) tables[kPlayed].add(yesNo(plays->contains(g.romid)));
        if (playableKnown) tables[kPlayable].add(yesNo(m_store.isPlayable(g.romid)));
        tables[kStatus].add(g.status.toLower());
        // A game counts as a parent when it names no parent or names itself.
        tables[kParent].add(yesNo(g.parentid.isEmpty() || g.parentid == g.romid));
        if (m) {
            tables[kBios].add(yesNo(m->isBios));
            tables[kDevice].add(yesNo(m->isDevice));
            tables[kMechanical].add(yesNo(m->isMechanical));
            tables[kScreenless].add(yesNo(m->screenCount == 0));
            tables[kChd].add(yesNo(m->needsChd));
            tables[kSamples].add(yesNo(m->needsSamples));
            tables[kArcade].add(yesNo(m->coins > 0));
            tables[kSoftlist].add(yesNo(!m->softwareLists.isEmpty()));
            for (const QString& c : m->controlTypes) tables[kControl].add(c);
            tables[kScreen].add(m->screenCount == 0 ? QStringLiteral("none") : m->screenType);
            // Rotation means nothing without a screen, so screenless machines have "none" as their
            // screen and no rotation value.
            if (m->screenCount > 0) tables[kRotation].add(QString::number(m->rotation));
            tables[kSource].add(m->sourceFile);
        }
        if (addedKnown) {
            // Where version data exists it alone decides; the comparison with the previous import
            // is used just when there is none.
            const bool added = !newest.isEmpty() ? cats->versionAdded.value(g.romid) == newest
                                                 : m_facts->addedSinceLastImport().contains(g.romid);
            tables[kAdded].add(yesNo(added));
        }
        if (cats) {
            const auto c = cats->category.constFind(g.romid);
            if (c != cats->category.cend()) addCategory(tables[kCategory], *c, categoryParts);
            if (categoryFolder) {
                const auto f = categoryFolder->constFind(g.romid);
                if (f != categoryFolder->cend())
                    for (const QString& section : *f) addCategory(tables[kCategory], section, categoryParts);
            }
            if (catver) tables[kMature].add(yesNo(cats->mature.contains(g.romid)));
        }
        // Player numbers from the category files come first and can be several for one game, which
        // is then found under each. The machine facts fill in for a game not listed there.
        bool counted = false;
        if (nplayers) {
            const auto p = cats->players.constFind(g.romid);
            if (p != cats->players.cend()) {
                for (const PlayerCount& c : *p) tables[kPlayers].add(QString::number(c.players));
                counted = true;
            }
        }
        if (!counted && m && m->players > 0) tables[kPlayers].add(QString::number(m->players));
        tables[kYear].add(g.year);
        tables[kManufacturer].add(g.oem);
        for (size_t k = 0; k < folderData.size(); ++k) {
            const auto f = folderData[k]->constFind(g.romid);
            if (f != folderData[k]->cend())
                for (const QString& section : *f) tables[builtIn + k].add(section);
        }
        // Each table closes its row, also those that got nothing from this record; a missed one
        // would shift the later records of that column.
        for (ValueTable& t : tables) t.endRow();
    }

    // The values in the panel's order, the ids renumbered to it.
    m_infos.clear();
    m_columns.clear();
    m_infos.reserve(tables.size());
    m_columns.resize(tables.size());
    for (size_t c = 0; c < tables.size(); ++c) {
        ValueTable& t = tables[c];
        FacetInfo info;
        Kind kind = kText;
        if (c < builtIn) {
            const FacetSpec& spec = kSpecs[c];
            info.key = QString::fromLatin1(spec.key);
            info.title = QCoreApplication::translate("vorlane::GameFilter", spec.title);
            info.needsFacts = spec.needsFacts;
            kind = spec.kind;
        } else {
            info.key = folderKeys[qsizetype(c - builtIn)];
            info.title = info.key.left(1).toUpper() + info.key.mid(1);
        }
        QStringList order;
        if (kind == kYesNo) {
            // Both answers are listed even if no game has one of them, so that the panel's boxes
            // find their value and can show 0.
            order = {QStringLiteral("yes"), QStringLiteral("no")};
        } else if (kind == kFixed) {
            // The fixed values keep their given order and stay in the list without any game.
            // Values met in the records but not foreseen follow them alphabetically.
            order = QString::fromLatin1(kSpecs[c].fixed).split(QLatin1Char('|'));
            QStringList extra;
            for (const QString& v : t.values)
                if (!order.contains(v)) extra << v;
            extra.sort(Qt::CaseInsensitive);
            order += extra;
        } else if (kind == kNumeric) {
            order = t.values;
            // Compared as numbers, since as text "10" would come before "2".
            std::sort(order.begin(), order.end(),
                      [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        } else {
            order = t.values;
            std::sort(order.begin(), order.end(), [](const QString& a, const QString& b) {
                const int ci = a.compare(b, Qt::CaseInsensitive);
                // Values that differ in case alone are ordered by the exact comparison, which
                // gives them a definite order instead of leaving it to the sort.
                return ci != 0 ? ci < 0 : a < b;
            });
        }
        // Translates ids from order of appearance to display order. If "b" was met before "a",
        // they had ids 0 and 1; the sorted order is a, b, so renumber becomes 1, 0 and the stored
        // ids then index info.values directly.
        std::vector<quint16> renumber(size_t(t.values.size()), 0);
        for (qsizetype i = 0; i < order.size(); ++i) {
            const auto it = t.ids.constFind(order[i]);
            if (it != t.ids.constEnd()) renumber[*it] = quint16(i);
        }
        for (quint16& id : t.list) id = renumber[id];
        info.values = order;
        // Labels run parallel to the values: what is shown can be translated while selections and
        // views keep the plain value.
        for (const QString& v : order) {
            if (info.key == QLatin1String("players"))
                info.labels << (v == QLatin1String("1")
                                    ? QCoreApplication::translate("vorlane::GameFilter", "1 player")
                                    : QCoreApplication::translate("vorlane::GameFilter", "%1 players").arg(v));
            else if (info.key == QLatin1String("rotation")) info.labels << v + QStringLiteral("°");
            else info.labels << v;
        }
        if (c == kPresent) info.available = m_present.has_value();
        else if (c == kPlayed) info.available = plays != nullptr;
        else if (c == kPlayable) info.available = playableKnown;
        else if (c == kAdded) info.available = addedKnown;
        else if (c == kCategory || c == kMature || c == kPlayers) info.available = !t.list.empty();
        else if (info.needsFacts) info.available = facts;
        Column& col = m_columns[c];
        col.match = c == kYear ? Column::Match::Year : Column::Match::Exact;
        col.start = std::move(t.start);
        col.ids = std::move(t.list);
        // Sized by the displayed values rather than those met, as a fixed value without games can
        // be chosen as well.
        col.selected.assign(size_t(order.size()), 0);
        m_infos.push_back(std::move(info));
    }
    // Zero means that no facet is failed, so all records pass until applySelection() runs.
    m_masks.assign(rows, 0);
}

// Finds the ids a chosen value stands for; several when the texts differ in case alone or a year
// range is given. The text is tried first, so a listed year such as "198?" can be chosen as it is.
std::vector<int> GameFilter::idsFor(size_t column, const QString& value) const {
    const FacetInfo& info = m_infos[column];
    std::vector<int> ids;
    for (qsizetype i = 0; i < info.values.size(); ++i)
        if (info.values[i].compare(value, Qt::CaseInsensitive) == 0) ids.push_back(int(i));
    if (m_columns[column].match == Column::Match::Year && ids.empty()) {
        // "1980-1989" or "1985": the years in the range.
        const QStringList ends = value.split(QLatin1Char('-'));
        bool fromOk = false, toOk = false;
        const int from = ends.value(0).trimmed().toInt(&fromOk);
        // With 1979, 1980, 198? and 1985 in the list, "1980-1989" gives 1980 and 1985. A single
        // year is a range of one, so "1985" also finds "1985?" when no plain "1985" is listed. A
        // range with its ends reversed finds nothing.
        const int to = ends.size() == 2 ? ends[1].trimmed().toInt(&toOk) : from;
        if (fromOk && (ends.size() == 1 || toOk) && ends.size() <= 2)
            for (qsizetype i = 0; i < info.values.size(); ++i) {
                const int y = yearNumber(info.values[i]);
                if (y > 0 && y >= from && y <= to) ids.push_back(int(i));
            }
    }
    return ids;
}

// Returns the first reason why a selection cannot be used, or an empty text. setSelection() does
// not call it, so a caller with typed input has to ask first.
QString GameFilter::check(const FilterSelection& selection) {
    ensureFresh();
    for (const QString& key : selection.keys()) {
        size_t c = 0;
        while (c < m_infos.size() && m_infos[c].key != key) ++c;
        if (c == m_infos.size()) return QStringLiteral("unknown facet '%1'").arg(key);
        const FacetInfo& info = m_infos[c];
        if (!info.available) {
            if (info.needsFacts)
                return QStringLiteral(
                           "the facet '%1' needs the machine facts, which this catalogue does not have yet "
                           "(import it again)")
                    .arg(key);
            return QStringLiteral("nothing is known of the facet '%1' here").arg(key);
        }
        // Facets from folder files have no entry in kSpecs and are treated as text, for which an
        // unknown value is not refused.
        const Kind kind = c < std::size(kSpecs) ? kSpecs[c].kind : kText;
        for (const QString& v : selection.values(key)) {
            if (kind == kYesNo && v != QLatin1String("yes") && v != QLatin1String("no"))
                return QStringLiteral("'%1' takes yes or no, not '%2'").arg(key, v);
            // A well-formed year without games is accepted and simply shows nothing. Anything else
            // has to match a year text in the list.
            if (key == QLatin1String("year") && idsFor(c, v).empty()) {
                static const QRegularExpression shape(QStringLiteral("^\\d{4}(-\\d{4})?$"));
                if (!shape.match(v).hasMatch())
                    return QStringLiteral("'year' takes YYYY or YYYY-YYYY, not '%1'").arg(v);
            }
            if (key == QLatin1String("players")) {
                bool ok = false;
                v.toInt(&ok);
                if (!ok) return QStringLiteral("'players' takes a number, not '%1'").arg(v);
            }
            // A value outside the fixed ones is still taken if some record has it, since it is in
            // the list then.
            if (kind == kFixed && idsFor(c, v).empty() &&
                !QString::fromLatin1(kSpecs[c].fixed).split(QLatin1Char('|')).contains(v))
                return QStringLiteral("'%1' takes %2, not '%3'")
                    .arg(key, QString::fromLatin1(kSpecs[c].fixed).replace(QLatin1Char('|'), QStringLiteral(", ")), v);
        }
    }
    return QString();
}

void GameFilter::setSelection(const FilterSelection& selection) {
    m_selection = selection;
    // Before the first prepare() there are no columns to mark; the selection is kept and applied
    // after the first rebuild.
    if (m_records) applySelection();
}

// Marks the chosen values in each column, then works out each record's mask from scratch, in which
// bit c is set if the record fails facet c.
void GameFilter::applySelection() {
    for (size_t c = 0; c < m_columns.size(); ++c) {
        Column& col = m_columns[c];
        std::fill(col.selected.begin(), col.selected.end(), 0);
        const QStringList values = m_selection.values(m_infos[c].key);
        // Follows the chosen texts, not the ids found for them: a value that no game has still
        // makes the facet active, and no record passes it.
        col.active = !values.isEmpty();
        for (const QString& v : values)
            for (int id : idsFor(c, v)) col.selected[size_t(id)] = 1;
    }
    const size_t rows = m_masks.size();
    std::fill(m_masks.begin(), m_masks.end(), 0);
    // The mask has 64 bits, one per column. The 23 built-in facets leave room for 41 from folder
    // files, and columns after those take no part in filtering or counting.
    for (size_t c = 0; c < m_columns.size() && c < 64; ++c) {
        const Column& col = m_columns[c];
        if (!col.active) continue;
        const quint64 bit = quint64(1) << c;
        for (size_t r = 0; r < rows; ++r) {
            bool pass = false;
            // One chosen value is enough within a facet, while different facets must all pass.
            // status=good and status=imperfect with parent=yes keeps parents in either state.
            for (quint32 k = col.start[r]; k < col.start[r + 1] && !pass; ++k) pass = col.selected[col.ids[k]];
            if (!pass) m_masks[r] |= bit;
        }
    }
}

// A negative index becomes a very large number in the cast and is refused like one past the end.
// This reads the masks as they stand, so prepare() has to have run for the current records.
bool GameFilter::accepts(int index) const { return size_t(index) < m_masks.size() && m_masks[size_t(index)] == 0; }

// Works out which records pass the store's own text and playable filters, apart from any facet.
// The result is kept until the revision, the text or the playable setting changes, because a click
// on a facet alters none of them.
void GameFilter::refreshBase() {
    const QString text = m_store.filterText();
    // The playable filter counts just when the ROM check has a result; otherwise it would empty
    // the list.
    const int playable = m_store.playableOnly() && m_store.playableKnown() ? 1 : 0;
    if (m_baseRevision == m_revision && text == m_baseText && playable == m_basePlayable &&
        m_base.size() == m_masks.size())
        return;
    m_baseRevision = m_revision;
    m_baseText = text;
    m_basePlayable = playable;
    const std::vector<GameRecord>& records = *m_records;
    m_base.assign(records.size(), 1);
    if (text.isEmpty() && !playable) return;
    for (size_t r = 0; r < records.size(); ++r)
        m_base[r] = char((text.isEmpty() || matchesFilterText(records[r], text)) &&
                         (!playable || m_store.isPlayable(records[r].romid)));
}

// Counts for each value the games that pass the other facets, so the numbers show what choosing it
// would reach rather than just what is on view.
std::vector<std::vector<int>> GameFilter::counts() {
    ensureFresh();
    refreshBase();
    std::vector<std::vector<int>> out(m_columns.size());
    for (size_t c = 0; c < m_columns.size(); ++c) out[c].assign(m_columns[c].selected.size(), 0);
    const size_t columns = std::min<size_t>(m_columns.size(), 64);
    for (size_t r = 0; r < m_masks.size(); ++r) {
        if (!m_base[r]) continue;
        const quint64 mask = m_masks[r];
        auto tally = [&](size_t c) {
            const Column& col = m_columns[c];
            for (quint32 k = col.start[r]; k < col.start[r + 1]; ++k) ++out[c][col.ids[k]];
        };
        // A game that fails nothing counts in each facet. One that fails a single facet counts in
        // that one alone: with parent=yes and status=good chosen, a good clone adds one to "no"
        // under parent. Failing two or more, it would not appear by changing one facet and counts
        // nowhere.
        if (mask == 0) {
            for (size_t c = 0; c < columns; ++c) tally(c);
        } else if (std::has_single_bit(mask)) {
            tally(size_t(std::countr_zero(mask)));
        }
    }
    return out;
}

int GameFilter::shownCount() {
    ensureFresh();
    refreshBase();
    int n = 0;
    // A game is shown when it passes the store's own filters and fails no facet.
    for (size_t r = 0; r < m_masks.size(); ++r) n += m_base[r] && m_masks[r] == 0;
    return n;
}

// ---- sources ------------------------------------------------------------------

QSet<QString> presentSetsInFolder(const QString& folder) {
    QSet<QString> sets;
    const QDir dir(folder);
    // Folders count as well as files, since a set can be kept unpacked. "abc.zip" gives "abc";
    // other names are taken whole.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (name.endsWith(QLatin1String(".zip"))) sets.insert(name.chopped(4));
        else sets.insert(name);
    }
    return sets;
}

QStringList categoryFolders(const SettingsStore& settings) {
    const QString chosen = settings.storedString(Key::categoryFolder);
    // A chosen folder is used alone. Otherwise the folders follow from where the emulator is: the
    // configured path, then the search path, then a usual place of installation.
    if (!chosen.isEmpty()) return {chosen};
    QString program = settings.storedString(Key::executionPath);
    if (program.isEmpty()) program = QStandardPaths::findExecutable(QStringLiteral("mame"));
    if (program.isEmpty()) program = QStringLiteral("/usr/games/mame");
    return emulatorCategoryFolders(QFileInfo(program).absolutePath());
}

void loadFilterSources(FilterSources& into, const QString& cataloguePath, const SettingsStore& settings,
                       const std::function<bool(const QString&)>& known) {
    // Cleared first, so that a message from an earlier load does not outlive a successful one.
    into.factsProblem.clear();
    into.factsResult = into.facts.load(MachineFactsTable::pathForCatalogue(cataloguePath), &into.factsProblem);
    into.categories = readCategoryFolders(categoryFolders(settings), known);
    into.present.reset();
    if (settings.storedBool(Key::romsPathCheckButton)) {
        const QString roms = settings.storedString(Key::romsPath);
        // An empty path must not reach QDir, which would take it for the current directory. It
        // gives an empty set instead: known, with nothing present. With the check turned off the
        // set stays unset and the facet unknown.
        into.present = roms.isEmpty() ? QSet<QString>() : presentSetsInFolder(roms);
    }
}

QString machineFactsNote(MachineFactsTable::LoadResult result, const MachineFactsTable& facts,
                         const QString& emulatorVersion) {
    // Asked before the test for an empty table, as facts that could not be read may leave the
    // table empty too and would then get the wrong explanation.
    if (result == MachineFactsTable::LoadResult::Damaged)
        return QStringLiteral(
            "The machine facts file could not be read and was moved aside, so BIOS sets, screens "
            "and the other machine facts are not known. The next import (Window > Utility, "
            "Import) writes a new one.");
    if (facts.isEmpty())
        return QStringLiteral(
            "This catalogue was imported before machine facts were kept, so BIOS sets, screens, "
            "controls and the other machine facts are not known. Import it again (Window > "
            "Utility, Import) to filter by them.");
    const QString factsVersion = facts.emulatorVersion();
    // Versions are compared just when both are known, so a missing one raises no note.
    if (!factsVersion.isEmpty() && !emulatorVersion.isEmpty() && factsVersion != emulatorVersion)
        return QStringLiteral(
                   "The machine facts come from MAME %1 and the emulator is MAME %2: the next import "
                   "rebuilds them.")
            .arg(factsVersion, emulatorVersion);
    return QString();
}

// ---- views -------------------------------------------------------------------------

QString viewTitle(const SavedView& view) {
    // The name itself stays in English and serves to find and compare views; the translation is
    // for display.
    return view.builtIn ? QCoreApplication::translate("vorlane::GameFilter", view.name.toUtf8().constData())
                        : view.name;
}

// The queries have the form that toQuery() writes. An empty query gives an empty selection, which
// is how "All games" clears the filter.
std::vector<SavedView> builtInViews() {
    auto view = [](const char* name, const char* query) {
        return SavedView{QString::fromUtf8(name), FilterSelection::fromQuery(QString::fromLatin1(query)), true};
    };
    return {
        view(QT_TRANSLATE_NOOP("vorlane::GameFilter", "All games"), ""),
        view(QT_TRANSLATE_NOOP("vorlane::GameFilter", "Arcade games: working parents"),
             "arcade=yes&parent=yes&status=good&status=imperfect&bios=no&mechanical=no&screenless=no"),
        view(QT_TRANSLATE_NOOP("vorlane::GameFilter", "Consoles and computers"), "softlist=yes&bios=no&arcade=no"),
        view(QT_TRANSLATE_NOOP("vorlane::GameFilter", "Recently added"), "added=yes"),
        // The played games, the latest or the most played first.
        {QString::fromUtf8(QT_TRANSLATE_NOOP("vorlane::GameFilter", "Recently played")),
         FilterSelection::fromQuery(QStringLiteral("played=yes")), true, QStringLiteral("lastplayed"), false},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("vorlane::GameFilter", "Most played")),
         FilterSelection::fromQuery(QStringLiteral("played=yes")), true, QStringLiteral("playcount"), false},
    };
}

// Reads one view per line: name, tab, query. Lines without a tab or a name are skipped. If a name
// comes twice, the later filter takes the place of the earlier one, so names are unique in the
// result.
std::vector<SavedView> parseSavedViews(const QString& text) {
    std::vector<SavedView> views;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0) continue;
        const QString name = line.left(tab).trimmed();
        if (name.isEmpty()) continue;
        SavedView v{name, FilterSelection::fromQuery(line.mid(tab + 1)), false};
        auto same = std::find_if(views.begin(), views.end(), [&](const SavedView& w) { return w.name == name; });
        if (same != views.end()) *same = v;
        else views.push_back(v);
    }
    return views;
}

QString savedViewsText(const std::vector<SavedView>& views) {
    QStringList lines;
    for (const SavedView& v : views)
        if (!v.builtIn)
            lines << QString(v.name)
                             .replace(QLatin1Char('\t'), QLatin1Char(' '))
                             .replace(QLatin1Char('\n'), QLatin1Char(' ')) +
                         QLatin1Char('\t') + v.selection.toQuery();
    return lines.join(QLatin1Char('\n'));
}

std::vector<SavedView> allViews(const QString& savedText) {
    std::vector<SavedView> views = builtInViews();
    // Taken before saved views are appended, so that the search for a clash looks at the built-in
    // names alone.
    const size_t builtIn = views.size();
    for (const SavedView& v : parseSavedViews(savedText)) {
        const bool clash = std::any_of(views.begin(), views.begin() + long(builtIn), [&](const SavedView& b) {
            return b.name.compare(v.name, Qt::CaseInsensitive) == 0;
        });
        // A saved view named like a built-in one is not listed, but its line in the settings is
        // left as it is.
        if (!clash) views.push_back(v);
    }
    return views;
}

}  // namespace vorlane
