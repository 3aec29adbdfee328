// Information and download sites: templates and the addresses opened for a
// set name.

#include "catalogue/game_source.h"
#include "media/web_sites.h"
#include "media/web_sites_controller.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace vorlane;

namespace {

// A window's game as the window offers it.
struct Game : GameSource {
    // An omitted parent stays nullopt, which differs from a parent that is present but empty; set
    // names are read as UTF-8.
    explicit Game(const char* setName, std::optional<QString> parentSet = std::nullopt)
        : set(QString::fromUtf8(setName)), parent(std::move(parentSet)) {}
    QString gameSetName() const override { return set; }
    std::optional<QString> gameParentSetName() const override { return parent; }
    QString set;
    std::optional<QString> parent;
};

TEST(UrlTemplate, SetNameIsPercentEncodedEverywhere) {
    // The placeholder stands in the path and in the query, so a replacement that stops after the
    // first hit would fail here.
    EXPECT_EQ(fillUrlTemplate(QStringLiteral("http://h/{$gamename}/x?{$gamename}"), QStringLiteral("pacman")),
              QStringLiteral("http://h/pacman/x?pacman"));
    EXPECT_EQ(fillUrlTemplate(QStringLiteral("http://h/x"), QStringLiteral("pacman")), QStringLiteral("http://h/x"));
    // The name carries characters with a meaning of their own in an address: & and = would split
    // the query, # would start a fragment, and a bare % would be read as the start of an escape.
    // The dots stay as they are, because they need no escape.
    const QString hostile = QStringLiteral("a b&c=d#e/../f?g%h");
    const QString filled = fillUrlTemplate(QStringLiteral("https://h/p?game_name={$gamename}&t=1"), hostile);
    EXPECT_EQ(filled, QStringLiteral("https://h/p?game_name=a%20b%26c%3Dd%23e%2F..%2Ff%3Fg%25h&t=1"));
    // Parsing the filled text again proves that the name stayed inside its parameter: host and
    // path are those of the template, and no fragment was split off.
    const QUrl url = urlFromText(filled);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.host(), QStringLiteral("h"));
    EXPECT_EQ(url.path(), QStringLiteral("/p"));
    EXPECT_TRUE(url.fragment().isEmpty());
    EXPECT_EQ(url.query(QUrl::FullyDecoded), QStringLiteral("game_name=a b&c=d#e/../f?g%h&t=1"));
}

TEST(UrlTemplate, TextsThatAreNoAddress) {
    EXPECT_FALSE(urlFromText(QString()).isValid());
    EXPECT_FALSE(urlFromText(QStringLiteral("www.example.org")).isValid());  // no scheme
    // A blank is refused rather than repaired, so a set name has to go through fillUrlTemplate
    // before its text is parsed.
    EXPECT_FALSE(urlFromText(QStringLiteral("http://h/a b")).isValid());     // not escaped
    EXPECT_TRUE(urlFromText(QStringLiteral("https://www.mamedev.org/")).isValid());
}

TEST(SiteLists, PositionsSeparatorAndOtherSite) {
    const QStringList items = informationSiteItems();
    ASSERT_EQ(items.size(), kInfositeCount);
    // Positions below the separator are built-in sites. The user's own template is passed along as
    // well and must be ignored for them.
    for (int i = 0; i < kInfositeSeparator; ++i) {
        EXPECT_TRUE(items[i].contains(QLatin1String(kGamenamePlaceholder))) << i;
        EXPECT_TRUE(urlFromText(fillUrlTemplate(items[i], QStringLiteral("pacman"))).isValid()) << i;
        EXPECT_EQ(informationSiteTemplate(i, QStringLiteral("own")), items[i]);
    }
    EXPECT_TRUE(items[kInfositeSeparator].isEmpty());
    EXPECT_EQ(items[kInfositeOther], QStringLiteral("Other site"));
    EXPECT_EQ(informationSiteTemplate(kInfositeOther, QStringLiteral("own")), QStringLiteral("own"));
    // Positions without a site, the separator included, give an empty template instead of falling
    // back to the user's own one.
    for (int p : {-1, kInfositeSeparator, 9, 42})
        EXPECT_TRUE(informationSiteTemplate(p, QStringLiteral("own")).isEmpty());
}

