// Information and download sites: templates, the two pop-ups with their
// fields, and the addresses opened for a set name.

#include "media/web_sites.h"
#include "media/web_sites_controller.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QWidget>

using namespace vorlane;

namespace {

TEST(UrlTemplate, SetNameIsPercentEncodedEverywhere) {
    EXPECT_EQ(fillUrlTemplate(QStringLiteral("http://h/{$gamename}/x?{$gamename}"), QStringLiteral("pacman")),
              QStringLiteral("http://h/pacman/x?pacman"));
    EXPECT_EQ(fillUrlTemplate(QStringLiteral("http://h/x"), QStringLiteral("pacman")), QStringLiteral("http://h/x"));
    const QString hostile = QStringLiteral("a b&c=d#e/../f?g%h");
    const QString filled = fillUrlTemplate(QStringLiteral("https://h/p?game_name={$gamename}&t=1"), hostile);
    EXPECT_EQ(filled, QStringLiteral("https://h/p?game_name=a%20b%26c%3Dd%23e%2F..%2Ff%3Fg%25h&t=1"));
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
    EXPECT_FALSE(urlFromText(QStringLiteral("http://h/a b")).isValid());     // not escaped
    EXPECT_TRUE(urlFromText(QStringLiteral("https://www.mamedev.org/")).isValid());
}

TEST(SiteLists, PositionsSeparatorAndOtherSite) {
    const QStringList items = informationSiteItems();
    ASSERT_EQ(items.size(), kInfositeCount);
    for (int i = 0; i < kInfositeSeparator; ++i) {
        EXPECT_TRUE(items[i].contains(QLatin1String(kGamenamePlaceholder))) << i;
        EXPECT_TRUE(urlFromText(fillUrlTemplate(items[i], QStringLiteral("pacman"))).isValid()) << i;
        EXPECT_EQ(informationSiteTemplate(i, QStringLiteral("own")), items[i]);
    }
    EXPECT_TRUE(items[kInfositeSeparator].isEmpty());
    EXPECT_EQ(items[kInfositeOther], QStringLiteral("Other site"));
    EXPECT_EQ(informationSiteTemplate(kInfositeOther, QStringLiteral("own")), QStringLiteral("own"));
    for (int p : {-1, kInfositeSeparator, 9, 42})
        EXPECT_TRUE(informationSiteTemplate(p, QStringLiteral("own")).isEmpty());
}

TEST(SiteLists, BuiltInDownloadTemplatesUseTheHostSettings) {
    test::TempSettings settings;
    DownloadTemplates t;
    ASSERT_TRUE(builtInDownloadTemplates(0, *settings, &t));
    EXPECT_EQ(t.snapshot, QStringLiteral("http://www.arcadehits.net/datObase/Files/arcadehits_snaps/{$gamename}"));
    EXPECT_EQ(t.flyer, QStringLiteral("http://www.arcadehits.net/datObase/Files/arcadehits_flyers/{$gamename}"));
    settings->setString(Key::mawsHost, QStringLiteral("mirror.example"));
    ASSERT_TRUE(builtInDownloadTemplates(1, *settings, &t));
    EXPECT_EQ(t.titleScreen, QStringLiteral("http://mirror.example/maws/img/shots/progettosnaps/titles/{$gamename}"));
    EXPECT_FALSE(builtInDownloadTemplates(2, *settings, &t));
}

// The support pane of the preferences, as far as the controller needs it.
class WebSitesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&prefs);
        for (const char* name :
             {"urlTextField", "rominfoTextField", "snapdownTextField", "titlesdownTextField", "flyersdownTextField"}) {
            auto* e = new QLineEdit(&prefs);
            e->setObjectName(QLatin1String(name));
            layout->addWidget(e);
        }
        for (const char* name : {"infositePop", "snapdownsitePop"}) {
            auto* c = new QComboBox(&prefs);
            c->setObjectName(QLatin1String(name));
            layout->addWidget(c);
        }
    }
    QLineEdit* field(const char* name) { return prefs.findChild<QLineEdit*>(QLatin1String(name)); }
    QComboBox* pop(const char* name) { return prefs.findChild<QComboBox*>(QLatin1String(name)); }
    WebSiteControls controls() {
        return {field("urlTextField"),       pop("infositePop"),         field("rominfoTextField"),
                pop("snapdownsitePop"),      field("snapdownTextField"), field("titlesdownTextField"),
                field("flyersdownTextField")};
    }
    void choose(QComboBox* pop, int i) {
        pop->setCurrentIndex(i);
        emit pop->activated(i);
    }
    test::TempSettings settings;
    FakePlatform fake;
    QWidget prefs;
};

