/*
 * Keeps the catalogue's records in file order and shows them through an arranged list of record
 * indexes, which is rebuilt whenever the sort, a filter or the set of records changes. Edits are
 * pushed as commands on the undo stack, which runs their redo() at once; the commands change the
 * records through Impl and then signal the views. Selection is stored per record and translated to
 * arranged rows after each rebuild, so it follows records through a new sort. open() stamps the
 * file and save() compares that stamp under a lock before it writes.
 */
#include "catalogue/catalogue_store.h"

#include <QSet>

#include "catalogue/catalogue_file.h"
#include "catalogue/sort_index.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUndoCommand>
#include <algorithm>
#include <optional>

namespace vorlane {

namespace {

using Field = QString GameRecord::*;

// A function-local static, so arrangedRecord() can return a reference that stays valid even for a
// row out of range.
const GameRecord& emptyRecord() {
    static const GameRecord r;
    return r;
}

}  // namespace

// `records`, `serials` and `selected` are parallel: same length, and one index means the same
// record in all three. `arranged` and `selectedRows` are derived from them and go stale with each
// insertion or removal until rearrange() runs.
struct CatalogueStore::Impl {
    CatalogueStore* q = nullptr;
    QString path;
    QString error;
    bool damaged = false;
    QString uuid;
    FileStamp stamp;  // the file as it was read or last written here

    // All records in file order (then insertion order), with a serial per
    // record that stays the same through undo and redo, and its selection.
    std::vector<GameRecord> records;
    // Undo commands find their record by serial, because its index shifts when records before it
    // come or go.
    std::vector<quint64> serials;
    std::vector<char> selected;
    // Only ever counts up, also across open(), so a serial is not handed out twice in the life of
    // the store.
    quint64 nextSerial = 1;

    // A key that is neither an attribute nor a play column leaves the records in file order.
    QString sortKey;
    bool ascending = true;
    RecordFilter* recordFilter = nullptr;
    // One edit can raise this more than once (a small insertMany() adds one itself and one per
    // record), so compare it for equality and don't count edits by it.
    quint64 revision = 1;
    QString filter;
    QSet<QString> playable;
    // Tells "no result yet" apart from a result in which no set is playable; `playable` is empty
    // in both cases.
    bool playableKnown = false;
    bool playableOnly = false;
    std::optional<PlayFiguresTable> plays;
    std::vector<int> arranged;      // record indexes in arranged order
    std::vector<int> selectedRows;  // arranged rows, ascending

    // The commands on it hold a plain pointer to this Impl, so they must not outlive it.
    QUndoStack undo;

    // A linear search; -1 when no record has the serial at present.
    int indexOfSerial(quint64 serial) const {
        auto it = std::find(serials.begin(), serials.end(), serial);
        return it == serials.end() ? -1 : int(it - serials.begin());
    }
    // -1 when a filter hides the record.
    int arrangedRowOfIndex(int index) const {
        auto it = std::find(arranged.begin(), arranged.end(), index);
        return it == arranged.end() ? -1 : int(it - arranged.begin());
    }

    // Per attribute, once sorted by it: the order of that attribute's
    // values. Small edits keep it up to date; sorting again by an attribute
    // whose index is valid is a counting pass.
    SortIndex sortIndexes[7];
    // Edits touching more records than this drop the indexes instead.
    static constexpr int kIncrementalLimit = 32;

    // A cleared index is rebuilt by sortArranged() the next time its attribute is the sort key.
    void dropSortIndexes() {
        for (SortIndex& index : sortIndexes) index.clear();
    }
    // The returned function reads `records` at the moment it is called, and the view it gives
    // points into the record's own string, so the view must be used before that record changes or
    // moves.
    SortIndex::ValueOf valueOf(int slot) const {
        const Field f = kGameAttributeFields[slot];
        return [this, f](int i) { return QStringView(records[size_t(i)].*f); };
    }

    // `index` may equal the record count, which appends. The three vectors are changed before the
    // sort indexes, since valueOf() must already find the new record at `index`.
    void insertAt(int index, const GameRecord& r, quint64 serial, bool select) {
        ++revision;
        records.insert(records.begin() + index, r);
        serials.insert(serials.begin() + index, serial);
        selected.insert(selected.begin() + index, char(select));
        for (int slot = 0; slot < 7; ++slot)
            if (sortIndexes[slot].isValid()) sortIndexes[slot].insertRecord(index, valueOf(slot));
    }
    // The caller has to rearrange afterwards: with five records, erasing index 2 leaves the old
    // index 4 in `arranged`, one past the new end.
    void eraseAt(int index) {
        ++revision;
        for (SortIndex& sortIndex : sortIndexes)
            if (sortIndex.isValid()) sortIndex.removeRecord(index);
        records.erase(records.begin() + index);
        serials.erase(serials.begin() + index);
        selected.erase(selected.begin() + index);
    }
    struct RemovedRecord {
        int index;  // its position among all records
        quint64 serial;
        GameRecord record;
    };

