// The application shell driven headlessly: the application over a small
// catalogue, with the scripted platform answering every alert.

#include "app/application.h"
#include "app/game_commands.h"
#include "app/main_window_controller.h"
#include "app/program_services.h"
#include "app/window_frame.h"
#include "app/window_manager.h"
#include "app_fixture.h"
#include "appearance/hud_window.h"
#include "appearance/main_split_body.h"
#include "appearance/small_views.h"
#include "appearance/transparent_window.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/edit_window_controller.h"
#include "catalogue/game_table_controller.h"
#include "emulator/emulator_runner.h"
#include "emulator/launch_controller.h"
#include "emulator/log_pane.h"
#include "emulator/log_window_controller.h"
#include "emulator/preferences_window_controller.h"
#include "favorites/mini_window_controller.h"
#include "media/history_window_controller.h"
#include "media/snapshot_controller.h"
#include "platform/version.h"
#include "settings/settings_color_qt.h"
#include "settings/settings_keys.h"
#include "settings/table_background.h"
#include "software/software_table_model.h"
#include "software/software_window_controller.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <memory>

using namespace vorlane;

// GoogleTest finds PrintTo by the namespace of its argument, so it has to stand in the namespace
// QString lives in, which these macros open when Qt is built with one. With it a failed comparison
// prints the text in quotes rather than as a container of characters.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// Builds a record that is its own parent: the set name goes into both romid and parentid. The
// strings are decoded as UTF-8 because the Japanese titles are written directly in the source.
// Fields not set here keep GameRecord's defaults.
GameRecord record(const char* rom, const char* title, const char* titlejp, const char* year, const char* oem,
                  const char* status) {
    GameRecord r;
    r.romid = QString::fromUtf8(rom);
    r.parentid = QString::fromUtf8(rom);
    r.title = QString::fromUtf8(title);
    r.titlejp = QString::fromUtf8(titlejp);
    r.year = QString::fromUtf8(year);
    r.oem = QString::fromUtf8(oem);
    r.status = QString::fromUtf8(status);
    return r;
}

// The tests count on the details of these five rows: "good" and "Good" differ only in case,
// "protection" is a status without a mark of its own, and the title and set name of "1942" are the
// same digits. Changing a row changes the counts in the filter, sort and status line tests.
const GameRecord kGames[] = {
    record("pacman", "Pac-Man", "パックマン", "1980", "Namco", "good"),
    record("galaga", "Galaga", "ギャラガ", "1981", "Namco", "imperfect"),
    record("dkong", "Donkey Kong", "ドンキーコング", "1981", "Nintendo", "preliminary"),
    record("1942", "1942", "1942", "1984", "Capcom", "Good"),
    record("xevious", "Xevious", "ゼビウス", "1982", "Namco", "protection"),
};

