#pragma once
// Which machines run which software: a machine runs the items of every list
// its <softwarelist> elements name ("original" lists before "compatible"
// ones), except the items its list's filter excludes by their
// compatibility feature (a PAL machine does not run NTSC-only software).

#include "catalogue/machine_facts.h"
#include "software/software_list.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorlane {

// Whether an item with the compatibility value `compatibility` ("NTSC-U",
// "A2E,A2GS"; "" = runs everywhere) passes a machine's list filter
// `filter` ("PAL", "A,B", "!DVC"; "" = no filter): it passes when it shares
// one of the filter's plain values, or when the filter has only "!" values
// and it shares none of them.
bool passesSoftwareFilter(const QString& filter, const QString& compatibility);

// The compatibility an item is judged by for one part: the part's own
// "compatibility" feature, else the item's shared one.
QString partCompatibility(const SoftwareItem& item, const SoftwarePart* part);

struct SoftwareSystem {
    QString machine;
    QString status;  // "original" or "compatible"
    QString filter;
    bool operator==(const SoftwareSystem&) const = default;
};

// The machines of a facts table by the lists they name.
class SoftwareSystems {
public:
    SoftwareSystems() = default;
    explicit SoftwareSystems(const MachineFactsTable& facts);

    // The runnable machines (no devices) naming `list`, "original" ones
    // first, each in the order of the facts table, each once even when it
    // names the list twice.
    QList<SoftwareSystem> systemsForList(const QString& list) const { return m_byList.value(list); }
    // The machines of systemsForList() that can run `item`.
    QList<SoftwareSystem> systemsForItem(const QString& list, const SoftwareItem& item) const;
    // The lists some machine names, sorted.
    QStringList referencedLists() const;
    // The lists machines name that `lists` has no file for (sorted), and
    // the lists no machine names.
    QStringList missingLists(const SoftwareLists& lists) const;
    QStringList orphanLists(const SoftwareLists& lists) const;

private:
    QHash<QString, QList<SoftwareSystem>> m_byList;
};

}  // namespace vorlane
