/*
 * Drives the settings store, the colour transformer and the widget bindings through plain string
 * keys. Each test has a TempSettings of its own, so no value passes from one test to the next. A
 * value is either stored under its key or comes from the table of initial values; direct readers
 * see the first kind and bound controls see both. Tests that look at the file call synchronize
 * first and then open a second store on the same name.
 */
#include "settings/color_transformer.h"
#include "settings/color_well.h"
#include "settings/settings_binding.h"
#include "test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace vorlane;
using vorlane::test::TempSettings;

// The ForKey readers give 0, an empty array, an empty optional or a null string for an unset key,
// while value and its typed variants fall back to the table: FavoriteColumnLanguage reads 0 one
// way and 1 the other.
TEST(SettingsStore, InitialValuesAreInvisibleToDirectReads) {
    TempSettings s;
    EXPECT_EQ(s->integerForKey("FavoriteColumnLanguage"), 0);
    EXPECT_TRUE(s->dataForKey("TableViewTextColor").isEmpty());
    EXPECT_FALSE(s->colorForKey("TableViewTextColor").has_value());
    EXPECT_TRUE(s->stringForKey("Effectname").isNull());
    // ... while bound controls see them.
    EXPECT_EQ(s->value("FavoriteColumnLanguage").toLongLong(), 1);
    EXPECT_EQ(s->stringValue("Effectname"), "none");
    EXPECT_EQ(s->realValue("Soundsmplerate"), 3.0);
    EXPECT_TRUE(s->boolValue("verifyromsButton_isbad"));
}

TEST(SettingsStore, TableHoldsEveryKeyOnceWithExactSpelling) {
    TempSettings s;
    const auto& t = s->initialValues();
    EXPECT_EQ(t.front().first, "Launchgamesusing");
    EXPECT_EQ(t.back().first, "script_option");
    QSet<QString> seen;
    for (const auto& kv : t) EXPECT_TRUE(!seen.contains(kv.first)) << kv.first.toStdString(), seen.insert(kv.first);
    // The key text itself is what is looked up, so a tidied spelling would be a different key.
    for (const char* k : {"Resolutionswitc", "Soundsmplerate", "Soundsmples", "Mousecontrolle",
                          "Joystickcontrolle", "Lightguncontrolle", "rowHeight", "fontSize"})
        EXPECT_TRUE(s->hasInitialValue(k)) << k;
    EXPECT_EQ(t.size(), 91u);
}

TEST(SettingsStore, RevertTouchesOnlyTableKeysAndPersists) {
    TempSettings s;
    s->setString("ExecutionPath", "/usr/games/mame");
    s->setString("RomsPath", "/roms");
    s->setString("Effectname", "scanlines");
    s->setFloat("Videodriver", 3.0);
    // Revert has to remove the stored entries, not store the initial values over them: afterwards
    // contains is false in the file and stringValue falls back to "none".
    s->revertToInitialValues();
    s->synchronize();
    SettingsStore reread(s->fileName());
    EXPECT_EQ(reread.stringForKey("ExecutionPath"), "/usr/games/mame");
    EXPECT_EQ(reread.stringForKey("RomsPath"), "/roms");
    EXPECT_FALSE(reread.contains("Effectname"));
    EXPECT_FALSE(reread.contains("Videodriver"));
    EXPECT_EQ(s->stringValue("Effectname"), "none");
}

TEST(SettingsStore, ColoursOfBothKindsReadBackUnchanged) {
    TempSettings s;
    const SettingsColor grey = SettingsColor::grey(0.7, 0.9);
    const SettingsColor rgb = SettingsColor::rgb(0.76, 0.86, 1.0, 0.9);
    s->setColor("TextColor", grey);
    s->setColor("TableViewTextColor3", rgb);
    s->synchronize();
    SettingsStore reread(s->fileName());
    EXPECT_EQ(*reread.colorForKey("TextColor"), grey);
    EXPECT_EQ(*reread.colorForKey("TableViewTextColor3"), rgb);
    // The kind is part of what must survive the file, so a grey must not return as an rgb colour
    // with equal components.
    EXPECT_EQ(reread.colorForKey("TextColor")->kind, SettingsColor::Kind::Grey);
    EXPECT_FALSE(SettingsColor::unarchive("garbage").has_value());
    EXPECT_FALSE(SettingsColor::unarchive("VorlaneColor grey 2 1").has_value());
}

class ColorTransformerTest : public ::testing::Test {
protected:
    TempSettings s;
    QTemporaryDir roms;
    void SetUp() override {
        test::writeFile(roms.filePath("zipped.zip"), "PK");
        QDir(roms.path()).mkdir("unpacked");
        s->setString("RomsPath", roms.path());
    }
    // Dereferences the optional unchecked, so it suits only names that yield a colour; the null
    // name below goes to the transformer directly.
    QColor colour(const char* set) { return *ColorTransformer(*s).transformedValue(set); }
};

