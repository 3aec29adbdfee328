/*
 * Searches a bounded stretch of text for up to three strings at once, by two routes that must give
 * the same answers. scanRecord() and scanFirstOf() are the ways in: they take the AVX2 route when
 * haveAvx2() allows it and the scalar route otherwise. The AVX2 functions walk the text in blocks
 * of 32 places, confirm candidates with memcmp, and finish the last stretch one place at a time. A
 * change to bounds or tie-breaking in one route has to be made in the other too.
 */
#include "utility/text_scan.h"

#include <algorithm>
#include <cstdint>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace vorlane::scan {

namespace {

// Finds the closing tag first, then looks for the other needles before it. A needle of length n
// may start at stop - 1 at the latest, so its search ends at stop + n - 1: with stop 100 and
// length 8 the limit is 107, which lets in a match at 99 but not one at 100. Without a closing tag
// the whole range is searched and the places are still reported.
Pos scanRecordScalar(const Text& t, Pos from, Pos to, const std::string_view* needles, int count, Pos* first) {
    const Pos stopNeedleAt = t.find(needles[0], from, to);
    const Pos stop = stopNeedleAt == kNotFound ? to : stopNeedleAt;
    for (int j = 1; j < count; ++j) {
        const Pos limit = std::min(to, stop + needles[j].size() - 1);
        first[j] = stop > from ? t.find(needles[j], from, limit) : kNotFound;
    }
    return stopNeedleAt;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Lets the marked functions use AVX2 and BMI instructions while the rest of the file is built for
// the ordinary target. They may therefore run only after haveAvx2() has said yes.
#define VORLANE_AVX2 __attribute__((target("avx2,bmi")))

// For each needle three of its characters (first, second, last), each
// repeated 32 times: a place where all three match is a candidate, to be
// checked in full.
struct NeedleVectors {
    __m256i c0[kMaxNeedles], c1[kMaxNeedles], cl[kMaxNeedles];
    size_t size[kMaxNeedles];
    size_t longest = 0;

    VORLANE_AVX2 NeedleVectors(const std::string_view* needles, int count) {
        for (int j = 0; j < count; ++j) {
            const std::string_view n = needles[j];
            c0[j] = _mm256_set1_epi8(n[0]);
            c1[j] = _mm256_set1_epi8(n[1]);
            cl[j] = _mm256_set1_epi8(n[n.size() - 1]);
            size[j] = n.size();
            longest = std::max(longest, n.size());
        }
    }
    // The candidates for needle j among the 32 places from p (bit k for
    // p + k); a and s hold the 32 bytes from p and from p + 1.
    VORLANE_AVX2 __attribute__((always_inline)) uint32_t candidates(int j, const char* p, __m256i a, __m256i s) const {
        // The load is shifted by the needle's length less one, so bit k of all three comparisons
        // speaks of the same starting place p + k.
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + size[j] - 1));
        const __m256i eq = _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi8(a, c0[j]), _mm256_cmpeq_epi8(s, c1[j])),
                                            _mm256_cmpeq_epi8(l, cl[j]));
        return uint32_t(_mm256_movemask_epi8(eq));
    }
};