// The order of calls matters: a test writes the catalogue and the settings it needs first, then
// calls start(), which reads them. After start() the table is reached through the main window and
// the data through the catalogue store, so a test can check that the two agree.
class AppTest : public AppFixture {
protected:
    // Goes through a store of its own, which is gone before the application opens the file. The
    // fixture has removed an earlier file, so the result holds just the five rows. A failed
    // assertion leaves this helper, not the calling test.
    void writeCatalogue() {
        CatalogueStore store;
        store.open(path);
        for (const GameRecord& r : kGames) store.insertRecord(r);
        ASSERT_TRUE(store.save()) << store.errorString().toStdString();
    }
    // A test that starts a second time calls app.reset() first. The assignment alone would build
    // the new application while the old one still lives, with both on the same settings and
    // platform.
    void start() {
        app = std::make_unique<Application>(*settings, fake.fake, services);
        app->prepareWindows();
    }
    int rows() const { return app->mainWindow().tableView()->model()->rowCount(); }
    // As a click or shift-click does: the new rows replace the old ones at once.
    void selectRows(std::initializer_list<int> list) {
        // Whole rows are selected, from the first column to the last, and in a single select call,
        // so that listeners see one change instead of a clearing followed by a selection.
        QAbstractItemModel* model = app->mainWindow().tableView()->model();
        QItemSelection selection;
        for (int row : list) selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
        app->mainWindow().tableView()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    // Looks through the arranged rows, so a game hidden by the filter gives -1 and leaves the
    // selection alone. The returned row holds until the next sort, filter, insertion or removal.
    int selectRom(const QString& rom) {
        for (int row = 0; row < app->catalogue().arrangedCount(); ++row)
            if (app->catalogue().arrangedRecord(row).romid == rom) {
                selectRows({row});
                return row;
            }
        return -1;
    }
    // The name kept in the label's property is compared, so the tests need not compare pictures.
    QString mark() const { return app->mainWindow().statusMark()->property("imageName").toString(); }
};

TEST_F(AppTest, AccessorsReadTheTopmostSelectedRow) {
    writeCatalogue();
    start();
    ASSERT_EQ(rows(), 5);
    // Nothing is selected after the start. Comparing with "" accepts a null QString as well as an
    // empty one.
    EXPECT_EQ(app->selection().selectedSetName(), "");
    EXPECT_EQ(app->selection().selectedJapaneseTitle(), "");
    EXPECT_EQ(mark(), "pipmark_none");

    selectRows({1});
    // The expected values are taken from the arranged record of the same row, which keeps the test
    // free of the sort order.
    const GameRecord one = app->catalogue().arrangedRecord(1);
    EXPECT_EQ(app->selection().selectedSetName(), one.romid);
    EXPECT_EQ(app->selection().selectedParentSetName(), one.parentid);
    EXPECT_EQ(app->selection().selectedTitle(), one.title);
    EXPECT_EQ(app->selection().selectedJapaneseTitle(), one.titlejp);
    EXPECT_EQ(app->selection().selectedYear(), one.year);
    EXPECT_EQ(app->selection().selectedManufacturer(), one.oem);

    // Three rows chosen bottom-up: the topmost still wins.
    selectRows({4, 3, 2});
    // Rows 4, 3 and 2 were given in that order; the expected record is that of row 2, the smallest
    // number, not that of the first one chosen.
    const GameRecord top = app->catalogue().arrangedRecord(2);
    EXPECT_EQ(app->selection().selectedSetName(), top.romid);
    EXPECT_EQ(app->selection().selectedTitle(), top.title);
    EXPECT_EQ(app->selection().selectedStatus(), top.status);

    // Clearing the selection must bring back the empty texts and the neutral mark, the same state
    // as after the start.
    app->mainWindow().tableView()->selectionModel()->clearSelection();
    EXPECT_EQ(app->selection().selectedSetName(), "");
    EXPECT_EQ(mark(), "pipmark_none");
}

TEST_F(AppTest, StatusMarkFollowsTheSelection) {
    writeCatalogue();
    start();
    struct Case {
        const char* rom;
        const char* expected;
    } cases[] = {
        {"pacman", "pipmark_good"},       {"1942", "pipmark_good"},            // "Good": another status, mark stays
        {"dkong", "pipmark_preliminary"}, {"xevious", "pipmark_preliminary"},  // "protection" keeps it too
        {"galaga", "pipmark_imperfect"},
    };
    // One signal is expected for one change of game, although the old row is deselected in the
    // same step: five cases, five signals.
    int changes = 0;
    QObject::connect(&app->mainWindow(), &MainWindowController::selectionChanged, [&] { ++changes; });
    for (const Case& c : cases) {
        ASSERT_GE(selectRom(QString::fromLatin1(c.rom)), 0);
        EXPECT_EQ(mark(), c.expected) << c.rom;
        EXPECT_FALSE(app->mainWindow().statusMark()->pixmap().isNull()) << c.rom;
    }
    EXPECT_EQ(changes, int(std::size(cases)));
}

TEST_F(AppTest, RandomPickSelectsOneRowAndPlaysSlotEnd) {
    writeCatalogue();
    start();
    app->mainWindow().window()->show();
    QApplication::setActiveWindow(app->mainWindow().window());
    // The command is sent through the game commands rather than to the window, so the main window
    // is first made the key window and this is checked.
    ASSERT_EQ(app->windows().keyWindow(), WindowId::Main);

    // The filter leaves one row.
    app->mainWindow()
        .window()
        ->findChild<QLineEdit*>(QStringLiteral("titleSearchField"))
        ->setText(QStringLiteral("galaga"));
    ASSERT_EQ(rows(), 1);
    // With one row left the random choice has just one possible result. The selection is cleared
    // before each pick, so the name read afterwards must come from that pick.
    for (int i = 0; i < 4; ++i) {
        app->mainWindow().tableView()->selectionModel()->clearSelection();
        app->gameCommands().pickRandomGame();
        EXPECT_EQ(app->selection().selectedSetName(), "galaga");
    }
    // Four picks, four sounds. The later pick on the whole list brings the total to five.
    EXPECT_EQ(fake->sounds, QStringList(4, QStringLiteral("slot_end")));
    EXPECT_EQ(mark(), "pipmark_imperfect");

    // On the whole list a pick replaces the selection with exactly one row.
    app->mainWindow().window()->findChild<QLineEdit*>(QStringLiteral("titleSearchField"))->clear();
    // Three rows are selected beforehand so that a pick that merely added its row would show up as
    // more than one selected row.
    selectRows({0, 1, 2});
    app->mainWindow().selectRandomGame();
    EXPECT_EQ(app->catalogue().selectedRows().size(), 1u);

    app->mainWindow()
        .window()
        ->findChild<QLineEdit*>(QStringLiteral("titleSearchField"))
        ->setText(QStringLiteral("nothing"));
    ASSERT_EQ(rows(), 0);
    // With an empty table a pick beeps and plays nothing, so the number of sounds stays at five.
    app->mainWindow().selectRandomGame();
    EXPECT_EQ(fake->beeps, 1);
    EXPECT_EQ(fake->sounds.size(), 5);
}

TEST_F(AppTest, RemoveAsksAndCanBeUndone) {
    writeCatalogue();
    start();
    // The file's bytes are kept to prove later that a removal changes the records in memory and
    // leaves the file alone until a save.
    const QByteArray onDisk = test::readFile(path);

    app->mainWindow().removeRecord();  // nothing selected: nothing at all
    EXPECT_EQ(fake->beeps, 0);
    EXPECT_TRUE(fake->alerts.isEmpty());

    selectRows({0, 2});
    // The scripted answers are positions in the alert's button list: 0 is Remove and 1 is Cancel,
    // as the button check below confirms.
    fake->alertAnswers = {1};  // Cancel
    app->mainWindow().removeRecord();
    EXPECT_EQ(rows(), 5);
    ASSERT_EQ(fake->alerts.size(), 1);
    EXPECT_EQ(fake->beeps, 1);
    EXPECT_EQ(fake->alerts[0].message, "Remove selected data?");
    // Several selected games are described by their number, a single one by its title and set
    // name; the loop below covers the second form in both languages.
    EXPECT_EQ(fake->alerts[0].informative, "2 games will be removed. If you stop processing, please choose Cancel.");
    EXPECT_EQ(fake->alerts[0].buttons, (QStringList{"Remove", "Cancel"}));
    // One game is named by the title the table shows, with its set name.
    for (int language : {0, 1}) {
        language ? app->mainWindow().showJapaneseTitles() : app->mainWindow().showEnglishTitles();
        selectRom(QStringLiteral("dkong"));
        fake->alertAnswers = {1};
        app->mainWindow().removeRecord();
        // Alerts pile up over the test, so the text is read from the last one.
        EXPECT_EQ(fake->alerts.last().informative,
                  QString::fromUtf8(language ? "“ドンキーコング” (dkong)" : "“Donkey Kong” (dkong)") +
                      " will be removed. If you stop processing, please choose Cancel.");
    }
    EXPECT_EQ(rows(), 5);

    selectRows({0, 2});
    // The two set names are read before the removal, because afterwards rows 0 and 2 hold other
    // games. Reading them here also makes the language switches above harmless, as those can
    // change the order of the rows.
    const QString first = app->catalogue().arrangedRecord(0).romid;
    const QString third = app->catalogue().arrangedRecord(2).romid;
    fake->alertAnswers = {0};  // Remove
    app->mainWindow().removeRecord();
    EXPECT_EQ(rows(), 3);
    for (int row = 0; row < rows(); ++row) {
        EXPECT_NE(app->catalogue().arrangedRecord(row).romid, first);
        EXPECT_NE(app->catalogue().arrangedRecord(row).romid, third);
    }
    EXPECT_EQ(test::readFile(path), onDisk);  // until the next save

    // One undo brings back both games, so removing several rows is a single step on the undo
    // stack. The redo takes them out again before the save, which is why three records are
    // expected in the file.
    app->catalogue().undoStack()->undo();
    EXPECT_EQ(rows(), 5);
    app->catalogue().undoStack()->redo();
    ASSERT_TRUE(app->mainWindow().saveCatalogue());
    // A second store reads the file afresh, so the count comes from the disk and not from the
    // application's memory.
    CatalogueStore reread;
    ASSERT_EQ(reread.open(path), CatalogueStore::OpenResult::Opened);
    EXPECT_EQ(reread.records().size(), 3u);
}

TEST_F(AppTest, DamagedCatalogueGivesOneAlertAndAnEmptyTable) {
    // The text breaks off inside a tag, so it is not well-formed XML and cannot be read as a
    // catalogue.
    const QByteArray junk = "<?xml version=\"1.0\"?><database><object type=\"MAME\"";
    test::writeFile(path, junk);
    start();
    EXPECT_EQ(fake->errors.size(), 1);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(fake->alerts.isEmpty());

    // A record added in this run cannot be saved over the unreadable file:
    // quitting reports it, then asks; the file stays as it was.
    app->mainWindow().editWindowController()->addRecord();
    // The answer false leaves the save error unsettled, so quitting goes on to its own question,
    // and answer 0 there is "Quit anyway".
    fake->errorAnswers = {false};
    fake->alertAnswers = {0};
    EXPECT_TRUE(app->confirmQuit());
    // One error comes from opening the file and the second from the failed save.
    EXPECT_EQ(fake->errors.size(), 2);
    EXPECT_EQ(test::readFile(path), junk);
}

TEST_F(AppTest, FactsBesideTheCatalogueAreReadAndADamagedFileIsMovedAsideAndLogged) {
    writeCatalogue();
    // The facts file's name is derived from the catalogue's path, so it must be written for the
    // same path and before start().
    const QString facts = MachineFactsTable::pathForCatalogue(path);
    MachineFacts pacman;
    pacman.name = "pacman";
    pacman.screenType = "raster";
    ASSERT_TRUE(MachineFactsTable({pacman}, "0.251 (unknown)").save(facts));
    start();
    app->loadFilters();
    ASSERT_NE(app->machineFacts().find("pacman"), nullptr);
    EXPECT_EQ(app->machineFacts().find("pacman")->screenType, "raster");

    // The file is damaged while the application runs, and the reload has to notice it: the facts
    // become empty, but the five games must still be there.
    test::writeFile(facts, "damaged");
    app->reloadCatalogue();
    EXPECT_TRUE(app->machineFacts().isEmpty());
    EXPECT_EQ(rows(), 5);
    // The old content survives under the new name, and the next line checks that the original name
    // is free again.
    EXPECT_EQ(test::readFile(facts + ".damaged"), "damaged");
    EXPECT_FALSE(QFile::exists(facts));
    EXPECT_TRUE(app->logWindow().logPane()->text().contains(facts + ".damaged"))
        << app->logWindow().logPane()->text().toStdString();
    // The fixture removes the catalogue file alone, so the test has to clear away the file that
    // was moved aside.
    QFile::remove(facts + ".damaged");
}

TEST_F(AppTest, MissingCatalogueStartsEmptyAndTheFirstSaveCreatesIt) {
    // A missing file is no error, unlike the damaged one in the test above: the table is empty and
    // no alert comes up.
    start();
    EXPECT_TRUE(fake->errors.isEmpty());
    EXPECT_EQ(rows(), 0);
    app->mainWindow().editWindowController()->addRecord();
    QLineEdit* setname = app->mainWindow().editWindowController()->field(QStringLiteral("romid"));
    setname->setText(QStringLiteral("mrdo"));
    // setText does not emit editingFinished, which a user causes with Return or by leaving the
    // field. Without emitting it by hand the new set name would stay in the field.
    emit setname->editingFinished();
    EXPECT_EQ(app->selection().selectedSetName(), "mrdo");
    ASSERT_TRUE(app->mainWindow().saveCatalogue());
    CatalogueStore reread;
    ASSERT_EQ(reread.open(path), CatalogueStore::OpenResult::Opened);
    ASSERT_EQ(reread.records().size(), 1u);
    EXPECT_EQ(reread.records()[0].romid, "mrdo");
}

TEST_F(AppTest, EditFieldsChangeTheSelectedRecordWithUndo) {
    writeCatalogue();
    start();
    // The row number stays good during the edit because the table is first sorted by the Japanese
    // title, and the test changes the English one.
    const int row = selectRom(QStringLiteral("dkong"));
    QLineEdit* title = app->mainWindow().editWindowController()->field(QStringLiteral("title"));
    EXPECT_EQ(title->text(), "Donkey Kong");
    title->setText(QStringLiteral("Donkey Kong (US)"));
    emit title->editingFinished();
    EXPECT_EQ(app->catalogue().arrangedRecord(row).title, "Donkey Kong (US)");
    EXPECT_TRUE(app->catalogue().hasChanges());
    // One finished edit is one undo step. The undo has to reach the record and also the field that
    // shows it, hence the two checks.
    app->catalogue().undoStack()->undo();
    EXPECT_EQ(app->catalogue().arrangedRecord(row).title, "Donkey Kong");
    EXPECT_EQ(title->text(), "Donkey Kong");
}

TEST_F(AppTest, QuitStoresFrameAndSwitchesRecordingOffWhateverTheAnswer) {
    test::writeFile(path, "not a catalogue");  // every save fails
    start();
    // Opening the unreadable file has already reported an error; the list is emptied so the cases
    // start without it.
    fake->errors.clear();
    app->mainWindow().editWindowController()->addRecord();

    // The first member answers the error alert, the second the question after it. When the error
    // counts as dealt with, the question is not asked and the program stays open, so the 0 in the
    // last row is an answer nobody reads.
    struct Case {
        bool errorDealtWith;
        int alertAnswer;
        bool quits;
        int alerts;
    } cases[] = {
        {false, 1, false, 1},  // "Cancel"
        {false, 0, true, 1},   // "Quit anyway"
        {true, 0, false, 0},   // the error alert dealt with it
    };
    for (const Case& c : cases) {
        // Both switches are turned on and the stored frame is removed before each call, so what is
        // found afterwards was written by this confirmQuit() and not by the case before.
        settings->setBool(Key::movierecord, true);
        settings->setBool(Key::replaymove, true);
        settings->remove(Key::mainWindow);
        fake->alerts.clear();
        fake->errorAnswers = {c.errorDealtWith};
        fake->alertAnswers = {c.alertAnswer};
        EXPECT_EQ(app->confirmQuit(), c.quits);
        ASSERT_EQ(fake->alerts.size(), c.alerts);
        if (c.alerts) {
            EXPECT_EQ(fake->alerts[0].message, "Could not save changes while quitting. Quit anyway?");
            EXPECT_EQ(fake->alerts[0].buttons, (QStringList{"Quit anyway", "Cancel"}));
        }
        EXPECT_EQ(settings->storedString(Key::mainWindow), app->mainWindow().frameString());
        // The key has to be present and false: a key that was merely removed would not pass.
        EXPECT_TRUE(settings->contains(Key::movierecord));
        EXPECT_FALSE(settings->storedBool(Key::movierecord));
        EXPECT_FALSE(settings->storedBool(Key::replaymove));
    }
}

// QWidget::close() returns false when the close event is refused, so a cancelled question must
// leave the window visible. The added record on an unreadable file is what makes the save fail and
// the question appear.
TEST_F(AppTest, ClosingTheMainWindowAsksAndCancelKeepsItOpen) {
    test::writeFile(path, "not a catalogue");
    start();
    app->mainWindow().window()->show();
    app->mainWindow().editWindowController()->addRecord();
    fake->alertAnswers = {1};  // "Cancel"
    EXPECT_FALSE(app->mainWindow().window()->close());
    EXPECT_TRUE(app->mainWindow().window()->isVisible());
    ASSERT_EQ(fake->alerts.size(), 1);
    EXPECT_EQ(fake->alerts[0].message, "Could not save changes while quitting. Quit anyway?");
}

TEST_F(AppTest, MainWindowFrameRoundTrip) {
    struct Case {
        // The second case has a negative origin and a fractional width, so the sign and the
        // decimals must survive in both directions, while whole numbers are written without a
        // decimal point.
        QRectF rect;
        const char* text;
    } cases[] = {
        {QRectF(100, 200, 640, 400), "{{100, 200}, {640, 400}}"},
        {QRectF(-20, 0, 520.5, 300), "{{-20, 0}, {520.5, 300}}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stringFromRect(c.rect), c.text);
        EXPECT_EQ(rectFromString(QString::fromLatin1(c.text)), c.rect);
    }
    // Text that is no usable frame is refused: the first has one number where the size needs two,
    // the second a width of 0.
    EXPECT_FALSE(rectFromString(QStringLiteral("{{1, 2}, {3}}")));
    EXPECT_FALSE(rectFromString(QStringLiteral("{{1, 2}, {0, 5}}")));
    // Bottom-left origin on a 900-point screen: a 300-high window at y = 100
    // has its top 500 points below the screen's top.
    EXPECT_EQ(qtRectFromFrame(QRectF(10, 100, 400, 300), 900), QRect(10, 500, 400, 300));
    // The way back uses the same rule: 900 - 500 - 300 gives the bottom edge at 100.
    EXPECT_EQ(frameFromQtRect(QRect(10, 500, 400, 300), 900), QRectF(10, 100, 400, 300));

    settings->setString(Key::mainWindow, QStringLiteral("{{40, 60}, {640, 420}}"));
    start();
    EXPECT_EQ(app->mainWindow().window()->size(), QSize(640, 420));
    EXPECT_EQ(app->mainWindow().frameString(), "{{40, 60}, {640, 420}}");
    // Quitting writes the frame the window has now. The second start must read back the same text,
    // so a store and restore does not shift the window, for example by a title bar's height.
    app->confirmQuit();
    app.reset();
    start();
    EXPECT_EQ(app->mainWindow().frameString(), "{{40, 60}, {640, 420}}");
}

TEST_F(AppTest, FilterNarrowsBySetNameOrTitle) {
    writeCatalogue();
    start();
    auto* field = app->mainWindow().window()->findChild<QLineEdit*>(QStringLiteral("titleSearchField"));
    ASSERT_TRUE(field);
    struct Case {
        const char* text;
        int rows;
    } cases[] = {
        {"dk", 1}, {"GALAGA", 1}, {"パック", 1}, {"namco", 0}, {"a", 2}, {"", 5},
    };
    for (const Case& c : cases) {
        field->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(rows(), c.rows) << c.text;
    }
}

TEST_F(AppTest, LanguageSwitchRebuildsTheTitleColumn) {
    writeCatalogue();
    start();
    auto* model = app->mainWindow().gameTable()->model();
    // The title column is the last one, so its header is looked up by the current column count and
    // not by a fixed number.
    auto headerOfLast = [&] { return model->headerData(model->columnCount() - 1, Qt::Horizontal).toString(); };
    // Initial language 1: Japanese titles, at the right-hand end, sorted.
    EXPECT_EQ(model->identifierOfColumn(model->columnCount() - 1), "titlejp");
    EXPECT_EQ(headerOfLast(), "Title Jp");
    EXPECT_EQ(app->catalogue().sortKey(), "titlejp");
    EXPECT_EQ(model->columnWithIdentifier(QStringLiteral("title")), -1);

    int rebuilt = 0;
    QObject::connect(&app->mainWindow(), &MainWindowController::titleLanguageChanged, [&] { ++rebuilt; });
    QComboBox* language = app->mainWindow().languagePopUp();
    language->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself.
    emit language->activated(0);
    EXPECT_EQ(settings->indexOrInitial(Key::language), 0);
    EXPECT_EQ(headerOfLast(), "Title En");
    EXPECT_EQ(model->columnWithIdentifier(QStringLiteral("titlejp")), -1);
    EXPECT_EQ(app->catalogue().sortKey(), "title");
    // Row 0 shows "1942" because digits sort before letters, which proves that the rows were
    // sorted by the new column and not just relabelled.
    EXPECT_EQ(model->data(model->index(0, model->columnCount() - 1)).toString(), "1942");
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(fake->sounds, QStringList{"Pop"});

    app->mainWindow().chooseTitleLanguage();  // the column is there already: nothing rebuilt
    EXPECT_EQ(rebuilt, 1);
    // The title column stands beside the layout's own columns, and the two languages take turns in
    // it, so the total is one more than the layout has.
    EXPECT_EQ(model->columnCount(), GameTableModel::layoutColumns().size() + 1);
}

TEST_F(AppTest, HeaderClickSortsPlainCaseSensitive) {
    writeCatalogue();
    start();
    // A sixth game with a manufacturer in lower case is added to the running store. The stock rows
    // alone could not tell a case-sensitive order from another one.
    app->catalogue().insertRecord(record("amidar", "amidar", "アミダー", "1981", "atari", "good"));
    auto* model = app->mainWindow().gameTable()->model();
    QHeaderView* header = app->mainWindow().tableView()->horizontalHeader();
    const int title = model->columnCount() - 1;
    // Setting the header's indicator makes it emit the same change signal a click on the header
    // does.
    header->setSortIndicator(title, Qt::DescendingOrder);
    // The order follows the character codes: of the Japanese titles in the list this one begins
    // with the highest, and the digits of "1942" lie below them all. Descending, they are
    // therefore the first and the last of the six rows.
    EXPECT_EQ(model->data(model->index(0, title)).toString(), "パックマン");
    EXPECT_EQ(model->data(model->index(5, title)).toString(), "1942");
    // Case-sensitive: "atari" comes after every capitalised name.
    const int oem = model->columnWithIdentifier(QStringLiteral("oem"));
    // Capital letters have the codes 65 to 90 and small ones 97 to 122, so the lower-case name
    // goes to the end of an ascending list, at row 5.
    header->setSortIndicator(oem, Qt::AscendingOrder);
    EXPECT_EQ(app->catalogue().sortKey(), "oem");
    EXPECT_EQ(model->data(model->index(0, oem)).toString(), "Capcom");
    EXPECT_EQ(model->data(model->index(5, oem)).toString(), "atari");
}

TEST_F(AppTest, RowColourIsAskedForEveryPaint) {
    writeCatalogue();
    QTemporaryDir roms;
    settings->setBool(Key::romsPathCheckButton, true);
    settings->setString(Key::romsPath, roms.path());
    // Yellow for sets that are there and grey for missing ones: the two also differ in hue, which
    // the pixel check at the end uses.
    const SettingsColor present = SettingsColor::rgb(1, 1, 0, 1), missing = SettingsColor::grey(0.5, 1);
    settings->setColor(Key::tableViewTextColor, present);
    settings->setColor(Key::tableViewTextColor2, missing);
    start();
    const int row = selectRom(QStringLiteral("pacman"));
    auto* model = app->mainWindow().gameTable()->model();
    // The model is asked anew at each call, so the same lambda can show the colour before and
    // after the ROM file appears.
    auto colour = [&] { return model->data(model->index(row, 0), Qt::ForegroundRole).value<QColor>(); };
    // A paint of the table in between must leave nothing behind.
    app->mainWindow().window()->resize(800, 500);
    auto paintedPixelAtRow = [&] {
        const QImage shot = app->mainWindow().tableView()->viewport()->grab().toImage();
        const QRect cell = app->mainWindow().tableView()->visualRect(model->index(row, 0));
        // The set name's text: the brightest pixel of the cell.
        QColor best(Qt::black);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.lightness() > best.lightness()) best = c;
            }
        return best;
    };
    // A selected row may be painted in the selection's colours, so the selection goes before the
    // cell is examined.
    app->mainWindow().tableView()->selectionModel()->clearSelection();
    EXPECT_EQ(colour(), toQColor(missing));
    const QColor before = paintedPixelAtRow();
    // The file appears after the row has been asked for its colour and painted. An answer
    // remembered from then would still say the set is missing.
    test::writeFile(roms.path() + QStringLiteral("/pacman.zip"), "zip");
    EXPECT_EQ(colour(), toQColor(present));
    const QColor after = paintedPixelAtRow();
    EXPECT_NE(before, after);
    // In grey, red and blue are equal; in yellow, red is high and blue is low. The margin of 100
    // leaves room for the blending of the letters.
    EXPECT_GT(after.red(), after.blue() + 100);  // present sets are drawn in yellow
}

