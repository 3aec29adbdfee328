// The builder's bounded searches: the vectorised and the plain search give
// the same answers, at block edges, in the tail and at the end bound.

#include "utility/text_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vorlane;
using scan::npos;
using scan::Pos;

namespace {

// Turns the vectorised search on for one case and back on afterwards.
class ScanMode {
public:
    explicit ScanMode(bool vectorised) { detail::setVectorisedScan(vectorised); }
    ~ScanMode() { detail::setVectorisedScan(true); }
};

// Padding that matches none of the needles.
std::string pad(size_t n) { return std::string(n, '.'); }

}  // namespace

TEST(TextScan, RecordScanFindsClosingTagAndValuesBeforeIt) {
    struct Case {
        const char* what;
        std::string text;
        Pos from, to;            // to == npos: the whole text
        Pos stop, first1, first2;
    };
    const std::string close = "</m>";
    const std::vector<Case> cases = {
        {"all in the first block", "a=\"1\" <d s=\"2\" </m>", 0, npos, 15, 0, 6},
        {"values after the closing tag do not count", "</m> a=\" <d s=\"", 0, npos, 0, npos, npos},
        {"closing tag in a later block", pad(70) + "a=\"" + pad(40) + "</m>", 0, npos, 113, 70, npos},
        {"closing tag in the tail, after the last whole block", pad(40) + "</m>", 0, npos, 40, npos, npos},
        {"closing tag across a block edge", pad(30) + "</m>" + pad(40), 0, npos, 30, npos, npos},
        {"only the first of a repeated value", pad(33) + "a=\"" + pad(5) + "a=\"" + "</m>", 0, npos, 44, 33, npos},
        {"closing tag cut by the end bound", pad(50) + "</m>", 0, 53, npos, npos, npos},
        {"value cut by the end bound", pad(50) + "a=\"" + "</m>", 0, 52, npos, npos, npos},
        {"no closing tag: values up to the end", pad(64) + "<d s=\"" + pad(3), 0, npos, npos, npos, 64},
        {"search starts past an earlier tag", "</m>" + pad(36) + "</m>", 1, npos, 40, npos, npos},
        {"near misses are not matches", pad(10) + "</n> </ma a=' <d s=" + pad(40) + "</m>", 0, npos, 69, npos, npos},
        {"empty range", "</m>", 2, 2, npos, npos, npos},
    };
    const std::string_view needles[scan::kMaxNeedles] = {close, "a=\"", "<d s=\""};
    for (bool vectorised : {true, false}) {
        const ScanMode mode(vectorised);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (vectorised ? " (vectorised)" : " (plain)"));
            const scan::Text t{c.text.data(), c.text.size()};
            Pos first[scan::kMaxNeedles] = {npos, npos, npos};
            const Pos stop = scanRecord(t, c.from, c.to == npos ? t.size : c.to, needles, 3, first);
            EXPECT_EQ(stop, c.stop);
            EXPECT_EQ(first[1], c.first1);
            EXPECT_EQ(first[2], c.first2);
        }
    }
}

TEST(TextScan, FirstOfTakesTheEarliestAndAtOnePlaceTheLowerIndex) {
    struct Case {
        const char* what;
        std::string text;
        Pos to;  // npos: the whole text
        Pos at;
        int which;
    };
    const std::vector<Case> cases = {
        {"the second needle earlier", pad(3) + "<mach " + "<ga ", npos, 3, 1},
        {"the first needle earlier, in a later block", pad(80) + "<ga " + "<mach ", npos, 80, 0},
        {"both overlap at one place: the lower index wins", pad(35) + "<mach ", npos, 35, 0},
        {"in the tail", pad(40) + "<mach ", npos, 40, 1},
        {"cut by the end bound", pad(40) + "<mach ", 45, npos, -1},
        {"none", pad(100), npos, npos, -1},
    };
    // "<ma" is a prefix of "<mach ": both match where the longer one starts.
    const std::string_view needles[2] = {"<ga ", "<mach "};
    const std::string_view overlapping[2] = {"<ma", "<mach "};
    for (bool vectorised : {true, false}) {
        const ScanMode mode(vectorised);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (vectorised ? " (vectorised)" : " (plain)"));
            const scan::Text t{c.text.data(), c.text.size()};
            const bool overlap = std::string_view(c.what).find("overlap") != std::string_view::npos;
            int which = -1;
            const Pos at = scanFirstOf(t, 0, c.to == npos ? t.size : c.to, overlap ? overlapping : needles, 2, &which);
            EXPECT_EQ(at, c.at);
            if (c.at != npos) {
                EXPECT_EQ(which, c.which);
            }
        }
    }
}

TEST(TextScan, VectorisedAndPlainAgreeOnEveryStartAndEnd) {
    // Tags packed closely, so that every block edge and tail length is met.
    std::string text;
    for (int i = 0; i < 12; ++i) text += pad(size_t(i % 5)) + "a=\"" + pad(size_t(i % 7)) + "</m>" + "<ga ";
    const std::string_view record[3] = {"</m>", "a=\"", "<ga "};
    const std::string_view starts[2] = {"<ga ", "a=\""};
    const scan::Text t{text.data(), text.size()};
    for (Pos from = 0; from < t.size; ++from) {
        for (Pos to = from; to <= t.size; to += 3) {
            Pos fastFirst[3] = {npos, npos, npos}, plainFirst[3] = {npos, npos, npos};
            int fastWhich = -1, plainWhich = -1;
            Pos fastStop, plainStop, fastAt, plainAt;
            {
                const ScanMode mode(true);
                fastStop = scanRecord(t, from, to, record, 3, fastFirst);
                fastAt = scanFirstOf(t, from, to, starts, 2, &fastWhich);
            }
            {
                const ScanMode mode(false);
                plainStop = scanRecord(t, from, to, record, 3, plainFirst);
                plainAt = scanFirstOf(t, from, to, starts, 2, &plainWhich);
            }
            ASSERT_EQ(fastStop, plainStop) << from << ".." << to;
            ASSERT_EQ(fastFirst[1], plainFirst[1]) << from << ".." << to;
            ASSERT_EQ(fastFirst[2], plainFirst[2]) << from << ".." << to;
            ASSERT_EQ(fastAt, plainAt) << from << ".." << to;
            if (fastAt != npos) {
                ASSERT_EQ(fastWhich, plainWhich) << from << ".." << to;
            }
        }
    }
}
