// The interface speaks the locale's language: with the German or Japanese
// translation installed, the menus and the messages of the program and Qt's
// own buttons come out translated; any other language keeps the English
// texts of the sources.

#include "app/application.h"
#include "app_fixture.h"
#include "catalogue/catalogue_store.h"
#include "platform/translations.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

using namespace vorlane;

namespace {

struct LanguageCase {
    const char* name;
    QLocale locale;
    bool translated;
    const char* fileMenu;  // the titles of two of the main window's menus
    const char* viewsMenu;
    const char* noFile;    // the message of saving without a catalogue file
    const char* qtCancel;  // Qt's own Cancel button
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class InterfaceLanguageTest : public AppFixture, public ::testing::WithParamInterface<LanguageCase> {};

QStringList menuTitles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* a : bar->actions()) titles << a->text();
    return titles;
}

}  // namespace

TEST_P(InterfaceLanguageTest, MenusMessagesAndQtsButtonsSpeakTheLocalesLanguage) {
    const LanguageCase& c = GetParam();
    const InterfaceLanguage language(c.locale);
    EXPECT_EQ(!language.programFile().isEmpty(), c.translated) << language.programFile().toStdString();
    EXPECT_EQ(!language.qtFile().isEmpty(), c.translated) << language.qtFile().toStdString();

    app = std::make_unique<Application>(*settings, fake.fake, services);
    app->prepareWindows();
    const QStringList titles = menuTitles(app->menuBar());
    EXPECT_TRUE(titles.contains(QString::fromUtf8(c.fileMenu))) << titles.join(u'|').toStdString();
    EXPECT_TRUE(titles.contains(QString::fromUtf8(c.viewsMenu))) << titles.join(u'|').toStdString();

    CatalogueStore store;
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.errorString(), QString::fromUtf8(c.noFile));

    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.qtCancel));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InterfaceLanguageTest,
    ::testing::Values(LanguageCase{"German", QLocale(QLocale::German, QLocale::Germany), true, "Datei", "Ansichten",
                                   "Es ist keine Katalogdatei geöffnet.", "Abbrechen"},
                      LanguageCase{"AustrianGermanFallsBackToGerman", QLocale(QLocale::German, QLocale::Austria), true,
                                   "Datei", "Ansichten", "Es ist keine Katalogdatei geöffnet.", "Abbrechen"},
                      LanguageCase{"Japanese", QLocale(QLocale::Japanese, QLocale::Japan), true, "ファイル", "ビュー",
                                   "カタログファイルが開かれていません。", "キャンセル"},
                      LanguageCase{"English", QLocale(QLocale::English, QLocale::UnitedStates), false, "File", "Views",
                                   "No catalogue file is open.", "Cancel"},
                      LanguageCase{"FrenchHasNoTranslationAndStaysEnglish", QLocale(QLocale::French, QLocale::France),
                                   false, "File", "Views", "No catalogue file is open.", "Cancel"}),
    [](const ::testing::TestParamInfo<LanguageCase>& testCase) { return std::string(testCase.param.name); });