    // Removes the records at `indexes` (ascending). Many at once are taken
    // out in one pass; the sort indexes are then worked out afresh when needed.
    void eraseMany(const std::vector<int>& indexes) {
        ++revision;
        if (indexes.size() <= size_t(kIncrementalLimit)) {
            // From back to front, so that a removal does not shift the ones still to come: for {2,
            // 5}, record 5 goes first and 2 is still in its place.
            for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) eraseAt(*it);
            return;
        }
        dropSortIndexes();
        // `out` is where the next kept record goes, `next` the next entry of `indexes`. Removing
        // {1, 3} from five records keeps 0, moves 2 to 1 and 4 to 2, and ends with `out` at 3.
        size_t out = 0, next = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            if (next < indexes.size() && size_t(indexes[next]) == i) {
                ++next;
                continue;
            }
            // Before the first removal both positions are equal; the test keeps a record from
            // being moved onto itself.
            if (out != i) {
                records[out] = std::move(records[i]);
                serials[out] = serials[i];
                selected[out] = selected[i];
            }
            ++out;
        }
        records.resize(out);
        serials.resize(out);
        selected.resize(out);
    }

    // Puts removed records back at their positions (ascending), selected.
    void insertMany(const std::vector<RemovedRecord>& back) {
        ++revision;
        if (back.size() <= size_t(kIncrementalLimit)) {
            // Each stored index is a position in the full list, so it is right only once all lower
            // ones are back; hence the ascending order.
            for (const RemovedRecord& r : back)
                insertAt(std::min(r.index, int(records.size())), r.record, r.serial, true);
            return;
        }
        dropSortIndexes();
        const size_t total = records.size() + back.size();
        std::vector<GameRecord> newRecords;
        std::vector<quint64> newSerials;
        std::vector<char> newSelected;
        newRecords.reserve(total);
        newSerials.reserve(total);
        newSelected.reserve(total);
        size_t next = 0, old = 0;
        // `k` is the position in the finished list. With A, C, E left and B (1) and D (3) to put
        // back, the passes take A, B, C, D, E.
        for (size_t k = 0; k < total; ++k) {
            // The second condition takes what is left of `back` once the old records are used up,
            // so records[old] is not read past the end.
            if (next < back.size() && (size_t(back[next].index) == k || old == records.size())) {
                newRecords.push_back(back[next].record);
                newSerials.push_back(back[next].serial);
                newSelected.push_back(1);
                ++next;
            } else {
                newRecords.push_back(std::move(records[old]));
                newSerials.push_back(serials[old]);
                newSelected.push_back(selected[old]);
                ++old;
            }
        }
        records.swap(newRecords);
        serials.swap(newSerials);
        selected.swap(newSelected);
    }

    // An unknown attribute changes nothing, not even the revision. The record is written before
    // its sort index is updated, because valueOf() has to deliver the new value.
    void setRecordValue(int index, const QString& attribute, const QString& value) {
        const int slot = gameAttributeIndex(attribute);
        if (slot < 0) return;
        ++revision;
        records[size_t(index)].setAttribute(attribute, value);
        if (sortIndexes[slot].isValid()) sortIndexes[slot].updateRecord(index, valueOf(slot));
    }
    // Goes through `selectedRows` and `arranged`, so call it before either they or the record
    // positions change. It reaches every set flag because rearrange() clears the flags of hidden
    // records.
    void clearSelectionFlags() {
        for (int row : selectedRows) selected[size_t(arranged[size_t(row)])] = 0;
    }

    // Walks the rows from the top, so the result is ascending without a sort.
    void refreshSelectedRows() {
        selectedRows.clear();
        for (int row = 0; row < int(arranged.size()); ++row)
            if (selected[size_t(arranged[size_t(row)])]) selectedRows.push_back(row);
    }

    // Filters and sorts all records into `arranged`; records the filter hides
    // lose their selection.
    void rearrange() {
        arranged.clear();
        arranged.reserve(records.size());
        // Without a ROM check result "playable only" hides nothing, instead of emptying the list.
        const bool onlyPlayable = playableOnly && playableKnown;
        const bool byFilter = recordFilter && recordFilter->isActive();
        // Must come before the first accepts(), which is given only an index and relies on what
        // was prepared.
        if (byFilter) recordFilter->prepare(records, revision);
        // When nothing can be hidden, all indexes are taken as they are and no selection flag
        // needs touching.
        if (filter.isEmpty() && !onlyPlayable && !byFilter) {
            for (int i = 0; i < int(records.size()); ++i) arranged.push_back(i);
        } else {
            for (int i = 0; i < int(records.size()); ++i) {
                const GameRecord& r = records[size_t(i)];
                const bool matches =
                    (!byFilter || recordFilter->accepts(i)) && (filter.isEmpty() || matchesFilterText(r, filter));
                if (matches && (!onlyPlayable || playable.contains(r.romid))) {
                    arranged.push_back(i);
                } else {
                    // A flag left on a hidden record would be missing from `selectedRows`, and
                    // clearSelectionFlags() could then no longer reach it.
                    selected[size_t(i)] = 0;
                }
            }
        }
        // Up to here `arranged` is ascending by record index; both sorts build on that to keep
        // equal values in file order.
        const int slot = gameAttributeIndex(sortKey);
        if (slot >= 0) sortArranged(slot);
        else if (isPlayColumn(sortKey)) sortByPlay();
        refreshSelectedRows();
    }

    // `arranged` holds record indexes in ascending order; orders them by
    // the slot's values, equal values in file order.
    void sortArranged(int slot) {
        SortIndex& index = sortIndexes[slot];
        if (!index.isValid()) {
            const Field f = kGameAttributeFields[slot];
            // Covers all records and not just the arranged ones, so the index still serves after
            // the filter changes.
            std::vector<QStringView> values;
            values.reserve(records.size());
            for (const GameRecord& r : records) values.emplace_back(r.*f);
            index.rebuild(values);
        }
        index.arrange(arranged, ascending);
    }

    // By a play figure: one number per arranged record, then a stable sort
    // of the arranged list (a few milliseconds for 40,000 records).
    void sortByPlay() {
        // The caller has checked isPlayColumn(), so what is neither "lastplayed" nor "playcount"
        // is the play time.
        const int which = sortKey == QLatin1String("lastplayed") ? 0 : sortKey == QLatin1String("playcount") ? 1 : 2;
        std::vector<std::pair<qint64, int>> keyed;
        keyed.reserve(arranged.size());
        for (int i : arranged) {
            // Stays 0 without figures or for a set that has none, which puts such sets first when
            // ascending and last when descending.
            qint64 key = 0;
            if (plays) {
                const auto it = plays->constFind(records[size_t(i)].romid);
                if (it != plays->cend()) key = which == 0 ? it->lastPlayedMs : which == 1 ? it->sessions : it->playedMs;
            }
            keyed.emplace_back(key, i);
        }
        // Two comparisons instead of one sort and a reversal, which would also turn round equal
        // keys. Keys 5, 0, 5 for records 0, 1, 2 give 0, 2, 1 when descending; reversing the
        // ascending order would give 2, 0, 1.
        if (ascending)
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        else
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t k = 0; k < keyed.size(); ++k) arranged[k] = keyed[k].second;
    }

    // Both signals are sent even if nothing moved. The rows are final before the first one, so a
    // slot can read the list and the selection from either.
    void rearrangeAndNotify() {
        rearrange();
        emit q->arrangedChanged();
        emit q->selectionChanged();
    }
};

