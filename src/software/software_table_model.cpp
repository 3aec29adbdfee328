/*
 * Presents the search's rows to a Qt table view through two steps: a table row picks a position
 * from m_shown, that position picks a SoftwareRow, and this names a list and an item in it.
 * Nothing is copied but the positions, so the lists, rows and present names must outlive their use
 * here. The owner calls setSource() first, which empties the table, and then setShown() with
 * positions valid in those rows.
 */
#include "software/software_table_model.h"

#include "software/software_paths.h"

namespace vorlane {

SoftwareTableModel::SoftwareTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SoftwareTableModel::setSource(const SoftwareLists* lists, const std::vector<SoftwareRow>* rows,
                                   const std::vector<QSet<QString>>* present) {
    beginResetModel();
    m_lists = lists;
    m_rows = rows;
    m_present = present;
    // The old positions mean nothing in the new rows, so the table stays empty until setShown() is
    // called.
    m_shown.clear();
    endResetModel();
}

void SoftwareTableModel::setShown(std::vector<int> shown) {
    beginResetModel();
    m_shown = std::move(shown);
    endResetModel();
}

int SoftwareTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

int SoftwareTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(SoftwareColumn::Count);
}

// With m_shown {4, 7, 9}, table row 2 gives the search's row 9. A row outside the table, such as
// the -1 of an invalid index, gives nullptr, which the callers turn into their own empty answer.
const SoftwareRow* SoftwareTableModel::softwareRow(int row) const {
    if (!m_lists || !m_rows || row < 0 || row >= int(m_shown.size())) return nullptr;
    return &(*m_rows)[size_t(m_shown[size_t(row)])];
}

const SoftwareList* SoftwareTableModel::listAt(int row) const {
    const SoftwareRow* r = softwareRow(row);
    return r ? &m_lists->lists()[size_t(r->list)] : nullptr;
}

const SoftwareItem* SoftwareTableModel::itemAt(int row) const {
    const SoftwareRow* r = softwareRow(row);
    return r ? &m_lists->lists()[size_t(r->list)].items[size_t(r->item)] : nullptr;
}

int SoftwareTableModel::rowOf(const QString& list, const QString& item) const {
    // A linear pass over the shown rows; an item the filter hides is not found.
    for (int row = 0; row < int(m_shown.size()); ++row) {
        const SoftwareRow& r = (*m_rows)[size_t(m_shown[size_t(row)])];
        const SoftwareList& l = m_lists->lists()[size_t(r.list)];
        if (l.name == list && l.items[size_t(r.item)].name == item) return row;
    }
    return -1;
}

bool SoftwareTableModel::isPresent(int row) const {
    const SoftwareRow* r = softwareRow(row);
    if (!r || !m_present || size_t(r->list) >= m_present->size()) return false;
    return isSoftwarePresent((*m_present)[size_t(r->list)], m_lists->lists()[size_t(r->list)].items[size_t(r->item)]);
}

QVariant SoftwareTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const SoftwareRow* r = softwareRow(index.row());
    if (!r) return {};
    const SoftwareList& list = m_lists->lists()[size_t(r->list)];
    const SoftwareItem& item = list.items[size_t(r->item)];
    const auto column = SoftwareColumn(index.column());
    if (role == Qt::ToolTipRole) return column == SoftwareColumn::List ? QVariant(list.description) : QVariant();
    // Supported and Present are answered here in translated words, so the false handed to
    // softwareCell() for the other columns says nothing about the item's files.
    switch (column) {
    case SoftwareColumn::Supported:
        switch (item.supported) {
        case SoftwareSupport::Yes: return tr("yes");
        case SoftwareSupport::Partial: return tr("partial");
        case SoftwareSupport::No: return tr("no");
        }
        return {};
    case SoftwareColumn::Present: return isPresent(index.row()) ? tr("yes") : tr("no");
    default: return softwareCell(list, item, column, false);
    }
}

QVariant SoftwareTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (SoftwareColumn(section)) {
    case SoftwareColumn::Name: return tr("Name");
    case SoftwareColumn::Title: return tr("Title");
    case SoftwareColumn::JapaneseTitle: return tr("Japanese Title");
    case SoftwareColumn::Year: return tr("Year");
    case SoftwareColumn::Publisher: return tr("Publisher");
    case SoftwareColumn::Supported: return tr("Supported");
    case SoftwareColumn::Present: return tr("Present");
    case SoftwareColumn::List: return tr("List");
    case SoftwareColumn::Count: break;
    }
    return {};
}

}  // namespace vorlane
