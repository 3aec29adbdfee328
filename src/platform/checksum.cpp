/*
 * Folds bytes into a 64-bit sum eight at a time; add() carries up to seven leftover bytes to its
 * next call, so piece boundaries do not affect value().
 */
#include "platform/checksum.h"

#include <algorithm>
#include <cstring>

namespace vorlane {

namespace {
inline quint64 mixWord(quint64 h, const void* word) {
    quint64 w;
    std::memcpy(&w, word, 8);
    h = (h ^ w) * 0x100000001b3ULL;
    return h ^ (h >> 29);
}
}  // namespace

void ContentChecksum::add(const char* data, size_t size) {
    // Fills the carried word first: after 5 bytes, a piece of 6 gives 3 to complete it and leaves
    // 3 in the tail.
    if (m_tailSize) {
        const size_t n = std::min(size, 8 - m_tailSize);
        std::memcpy(m_tail + m_tailSize, data, n);
        m_tailSize += n;
        data += n;
        size -= n;
        if (m_tailSize < 8) return;
        m_sum = mixWord(m_sum, m_tail);
        m_tailSize = 0;
    }
    size_t i = 0;
    for (; i + 8 <= size; i += 8) m_sum = mixWord(m_sum, data + i);
    m_tailSize = size - i;
    std::memcpy(m_tail, data + i, m_tailSize);
}

quint64 ContentChecksum::value() const {
    quint64 h = m_sum;
    // Leftover bytes are mixed singly into a copy, so add() may still continue afterwards.
    for (size_t i = 0; i < m_tailSize; ++i) h = (h ^ quint64(m_tail[i])) * 0x100000001b3ULL;
    return h;
}

quint64 contentChecksum(const char* data, size_t size) {
    ContentChecksum sum;
    sum.add(data, size);
    return sum.value();
}

}  // namespace vorlane