TEST_F(AppTest, BiggerAndSmallerTextStayWithinRange) {
    start();
    struct Case {
        double size;
        bool bigger;
        double sizeAfter;
        double rowHeightAfter;
        bool beeps;
    } cases[] = {
        {27, true, 28, 42, false},
        {28, true, 28, 0, true},
        {10, false, 9, 13.5, false},
        {9, false, 9, 0, true},
    };
    for (const Case& c : cases) {
        settings->setFloat(Key::fontSize, c.size);
        // With the stored height removed first, a height found afterwards was written by this
        // step. The beeps are counted as a difference because they add up over the cases.
        settings->remove(Key::rowHeight);
        const int beeps = fake->beeps;
        c.bigger ? app->mainWindow().makeTextBigger() : app->mainWindow().makeTextSmaller();
        EXPECT_EQ(settings->realOrInitial(Key::fontSize), c.sizeAfter);
        EXPECT_EQ(fake->beeps - beeps, c.beeps ? 1 : 0);
        if (!c.beeps) { EXPECT_EQ(settings->storedFloat(Key::rowHeight), c.rowHeightAfter); }
    }
    settings->setString(Key::fontSize, QStringLiteral("abc"));
    app->mainWindow().makeTextBigger();
    app->mainWindow().makeTextSmaller();
    // Two beeps come from the ends of the range and one from each of the two calls with a size
    // that is not a number.
    EXPECT_EQ(fake->beeps, 4);
}

TEST_F(AppTest, FontPanelChoiceKeepsTheTableSizeAndColoursFollowTheSettings) {
    start();
    settings->setFloat(Key::fontSize, 14);
    // The chosen size of 24 differs from the table's 14 on purpose: family and slant are taken
    // over, but the size must stay with its own setting.
    QFont chosen(QStringLiteral("DejaVu Serif"), 24);
    chosen.setItalic(true);
    app->mainWindow().changeFont(chosen);
    const QFont table = app->mainWindow().gameTable()->model()->tableFont();
    EXPECT_EQ(table.family(), "DejaVu Serif");
    EXPECT_TRUE(table.italic());
    EXPECT_EQ(table.pointSizeF(), 14);
    EXPECT_FALSE(settings->storedString(Key::tablefontName).isEmpty());

    const SettingsColor blue = SettingsColor::rgb(0, 0, 0.5, 1);
    // No method is called after the change of the setting; the table's palette has to follow by
    // itself.
    settings->setColor(Key::windowColor, blue);
    EXPECT_EQ(app->mainWindow().tableView()->palette().color(QPalette::Base), toQColor(blue));
}