TEST_F(WebSitesTest, InformationSitePopUpAndOwnTemplate) {
    settings->setString(Key::visitedRomPath, QStringLiteral("https://own.example/{$gamename}"));
    WebSitesController w(*settings, fake);
    w.attach(controls());
    QComboBox* pop = w.informationSitePopUp();
    ASSERT_EQ(pop->count(), kInfositeCount);
    EXPECT_EQ(pop->currentIndex(), 4);  // the initial choice
    auto* model = qobject_cast<QStandardItemModel*>(pop->model());
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->item(kInfositeSeparator)->isEnabled());  // cannot be chosen
    EXPECT_FALSE(field("rominfoTextField")->isEnabled());
    EXPECT_EQ(field("rominfoTextField")->text(), informationSiteItems()[4]);

    choose(pop, kInfositeOther);
    EXPECT_TRUE(field("rominfoTextField")->isEnabled());
    EXPECT_EQ(field("rominfoTextField")->text(), QStringLiteral("https://own.example/{$gamename}"));

    w.openInformationSite(HistoryFront::Favorites,
                          HistorySources{QStringLiteral("table"), {}, {}, QStringLiteral("fav one"), {}, {}});
    ASSERT_EQ(fake.openedUrls.size(), 1);
    EXPECT_EQ(fake.openedUrls[0].toString(QUrl::FullyEncoded), QStringLiteral("https://own.example/fav%20one"));

    // An empty own template, no window, no set name, a failing system: beeps.
    field("rominfoTextField")->setText(QString());
    w.openInformationSite(HistoryFront::Main, HistorySources{QStringLiteral("pacman"), {}, {}, {}, {}, {}});
    choose(pop, 0);
    w.openInformationSite(HistoryFront::History, HistorySources{QStringLiteral("pacman"), {}, {}, {}, {}, {}});
    w.openInformationSite(HistoryFront::Mini, HistorySources{});
    EXPECT_EQ(fake.beeps, 3);
    EXPECT_EQ(fake.openedUrls.size(), 1);
    fake.workspaceSucceeds = false;
    w.openInformationSite(HistoryFront::Mini, HistorySources{{}, {}, {}, {}, {}, QStringLiteral("mslug")});
    EXPECT_EQ(fake.beeps, 4);
    EXPECT_EQ(fake.openedUrls.last(), QUrl(QStringLiteral("https://mame.spludlow.co.uk/Machine.aspx?name=mslug")));
    // ... and says why nothing opened, naming the address.
    ASSERT_EQ(fake.alerts.size(), 1);
    EXPECT_EQ(fake.alerts[0].message, QStringLiteral("The page cannot be opened."));
    EXPECT_TRUE(fake.alerts[0].informative.contains(QLatin1String("No web browser answered")));
    EXPECT_TRUE(fake.alerts[0].informative.contains(QLatin1String("Machine.aspx?name=mslug")));
}

TEST_F(WebSitesTest, StartUpWithOtherSiteStoredForBothLists) {
    settings->setFloat(Key::rominfosite, kInfositeOther);
    settings->setFloat(Key::snapdownsite, kDownloadsiteOther);
    settings->setString(Key::visitedRomPath, QStringLiteral("own info"));
    settings->setString(Key::snapdownloadPath, QStringLiteral("own snaps"));
    settings->setString(Key::flyersdownloadPath, QStringLiteral("own flyers"));
    WebSitesController w(*settings, fake);
    w.attach(controls());
    EXPECT_TRUE(field("rominfoTextField")->isEnabled());
    EXPECT_EQ(field("rominfoTextField")->text(), QStringLiteral("own info"));
    for (const char* f : {"snapdownTextField", "titlesdownTextField", "flyersdownTextField"})
        EXPECT_TRUE(field(f)->isEnabled()) << f;
    EXPECT_EQ(field("snapdownTextField")->text(), QStringLiteral("own snaps"));
    EXPECT_EQ(field("titlesdownTextField")->text(), QString());
    EXPECT_EQ(field("flyersdownTextField")->text(), QStringLiteral("own flyers"));
}

TEST_F(WebSitesTest, DownloadSiteSwitchingReplacesAndRestoresTheFields) {
    settings->setString(Key::snapdownloadPath, QStringLiteral("http://mine/{$gamename}"));
    WebSitesController w(*settings, fake);
    w.attach(controls());
    QComboBox* pop = w.downloadSitePopUp();
    ASSERT_EQ(pop->count(), kDownloadsiteCount);
    EXPECT_EQ(pop->currentIndex(), 0);
    DownloadTemplates builtIn;
    builtInDownloadTemplates(0, *settings, &builtIn);
    EXPECT_EQ(field("snapdownTextField")->text(), builtIn.snapshot);
    EXPECT_FALSE(field("snapdownTextField")->isEnabled());

    choose(pop, kDownloadsiteOther);
    EXPECT_EQ(field("snapdownTextField")->text(), QStringLiteral("http://mine/{$gamename}"));
    EXPECT_TRUE(field("titlesdownTextField")->isEnabled());
    // Typing into an enabled field stores it.
    field("titlesdownTextField")->setText(QStringLiteral("http://t/{$gamename}"));
    emit field("titlesdownTextField")->textEdited(QStringLiteral("http://t/{$gamename}"));
    EXPECT_EQ(settings->storedString(Key::titlessdownloadPath), QStringLiteral("http://t/{$gamename}"));

    choose(pop, 1);
    builtInDownloadTemplates(1, *settings, &builtIn);
    EXPECT_EQ(field("titlesdownTextField")->text(), builtIn.titleScreen);
    EXPECT_FALSE(field("flyersdownTextField")->isEnabled());
    // The built-in templates never reach the user's own settings.
    EXPECT_EQ(settings->storedString(Key::snapdownloadPath), QStringLiteral("http://mine/{$gamename}"));

    choose(pop, kDownloadsiteOther);
    EXPECT_EQ(field("titlesdownTextField")->text(), QStringLiteral("http://t/{$gamename}"));
}

TEST_F(WebSitesTest, FreeAddress) {
    WebSitesController w(*settings, fake);
    w.attach(controls());
    field("urlTextField")->setText(QStringLiteral("https://www.mamedev.org/"));
    w.openWebPage();
    ASSERT_EQ(fake.openedUrls.size(), 1);
    EXPECT_EQ(fake.openedUrls[0], QUrl(QStringLiteral("https://www.mamedev.org/")));
    field("urlTextField")->setText(QString());
    w.openWebPage();
    field("urlTextField")->setText(QStringLiteral("not an address"));
    w.openWebPage();
    EXPECT_EQ(fake.beeps, 2);
    EXPECT_EQ(fake.openedUrls.size(), 1);
}

}  // namespace
