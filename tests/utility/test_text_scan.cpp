// The builder's bounded searches: the vectorised and the plain search give
// the same answers, at block edges, in the tail and at the end bound.

#include "utility/text_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vorlane;
using scan::kNotFound;
using scan::Pos;

namespace {

// Turns the vectorised search on for one case and back on afterwards.
class ScanMode {
public:
    // The switch is one setting shared by the whole process, and the destructor sets it to true
    // rather than to its earlier value. Scopes therefore must not nest: the end of an inner one
    // would leave the rest of an outer plain case running vectorised.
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
        Pos from, to;  // to == kNotFound: the whole text
        Pos stop, first1, first2;
    };
    const std::string close = "</m>";
    // The expected places follow from the lengths. In the third case the value starts after 70
    // dots, is 3 characters long and is followed by 40 dots, so the tag stands at 70 + 3 + 40 =
    // 113. The end bound is exclusive: the tag at 50 needs a bound of 54, so 53 must hide it.
    const std::vector<Case> cases = {
        {"all in the first block", "a=\"1\" <d s=\"2\" </m>", 0, kNotFound, 15, 0, 6},
        {"values after the closing tag do not count", "</m> a=\" <d s=\"", 0, kNotFound, 0, kNotFound, kNotFound},
        {"closing tag in a later block", pad(70) + "a=\"" + pad(40) + "</m>", 0, kNotFound, 113, 70, kNotFound},
        {"closing tag in the tail, after the last whole block", pad(40) + "</m>", 0, kNotFound, 40, kNotFound,
         kNotFound},
        {"closing tag across a block edge", pad(30) + "</m>" + pad(40), 0, kNotFound, 30, kNotFound, kNotFound},
        {"only the first of a repeated value", pad(33) + "a=\"" + pad(5) + "a=\"" + "</m>", 0, kNotFound, 44, 33,
         kNotFound},
        {"closing tag cut by the end bound", pad(50) + "</m>", 0, 53, kNotFound, kNotFound, kNotFound},
        {"value cut by the end bound", pad(50) + "a=\"" + "</m>", 0, 52, kNotFound, kNotFound, kNotFound},
        {"no closing tag: values up to the end", pad(64) + "<d s=\"" + pad(3), 0, kNotFound, kNotFound, kNotFound, 64},
        {"search starts past an earlier tag", "</m>" + pad(36) + "</m>", 1, kNotFound, 40, kNotFound, kNotFound},
        {"near misses are not matches", pad(10) + "</n> </ma a=' <d s=" + pad(40) + "</m>", 0, kNotFound, 69, kNotFound,
         kNotFound},
        {"empty range", "</m>", 2, 2, kNotFound, kNotFound, kNotFound},
    };
    // The place in this array matters: needle 0 ends the scan and is the returned stop, while the
    // others are reported in the entry of first with their own index. The first entry is a view
    // into close, which must live as long as the array.
    const std::string_view needles[scan::kMaxNeedles] = {close, "a=\"", "<d s=\""};
    for (bool vectorised : {true, false}) {
        const ScanMode mode(vectorised);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (vectorised ? " (vectorised)" : " (plain)"));
            const scan::Text t{c.text.data(), c.text.size()};
            // Each call gets a fresh array set to kNotFound, so a place found in an earlier case
            // cannot pass for one of this case.
            Pos first[scan::kMaxNeedles] = {kNotFound, kNotFound, kNotFound};
            const Pos stop = scanRecord(t, c.from, c.to == kNotFound ? t.size : c.to, needles, 3, first);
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
        Pos to;  // kNotFound: the whole text
        Pos at;
        int which;
    };
    // A hit must fit before the bound as a whole: "<mach " at 40 takes six characters and needs a
    // bound of 46, so with 45 it is not found.
    const std::vector<Case> cases = {
        {"the second needle earlier", pad(3) + "<mach " + "<ga ", kNotFound, 3, 1},
        {"the first needle earlier, in a later block", pad(80) + "<ga " + "<mach ", kNotFound, 80, 0},
        {"both overlap at one place: the lower index wins", pad(35) + "<mach ", kNotFound, 35, 0},
        {"in the tail", pad(40) + "<mach ", kNotFound, 40, 1},
        {"cut by the end bound", pad(40) + "<mach ", 45, kNotFound, -1},
        {"none", pad(100), kNotFound, kNotFound, -1},
    };
    // "<ma" is a prefix of "<mach ": both match where the longer one starts.
    const std::string_view needles[2] = {"<ga ", "<mach "};
    const std::string_view overlapping[2] = {"<ma", "<mach "};
    for (bool vectorised : {true, false}) {
        const ScanMode mode(vectorised);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (vectorised ? " (vectorised)" : " (plain)"));
            const scan::Text t{c.text.data(), c.text.size()};
            // The case's own description picks the needles. If the word "overlap" were lost from
            // it, the ordinary pair would be searched and give index 1 at place 35 instead of the
            // expected 0.
            const bool overlap = std::string_view(c.what).find("overlap") != std::string_view::npos;
            int which = -1;
            const Pos at =
                scanFirstOf(t, 0, c.to == kNotFound ? t.size : c.to, overlap ? overlapping : needles, 2, &which);
            EXPECT_EQ(at, c.at);
            // An index means something only together with a place, so its value after a search
            // without a hit is left open.
            if (c.at != kNotFound) { EXPECT_EQ(which, c.which); }
        }
    }
}