TEST_F(AppTest, WindowLayoutResetAndPreferencesReset) {
    // The placements are worked out from sizes alone, so they can be checked for a given screen
    // without a window. The main window is centred: (1440 - 520) / 2 is 460 and (900 - 322) / 2 is
    // 289.
    const auto placements = windowLayoutReset(QSize(1440, 900), QSize(520, 322), QSize(600, 400));
    auto find = [&](WindowId window) {
        for (const auto& p : placements)
            if (p.window == window) return p;
        // A window without a placement gives a default one, so a missing entry shows up as a
        // failed comparison below.
        return WindowPlacement{};
    };
    // (0, 878) and (1064, 878) counted from the bottom are 22 from the top.
    EXPECT_EQ(find(WindowId::Log).topLeft, QPoint(0, 22));
    EXPECT_EQ(find(WindowId::Favorites).topLeft, QPoint(1064, 22));
    EXPECT_EQ(find(WindowId::Edit).topLeft, QPoint(476, 450));
    EXPECT_EQ(find(WindowId::Main).topLeft, QPoint(460, 289));
    EXPECT_EQ(find(WindowId::Log).contentSize, QSize(400, 400));

    start();
    LogPane& log = *app->logWindow().logPane();
    log.appendText(QStringLiteral("earlier output\n"));
    QWidget* utility = app->windows().window(WindowId::Utility);
    utility->show();
    app->windows().resetLayout();
    EXPECT_EQ(app->mainWindow().window()->size(), QSize(520, 300));
    EXPECT_EQ(app->windows().window(WindowId::Edit)->size(), QSize(488, 260));
    // HUD windows: the content size lies inside the frame (1 point left and
    // right, the 22-point title bar on top).
    EXPECT_EQ(app->windows().window(WindowId::Log)->size(), QSize(402, 422));
    EXPECT_EQ(app->windows().window(WindowId::History)->size(), QSize(452, 422));
    // The utility window takes its 488 x 388 content even when shown (its
    // pages scroll where they need more), so on a 900-point screen its
    // bottom edge stays on the screen.
    EXPECT_EQ(utility->size(), QSize(490, 410));
    EXPECT_LE(find(WindowId::Utility).topLeft.y() + utility->height(), 900);
    // The line written before the reset is gone: the message replaces the log's text instead of
    // being added to it, and the preferences reset below does the same.
    EXPECT_EQ(log.text(), "Window size and position:  initialization\n");
    settings->setString(Key::romsPath, QStringLiteral("/roms"));
    settings->setFloat(Key::language, 0);
    int posted = 0;
    QObject::connect(app.get(), &Application::preferencesReset, [&] { ++posted; });
    app->resetPreferences();
    // The reset takes back a choice such as the language by removing its key, but the ROM folder
    // the user set stays.
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(settings->contains(Key::language));
    EXPECT_EQ(settings->storedString(Key::romsPath), "/roms");
    EXPECT_EQ(log.text(), "Preferences was initialized.\n");
    // The layout reset and the preferences reset play one sound each, in this order.
    EXPECT_EQ(fake->sounds, (QStringList{"Bottle", "Tink"}));
}

}  // namespace

namespace {

// Acts as a user's choice in a pop-up does. setCurrentIndex alone does not emit activated, so it
// is emitted here, and the pending events are handled before the caller looks at the result.
void choose(QComboBox* pop, int position) {
    pop->setCurrentIndex(position);
    emit pop->activated(position);
    QCoreApplication::processEvents();
}

// Sends one key press per character, with the text in the event and no key code. A QLineEdit then
// reports edited text, which it does not do for setText, so this reaches code that reacts to
// typing.
void typeInto(QLineEdit* edit, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

}  // namespace

// The preferences bind the download template fields to the user's own
// templates while the download-site choice fills them with the built-in ones:
// the field shows what the download uses, and only what the user typed for
// "Other site" is stored.
TEST_F(AppTest, DownloadTemplateFieldShowsWhatTheDownloadUses) {
    start();
    QWidget* prefs = app->windows().window(WindowId::Preferences);
    ASSERT_TRUE(prefs);
    auto* pop = prefs->findChild<QComboBox*>(QStringLiteral("snapdownsitePop"));
    auto* field = prefs->findChild<QLineEdit*>(QStringLiteral("snapdownTextField"));
    ASSERT_TRUE(pop && field);
    // The key of the user's own template. The checks on it show that filling the field with a
    // built-in template does not store that template as the user's.
    const SettingsKey ownKey = Key::snapdownloadPath;

    EXPECT_EQ(pop->currentIndex(), 0);
    EXPECT_FALSE(field->isEnabled());
    EXPECT_TRUE(field->text().startsWith("http://") && field->text().endsWith("/arcadehits_snaps/{$gamename}"))
        << field->text().toStdString();
    EXPECT_EQ(app->snapshot().downloadTemplate(), field->text());
    EXPECT_FALSE(settings->contains(ownKey));

    choose(pop, 2);  // "Other site"
    EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(field->text(), "");
    typeInto(field, QStringLiteral("http://own.example/{$gamename}"));
    // The typed text is stored as it is entered: nothing here presses Return or leaves the field.
    EXPECT_EQ(settings->storedString(ownKey), "http://own.example/{$gamename}");
    EXPECT_EQ(app->snapshot().downloadTemplate(), "http://own.example/{$gamename}");

    choose(pop, 1);
    EXPECT_FALSE(field->isEnabled());
    EXPECT_TRUE(field->text().endsWith("/progettosnaps/ingame/{$gamename}")) << field->text().toStdString();
    EXPECT_EQ(app->snapshot().downloadTemplate(), field->text());
    // Moving to a built-in site changes what the field shows, but the user's template has to stay
    // stored, so that it is there again when "Other site" comes back.
    EXPECT_EQ(settings->storedString(ownKey), "http://own.example/{$gamename}");

    choose(pop, 2);
    EXPECT_EQ(field->text(), "http://own.example/{$gamename}");

    // The preferences reset puts the site back to the first one; the field follows.
    app->resetPreferences();
    // The pop-up and the field may follow the reset through events still waiting, so these are
    // handled first.
    QCoreApplication::processEvents();
    EXPECT_EQ(pop->currentIndex(), 0);
    EXPECT_FALSE(field->isEnabled());
    EXPECT_TRUE(field->text().endsWith("/arcadehits_snaps/{$gamename}")) << field->text().toStdString();
    EXPECT_EQ(app->snapshot().downloadTemplate(), field->text());

    auto* infoPop = prefs->findChild<QComboBox*>(QStringLiteral("infositePop"));
    auto* infoField = prefs->findChild<QLineEdit*>(QStringLiteral("rominfoTextField"));
    ASSERT_TRUE(infoPop && infoField);
    EXPECT_EQ(infoField->text(), infoPop->currentText());
}

// No favorites, mini or help window exists yet: the commands that would look
// at them, the window toggles and the layout reset do nothing harmful.
TEST_F(AppTest, CommandsNamingWindowsThatDoNotExistDoNoHarm) {
    writeCatalogue();
    start();
    selectRom("galaga");
    QMenu* windows = app->menu(AppMenu::Window);
    QMenu* game = app->menu(AppMenu::Game);
    ASSERT_TRUE(windows && game);
    // Some entries may take their state when the menu opens, so the opening is announced before
    // the entries are looked at.
    emit windows->aboutToShow();
    for (QAction* a : windows->actions())
        if (!a->isSeparator() && a->isVisible() && a->text() != QLatin1String("Utility")) {
            // Each visible entry is triggered twice, which opens and closes a window that toggles,
            // and must get past a window that is not there.
            a->trigger();
            a->trigger();  // toggles back
        }
    app->windows().resetLayout();
    for (QAction* a : game->actions())
        if (a->text() == QLatin1String("Look Up History") || a->text() == QLatin1String("Open Information Site"))
            a->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fake->alerts.isEmpty());
    // Running through the commands must not cost the user the selected game.
    EXPECT_EQ(app->selection().selectedSetName(), "galaga");
}

// The history text is drawn on the tables' dark background in the tables'
// light text colour, and follows both settings.
TEST_F(AppTest, HistoryTextIsReadableOnTheTableBackground) {
    start();
    QWidget* history = app->windows().window(WindowId::History);
    ASSERT_TRUE(history);
    QWidget* text = history->findChild<QWidget*>(QStringLiteral("historyinfoTextView"));
    ASSERT_TRUE(text);
    // The translucent table colour laid opaque over the dark fields' grey.
    EXPECT_EQ(text->palette().color(QPalette::Base), opaqueContentColor(toQColor(SettingsColor::grey(0, 0.8))));
    EXPECT_EQ(text->palette().color(QPalette::Text), toQColor(SettingsColor::grey(1.0, 0.9)));
    const SettingsColor yellow = SettingsColor::rgb(1, 1, 0, 1);
    // The text view exists already, so this shows that it follows a later change of the colour as
    // well as the initial value.
    settings->setColor(Key::tableViewTextColor, yellow);
    EXPECT_EQ(text->palette().color(QPalette::Text), toQColor(yellow));
}

// Help > About names the version the build was made with.
TEST_F(AppTest, AboutShowsTheVersion) {
    start();
    QMenu* help = app->menu(AppMenu::Help);
    ASSERT_TRUE(help);
    QAction* about = nullptr;
    for (QAction* a : help->actions())
        if (a->text() == QLatin1String("About Vorlane")) about = a;
    ASSERT_TRUE(about);
    about->trigger();
    ASSERT_EQ(fake->alerts.size(), 1);
    const QString version = QString::fromLatin1(kApplicationVersion);
    // The version needs at least two groups of digits: "1.2" and "1.2.3" pass, while "1" and
    // "1.2-test" do not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+$")).match(version).hasMatch())
        << version.toStdString();
    // The line break after the number belongs to the check. Without it a version "1.2" would also
    // pass where the text says "1.2.3".
    EXPECT_TRUE(fake->alerts[0].informative.startsWith(QStringLiteral("Version ") + version + QLatin1Char('\n')))
        << fake->alerts[0].informative.toStdString();
}

