// The game table over the catalogue: the selection is the record, and it
// survives rebuilding the title column.

#include "catalogue/catalogue_store.h"
#include "catalogue/game_table_controller.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

using namespace vorlane;

TEST(GameTable, SelectionSurvivesTheTitleLanguageSwitch) {
    // The controller keeps column widths in the settings, so each test gets its own temporary
    // ones.
    test::TempSettings settings;
    CatalogueStore store;
    store.open(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    QTableView table;
    GameTableController controller(&table, &store, *settings);
    controller.applyTitleLanguage(0);
    table.resize(800, 400);
    table.show();

    // The user clicks the row of dkong.
    int row = -1;
    // The row is looked up by set name, so the test doesn't depend on how the store sorts.
    for (int r = 0; r < store.arrangedCount(); ++r)
        if (store.arrangedRecord(r).romid == QStringLiteral("dkong")) row = r;
    ASSERT_GE(row, 0);
    // The Rows flag extends the one index to the whole row, as a click in the table does.
    table.selectionModel()->select(controller.model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The selection has to reach the store through the controller first; without that the rest
    // would test nothing.
    ASSERT_EQ(store.selectionValue(QStringLiteral("romid")), QStringLiteral("dkong"));

    // The table starts in language 0, so each of the three steps is a real switch and not a
    // repeat.
    for (int language : {1, 0, 1}) {
        controller.applyTitleLanguage(language);
        // Still the same record, and the row the view highlights is it.
        EXPECT_EQ(store.selectionValue(QStringLiteral("romid")), QStringLiteral("dkong")) << language;
        // selectedRows() lists a row only if all its columns are selected, so a rebuilt title
        // column left unselected would show up here as no row at all.
        const QModelIndexList rows = table.selectionModel()->selectedRows();
        ASSERT_EQ(rows.size(), 1) << language;
        EXPECT_EQ(store.arrangedRecord(rows.first().row()).romid, QStringLiteral("dkong")) << language;
        // Every column of that row is highlighted.
        for (int c = 0; c < controller.model()->columnCount(); ++c)
            EXPECT_TRUE(table.selectionModel()->isSelected(controller.model()->index(rows.first().row(), c)));
    }

    // Clicking the highlighted row again keeps it selected.
    const int now = table.selectionModel()->selectedRows().first().row();
    // Another column is used this time; the record must be the same whichever cell is clicked.
    table.selectionModel()->select(controller.model()->index(now, 1),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(store.selectionValue(QStringLiteral("romid")), QStringLiteral("dkong"));
}

TEST(GameTable, ColumnsFitTheirValuesAndKeepTheUsersWidths) {
    test::TempSettings settings;
    CatalogueStore store;
    store.open(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    // Columns are looked up by identifier at each use, so the checks don't rely on their
    // positions.
    auto column = [](GameTableController& c, const char* id) {
        return c.model()->columnWithIdentifier(QString::fromLatin1(id));
    };
    // Declared outside the block because the width is compared again after the first table is
    // gone.
    int userWidth = 0;
    {
        // The block ends the life of this table and controller. What the second pair below knows
        // of the user's width can then come only from the settings, as after a restart.
        QTableView table;
        GameTableController controller(&table, &store, *settings);
        controller.applyTitleLanguage(0);
        table.resize(1300, 300);
        table.show();
        QHeaderView* header = table.horizontalHeader();
        // Measured in the model's own font, since the widths have to fit the text as the table
        // draws it.
        const QFontMetrics fm(controller.model()->tableFont());
        // The longest manufacturer and set name are not cut.
        EXPECT_GE(header->sectionSize(column(controller, "oem")),
                  fm.horizontalAdvance(QStringLiteral("Namco (Midway license)")));
        EXPECT_GE(header->sectionSize(column(controller, "romid")), fm.horizontalAdvance(QStringLiteral("pacman")));

        // Once the values fit, widening the window widens the title column only.
        const int oem = header->sectionSize(column(controller, "oem"));
        const int title = header->sectionSize(column(controller, "title"));
        table.resize(1600, 300);
        // Lets the pending layout work finish before the new widths are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(header->sectionSize(column(controller, "oem")), oem);
        EXPECT_GT(header->sectionSize(column(controller, "title")), title);

        // The user narrows the manufacturer column: kept.
        userWidth = oem - 30;
        // Sets the width on the header as dragging its edge would. The next line expects it in the
        // settings at once, not only when the table closes.
        header->resizeSection(column(controller, "oem"), userWidth);
        EXPECT_FALSE(settings->stringOrInitial(Key::tableColumnWidths).isEmpty());
    }
    // Where it leaves the title its share, the user's width is back at the
    // next start.
    QTableView table;
    GameTableController controller(&table, &store, *settings);
    controller.applyTitleLanguage(1);
    // The same width as the first table had, so there is as much room as when the user chose the
    // column's width. The title language differs, which must not matter.
    table.resize(1300, 300);
    table.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(table.horizontalHeader()->sectionSize(column(controller, "oem")), userWidth);
}

TEST(GameTable, PlayableColumnShowsTheRomCheck) {
    test::TempSettings settings;
    CatalogueStore store;
    store.open(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    QTableView table;
    GameTableController controller(&table, &store, *settings);
    GameTableModel* model = controller.model();
    const int column = model->columnWithIdentifier(QStringLiteral("playable"));
    ASSERT_GE(column, 0);
    EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), QStringLiteral("Playable"));
    // Finds the set's row afresh on each call, so a new arrangement in between does no harm. A set
    // that isn't listed gives a text no cell would show.
    auto shown = [&](const QString& set) {
        for (int r = 0; r < model->rowCount(); ++r)
            if (store.arrangedRecord(r).romid == set) return model->data(model->index(r, column)).toString();
        return QStringLiteral("(missing)");
    };
    // Before any check the cell is empty and not "No": an unchecked game must not look like one
    // whose files are missing.
    EXPECT_EQ(shown(QStringLiteral("dkong")), QString());  // not checked yet
    int changed = 0;
    QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { ++changed; });
    store.setPlayableSets({QStringLiteral("dkong")});
    // The view repaints cells only when told, so the result has to be announced. How many signals
    // that takes is left open.
    EXPECT_GE(changed, 1);
    EXPECT_EQ(shown(QStringLiteral("dkong")), QStringLiteral("Yes"));
    // Once a check has been made, a set outside the result is a "No".
    EXPECT_EQ(shown(QStringLiteral("pacman")), QStringLiteral("No"));
}

TEST(GameTable, EmptyCatalogueShowsAnImportHintEveryTime) {
    test::TempSettings settings;
    QTemporaryDir dir;
    CatalogueStore store;
    // Opening a path with no file behind it gives an empty catalogue.
    store.open(dir.filePath(QStringLiteral("Vorlane.xml")));  // missing: empty
    QTableView table;
    GameTableController controller(&table, &store, *settings);
    table.resize(600, 400);
    table.show();
    QWidget* hint = controller.emptyHint();
    ASSERT_NE(hint, nullptr);
    // A widget counts as visible only if its parents are shown too, so the table has to be shown
    // before this can hold.
    EXPECT_TRUE(hint->isVisible());
    auto* button = hint->findChild<QPushButton*>(QStringLiteral("emptyCatalogueImportButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Import from the emulator\u2026"));
    // The spy has to be connected before the click, or the signal would be missed. The button only
    // asks for the import; the controller passes that on as importRequested.
    QSignalSpy requested(&controller, &GameTableController::importRequested);
    button->click();
    EXPECT_EQ(requested.size(), 1);

    GameRecord r;
    r.romid = r.parentid = r.title = r.titlejp = QStringLiteral("pong");
    store.insertRecord(r);
    // Inserting a record is enough to hide the hint. The same widget is followed all through, so
    // its state must change with the store.
    EXPECT_FALSE(hint->isVisible());
    // The record is the only one, so row 0 is the whole catalogue.
    store.removeArrangedRows({0});
    EXPECT_TRUE(hint->isVisible());  // empty again: shown again
    // A filter that hides every game is not an empty catalogue.
    store.insertRecord(r);
    // No row is left in the table now, yet the hint must go by the records in the store and not by
    // the rows shown.
    store.setFilterText(QStringLiteral("nothing matches"));
    EXPECT_FALSE(hint->isVisible());
}

TEST(GameTable, TheTitleKeepsItsShareWhenValuesAreLong) {
    test::TempSettings settings;
    QTemporaryDir dir;
    CatalogueStore store;
    store.open(dir.filePath(QStringLiteral("Vorlane.xml")));
    GameRecord r;
    r.romid = r.parentid = QStringLiteral("m4tenten__a");
    r.title = r.titlejp = QStringLiteral("10 X 10 (Barcrest) (MPU4)");
    r.year = QStringLiteral("199?");
    // Far wider than a table of 700 pixels can show beside the other columns, so something has to
    // give way.
    r.oem = QStringLiteral("Konami / Namco / Sega / Taito / Capcom (a very long manufacturer line)");
    r.status = QStringLiteral("preliminary");
    store.insertRecord(r);
    QTableView table;
    GameTableController controller(&table, &store, *settings);
    controller.applyTitleLanguage(0);
    table.resize(700, 300);
    table.show();
    QCoreApplication::processEvents();
    QHeaderView* header = table.horizontalHeader();
    const int title = controller.model()->columnWithIdentifier(QStringLiteral("title"));
    // Shares are taken of the viewport, the area left for the cells, and not of the whole widget.
    const int viewport = table.viewport()->width();
    // The title keeps at least 40% of that area, less 2 pixels for rounding: with a viewport of
    // 680 it would need 272 - 2 = 270.
    EXPECT_GE(header->sectionSize(title), int(0.4 * viewport) - 2);
    // The right edge of the title column has to lie inside the viewport, so the manufacturer
    // column must shrink and not push the title out.
    EXPECT_LE(header->sectionPosition(title) + header->sectionSize(title), viewport + 2);  // no scrolling needed
    // The set name is never cut to make room.
    const int romid = controller.model()->columnWithIdentifier(QStringLiteral("romid"));
    // Unlike the manufacturer, the set name keeps the full width of its text even when space is
    // short.
    EXPECT_GE(header->sectionSize(romid), QFontMetrics(controller.model()->tableFont()).horizontalAdvance(r.romid));
    // Wider again: the fitted columns get back toward their values' widths.
    const int oem = header->sectionSize(controller.model()->columnWithIdentifier(QStringLiteral("oem")));
    table.resize(1600, 300);
    QCoreApplication::processEvents();
    // Only growth is asked for, not an exact width, because how much the column gets back depends
    // on the room left.
    EXPECT_GT(header->sectionSize(controller.model()->columnWithIdentifier(QStringLiteral("oem"))), oem);
}
