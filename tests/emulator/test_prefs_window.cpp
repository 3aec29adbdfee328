// The preferences window: its eight pages, the controls named in its form
// (which other controllers reach through typed accessors), their item lists,
// and their bindings.

#include "emulator/command_line.h"
#include "emulator/preferences_window_controller.h"
#include "media/web_sites.h"
#include "settings/color_well.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace vorlane;
using namespace vorlane::test;

namespace {
// A control of the window by its object name in PreferencesWindow.ui.
template <typename T> T* control(const PreferencesWindowController& prefs, const char* name) {
    // findChild searches the whole tree below the window and gives null unless an object has both
    // this name and type T. The tests use the result without a check, so a name must be spelled
    // exactly as in the form, odd spellings such as "beemTextField" included.
    return prefs.window()->findChild<T*>(QLatin1String(name));
}
}  // namespace

// The object names of the pages double as the identifiers that showPage() takes, and their order
// gives the tab index: "ioport" is fifth in the list, so showing it makes index 4 current. An
// unknown identifier is answered with false.
TEST(PreferencesWindow, PagesCarryTheToolbarIdentifiers) {
    TempSettings settings;
    PreferencesWindowController prefs(*settings, platform());
    QTabWidget* tabs = control<QTabWidget>(prefs, "preferencesTab");
    const QStringList ids = {"general", "video", "effect", "av", "ioport", "misc", "support", "appearance"};
    // This has to stop the test on a mismatch, because widget(i) is null past the last page and
    // the loop below dereferences it.
    ASSERT_EQ(tabs->count(), ids.size());
    for (int i = 0; i < ids.size(); ++i) EXPECT_EQ(tabs->widget(i)->objectName(), ids[i]);
    EXPECT_TRUE(prefs.showPage(QStringLiteral("ioport")));
    EXPECT_EQ(tabs->currentIndex(), 4);
    EXPECT_FALSE(prefs.showPage(QStringLiteral("nowhere")));
}

// The lookups go by type as well as by name, so a control that keeps its name but changes its
// class fails here too. Each expectation prints the name it looked for, since the loops would
// otherwise not tell which one is gone.
TEST(PreferencesWindow, EveryNamedControlExists) {
    TempSettings settings;
    PreferencesWindowController prefs(*settings, platform());
    const char* combos[] = {
        "launchusingPop",  "displaymodePop", "devicevideoPop",  "scalingPop",   "displayframePop",
        "displayrotation", "displayflipPop", "scalemodeArgPop", "scalemodePop", "soundsampleratePop",
        "errorlogPop",     "commandPop",     "exportPop",       "biosPop",      "recordfilePop",
        "screenfolderPop", "infositePop",    "snapdownsitePop"};
    for (const char* n : combos) EXPECT_NE(prefs.window()->findChild<QComboBox*>(QString::fromLatin1(n)), nullptr) << n;
    const char* fields[] = {
        "exeTextField",      "osxTextField",         "appTextField",          "romsTextField",
        "snapTextField",     "titlesnapTextField",   "flyerTextField",        "historyTextField",
        "mameinfoTextField", "effectTextField",      "textfildPlayback",      "beemTextField",
        "flickerTextField",  "soundvolumetextField", "soundlatencytextField", "wavnameTextField",
        "mngnameTextField",  "avinameTextField",     "fontSizeTextField",     "urlTextField",
        "rominfoTextField",  "snapdownTextField",    "titlesdownTextField",   "flyersdownTextField"};
    for (const char* n : fields) EXPECT_NE(prefs.window()->findChild<QLineEdit*>(QString::fromLatin1(n)), nullptr) << n;
    const char* boxes[] = {"checkboxRompath",    "checkboxMaximize",  "checkboxAspect",      "checkboxStretch",
                           "checkboxResolution", "checkboxWaitvsync", "checkboxMultithread", "checkboxBilinear",
                           "checkboxEffect",     "checkboxArtwork",   "checkboxBackdrops",   "checkboxOverlays",
                           "checkboxBezels",     "checkboxAntialias", "checkboxSoundoutput", "checkboxSoundsamples",
                           "checkMovierecord",   "checkboxMouse",     "checkboxJoystick",    "checkboxLightgun",
                           "checkboxOffscreen",  "checkboxSteadykey", "checkBoxReplay",      "checkboxCheat",
                           "checkboxGameinfo",   "checkboxAutosave",  "checkboxSuppress"};
    for (const char* n : boxes) EXPECT_NE(prefs.window()->findChild<QCheckBox*>(QString::fromLatin1(n)), nullptr) << n;
    const char* buttons[] = {"buttonexe",   "buttonosx",    "buttonapp",     "buttonroms",     "buttonsnap",
                             "buttontitle", "buttonflayer", "buttonhistory", "buttonmameinfo", "buttonviso",
                             "buttonvisr",  "buttonvsdown", "returnButton",  "exportButton",   "defaultButton"};
    for (const char* n : buttons)
        EXPECT_NE(prefs.window()->findChild<QPushButton*>(QString::fromLatin1(n)), nullptr) << n;
    const char* wells[] = {"windowColorWell",  "textColorWell",      "tabletextColorWell", "tabletextColorWell2",
                           "logtextColorWell", "logwindowColorWell", "backgroundColorWell"};
    for (const char* n : wells) EXPECT_NE(prefs.window()->findChild<ColorWell*>(QString::fromLatin1(n)), nullptr) << n;
    // A button group is no widget, but it is a QObject in the window's tree, so findChild reaches
    // it in the same way as the controls.
    EXPECT_NE(prefs.window()->findChild<QButtonGroup*>(QStringLiteral("recordMatrix")), nullptr);
    EXPECT_NE(prefs.window()->findChild<QButtonGroup*>(QStringLiteral("replayMatrix")), nullptr);
}

