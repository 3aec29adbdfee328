#pragma once
// The favorites list: entries in order of addition (duplicates allowed), the
// displayed order sorted by one title, and whether the list changed since it
// was loaded. The list also keeps its own unsaved changes, the additions and
// removals made since it was loaded or saved, so that they can be made again
// over the file as another program left it (rebase).

#include "favorites/favorite_entry.h"

#include <QObject>
#include <vector>

namespace vorlane {

class FavoritesList : public QObject {
    Q_OBJECT
public:
    explicit FavoritesList(QObject* parent = nullptr);

    // --- content, in order of addition ---
    const std::vector<FavoriteEntry>& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    // Replaces the content with a loaded list and clears the changed mark
    // and the unsaved changes.
    void setEntries(std::vector<FavoriteEntry> entries);
    // Appends (no duplicate check) and sets the changed mark.
    void append(const FavoriteEntry& entry);

    // --- displayed order: sorted by "titleEn" or "titleJp", ascending, by
    // plain comparison of the texts; equal titles stay in order of addition ---
    void setSortKey(FavoriteField titleField);
    FavoriteField sortKey() const { return m_sortKey; }
    const FavoriteEntry& arrangedEntry(int row) const { return m_entries[size_t(m_arranged[size_t(row)])]; }
    // The content position of a displayed row.
    int contentIndex(int row) const { return m_arranged[size_t(row)]; }
    // Removes the entries at the given displayed rows (rows out of range are
    // ignored) and sets the changed mark, even when nothing was removed.
    void removeArrangedRows(const std::vector<int>& rows);
    // Removes every entry with this set name; returns how many went. Sets
    // the changed mark when one did.
    int removeSetName(const QString& romid);

    // --- unsaved changes ---
    // The content becomes `base` (the file as it is now) with this list's
    // unsaved additions and removals made over it again, in their order: an
    // addition appends its entry, a removal takes away the first entry with
    // the same six values (nothing when there is none any more), a removal by
    // set name every entry of that set. The changed mark and the unsaved
    // changes stay.
    void rebase(std::vector<FavoriteEntry> base);
    // The unsaved changes are in the file now.
    void clearUnsavedChanges() { m_changes.clear(); }
    bool hasUnsavedChanges() const { return !m_changes.empty(); }

    // --- favoritesUpdate ---
    bool isUpdated() const { return m_updated; }
    void setUpdated(bool updated) { m_updated = updated; }

    // The content as the favorites file holds it: an array of records.
    QVariantList toPropertyList() const;

signals:
    // The displayed list changed as a whole (load, addition, removal, sort).
    void arrangedChanged();

private:
    void rearrange();

    struct Change {
        enum class Kind { Add, Remove, RemoveSetName } kind;
        FavoriteEntry entry;  // the added or removed entry; for RemoveSetName its romid
    };

    std::vector<FavoriteEntry> m_entries;
    std::vector<Change> m_changes;
    std::vector<int> m_arranged;
    FavoriteField m_sortKey = FavoriteField::TitleEn;
    bool m_updated = false;
};

}  // namespace vorlane
