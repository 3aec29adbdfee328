// The checks every utility tool makes of its input file, in one place: what
// each kind of bad path says, and that the reader sees only a whole file.

#include "test_support.h"
#include "utility/utility_input.h"

#include <gtest/gtest.h>
#include <optional>

using namespace vorlane;
using namespace vorlane::test;

TEST(UtilityInput, SaysWhyAnInputCannotBeReadAndReadsOnlyAWholeFile) {
    TempDir dir;
    const QString good = writeFile(dir.filePath("list.txt"), "pong\ngalaga\n");
    // The 64 bytes are over the limit of 32 given to the reader below; the 12 bytes of the good
    // file are within it.
    const QString large = writeFile(dir.filePath("large.txt"), QByteArray(64, 'x'));
    const char* const notFound = "list.txt file is not found.";
    struct Case {
        const char* what;
        QString path;
        QString status;  // starts with this; "" for none
        std::optional<QByteArray> seen;
    } cases[] = {
        {"an unset path is not found", QString(), QString::fromLatin1(notFound), std::nullopt},
        {"a path naming nothing is not found", dir.filePath("none.txt"), QString::fromLatin1(notFound), std::nullopt},
        {"a folder is found but cannot be read", dir.path(), "Error reading file at " + dir.path() + " - ",
         std::nullopt},
        {"a file over the limit is not read", large, "Error reading file at " + large + " - File too large",
         std::nullopt},
        {"a whole file reaches the reader", good, QString(), QByteArray("pong\ngalaga\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The optional keeps a reader that was not called apart from one that was called with no
        // bytes.
        std::optional<QByteArray> seen;
        const QString status =
            readInputFile(c.path, 32, notFound, [&seen](QByteArrayView bytes) { seen = bytes.toByteArray(); });
        // Each string starts with the empty string, so startsWith would accept an error here; the
        // case without a status needs an exact comparison.
        if (c.status.isEmpty()) {
            EXPECT_EQ(status, QString());
        } else {
            // Only the beginning is compared, because for the folder the reason after the dash is
            // left open.
            EXPECT_TRUE(status.startsWith(c.status)) << status.toStdString();
        }
        EXPECT_EQ(seen, c.seen);
    }
    EXPECT_TRUE(isMissingInput(QString()));
    EXPECT_TRUE(isMissingInput(dir.filePath("none.txt")));
    // A folder is unreadable as an input but not missing, so the two answers must stay apart.
    EXPECT_FALSE(isMissingInput(dir.path()));
}