namespace {

// The menu bar as a user meets it: every item with its shortcut, shortcut
// reach, check state, enabled and visible states, submenus indented.
void describeMenu(const QList<QAction*>& actions, int depth, QString& out) {
    for (QAction* a : actions) {
        out += QString(depth * 2, QLatin1Char(' '));
        if (a->isSeparator()) {
            out += QStringLiteral("---\n");
            continue;
        }
        // This comes before the text and the states are read, because a menu that refreshes itself
        // on opening may change its entries at this moment.
        if (QMenu* sub = a->menu()) emit sub->aboutToShow();
        out += a->text();
        if (!a->shortcut().isEmpty())
            out += QStringLiteral(" [%1%2]").arg(
                a->shortcut().toString(QKeySequence::PortableText),
                a->shortcutContext() == Qt::ApplicationShortcut ? QStringLiteral(" app") : QString());
        if (a->isCheckable()) out += a->isChecked() ? QStringLiteral(" (x)") : QStringLiteral(" ( )");
        if (!a->isEnabled()) out += QStringLiteral(" disabled");
        if (!a->isVisible()) out += QStringLiteral(" hidden");
        if (!a->objectName().isEmpty()) out += QStringLiteral(" #") + a->objectName();
        if (a->menu() && !a->menu()->objectName().isEmpty()) out += QStringLiteral(" #") + a->menu()->objectName();
        out += QLatin1Char('\n');
        if (QMenu* sub = a->menu()) describeMenu(sub->actions(), depth + 1, out);
    }
}

}  // namespace

// Titles, order, shortcuts and states of the whole menu bar after start-up
// (without history files, so with the middle pane hidden).
TEST_F(AppTest, MenuBarLayout) {
    start();
    QString out;
    describeMenu(app->mainWindow().window()->menuBar()->actions(), 0, out);
    // The layout is compared as one text, so an added entry, a new order or a changed default
    // state shows up here, and the text has to be updated together with the menu. The dots, quotes
    // and plus signs must match the entries character for character.
    EXPECT_EQ(out.toStdString(), R"(File
  Open ROM File… [Ctrl+O]
  Open Recent #openRecentMenu
    Clear Menu disabled
  Save Log…
  ---
  Save [Ctrl+S app]
  ---
  Import the Emulator’s Favorites #importEmulatorFavoritesAction
  Export to the Emulator’s Favorites #exportEmulatorFavoritesAction
  ---
  Quit Vorlane [Ctrl+Q app]
Edit
  Undo [Ctrl+Z app] disabled
  Redo [Ctrl+Y app] disabled
  ---
  Edit Record… [Ctrl+E app]
  Remove Record… [Ctrl+Backspace app]
  ---
  Find [Ctrl+F]
  ---
  Show Fonts [Ctrl+T app]
  Bigger [Ctrl++ app]
  Smaller [Ctrl+- app]
Game
  Run [Ctrl+R]
  ---
  SDLMAME (x)
  MAME OS X ( )
  MacMAME ( )
  ---
  Show Program
  Show ROM
  Show Picture
  Commands
    Run Command
    Export List…
    ---
    Verify ROMs
    Verify Samples
    List ROMs
    List Samples
    List Clones
    Show Usage
  ---
  Random Pick [Ctrl+J app]
  Scroll to Top [Ctrl+Home app]
  Scroll to End [Ctrl+End app]
  Add to Favorites [Ctrl+D app]
  Forget Play History #forgetPlayHistoryAction
  Forget All Play History… #forgetAllPlayHistoryAction
  ---
  Check ROMs
  ---
  History Window [Ctrl+Shift+H]
  Look Up History [Ctrl+H]
  Open Information Site [Ctrl+Shift+I]
  Open Web Page
Picture
  Next Picture Folder [Ctrl+Shift+P]
  Download Picture [Ctrl+Shift+D]
  Open Picture [Ctrl+Shift+O]
  ---
  Aspect Ratio #Menu_aspect
    Original (x)
    ---
    1 : 1 ( )
    4 : 3 ( )
    16 : 9 ( )
    ---
    6 : 4 ( )
    8 : 3 ( )
    12 : 3 ( )
Views #viewsMenu
  Show Filters [Ctrl+Alt+F] ( ) #showFiltersAction
  Save View… #saveViewAction
  Clear Filter #clearFilterAction
  ---
  All games (x)
  Arcade games: working parents ( )
  Consoles and computers ( )
  Recently added ( )
  Recently played ( )
  Most played ( )
  ---
  Delete View disabled #deleteViewMenu
Window
  Main Window [Ctrl+1 app]
  Mini Window [Ctrl+2 app]
  Favorites [Ctrl+3 app]
  Preferences
  Log Window
  Favorites Window
  Help Window
  Utility
  Software Lists #showSoftwareWindow
  ---
  Collapse First Split [Ctrl+Alt+1]
  Show Middle Split [Ctrl+Alt+2]
  ---
  Reset Window Layout
  Bring Log to Front [Ctrl+L]
Help
  Vorlane Help [F1 app]
  ---
  About Vorlane
)") << out.toStdString();
}

// Which window wears which look: HUD frames (the utility window's textured),
// the borderless mini window with its rounded body, the preferences toolbar,
// the main window's split body holding the game table.
TEST_F(AppTest, WindowsWearTheirLooks) {
    // The colour is set before the start, so the mini window's body must pick it up from the
    // settings when it is built.
    settings->setColor(Key::windowColor, SettingsColor::rgb(0.5, 0.1, 0.1, 0.9));
    start();
    for (WindowId id : {WindowId::History, WindowId::Log, WindowId::Favorites, WindowId::Utility}) {
        QWidget* w = app->windows().window(id);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        auto* frame = w->findChild<HudFrame*>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->variant(), id == WindowId::Utility ? HudVariant::Textured : HudVariant::Plain);
        EXPECT_EQ(frame->buttons().size(), 3u);
    }
    // The favorites window's smallest size is its content's inside the frame.
    EXPECT_EQ(app->windows().window(WindowId::Favorites)->minimumSize(), QSize(242, 269));

    QWidget* mini = app->windows().window(WindowId::Mini);
    EXPECT_TRUE(mini->windowFlags().testFlag(Qt::FramelessWindowHint));
    auto* body = mini->findChild<RoundedBody*>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->backgroundColor(), toQColor(SettingsColor::rgb(0.5, 0.1, 0.1, 0.9)));
    // The reset re-colours the body with its colour well's (initial) colour.
    app->resetPreferences();
    // The reset drops the red set at the top, so the body goes back to the initial translucent
    // black while the window exists.
    EXPECT_EQ(body->backgroundColor(), toQColor(SettingsColor::grey(0.0, 0.8)));

    QWidget* prefs = app->windows().window(WindowId::Preferences);
    auto* toolbar = prefs->findChild<QToolBar*>(QStringLiteral("ToolbarForTabView"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->actions().size(), 8);
    // The pages are switched from the toolbar, so the tab view's own bar is hidden.
    EXPECT_TRUE(prefs->findChild<QTabWidget*>(QStringLiteral("preferencesTab"))->tabBar()->isHidden());

    MainSplitBody* split = app->mainWindow().body();
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->outlets().thirdSplit->widget(0), app->mainWindow().tableView());
}

// Only the frames are translucent: every text and list of the translucent
// windows paints opaque, so the windows behind never show through the text.
// "Dark main window" gives the main, preferences and record windows the dark
// look of the others; unticked they follow the application's light palette.
TEST_F(AppTest, ContentsAreOpaqueAndTheMainWindowCanBeDark) {
    start();
    for (WindowId id : {WindowId::History, WindowId::Log, WindowId::Favorites, WindowId::Utility, WindowId::Help}) {
        QWidget* window = app->windows().window(id);
        for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
            // A pop-up's list is a window of its own although it is found among the children, so
            // area->window() tells it apart.
            if (area->window() != window) continue;  // a pop-up's list
            QWidget* viewport = area->viewport();
            EXPECT_TRUE(viewport->autoFillBackground()) << area->objectName().toStdString();
            // Both checks are needed: the viewport has to fill its background, and the colour it
            // fills with has to be fully opaque, which is an alpha of 255.
            EXPECT_EQ(viewport->palette().color(viewport->backgroundRole()).alpha(), 255)
                << area->objectName().toStdString();
        }
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i) {
                QWidget* page = tabs->widget(i);
                EXPECT_TRUE(page->autoFillBackground()) << page->objectName().toStdString();
                EXPECT_EQ(page->palette().color(page->backgroundRole()).alpha(), 255)
                    << page->objectName().toStdString();
            }
        EXPECT_EQ(window->windowOpacity(), 1.0) << int(id);
    }
    // The help window's own background stays white at 90 %, around the text.
    auto* backdrop = app->windows().window(WindowId::Help)->findChild<BackdropView*>();
    ASSERT_NE(backdrop, nullptr);
    // An alpha kept in steps of 1/255 can miss 0.9 by about 0.002, so the comparison allows 0.005.
    EXPECT_NEAR(backdrop->color().alphaF(), 0.9, 0.005);
    // rgb() leaves the alpha out, so this compares the colour alone.
    EXPECT_EQ(backdrop->color().rgb(), QColor(Qt::white).rgb());

    // These pointers belong to the running application and must not be used after the reset near
    // the end of the test.
    const QWidget* windows[] = {app->mainWindow().window(), app->windows().window(WindowId::Preferences),
                                app->windows().window(WindowId::Edit)};
    const QColor light = QApplication::palette().color(QPalette::Window);
    for (const QWidget* w : windows) EXPECT_EQ(w->palette().color(QPalette::Window), light);
    auto* dark =
        app->windows().window(WindowId::Preferences)->findChild<QCheckBox*>(QStringLiteral("checkboxDarkMainWindow"));
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->text(), "Dark main window");
    dark->click();
    EXPECT_TRUE(settings->storedBool(Key::darkMainWindow));
    for (const QWidget* w : windows) {
        // Lightness runs from 0 to 255. The limits of 80 for the background and 180 for the text
        // ask for a clear contrast without fixing the exact colours.
        EXPECT_LT(w->palette().color(QPalette::Window).lightness(), 80) << w->objectName().toStdString();
        EXPECT_GT(w->palette().color(QPalette::WindowText).lightness(), 180) << w->objectName().toStdString();
    }
    dark->click();
    // The second click has to restore the very colour recorded before the first one, not just some
    // light one.
    for (const QWidget* w : windows) EXPECT_EQ(w->palette().color(QPalette::Window), light);

    // Kept for the next start.
    settings->setBool(Key::darkMainWindow, true);
    app.reset();
    start();
    EXPECT_LT(app->mainWindow().window()->palette().color(QPalette::Window).lightness(), 80);
}

// --- what a new user meets -----------------------------------------------------

