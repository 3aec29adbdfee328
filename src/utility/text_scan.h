#pragma once
// Bounded searches over a large text held in memory (the emulator's -listxml
// output), as the catalogue builder needs them: single needles, the first of
// several start tags, and one pass that finds a record's closing tag together
// with the first places of a few values inside the record.
//
// On x86-64 processors with AVX2 the multi-needle searches compare 32 places
// at a time; elsewhere, or when switched off, a plain search gives the same
// answers.

#include <string.h>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace vorlane::scan {

using Pos = size_t;
inline constexpr Pos kNotFound = std::string_view::npos;

// The text being scanned; every search is bounded by an end position.
struct Text {
    const char* base;
    Pos size;

    // First occurrence of `needle` lying wholly inside [from, to).
    Pos find(std::string_view needle, Pos from, Pos to) const {
        if (from >= to || to - from < needle.size()) return kNotFound;
        const void* hit = ::memmem(base + from, to - from, needle.data(), needle.size());
        return hit ? Pos(static_cast<const char*>(hit) - base) : kNotFound;
    }
    // The same for short distances (fields near the start of a record).
    Pos findNear(std::string_view needle, Pos from, Pos to) const {
        if (from >= to || to - from < needle.size()) return kNotFound;
        const Pos r = std::string_view(base + from, to - from).find(needle);
        return r == kNotFound ? kNotFound : from + r;
    }
    std::string_view slice(Pos from, Pos to) const { return {base + from, to - from}; }
};

// The most needles scanRecord and scanFirstOf take; each needle is at least
// two characters long.
inline constexpr int kMaxNeedles = 3;

// One pass over [from, to) that finds the first occurrence of needles[0]
// (the closing tag) and, for the other needles, their first occurrence that
// starts before it. An occurrence always lies wholly inside [from, to).
// Returns the position of needles[0] or kNotFound; first[j] receives the others
// (kNotFound when none starts before the closing tag). first[0] is not used.
Pos scanRecord(const Text& t, Pos from, Pos to, const std::string_view* needles, int count, Pos* first);

// The first place in [from, to) where any of the needles occurs (lying
// wholly inside); `which` receives its index. The earliest wins; at one place
// the lower index.
Pos scanFirstOf(const Text& t, Pos from, Pos to, const std::string_view* needles, int count, int* which);

}  // namespace vorlane::scan

namespace vorlane::detail {
// Tests and fuzzing compare the vectorised searches with the plain ones.
void setVectorisedScan(bool enabled);
}  // namespace vorlane::detail
