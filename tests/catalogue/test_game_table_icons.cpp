// The game table draws each set's icon before its name in the first column,
// once the icon has been decoded in the background, and the names stay in
// line while icons are missing.

#include "catalogue/catalogue_store.h"
#include "catalogue/game_table_controller.h"
#include "media/game_icons.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QtEndian>

using namespace vorlane;

namespace {

// A 16 x 16 icon file of one opaque colour (a 32-bit bitmap).
QByteArray solidIcon(QRgb colour) {
    const int side = 16;
    QByteArray b(6 + 16 + 40 + (side * 4 + 4) * side, '\0');
    auto u16 = [&b](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    auto u32 = [&b](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    u16(2, 1), u16(4, 1), u16(10, 1), u16(12, 32);
    b[6] = char(side), b[7] = char(side);
    u32(14, quint32(b.size() - 22)), u32(18, 22);
    u32(22, 40), u32(26, side), u32(30, side * 2), u16(34, 1), u16(36, 32);
    for (int i = 0; i < side * side; ++i) u32(62 + i * 4, colour | 0xff000000u);
    return b;
}

int rowOf(const CatalogueStore& store, const QString& set) {
    for (int r = 0; r < store.arrangedCount(); ++r)
        if (store.arrangedRecord(r).romid == set) return r;
    return -1;
}

TEST(GameTableIcons, TheFirstColumnDrawsTheSetsIconOnceDecoded) {
    test::TempSettings settings;
    test::TempDir icons;
    test::writeFile(icons.filePath(QStringLiteral("dkong.ico")), solidIcon(qRgb(255, 0, 0)));
    CatalogueStore store;
    store.open(test::fixturePath(QStringLiteral("catalogue/fixtures/builder_four.xml")));
    QTableView table;
    GameTableController controller(&table, &store, *settings);
    table.resize(800, 400);
    table.show();
    ZipShelf shelf;
    GameIcons gameIcons(shelf);
    controller.model()->setRowIcons(&gameIcons);
    QSignalSpy reset(&gameIcons, &RowIcons::iconsReset);
    QSignalSpy arrived(&gameIcons, &RowIcons::iconsArrived);
    gameIcons.setFolder(icons.path());

    const int dkong = rowOf(store, QStringLiteral("dkong"));
    const int other = dkong == 0 ? 1 : 0;
    ASSERT_GE(dkong, 0);
    auto decoration = [&](int row, int column) {
        const QIcon icon =
            controller.model()->data(controller.model()->index(row, column), Qt::DecorationRole).value<QIcon>();
        return icon.isNull() ? QImage() : icon.pixmap(16, 16).toImage();
    };
    // The table is drawn again as icons arrive, until dkong's is red.
    ASSERT_TRUE(QTest::qWaitFor([&] { return decoration(dkong, 0).pixel(8, 8) == qRgb(255, 0, 0); }, 5000));
    EXPECT_EQ(reset.size(), 1);    // the list
    EXPECT_GE(arrived.size(), 1);  // the decoded icon
    const QImage drawn = table.viewport()->grab().toImage();
    const QRect cell = table.visualRect(controller.model()->index(dkong, 0));
    bool red = false;
    for (int x = cell.left(); x < cell.left() + 24 && !red; ++x)
        red = drawn.pixelColor(x, cell.center().y()) == QColor(255, 0, 0);
    EXPECT_TRUE(red) << "no icon drawn in the first cell";
    // A set without an icon keeps a blank of the same size; other columns none.
    EXPECT_EQ(decoration(other, 0).size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(decoration(other, 0).pixel(8, 8)), 0);
    EXPECT_TRUE(decoration(dkong, 1).isNull());
    // Without icons, no space for them at all.
    controller.model()->setRowIcons(nullptr);
    EXPECT_TRUE(decoration(dkong, 0).isNull());
}

}  // namespace