TEST_F(AppTest, StatusLineCountsGamesAndSaysWhenThereAreNoJapaneseTitles) {
    writeCatalogue();
    start();
    QLabel* line = app->mainWindow().statusLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("5 games"));
    // These letters occur in a manufacturer's name but in no set name or title, so the filter
    // leaves nothing and the line still names the total of five.
    app->catalogue().setFilterText(QStringLiteral("nam"));
    EXPECT_EQ(line->text(), QStringLiteral("0 of 5 games"));
    app->catalogue().setFilterText(QStringLiteral("a"));
    EXPECT_TRUE(line->text().endsWith(QStringLiteral(" of 5 games")));
    app->catalogue().setFilterText(QString());
    // The filter was cleared first, since the line is expected to show the full count followed by
    // the playable one.
    app->catalogue().setPlayableSets({QStringLiteral("pacman"), QStringLiteral("dkong")});
    EXPECT_EQ(line->text(), QStringLiteral("5 games \u2022 2 playable"));
    EXPECT_FALSE(app->mainWindow().languagePopUp()->toolTip().contains(QStringLiteral("no Japanese titles")));

    // A catalogue whose Japanese titles are the English ones.
    app.reset();
    // The store adds to what it reads, so without removing the old file the new catalogue would
    // hold ten records.
    QFile::remove(path);
    {
        CatalogueStore store;
        store.open(path);
        for (GameRecord r : kGames) {
            // The loop works on copies, as kGames is constant and shared by the other tests. Equal
            // titles in both languages count as having no Japanese title.
            r.titlejp = r.title;
            store.insertRecord(r);
        }
        ASSERT_TRUE(store.save());
    }
    start();
    EXPECT_EQ(app->mainWindow().statusLine()->text(), QStringLiteral("5 games \u2022 no Japanese titles"));
    EXPECT_TRUE(app->mainWindow().languagePopUp()->toolTip().contains(QStringLiteral("no Japanese titles")));
}

TEST_F(AppTest, PlayableOnlyFiltersOnceTheCheckIsKnown) {
    writeCatalogue();
    start();
    auto* box = app->mainWindow().window()->findChild<QCheckBox*>(QStringLiteral("playableOnlyCheckBox"));
    ASSERT_NE(box, nullptr);
    // Until the playable sets are known the box could only hide everything, so it stays disabled;
    // the list handed over below enables it.
    EXPECT_FALSE(box->isEnabled());
    app->catalogue().setPlayableSets({QStringLiteral("galaga")});
    EXPECT_TRUE(box->isEnabled());
    box->setChecked(true);
    // Only galaga is in the list, so one row remains, and unticking the box brings back the five.
    EXPECT_EQ(rows(), 1);
    box->setChecked(false);
    EXPECT_EQ(rows(), 5);
}

TEST_F(AppTest, ReturnLaunchesAndTheTableMenuOffersTheGameCommands) {
    writeCatalogue();
    start();
    app->mainWindow().window()->show();
    selectRom(QStringLiteral("galaga"));
    // Return in the table: the launch (no emulator here: its alert).
    QTest::keyClick(app->mainWindow().tableView(), Qt::Key_Return);
    EXPECT_TRUE(app->logWindow().logPane()->text().contains(QStringLiteral("galaga  Launch...")))
        << app->logWindow().logPane()->text().toStdString();

    // The context menu on another row selects it and lists the commands.
    QStringList titles, disabled;
    // The menu keeps control until it closes, so the signal below returns only then. The timer has
    // to be set beforehand: it fires while the menu is open, notes the entries and closes it.
    // Without it the test would wait for a user.
    QTimer::singleShot(100, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator()) titles << a->text();
                if (!a->isSeparator() && !a->isEnabled()) disabled << a->text();
            }
            menu->close();
        }
    });
    const int row = selectRom(QStringLiteral("dkong"));
    // Another game is selected after the row of dkong is known, so the check after the menu shows
    // that the right click itself moved the selection.
    selectRom(QStringLiteral("pacman"));
    const QRect cell = app->mainWindow().tableView()->visualRect(app->mainWindow().tableView()->model()->index(row, 0));
    emit app->mainWindow().tableView()->customContextMenuRequested(cell.center());
    EXPECT_EQ(app->selection().selectedSetName(), QStringLiteral("dkong"));
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("Run"), QStringLiteral("Add to Favorites"), QStringLiteral("Look Up History"),
                           QStringLiteral("Open Information Site"), QStringLiteral("Download Picture"),
                           QStringLiteral("Show ROM"), QStringLiteral("Software for this system…"),
                           QStringLiteral("Edit Record…"), QStringLiteral("Remove Record…")}));
    // dkong names no software list (nor do the facts know it).
    EXPECT_EQ(disabled, QStringList{QStringLiteral("Software for this system…")});
}

// The keyboard path from the filter field: Down or Return selects the first
// row shown and moves to the table (where Return launches it), Escape clears
// the field, Tab reaches the table, and the focused table shows its focus.
TEST_F(AppTest, KeyboardGoesFromTheFilterFieldToTheTable) {
    writeCatalogue();
    start();
    QMainWindow* w = app->mainWindow().window();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* filter = w->findChild<QLineEdit*>(QStringLiteral("titleSearchField"));
    QTableView* table = app->mainWindow().tableView();
    ASSERT_TRUE(filter);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter}) {
        filter->setFocus();
        // The selected game is one the filter hides, so the selection of row 0 afterwards must
        // come from the key and not from an earlier state.
        selectRom(QStringLiteral("xevious"));
        QTest::keyClicks(filter, QStringLiteral("a"));  // Pac-Man, Galaga, Donkey Kong
        ASSERT_TRUE(filter->hasFocus());
        QTest::keyClick(filter, key);
        EXPECT_TRUE(table->hasFocus()) << key;
        // Exactly one row may be selected, and it is the first shown, whichever game the current
        // sort puts there.
        EXPECT_EQ(app->catalogue().selectedRows(), std::vector<int>{0}) << key;
        EXPECT_EQ(app->selection().selectedSetName(), app->catalogue().arrangedRecord(0).romid) << key;
        // The next key starts from an empty field; otherwise the next "a" would be added to this
        // one.
        filter->clear();
    }
    // Return again launches the row (no emulator here: the launch line).
    filter->setText(QStringLiteral("galaga"));
    // The first Return goes to the field and moves to the table; the second goes to the table and
    // launches.
    QTest::keyClick(filter, Qt::Key_Return);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_TRUE(app->logWindow().logPane()->text().contains(QStringLiteral("galaga  Launch...")));

    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Escape);
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_EQ(rows(), 5);

    // Tab: from the field to the table. The table wears a frame while it has
    // focus and none without.
    filter->setFocus();
    // Taken while the field has the focus, this picture is the reference for the table without its
    // frame.
    const QImage unfocused = table->grab().toImage();
    QTest::keyClick(filter, Qt::Key_Tab);
    EXPECT_TRUE(table->hasFocus());
    QApplication::processEvents();
    const QImage focused = table->grab().toImage();
    // A point one pixel in from the left edge, halfway down: it lies on the focus frame and away
    // from the header and the corners.
    const QPoint edge(1, table->height() / 2);
    EXPECT_NE(focused.pixel(edge), unfocused.pixel(edge));
    EXPECT_EQ(QColor(focused.pixel(edge)), QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    filter->setFocus();
    QApplication::processEvents();
    // The pixel must return to its old colour, so the frame goes away again and does not stay
    // after the first focus.
    EXPECT_EQ(table->grab().toImage().pixel(edge), unfocused.pixel(edge));
}

// The font panel applies each choice at once and has one button: Close.
TEST_F(AppTest, FontPanelClosesWithItsCloseButton) {
    start();
    app->mainWindow().showFontPanel();
    QDialog* panel = nullptr;
    // The panel is not handed out by the window, so it is found among the visible top-level
    // windows by its title.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->windowTitle() == QLatin1String("Fonts") && t->isVisible()) panel = qobject_cast<QDialog*>(t);
    ASSERT_TRUE(panel);
    QList<QPushButton*> shown;
    for (QPushButton* b : panel->findChildren<QPushButton*>())
        if (b->isVisibleTo(panel)) shown << b;
    ASSERT_EQ(shown.size(), 1);
    // The ampersand that marks a button's access key is part of its text, so it is removed before
    // the comparison.
    EXPECT_EQ(shown[0]->text().remove(QLatin1Char('&')), QStringLiteral("Close"));
    shown[0]->click();
    EXPECT_FALSE(panel->isVisible());
    app->mainWindow().showFontPanel();  // and it opens again
    // The pointer from before is asked again, so the same dialog has to come back after its Close.
    EXPECT_TRUE(panel->isVisible());
}

// The first view: at the first start's window size on common screens every
// column's header and a typical game's values show whole, with the title
// column inside the table; in a window 700 pixels wide the title column is
// still in view with at least 40 % of the table, and so it stays when the
// window gets narrower still.
TEST_F(AppTest, FirstViewShowsTheTitlesAndEveryColumnsValues) {
    {
        CatalogueStore store;
        store.open(path);
        for (const GameRecord& r : kGames) store.insertRecord(r);
        // The real catalogue's longest values (a set name, the 97th
        // percentile of manufacturers, a title) and a typical game.
        store.insertRecord(record("photoply2k1mtnl", "Photo Play 2001 (Italian)", "Photo Play 2001 (Italian)", "2001",
                                  "Taito Corporation (Amenip/Centuri license)", "preliminary"));
        store.insertRecord(record("110dance", "Retro Dance Mat (110 song Super StepMania + 9-in-1 games) (PAL)",
                                  "Retro Dance Mat (110 song Super StepMania + 9-in-1 games) (PAL)", "1980?",
                                  "Welback Holdings (Timlex International) / Creatronic / Videojet / Cougar USA",
                                  "imperfect"));
        store.insertRecord(record("gradius", "Gradius (Japan, ROM version)", "Gradius (Japan, ROM version)", "1985",
                                  "Konami", "good"));
        ASSERT_TRUE(store.save());
    }
    start();
    QMainWindow* w = app->mainWindow().window();
    QTableView* table = app->mainWindow().tableView();
    QHeaderView* header = table->horizontalHeader();
    // The row of the typical game, whose values must fit. The games with very long values are
    // there so that the columns are measured against a realistic list, but their own values may be
    // cut off.
    const int typical = selectRom(QStringLiteral("gradius"));
    ASSERT_GE(typical, 0);
    table->clearSelection();
    // The initial language is Japanese, so the title column carries this identifier.
    const int title = app->mainWindow().gameTable()->model()->columnWithIdentifier(QStringLiteral("titlejp"));
    ASSERT_GE(title, 0);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The column counts as in view when its left edge is not scrolled out and its right edge lies
    // within the viewport, so a partly visible title column fails.
    auto titleInView = [&] {
        const int x = table->columnViewportPosition(title);
        return x >= 0 && x + header->sectionSize(title) <= table->viewport()->width();
    };
    for (const QSize screen : {QSize(1600, 1000), QSize(1280, 800), QSize(1920, 1080)}) {
        w->resize(firstStartWindowSize(screen));
        QApplication::processEvents();
        const std::string at = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        EXPECT_TRUE(titleInView()) << at;
        for (int c = 0; c < header->count(); ++c) {
            const QString name = table->model()->headerData(c, Qt::Horizontal).toString();
            // A column has to hold its own header and, in the next check, the typical game's value
            // in it; the wider of the two sets the least width.
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << at << " header " << name.toStdString();
            EXPECT_GE(header->sectionSize(c), table->sizeHintForIndex(table->model()->index(typical, c)).width())
                << at << " value of " << name.toStdString();
        }
    }
    for (const int width : {700, 560}) {
        w->resize(width, 500);
        QApplication::processEvents();
        EXPECT_TRUE(titleInView()) << width;
        // The share is measured against the viewport, and one pixel is allowed for rounding: a
        // viewport of 550 pixels needs at least 219 for the title.
        EXPECT_GE(header->sectionSize(title), 0.4 * table->viewport()->width() - 1) << width;
    }
}

