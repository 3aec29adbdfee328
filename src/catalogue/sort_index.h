#pragma once
// The order of one attribute's values over all records of the catalogue, kept
// so that sorting the table by that attribute again is a counting pass.
//
// The order is the plain one: UTF-16 code unit by code unit, case-sensitive
// (QStringView::compare with Qt::CaseSensitive); equal values keep the
// records' order. Every record has a rank (equal values, equal ranks), and the
// index lists the records in ascending (value, record index) order. Single
// records can be inserted, removed and changed without working the whole
// index out again.

#include <QStringView>
#include <functional>
#include <vector>

namespace vorlane {

class SortIndex {
public:
    // The value of the record at an index, as it is now.
    using ValueOf = std::function<QStringView(int index)>;

    // Works the index out afresh; values[i] is record i's value.
    void rebuild(const std::vector<QStringView>& values);
    // Forgets everything; isValid() is false until the next rebuild().
    void clear();
    bool isValid() const { return m_valid; }

    // A record comes in at `index` (the records from there on move up by
    // one) with the value valueOf(index).
    void insertRecord(int index, const ValueOf& valueOf);
    // The record at `index` goes (the records after it move down by one).
    void removeRecord(int index);
    // The record at `index` now has the value valueOf(index).
    void updateRecord(int index, const ValueOf& valueOf);

    // Orders record indexes (given ascending) by rank, equal ranks keeping
    // their order; descending reverses the ranks, not the ties.
    void arrange(std::vector<int>& indexes, bool ascending) const;

    int rank(int index) const { return m_rank[size_t(index)]; }
    const std::vector<int>& order() const { return m_order; }
    int distinctCount() const { return m_count; }

private:
    void detach(int index);
    void attach(int index, const ValueOf& valueOf);

    bool m_valid = false;
    std::vector<int> m_rank;   // per record index
    std::vector<int> m_order;  // record indexes, ascending by (value, index)
    int m_count = 0;           // distinct values
};

}  // namespace vorlane
