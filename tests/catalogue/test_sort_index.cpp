// The catalogue's sort index: the plain UTF-16 order with ties in record
// order, kept right through single inserts, removals and edits.

#include "catalogue/sort_index.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

using namespace vorlane;

namespace {

// The views point into the strings of `values`, so that vector must stay alive and unchanged for
// as long as they are used.
std::vector<QStringView> viewsOf(const std::vector<QString>& values) { return {values.begin(), values.end()}; }

// The order worked out the slow, obvious way.
std::vector<int> referenceOrder(const std::vector<QString>& values) {
    // Starts from 0, 1, 2 and so on, so the stable sort leaves equal values in record order.
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return QStringView(values[size_t(a)]).compare(values[size_t(b)], Qt::CaseSensitive) < 0;
    });
    return order;
}

// Checks the index against `values`: its order, and ranks that are equal
// exactly for equal values and count up from 0 without gaps.
void expectIndexOf(const SortIndex& index, const std::vector<QString>& values) {
    // An ASSERT leaves only this helper, not the test that called it; a caller that must stop has
    // to ask HasFatalFailure().
    const std::vector<int> order = referenceOrder(values);
    ASSERT_EQ(index.order(), order);
    // Starts one below the first rank, because k == 0 raises it at once. For b, a, b the order is
    // 1, 0, 2 with ranks 0, 1, 1, so 2 distinct values. With no values it stays at -1 and the
    // count is 0.
    int rank = -1;
    for (size_t k = 0; k < order.size(); ++k) {
        if (k == 0 || values[size_t(order[k])] != values[size_t(order[k - 1])]) ++rank;
        ASSERT_EQ(index.rank(order[k]), rank) << "record " << order[k];
    }
    EXPECT_EQ(index.distinctCount(), rank + 1);
}

QString repeated(QChar c, int n) { return QString(n, c); }

}  // namespace

