// The history window's controller: the commands, the choice of the game of
// the window in front, the text view and the sound.

#include "media/history_window_controller.h"
#include "platform/tool_verbs.h"
#include "settings/settings_color_qt.h"
#include "settings/settings_keys.h"
#include "settings/table_background.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWidget>

using namespace vorlane;
using vorlane::test::writeFile;

namespace {

class HistoryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        history = writeFile(
            dir.filePath(QStringLiteral("history.dat")),
            "$info=mslug,mslugb,\r\n$bio\r\n\r\nMetal Slug (c) 1996 Nazca.\r\n\r\nRun and gun.\r\n\r\n$end\r\n");
        mameinfo = writeFile(dir.filePath(QStringLiteral("mameinfo.dat")),
                             "$info=mslug\r\n$mame\r\n\r\nNeo-Geo.\r\n\r\n$end\r\n");
        settings->setString(Key::historyPath, history);
        settings->setString(Key::mameinfoPath, mameinfo);
    }
    QTemporaryDir dir;
    test::TempSettings settings;
    FakePlatform fake;
    QString history, mameinfo;
};

TEST_F(HistoryWindowTest, LookupShowsTheComposedTextAndPlaysTheSound) {
    HistoryWindowController h(*settings, fake);
    h.showEntries(QStringLiteral("mslugb"));
    const QString expected = QStringLiteral("\r\nMetal Slug (c) 1996 Nazca.\r\nRun and gun.\r\n\r\nNo MAME Info.\r\n");
    EXPECT_EQ(h.text(), expected);
    QString shown = expected;
    EXPECT_EQ(h.textView()->toPlainText(), shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(fake.sounds, QStringList{QStringLiteral("sound_page")});
    EXPECT_EQ(fake.beeps, 0);
    EXPECT_EQ(h.textView()->document()->documentMargin(), 8);

    // The tool prints the same text for the stored paths.
    ToolVerbs verbs;
    registerMediaVerbs(verbs, *settings);
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    for (const ToolVerb& v : verbs)
        if (v.name == QLatin1String("history"))
            v.run({QStringLiteral("mslugb"), QStringLiteral("--history"), history, QStringLiteral("--mameinfo"),
                   mameinfo},
                  out, err);
    out.flush();
    EXPECT_EQ(outText, h.text());
}

// The main window shows the same look-up in two panes: the history part and
// the mameinfo part, as the window shows them.
TEST_F(HistoryWindowTest, LookupReportsTheTextInItsTwoParts) {
    HistoryWindowController h(*settings, fake);
    QStringList parts;
    QObject::connect(&h, &HistoryWindowController::textChanged,
                     [&](const QString& historyPart, const QString& mameinfoPart) {
                         parts = {historyPart, mameinfoPart};
                     });
    h.showEntries(QStringLiteral("mslug"));
    EXPECT_EQ(parts, QStringList({"Metal Slug (c) 1996 Nazca.\nRun and gun.", "Neo-Geo."}));
    const HistoryParts composed = composeHistoryParts(QStringLiteral("mslug"), history, mameinfo);
    EXPECT_EQ(composed.history + composed.mameinfo, h.text());
    h.showEntries(QString());
    EXPECT_EQ(parts.value(1), "");
    EXPECT_FALSE(parts.value(0).isEmpty());
}

TEST_F(HistoryWindowTest, EmptyKeyBeepsAndSaysSo) {
    HistoryWindowController h(*settings, fake);
    h.showEntries(QString());
    EXPECT_EQ(h.textView()->toPlainText(), QStringLiteral("The game has not been selected."));
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(fake.sounds.isEmpty());
}

TEST_F(HistoryWindowTest, SearchFieldLooksUpExactlyTheTypedNameAndLeavesTheParent) {
    HistoryWindowController h(*settings, fake);
    h.parentField()->setText(QStringLiteral("kept"));
    h.searchField()->setText(QStringLiteral("mslugb"));
    h.searchTypedName();
    EXPECT_TRUE(h.text().startsWith(QStringLiteral("\r\nMetal Slug")));
    EXPECT_TRUE(h.text().endsWith(QStringLiteral("No MAME Info.\r\n")));  // the clone has no mameinfo entry
    EXPECT_EQ(h.parentText(), QStringLiteral("kept"));
}

// The paths are the stored ones at each look-up, also when they change
// while the window is open.
TEST_F(HistoryWindowTest, StoredPathsAreReadAtEachLookUp) {
    HistoryWindowController h(*settings, fake);
    h.showEntries(QStringLiteral("mslug"));
    EXPECT_TRUE(h.text().startsWith(QStringLiteral("\r\nMetal Slug")));
    settings->setString(Key::historyPath, dir.filePath(QStringLiteral("gone.dat")));
    h.showEntries(QStringLiteral("mslug"));
    EXPECT_EQ(h.text(), QStringLiteral("history.dat  is not found.\r\n\r\n\r\nNeo-Geo."));
}

// The text lies on the tables' background in the tables' text colour, and
// follows both settings and their reset.
TEST_F(HistoryWindowTest, TextFollowsTheTableColours) {
    HistoryWindowController h(*settings, fake);
    const QPalette initial = h.textView()->palette();
    EXPECT_EQ(initial.color(QPalette::Base), opaqueContentColor(toQColor(SettingsColor::grey(0, 0.8))));
    EXPECT_EQ(initial.color(QPalette::Text), toQColor(SettingsColor::grey(1.0, 0.9)));
    const SettingsColor yellow = SettingsColor::rgb(1, 1, 0, 1);
    const SettingsColor blue = SettingsColor::rgb(0, 0, 1, 1);
    settings->setColor(Key::tableViewTextColor, yellow);
    settings->setColor(Key::windowColor, blue);
    EXPECT_EQ(h.textView()->palette().color(QPalette::Text), toQColor(yellow));
    EXPECT_EQ(h.textView()->palette().color(QPalette::Base), opaqueContentColor(toQColor(blue)));
    settings->revertToInitialValues();
    EXPECT_EQ(h.textView()->palette().color(QPalette::Text), initial.color(QPalette::Text));
    EXPECT_EQ(h.textView()->palette().color(QPalette::Base), initial.color(QPalette::Base));
}

TEST_F(HistoryWindowTest, WindowInFrontDecidesTheGame) {
    // The games of the main, mini and favorites windows as they offer them.
    struct Game : GameSource {
        Game(const char* setName, std::optional<QString> parentSet)
            : set(QString::fromUtf8(setName)), parent(std::move(parentSet)) {}
        QString gameSetName() const override { return set; }
        std::optional<QString> gameParentSetName() const override { return parent; }
        QString set;
        std::optional<QString> parent;
    };
    const Game table("mslugb", QStringLiteral("mslug")), typed("mslugb", std::nullopt),
        favorite("fav", QStringLiteral("favp"));

    HistoryWindowController h(*settings, fake);
    // Main window: set name in the search field, the parent looked up.
    h.lookUpGame(&table);
    EXPECT_EQ(h.searchField()->text(), QStringLiteral("mslugb"));
    EXPECT_EQ(h.parentText(), QStringLiteral("mslug"));
    EXPECT_TRUE(h.text().endsWith(QStringLiteral("Neo-Geo.")));
    EXPECT_TRUE(h.window()->isVisible());
    EXPECT_EQ(fake.beeps, 0);

    // Mini window: the set name itself, "????" as parent.
    h.lookUpGame(&typed);
    EXPECT_EQ(h.parentText(), QStringLiteral("????"));
    EXPECT_TRUE(h.text().endsWith(QStringLiteral("No MAME Info.\r\n")));

    // Favorites window: its own selection.
    h.lookUpGame(&favorite);
    EXPECT_EQ(h.searchField()->text(), QStringLiteral("fav"));
    EXPECT_EQ(h.parentText(), QStringLiteral("favp"));

    // The history window itself: the set of its parent field, in both fields.
    h.parentField()->setText(QStringLiteral("mslug"));
    h.lookUpGame(&h);
    EXPECT_EQ(h.searchField()->text(), QStringLiteral("mslug"));
    EXPECT_EQ(h.parentText(), QStringLiteral("mslug"));
    EXPECT_TRUE(h.text().endsWith(QStringLiteral("Neo-Geo.")));

    // No game selected in the main window, no window in front: a beep each,
    // nothing changes.
    const QString before = h.text();
    const Game nothing("", QString());
    h.lookUpGame(&nothing);
    h.lookUpGame(nullptr);
    EXPECT_EQ(fake.beeps, 2);
    EXPECT_EQ(h.text(), before);
    EXPECT_EQ(h.searchField()->text(), QStringLiteral("mslug"));
}

TEST_F(HistoryWindowTest, ShowHistoryinfoToggles) {
    HistoryWindowController h(*settings, fake);
    h.toggleWindow();
    EXPECT_TRUE(h.window()->isVisible());
    h.toggleWindow();
    EXPECT_FALSE(h.window()->isVisible());
}

}  // namespace
