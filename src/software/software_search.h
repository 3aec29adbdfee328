#pragma once
// The software a window or the tool shows: rows over the items of one list
// or of every list a system runs, their cells, and the filter over name,
// title and Japanese title that runs as the user types (a search that
// extends the previous text looks only among the previous matches).

#include "software/software_list.h"
#include "software/software_systems.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace vorlane {

struct SoftwareRow {
    int list = 0;  // in SoftwareLists::lists()
    int item = 0;  // in that list's items
    bool operator==(const SoftwareRow&) const = default;
};

// Every item of `list`, in the file's order; none for a list without file.
std::vector<SoftwareRow> rowsForList(const SoftwareLists& lists, const QString& list);
// The items `system` can run: those of its lists (original ones first) that
// pass its filter.
std::vector<SoftwareRow> rowsForSystem(const SoftwareLists& lists, const MachineFacts& system);
// Every item of every list.
std::vector<SoftwareRow> rowsForAll(const SoftwareLists& lists);

// The columns of a software row, as the window shows them and the tool
// prints them.
enum class SoftwareColumn { Name, Title, JapaneseTitle, Year, Publisher, Supported, Present, List, Count };
QString softwareColumnTitle(SoftwareColumn column);
QString softwareCell(const SoftwareList& list, const SoftwareItem& item, SoftwareColumn column, bool present);

class SoftwareSearch {
public:
    // The rows to search, and the lists they point into (kept by reference).
    void setRows(const SoftwareLists& lists, std::vector<SoftwareRow> rows);
    const std::vector<SoftwareRow>& rows() const { return m_rows; }
    // The positions in rows() whose name, title or Japanese title contains
    // `text` (case-insensitive; "" matches all), in order.
    const std::vector<int>& filter(const QString& text);
    const std::vector<int>& matches() const { return m_matches; }

private:
    // The positions of the rows firstRow..endRow-1 whose text holds `needle`.
    std::vector<int> scan(const QString& needle, size_t firstRow, size_t endRow) const;

    std::vector<SoftwareRow> m_rows;
    // Every row's name, title and Japanese title, case-folded, one after
    // the other (each row's text ends in a NUL, which no search holds), and
    // where each row's text starts: one scan over one buffer finds them all.
    QString m_folded;
    std::vector<qsizetype> m_starts;
    std::vector<int> m_matches;
    QString m_text;
};

}  // namespace vorlane