// Nothing is written to the settings before the window is built, so the values checked here are
// the ones shown for a setting the user never touched. A change to an initial value or to the
// order of a list shows up here.
TEST(PreferencesWindow, PopUpsHoldTheirItemCountsAndShowTheInitialChoices) {
    TempSettings settings;
    PreferencesWindowController prefs(*settings, platform());
    const QList<QPair<QComboBox*, int>> counts = {
        {control<QComboBox>(prefs, "launchusingPop"), 3},  {control<QComboBox>(prefs, "displayframePop"), 12},
        {control<QComboBox>(prefs, "displayrotation"), 4}, {control<QComboBox>(prefs, "displayflipPop"), 4},
        {control<QComboBox>(prefs, "errorlogPop"), 7},     {control<QComboBox>(prefs, "recordfilePop"), 3},
        {control<QComboBox>(prefs, "commandPop"), 21},     {control<QComboBox>(prefs, "exportPop"), 12},
        {control<QComboBox>(prefs, "screenfolderPop"), 3}};
    for (const auto& [pop, n] : counts) EXPECT_EQ(pop->count(), n) << pop->objectName().toStdString();
    EXPECT_EQ(control<QComboBox>(prefs, "devicevideoPop")->currentIndex(), 1);
    // Compares the shown text with the shared driver list, so the pop-up must keep the order of
    // that list. value(1) gives an empty string for a list that is too short, which fails the
    // check instead of stopping the program.
    EXPECT_EQ(control<QComboBox>(prefs, "devicevideoPop")->currentText(), videoDriverItems().value(1));
    EXPECT_EQ(control<QComboBox>(prefs, "soundsampleratePop")->currentIndex(), 3);
    EXPECT_EQ(control<QComboBox>(prefs, "displayrotation")->currentIndex(), 1);
    EXPECT_EQ(control<QLineEdit>(prefs, "effectTextField")->text(), QStringLiteral("none"));
    EXPECT_TRUE(control<QCheckBox>(prefs, "checkboxAspect")->isChecked());
    // checkedId() is -1 when no button of the group is checked, so 0 means that the button with id
    // 0 is on from the start.
    EXPECT_EQ(control<QButtonGroup>(prefs, "recordMatrix")->checkedId(), 0);
    // Pins one position in the list of 21 commands: inserting or removing an item before
    // "-listxml" moves it away from index 7.
    EXPECT_EQ(control<QComboBox>(prefs, "commandPop")->itemText(7), QStringLiteral("-listxml"));
}

