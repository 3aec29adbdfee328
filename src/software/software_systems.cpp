/*
 * Turns the facts table round once: the constructor files each usable machine under the names of
 * the lists it refers to, and the queries read that table. A query for an item first settles the
 * compatibility value the item is judged by, then drops the machines whose list filter refuses it.
 * The names are also set against the lists read from files, to find those known on one side only.
 */
#include "software/software_systems.h"

#include <QSet>
#include <algorithm>

namespace vorlane {

bool passesSoftwareFilter(const QString& filter, const QString& compatibility) {
    if (filter.trimmed().isEmpty() || compatibility.trimmed().isEmpty()) return true;
    QSet<QStringView> values;
    for (QStringView v : QStringView(compatibility).split(u',')) values.insert(v.trimmed());
    bool anyPlain = false;
    // The entries are tried in order and the first that decides ends the loop. With the filter
    // "!DVC", the value "DVC,PAL" fails, while "PAL" reaches the end and passes, as no plain entry
    // was seen.
    for (QStringView f : QStringView(filter).split(u',')) {
        f = f.trimmed();
        if (f.isEmpty()) continue;
        if (f.startsWith(u'!')) {
            if (values.contains(f.mid(1))) return false;
        } else {
            anyPlain = true;
            if (values.contains(f)) return true;
        }
    }
    return !anyPlain;
}

QString partCompatibility(const SoftwareItem& item, const SoftwarePart* part) {
    if (part) {
        QString own = part->feature(u"compatibility");
        if (!own.isEmpty()) return own;
    }
    return item.compatibility;
}

SoftwareSystems::SoftwareSystems(const MachineFactsTable& facts) {
    QHash<QString, QList<SoftwareSystem>> compatible;
    for (const MachineFacts& m : facts.machines()) {
        if (m.isDevice || !m.runnable || m.softwareLists.isEmpty()) continue;
        QSet<QString> named;
        for (const SoftwareListRef& ref : m.softwareLists) {
            // A second reference to the same list is dropped, so the first one's status and filter
            // count.
            if (ref.name.isEmpty() || named.contains(ref.name)) continue;
            named.insert(ref.name);
            const SoftwareSystem s{m.name, ref.status, ref.filter};
            if (ref.status == QLatin1String("compatible")) compatible[ref.name].append(s);
            else m_byList[ref.name].append(s);
        }
    }
    // Appended last, so that the others come first whatever the order of the machines.
    for (auto it = compatible.cbegin(); it != compatible.cend(); ++it) m_byList[it.key()] += it.value();
}

QList<SoftwareSystem> SoftwareSystems::systemsForItem(const QString& list, const SoftwareItem& item) const {
    QList<SoftwareSystem> result;
    // Only the first part is asked; an item without parts is judged by its shared value.
    const SoftwarePart* first = item.parts.isEmpty() ? nullptr : &item.parts.first();
    const QString compatibility = partCompatibility(item, first);
    for (const SoftwareSystem& s : m_byList.value(list))
        if (passesSoftwareFilter(s.filter, compatibility)) result.append(s);
    return result;
}

QStringList SoftwareSystems::referencedLists() const {
    QStringList names = m_byList.keys();
    std::sort(names.begin(), names.end());
    return names;
}

QStringList SoftwareSystems::missingLists(const SoftwareLists& lists) const {
    QStringList missing;
    for (const QString& name : referencedLists())
        if (!lists.find(name)) missing << name;
    return missing;
}

QStringList SoftwareSystems::orphanLists(const SoftwareLists& lists) const {
    QStringList orphans;
    for (const SoftwareList& l : lists.lists())
        if (!m_byList.contains(l.name)) orphans << l.name;
    return orphans;
}

}  // namespace vorlane
