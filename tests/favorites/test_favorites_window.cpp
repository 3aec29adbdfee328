// The favorites window: loading with the stored selection, the selected
// entry's picture and information, language and appearance, adding and
// removing, launching, the information site, the height toggle, the random
// pick and the save at quit with its alerts.

#include "favorites/favorites_table_model.h"
#include "favorites/favorites_window_controller.h"
#include "media/aspect_view.h"
#include "media/picture_loader.h"
#include "media/picture_rule.h"
#include "media/zip_archive.h"
#include "platform/plist_reader.h"
#include "settings/settings_keys.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace vorlane;

namespace {

// The order in the file (pacman, dkong, mspacman) differs from the order by English title and from
// the order by Japanese title, so a test can tell which of the three it got. Only pacman has a
// parent other than itself.
const QVariantList kThree = {
    QVariantMap{{"romid", "pacman"},
                {"parentid", "puckman"},
                {"titleEn", "Pac-Man (Midway)"},
                {"titleJp", "パックマン"},
                {"year", "1980"},
                {"oem", "Namco (Midway license)"}},
    QVariantMap{{"romid", "dkong"},
                {"parentid", "dkong"},
                {"titleEn", "Donkey Kong (US set 1)"},
                {"titleJp", "ドンキーコング"},
                {"year", "1981"},
                {"oem", "Nintendo of America"}},
    QVariantMap{{"romid", "mspacman"},
                {"parentid", "mspacman"},
                {"titleEn", "Ms. Pac-Man"},
                {"titleJp", "ミズパックマン"},
                {"year", "1981"},
                {"oem", "Midway / General Computer Corporation"}},
};
// Displayed by English title: dkong, mspacman, pacman.

QString writePicture(const QString& path) {
    // QImage::save does not create folders, so the path is made first. The picture format follows
    // from the suffix of the path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path);
    return path;
}

// Members are built in the order of their declaration, and that order matters here: `file` needs
// `dir` and `fake`, and `controller` refers to nearly everything above it. It stands last so that
// it is built last and destroyed first, while the objects it refers to still exist.
class FavoritesWindowTest : public ::testing::Test {
protected:
    FavoritesWindowTest()
        : file(dir.filePath(QStringLiteral("Vorlane/org.vorlane.Vorlane_Favorites.xml")), QString(), fake),
          controller(*settings, list, file, loader, fake) {
        settings->setString(Key::snapPath, pictures);
        // With synchronous loading a test can check the picture right after a selection, without
        // running the event loop.
        controller.pictureView()->setSynchronous(true);
    }
    // Must run before loadFavorites() to have an effect on it. The assertion leaves only this
    // helper when it fails; the calling test goes on.
    void writeList(const QVariantList& entries) {
        QDir().mkpath(QFileInfo(file.path()).absolutePath());
        ASSERT_TRUE(writePlistFile(file.path(), entries));
    }
    // Follows the displayed order, which depends on the title language. list.entries() gives the
    // order of addition instead.
    QStringList shownSetNames() const {
        QStringList ids;
        for (int row = 0; row < list.count(); ++row) ids << list.arrangedEntry(row).romid();
        return ids;
    }

