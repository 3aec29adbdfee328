/*
 * Checks the settings store through SettingsKey constants, then what it does with files that are
 * damaged, unreadable, oversized in places or on a full disk. The store examines its file on
 * construction and settles there whether to use it, set it aside or run without writing;
 * loadProblem and writesToFile report the outcome. Setters change the store at once, synchronize
 * brings the changes to the file, and a second store on the same path shows what arrived. Stores
 * made directly need installInitialValues or setInitialValues before the OrInitial readers can
 * fall back, whereas TempSettings has the table already. FakePlatform collects log lines and
 * alerts for inspection.
 */
#include "settings/color_transformer.h"
#include "settings/color_well.h"
#include "settings/settings_binding.h"
#include "settings/settings_color_qt.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

using namespace vorlane;
using vorlane::test::TempSettings;

TEST(SettingsStore, InitialValuesAreInvisibleToDirectReads) {
    TempSettings s;
    EXPECT_EQ(s->storedInteger(Key::favoriteColumnLanguage), 0);
    EXPECT_TRUE(s->storedData(Key::tableViewTextColor).isEmpty());
    EXPECT_FALSE(s->storedColor(Key::tableViewTextColor).has_value());
    EXPECT_TRUE(s->storedString(Key::effectname).isNull());
    // ... while bound controls see them.
    EXPECT_EQ(s->valueOrInitial(Key::favoriteColumnLanguage).toLongLong(), 1);
    EXPECT_EQ(s->stringOrInitial(Key::effectname), "none");
    EXPECT_EQ(s->realOrInitial(Key::soundsmplerate), 3.0);
    EXPECT_TRUE(s->boolOrInitial(Key::verifyromsButtonIsbad));
}

TEST(SettingsStore, TableHoldsEveryKeyOnceWithExactSpelling) {
    TempSettings s;
    const auto& t = s->initialValues();
    EXPECT_EQ(t.front().first.name(), QLatin1String("Launchgamesusing"));
    EXPECT_EQ(t.back().first.name(), QLatin1String("script_option"));
    QSet<QString> seen;
    for (const auto& kv : t) {
        // Looked up before it is inserted, so a key fails at its second appearance and the message
        // names it.
        EXPECT_FALSE(seen.contains(kv.first.toString())) << kv.first.toString().toStdString();
        seen.insert(kv.first.toString());
    }
    // Keys are built from raw text here, not taken from the Key constants, so a constant and the
    // table changing together cannot hide a new spelling.
    for (const char* k : {"Resolutionswitc", "Soundsmplerate", "Soundsmples", "Mousecontrolle", "Joystickcontrolle",
                          "Lightguncontrolle", "rowHeight", "fontSize"})
        EXPECT_TRUE(s->hasInitialValue(SettingsKey(k))) << k;
    // A key added to or taken from the table needs this number changed as well; the round trip
    // test below picks up new rows by itself.
    EXPECT_EQ(t.size(), 91u);
}

// A file the store wrote is read back under every key of the table, each
// with the value of its kind that was stored (none of them the initial one),
// and the file names each key by the key's own text.
TEST(SettingsStore, AStoredFileIsReadBackUnderEveryKey) {
    TempSettings s;
    QMap<QString, QVariant> stored;
    for (const auto& [key, initial] : s->initialValues()) {
        QVariant v;
        // The type of the initial value decides what is stored. A bool is flipped and a number
        // raised by 7, so an initial 3 becomes 10 and is kept as a double even where the initial
        // value is an integer.
        switch (initial.typeId()) {
        case QMetaType::Bool: v = !initial.toBool(); break;
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong: v = initial.toDouble() + 7; break;
        case QMetaType::QByteArray: v = QByteArray("\x01\x02" + key.toString().toUtf8()); break;
        default: v = QStringLiteral("stored %1").arg(key.toString()); break;
        }
        s->setValue(key, v);
        stored.insert(key.toString(), v);
    }
    ASSERT_TRUE(s->synchronize());

    FakePlatform fake;
    SettingsStore reread(s->fileName(), fake);
    // With the table installed a lost key would quietly read as its initial value, which the
    // flipped and raised values expose.
    reread.setInitialValues(s->initialValues());
    for (const auto& [key, initial] : s->initialValues()) {
        const QVariant want = stored.value(key.toString());
        EXPECT_TRUE(reread.contains(key)) << key.toString().toStdString();
        switch (initial.typeId()) {
        case QMetaType::Bool:
            EXPECT_EQ(reread.boolOrInitial(key), want.toBool()) << key.toString().toStdString();
            break;
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong:
            EXPECT_EQ(reread.realOrInitial(key), want.toDouble()) << key.toString().toStdString();
            break;
        case QMetaType::QByteArray:
            EXPECT_EQ(reread.storedData(key), want.toByteArray()) << key.toString().toStdString();
            break;
        default: EXPECT_EQ(reread.storedString(key), want.toString()) << key.toString().toStdString(); break;
        }
    }
    // Read with plain QSettings, past the store, to see the key names as they stand in the file.
    // Both lists are sorted because only their contents matter; an extra key fails as much as a
    // missing one.
    QSettings file(s->fileName(), QSettings::IniFormat);
    QStringList written = file.allKeys(), keys = stored.keys();
    written.sort();
    keys.sort();
    EXPECT_EQ(written, keys);
    EXPECT_TRUE(fake.logLines.isEmpty()) << fake.logLines.join('\n').toStdString();
}