TEST(TextScan, VectorisedAndPlainAgreeOnEveryStartAndEnd) {
    // Tags packed closely, so that every block edge and tail length is met.
    std::string text;
    // Each round adds 11 characters of tags and i % 5 + i % 7 dots. The two remainders drift
    // apart, so the gaps keep changing; twelve rounds give 184 characters.
    for (int i = 0; i < 12; ++i) text += pad(size_t(i % 5)) + "a=\"" + pad(size_t(i % 7)) + "</m>" + "<ga ";
    const std::string_view record[3] = {"</m>", "a=\"", "<ga "};
    const std::string_view starts[2] = {"<ga ", "a=\""};
    const scan::Text t{text.data(), text.size()};
    for (Pos from = 0; from < t.size; ++from) {
        // Ends go up in steps of 3 from the start, beginning with the empty range. As the start
        // moves by one, each end is still met from some start, at a third of the cost.
        for (Pos to = from; to <= t.size; to += 3) {
            Pos fastFirst[3] = {kNotFound, kNotFound, kNotFound}, plainFirst[3] = {kNotFound, kNotFound, kNotFound};
            int fastWhich = -1, plainWhich = -1;
            Pos fastStop, plainStop, fastAt, plainAt;
            {
                // The braces end this mode before the plain one begins, and the results are
                // declared outside them so that they can be compared afterwards.
                const ScanMode mode(true);
                fastStop = scanRecord(t, from, to, record, 3, fastFirst);
                fastAt = scanFirstOf(t, from, to, starts, 2, &fastWhich);
            }
            {
                const ScanMode mode(false);
                plainStop = scanRecord(t, from, to, record, 3, plainFirst);
                plainAt = scanFirstOf(t, from, to, starts, 2, &plainWhich);
            }
            // These are assertions and not expectations because the loops try almost 5800 ranges:
            // the first difference ends the test and names its range, instead of flooding the
            // output.
            ASSERT_EQ(fastStop, plainStop) << from << ".." << to;
            ASSERT_EQ(fastFirst[1], plainFirst[1]) << from << ".." << to;
            ASSERT_EQ(fastFirst[2], plainFirst[2]) << from << ".." << to;
            ASSERT_EQ(fastAt, plainAt) << from << ".." << to;
            if (fastAt != kNotFound) { ASSERT_EQ(fastWhich, plainWhich) << from << ".." << to; }
        }
    }
}
