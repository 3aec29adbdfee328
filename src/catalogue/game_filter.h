#pragma once
// Filters that combine: facets of the catalogue's sets (from the records,
// the machine facts, the category files and the ROM folder), a selection of
// values per facet, and the counts the panel shows.
//
// Several values of one facet are a union; different facets intersect, and
// intersect the table's filter text and "Playable only". The count of a
// value is the number of sets that would show with that value added to its
// facet's selection: the sets passing every other active facet that have the
// value.
//
// Keys and how their values match (the same in the panel and on the
// command line):
//   status        the driver's status: good, imperfect, preliminary (the
//                 catalogue's own value, without facts too)
//   parent bios device mechanical chd samples softlist playable present
//   screenless mature arcade added
//                 yes or no ("arcade": the machine takes coins; "added":
//                 new in the newest [VerAdded] version, else new since the
//                 previous import)
//   screen        none, raster, vector, lcd, svg (the first screen)
//   rotation      0, 90, 180, 270
//   players       a number: one of the set's player counts (nplayers.ini,
//                 else the machine's inputs)
//   control       a control type of the inputs (joy, stick, dial, ...)
//   year          YYYY or YYYY-YYYY
//   manufacturer  source  the value, without regard to case
//   category      the catver.ini category or its genre: "Shooter" matches
//                 "Shooter" and "Shooter / Flying", without regard to case
//   played        yes or no: the play history has a session of the set
//   <facet>       a folder-format file's sections (genre, series, ...)

#include "catalogue/catalogue_store.h"
#include "catalogue/category_files.h"
#include "catalogue/machine_facts.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorlane {

// The selected values of each facet key; an empty selection shows every set.
class FilterSelection {
public:
    bool isEmpty() const { return m_values.isEmpty(); }
    QStringList keys() const { return m_values.keys(); }
    QStringList values(const QString& key) const { return m_values.value(key); }
    bool contains(const QString& key, const QString& value) const { return m_values.value(key).contains(value); }
    void add(const QString& key, const QString& value);
    void remove(const QString& key, const QString& value);
    void set(const QString& key, const QStringList& values);
    void clear(const QString& key) { m_values.remove(key); }
    void clearAll() { m_values.clear(); }
    bool operator==(const FilterSelection&) const = default;

    // "status=good&status=imperfect&parent=yes" (values percent-encoded), and back.
    QString toQuery() const;
    static FilterSelection fromQuery(const QString& query);

private:
    QMap<QString, QStringList> m_values;
};

// What a facet is and which values it offers.
struct FacetInfo {
    QString key;
    QString title;
    QStringList values;  // value texts, in the panel's order
    QStringList labels;  // what the panel shows for each value
    bool needsFacts = false;
    bool available = true;  // false: nothing is known of it (no facts, no category file, no ROM folder)
};

class GameFilter : public CatalogueStore::RecordFilter {
public:
    explicit GameFilter(const RecordSource& store);
    ~GameFilter() override;
    GameFilter(const GameFilter&) = delete;
    GameFilter& operator=(const GameFilter&) = delete;

    // The sources of the facets; each call works the columns out again.
    void setMachineFacts(const MachineFactsTable* facts);
    void setCategories(const CategoryData* categories);
    // The sets whose files are in the ROM folder; nothing = not known.
    void setPresentSets(std::optional<QSet<QString>> sets);

    // Every facet, in the panel's order (folder facets after the built-in ones).
    const std::vector<FacetInfo>& facets();
    const FacetInfo* facet(const QString& key);
    // The ROM check or the folder changed: the columns are worked out again.
    void invalidate();
    bool hasMachineFacts() const { return m_facts && !m_facts->isEmpty(); }

    void setSelection(const FilterSelection& selection);
    const FilterSelection& selection() const { return m_selection; }
    // Why a selection cannot be used: an unknown key or value, a facet that
    // is not known; "" when it can.
    QString check(const FilterSelection& selection);

    // The counts of each facet's values (in FacetInfo::values order) under
    // the other active facets, the filter text and "Playable only".
    std::vector<std::vector<int>> counts();
    // Sets the selection shows (with the filter text and "Playable only").
    int shownCount();

    // CatalogueStore::RecordFilter
    void prepare(const std::vector<GameRecord>& records, quint64 revision) override;
    bool isActive() const override { return !m_selection.isEmpty(); }
    bool accepts(int index) const override;

private:
    struct Column;
    void ensureFresh();
    void rebuild();
    void applySelection();
    void refreshBase();
    std::vector<int> idsFor(size_t column, const QString& value) const;

    const RecordSource& m_store;
    const MachineFactsTable* m_facts = nullptr;
    const CategoryData* m_categories = nullptr;
    std::optional<QSet<QString>> m_present;
    FilterSelection m_selection;

    std::vector<FacetInfo> m_infos;
    std::vector<Column> m_columns;
    const std::vector<GameRecord>* m_records = nullptr;
    quint64 m_revision = ~quint64(0);
    bool m_stale = true;
    // Per record: a bit for each facet it fails.
    std::vector<quint64> m_masks;
    // Per record: whether it passes the filter text and "Playable only";
    // worked out again when either changes.
    std::vector<char> m_base;
    QString m_baseText;
    int m_basePlayable = -1;
    quint64 m_baseRevision = ~quint64(0);
};

// The sets whose archive or folder is in `folder` (as the table's row
// colours tell them).
QSet<QString> presentSetsInFolder(const QString& folder);

// What the filters of a catalogue file read beside it and from the settings:
// its facts file, the category files of the chosen folder (else the
// emulator's categorypath) and the ROM folder's sets (when the table colours
// rows by it).
struct FilterSources {
    MachineFactsTable facts;
    MachineFactsTable::LoadResult factsResult = MachineFactsTable::LoadResult::Missing;
    QString factsProblem;  // a damaged facts file: what happened to it
    CategoryData categories;
    std::optional<QSet<QString>> present;
};
class SettingsStore;
// The category folders the settings name (see FilterSources).
QStringList categoryFolders(const SettingsStore& settings);
void loadFilterSources(FilterSources& into, const QString& cataloguePath, const SettingsStore& settings,
                       const std::function<bool(const QString&)>& known = {});

// What the filter panel says about the facts of a catalogue with records:
// a damaged file, none yet (imported before they were kept), or facts of
// another emulator version (`emulatorVersion`, "" when not known); "" when
// they are fine.
QString machineFactsNote(MachineFactsTable::LoadResult result, const MachineFactsTable& facts,
                         const QString& emulatorVersion);

// A named filter of the Views menu.
struct SavedView {
    QString name;
    FilterSelection selection;
    bool builtIn = false;
    // The order the view puts the table in ("" keeps the table's own).
    QString sortKey = {};
    bool ascending = true;
};

// "All games" (the default), "Arcade games: working parents", "Consoles and
// computers", "Recently added", "Recently played" and "Most played" (the
// played games by last play or play count, descending).
std::vector<SavedView> builtInViews();
// The name a menu or the status line shows: a built-in view's in the
// interface's language (its English name stays its identity), a saved one's
// as the user wrote it.
QString viewTitle(const SavedView& view);
// The user's views in their settings text (one "name<TAB>query" a line), and back.
std::vector<SavedView> parseSavedViews(const QString& text);
QString savedViewsText(const std::vector<SavedView>& views);
// The built-in views, then the user's; a user's view of a built-in name is
// left out.
std::vector<SavedView> allViews(const QString& savedText);

}  // namespace vorlane