namespace {

// Serial and position are fixed once, when the command is made. A redo after an undo thus brings
// back the same serial, and later commands on the stack that edit this record still find it.
class InsertCommand : public QUndoCommand {
public:
    InsertCommand(CatalogueStore::Impl* impl, const GameRecord& r)
        : QUndoCommand(QObject::tr("Add Record")), d(impl), m_record(r), m_serial(impl->nextSerial++),
          m_index(int(impl->records.size())) {
        m_record.objectId.clear();
    }
    void redo() override;
    void undo() override;

private:
    CatalogueStore::Impl* d;
    GameRecord m_record;
    quint64 m_serial;
    int m_index;
};

// Keeps both values and the serial, so undo and redo are the same step with a different value.
class SetValueCommand : public QUndoCommand {
public:
    SetValueCommand(CatalogueStore::Impl* impl, quint64 serial, const QString& attribute, const QString& before,
                    const QString& after)
        : QUndoCommand(QObject::tr("Edit")), d(impl), m_serial(serial), m_attribute(attribute), m_before(before),
          m_after(after) {}
    void redo() override { apply(m_after); }
    void undo() override { apply(m_before); }

private:
    void apply(const QString& value);
    CatalogueStore::Impl* d;
    quint64 m_serial;
    QString m_attribute, m_before, m_after;
};

// Holds full copies with their serials. After an undo the records answer to their old serials
// again, which the edit commands further down the stack depend on.
class RemoveCommand : public QUndoCommand {
public:
    using Removed = CatalogueStore::Impl::RemovedRecord;
    RemoveCommand(CatalogueStore::Impl* impl, std::vector<Removed> removed)
        : QUndoCommand(QObject::tr("Remove Records")), d(impl), m_removed(std::move(removed)) {}
    void redo() override;
    void undo() override;

private:
    CatalogueStore::Impl* d;
    std::vector<Removed> m_removed;  // ascending index
};

}  // namespace

