#pragma once
// The favorites list: entries in order of addition (duplicates allowed), the
// displayed order sorted by one title, and whether the list changed since it
// was loaded.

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
    // Replaces the content with a loaded list and clears the changed mark.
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

    std::vector<FavoriteEntry> m_entries;
    std::vector<int> m_arranged;
    FavoriteField m_sortKey = FavoriteField::TitleEn;
    bool m_updated = false;
};

}  // namespace vorlane
