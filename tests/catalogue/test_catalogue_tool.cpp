/*
 * Runs the "list" verb of the command line tool in process and checks its exit status, its
 * tab-separated output and its error text. runList looks up the registered verb, gives it
 * arguments and settings and captures both streams in strings; firstColumn then reduces the output
 * to set names in order. Sorting comes from the language setting unless --sort names a key. The
 * verb reads files through either catalogue reader, and the output must not depend on which one
 * took the file.
 */
#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/sort_index.h"
#include "platform/tool_verbs.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace vorlane;

namespace {

struct ToolRun {
    int status;
    QString out, err;
};

// registerCatalogueVerbs fills the table and the verb is picked from it by name, so the test goes
// through the registration and not past it.
ToolRun runList(const QStringList& args, const SettingsStore& settings) {
    ToolVerbs verbs;
    registerCatalogueVerbs(verbs, settings, {});
    auto it = std::find_if(verbs.begin(), verbs.end(), [](const ToolVerb& v) { return v.name == "list"; });
    EXPECT_NE(it, verbs.end());
    ToolRun r;
    QTextStream out(&r.out), err(&r.err);
    r.status = it->run(args, out, err);
    // QTextStream buffers what is written to it, so without the flush the strings could still be
    // incomplete.
    out.flush();
    err.flush();
    return r;
}

// The same over a fresh settings file holding nothing but the initial values.
ToolRun runList(const QStringList& args) {
    test::TempSettings settings;
    return runList(args, *settings);
}

QStringList firstColumn(const QString& out) {
    QStringList ids;
    // SkipEmptyParts drops the empty piece after the last newline, which would otherwise count as
    // a record.
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ids << line.section(QLatin1Char('\t'), 0, 0);
    return ids;
}

const QString kFixture = test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml"));

}  // namespace

TEST(CatalogueTool, ListsDecodedRecordsSortedByLanguageOrKey) {
    test::TempSettings settings;  // language: initial value 1, Japanese
    ToolRun r = runList({kFixture}, *settings);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(firstColumn(r.out), QStringList({"sf2", "dkong", "btime", "pacman"}));
    EXPECT_TRUE(
        r.out.contains(QStringLiteral("btime\tbtime\tBurger Time (Data East set 1)\tバーガータイム & <Co>\t1982\tData "
                                      "East Corporation\timperfect\n")));

    // The setting decides the default sort: 1 orders by titlejp and 0 by title, so the same file
    // lists differently.
    settings->setFloat(Key::language, 0.0);  // English
    EXPECT_EQ(firstColumn(runList({kFixture}, *settings).out), QStringList({"btime", "dkong", "pacman", "sf2"}));
    EXPECT_EQ(firstColumn(runList({QStringLiteral("--sort"), QStringLiteral("year"), kFixture}, *settings).out),
              QStringList({"pacman", "dkong", "btime", "sf2"}));
}