TEST(SettingsStore, RevertTouchesOnlyTableKeysAndPersists) {
    FakePlatform fake;
    TempSettings s;
    s->setString(Key::executionPath, "/usr/games/mame");
    s->setString(Key::romsPath, "/roms");
    s->setString(Key::effectname, "scanlines");
    s->setFloat(Key::videodriver, 3.0);
    s->revertToInitialValues();
    s->synchronize();
    SettingsStore reread(s->fileName(), fake);
    EXPECT_EQ(reread.storedString(Key::executionPath), "/usr/games/mame");
    EXPECT_EQ(reread.storedString(Key::romsPath), "/roms");
    EXPECT_FALSE(reread.contains(Key::effectname));
    EXPECT_FALSE(reread.contains(Key::videodriver));
    EXPECT_EQ(s->stringOrInitial(Key::effectname), "none");
}

TEST(SettingsStore, ColoursOfBothKindsReadBackUnchanged) {
    FakePlatform fake;
    TempSettings s;
    const SettingsColor grey = SettingsColor::grey(0.7, 0.9);
    const SettingsColor rgb = SettingsColor::rgb(0.76, 0.86, 1.0, 0.9);
    s->setColor(Key::textColor, grey);
    s->setColor(Key::tableViewTextColor3, rgb);
    s->synchronize();
    SettingsStore reread(s->fileName(), fake);
    EXPECT_EQ(*reread.storedColor(Key::textColor), grey);
    EXPECT_EQ(*reread.storedColor(Key::tableViewTextColor3), rgb);
    EXPECT_EQ(reread.storedColor(Key::textColor)->kind, SettingsColor::Kind::Grey);
    EXPECT_FALSE(SettingsColor::unarchive("garbage").has_value());
    EXPECT_FALSE(SettingsColor::unarchive("VorlaneColor grey 2 1").has_value());
}

// Gives each test a roms folder with one set as a zip and one as a folder, and leaves a third
// name, "absent", with neither. The check button is not stored at the start.
class ColorTransformerTest : public ::testing::Test {
protected:
    TempSettings s;
    QTemporaryDir roms;
    void SetUp() override {
        test::writeFile(roms.filePath("zipped.zip"), "PK");
        QDir(roms.path()).mkdir("unpacked");
        s->setString(Key::romsPath, roms.path());
    }
    QColor colour(const char* set) { return *ColorTransformer(*s).transformedValue(set); }
};

TEST_F(ColorTransformerTest, CheckOffMakesEveryRowNormal) {
    const QColor normal = toQColor(SettingsColor::grey(1.0, 1.0));  // the reader's fallback
    for (const char* set : {"zipped", "unpacked", "absent"}) EXPECT_EQ(colour(set), normal) << set;
}

TEST_F(ColorTransformerTest, CheckOnColoursByPresence) {
    s->setBool(Key::romsPathCheckButton, true);
    s->setColor(Key::tableViewTextColor, SettingsColor::grey(0.5, 1.0));
    EXPECT_EQ(colour("zipped"), toQColor(SettingsColor::grey(0.5, 1.0)));
    EXPECT_EQ(colour("unpacked"), toQColor(SettingsColor::rgb(0.78, 0.88, 1.0, 0.9)));
    // Only the zipped colour was stored above; the other two expected values are the ones the
    // transformer uses when nothing is stored for them.
    EXPECT_EQ(colour("absent"), toQColor(SettingsColor::grey(1.0, 0.4)));
    s->remove(Key::romsPath);
    EXPECT_EQ(colour("zipped"), toQColor(SettingsColor::grey(1.0, 0.4)));
    // A null set name yields no colour at all, unlike an unknown name, which gets the absent
    // colour.
    EXPECT_FALSE(ColorTransformer(*s).transformedValue(QString()).has_value());
}