// The first start opens the main window at its first-start size on the
// screen, inside the screen's available area.
TEST_F(AppTest, FirstStartWindowSuitsTheScreen) {
    start();
    QMainWindow* w = app->mainWindow().window();
    // The available area leaves out panels and docks of the desktop, so it can be smaller than the
    // screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->size(), firstStartWindowSize(area.size()));
    EXPECT_TRUE(area.contains(w->geometry())) << w->geometry().width() << "x" << w->geometry().height();
}

// Without a history or mameinfo file the middle pane starts hidden; shown,
// it says where the files are set, and its button opens that page. With a
// file it starts shown, without the note.
TEST_F(AppTest, MiddlePaneWithoutHistoryFilesStartsHiddenAndPointsToThePreferences) {
    start();
    QMainWindow* w = app->mainWindow().window();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QWidget* middle = app->mainWindow().body()->outlets().secondSplit;
    EXPECT_FALSE(middle->isVisible());
    // The pane is opened through the same action the menu uses; the note must appear with it.
    app->mainWindow().actions().middleSplit->trigger();
    ASSERT_TRUE(middle->isVisible());
    auto* note = middle->findChild<QWidget*>(QStringLiteral("historyFilesNote"));
    ASSERT_TRUE(note && note->isVisible());
    auto* text = note->findChild<QLabel*>(QStringLiteral("historyFilesNoteText"));
    ASSERT_TRUE(text);
    for (const char* words : {"history.dat", "mameinfo.dat", "General"})
        EXPECT_TRUE(text->text().contains(QLatin1String(words))) << words;
    auto* button = note->findChild<QPushButton*>(QStringLiteral("historyFilesNoteButton"));
    ASSERT_TRUE(button);
    button->click();
    QWidget* prefs = app->windows().window(WindowId::Preferences);
    ASSERT_TRUE(prefs && prefs->isVisible());
    // The button has to bring up the page with the file fields, not just the preferences window at
    // whatever page it showed last.
    EXPECT_EQ(app->preferences().preferencesTab()->currentWidget()->objectName(), "general");
    auto* general = prefs->findChild<QAction*>(QStringLiteral("general"));
    ASSERT_TRUE(general);
    EXPECT_TRUE(general->isChecked());  // the toolbar shows the page too
    EXPECT_TRUE(prefs->findChild<QLineEdit*>(QStringLiteral("historyTextField"))->isVisibleTo(prefs));

    // A file is chosen: the note goes; at the next start the pane is shown.
    settings->setString(Key::historyPath, QStringLiteral("/nowhere/history.dat"));
    EXPECT_FALSE(note->isVisible());
    // The pointers to the note and the panes belong to the application ended here, so the pane is
    // fetched again after the next start.
    app.reset();
    start();
    app->mainWindow().window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->mainWindow().window()));
    EXPECT_TRUE(app->mainWindow().body()->outlets().secondSplit->isVisible());
}

// Every page the help names is a page of the preferences (or of the utility
// window), and every preference the help names in a paragraph that names a
// page is on that page.
TEST_F(AppTest, TheHelpNamesThePagesThePreferencesAreOn) {
    start();
    QFile file(QStringLiteral(":/help/index.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Brings a label and a name in the help to the same form: access-key marks out, runs of white
    // space reduced to one blank, one colon at the end dropped. "&ROM folder:" becomes "ROM
    // folder".
    auto plain = [](QString t) {
        t.remove(QLatin1Char('&'));
        t = t.simplified();
        if (t.endsWith(QLatin1Char(':'))) t.chop(1);
        return t;
    };
    // The pages of both windows, and the pages each preference's label is on.
    QSet<QString> pages;
    QHash<QString, QSet<QString>> labelPages;
    for (WindowId id : {WindowId::Preferences, WindowId::Utility}) {
        QWidget* window = app->windows().window(id);
        ASSERT_TRUE(window);
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i) pages << plain(tabs->tabText(i));
        if (id != WindowId::Preferences) continue;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            QString label;
            if (auto* l = qobject_cast<QLabel*>(control)) label = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(control)) label = b->text();
            if (plain(label).isEmpty()) continue;
            // In Qt a tab page is a child of the tab view's inner stack, so the tab view is two
            // levels above the page. The climb goes on up to the window, so a control in nested
            // tab views is listed under the page of each level.
            for (QWidget* p = control; p && p != window; p = p->parentWidget())
                if (auto* tabs =
                        qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                    if (tabs->indexOf(p) >= 0) labelPages[plain(label)] << plain(tabs->tabText(tabs->indexOf(p)));
        }
    }
    ASSERT_TRUE(pages.contains("General") && pages.contains("Support"));
    // The closing tag has to repeat the opening one, and the shortest match is taken, so each
    // block ends at its own tag. The option lets a paragraph run over several lines.
    const QRegularExpression block(QStringLiteral("<(p|li|tr)[ >](.*?)</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    // The page's name may stand before or after the word "page". One of the two captures is empty
    // in each match, so joining them below gives the name in either case.
    const QRegularExpression page(QStringLiteral("<b>([^<]+)</b>\\s+page|page\\s+<b>([^<]+)</b>"));
    const QRegularExpression named(QStringLiteral("<(?:b|code)>([^<]+)</(?:b|code)>"));
    int checked = 0;
    for (auto b = block.globalMatch(html); b.hasNext();) {
        const QString text = b.next().captured(2);
        QSet<QString> here;
        for (auto m = page.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch p = m.next();
            const QString name = plain(p.captured(1) + p.captured(2));
            EXPECT_TRUE(pages.contains(name)) << "the help names a page \"" << name.toStdString() << "\"";
            here << name;
        }
        // A block that names no page makes no promise about where a preference is, so its names
        // are not checked.
        if (here.isEmpty()) continue;
        for (auto m = named.globalMatch(text); m.hasNext();) {
            const QString name = plain(m.next().captured(1));
            // Bold and code text that is not a label of the preferences, such as a file name, is
            // passed over.
            if (!labelPages.contains(name)) continue;
            ++checked;
            // It is enough that one of the pages named in the block holds the label, since a label
            // may be on several pages and a block may name several.
            EXPECT_TRUE(labelPages[name].intersects(here))
                << "\"" << name.toStdString() << "\" is not on the page the help names: "
                << QStringList(here.begin(), here.end()).join(", ").toStdString();
        }
    }
    // Guards against a test that passes because the patterns no longer match anything in the help.
    EXPECT_GT(checked, 0);
    // The ROM folder's check box says both what it does, and the help says
    // it in the same words.
    const QString romFolderBox = plain(
        app->windows().window(WindowId::Preferences)->findChild<QCheckBox*>(QStringLiteral("checkboxRompath"))->text());
    EXPECT_TRUE(romFolderBox.contains("colour the rows") && romFolderBox.contains("pass it to the emulator"))
        << romFolderBox.toStdString();
    // The help's source may break the sentence over lines, so its white space is reduced before
    // the search.
    EXPECT_TRUE(html.simplified().contains(romFolderBox));
}

// A set name the game list does not have: typed in the mini window it gets
// an alert naming it and is not launched; launched another way it runs but
// leaves no recent document. A game of the list does both.
TEST_F(AppTest, UnknownSetNamesAreSaidAndLeaveNoRecentDocument) {
    writeCatalogue();
    start();
    // This program ends at once and does nothing, so a launch can go through without an emulator.
    settings->setString(Key::executionPath, QStringLiteral("/bin/true"));
    MiniWindowController& mini = app->mini();
    mini.setSetName(QStringLiteral("xyzzy"));
    mini.runTypedSet();
    ASSERT_EQ(fake->alerts.size(), 1);
    EXPECT_TRUE(fake->alerts[0].message.contains(QLatin1String("xyzzy"))) << fake->alerts[0].message.toStdString();
    // The log is the proof that nothing was started: a launched set is named there, as the later
    // checks show.
    EXPECT_FALSE(app->logWindow().logPane()->text().contains(QLatin1String("xyzzy")));
    EXPECT_TRUE(fake->recent.isEmpty());

    app->launcher().launchGame(QStringLiteral("xyzzy"));  // e.g. from the command line
    EXPECT_TRUE(app->logWindow().logPane()->text().contains(QLatin1String("xyzzy")));
    EXPECT_TRUE(fake->recent.isEmpty());

    mini.setSetName(QStringLiteral("galaga"));
    mini.runTypedSet();
    // The count of one is the alert for the unknown name from before; the known game must not add
    // another.
    EXPECT_EQ(fake->alerts.size(), 1);
    EXPECT_TRUE(app->logWindow().logPane()->text().contains(QLatin1String("galaga")));
    // The list holds just the game from the catalogue. The unknown one was launched as well but
    // left no entry.
    EXPECT_EQ(fake->recent, QStringList{QStringLiteral("galaga")});
}

TEST_F(AppTest, EmptyCatalogueHintStartsTheImport) {
    start();  // no catalogue file
    app->mainWindow().window()->show();
    QWidget* hint = app->mainWindow().gameTable()->emptyHint();
    // The hint belongs to the empty table, so it has to be visible as soon as the main window is
    // shown without games.
    ASSERT_TRUE(hint && hint->isVisible());
    auto* button = hint->findChild<QPushButton*>(QStringLiteral("emptyCatalogueImportButton"));
    ASSERT_NE(button, nullptr);
    button->click();
    // The utility window comes up on its import (no emulator here: its status says so).
    EXPECT_TRUE(app->windows().window(WindowId::Utility)->isVisible());
}

namespace {

// The controls of `parent` that take clicks, outermost first: buttons,
// fields, pop-ups, sliders and scroll bars, tab bars and whole scroll areas
// (a list or text view with its scroll bars), not the frame's own buttons.
void collectControls(QWidget* parent, QWidget* window, QList<QWidget*>& out) {
    for (QObject* o : parent->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow() || !c->isVisibleTo(window) || qobject_cast<FrameButton*>(c) ||
            qobject_cast<HudResizeGrip*>(c))
            continue;
        const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                             qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c) ||
                             qobject_cast<QAbstractSlider*>(c) || qobject_cast<QTabBar*>(c) ||
                             qobject_cast<QAbstractScrollArea*>(c);
        if (control) out << c;
        else collectControls(c, window, out);
    }
}

// The part of the window a press resizes: the HUD grip, or the borderless
// window's spot near its bottom-right corner. Empty for other windows.
QRect resizeArea(QWidget* w) {
    if (auto* grip = w->findChild<HudResizeGrip*>(QString(), Qt::FindDirectChildrenOnly)) return grip->geometry();
    if (w->findChild<TransparentWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        // W - 18 <= x < W - 2 and 2 <= y < 18 from the bottom left.
        return QRect(QPoint(w->width() - 18, w->height() - 17), QPoint(w->width() - 3, w->height() - 2));
    }
    return {};
}

}  // namespace