// Defined outside the anonymous namespace's class bodies because they need
// Impl's members.
void InsertCommand::redo() {
    // The signal goes out before the list is arranged again; a slot called directly from it still
    // sees the old rows.
    if (!d->filter.isEmpty()) {
        d->filter.clear();
        emit d->q->filterTextChanged(d->filter);
    }
    // Has to come before the insertion, while the selected rows still lead to the right records.
    d->clearSelectionFlags();
    d->insertAt(std::min(m_index, int(d->records.size())), m_record, m_serial, true);
    d->rearrangeAndNotify();
}

void InsertCommand::undo() {
    const int i = d->indexOfSerial(m_serial);
    if (i < 0) return;
    d->eraseAt(i);
    d->rearrangeAndNotify();
}

// The row is neither moved nor filtered again, so one rowChanged() is enough, and a hidden record
// needs none.
void SetValueCommand::apply(const QString& value) {
    const int i = d->indexOfSerial(m_serial);
    if (i < 0) return;
    d->setRecordValue(i, m_attribute, value);
    const int row = d->arrangedRowOfIndex(i);
    if (row >= 0) emit d->q->rowChanged(row);
}

void RemoveCommand::redo() {
    // The store is as it was when the records were taken out, so their
    // indexes hold.
    std::vector<int> indexes;
    indexes.reserve(m_removed.size());
    for (const Removed& r : m_removed) indexes.push_back(r.index);
    d->eraseMany(indexes);
    d->rearrangeAndNotify();
}

// With the old selection cleared and insertMany() flagging what it puts back, the restored records
// become the selection, apart from those a filter hides.
void RemoveCommand::undo() {
    d->clearSelectionFlags();
    d->insertMany(m_removed);
    d->rearrangeAndNotify();
}

CatalogueStore::CatalogueStore(QObject* parent) : QObject(parent), d(new Impl) { d->q = this; }

// Deletes the commands while the Impl they point to is still whole.
CatalogueStore::~CatalogueStore() {
    d->undo.clear();
    delete d;
}

// Replaces the whole content whatever the read status, so views are notified after a failed read
// too. Serials, selection and sort indexes all start anew for the records that were read.
CatalogueStore::OpenResult CatalogueStore::open(const QString& path) {
    // Stamped before the read: a change while it reads makes a save refuse.
    d->stamp = FileStamp::of(path);
    CatalogueReadResult read = readCatalogueFile(path);
    // The commands belong to the previous records. Clearing also puts the stack in its clean
    // state, so hasChanges() is false after opening.
    d->undo.clear();
    d->path = path;
    d->damaged = read.status == CatalogueReadResult::Status::Damaged;
    d->error = d->damaged ? catalogueDamagedMessage(path, read.error) : QString();
    d->uuid = read.uuid;
    d->records = std::move(read.records);
    ++d->revision;
    d->dropSortIndexes();
    d->serials.resize(d->records.size());
    for (quint64& s : d->serials) s = d->nextSerial++;
    d->selected.assign(d->records.size(), 0);
    d->selectedRows.clear();
    d->rearrangeAndNotify();
    switch (read.status) {
    case CatalogueReadResult::Status::Ok: return OpenResult::Opened;
    case CatalogueReadResult::Status::Missing: return OpenResult::Missing;
    case CatalogueReadResult::Status::Damaged: return OpenResult::Damaged;
    }
    return OpenResult::Damaged;
}