TEST(SettingsBinding, TypingInTheMiddleOfATextFieldKeepsTheCursorThere) {
    TempSettings s;
    QLineEdit edit;
    bindLineEdit(&edit, *s, Key::romsPath);
    edit.setText("/tmp/roms");
    edit.setCursorPosition(4);
    for (const char* key : {"X", "Y"}) {  // each key stores the text, which comes back to the field
        // The key code is 0 because the line edit inserts the text the event carries. sendEvent
        // returns only once the field has handled it, so no event loop is needed.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QCoreApplication::sendEvent(&edit, &press);
    }
    EXPECT_EQ(edit.text().toStdString(), "/tmpXY/roms");
    EXPECT_EQ(s->storedString(Key::romsPath).toStdString(), "/tmpXY/roms");
    EXPECT_EQ(edit.cursorPosition(), 6);
}

TEST(SettingsBinding, NumberFieldEditsInProgressAreNeitherStoredNorRewritten) {
    TempSettings s;
    QLineEdit edit;
    bindLineEdit(&edit, *s, Key::displayframeskip, true);
    s->setFloat(Key::displayframeskip, 1.0);
    ASSERT_EQ(edit.text(), "1");
    auto type = [&](const QString& keys) {
        for (QChar k : keys) {
            QKeyEvent press(QEvent::KeyPress, k == u'\b' ? Qt::Key_Backspace : 0, Qt::NoModifier,
                            k == u'\b' ? QString() : QString(k));
            QCoreApplication::sendEvent(&edit, &press);
        }
    };
    struct Case {
        const char* keys;
        const char* text;
        double stored;
    };
    // Each case goes on from the text before it. Typing "2.5" into the emptied field stores 2
    // first and 2.5 last; were the empty text stored as 0 and shown again, the digits would follow
    // a "0".
    const Case cases[] = {
        {"\b", "", 1.0},        // emptied: an edit in progress, the old value stays stored
        {"2.5", "2.5", 2.5},    // not "02.5"
        {"\b\b\b-", "-", 2.0},  // "-" does not parse yet
        {"5", "-5", -5.0},      // not "0-5"
    };
    for (const Case& c : cases) {
        type(QString::fromLatin1(c.keys));
        EXPECT_EQ(edit.text().toStdString(), c.text) << c.keys;
        EXPECT_DOUBLE_EQ(s->realOrInitial(Key::displayframeskip), c.stored) << c.keys;
    }
    // A change from elsewhere still shows.
    s->setFloat(Key::displayframeskip, 3.0);
    EXPECT_EQ(edit.text(), "3");
    // Leaving a field that does not parse shows the stored value again.
    edit.selectAll();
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
    bindCheckBox(&box, *s, Key::keepaspect);
    // The number in the store is the row index: the initial 3 selects "d", and 9 has no row among
    // five.
    bindComboBox(&combo, *s, Key::soundsmplerate);
    bindLineEdit(&edit, *s, Key::effectname);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(combo.currentIndex(), 3);
    EXPECT_EQ(edit.text(), "none");

    box.click();
    EXPECT_TRUE(s->contains(Key::keepaspect));
    EXPECT_FALSE(s->storedBool(Key::keepaspect));
    s->setFloat(Key::soundsmplerate, 9.0);  // out of range: nothing selected
    EXPECT_EQ(combo.currentIndex(), -1);
    s->setString(Key::effectname, "crt");
    EXPECT_EQ(edit.text(), "crt");

    // Nothing touches the widgets here; the change in the store alone has to bring all three back
    // to their initial values.
    s->revertToInitialValues();
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(combo.currentIndex(), 3);
    EXPECT_EQ(edit.text(), "none");
}

// --- damaged, unreadable and implausible settings files ----------------------

