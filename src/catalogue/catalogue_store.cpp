#include "catalogue/catalogue_store.h"

#include "catalogue/catalogue_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUndoCommand>
#include <algorithm>

namespace vorlane {

namespace {

using Field = QString GameRecord::*;

// The record member for an attribute name; nullptr for another name.
Field fieldOf(const QString& attribute) {
    static const Field fields[] = {&GameRecord::romid, &GameRecord::parentid, &GameRecord::title,
                                   &GameRecord::titlejp, &GameRecord::year, &GameRecord::oem,
                                   &GameRecord::status};
    for (int i = 0; i < 7; ++i)
        if (attribute == QLatin1String(kGameAttributeNames[i])) return fields[i];
    return nullptr;
}

// The first four UTF-16 units, big-endian, missing units as 0: ordering by
// this number agrees with the plain comparison whenever the numbers differ.
quint64 sortPrefix(const QString& s) {
    const qsizetype n = std::min<qsizetype>(s.size(), 4);
    const char16_t* u = reinterpret_cast<const char16_t*>(s.constData());
    quint64 key = 0;
    for (qsizetype i = 0; i < 4; ++i) key = (key << 16) | (i < n ? quint64(u[i]) : 0);
    return key;
}

const GameRecord& emptyRecord() {
    static const GameRecord r;
    return r;
}

}  // namespace

struct CatalogueStore::Impl {
    CatalogueStore* q = nullptr;
    QString path;
    QString error;
    bool damaged = false;
    QString uuid;

    // All records in file order (then insertion order), with a serial per
    // record that stays the same through undo and redo, and its selection.
    std::vector<GameRecord> records;
    std::vector<quint64> serials;
    std::vector<char> selected;
    quint64 nextSerial = 1;

    QString sortKey;
    bool ascending = true;
    QString filter;
    std::vector<int> arranged;      // record indexes in arranged order
    std::vector<int> selectedRows;  // arranged rows, ascending

    QUndoStack undo;

    int indexOfSerial(quint64 serial) const {
        auto it = std::find(serials.begin(), serials.end(), serial);
        return it == serials.end() ? -1 : int(it - serials.begin());
    }
    int arrangedRowOfIndex(int index) const {
        auto it = std::find(arranged.begin(), arranged.end(), index);
        return it == arranged.end() ? -1 : int(it - arranged.begin());
    }

    void insertAt(int index, const GameRecord& r, quint64 serial, bool select) {
        records.insert(records.begin() + index, r);
        serials.insert(serials.begin() + index, serial);
        selected.insert(selected.begin() + index, char(select));
    }
    void eraseAt(int index) {
        records.erase(records.begin() + index);
        serials.erase(serials.begin() + index);
        selected.erase(selected.begin() + index);
    }
    void clearSelectionFlags() {
        for (int row : selectedRows) selected[size_t(arranged[size_t(row)])] = 0;
    }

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
        if (filter.isEmpty()) {
            for (int i = 0; i < int(records.size()); ++i) arranged.push_back(i);
        } else {
            for (int i = 0; i < int(records.size()); ++i) {
                const GameRecord& r = records[size_t(i)];
                if (r.romid.contains(filter, Qt::CaseInsensitive) ||
                    r.title.contains(filter, Qt::CaseInsensitive) ||
                    r.titlejp.contains(filter, Qt::CaseInsensitive)) {
                    arranged.push_back(i);
                } else {
                    selected[size_t(i)] = 0;
                }
            }
        }
        if (const Field f = fieldOf(sortKey)) sortArranged(f);
        refreshSelectedRows();
    }

    void sortArranged(Field f) {
        struct Entry {
            quint64 prefix;
            int index;
        };
        std::vector<Entry> entries;
        entries.reserve(arranged.size());
        for (int i : arranged) entries.push_back({sortPrefix(records[size_t(i)].*f), i});
        const std::vector<GameRecord>& recs = records;
        // Ties keep file order: the record index decides last.
        auto less = [&](const Entry& a, const Entry& b) {
            if (a.prefix != b.prefix) return ascending ? a.prefix < b.prefix : b.prefix < a.prefix;
            const int c = QtPrivate::compareStrings(QStringView(recs[size_t(a.index)].*f),
                                                    QStringView(recs[size_t(b.index)].*f),
                                                    Qt::CaseSensitive);
            if (c != 0) return ascending ? c < 0 : c > 0;
            return a.index < b.index;
        };
        std::sort(entries.begin(), entries.end(), less);
        for (size_t i = 0; i < entries.size(); ++i) arranged[i] = entries[i].index;
    }

    void rearrangeAndNotify() {
        rearrange();
        emit q->arrangedChanged();
        emit q->selectionChanged();
    }
};

namespace {

class InsertCommand : public QUndoCommand {
public:
    InsertCommand(CatalogueStore::Impl* d, const GameRecord& r)
        : QUndoCommand(QObject::tr("Add Record")), d(d), record(r),
          serial(d->nextSerial++), index(int(d->records.size())) {
        record.objectId.clear();
    }
    void redo() override;
    void undo() override;

private:
    CatalogueStore::Impl* d;
    GameRecord record;
    quint64 serial;
    int index;
};

class SetValueCommand : public QUndoCommand {
public:
    SetValueCommand(CatalogueStore::Impl* d, quint64 serial, const QString& attribute,
                    const QString& before, const QString& after)
        : QUndoCommand(QObject::tr("Edit")), d(d), serial(serial), attribute(attribute),
          before(before), after(after) {}
    void redo() override { apply(after); }
    void undo() override { apply(before); }

private:
    void apply(const QString& value);
    CatalogueStore::Impl* d;
    quint64 serial;
    QString attribute, before, after;
};

class RemoveCommand : public QUndoCommand {
public:
    struct Removed {
        int index;
        quint64 serial;
        GameRecord record;
    };
    RemoveCommand(CatalogueStore::Impl* d, std::vector<Removed> removed)
        : QUndoCommand(QObject::tr("Remove Records")), d(d), removed(std::move(removed)) {}
    void redo() override;
    void undo() override;

private:
    CatalogueStore::Impl* d;
    std::vector<Removed> removed;  // ascending index
};

}  // namespace