QString CatalogueStore::filePath() const { return d->path; }
QString CatalogueStore::errorString() const { return d->error; }
bool CatalogueStore::isDamaged() const { return d->damaged; }

// Each refusal sets errorString() and leaves stamp and clean mark alone, so the changes still
// count as unsaved and save() can be called again.
bool CatalogueStore::save() {
    if (d->path.isEmpty()) {
        d->error = tr("No catalogue file is open.");
        return false;
    }
    if (d->damaged) {
        d->error = tr("The catalogue file “%1” could not be read when it was opened, so it is not "
                      "overwritten.")
                       .arg(d->path);
        return false;
    }
    QDir().mkpath(QFileInfo(d->path).absolutePath());
    // Held until the function returns, on every path: the stamp check, the write and the new stamp
    // form one step for programs that take the same lock.
    QLockFile lock(d->path + QStringLiteral(".lock"));
    // A lock that cannot even be made (a full disk) is held by no one: the
    // write then fails with the system's reason.
    if (!takeFileLock(lock, 60000) && lock.error() == QLockFile::LockFailedError) {
        d->error = tr("The catalogue could not be saved to “%1”: another program is writing it.").arg(d->path);
        return false;
    }
    // Checked only under the lock; before it, another program could still write between the check
    // and our own write.
    if (FileStamp::of(d->path) != d->stamp) {
        d->error = tr("The catalogue file “%1” was changed by another program since it was read, so it is not "
                      "overwritten; reopen it to see that catalogue.")
                       .arg(d->path);
        return false;
    }
    QString why;
    if (!writeCatalogueFile(d->path, d->records, d->uuid, &why)) {
        d->error = tr("The catalogue could not be saved to “%1”: %2.").arg(d->path, why);
        return false;
    }
    // Without the new stamp the next save() would take this write for another program's and
    // refuse.
    d->stamp = FileStamp::of(d->path);
    d->error.clear();
    // Marks this point of the stack as saved; undoing past it makes hasChanges() true again, and
    // redoing back to it makes it false.
    d->undo.setClean();
    return true;
}

bool CatalogueStore::hasChanges() const { return !d->undo.isClean(); }

const std::vector<GameRecord>& CatalogueStore::records() const { return d->records; }

// Does not return early for an unchanged key: sorting again is what moves edited rows to their new
// places.
void CatalogueStore::setSortKey(const QString& attribute, bool ascending) {
    d->sortKey = attribute;
    d->ascending = ascending;
    d->rearrangeAndNotify();
}

QString CatalogueStore::sortKey() const { return d->sortKey; }

bool CatalogueStore::sortsAscending() const { return d->ascending; }

bool isPlayColumn(QStringView identifier) {
    for (const char* c : kPlayColumns)
        if (identifier == QLatin1String(c)) return true;
    return false;
}

void CatalogueStore::setPlayFigures(PlayFiguresTable figures) {
    d->plays = std::move(figures);
    // The filter's "played" facet is worked out again.
    ++d->revision;
    d->rearrangeAndNotify();
}

// Points into the store, so the table behind it is replaced by the next setPlayFigures().
const PlayFiguresTable* CatalogueStore::playFigures() const { return d->plays ? &*d->plays : nullptr; }

PlayFigures CatalogueStore::playFiguresOf(const QString& romid) const {
    return d->plays ? d->plays->value(romid) : PlayFigures{};
}

void CatalogueStore::setFilterText(const QString& text) {
    if (text == d->filter) return;
    d->filter = text;
    emit filterTextChanged(text);
    d->rearrangeAndNotify();
}

QString CatalogueStore::filterText() const { return d->filter; }

// The old filter is asked whether it was active before it is replaced, so it must still exist at
// this call. Nothing is arranged when neither the old nor the new one is active.
void CatalogueStore::setRecordFilter(RecordFilter* filter) {
    const bool wasActive = d->recordFilter && d->recordFilter->isActive();
    d->recordFilter = filter;
    if (wasActive || (filter && filter->isActive())) d->rearrangeAndNotify();
}

void CatalogueStore::refilter() { d->rearrangeAndNotify(); }

quint64 CatalogueStore::recordsRevision() const { return d->revision; }

QString CatalogueStore::uuid() const { return d->uuid; }

// The result is announced each time, but the list depends on it only while "playable only" is on.
void CatalogueStore::setPlayableSets(const QSet<QString>& sets) {
    d->playable = sets;
    d->playableKnown = true;
    emit playableChanged();
    if (d->playableOnly) d->rearrangeAndNotify();
}