namespace {

// A settings file as the store writes it: every kind of value.
QByteArray goodSettingsFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("good.conf");
    {
        // The platform is declared first and so is destroyed after the store. Both are gone at the
        // end of the inner block, before the file is read, and the bytes are taken before the
        // temporary folder is deleted on return.
        FakePlatform fake;
        SettingsStore s(path, fake);
        installInitialValues(s);
        s.setFloat(Key::language, 0);
        s.setFloat(Key::fontSize, 13.5);
        s.setBool(Key::keepaspect, false);
        s.setInteger(Key::favoriteTable, 3);
        // Commas, quotes, semicolons, equals signs and backslashes have meaning in an INI file, so
        // this path comes back whole only if it is escaped.
        s.setString(Key::executionPath, "/opt/mame, \"quoted\"; =odd \\ path @home");
        // QSettings marks typed values with a leading @, as in @ByteArray(, so a string that
        // begins with one must be escaped. The rest tries letters outside ASCII.
        s.setString(Key::effectname, "@leading at and caf\u00e9 \u30d1\u30c3\u30af");
        s.setString(Key::mainWindow, "{{10, 20}, {800, 600}}");
        s.setColor(Key::windowColor, SettingsColor::rgb(0.1, 0.2, 0.3, 0.4));
        // The part before the slash becomes a section of its own, and the outer spaces survive
        // only inside quotes.
        s.setValue(SettingsKey("Other/nested key"), QStringLiteral(" spaced "));
        s.synchronize();
    }
    return test::readFile(path);
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

TEST(SettingsFile, WhatTheStoreWritesReadsBackWithoutComplaint) {
    FakePlatform fake;
    QTemporaryDir dir;
    const QString path = test::writeFile(dir.filePath("Vorlane.conf"), goodSettingsFile());
    SettingsStore s(path, fake);
    installInitialValues(s);
    EXPECT_EQ(s.loadProblem(), "");
    EXPECT_TRUE(s.writesToFile());
    EXPECT_EQ(s.indexOrInitial(Key::language), 0);
    EXPECT_EQ(s.realOrInitial(Key::fontSize), 13.5);
    EXPECT_FALSE(s.boolOrInitial(Key::keepaspect));
    EXPECT_EQ(s.storedString(Key::executionPath), "/opt/mame, \"quoted\"; =odd \\ path @home");
    EXPECT_EQ(s.storedString(Key::effectname), "@leading at and caf\u00e9 \u30d1\u30c3\u30af");
    EXPECT_EQ(s.storedString(SettingsKey("Other/nested key")), " spaced ");
    ASSERT_TRUE(s.storedColor(Key::windowColor).has_value());
    EXPECT_EQ(*s.storedColor(Key::windowColor), SettingsColor::rgb(0.1, 0.2, 0.3, 0.4));
    // One entry, hidden ones included, means that no damaged copy and no work file was left beside
    // a good file.
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"Vorlane.conf"});
}

TEST(SettingsFile, ADamagedFileIsKeptAsideBeforeAnythingIsWritten) {
    FakePlatform fake;
    const QByteArray good = goodSettingsFile();
    QByteArray random(4096, '\0');
    // A fixed seed gives the same bytes on each run. The product wraps at 32 bits and the top byte
    // is kept: 11 gives 3548745448, whose top byte is 0xd3.
    quint32 seed = 11;
    for (char& c : random) c = char((seed = seed * 1103515245u + 12345u) >> 24);
    QByteArray utf16;
    for (QChar c : QString::fromUtf8(good)) utf16.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    // The marker is 11 bytes long, so an offset of 20 ends the file nine bytes into the value,
    // with the closing bracket lost.
    const qsizetype inByteArray = good.indexOf("@ByteArray(") + 20;
    // Five bytes take in the newline and "font", so the file ends inside a key that has no equals
    // sign.
    const qsizetype inKey = good.indexOf("\nfontSize") + 5;
    // In the Latin-1 case the lone 0xe9 opens a longer UTF-8 sequence that the newline breaks. The
    // control bytes are valid UTF-8 and count as damage all the same.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"random bytes", random},
        {"UTF-16", utf16},
        {"cut in a colour", good.left(inByteArray)},
        {"cut in a key", good.left(inKey)},
        {"Latin-1 bytes", "[General]\nEffectname=caf\xe9\n"},
        {"control bytes", "[General]\nEffectname=a\x1b[2Jb\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case keeps the name with ".damaged" free; otherwise the second case would
        // get a numbered copy.
        QTemporaryDir dir;
        const QString path = test::writeFile(dir.filePath("Vorlane.conf"), c.bytes);
        SettingsStore s(path, fake);
        installInitialValues(s);
        EXPECT_TRUE(s.loadProblem().contains("was damaged")) << s.loadProblem().toStdString();
        EXPECT_TRUE(s.loadProblem().contains(path + ".damaged")) << s.loadProblem().toStdString();
        EXPECT_EQ(test::readFile(path + ".damaged"), c.bytes);
        // Nothing of the damaged file is taken for a setting.
        EXPECT_FALSE(s.contains(Key::language));
        EXPECT_FALSE(s.contains(Key::fontSize));
        s.setFloat(Key::fontSize, 14);
        s.synchronize();
        // No table is installed in this temporary store, so 14 can come only from the newly
        // written file.
        EXPECT_EQ(SettingsStore(path, fake).realOrInitial(Key::fontSize), 14);
        EXPECT_EQ(test::readFile(path + ".damaged"), c.bytes);
    }
    // An earlier damaged copy is not overwritten.
    QTemporaryDir dir;
    const QString path = test::writeFile(dir.filePath("Vorlane.conf"), random);
    test::writeFile(path + ".damaged", "the first one");
    // Constructing the store is enough to set the file aside. As ".damaged" is taken, the copy
    // gets ".damaged.2", and both contents must stay intact.
    SettingsStore s(path, fake);
    EXPECT_TRUE(s.loadProblem().contains(path + ".damaged.2"));
    EXPECT_EQ(test::readFile(path + ".damaged"), "the first one");
    EXPECT_EQ(test::readFile(path + ".damaged.2"), random);
}