// Defined outside the anonymous namespace's class bodies because they need
// Impl's members.
void InsertCommand::redo() {
    if (!d->filter.isEmpty()) {
        d->filter.clear();
        emit d->q->filterTextChanged(d->filter);
    }
    d->clearSelectionFlags();
    d->insertAt(std::min(index, int(d->records.size())), record, serial, true);
    d->rearrangeAndNotify();
}

void InsertCommand::undo() {
    const int i = d->indexOfSerial(serial);
    if (i < 0) return;
    d->eraseAt(i);
    d->rearrangeAndNotify();
}

void SetValueCommand::apply(const QString& value) {
    const int i = d->indexOfSerial(serial);
    if (i < 0) return;
    d->records[size_t(i)].setAttribute(attribute, value);
    const int row = d->arrangedRowOfIndex(i);
    if (row >= 0) emit d->q->rowChanged(row);
}

void RemoveCommand::redo() {
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
        const int i = d->indexOfSerial(it->serial);
        if (i >= 0) d->eraseAt(i);
    }
    d->rearrangeAndNotify();
}

void RemoveCommand::undo() {
    d->clearSelectionFlags();
    for (const Removed& r : removed)
        d->insertAt(std::min(r.index, int(d->records.size())), r.record, r.serial, true);
    d->rearrangeAndNotify();
}

CatalogueStore::CatalogueStore(QObject* parent) : QObject(parent), d(new Impl) {
    d->q = this;
}

CatalogueStore::~CatalogueStore() {
    d->undo.clear();
    delete d;
}

QString CatalogueStore::applicationSupportFolder() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Vorlane");
    if (!QFileInfo::exists(folder)) QDir().mkpath(folder);
    return folder;
}

QString CatalogueStore::defaultCatalogueFile() {
    return applicationSupportFolder() + QStringLiteral("/Vorlane.xml");
}

CatalogueStore::OpenResult CatalogueStore::open(const QString& path) {
    CatalogueReadResult read = readCatalogueFile(path);
    d->undo.clear();
    d->path = path;
    d->damaged = read.status == CatalogueReadResult::Status::Damaged;
    d->error = d->damaged ? tr("The catalogue file “%1” could not be read: %2.").arg(path, read.error)
                          : QString();
    d->uuid = read.uuid;
    d->records = std::move(read.records);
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
    QString why;
    if (!writeCatalogueFile(d->path, d->records, d->uuid, &why)) {
        d->error = tr("The catalogue could not be saved to “%1”: %2.").arg(d->path, why);
        return false;
    }
    d->error.clear();
    d->undo.setClean();
    return true;
}

bool CatalogueStore::hasChanges() const { return !d->undo.isClean(); }

const std::vector<GameRecord>& CatalogueStore::records() const { return d->records; }

void CatalogueStore::setSortKey(const QString& attribute, bool ascending) {
    d->sortKey = attribute;
    d->ascending = ascending;
    d->rearrangeAndNotify();
}

QString CatalogueStore::sortKey() const { return d->sortKey; }

void CatalogueStore::setFilterText(const QString& text) {
    if (text == d->filter) return;
    d->filter = text;
    emit filterTextChanged(text);
    d->rearrangeAndNotify();
}

QString CatalogueStore::filterText() const { return d->filter; }

int CatalogueStore::arrangedCount() const { return int(d->arranged.size()); }

const GameRecord& CatalogueStore::arrangedRecord(int row) const {
    if (row < 0 || row >= int(d->arranged.size())) return emptyRecord();
    return d->records[size_t(d->arranged[size_t(row)])];
}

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

void CatalogueStore::insertRecord(const GameRecord& record) {
    d->undo.push(new InsertCommand(d, record));
}

void CatalogueStore::setValue(int arrangedRow, const QString& attribute, const QString& value) {
    if (arrangedRow < 0 || arrangedRow >= int(d->arranged.size()) || !fieldOf(attribute)) return;
    const int index = d->arranged[size_t(arrangedRow)];
    const QString before = d->records[size_t(index)].attribute(attribute);
    if (before == value) return;
    d->undo.push(new SetValueCommand(d, d->serials[size_t(index)], attribute, before, value));
}

void CatalogueStore::removeArrangedRows(const std::vector<int>& rows) {
    std::vector<int> indexes;
    for (int row : rows)
        if (row >= 0 && row < int(d->arranged.size())) indexes.push_back(d->arranged[size_t(row)]);
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    if (indexes.empty()) return;
    std::vector<RemoveCommand::Removed> removed;
    removed.reserve(indexes.size());
    for (int i : indexes) removed.push_back({i, d->serials[size_t(i)], d->records[size_t(i)]});
    d->undo.push(new RemoveCommand(d, std::move(removed)));
}

QUndoStack* CatalogueStore::undoStack() { return &d->undo; }

}  // namespace vorlane