void CatalogueStore::clearPlayableSets() {
    if (!d->playableKnown) return;
    d->playable.clear();
    d->playableKnown = false;
    emit playableChanged();
    if (d->playableOnly) d->rearrangeAndNotify();
}

bool CatalogueStore::playableKnown() const { return d->playableKnown; }

// Scans all records on each call; for many names, collect the set names once instead.
bool CatalogueStore::hasSet(const QString& romid) const {
    return std::any_of(d->records.begin(), d->records.end(), [&](const GameRecord& r) { return r.romid == romid; });
}

bool CatalogueStore::isPlayable(const QString& romid) const { return d->playable.contains(romid); }

// Counts records, not entries of the result: with a, b and x playable and records a, b and c it
// gives 2. 0 means checked and none found.
int CatalogueStore::playableCount() const {
    if (!d->playableKnown) return -1;
    int n = 0;
    for (const GameRecord& r : d->records)
        if (d->playable.contains(r.romid)) ++n;
    return n;
}

// Before a result is known the switch is only remembered; setPlayableSets() then arranges the
// list.
void CatalogueStore::setPlayableOnly(bool on) {
    if (on == d->playableOnly) return;
    d->playableOnly = on;
    if (d->playableKnown) d->rearrangeAndNotify();
}

bool CatalogueStore::playableOnly() const { return d->playableOnly; }

int CatalogueStore::arrangedCount() const { return int(d->arranged.size()); }

// The reference points into `records` and ends with the next insertion, removal or open().
const GameRecord& CatalogueStore::arrangedRecord(int row) const {
    if (row < 0 || row >= int(d->arranged.size())) return emptyRecord();
    return d->records[size_t(d->arranged[size_t(row)])];
}

// Replaces the selection. Rows out of range are skipped, and order and duplicates vanish in the
// flags: {3, 1, 3} gives {1, 3}. The signal is sent only when the resulting rows differ.
void CatalogueStore::setSelectedRows(const std::vector<int>& rows) {
    const std::vector<int> before = d->selectedRows;
    d->clearSelectionFlags();
    for (int row : rows)
        if (row >= 0 && row < int(d->arranged.size())) d->selected[size_t(d->arranged[size_t(row)])] = 1;
    d->refreshSelectedRows();
    if (d->selectedRows != before) emit selectionChanged();
}

std::vector<int> CatalogueStore::selectedRows() const { return d->selectedRows; }

QString CatalogueStore::selectionValue(const QString& attribute) const {
    if (d->selectedRows.empty()) return QString(QLatin1String(""));
    const QString v = arrangedRecord(d->selectedRows.front()).attribute(attribute);
    return v.isNull() ? QString(QLatin1String("")) : v;
}

// push() takes ownership and calls redo() at once, so the record is in the list when this returns.
void CatalogueStore::insertRecord(const GameRecord& record) { d->undo.push(new InsertCommand(d, record)); }

void CatalogueStore::setValue(int arrangedRow, const QString& attribute, const QString& value) {
    if (arrangedRow < 0 || arrangedRow >= int(d->arranged.size()) || gameAttributeIndex(attribute) < 0) return;
    const int index = d->arranged[size_t(arrangedRow)];
    const QString before = d->records[size_t(index)].attribute(attribute);
    // An unchanged value gets no command, which would otherwise add an empty undo step and mark
    // the catalogue as changed.
    if (before == value) return;
    d->undo.push(new SetValueCommand(d, d->serials[size_t(index)], attribute, before, value));
}

// Rows become record indexes, then are sorted and made unique, as eraseMany() needs them. With
// `arranged` {4, 0, 2}, rows {0, 1, 0} give 4, 0, 4 and then {0, 4}.
void CatalogueStore::removeArrangedRows(const std::vector<int>& rows) {
    std::vector<int> indexes;
    for (int row : rows)
        if (row >= 0 && row < int(d->arranged.size())) indexes.push_back(d->arranged[size_t(row)]);
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    if (indexes.empty()) return;
    std::vector<RemoveCommand::Removed> removed;
    removed.reserve(indexes.size());
    // Copied before the push, because redo() erases the originals at once.
    for (int i : indexes) removed.push_back({i, d->serials[size_t(i)], d->records[size_t(i)]});
    d->undo.push(new RemoveCommand(d, std::move(removed)));
}

QUndoStack* CatalogueStore::undoStack() { return &d->undo; }

}  // namespace vorlane
