// The game table over the catalogue: the selection is the record, and it
// survives rebuilding the title column.

#include "catalogue/catalogue_store.h"
#include "catalogue/game_table_controller.h"
#include "test_support.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace vorlane;

TEST(GameTable, SelectionSurvivesTheTitleLanguageSwitch) {
    test::TempSettings settings;
    CatalogueStore store;
    store.open(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    QTableView table;
    GameTableController controller(&table, &store, *settings);
    controller.tableColumnChange(0);
    table.resize(800, 400);
    table.show();

    // The user clicks the row of dkong.
    int row = -1;
    for (int r = 0; r < store.arrangedCount(); ++r)
        if (store.arrangedRecord(r).romid == QStringLiteral("dkong")) row = r;
    ASSERT_GE(row, 0);
    table.selectionModel()->select(controller.model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_EQ(store.selectionValue(QStringLiteral("romid")), QStringLiteral("dkong"));

    for (int language : {1, 0, 1}) {
        controller.tableColumnChange(language);
        // Still the same record, and the row the view highlights is it.
        EXPECT_EQ(store.selectionValue(QStringLiteral("romid")), QStringLiteral("dkong")) << language;
        const QModelIndexList rows = table.selectionModel()->selectedRows();
        ASSERT_EQ(rows.size(), 1) << language;
        EXPECT_EQ(store.arrangedRecord(rows.first().row()).romid, QStringLiteral("dkong")) << language;
        // Every column of that row is highlighted.
        for (int c = 0; c < controller.model()->columnCount(); ++c)
            EXPECT_TRUE(table.selectionModel()->isSelected(controller.model()->index(rows.first().row(), c)));
    }

    // Clicking the highlighted row again keeps it selected.
    const int now = table.selectionModel()->selectedRows().first().row();
    table.selectionModel()->select(controller.model()->index(now, 1),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(store.selectionValue(QStringLiteral("romid")), QStringLiteral("dkong"));
}