TEST_F(ColorTransformerTest, CheckOffMakesEveryRowNormal) {
    const QColor normal = SettingsColor::grey(1.0, 1.0).toQColor();  // the reader's fallback
    for (const char* set : {"zipped", "unpacked", "absent"}) EXPECT_EQ(colour(set), normal) << set;
}

TEST_F(ColorTransformerTest, CheckOnColoursByPresence) {
    s->setBool("RomsPathCheckButton", true);
    s->setColor("TableViewTextColor", SettingsColor::grey(0.5, 1.0));
    EXPECT_EQ(colour("zipped"), SettingsColor::grey(0.5, 1.0).toQColor());
    EXPECT_EQ(colour("unpacked"), SettingsColor::rgb(0.78, 0.88, 1.0, 0.9).toQColor());
    EXPECT_EQ(colour("absent"), SettingsColor::grey(1.0, 0.4).toQColor());
    // The zip is still on disk, but without a folder to search the set counts as absent and gets
    // the grey of alpha 0.4.
    s->removeObject("RomsPath");
    EXPECT_EQ(colour("zipped"), SettingsColor::grey(1.0, 0.4).toQColor());
    EXPECT_FALSE(ColorTransformer(*s).transformedValue(QString()).has_value());
}

TEST(SettingsBinding, TypingInTheMiddleOfATextFieldKeepsTheCursorThere) {
    TempSettings s;
    QLineEdit edit;
    bindLineEdit(&edit, *s, "RomsPath");
    edit.setText("/tmp/roms");
    edit.setCursorPosition(4);
    // Position 4 lies just after "/tmp". X moves the cursor to 5 and Y to 6; a plain setText on
    // each echo would put it at the end, and Y would land behind "roms".
    for (const char* key : {"X", "Y"}) {  // each key stores the text, which comes back to the field
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QCoreApplication::sendEvent(&edit, &press);
    }
    EXPECT_EQ(edit.text().toStdString(), "/tmpXY/roms");
    EXPECT_EQ(s->stringForKey("RomsPath").toStdString(), "/tmpXY/roms");
    EXPECT_EQ(edit.cursorPosition(), 6);
}

TEST(SettingsBinding, NumberFieldEditsInProgressAreNeitherStoredNorRewritten) {
    TempSettings s;
    QLineEdit edit;
    bindLineEdit(&edit, *s, "Displayframeskip", true);
    s->setFloat("Displayframeskip", 1.0);
    ASSERT_EQ(edit.text(), "1");
    auto type = [&](const QString& keys) {
        for (QChar k : keys) {
            QKeyEvent press(QEvent::KeyPress, k == u'\b' ? Qt::Key_Backspace : 0, Qt::NoModifier,
                            k == u'\b' ? QString() : QString(k));
            QCoreApplication::sendEvent(&edit, &press);
        }
    };
    struct Case { const char* keys; const char* text; double stored; };
    // The cases share one field and run in order, each starting from the text the last one left:
    // "1", "", "2.5", "-", "-5". In the third, the backspaces pass through "2", which is stored as
    // 2.0; the empty text and the lone minus then leave that value alone.
    const Case cases[] = {
        {"\b", "", 1.0},        // emptied: an edit in progress, the old value stays stored
        {"2.5", "2.5", 2.5},     // not "02.5"
        {"\b\b\b-", "-", 2.0},  // "-" does not parse yet
        {"5", "-5", -5.0},      // not "0-5"
    };
    for (const Case& c : cases) {
        type(QString::fromLatin1(c.keys));
        EXPECT_EQ(edit.text().toStdString(), c.text) << c.keys;
        EXPECT_DOUBLE_EQ(s->realValue("Displayframeskip"), c.stored) << c.keys;
    }
    // A change from elsewhere still shows.
    s->setFloat("Displayframeskip", 3.0);
    EXPECT_EQ(edit.text(), "3");
    // Leaving a field that does not parse shows the stored value again.
    edit.selectAll();
    // With all text selected one backspace empties the field; the signal is then emitted by hand
    // because no focus change takes place here.
    type("\b");
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), "3");
}

TEST(SettingsBinding, ControlsShowInitialValueStoreChangesAndFollowRevert) {
    TempSettings s;
    QCheckBox box;
    QComboBox combo;
    combo.addItems({"a", "b", "c", "d", "e"});
    QLineEdit edit;
    bindCheckBox(&box, *s, "Keepaspect");
    bindComboBox(&combo, *s, "Soundsmplerate");
    bindLineEdit(&edit, *s, "Effectname");
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(combo.currentIndex(), 3);
    EXPECT_EQ(edit.text(), "none");

    box.click();
    // A stored false has to be told from no value at all, hence contains before the direct read.
    EXPECT_TRUE(s->contains("Keepaspect"));
    EXPECT_FALSE(s->boolForKey("Keepaspect"));
    s->setFloat("Soundsmplerate", 9.0);  // out of range: nothing selected
    EXPECT_EQ(combo.currentIndex(), -1);
    s->setString("Effectname", "crt");
    EXPECT_EQ(edit.text(), "crt");

    s->revertToInitialValues();
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(combo.currentIndex(), 3);
    EXPECT_EQ(edit.text(), "none");
}
