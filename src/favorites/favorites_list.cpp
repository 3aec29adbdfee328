#include "favorites/favorites_list.h"

#include <algorithm>
#include <numeric>

namespace vorlane {

FavoritesList::FavoritesList(QObject* parent) : QObject(parent) {}

void FavoritesList::setEntries(std::vector<FavoriteEntry> entries) {
    m_entries = std::move(entries);
    m_updated = false;
    rearrange();
}

void FavoritesList::append(const FavoriteEntry& entry) {
    m_entries.push_back(entry);
    m_updated = true;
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
    for (int row : rows)
        if (row >= 0 && row < int(m_arranged.size())) content.push_back(m_arranged[size_t(row)]);
    if (content.empty()) return;
    std::sort(content.begin(), content.end());
    content.erase(std::unique(content.begin(), content.end()), content.end());
    for (auto it = content.rbegin(); it != content.rend(); ++it) m_entries.erase(m_entries.begin() + *it);
    rearrange();
}

int FavoritesList::removeSetName(const QString& romid) {
    const auto before = m_entries.size();
    std::erase_if(m_entries, [&](const FavoriteEntry& e) { return e.romid() == romid; });
    const int removed = int(before - m_entries.size());
    if (removed > 0) {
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
    std::stable_sort(m_arranged.begin(), m_arranged.end(), [&](int a, int b) {
        // Plain comparison: UTF-16 code units, case-sensitive, no locale.
        return QString::compare(m_entries[size_t(a)].value(field), m_entries[size_t(b)].value(field),
                                Qt::CaseSensitive) < 0;
    });
    emit arrangedChanged();
}

}  // namespace vorlane