TEST_F(AppTest, NoControlLiesUnderAResizeGripOrSpot) {
    // A press on a grip resizes: a control there cannot be clicked. Every
    // framed window, every page of its tab views, at its size now and at
    // its smallest.
    writeCatalogue();
    start();
    QList<WindowId> framed;
    for (WindowId id : {WindowId::Main, WindowId::Mini, WindowId::Preferences, WindowId::Log, WindowId::Edit,
                        WindowId::Help, WindowId::History, WindowId::Favorites, WindowId::Utility}) {
        QWidget* w = app->windows().window(id);
        // Windows without a grip or spot have nothing to test. The comparison at the end of the
        // test makes sure the wanted windows were not skipped here.
        if (!w || resizeArea(w).isEmpty()) continue;
        framed << id;
        w->show();
        QList<QTabWidget*> tabs = w->findChildren<QTabWidget*>();
        // Both sizes are taken before the first resize, so the first is the size the window came
        // up with.
        for (const QSize size : {w->size(), w->minimumSize()}) {
            w->resize(size);
            // The loop runs once for a window without tabs and otherwise once per page of the
            // first tab view, as a control can be checked only while its page is shown.
            for (int page = 0; page == 0 || (!tabs.isEmpty() && page < tabs.first()->count()); ++page) {
                if (!tabs.isEmpty()) tabs.first()->setCurrentIndex(page);
                // The layout would otherwise be applied later, and the positions read below could
                // still be those of the size before.
                if (w->layout()) w->layout()->activate();
                QCoreApplication::processEvents();
                // Fetched again for each size and page, because the grip moves with the window's
                // corner.
                const QRect hot = resizeArea(w);
                QList<QWidget*> controls;
                collectControls(w, w, controls);
                for (QWidget* c : controls) {
                    // A control's own position is relative to its parent, so it is mapped to the
                    // window before it is compared with the grip.
                    const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
                    EXPECT_FALSE(r.intersects(hot))
                        << w->objectName().toStdString() << " " << size.width() << "x" << size.height() << " page "
                        << page << ": " << c->metaObject()->className() << " " << c->objectName().toStdString()
                        << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
                }
            }
        }
        w->hide();
    }
    // The list is compared in the order of the loop, so a window that loses its grip, or gains
    // one, shows up here.
    EXPECT_EQ(framed, (QList<WindowId>{WindowId::Mini, WindowId::Log, WindowId::History, WindowId::Favorites,
                                       WindowId::Utility}));
}

TEST_F(AppTest, EveryFocusRingFreeNameIsAControlOfAWindow) {
    // Names that match nothing would leave the rule silently without effect.
    // In field order: 2 search fields, 8 text fields, 17 buttons.
    start();
    const QStringList& names = focusRingFreeControls();
    ASSERT_EQ(names.size(), 27);
    for (int i = 0; i < names.size(); ++i) {
        QList<QWidget*> found;
        for (WindowId id : {WindowId::Main, WindowId::Mini, WindowId::Preferences, WindowId::Log, WindowId::Edit,
                            WindowId::Help, WindowId::History, WindowId::Favorites, WindowId::Utility})
            if (QWidget* w = app->windows().window(id)) found << w->findChildren<QWidget*>(names[i]);
        ASSERT_FALSE(found.isEmpty()) << names[i].toStdString();
        // The kinds are told apart by position: ten places, namely 0, 2 to 9 and 13, hold text
        // fields and the other seventeen buttons. Reordering the list therefore means changing
        // this line as well.
        const bool field = i == 0 || (i >= 2 && i <= 9) || i == 13;
        for (QWidget* w : found) {
            if (field) EXPECT_NE(qobject_cast<QLineEdit*>(w), nullptr) << names[i].toStdString();
            else EXPECT_NE(qobject_cast<QAbstractButton*>(w), nullptr) << names[i].toStdString();
            EXPECT_TRUE(FocusRingStyle::isFocusRingFree(w)) << names[i].toStdString();
        }
    }

    // The two buttons given a place for the rule do their part: the picture
    // folder steps on, the history window looks its parent set up again.
    auto* shot = app->mainWindow().window()->findChild<QAbstractButton*>(QStringLiteral("buttonShot"));
    auto* label = app->mainWindow().window()->findChild<QLabel*>(QStringLiteral("shotTextField"));
    ASSERT_TRUE(shot && label);
    shot->click();
    EXPECT_EQ(label->text(), QStringLiteral("Title Snapshot"));
    EXPECT_TRUE(fake->sounds.contains(QStringLiteral("typing")));
    QWidget* history = app->windows().window(WindowId::History);
    // writeFile hands back the path it wrote, which becomes the setting. The small file holds one
    // entry for dkong, and its line ends are those of a DOS text.
    settings->setString(Key::historyPath,
                        test::writeFile(QDir(settings.dir.path()).filePath(QStringLiteral("history.dat")),
                                        "$info=dkong\r\n$bio\r\n\r\nDonkey Kong story.\r\n\r\n$end\r\n"));
    history->findChild<QLineEdit*>(QStringLiteral("parentTextField"))->setText(QStringLiteral("dkong"));
    history->show();
    // The history window is made the active one before the button is pressed, as it would be for a
    // user.
    QApplication::setActiveWindow(history);
    history->findChild<QAbstractButton*>(QStringLiteral("historyUpdate"))->click();
    EXPECT_TRUE(app->history().text().contains(QStringLiteral("Donkey Kong story.")))
        << app->history().text().toStdString();
}

// "Software for this system…" on a machine that names a software list opens
// the software window on it; Return there launches through the launcher,
// whose log shows the system run with the item's media switch.
TEST_F(AppTest, TheTableMenuOpensTheSoftwareOfASystemAndItsLaunchReachesTheLog) {
    writeCatalogue();
    MachineFacts galaga;
    galaga.name = "galaga";
    galaga.softwareLists = {{"testcarts", "original", {}}};
    galaga.devices = {{"cartridge", "cartslot", "test_cart", "cartridge", "cart"}};
    // Written before the start, next to the catalogue, so that the application finds the facts
    // that give galaga its software list.
    ASSERT_TRUE(MachineFactsTable({galaga}, "0.251 (unknown)").save(MachineFactsTable::pathForCatalogue(path)));
    test::TempDir dir;
    // The file's name, the list's name in it and the name in the facts must agree. The part's
    // interface is likewise the one named by the machine's device, so that the item fits the
    // system.
    test::writeFile(dir.filePath("hash/testcarts.xml"),
                    "<?xml version=\"1.0\"?>\n<softwarelist name=\"testcarts\" description=\"Test carts\">\n"
                    "<software name=\"rally\"><description>Rally</description><year>1983</year>"
                    "<publisher>Someone</publisher><part name=\"cart\" interface=\"test_cart\"/></software>\n"
                    "</softwarelist>\n");
    settings->setString(Key::softwareHashPath, dir.filePath("hash"));
    const QString program =
        test::writeFile(dir.filePath("mame"), "#!/bin/sh\ncase \"$1\" in -*) exit 0 ;; esac\necho \"args $*\"\n");
    // A newly written file is not executable, so the launch would fail without this.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    settings->setString(Key::executionPath, program);
    start();
    app->loadFilters();
    app->mainWindow().window()->show();

    QAction* software = nullptr;
    // As in the test of the table menu, the timer must be set before the menu opens, since the
    // signal below returns after the menu has closed. It triggers the entry from inside.
    QTimer::singleShot(100, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            software = menu->findChild<QAction*>(QStringLiteral("softwareForSystem"));
            if (software && software->isEnabled()) software->trigger();
            menu->close();
        }
    });
    const int row = selectRom(QStringLiteral("galaga"));
    const QRect cell = app->mainWindow().tableView()->visualRect(app->mainWindow().tableView()->model()->index(row, 0));
    emit app->mainWindow().tableView()->customContextMenuRequested(cell.center());
    // The pointer is compared and not followed, because the menu that owns the action may be gone
    // by now.
    ASSERT_NE(software, nullptr);
    SoftwareWindowController& w = app->software();
    // The lists may be read after the window has opened, so the test waits, for up to ten seconds,
    // until they are read and the single item is in the table.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.listsAreRead() && w.model()->rowCount() == 1; }, 10000));
    EXPECT_TRUE(w.window()->isVisible());
    EXPECT_EQ(w.systemPopUp()->currentData().toString(), QStringLiteral("galaga"));

    QTest::keyClick(w.table(), Qt::Key_Return);
    LogPane* log = app->logWindow().logPane();
    // The program runs as a separate process, so its output arrives later. The expected line holds
    // the system, the media switch and the item written as list and name, which shows that the
    // choice in the software window reached the command line.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return log->text().contains(QStringLiteral("args galaga -cart testcarts:rally")); }, 10000))
        << log->text().toStdString();
    EXPECT_TRUE(log->text().contains(QStringLiteral("galaga testcarts:rally  Launch..."))) << log->text().toStdString();
}
