/*
 * Chooses which software items to show, gives the text of their cells and narrows them by typed
 * text. A row is a pair of positions, list and item, so it must be used with the same
 * SoftwareLists it was made from. setRows() copies the searchable text of its rows into one long
 * string, and filter() then works on that copy alone. The matches it returns are positions in the
 * rows given to setRows(), in ascending order.
 */
#include "software/software_search.h"

#include <QCoreApplication>
#include <QFuture>
#include <QSet>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace vorlane {

namespace {
// Below twice this many rows the filter scans on the calling thread alone.
constexpr size_t kRowsPerPart = 16384;
}  // namespace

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

// Takes the system's lists in two passes, those not marked "compatible" first, so their items come
// before the items of compatible lists.
std::vector<SoftwareRow> rowsForSystem(const SoftwareLists& lists, const MachineFacts& system) {
    std::vector<SoftwareRow> rows;
    QSet<QString> seen;
    std::vector<const SoftwareListRef*> refs;
    for (const SoftwareListRef& r : system.softwareLists)
        if (r.status != QLatin1String("compatible")) refs.push_back(&r);
    for (const SoftwareListRef& r : system.softwareLists)
        if (r.status == QLatin1String("compatible")) refs.push_back(&r);
    for (const SoftwareListRef* ref : refs) {
        // A list named twice counts once, with the filter of its first reference in the order
        // built above; the later filter is ignored.
        if (seen.contains(ref->name)) continue;
        seen.insert(ref->name);
        for (int l = 0; l < int(lists.lists().size()); ++l) {
            const SoftwareList& sl = lists.lists()[size_t(l)];
            if (sl.name != ref->name) continue;
            for (int i = 0; i < int(sl.items.size()); ++i) {
                const SoftwareItem& item = sl.items[size_t(i)];
                // The item's first part alone decides its compatibility; an item without parts
                // passes a null pointer.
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
    // Not a column to show: it leads to the empty string below.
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

// Row i owns the characters from m_starts[i] up to m_starts[i + 1]. The name "ab", title "Cd" and
// no alternative title become "ab\ncd\n" and a null character, seven units, so the next row starts
// at 7. The separators keep a needle without such characters from matching across two fields or
// two rows.
void SoftwareSearch::setRows(const SoftwareLists& lists, std::vector<SoftwareRow> rows) {
    m_rows = std::move(rows);
    m_folded.clear();
    m_starts.clear();
    m_starts.reserve(m_rows.size() + 1);
    QString text;
    for (const SoftwareRow& r : m_rows) {
        const SoftwareItem& item = lists.lists()[size_t(r.list)].items[size_t(r.item)];
        text = item.name;
        text += QChar(u'\n');
        text += item.description;
        text += QChar(u'\n');
        text += item.altTitle;
        m_starts.push_back(m_folded.size());
        m_folded += text.toCaseFolded();
        m_folded += QChar(u'\0');
    }
    // One entry more than there are rows, so that the last row has an end too and scan() may read
    // m_starts[endRow].
    m_starts.push_back(m_folded.size());
    // An empty text goes with all rows matching. filter() relies on m_matches being the answer to
    // m_text, so both are reset together.
    m_text.clear();
    m_matches.resize(m_rows.size());
    for (int i = 0; i < int(m_rows.size()); ++i) m_matches[size_t(i)] = i;
}

std::vector<int> SoftwareSearch::scan(const QString& needle, size_t firstRow, size_t endRow) const {
    // One vectorised search for the needle over the rows' texts; after a
    // match it goes on at the next row's start. The row of a match is found
    // by walking on from the previous one: the walk visits each row once
    // however many match.
    std::vector<int> found;
    // Cutting the text at the end of the range keeps matches of later rows out, and so keeps the
    // walk below from passing endRow.
    const QStringView all = QStringView(m_folded).first(m_starts[endRow]);
    qsizetype from = m_starts[firstRow];
    size_t row = firstRow;
    while (row < endRow) {
        const qsizetype at = all.indexOf(needle, from);
        if (at < 0) break;
        while (m_starts[row + 1] <= at) ++row;
        found.push_back(int(row));
        // With starts 0, 7 and 12, a match at 8 is in row 1 and the search goes on at 12, so a row
        // with several matches is reported once.
        from = m_starts[++row];
    }
    return found;
}

// The needle is folded like the rows' texts, which makes the search ignore case. Narrowing the
// earlier matches is chosen only when they are under an eighth of the rows: of 1000 rows, 124
// matches are rechecked one by one, while 125 lead to a full scan. The returned reference shows
// the new result after the next call.
const std::vector<int>& SoftwareSearch::filter(const QString& text) {
    const QString needle = text.trimmed().toCaseFolded();
    if (needle == m_text) return m_matches;
    std::vector<int> found;
    if (needle.isEmpty()) {
        found.resize(m_rows.size());
        for (int i = 0; i < int(m_rows.size()); ++i) found[size_t(i)] = i;
    } else if (!m_text.isEmpty() && needle.contains(m_text) && m_matches.size() * 8 < m_rows.size()) {
        // A few earlier matches: only they can match the longer text.
        for (int i : m_matches) {
            const QStringView row(m_folded.constData() + m_starts[size_t(i)],
                                  m_starts[size_t(i) + 1] - m_starts[size_t(i)]);
            if (row.contains(needle)) found.push_back(i);
        }
    } else {
        // Long row sets are scanned in a few parts at once.
        const size_t rows = m_rows.size();
        // Several parts need at least 32768 rows, and there are at most four.
        const size_t parts = rows >= kRowsPerPart * 2 ? size_t(std::clamp(QThread::idealThreadCount(), 1, 4)) : 1;
        // Sized before any task starts, so each task fills its own element and none of them moves.
        std::vector<std::vector<int>> pieces(parts);
        std::vector<QFuture<void>> running;
        for (size_t p = 1; p < parts; ++p)
            running.push_back(QtConcurrent::run([this, &pieces, &needle, p, rows, parts] {
                // A part ends where the next begins by the same formula, so no row is missed or
                // scanned twice: 32770 rows in four parts split at 8192, 16385 and 24577.
                pieces[p] = scan(needle, rows * p / parts, rows * (p + 1) / parts);
            }));
        pieces[0] = scan(needle, 0, rows / parts);
        // The tasks hold references to pieces and needle and read the members, so all must finish
        // before the results are joined or the function returns.
        for (QFuture<void>& f : running) f.waitForFinished();
        found = std::move(pieces[0]);
        // Joining in part order keeps the positions ascending, as a single scan would give them.
        for (size_t p = 1; p < parts; ++p) found.insert(found.end(), pieces[p].begin(), pieces[p].end());
    }
    m_text = needle;
    m_matches = std::move(found);
    return m_matches;
}

}  // namespace vorlane