TEST(SettingsFile, AFileThatCannotBeReadIsNeverWritten) {
    FakePlatform fake;
    QTemporaryDir dir;
    // A folder where the file should be (unreadable as a file for anyone).
    const QString folderPath = dir.filePath("folder.conf");
    ASSERT_TRUE(QDir().mkpath(folderPath + "/inside"));
    SettingsStore s(folderPath, fake);
    installInitialValues(s);
    EXPECT_TRUE(s.loadProblem().contains("no settings are saved")) << s.loadProblem().toStdString();
    EXPECT_FALSE(s.writesToFile());
    s.setString(Key::executionPath, "/usr/games/mame");
    s.synchronize();
    EXPECT_EQ(s.storedString(Key::executionPath), "/usr/games/mame");  // for this run
    EXPECT_TRUE(QFileInfo(folderPath).isDir());
    // Unlike a damaged file, what cannot be read is not set aside either: no second entry appears.
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"folder.conf"});
}

TEST(SettingsFile, AFileWithoutReadPermissionIsNeverWritten) {
    FakePlatform fake;
    if (::geteuid() == 0) GTEST_SKIP() << "a file without read permission is readable by root";
    QTemporaryDir dir;
    const QString path = test::writeFile(dir.filePath("Vorlane.conf"), "[General]\nExecutionPath=/mine\n");
    // Writing stays permitted while reading is not, so the system would let an overwrite pass and
    // only the store itself holds it back.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    SettingsStore locked(path, fake);
    EXPECT_TRUE(locked.loadProblem().contains("could not be read"));
    locked.setString(Key::executionPath, "/other");
    locked.synchronize();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(test::readFile(path), "[General]\nExecutionPath=/mine\n");
}

TEST(SettingsFile, ValuesThatCannotBeValidReadAsAbsentWithALogLine) {
    FakePlatform fake;
    QTemporaryDir dir;
    const QByteArray hugeFont(100 * 1024 * 1024 / 64, 'F');  // 1.6 MB
    const QByteArray hugeNumber(1024 * 1024, '9');
    const QString path = test::writeFile(dir.filePath("Vorlane.conf"),
                                         "[General]\nTablefontName=" + hugeFont + "\nfontSize=" + hugeNumber +
                                             "\nFavoritefontName=\"Sans,12\"\nrowHeight=20\n");
    SettingsStore s(path, fake);
    installInitialValues(s);
    // The file as a whole can be read, so there is no load problem; only the two oversized values
    // are dropped, and their neighbours still read normally.
    EXPECT_EQ(s.loadProblem(), "");
    EXPECT_FALSE(s.contains(Key::tablefontName));
    EXPECT_TRUE(s.storedString(Key::tablefontName).isNull());
    EXPECT_EQ(s.stringOrInitial(Key::tablefontName), s.initialValue(Key::tablefontName).toString());
    EXPECT_EQ(s.realOrInitial(Key::fontSize), 12.0);
    EXPECT_EQ(s.storedString(Key::favoritefontName), "Sans,12");
    EXPECT_EQ(s.realOrInitial(Key::rowHeight), 20.0);
    s.stringOrInitial(Key::tablefontName);  // logged once per key
    // tablefontName has been read more than once, yet there are two lines in all, one for each
    // oversized value. An assertion, because the next line takes element 0.
    ASSERT_EQ(fake.logLines.filter("cannot be valid").size(), 2) << fake.logLines.join('\n').toStdString();
    EXPECT_TRUE(fake.logLines.filter("cannot be valid")[0].contains(QLatin1String("TablefontName")));
    // A value written in this run is valid again.
    s.setString(Key::tablefontName, "Sans,13");
    EXPECT_EQ(s.storedString(Key::tablefontName), "Sans,13");
}

