#include "favorites/favorites_file.h"
#include "platform/plist_reader.h"
#include "platform/tool_verbs.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace vorlane;

namespace {

struct ToolRun {
    int status;
    QString out, err;
};

// Runs the favorites verb in this process with the user's folders in a
// temporary folder.
class FavoritesToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedConfig = qgetenv("XDG_CONFIG_HOME");
        m_savedHome = qgetenv("HOME");
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
        installInitialValues(SettingsStore::shared());
        SettingsStore::shared().setFloat(Key::language, 0.0);
    }
    void TearDown() override {
        SettingsStore::shared().remove(Key::language);
        qputenv("XDG_CONFIG_HOME", m_savedConfig);
        qputenv("HOME", m_savedHome);
    }
    ToolRun run(QStringList args) {
        ToolVerbs verbs;
        registerFavoritesVerbs(verbs);
        EXPECT_EQ(verbs.size(), 1u);
        args << QStringLiteral("--catalogue") << m_catalogue;
        ToolRun r;
        QTextStream out(&r.out), err(&r.err);
        r.status = verbs.front().run(args, out, err);
        out.flush();
        err.flush();
        return r;
    }
    QTemporaryDir m_dir;
    QByteArray m_savedConfig, m_savedHome;
    const QString m_catalogue = test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml"));
    ScopedFakePlatform m_platform;
};

}  // namespace

TEST_F(FavoritesToolTest, AddsListsAndRemovesThroughTheFavoritesFile) {
    EXPECT_EQ(run({}).status, 0);  // no file yet: nothing to list
    for (const char* set : {"pacman", "dkong", "pacman"}) {
        const ToolRun r = run({QStringLiteral("add"), QLatin1String(set)});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
    }
    const QString path = FavoritesFile::defaultPath();
    EXPECT_TRUE(path.startsWith(m_dir.path())) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/config/Vorlane/org.vorlane.Vorlane_Favorites.xml")));
    // The file keeps the order of addition ...
    const QVariantList written = readPlistFile(path)->toList();
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[0].toMap().value("romid").toString(), QStringLiteral("pacman"));
    EXPECT_EQ(written[1].toMap().value("romid").toString(), QStringLiteral("dkong"));
    // ... the listing shows the displayed order, the six keys per line.
    const ToolRun listed = run({QStringLiteral("list")});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out,
              QStringLiteral("dkong\tdkong\tDonkey Kong (US set 1)\tドンキーコング\t1981\tNintendo of America\n"
                             "pacman\tpuckman\tPac-Man (Midway)\tパックマン\t1980\tNamco (Midway license)\n"
                             "pacman\tpuckman\tPac-Man (Midway)\tパックマン\t1980\tNamco (Midway license)\n"));

    EXPECT_EQ(run({QStringLiteral("remove"), QStringLiteral("pacman")}).status, 0);
    EXPECT_EQ(run({QStringLiteral("list")}).out.count(QLatin1Char('\n')), 1);
}

TEST_F(FavoritesToolTest, RefusesWhatItCannotDoWithOneLine) {
    struct Case {
        QStringList args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"add", "nosuchset"}, 1, "'nosuchset' is not in the catalogue"},
        {{"remove", "dkong"}, 1, "'dkong' is not among the favorites"},
        {{"add"}, 2, "usage: vorlane-tool favorites"},
        {{"frob"}, 2, "usage: vorlane-tool favorites"},
        {{"list", "extra"}, 2, "usage: vorlane-tool favorites"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(FavoritesFile::defaultPath()));

    // A file that cannot be written.
    test::writeFile(m_dir.filePath(QStringLiteral("config/Vorlane")), "a file where the folder should be");
    const ToolRun r = run({QStringLiteral("add"), QStringLiteral("dkong")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("vorlane-tool favorites: "))) << r.err.toStdString();
}

TEST_F(FavoritesToolTest, DamagedFileIsNotListedAndIsMovedAsideByAnAddition) {
    const QString path = FavoritesFile::defaultPath();
    test::writeFile(path, "<plist><array>");
    const ToolRun listed = run({QStringLiteral("list")});
    EXPECT_EQ(listed.status, 1);
    EXPECT_TRUE(listed.err.contains(QStringLiteral("cannot read"))) << listed.err.toStdString();

    const ToolRun added = run({QStringLiteral("add"), QStringLiteral("sf2")});
    EXPECT_EQ(added.status, 0);
    EXPECT_TRUE(added.err.contains(path + QStringLiteral(".damaged"))) << added.err.toStdString();
    EXPECT_EQ(test::readFile(path + QStringLiteral(".damaged")), QByteArray("<plist><array>"));
    EXPECT_TRUE(run({QStringLiteral("list")}).out.startsWith(QStringLiteral("sf2\tsf2\t")));
}
