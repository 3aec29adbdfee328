#include "catalogue/sort_index.h"

#include <QSysInfo>
#include <QtGlobal>
#include <algorithm>
#include <cstring>

namespace vorlane {

namespace {

// Sorting in the plain order by pieces of twelve units: each entry carries
// the twelve units from `offset` packed big-endian into three numbers
// (missing units as 0) and how many units are left (13 meaning "more
// follow"), which orders a piece exactly. Entries whose pieces tie and go on
// are sorted again by their next piece; entries that tie completely hold
// equal strings and keep record order (the record index decides last).
struct SortEntry {
    quint64 piece[3];
    int left;
    int index;
    const char16_t* text;
    qsizetype size;
};

constexpr qsizetype kPiece = 12;

// Four UTF-16 units from memory as one big-endian number.
inline quint64 packUnits(const char16_t* u) {
    quint64 x;
    std::memcpy(&x, u, sizeof x);
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        x = ((x & 0x0000FFFF0000FFFFull) << 16) | ((x >> 16) & 0x0000FFFF0000FFFFull);
        x = (x << 32) | (x >> 32);
    }
    return x;
}

void loadPiece(SortEntry& e, qsizetype offset) {
    const qsizetype left = std::max<qsizetype>(e.size - offset, 0);
    const char16_t* from = e.text + offset;
    char16_t padded[kPiece];
    if (left < kPiece) {
        std::memset(padded, 0, sizeof padded);
        if (left > 0) std::memcpy(padded, from, size_t(left) * sizeof(char16_t));
        from = padded;
    }
    e.piece[0] = packUnits(from);
    e.piece[1] = packUnits(from + 4);
    e.piece[2] = packUnits(from + 8);
    e.left = int(std::min<qsizetype>(left, kPiece + 1));
}

int comparePieces(const SortEntry& a, const SortEntry& b) {
    for (int w = 0; w < 3; ++w)
        if (a.piece[w] != b.piece[w]) return a.piece[w] < b.piece[w] ? -1 : 1;
    return a.left == b.left ? 0 : (a.left < b.left ? -1 : 1);
}

void sortEntries(SortEntry* begin, SortEntry* end, qsizetype offset) {
    if (end - begin < 2) return;
    if (offset >= 8 * kPiece) {
        // Long shared beginnings: compare the rest of the strings at once.
        std::sort(begin, end, [offset](const SortEntry& a, const SortEntry& b) {
            const int c = QStringView(a.text, a.size)
                              .mid(offset)
                              .compare(QStringView(b.text, b.size).mid(offset), Qt::CaseSensitive);
            return c != 0 ? c < 0 : a.index < b.index;
        });
        return;
    }
    for (SortEntry* e = begin; e != end; ++e) loadPiece(*e, offset);
    std::sort(begin, end, [](const SortEntry& a, const SortEntry& b) {
        const int c = comparePieces(a, b);
        return c != 0 ? c < 0 : a.index < b.index;
    });
    for (SortEntry* run = begin; run != end;) {
        SortEntry* next = run + 1;
        while (next != end && comparePieces(*run, *next) == 0) ++next;
        if (next - run > 1 && run->left > kPiece) sortEntries(run, next, offset + kPiece);
        run = next;
    }
}

}  // namespace

void SortIndex::rebuild(const std::vector<QStringView>& values) {
    std::vector<SortEntry> entries;
    entries.reserve(values.size());
    for (int i = 0; i < int(values.size()); ++i) {
        const QStringView v = values[size_t(i)];
        entries.push_back({{0, 0, 0}, 0, i, v.utf16(), v.size()});
    }
    sortEntries(entries.data(), entries.data() + entries.size(), 0);
    m_rank.assign(values.size(), 0);
    m_order.resize(values.size());
    int r = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const SortEntry& e = entries[i];
        if (i == 0 || QStringView(e.text, e.size) != QStringView(entries[i - 1].text, entries[i - 1].size)) ++r;
        m_rank[size_t(e.index)] = r;
        m_order[i] = e.index;
    }
    m_count = r + 1;
    m_valid = true;
}

void SortIndex::clear() { *this = SortIndex(); }

void SortIndex::insertRecord(int index, const ValueOf& valueOf) {
    for (int& x : m_order)
        if (x >= index) ++x;
    m_rank.insert(m_rank.begin() + index, -1);
    attach(index, valueOf);
}

void SortIndex::removeRecord(int index) {
    detach(index);
    m_rank.erase(m_rank.begin() + index);
    for (int& x : m_order)
        if (x > index) --x;
}

void SortIndex::updateRecord(int index, const ValueOf& valueOf) {
    detach(index);
    attach(index, valueOf);
}

// Takes record i out of the order (its index stays, with rank -1).
void SortIndex::detach(int i) {
    const auto it = std::find(m_order.begin(), m_order.end(), i);
    if (it == m_order.end()) return;
    const size_t pos = size_t(it - m_order.begin());
    const int r = m_rank[size_t(i)];
    const bool alone = (pos == 0 || m_rank[size_t(m_order[pos - 1])] != r) &&
                       (pos + 1 == m_order.size() || m_rank[size_t(m_order[pos + 1])] != r);
    m_order.erase(it);
    if (alone) {
        for (int& x : m_rank)
            if (x > r) --x;
        --m_count;
    }
    m_rank[size_t(i)] = -1;
}

// Puts record i, with its current value, into the order.
void SortIndex::attach(int i, const ValueOf& valueOf) {
    const QStringView v = valueOf(i);
    const auto pos = std::lower_bound(m_order.begin(), m_order.end(), i, [&](int a, int) {
        const int c = valueOf(a).compare(v, Qt::CaseSensitive);
        return c < 0 || (c == 0 && a < i);
    });
    int r;
    if (pos != m_order.begin() && valueOf(*(pos - 1)) == v) {
        r = m_rank[size_t(*(pos - 1))];
    } else if (pos != m_order.end() && valueOf(*pos) == v) {
        r = m_rank[size_t(*pos)];
    } else {
        r = pos == m_order.begin() ? 0 : m_rank[size_t(*(pos - 1))] + 1;
        for (int& x : m_rank)
            if (x >= r) ++x;
        ++m_count;
    }
    m_order.insert(pos, i);
    m_rank[size_t(i)] = r;
}

void SortIndex::arrange(std::vector<int>& indexes, bool ascending) const {
    const int n = m_count;
    const auto bucket = [&](int i) { return size_t(ascending ? m_rank[size_t(i)] : n - 1 - m_rank[size_t(i)]); };
    std::vector<int> start(size_t(n) + 1, 0);
    for (int i : indexes) ++start[bucket(i) + 1];
    for (int k = 0; k < n; ++k) start[size_t(k) + 1] += start[size_t(k)];
    std::vector<int> out(indexes.size());
    for (int i : indexes) out[size_t(start[bucket(i)]++)] = i;
    indexes.swap(out);
}

}  // namespace vorlane