TEST(SortIndex, RebuildGivesThePlainOrderWithTiesInRecordOrder) {
    // The two strings differ in their last unit only, after 100 equal ones, so an index that
    // compared just a beginning would take them for equal.
    const QString longA = repeated(u'x', 100) + u'a';
    const QString longB = repeated(u'x', 100) + u'b';
    struct Case {
        const char* what;
        std::vector<QString> values;
    };
    // Only inputs are listed; the expected order comes from referenceOrder(). In the surrogate
    // case U+1F600 starts with the unit D83D, which sorts after U+00E9 but before U+E000 and
    // U+FF21, while by code point it would come last.
    const std::vector<Case> cases = {
        {"case-sensitive: capitals first", {u"b"_qs, u"a"_qs, u"B"_qs, u"A"_qs}},
        {"equal values keep record order", {u"z"_qs, u"m"_qs, u"z"_qs, u"m"_qs, u"z"_qs}},
        {"empty and null values first", {u"a"_qs, QString(), QString(u""_qs), u"\u0001"_qs}},
        {"a shorter value before its extensions, even by a nul unit",
         {QString(u"ab\0"_qs), u"ab"_qs, u"a"_qs, QString(u"a\0"_qs)}},
        {"code units, not code points: a surrogate pair before U+FF21",
         {u"\uFF21"_qs, u"\U0001F600"_qs, u"\uE000"_qs, u"\u00E9"_qs}},
        {"piece edges: 11, 12, 13 and 24 units",
         {repeated(u'q', 13), repeated(u'q', 12), repeated(u'q', 24), repeated(u'q', 11), repeated(u'q', 12) + u'a'}},
        {"long shared beginnings compared to the end",
         {longB, longA, repeated(u'x', 100), longA, repeated(u'x', 97) + u'y'}},
        {"Japanese titles", {u"パックマン"_qs, u"ギャラガ"_qs, u"ゼビウス"_qs, u"パックマン"_qs}},
        {"none", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SortIndex index;
        // An index is invalid until its first rebuild. The rebuild makes it valid even for the
        // last case, which has no values.
        EXPECT_FALSE(index.isValid());
        index.rebuild(viewsOf(c.values));
        EXPECT_TRUE(index.isValid());
        expectIndexOf(index, c.values);
    }
}

TEST(SortIndex, SingleEditsKeepTheIndexAsARebuildWouldMakeIt) {
    // Few distinct values, so that edits often join or leave a group of equals.
    const std::vector<QString> pool = {u"a"_qs, u"b"_qs, u"B"_qs, u""_qs, u"ab"_qs, repeated(u'k', 30)};
    // The fixed seed gives the same edits in each run, so a failing step number can be reproduced.
    std::mt19937 random(8);
    auto pick = [&] { return pool[random() % pool.size()]; };
    std::vector<QString> values;
    for (int i = 0; i < 20; ++i) values.push_back(pick());
    SortIndex index;
    index.rebuild(viewsOf(values));
    // Reads `values` by reference at the time of the call. The vector therefore has to be changed
    // first and the index told afterwards, as each branch below does.
    const SortIndex::ValueOf valueOf = [&](int i) { return QStringView(values[size_t(i)]); };
    for (int step = 0; step < 300; ++step) {
        const int kind = int(random() % 3);
        // An empty vector forces an insert, since the other two branches take a remainder by its
        // size, which would be zero.
        if (kind == 0 || values.empty()) {
            // The `+ 1` allows a position one past the last record, which appends. Records from
            // `at` on move up by one.
            const int at = int(random() % (values.size() + 1));
            values.insert(values.begin() + at, pick());
            index.insertRecord(at, valueOf);
        } else if (kind == 1) {
            const int at = int(random() % values.size());
            values.erase(values.begin() + at);
            // Gets no value lookup: the record has already left the vector, and those after it
            // have moved down by one.
            index.removeRecord(at);
        } else {
            const int at = int(random() % values.size());
            values[size_t(at)] = pick();
            index.updateRecord(at, valueOf);
        }
        SCOPED_TRACE(step);
        expectIndexOf(index, values);
        // Ends at the first bad step, as the later ones build on the same index and would repeat
        // the failure.
        if (HasFatalFailure()) return;
    }
}

TEST(SortIndex, ArrangeOrdersAGivenSubsetEitherWay) {
    // The values give ranks 2, 0, 1, 0, 2, 1: records 1 and 3 are "a", 2 and 5 are "b", 0 and 4
    // are "c".
    const std::vector<QString> values = {u"c"_qs, u"a"_qs, u"b"_qs, u"a"_qs, u"c"_qs, u"b"_qs};
    SortIndex index;
    index.rebuild(viewsOf(values));
    struct Case {
        std::vector<int> given;
        bool ascending;
        std::vector<int> expected;
    };
    // The rows to arrange may be a part of the records. For 0, 2 and 3 the values are c, b and a,
    // so ascending gives 3, 2, 0 and descending gives 0, 2, 3.
    const std::vector<Case> cases = {
        {{0, 1, 2, 3, 4, 5}, true, {1, 3, 2, 5, 0, 4}},
        // Descending reverses the values; equal values stay in record order.
        {{0, 1, 2, 3, 4, 5}, false, {0, 4, 2, 5, 1, 3}},
        {{0, 2, 3}, true, {3, 2, 0}},
        {{0, 2, 3}, false, {0, 2, 3}},
        {{}, true, {}},
    };
    for (const Case& c : cases) {
        // arrange() reorders the vector it is given, so it works on a copy and the case keeps its
        // input.
        std::vector<int> rows = c.given;
        index.arrange(rows, c.ascending);
        EXPECT_EQ(rows, c.expected) << (c.ascending ? "ascending" : "descending");
    }
}

TEST(SortIndex, ClearForgetsTheIndex) {
    const std::vector<QString> values = {u"b"_qs, u"a"_qs};
    SortIndex index;
    index.rebuild(viewsOf(values));
    index.clear();
    // After clear() the index must look as it did before its first rebuild: invalid, without an
    // order and with no distinct values.
    EXPECT_FALSE(index.isValid());
    EXPECT_TRUE(index.order().empty());
    EXPECT_EQ(index.distinctCount(), 0);
}