TEST(SettingsFile, TheProblemIsShownInAnAlertOrOnTheToolsErrorStream) {
    QTemporaryDir dir;
    // The length is given because the literal contains zero bytes, where a C string would end. The
    // first two bytes are the UTF-16 byte order mark.
    const QString path = test::writeFile(dir.filePath("Vorlane.conf"), QByteArray("\xff\xfe[\0G\0", 6));
    FakePlatform fake;
    SettingsStore s(path, fake);
    {
        reportSettingsLoadProblem(s, fake);
        ASSERT_EQ(fake.alerts.size(), 1);
        EXPECT_EQ(fake.alerts[0].message, "The settings could not be read.");
        EXPECT_EQ(fake.alerts[0].informative, s.loadProblem());
        QString text;
        QTextStream err(&text);
        // The second argument picks the overload: a platform gets an alert, a stream gets one line
        // with the tool's name in front. The alert count therefore stays at 1 afterwards.
        reportSettingsLoadProblem(s, err);
        EXPECT_EQ(text, "vorlane-tool: " + s.loadProblem() + "\n");
        EXPECT_EQ(fake.alerts.size(), 1);
    }
    // The tool says so on stderr and keeps the damaged file aside.
    QTemporaryDir config;
    const QByteArray damaged("\xff\xfeL\0a\0n\0", 8);
    const QString conf = test::writeFile(config.filePath("Vorlane/Vorlane.conf"), damaged);
    const test::ToolRun r = test::runToolProgram({"launch-args", "pong"}, config.path());
    EXPECT_TRUE(r.err.startsWith("vorlane-tool: The settings file " + conf + " was damaged")) << r.err.toStdString();
    EXPECT_EQ(test::readFile(conf + ".damaged"), damaged);
    // A settings file that cannot be read: said, and left alone.
    QTemporaryDir unreadableConfig;
    QDir().mkpath(unreadableConfig.filePath("Vorlane/Vorlane.conf"));
    const test::ToolRun unreadableRun = test::runToolProgram({"launch-args", "pong"}, unreadableConfig.path());
    EXPECT_TRUE(unreadableRun.err.contains("no settings are saved in this run")) << unreadableRun.err.toStdString();
    EXPECT_TRUE(QFileInfo(unreadableConfig.filePath("Vorlane/Vorlane.conf")).isDir());
}

TEST(SettingsFile, AFullDiskNeverCutsTheSettingsFile) {
    const QByteArray good = goodSettingsFile();
    // Nine combinations of free space and value length. A path of 20000 characters does not fit
    // even in the largest space of 8192 bytes, while one of 100 may.
    for (qint64 freeBytes : {qint64(0), qint64(4096), qint64(8192)}) {
        for (int size : {100, 6000, 20000}) {
            test::FullFileSystem fs(freeBytes);
            if (!fs.available()) GTEST_SKIP() << fs.skipReason().toStdString();
            // The good file goes in before the space is filled; the other way round there might be
            // no room for it.
            fs.putFile(QStringLiteral("Vorlane.conf"), good);
            fs.fill();
            {
                // The store is destroyed at the end of this block, so a write made on destruction
                // is covered by the check too.
                FakePlatform fake;
                SettingsStore s(fs.filePath(QStringLiteral("Vorlane.conf")), fake);
                installInitialValues(s);
                s.setString(Key::executionPath, QString(size, QLatin1Char('x')));
                s.synchronize();
            }
            // A cut file would be shorter than the good one or lack the full run of x, and so
            // fails both alternatives.
            const QByteArray now = test::readFile(fs.filePath(QStringLiteral("Vorlane.conf")));
            // The old file, or the whole new one.
            EXPECT_TRUE(now == good || (now.size() > good.size() && now.contains(QByteArray(size, 'x'))))
                << freeBytes << " free, " << size << ": " << now.size() << " bytes";
        }
    }
}
