#include "software/software_search.h"

#include <QCoreApplication>
#include <QSet>

namespace vorlane {

std::vector<SoftwareRow> rowsForList(const SoftwareLists& lists, const QString& list) {
    std::vector<SoftwareRow> rows;
    for (int l = 0; l < int(lists.lists().size()); ++l) {
        const SoftwareList& sl = lists.lists()[size_t(l)];
        if (sl.name != list) continue;
        rows.reserve(sl.items.size());
        for (int i = 0; i < int(sl.items.size()); ++i) rows.push_back({l, i});
    }
    return rows;
}

std::vector<SoftwareRow> rowsForSystem(const SoftwareLists& lists, const MachineFacts& system) {
    std::vector<SoftwareRow> rows;
    QSet<QString> seen;
    std::vector<const SoftwareListRef*> refs;
    for (const SoftwareListRef& r : system.softwareLists)
        if (r.status != QLatin1String("compatible")) refs.push_back(&r);
    for (const SoftwareListRef& r : system.softwareLists)
        if (r.status == QLatin1String("compatible")) refs.push_back(&r);
    for (const SoftwareListRef* ref : refs) {
        if (seen.contains(ref->name)) continue;
        seen.insert(ref->name);
        for (int l = 0; l < int(lists.lists().size()); ++l) {
            const SoftwareList& sl = lists.lists()[size_t(l)];
            if (sl.name != ref->name) continue;
            for (int i = 0; i < int(sl.items.size()); ++i) {
                const SoftwareItem& item = sl.items[size_t(i)];
                const SoftwarePart* first = item.parts.isEmpty() ? nullptr : &item.parts.first();
                if (passesSoftwareFilter(ref->filter, partCompatibility(item, first))) rows.push_back({l, i});
            }
        }
    }
    return rows;
}

std::vector<SoftwareRow> rowsForAll(const SoftwareLists& lists) {
    std::vector<SoftwareRow> rows;
    rows.reserve(size_t(lists.itemCount()));
    for (int l = 0; l < int(lists.lists().size()); ++l)
        for (int i = 0; i < int(lists.lists()[size_t(l)].items.size()); ++i) rows.push_back({l, i});
    return rows;
}

QString softwareColumnTitle(SoftwareColumn column) {
    switch (column) {
    case SoftwareColumn::Name: return QCoreApplication::translate("vorlane::SoftwareSearch", "Name");
    case SoftwareColumn::Title: return QCoreApplication::translate("vorlane::SoftwareSearch", "Title");
    case SoftwareColumn::JapaneseTitle: return QCoreApplication::translate("vorlane::SoftwareSearch", "Japanese Title");
    case SoftwareColumn::Year: return QCoreApplication::translate("vorlane::SoftwareSearch", "Year");
    case SoftwareColumn::Publisher: return QCoreApplication::translate("vorlane::SoftwareSearch", "Publisher");
    case SoftwareColumn::Supported: return QCoreApplication::translate("vorlane::SoftwareSearch", "Supported");
    case SoftwareColumn::Present: return QCoreApplication::translate("vorlane::SoftwareSearch", "Present");
    case SoftwareColumn::List: return QCoreApplication::translate("vorlane::SoftwareSearch", "List");
    case SoftwareColumn::Count: break;
    }
    return {};
}

QString softwareCell(const SoftwareList& list, const SoftwareItem& item, SoftwareColumn column, bool present) {
    switch (column) {
    case SoftwareColumn::Name: return item.name;
    case SoftwareColumn::Title: return item.description;
    case SoftwareColumn::JapaneseTitle: return item.altTitle;
    case SoftwareColumn::Year: return item.year;
    case SoftwareColumn::Publisher: return item.publisher;
    case SoftwareColumn::Supported: return supportText(item.supported);
    case SoftwareColumn::Present: return present ? QStringLiteral("yes") : QStringLiteral("no");
    case SoftwareColumn::List: return list.name;
    case SoftwareColumn::Count: break;
    }
    return {};
}

void SoftwareSearch::setRows(const SoftwareLists& lists, std::vector<SoftwareRow> rows) {
    m_rows = std::move(rows);
    m_folded.clear();
    m_folded.reserve(m_rows.size());
    for (const SoftwareRow& r : m_rows) {
        const SoftwareItem& item = lists.lists()[size_t(r.list)].items[size_t(r.item)];
        QString text = item.name;
        text += QChar(u'\n');
        text += item.description;
        text += QChar(u'\n');
        text += item.altTitle;
        m_folded.push_back(text.toCaseFolded());
    }
    m_text.clear();
    m_all = true;
    m_matches.resize(m_rows.size());
    for (int i = 0; i < int(m_rows.size()); ++i) m_matches[size_t(i)] = i;
}

const std::vector<int>& SoftwareSearch::filter(const QString& text) {
    const QString needle = text.trimmed().toCaseFolded();
    if (needle == m_text) return m_matches;
    std::vector<int> found;
    if (needle.isEmpty()) {
        found.resize(m_rows.size());
        for (int i = 0; i < int(m_rows.size()); ++i) found[size_t(i)] = i;
        m_all = true;
    } else {
        const bool narrower = !m_text.isEmpty() && needle.contains(m_text) && !m_all;
        if (narrower) {
            for (int i : m_matches)
                if (m_folded[size_t(i)].contains(needle)) found.push_back(i);
        } else {
            for (int i = 0; i < int(m_folded.size()); ++i)
                if (m_folded[size_t(i)].contains(needle)) found.push_back(i);
        }
        m_all = false;
    }
    m_text = needle;
    m_matches = std::move(found);
    return m_matches;
}

}  // namespace vorlane