// Checks both directions of the bindings on one open window: a control writes its setting without
// an OK or Apply step, and a write to the settings shows in the control. The steps build on each
// other, as the reset at the end is checked against values set earlier.
TEST(PreferencesWindow, ControlsStoreAtOnceAndFollowTheStore) {
    TempSettings settings;
    PreferencesWindowController prefs(*settings, platform());
    control<QComboBox>(prefs, "displayframePop")->setCurrentIndex(4);
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // test emits it by hand to complete the pick.
    emit control<QComboBox>(prefs, "displayframePop")->activated(4);
    // A pop-up's choice is stored as a number equal to its item index, so item 4 reads back as
    // 4.0. Small whole numbers are exact in floating point, which makes the plain comparison
    // reliable.
    EXPECT_EQ(settings->storedFloat(Key::displayframeskip), 4.0);
    // Fetched by the base class of all Qt buttons, so the lookup does not depend on the kind of
    // button used. Its click stores 1 for the whole group under a single key.
    control<QAbstractButton>(prefs, "replayPlayback")->click();
    EXPECT_EQ(settings->storedFloat(Key::replaymatrix), 1.0);
    control<QCheckBox>(prefs, "checkboxCheat")->click();
    EXPECT_TRUE(settings->storedBool(Key::cheatsystem));
    settings->setString(Key::romsPath, QStringLiteral("/roms"));
    EXPECT_EQ(control<QLineEdit>(prefs, "romsTextField")->text(), QStringLiteral("/roms"));
    // Maximize has a third, mixed state of its own.
    control<QCheckBox>(prefs, "checkboxMaximize")->setCheckState(Qt::PartiallyChecked);
    // The mixed state has to survive two ways of reading it: straight from the stored value, and
    // through the option snapshot. Both must give the same state.
    EXPECT_EQ(maximizeStateFromValue(settings->valueOrInitial(Key::maximize)), int(MaximizeMixed));
    EXPECT_EQ(OptionSnapshot::fromSettings(*settings).maximize, int(MaximizeMixed));
    // The window stays open during the reset, so its controls have to follow it: the check box
    // goes from mixed back to unchecked and the pop-up from item 4 to item 0.
    settings->revertToInitialValues();
    EXPECT_EQ(control<QCheckBox>(prefs, "checkboxMaximize")->checkState(), Qt::Unchecked);
    EXPECT_EQ(control<QComboBox>(prefs, "displayframePop")->currentIndex(), 0);
    EXPECT_EQ(control<QLineEdit>(prefs, "romsTextField")->text(), QStringLiteral("/roms"));  // paths survive a reset
}

// The text is typed one key at a time because the field passes through unfinished numbers on the
// way. If it tidied "1." to "1" while typing, the next keys would give "12" and then "125" instead
// of "1.25".
TEST(PreferencesWindow, NumberFieldsTakeTypedDecimals) {
    TempSettings settings;
    PreferencesWindowController prefs(*settings, platform());
    QLineEdit* beam = control<QLineEdit>(prefs, "beemTextField");
    // With everything selected, the first key replaces the initial text instead of being inserted
    // into it.
    beam->selectAll();
    for (QChar c : QStringLiteral("1.25")) {
        // The key code is 0 and the character travels as the event's text, which is what a line
        // edit inserts. sendEvent() delivers at once and does not take ownership, so an event on
        // the stack is fine here.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(beam, &key);
    }
    EXPECT_EQ(beam->text(), QStringLiteral("1.25"));
    EXPECT_EQ(settings->storedFloat(Key::displaybeam), 1.25);
}

TEST(PreferencesWindow, NumberFieldsRefuseInfinityAndNotANumber) {
    // They parse as numbers but the emulator takes none of them
    // ("-beam_width_min inf"): never stored, and leaving the field shows the
    // stored value again, as for any text that is no number.
    TempSettings settings;
    PreferencesWindowController prefs(*settings, platform());
    QLineEdit* beam = control<QLineEdit>(prefs, "beemTextField");
    // A known number is stored first, so that both a stored infinity and a lost value would be
    // noticed. Each round ends with the field showing 1.5 again, which gives the next one the same
    // start.
    settings->setFloat(Key::displaybeam, 1.5);
    for (const char* typed : {"inf", "-inf", "nan", "INF", "+Inf"}) {
        SCOPED_TRACE(typed);
        beam->setFocus();
        beam->selectAll();
        for (QChar c : QString::fromLatin1(typed)) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(beam, &key);
        }
        // The field lets the letters in while they are typed; the refusal shows only in the stored
        // value, which is still 1.5, and in the text put back when editing ends.
        EXPECT_EQ(beam->text(), QString::fromLatin1(typed));
        EXPECT_EQ(settings->storedFloat(Key::displaybeam), 1.5);
        // Emitted by hand in place of pressing Return or leaving the field, so the check does not
        // depend on the window having the keyboard focus.
        emit beam->editingFinished();
        EXPECT_EQ(beam->text(), QStringLiteral("1.5"));
    }
}