    QTemporaryDir dir;
    test::TempSettings settings;
    FakePlatform fake;
    QString pictures = dir.filePath(QStringLiteral("snap"));
    FavoritesList list;
    FavoritesFile file;
    ZipShelf shelf;
    PictureLoader loader{shelf};
    FavoritesWindowController controller;
};

// One value of the stored table row and the set that should be selected after loading three
// entries.
struct StoredRowCase {
    const char* name;
    std::optional<qint64> stored;  // nothing: never written
    QString selected;              // "" for no selection
};

class FavoritesStoredRow : public FavoritesWindowTest, public ::testing::WithParamInterface<StoredRowCase> {};

TEST_P(FavoritesStoredRow, LoadSelectsTheStoredRowOnlyInsideTheList) {
    writeList(kThree);
    // The row must be in the settings before the load, which is when it is applied. When nothing
    // is stored, the setting is left untouched to test its default.
    if (GetParam().stored) settings->setInteger(Key::favoriteTable, *GetParam().stored);
    EXPECT_EQ(controller.loadFavorites(), FavoritesFile::LoadResult::Loaded);
    EXPECT_EQ(controller.selectedSetName(), GetParam().selected);
    // Filling the list from the file does not count as a change, otherwise each quit would rewrite
    // the file.
    EXPECT_FALSE(list.isUpdated());
}

// Three entries make 0 to 2 the valid rows. A missing value selects row 0, dkong. Row 3, a
// negative row and 2147483647, the number saved when nothing is selected, all give no selection
// instead of being clamped to the nearest row.
INSTANTIATE_TEST_SUITE_P(Cases, FavoritesStoredRow,
                         ::testing::Values(StoredRowCase{"NeverWritten", std::nullopt, "dkong"},
                                           StoredRowCase{"Second", 1, "mspacman"}, StoredRowCase{"Last", 2, "pacman"},
                                           StoredRowCase{"JustPastTheEnd", 3, ""},
                                           StoredRowCase{"NoSelectionSaved", 2147483647, ""},
                                           StoredRowCase{"Negative", -1, ""}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FavoritesWindowTest, SelectionShowsPictureTitleAndInformationLine) {
    writeList(kThree);
    // Loading with this value leaves nothing selected, so the empty state can be checked first.
    settings->setInteger(Key::favoriteTable, 2147483647);
    controller.loadFavorites();
    // Nothing selected: empty line, empty accessors, the placeholder.
    EXPECT_EQ(controller.yearAndManufacturerLabel()->text(), QString());
    EXPECT_EQ(controller.selectedParentSetName(), QString());
    EXPECT_EQ(controller.pictureView()->picturePath(), placeholderPath());

    // Two layouts are covered: a numbered picture in a folder named after the set, and a single
    // picture named after the set directly in the pictures folder.
    const QString own = writePicture(pictures + QStringLiteral("/pacman/0000.png"));
    const QString parents = writePicture(pictures + QStringLiteral("/dkong.png"));
    controller.selectOnly(2);  // pacman
    EXPECT_EQ(controller.yearAndManufacturerLabel()->text(), QStringLiteral("1980  |  Namco (Midway license)"));
    EXPECT_EQ(controller.titleLabel()->text(), QStringLiteral("Pac-Man (Midway)"));
    EXPECT_EQ(controller.selectedYear(), QStringLiteral("1980"));
    EXPECT_EQ(controller.selectedManufacturer(), QStringLiteral("Namco (Midway license)"));
    EXPECT_EQ(controller.pictureView()->picturePath(), own);
    controller.selectOnly(0);
    EXPECT_EQ(controller.pictureView()->picturePath(), parents);

    // A clone without its own picture shows its parent's, unless suppressed.
    list.append(FavoriteEntry("dkongjp", "dkong", "Donkey Kong (Japan set 1)", "", "1981", "Nintendo"));
    // The new entry takes displayed row 0 and moves the others down by one: dkong to 1, mspacman
    // to 2, pacman to 3.
    controller.selectOnly(0);  // "(Japan set 1)" before "(US set 1)"
    ASSERT_EQ(controller.selectedSetName(), QStringLiteral("dkongjp"));
    EXPECT_EQ(controller.pictureView()->picturePath(), parents);
    settings->setBool(Key::suppressPS, true);
    // The clone stays selected while the setting changes, so the picture has to be worked out
    // again by an explicit refresh. dkongjp has no picture of its own, and with the parent's ruled
    // out only the placeholder is left.
    controller.refreshSelection();
    EXPECT_EQ(controller.pictureView()->picturePath(), placeholderPath());

    // Several rows: the first displayed one wins.
    auto* selection = controller.favoritesTableView()->selectionModel();
    // Adds pacman's row to the selection without clearing row 0, so both are selected and the
    // lower row number decides.
    selection->select(controller.model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(controller.selectedSetName(), QStringLiteral("dkongjp"));
}

TEST_F(FavoritesWindowTest, TitleLanguageReplacesTheColumnAndResorts) {
    writeList(kThree);
    controller.loadFavorites();
    controller.selectOnly(2);  // pacman
    QAbstractItemModel* model = controller.model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Title En"));

    // Changing the language does three things together: it swaps the title column, sorts again and
    // carries the selection along. pacman moves from row 2 to row 1, so a selection kept by row
    // number would end up on mspacman.
    controller.applyTitleLanguage(1);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Title Jp"));
    EXPECT_EQ(controller.model()->titleColumnIdentifier(), QStringLiteral("titleJp"));
    // Plain comparison of code units: ド U+30C9 < パ U+30D1 < ミ U+30DF.
    EXPECT_EQ(shownSetNames(), QStringList({"dkong", "pacman", "mspacman"}));
    EXPECT_EQ(model->data(model->index(1, 0)).toString(), QStringLiteral("パックマン"));
    // The same entry stays selected and the title field follows the language.
    EXPECT_EQ(controller.selectedSetName(), QStringLiteral("pacman"));
    EXPECT_EQ(controller.titleLabel()->text(), QStringLiteral("パックマン"));
    // Never stored: the column goes to the first position.
    EXPECT_EQ(controller.favoritesTableView()->horizontalHeader()->visualIndex(0), 0);

    controller.applyTitleLanguage(7);  // no such language: nothing changes
    EXPECT_EQ(controller.model()->titleColumnIdentifier(), QStringLiteral("titleJp"));
    // Going back to language 0 restores the English order and title, which shows that the change
    // left the entries themselves alone.
    controller.applyTitleLanguage(0);
    EXPECT_EQ(shownSetNames(), QStringList({"dkong", "mspacman", "pacman"}));
    EXPECT_EQ(controller.titleLabel()->text(), QStringLiteral("Pac-Man (Midway)"));
}

TEST_F(FavoritesWindowTest, TitleColumnFollowsFontSizeAndColourSettings) {
    writeList(kThree);
    controller.loadFavorites();
    QAbstractItemModel* model = controller.model();
    const QModelIndex first = model->index(0, 0);
    // The settings change after the load and the same index is asked again, so the model has to
    // give the new values without a reload.
    settings->setString(Key::favoritefontName, QStringLiteral("DejaVu Serif"));
    settings->setFloat(Key::fontSize, 17.0);
    settings->setColor(Key::tableViewTextColor, SettingsColor::rgb(1.0, 0.0, 0.0, 1.0));
    const QFont font = model->data(first, Qt::FontRole).value<QFont>();
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(font.pointSizeF(), 17.0);
    // A colour component of 1.0 in the settings becomes 255 in the QColor.
    EXPECT_EQ(model->data(first, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    QHeaderView* header = controller.favoritesTableView()->horizontalHeader();
    EXPECT_EQ(header->minimumSectionSize(), 222);
    EXPECT_EQ(header->maximumSectionSize(), 1000);
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Stretch);
}

TEST_F(FavoritesWindowTest, AddingCopiesTheRecordAndRemovingAsksFirst) {
    controller.loadFavorites();  // no file
    // No record stands for a main window without a selected game: the call beeps and leaves the
    // list and its changed mark as they were.
    controller.addFavorite(std::nullopt);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.isUpdated());

    const GameRecord dkong{"dkong", "dkong", "Donkey Kong (US set 1)", "ドンキーコング", "1981", "Nintendo of America",
                           "good",  "z1"};
    const GameRecord sf2{"sf2", "sf2", "Street Fighter II", "ストリートファイターII", "1991", "Capcom", "good", "z2"};
    controller.addFavorite(dkong);
    controller.addFavorite(sf2);
    controller.addFavorite(dkong);  // duplicates are kept
    EXPECT_EQ(fake.sounds, QStringList({"shutter", "shutter", "shutter"}));
    // The display puts both copies of dkong together, while list.entries() keeps the order of
    // addition: dkong, sf2, dkong.
    EXPECT_EQ(shownSetNames(), QStringList({"dkong", "dkong", "sf2"}));
    EXPECT_EQ(list.entries()[1].romid(), QStringLiteral("sf2"));
    EXPECT_EQ(list.entries()[0].titleJp(), QStringLiteral("ドンキーコング"));
    EXPECT_TRUE(list.isUpdated());

    // A selection survives an addition.
    controller.selectOnly(2);
    // "1942 (Revision B)" sorts before the letters and takes row 0, which pushes sf2 from row 2 to
    // row 3. The selection has to move with the entry.
    controller.addFavorite(GameRecord{"1942", "1942", "1942 (Revision B)", "", "1984", "Capcom", "good", "z3"});
    EXPECT_EQ(controller.selectedSetName(), QStringLiteral("sf2"));

    // Removal: nothing selected beeps; Cancel removes nothing; Remove takes
    // every selected row.
    controller.favoritesTableView()->clearSelection();
    fake.beeps = 0;
    controller.removeFavorites();
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(fake.alerts.isEmpty());

    // The rows are now 1942, dkong, dkong, sf2, so rows 1 and 3 select one copy of dkong and sf2,
    // the "2 games" of the alert.
    controller.selectOnly(1);
    controller.favoritesTableView()->selectionModel()->select(controller.model()->index(3, 0),
                                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The mark is cleared here so that finding it set at the end proves that the removal set it,
    // not the earlier additions.
    list.setUpdated(false);
    // Answers are button positions: 0 is Remove and 1 is Cancel.
    fake.alertAnswers = {1};
    controller.removeFavorites();
    ASSERT_EQ(fake.alerts.size(), 1);
    EXPECT_EQ(fake.alerts[0].message, QStringLiteral("Remove selected data?"));
    EXPECT_EQ(fake.alerts[0].informative,
              QStringLiteral("2 games will be removed. If you stop processing, please choose Cancel."));
    EXPECT_EQ(fake.alerts[0].buttons, QStringList({"Remove", "Cancel"}));
    EXPECT_EQ(list.count(), 4);
    // One entry is named by the title shown, with its set name.
    controller.selectOnly(0);
    fake.alertAnswers = {1};
    controller.removeFavorites();
    EXPECT_EQ(fake.alerts.last().informative,
              QStringLiteral("\u201c%1\u201d (%2) will be removed. If you stop processing, please choose Cancel.")
                  .arg(controller.selectedTitle(), controller.selectedSetName()));
    // Makes sure the alert text above was a real check: if title and set name were equal, swapping
    // them would go unnoticed.
    EXPECT_NE(controller.selectedTitle(), controller.selectedSetName());
    controller.selectOnly(1);
    controller.favoritesTableView()->selectionModel()->select(controller.model()->index(3, 0),
                                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);

    fake.alertAnswers = {0};
    controller.removeFavorites();
    // Only the selected copy of dkong goes. Removal in the window works on rows, so the other copy
    // with the same set name stays, unlike the tool's removal by name.
    EXPECT_EQ(shownSetNames(), QStringList({"1942", "dkong"}));
    EXPECT_TRUE(list.isUpdated());
    EXPECT_EQ(controller.selectedSetName(), QString());
    EXPECT_EQ(controller.yearAndManufacturerLabel()->text(), QString());
}

TEST_F(FavoritesWindowTest, DoubleClickLaunchesTheSelectedSet) {
    writeList(kThree);
    controller.loadFavorites();
    QSignalSpy launches(&controller, &FavoritesWindowController::launchRequested);
    controller.selectOnly(1);
    // The view's signal is emitted directly, which tests the connection to the launch without
    // simulating mouse events.
    emit controller.favoritesTableView()->doubleClicked(controller.model()->index(1, 0));
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0][0].toString(), QStringLiteral("mspacman"));
    controller.favoritesTableView()->clearSelection();
    // Launching with nothing selected does nothing and makes no sound, whereas removing or opening
    // the site without a selection beeps.
    controller.launchSelected();
    EXPECT_EQ(launches.size(), 1);
    EXPECT_EQ(fake.beeps, 0);
}

TEST_F(FavoritesWindowTest, InformationSiteUsesTheMainWindowsChoice) {
    writeList(kThree);
    controller.loadFavorites();
    controller.favoritesTableView()->clearSelection();
    controller.openInformationSite();  // no set name
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(fake.openedUrls.isEmpty());

    controller.selectOnly(0);  // dkong
    struct Case {
        double position;
        const char* own;
        const char* opened;
    };  // opened "" = beep
    // Position 8 uses the address typed in by the user, with each {$gamename} replaced by the set
    // name; the first case has two. An address without the placeholder opens as it stands, and an
    // empty one beeps. Positions 7 and 9 open nothing even though an address is stored.
    const Case cases[] = {
        {8, "https://example.org/games/{$gamename}/info?x={$gamename}", "https://example.org/games/dkong/info?x=dkong"},
        {8, "https://example.org/plain", "https://example.org/plain"},
        {8, "", ""},
        {7, "https://example.org/{$gamename}", ""},
        {9, "https://example.org/{$gamename}", ""},
    };
    for (const Case& c : cases) {
        // The counters add up over calls, so they are reset for each case.
        fake.openedUrls.clear();
        fake.beeps = 0;
        settings->setFloat(Key::rominfosite, c.position);
        settings->setString(Key::visitedRomPath, QString::fromUtf8(c.own));
        controller.openInformationSite();
        if (*c.opened) {
            ASSERT_EQ(fake.openedUrls.size(), 1) << c.own;
            EXPECT_EQ(fake.openedUrls[0].toString(), QString::fromUtf8(c.opened));
            EXPECT_EQ(fake.beeps, 0);
        } else {
            EXPECT_TRUE(fake.openedUrls.isEmpty()) << c.position;
            EXPECT_EQ(fake.beeps, 1) << c.position;
        }
    }
    // A built-in site: position 0's template with the set name.
    settings->setFloat(Key::rominfosite, 0.0);
    fake.openedUrls.clear();
    controller.openInformationSite();
    ASSERT_EQ(fake.openedUrls.size(), 1);
    EXPECT_TRUE(fake.openedUrls[0].toString().contains(QStringLiteral("dkong")));
    // From here the platform reports that it could not open the address, which must lead to both a
    // beep and an alert.
    fake.workspaceSucceeds = false;
    fake.beeps = 0;
    fake.alerts.clear();
    controller.openInformationSite();
    EXPECT_EQ(fake.beeps, 1);
    ASSERT_EQ(fake.alerts.size(), 1);  // saying why, with the address
    EXPECT_EQ(fake.alerts[0].message, QStringLiteral("The page cannot be opened."));
    EXPECT_TRUE(fake.alerts[0].informative.contains(QLatin1String("dkong")));
}

TEST_F(FavoritesWindowTest, HeightToggleKeepsTheTopEdge) {
    QWidget* w = controller.window();
    EXPECT_EQ(w->minimumHeight(), 247);
    // Screen coordinates grow downwards, so keeping y at 200 while the height changes keeps the
    // top edge in place and moves the bottom one.
    w->setGeometry(300, 200, 240, 247);
    controller.toggleWindowHeight();
    EXPECT_EQ(w->geometry(), QRect(300, 200, 240, 646));
    controller.toggleWindowHeight();
    EXPECT_EQ(w->geometry(), QRect(300, 200, 240, 247));
    // From a height between the two, the window collapses.
    w->setGeometry(300, 200, 240, 400);
    // Only the collapsed height of 247 expands to 646. Any other starting height tested here, 646
    // or 400, goes back to 247.
    controller.toggleWindowHeight();
    EXPECT_EQ(w->geometry(), QRect(300, 200, 240, 247));
}

TEST_F(FavoritesWindowTest, RandomPickSelectsOneRowWithItsSound) {
    // With an empty list there is no row to pick, and a remainder by the count of zero is not
    // defined, so the call beeps before it gets that far.
    controller.pickRandomFavorite(5);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(fake.sounds.isEmpty());
    writeList(kThree);
    controller.loadFavorites();
    controller.pickRandomFavorite(7);  // 7 mod 3 = 1
    // The number is reduced to the list's length and used as a displayed row, so row 1 is mspacman
    // by English title, not dkong, which is second in the file.
    EXPECT_EQ(controller.selectedRows(), std::vector<int>({1}));
    EXPECT_EQ(controller.titleLabel()->text(), QStringLiteral("Ms. Pac-Man"));
    EXPECT_EQ(fake.sounds, QStringList({"slot_end"}));
}

TEST_F(FavoritesWindowTest, SaveWritesTheSettingsAlwaysAndTheFileOnlyWhenChanged) {
    writeList(kThree);
    const QByteArray before = test::readFile(file.path());
    controller.loadFavorites();
    controller.selectOnly(2);
    // Moving the selection is no change of the list, so the file keeps its bytes while the
    // selected row is still stored.
    EXPECT_EQ(controller.saveFavorites(), FavoritesWindowController::SaveResult::Unchanged);
    EXPECT_EQ(test::readFile(file.path()), before);
    EXPECT_EQ(settings->storedInteger(Key::favoriteTable), 2);
    // The window was never shown, so the stored value is false. The check for the key's presence
    // tells a stored false from a missing value.
    EXPECT_TRUE(settings->contains(Key::favoritesVisible));
    EXPECT_FALSE(settings->storedBool(Key::favoritesVisible));
    EXPECT_EQ(settings->storedInteger(Key::favoriteColumnLanguage), 0);

    controller.favoritesTableView()->clearSelection();
    controller.addFavorite(GameRecord{"pong", "pong", "Pong (Rev E)", "ポン", "1972", "Atari", "good", "z9"});
    EXPECT_EQ(controller.saveFavorites(), FavoritesWindowController::SaveResult::Saved);
    // Without a selection the largest 32-bit integer is stored. The next load finds it outside the
    // list and selects nothing.
    EXPECT_EQ(settings->storedInteger(Key::favoriteTable), 2147483647);
    const QVariantList written = readPlistFile(file.path())->toList();
    ASSERT_EQ(written.size(), 4);
    EXPECT_EQ(written[3].toMap().value("romid").toString(), QStringLiteral("pong"));  // order of addition
}

TEST_F(FavoritesWindowTest, FailedSaveAtQuitAsksWhetherToQuitAnyway) {
    // The favorites folder is a file: the write cannot succeed.
    test::writeFile(QFileInfo(file.path()).absolutePath(), "in the way");
    controller.loadFavorites();
    // The addition marks the list as changed; without it the save would have nothing to write and
    // could not fail.
    controller.addFavorite(GameRecord{"pong", "pong", "Pong", "", "1972", "Atari", "good", "z1"});

    // `dealtWith` is the platform's answer to the error report. If it is false, a second alert
    // asks whether to quit, and button 0 quits while button 1 stays. If it is true, no alert
    // follows and the quit is called off: the third case expects no alerts and a result of false.
    struct Case {
        bool dealtWith;
        int answer;
        bool quits;
        int alerts;
    };
    const Case cases[] = {{false, 0, true, 1}, {false, 1, false, 1}, {true, 0, false, 0}};
    for (const Case& c : cases) {
        fake.errors.clear();
        fake.alerts.clear();
        fake.errorAnswers = {c.dealtWith};
        fake.alertAnswers = {c.answer};
        EXPECT_EQ(controller.saveFavoritesBeforeQuit(), c.quits);
        ASSERT_EQ(fake.errors.size(), 1);
        EXPECT_TRUE(fake.errors[0].contains(file.path())) << fake.errors[0].toStdString();
        ASSERT_EQ(fake.alerts.size(), c.alerts);
        if (c.alerts) {
            EXPECT_EQ(fake.alerts[0].message, QStringLiteral("Could not save favorites while quitting. Quit anyway?"));
            EXPECT_EQ(fake.alerts[0].buttons, QStringList({"Quit anyway", "Cancel"}));
        }
        // The changed mark has to survive the failure; if it were cleared, the next save would
        // report Unchanged and the addition would be lost.
        EXPECT_TRUE(list.isUpdated());  // a later quit tries again
    }
    // The three settings were stored all the same.
    EXPECT_TRUE(settings->contains(Key::favoriteTable));
}

TEST_F(FavoritesWindowTest, ShadowHintFollowsTheApplicationsActivation) {
    QWidget* w = controller.window();
    // Turning the shadow off sets a window hint, and turning it on clears that hint.
    controller.setHasShadow(false);
    EXPECT_FALSE(controller.hasShadow());
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    controller.setHasShadow(true);
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    // Qt hides a widget when its window flags change, so a setter may have to show it again. A
    // window that was hidden before must stay hidden.
    EXPECT_FALSE(w->isVisible());
}

}  // namespace

// One way of making the favorites file unreadable. `make` gets the final path and puts the bad
// file there; its folder exists by then.
struct UnreadableFileCase {
    const char* name;
    std::function<void(const QString& path)> make;
    const char* reason;  // in the alert's text
    bool movedAside;     // the alert names the file it will be kept as
};

class FavoritesUnreadableFile : public FavoritesWindowTest, public ::testing::WithParamInterface<UnreadableFileCase> {};

TEST_P(FavoritesUnreadableFile, IsReportedAtStartNamingWhereItIsKept) {
    // Neither mkfifo nor an ordinary write to a path creates missing folders, so the folder comes
    // first.
    QDir().mkpath(QFileInfo(file.path()).absolutePath());
    GetParam().make(file.path());
    EXPECT_EQ(controller.loadFavorites(), FavoritesFile::LoadResult::Damaged);
    ASSERT_EQ(fake.alerts.size(), 1);
    EXPECT_EQ(fake.alerts[0].message, QStringLiteral("The favorites could not be read."));
    const QString text = fake.alerts[0].informative;
    EXPECT_TRUE(text.contains(file.path() + QStringLiteral(": ") + QLatin1String(GetParam().reason)))
        << text.toStdString();
    // Compares in both directions: the .damaged name must appear when the file will be moved, and
    // must not appear when it stays, as with the FIFO.
    EXPECT_EQ(text.contains(file.path() + QStringLiteral(".damaged")), GetParam().movedAside) << text.toStdString();
    EXPECT_EQ(list.count(), 0);
}

// CutShort ends inside an open array. NestedTooDeep is well-formed XML, but its 100000 levels
// could exhaust the stack of a reader that calls itself for each level, hence the limit of 32. The
// FIFO is refused for its kind, without its content being read, and is not moved aside.
INSTANTIATE_TEST_SUITE_P(
    Cases, FavoritesUnreadableFile,
    ::testing::Values(UnreadableFileCase{"CutShort", [](const QString& p) { test::writeFile(p, "<plist><array>"); },
                                         "not a property list", true},
                      UnreadableFileCase{"NestedTooDeep",
                                         [](const QString& p) {
                                             test::writeFile(
                                                 p, "<plist version=\"1.0\">" + QByteArray("<array>").repeated(100000) +
                                                        QByteArray("</array>").repeated(100000) + "</plist>");
                                         },
                                         "arrays and dictionaries nest more than 32 levels", true},
                      UnreadableFileCase{"Fifo",
                                         [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); },
                                         "Not a regular file", false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FavoritesWindowTest, AReadableFileOrNoneIsNotReported) {
    // The first load finds no file, which is the normal state before anything was added, and must
    // not be reported as damage.
    controller.loadFavorites();
    writeList(kThree);
    controller.loadFavorites();
    EXPECT_TRUE(fake.alerts.isEmpty());
}

TEST_F(FavoritesWindowTest, TakesInWhatTheToolWritesAndKeepsItsOwnChanges) {
    writeList(kThree);
    settings->setInteger(Key::favoriteTable, 1);  // mspacman
    controller.loadFavorites();
    // Unsaved changes of the window: an addition and a removal.
    controller.addFavorite(GameRecord{"galaga", "galaga", "Galaga", "", "1981", "Namco", "good", "z9"});
    controller.selectOnly(0);  // dkong
    fake.alertAnswers = {0};   // Remove
    controller.removeFavorites();
    controller.selectOnly(0);  // galaga, now that "Donkey Kong" went
    ASSERT_EQ(controller.selectedSetName(), QStringLiteral("galaga"));

    // Meanwhile another program adds one and removes one.
    const QString catalogue = test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml"));
    for (const QStringList& args : {QStringList{"favorites", "add", "btime", "--catalogue", catalogue},
                                    QStringList{"favorites", "remove", "pacman", "--catalogue", catalogue}}) {
        // The tool gets the temporary folder as its configuration folder, which makes it work on
        // the same Vorlane/org.vorlane.Vorlane_Favorites.xml as the window.
        const test::ToolRun r = test::runToolProgram(args, dir.path());
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
    }
    auto shown = [&] {
        QStringList ids = shownSetNames();
        ids.sort();
        return ids;
    };
    const QStringList expected{"btime", "galaga", "mspacman"};
    // The window takes in changes from outside only while events are processed, so the wait runs
    // the event loop and ends as soon as the names match, or fails after ten seconds. The file now
    // holds dkong, mspacman and btime; the window's unsaved removal of dkong and addition of
    // galaga must be kept on top of that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == expected; }, 10000)) << shown().join(' ').toStdString();
    EXPECT_EQ(controller.selectedSetName(), QStringLiteral("galaga"));  // the selection stays on its entry

    // The save at quit writes both programs' changes.
    ASSERT_EQ(controller.saveFavorites(), FavoritesWindowController::SaveResult::Saved);
    QStringList saved;
    // Until this save dkong was still in the file and galaga was not. Writing back the list as
    // first loaded would also revive pacman and lose btime.
    for (const QVariant& e : readPlistFile(file.path())->toList()) saved << e.toMap().value("romid").toString();
    saved.sort();
    EXPECT_EQ(saved, expected);
}