TEST(CatalogueTool, BadInputFailsWithOneLine) {
    QTemporaryDir dir;
    const QString damaged = test::writeFile(dir.filePath(QStringLiteral("bad.xml")), "<database><object>");
    const QString missing = dir.filePath(QStringLiteral("none.xml"));
    // Status 1 means the file could not be read, 2 that the arguments were wrong. Keys are
    // case-sensitive, so "Title" is refused although "title" is a key.
    const struct {
        QStringList args;
        int status;
        QString mentions;
    } cases[] = {
        {{missing}, 1, missing},
        {{damaged}, 1, damaged},
        {{kFixture, QStringLiteral("--sort"), QStringLiteral("Title")}, 2, QStringLiteral("Title")},
        {{kFixture, QStringLiteral("--sort")}, 2, QStringLiteral("--sort")},
        {{kFixture, QStringLiteral("--bogus")}, 2, QStringLiteral("--bogus")},
    };
    for (const auto& c : cases) {
        const ToolRun r = runList(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err.toStdString();
    }
    // Listing must leave the disk alone: the damaged file keeps its bytes and the missing one is
    // not created.
    EXPECT_EQ(test::readFile(damaged), QByteArray("<database><object>"));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(CatalogueTool, ControlCharactersAreShownAsEscapes) {
    // The writer keeps no control characters, a file written elsewhere may:
    // markers in the written file are replaced by raw bytes.
    QTemporaryDir dir;
    std::vector<GameRecord> records(1);
    records[0].romid = QStringLiteral("evil");
    // Each @letter@ marker is swapped for one raw control byte after writing. U+009B and U+202E
    // are legal in XML, so they can go through the writer as they are.
    records[0].title = QStringLiteral("Red @E@[31mtext@E@[0m@G@ and \u009b2J");
    records[0].titlejp = QStringLiteral("tab@T@here@N@line \u202eright");
    records[0].oem = QStringLiteral("del@D@");
    QString uuid;
    const QString file = dir.filePath(QStringLiteral("Vorlane.xml"));
    ASSERT_TRUE(writeCatalogueFile(file, records, uuid));
    QByteArray bytes = test::readFile(file);
    bytes.replace("@E@", "\x1b")
        .replace("@G@", "\x07")
        .replace("@T@", "\t")
        .replace("@N@", "\n")
        .replace("@D@", "\x7f");
    test::writeFile(file, bytes);
    const ToolRun r = runList({file, QStringLiteral("--sort"), QStringLiteral("romid")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QChar(0x1b)));
    // chopped(1) takes off the final newline. A raw tab left in titlejp would add an eighth field,
    // so the count of seven shows that it was replaced.
    const QStringList fields = r.out.chopped(1).split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 7) << r.out.toStdString();
    EXPECT_EQ(fields[2], QStringLiteral("Red \\x1b[31mtext\\x1b[0m\\x07 and \\x9b2J"));
    EXPECT_EQ(fields[3], QStringLiteral("tab here line \\u202eright"));
    EXPECT_EQ(fields[5], QStringLiteral("del\\x7f"));
}

TEST(CatalogueTool, SortsInTheTableOrderWhicheverReaderReadsTheFile) {
    // UTF-16 puts the characters above U+FFFF (surrogates) before
    // U+E000..U+FFFF; their UTF-8 bytes sort the other way round.
    const QString titles[] = {QStringLiteral("\uFFFD"),      QStringLiteral("\U0001F600"), QStringLiteral("\uE000"),
                              QStringLiteral("z & <y>"),     QStringLiteral("\u00E9"),     QString(""),
                              QStringLiteral("\U0001F600a"), QStringLiteral("\u3042"),     QStringLiteral("z & <y>")};
    std::vector<GameRecord> records;
    std::vector<QStringView> values;
    for (const QString& t : titles) {
        GameRecord r;
        r.romid = QStringLiteral("r%1").arg(records.size());
        r.title = t;
        records.push_back(r);
    }
    // The views do not own their text, so the titles in records have to stay alive and unchanged
    // while values is in use.
    for (const GameRecord& r : records) values.push_back(r.title);
    SortIndex tableOrder;
    tableOrder.rebuild(values);
    QStringList expected;
    // In UTF-16, U+1F600 starts with D83D and comes before U+E000; in UTF-8 it starts with F0 and
    // would come after EE. r3 and r8 have equal titles and must stay in file order.
    for (int i : tableOrder.order()) expected << records[size_t(i)].romid;

    QTemporaryDir dir;
    QString uuid;
    const QString scanned = dir.filePath(QStringLiteral("Vorlane.xml"));
    ASSERT_TRUE(writeCatalogueFile(scanned, records, uuid));
    // A comment leaves the file to the general XML reader.
    const QString general = test::writeFile(dir.filePath(QStringLiteral("commented.xml")),
                                            test::readFile(scanned).replace("<database>", "<database><!-- -->"));
    const QByteArray generalBytes = test::readFile(general);
    // Without this check both runs could take the same reader, and comparing them would prove
    // nothing.
    ASSERT_FALSE(detail::scanCatalogueLayout(generalBytes.constData(), size_t(generalBytes.size())));

    const ToolRun fast = runList({scanned, QStringLiteral("--sort"), QStringLiteral("title")});
    const ToolRun slow = runList({general, QStringLiteral("--sort"), QStringLiteral("title")});
    ASSERT_EQ(fast.status, 0) << fast.err.toStdString();
    EXPECT_EQ(firstColumn(fast.out), expected);
    EXPECT_EQ(slow.out, fast.out);
    // The empty field between the tabs is parentid, which was not set. The title appears with its
    // entities decoded, although sorting might have worked on the raw bytes.
    EXPECT_TRUE(fast.out.contains(QStringLiteral("r3\t\tz & <y>\t")));
}