TEST(PreferencesWindow, FontStyleSampleNamesTheTableFace) {
    TempSettings settings;
    PreferencesWindowController prefs(*settings, platform());
    auto* sample = prefs.window()->findChild<QLabel*>(QStringLiteral("fontStyleSample"));
    ASSERT_NE(sample, nullptr);
    // The initial face, bold of the generic "Sans Serif", by the real name
    // and style of the face it resolves to.
    const QString initial = sample->text();
    // The family name is what remains after cutting the five characters of " Bold", so "Some Face
    // Bold" would give "Some Face". The ending must be confirmed first, as chopped() may not be
    // asked for more characters than the string has.
    ASSERT_TRUE(initial.endsWith(QStringLiteral(" Bold"))) << initial.toStdString();
    const QString family = initial.chopped(5);
    // "Sans Serif" is only an alias. The label must give the family it stands for on this machine,
    // which is why the name is looked up among the installed families and not compared with a
    // fixed one.
    EXPECT_NE(family, QStringLiteral("Sans Serif"));
    EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    QFont face(QStringLiteral("DejaVu Serif"));
    face.setPointSizeF(30);
    // The setting holds the whole font as the text made by QFont::toString(), size included. The
    // sample follows the write at once and takes over the family, but not the 30 points.
    settings->setString(Key::tablefontName, face.toString());
    EXPECT_TRUE(sample->text().startsWith(QStringLiteral("DejaVu Serif"))) << sample->text().toStdString();
    EXPECT_EQ(sample->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_NE(sample->font().pointSizeF(), 30.0);  // shown at the window's size
}

// The fields of the two emulator builds for macOS are on the General page
// under a section of their own, closed until a macOS build is chosen or one
// of its fields holds a value; the launch-using pop-up keeps its three items.
TEST(PreferencesWindow, MacosBuildsAreGroupedInASectionOpenedWhenUsed) {
    // Each case writes one setting before the window is built, and `open` tells whether the
    // section then starts open. The value is a QVariant because the paths and identifiers are
    // strings while the launch choice is a number.
    struct Case {
        const char* what;
        SettingsKey key;
        QVariant value;
        bool open;
    };
    // The first case does store a value, but for a field outside the section, so it shows that not
    // just any filled path opens it. The others take each trigger on its own: the two macOS launch
    // choices, the two applications and the identifier.
    const Case cases[] = {
        {"nothing set", Key::executionPath, QStringLiteral("/usr/games/mame"), false},
        {"MAME OS X chosen", Key::launchgamesusing, 1.0, true},
        {"MacMAME chosen", Key::launchgamesusing, 2.0, true},
        {"a MAME OS X application", Key::mameosxPath, QStringLiteral("/Applications/MAME OS X.app"), true},
        {"a MAME OS X identifier", Key::mameosxIdentifier, QStringLiteral("org.example.mameosx"), true},
        {"a MacMAME application", Key::applicationPath, QStringLiteral("/Applications/MacMAME.app"), true},
    };
    // The labels and the select buttons are listed with the fields, as they have to disappear
    // along with them when the section is closed.
    const char* macosFields[] = {"osxTextField", "buttonosx",         "mameosxIdentifierTextField", "appTextField",
                                 "buttonapp",    "osxTextFieldLabel", "appTextFieldLabel"};
    for (const Case& c : cases) {
        // Every case needs settings of its own: a macOS path left over from one case would open
        // the section in the next and hide a missing trigger.
        TempSettings settings;
        settings->setValue(c.key, c.value);
        PreferencesWindowController prefs(*settings, platform());
        QWidget* general = control<QWidget>(prefs, "general");
        QToolButton* section = prefs.macosBuildsSection();
        ASSERT_TRUE(section) << c.what;
        EXPECT_EQ(section->text(), QStringLiteral("Emulator builds for macOS"));
        // isVisibleTo() asks whether the widget would be seen if the page were shown. The window
        // is never shown in this test, so isVisible() would be false for every control, open
        // section or not.
        EXPECT_TRUE(section->isVisibleTo(general));
        EXPECT_EQ(section->isChecked(), c.open) << c.what;
        for (const char* name : macosFields)
            EXPECT_EQ(control<QWidget>(prefs, name)->isVisibleTo(general), c.open) << c.what << ": " << name;
        EXPECT_TRUE(control<QWidget>(prefs, "exeTextField")->isVisibleTo(general));
        EXPECT_TRUE(control<QWidget>(prefs, "romsTextField")->isVisibleTo(general));
        EXPECT_EQ(control<QComboBox>(prefs, "launchusingPop")->count(), 3);
        // The user opens and closes it; choosing a macOS build opens it.
        section->click();
        EXPECT_EQ(control<QWidget>(prefs, "osxTextField")->isVisibleTo(general), !c.open) << c.what;
        // Closes the section if the click above has just opened it, as in the "nothing set" case.
        // The next step can only prove that a choice opens the section when it starts out closed.
        if (section->isChecked()) section->click();
        QComboBox* launchUsing = control<QComboBox>(prefs, "launchusingPop");
        // Has to move to a different item, as setting the current index again emits no signal.
        // Item 2 goes to 1 and any other goes to 2, so the choice always ends on one of the two
        // macOS builds. No activated() is emitted here: the change of index alone must open the
        // section.
        launchUsing->setCurrentIndex(launchUsing->currentIndex() == 2 ? 1 : 2);
        EXPECT_TRUE(section->isChecked()) << c.what;
        EXPECT_TRUE(control<QWidget>(prefs, "appTextField")->isVisibleTo(general)) << c.what;
    }
}

namespace {
// Chooses item `i` of a pop-up as a click does.
void choose(QComboBox* pop, int i) {
    // The index is set before the signal, so that a slot reading currentIndex() already sees the
    // new choice. setCurrentIndex() by itself never emits activated().
    pop->setCurrentIndex(i);
    emit pop->activated(i);
}
}  // namespace

// The information site's own-template field: the chosen site's template,
// read-only, or for "Other site" the stored template to edit.
TEST(PreferencesWindow, InformationSiteFieldShowsTheSiteOrTheOwnTemplate) {
    TempSettings settings;
    // An own template is stored although the initial choice is another site, so the test can tell
    // that it stays hidden until "Other site" is chosen and is still there afterwards.
    settings->setString(Key::visitedRomPath, QStringLiteral("https://own.example/{$gamename}"));
    PreferencesWindowController prefs(*settings, platform());
    QComboBox* pop = control<QComboBox>(prefs, "infositePop");
    QLineEdit* own = control<QLineEdit>(prefs, "rominfoTextField");
    ASSERT_EQ(pop->count(), kInfositeCount);
    EXPECT_EQ(pop->currentIndex(), 4);  // the initial choice
    auto* model = qobject_cast<QStandardItemModel*>(pop->model());
    ASSERT_TRUE(model);
    // The separator is an item of the model like the rest, so it takes up an index and the sites
    // after it are counted past it. Code that maps indexes to sites has to allow for that.
    EXPECT_FALSE(model->item(kInfositeSeparator)->isEnabled());  // cannot be chosen
    EXPECT_FALSE(own->isEnabled());
    // The item list and the pop-up share their indexes, so the text expected for choice 4 is entry
    // 4 of the list.
    EXPECT_EQ(own->text(), informationSiteItems()[4]);

    choose(pop, kInfositeOther);
    EXPECT_EQ(settings->indexOrInitial(Key::rominfosite), kInfositeOther);
    EXPECT_TRUE(own->isEnabled());
    EXPECT_EQ(own->text(), QStringLiteral("https://own.example/{$gamename}"));
    // One field serves both for display and for editing, so switching away from "Other site"
    // replaces its text. If that replacement were stored like typed text, the user's own template
    // would be lost.
    choose(pop, 0);
    EXPECT_EQ(own->text(), informationSiteItems()[0]);
    // The shown site never becomes the stored own template.
    EXPECT_EQ(settings->storedString(Key::visitedRomPath), QStringLiteral("https://own.example/{$gamename}"));
}

// Here the choice comes from the settings and no item is picked, so the window has to enable and
// fill the fields while it is being built, without waiting for a signal from the pop-ups.
TEST(PreferencesWindow, StartUpWithOtherSiteStoredForBothSiteLists) {
    TempSettings settings;
    settings->setFloat(Key::rominfosite, kInfositeOther);
    settings->setFloat(Key::snapdownsite, kDownloadsiteOther);
    settings->setString(Key::visitedRomPath, QStringLiteral("own info"));
    settings->setString(Key::snapdownloadPath, QStringLiteral("own snaps"));
    settings->setString(Key::flyersdownloadPath, QStringLiteral("own flyers"));
    PreferencesWindowController prefs(*settings, platform());
    EXPECT_TRUE(control<QLineEdit>(prefs, "rominfoTextField")->isEnabled());
    EXPECT_EQ(control<QLineEdit>(prefs, "rominfoTextField")->text(), QStringLiteral("own info"));
    for (const char* f : {"snapdownTextField", "titlesdownTextField", "flyersdownTextField"})
        EXPECT_TRUE(control<QLineEdit>(prefs, f)->isEnabled()) << f;
    EXPECT_EQ(control<QLineEdit>(prefs, "snapdownTextField")->text(), QStringLiteral("own snaps"));
    // No title template was stored. The field stays empty instead of borrowing a built-in
    // template, so the user can see that there is none.
    EXPECT_EQ(control<QLineEdit>(prefs, "titlesdownTextField")->text(), QString());
    EXPECT_EQ(control<QLineEdit>(prefs, "flyersdownTextField")->text(), QStringLiteral("own flyers"));
}

TEST(PreferencesWindow, DownloadSiteSwitchingReplacesAndRestoresTheFields) {
    TempSettings settings;
    settings->setString(Key::snapdownloadPath, QStringLiteral("http://mine/{$gamename}"));
    PreferencesWindowController prefs(*settings, platform());
    QComboBox* pop = control<QComboBox>(prefs, "snapdownsitePop");
    QLineEdit* snaps = control<QLineEdit>(prefs, "snapdownTextField");
    QLineEdit* titles = control<QLineEdit>(prefs, "titlesdownTextField");
    QLineEdit* flyers = control<QLineEdit>(prefs, "flyersdownTextField");
    ASSERT_EQ(pop->count(), kDownloadsiteCount);
    EXPECT_EQ(pop->currentIndex(), 0);
    // Filled through the pointer and used again for each site below. The expected texts come from
    // the same function as the built-in templates, so the test holds no site address that could go
    // out of date.
    DownloadTemplates builtIn;
    builtInDownloadTemplates(0, *settings, &builtIn);
    EXPECT_EQ(snaps->text(), builtIn.snapshot);
    EXPECT_FALSE(snaps->isEnabled());

    choose(pop, kDownloadsiteOther);
    EXPECT_EQ(snaps->text(), QStringLiteral("http://mine/{$gamename}"));
    EXPECT_TRUE(titles->isEnabled());
    // Typing into an enabled field stores it.
    titles->setFocus();
    // The keys are added to what the field holds. No title template has been stored so far, so it
    // is empty and the typed text is the whole value.
    QTest::keyClicks(titles, QStringLiteral("http://t/{$gamename}"));
    EXPECT_EQ(settings->storedString(Key::titlessdownloadPath), QStringLiteral("http://t/{$gamename}"));

    choose(pop, 1);
    builtInDownloadTemplates(1, *settings, &builtIn);
    EXPECT_EQ(titles->text(), builtIn.titleScreen);
    EXPECT_FALSE(flyers->isEnabled());
    // The built-in templates never reach the user's own settings.
    EXPECT_EQ(settings->storedString(Key::snapdownloadPath), QStringLiteral("http://mine/{$gamename}"));

    // The full round trip: the template typed above was covered by the one of site 1 and now comes
    // back from the settings, since the field itself no longer held it.
    choose(pop, kDownloadsiteOther);
    EXPECT_EQ(titles->text(), QStringLiteral("http://t/{$gamename}"));

    // A write from elsewhere moves the pop-up; the fields follow.
    settings->setFloat(Key::snapdownsite, 0);
    // Lets any work that the write has queued run before the pop-up and the fields are checked.
    QCoreApplication::processEvents();
    builtInDownloadTemplates(0, *settings, &builtIn);
    EXPECT_EQ(pop->currentIndex(), 0);
    EXPECT_EQ(titles->text(), builtIn.titleScreen);
    EXPECT_FALSE(titles->isEnabled());
}

// The buttons for other controllers' commands ask for them by signal.
TEST(PreferencesWindow, ButtonsAskForTheirCommands) {
    TempSettings settings;
    PreferencesWindowController prefs(*settings, platform());
    // A spy records only from the moment it is made, so each has to exist before the clicks it
    // counts.
    QSignalSpy page(&prefs, &PreferencesWindowController::webPageRequested);
    QSignalSpy site(&prefs, &PreferencesWindowController::informationSiteRequested);
    control<QPushButton>(prefs, "buttonviso")->click();
    QTest::keyClick(control<QLineEdit>(prefs, "urlTextField"), Qt::Key_Return);
    control<QPushButton>(prefs, "buttonvisr")->click();
    // Three actions were made, two clicks and a Return in the address field. Together they must
    // give two page requests and one information site request; the counts do not tell which action
    // gave which.
    EXPECT_EQ(page.count(), 2);
    EXPECT_EQ(site.count(), 1);

    QSignalSpy shown(&prefs, &PreferencesWindowController::showInFileManagerRequested);
    for (const char* button : {"openExefileButton", "openROMfolderButton", "openSnapfolderButton"})
        control<QPushButton>(prefs, button)->click();
    // The entries are read by index below, so a missing signal must end the test here. They are in
    // the order of the clicks, which ties each button to its own path.
    ASSERT_EQ(shown.count(), 3);
    EXPECT_EQ(shown[0][0].value<ShownPath>(), ShownPath::Program);
    EXPECT_EQ(shown[1][0].value<ShownPath>(), ShownPath::Rom);
    EXPECT_EQ(shown[2][0].value<ShownPath>(), ShownPath::Picture);
    QSignalSpy run(&prefs, &PreferencesWindowController::runCommandRequested);
    QSignalSpy exported(&prefs, &PreferencesWindowController::exportRequested);
    QSignalSpy reset(&prefs, &PreferencesWindowController::resetRequested);
    control<QPushButton>(prefs, "returnButton")->click();
    control<QPushButton>(prefs, "exportButton")->click();
    control<QPushButton>(prefs, "defaultButton")->click();
    EXPECT_EQ(run.count(), 1);
    EXPECT_EQ(exported.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    // While an export runs its button is off.
    prefs.setExportRunning(true);
    EXPECT_FALSE(control<QPushButton>(prefs, "exportButton")->isEnabled());
    prefs.setExportRunning(false);
    EXPECT_TRUE(control<QPushButton>(prefs, "exportButton")->isEnabled());
}

// Every "Select" button asks for its path and stores it under its key; the
// field shows it; only the picture folders ask for the picture again; the
// two file names keep only the name and start beside the program.
TEST(PreferencesWindow, SelectButtonsStoreTheirPaths) {
    // `folder` says whether the panel offers folders or files, never both, and `pictures` whether
    // one pictureFoldersChanged signal is expected. A non-empty start folder also marks the
    // settings that keep a bare file name.
    struct Case {
        const char* button;
        const char* field;
        SettingsKey key;
        bool folder;
        bool pictures;
        const char* startSubfolder;  // "" = the panel's own start
    };
    const Case cases[] = {
        {"buttonexe", "exeTextField", Key::executionPath, false, false, ""},
        {"buttonosx", "osxTextField", Key::mameosxPath, false, false, ""},
        {"buttonapp", "appTextField", Key::applicationPath, false, false, ""},
        {"buttonroms", "romsTextField", Key::romsPath, true, false, ""},
        {"buttonsnap", "snapTextField", Key::snapPath, true, true, ""},
        {"buttontitle", "titlesnapTextField", Key::titlesnapPath, true, true, ""},
        {"buttonflayer", "flyerTextField", Key::gameflyersPath, true, true, ""},
        {"buttonhistory", "historyTextField", Key::historyPath, false, false, ""},
        {"buttonmameinfo", "mameinfoTextField", Key::mameinfoPath, false, false, ""},
        {"buttonplayback", "textfildPlayback", Key::playbackfilename, false, false, "inp"},
        {"buttoneffect", "effectTextField", Key::effectname, false, false, "artwork"},
    };
    TempSettings settings;
    // Has to exist before the windows are built, as they are handed platform(). Their open panels
    // are then recorded in the fake and answered from its list, so no real dialog appears.
    ScopedFakePlatform fake;
    settings->setString(Key::executionPath, QStringLiteral("/opt/mame/mame"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case gets a new window while the settings are shared by all. The recorded panels
        // are cleared as well, so entry 0 belongs to this click.
        PreferencesWindowController prefs(*settings, platform());
        QSignalSpy pictures(&prefs, &PreferencesWindowController::pictureFoldersChanged);
        fake->openPanels.clear();
        const QString chosen = QStringLiteral("/chosen/%1/pick.x").arg(QLatin1String(c.button));
        fake->openPanelAnswers = {{chosen}};
        control<QPushButton>(prefs, c.button)->click();
        ASSERT_EQ(fake->openPanels.size(), 1);
        const OpenPanelRequest& panel = fake->openPanels[0];
        EXPECT_EQ(panel.canChooseDirectories, c.folder);
        EXPECT_EQ(panel.canChooseFiles, !c.folder);
        const bool nameOnly = *c.startSubfolder != '\0';
        // For "buttonplayback" the program /opt/mame/mame gives the start folder /opt/mame/inp,
        // and the chosen /chosen/buttonplayback/pick.x is stored as "pick.x". The other buttons
        // pass no start folder and store the full path.
        EXPECT_EQ(panel.startFolder,
                  nameOnly ? QStringLiteral("/opt/mame/") + QLatin1String(c.startSubfolder) : QString());
        const QString stored = nameOnly ? QStringLiteral("pick.x") : chosen;
        EXPECT_EQ(settings->storedString(c.key), stored);
        EXPECT_EQ(control<QLineEdit>(prefs, c.field)->text(), stored);
        EXPECT_EQ(pictures.count(), c.pictures ? 1 : 0);
        // The executable stays where the file names start.
        settings->setString(Key::executionPath, QStringLiteral("/opt/mame/mame"));
    }
    // A cancelled panel changes nothing.
    PreferencesWindowController prefs(*settings, platform());
    // No new answer was given to the fake for this click. The value left is the one stored by the
    // "buttonroms" case, which a cancelled panel must not clear.
    control<QPushButton>(prefs, "buttonroms")->click();
    EXPECT_EQ(settings->storedString(Key::romsPath), QStringLiteral("/chosen/buttonroms/pick.x"));
}

// The category folder counts when it is chosen or when its typed text is
// finished, once per new folder.
TEST(PreferencesWindow, CategoryFolderIsReportedOncePerNewFolder) {
    TempSettings settings;
    ScopedFakePlatform fake;
    PreferencesWindowController prefs(*settings, platform());
    QSignalSpy changed(&prefs, &PreferencesWindowController::categoryFolderChanged);
    QLineEdit* field = control<QLineEdit>(prefs, "categoryTextField");
    EXPECT_FALSE(field->placeholderText().isEmpty());  // says what an empty field means
    fake->openPanelAnswers = {{QStringLiteral("/data/cats")}};
    control<QPushButton>(prefs, "buttoncategory")->click();
    // A folder chosen in the panel is complete, so it is reported at once, without waiting for the
    // field to finish editing.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings->storedString(Key::categoryFolder), QStringLiteral("/data/cats"));

    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("/other"));
    EXPECT_EQ(settings->storedString(Key::categoryFolder), QStringLiteral("/other"));
    // The typed text is stored as it grows, but not reported: on the way to "/other" the field
    // held "/o" and "/ot", and each would have counted as a new folder.
    EXPECT_EQ(changed.count(), 1);
    emit field->editingFinished();
    EXPECT_EQ(changed.count(), 2);
    emit field->editingFinished();  // nothing new
    EXPECT_EQ(changed.count(), 2);
}