VORLANE_AVX2 Pos scanRecordAvx2(const Text& t, Pos from, Pos to, const std::string_view* needles, int count,
                                Pos* first) {
    // Compares 32 places at a time.
    const NeedleVectors v(needles, count);
    bool open[kMaxNeedles];
    for (int j = 0; j < count; ++j) {
        first[j] = kNotFound;
        open[j] = true;
    }
    const char* b = t.base;
    Pos i = from;
    // The furthest byte loaded is at i + longest + 30, and it must lie inside the range; with a
    // longest needle of 10 characters, 41 must be left. This also keeps the memcmp calls in the
    // block within bounds.
    while (i + v.longest - 1 + 32 <= to) {
        uint32_t masks[kMaxNeedles] = {};
        for (int j = 0; j < count; ++j) {
            if (!open[j]) {
                masks[j] = 0;
                continue;
            }
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
            const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i + 1));
            masks[j] = v.candidates(j, b + i, a, s);
        }
        // The closing tag first: it bounds the others.
        Pos stop = kNotFound;
        for (uint32_t m = masks[0]; m; m &= m - 1) {
            const Pos p = i + Pos(__builtin_ctz(m));
            if (std::memcmp(b + p, needles[0].data(), needles[0].size()) == 0) {
                stop = p;
                break;
            }
        }
        for (int j = 1; j < count; ++j) {
            for (uint32_t m = masks[j]; m; m &= m - 1) {
                const Pos p = i + Pos(__builtin_ctz(m));
                if (p >= stop) break;
                if (std::memcmp(b + p, needles[j].data(), needles[j].size()) == 0) {
                    first[j] = p;
                    // A closed needle is skipped in later blocks, which keeps its first place from
                    // being overwritten.
                    open[j] = false;
                    break;
                }
            }
        }
        if (stop != kNotFound) return stop;
        i += 32;
    }
    // The tail, position by position.
    for (; i < to; ++i) {
        // The closing tag is tested before the others, so one that starts at the same place is not
        // reported.
        if (to - i >= needles[0].size() && std::memcmp(b + i, needles[0].data(), needles[0].size()) == 0) return i;
        for (int j = 1; j < count; ++j) {
            if (open[j] && to - i >= needles[j].size() &&
                std::memcmp(b + i, needles[j].data(), needles[j].size()) == 0) {
                first[j] = i;
                open[j] = false;
            }
        }
    }
    return kNotFound;
}

bool g_vectorised = true;

bool haveAvx2() {
    // The processor is asked once; the switch is read on each call, so a change takes effect at
    // the next search.
    static const bool yes = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
    return yes && g_vectorised;
}
#endif

Pos scanFirstOfScalar(const Text& t, Pos from, Pos to, const std::string_view* needles, int count, int* which) {
    Pos best = kNotFound;
    for (int j = 0; j < count; ++j) {
        // Once a match is known, a later needle may start at that place at the latest: with best
        // 50 and length 6 the search ends at 56. The strict comparison below then leaves a tie
        // with the lower index.
        const Pos p = t.find(needles[j], from, best == kNotFound ? to : std::min(to, best + needles[j].size()));
        if (p != kNotFound && (best == kNotFound || p < best)) {
            best = p;
            *which = j;
        }
    }
    return best;
}

#if defined(__x86_64__) && defined(__GNUC__)
VORLANE_AVX2 Pos scanFirstOfAvx2(const Text& t, Pos from, Pos to, const std::string_view* needles, int count,
                                 int* which) {
    const NeedleVectors v(needles, count);
    const char* b = t.base;
    Pos i = from;
    while (i + v.longest - 1 + 32 <= to) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i + 1));
        Pos best = kNotFound;
        for (int j = 0; j < count; ++j) {
            for (uint32_t mask = v.candidates(j, b + i, a, s); mask; mask &= mask - 1) {
                const Pos p = i + Pos(__builtin_ctz(mask));
                if (best != kNotFound && p >= best) break;
                if (std::memcmp(b + p, needles[j].data(), needles[j].size()) == 0) {
                    best = p;
                    *which = j;
                    break;
                }
            }
        }
        // Blocks run left to right, so a hit in this one comes before those in later blocks.
        if (best != kNotFound) return best;
        i += 32;
    }
    for (; i < to; ++i) {
        for (int j = 0; j < count; ++j) {
            if (to - i >= needles[j].size() && std::memcmp(b + i, needles[j].data(), needles[j].size()) == 0) {
                *which = j;
                return i;
            }
        }
    }
    return kNotFound;
}
#endif

}  // namespace

Pos scanRecord(const Text& t, Pos from, Pos to, const std::string_view* needles, int count, Pos* first) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (haveAvx2()) return scanRecordAvx2(t, from, to, needles, count, first);
#endif
    return scanRecordScalar(t, from, to, needles, count, first);
}

Pos scanFirstOf(const Text& t, Pos from, Pos to, const std::string_view* needles, int count, int* which) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (haveAvx2()) return scanFirstOfAvx2(t, from, to, needles, count, which);
#endif
    return scanFirstOfScalar(t, from, to, needles, count, which);
}

}  // namespace vorlane::scan

namespace vorlane::detail {
void setVectorisedScan(bool enabled) {
#if defined(__x86_64__) && defined(__GNUC__)
    scan::g_vectorised = enabled;
#else
    (void)enabled;
#endif
}
}  // namespace vorlane::detail
