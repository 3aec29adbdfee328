/*
 * Keeps the favorites in content order and, beside them, m_arranged: their positions sorted by the
 * chosen title. Edits change m_entries, are recorded in m_changes and end in rearrange(), which
 * rebuilds the positions and emits arrangedChanged(). rebase() replays the recorded changes over
 * newly read content and leaves them recorded, so that a later rebase can replay them again.
 */
#include "favorites/favorites_list.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace vorlane {

namespace {

// The six values of an entry as one key (each value prefixed by its length,
// so that no two entries share a key).
QString entryKey(const FavoriteEntry& e) {
    QString key;
    for (size_t k = 0; k < kFavoriteKeys.size(); ++k) {
        const QString& v = e.value(FavoriteField(k));
        // Values "ab" and "" add "2:ab0:", while "a" and "b" add "1:a1:b".
        key += QString::number(v.size()) + QLatin1Char(':') + v;
    }
    return key;
}

}  // namespace

FavoritesList::FavoritesList(QObject* parent) : QObject(parent) {}

void FavoritesList::setEntries(std::vector<FavoriteEntry> entries) {
    m_entries = std::move(entries);
    m_changes.clear();
    m_updated = false;
    rearrange();
}

void FavoritesList::append(const FavoriteEntry& entry) {
    m_entries.push_back(entry);
    m_changes.push_back({Change::Kind::Add, entry});
    m_updated = true;
    rearrange();
}

void FavoritesList::rebase(std::vector<FavoriteEntry> base) {
    m_entries = std::move(base);
    // Runs of removals go together in one pass over the content, so that
    // removing every entry of a long list stays linear.
    QHash<QString, int> removals;
    auto removeCollected = [&] {
        if (removals.isEmpty()) return;
        size_t kept = 0;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            const auto it = removals.find(entryKey(m_entries[i]));
            if (it != removals.end() && *it > 0) {
                --*it;  // the first entries with these values go
                continue;
            }
            if (kept != i) m_entries[kept] = std::move(m_entries[i]);
            ++kept;
        }
        m_entries.resize(kept);
        removals.clear();
    };
    for (const Change& c : m_changes) {
        if (c.kind == Change::Kind::Remove) {
            // Removals are counted: two of equal entries take out two copies, and further copies
            // stay.
            ++removals[entryKey(c.entry)];
            continue;
        }
        // Pending removals must run before an addition. If X was removed and then added again, and
        // the new base no longer holds X, a later pass would take out the added one.
        removeCollected();
        if (c.kind == Change::Kind::Add) m_entries.push_back(c.entry);
        else std::erase_if(m_entries, [&](const FavoriteEntry& e) { return e.romid() == c.entry.romid(); });
    }
    removeCollected();
    rearrange();
}

void FavoritesList::setSortKey(FavoriteField titleField) {
    if (titleField != FavoriteField::TitleEn && titleField != FavoriteField::TitleJp) return;
    m_sortKey = titleField;
    rearrange();
}

void FavoritesList::removeArrangedRows(const std::vector<int>& rows) {
    m_updated = true;
    std::vector<int> content;
    // Rows are positions in the sorted view: with m_arranged {2, 0, 1}, row 0 means entry 2 of the
    // content.
    for (int row : rows)
        if (row >= 0 && row < int(m_arranged.size())) content.push_back(m_arranged[size_t(row)]);
    if (content.empty()) return;
    std::sort(content.begin(), content.end());
    // A row given twice must record one removal, or rebase() could take out a second equal entry.
    content.erase(std::unique(content.begin(), content.end()), content.end());
    std::vector<bool> gone(m_entries.size(), false);
    for (int i : content) {
        gone[size_t(i)] = true;
        m_changes.push_back({Change::Kind::Remove, m_entries[size_t(i)]});
    }
    size_t kept = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (gone[i]) continue;
        if (kept != i) m_entries[kept] = std::move(m_entries[i]);
        ++kept;
    }
    m_entries.resize(kept);
    rearrange();
}

int FavoritesList::removeSetName(const QString& romid) {
    const auto before = m_entries.size();
    std::erase_if(m_entries, [&](const FavoriteEntry& e) { return e.romid() == romid; });
    const int removed = int(before - m_entries.size());
    if (removed > 0) {
        // One change stands for all the entries removed and carries just the set name, so rebase()
        // also drops entries with this romid that are new in the base.
        m_changes.push_back({Change::Kind::RemoveSetName, FavoriteEntry(romid, {}, {}, {}, {}, {})});
        m_updated = true;
        rearrange();
    }
    return removed;
}

QVariantList FavoritesList::toPropertyList() const {
    QVariantList list;
    list.reserve(qsizetype(m_entries.size()));
    for (const FavoriteEntry& e : m_entries) list << e.toPropertyList();
    return list;
}

void FavoritesList::rearrange() {
    m_arranged.resize(m_entries.size());
    std::iota(m_arranged.begin(), m_arranged.end(), 0);
    const auto field = m_sortKey;
    // The stable sort keeps entries with equal titles in content order. Titles "b", "a", "B" give
    // {2, 1, 0}, as capitals have lower code units.
    std::stable_sort(m_arranged.begin(), m_arranged.end(), [&](int a, int b) {
        // Plain comparison: UTF-16 code units, case-sensitive, no locale.
        return QString::compare(m_entries[size_t(a)].value(field), m_entries[size_t(b)].value(field),
                                Qt::CaseSensitive) < 0;
    });
    emit arrangedChanged();
}

}  // namespace vorlane
