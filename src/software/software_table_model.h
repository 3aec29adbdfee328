#pragma once
// The software window's table: the rows a search shows (positions in its
// rows), with the columns name, title, Japanese title, year, publisher,
// supported, present and list. Which items have their files comes from a
// table of present names per list, kept by the window.

#include "software/software_list.h"
#include "software/software_search.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QString>
#include <vector>

namespace vorlane {

class SoftwareTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SoftwareTableModel(QObject* parent = nullptr);

    // What the rows point into: the lists, the search's rows and, per list
    // (by its position in lists), the names with files. All kept by
    // reference; `present` may be shorter than the lists (nothing present).
    void setSource(const SoftwareLists* lists, const std::vector<SoftwareRow>* rows,
                   const std::vector<QSet<QString>>* present);
    // The positions in the search's rows to show, in order.
    void setShown(std::vector<int> shown);
    const std::vector<int>& shown() const { return m_shown; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The list and item of a table row; nullptr outside the table.
    const SoftwareList* listAt(int row) const;
    const SoftwareItem* itemAt(int row) const;
    // The table row showing `item` of `list`; -1 when none does.
    int rowOf(const QString& list, const QString& item) const;
    bool isPresent(int row) const;

private:
    const SoftwareRow* softwareRow(int row) const;

    const SoftwareLists* m_lists = nullptr;
    const std::vector<SoftwareRow>* m_rows = nullptr;
    const std::vector<QSet<QString>>* m_present = nullptr;
    std::vector<int> m_shown;
};

}  // namespace vorlane