TEST(SiteLists, BuiltInDownloadTemplatesUseTheHostSettings) {
    test::TempSettings settings;
    DownloadTemplates t;
    ASSERT_TRUE(builtInDownloadTemplates(0, *settings, &t));
    EXPECT_EQ(t.snapshot, QStringLiteral("http://www.arcadehits.net/datObase/Files/arcadehits_snaps/{$gamename}"));
    EXPECT_EQ(t.flyer, QStringLiteral("http://www.arcadehits.net/datObase/Files/arcadehits_flyers/{$gamename}"));
    // The host is changed between two calls on the same settings object, so the template has to be
    // put together from the settings at the time of the call.
    settings->setString(Key::mawsHost, QStringLiteral("mirror.example"));
    ASSERT_TRUE(builtInDownloadTemplates(1, *settings, &t));
    EXPECT_EQ(t.titleScreen, QStringLiteral("http://mirror.example/maws/img/shots/progettosnaps/titles/{$gamename}"));
    // Two sites are built in, at 0 and 1; the next position is reported by the return value.
    EXPECT_FALSE(builtInDownloadTemplates(2, *settings, &t));
}

// The commands read the site choices from the settings when they run.
class WebSitesTest : public ::testing::Test {
protected:
    test::TempSettings settings;
    FakePlatform fake;
};

TEST_F(WebSitesTest, InformationSiteOpensTheGameOfTheWindowInFront) {
    // The site position is stored as a float, although it is used as a list index.
    settings->setFloat(Key::rominfosite, kInfositeOther);
    settings->setString(Key::visitedRomPath, QStringLiteral("https://own.example/{$gamename}"));
    WebSitesController w(*settings, fake);
    // Set and parent differ on purpose: the address must end in fav%20one, the set itself, and not
    // in fav.
    const Game favorite("fav one", QStringLiteral("fav"));
    w.openInformationSite(&favorite);
    ASSERT_EQ(fake.openedUrls.size(), 1);
    EXPECT_EQ(fake.openedUrls[0].toString(QUrl::FullyEncoded), QStringLiteral("https://own.example/fav%20one"));

    // An empty own template, no window, no set name, a failing system: beeps.
    settings->setString(Key::visitedRomPath, QString());
    // From here the beeps add up: the empty template gives one, then the history window, the empty
    // field and the null window give one each, which makes four. The list of opened addresses
    // stays at its single entry.
    const Game table("pacman", QStringLiteral("pacman"));
    w.openInformationSite(&table);
    settings->setFloat(Key::rominfosite, 0);
    // The history window offers its parent field for look-ups, no game.
    const Game history("", QStringLiteral("pacman")), emptyField("");
    w.openInformationSite(&history);
    w.openInformationSite(&emptyField);
    w.openInformationSite(nullptr);
    EXPECT_EQ(fake.beeps, 4);
    EXPECT_EQ(fake.openedUrls.size(), 1);
    // The fake records an address even when it reports failure, so the last entry can be checked
    // although no page came up. The single alert also shows that the four earlier refusals beeped
    // without one.
    fake.workspaceSucceeds = false;
    const Game typed("mslug");
    w.openInformationSite(&typed);
    EXPECT_EQ(fake.beeps, 5);
    EXPECT_EQ(fake.openedUrls.last(), QUrl(QStringLiteral("https://mame.spludlow.co.uk/Machine.aspx?name=mslug")));
    // ... and says why nothing opened, naming the address.
    ASSERT_EQ(fake.alerts.size(), 1);
    EXPECT_EQ(fake.alerts[0].message, QStringLiteral("The page cannot be opened."));
    EXPECT_TRUE(fake.alerts[0].informative.contains(QLatin1String("No web browser answered")));
    EXPECT_TRUE(fake.alerts[0].informative.contains(QLatin1String("Machine.aspx?name=mslug")));
}

TEST_F(WebSitesTest, InitialInformationSiteIsTheFifth) {
    WebSitesController w(*settings, fake);
    // No site has been chosen in these fresh settings, so the default position decides; index 4 is
    // the fifth entry, counted from zero.
    const Game table("pacman", QStringLiteral("pacman"));
    w.openInformationSite(&table);
    ASSERT_EQ(fake.openedUrls.size(), 1);
    EXPECT_EQ(fake.openedUrls[0], urlFromText(fillUrlTemplate(informationSiteItems()[4], QStringLiteral("pacman"))));
}

TEST_F(WebSitesTest, FreeAddress) {
    WebSitesController w(*settings, fake);
    settings->setString(Key::visitedURLPath, QStringLiteral("https://www.mamedev.org/"));
    w.openWebPage();
    ASSERT_EQ(fake.openedUrls.size(), 1);
    EXPECT_EQ(fake.openedUrls[0], QUrl(QStringLiteral("https://www.mamedev.org/")));
    // An empty address and a text that is no address both end in a beep, and the one page opened
    // before remains the only one.
    settings->setString(Key::visitedURLPath, QString());
    w.openWebPage();
    settings->setString(Key::visitedURLPath, QStringLiteral("not an address"));
    w.openWebPage();
    EXPECT_EQ(fake.beeps, 2);
    EXPECT_EQ(fake.openedUrls.size(), 1);
}

}  // namespace
