// The fortress map is drawn on square cells: its rows lie as far apart as
// its columns, and every symbol keeps its column.
#include "screens/dungeon/MapLabel.h"

#include "TestApp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// Where the ink of the picture lies, row by row and column by column:
// the first dark pixel of each run of inked rows (or columns).
std::vector<int> runs(const QImage& img, bool rows) {
    const int n = rows ? img.height() : img.width(), m = rows ? img.width() : img.height();
    std::vector<int> starts;
    bool inked = false;
    for (int i = 0; i < n; ++i) {
        bool any = false;
        for (int j = 0; j < m && !any; ++j) any = qGray(rows ? img.pixel(j, i) : img.pixel(i, j)) < 128;
        if (any && !inked) starts.push_back(i);
        inked = any;
    }
    return starts;
}

}  // namespace

TEST(MapLabel, CellsAreSquareAndSymbolsKeepTheirColumns) {
    ASSERT_TRUE(testApp());
    MapLabel label;
    label.setStyleSheet(QStringLiteral("background: white; color: black;"));
    // Walls on a checkerboard: every row and every column holds ink, and
    // the gaps between them show where the cells lie.
    label.setText(QString::fromUtf8("■　■　■\r\n　■　■　\r\n■　■　■\r\n　■　■　\r\n■　■　■"));
    label.resize(label.sizeHint());
    const int cell = label.cell();
    EXPECT_GT(cell, 30);
    EXPECT_EQ(label.sizeHint(), QSize(5 * cell, 5 * cell)) << "the map is as tall as it is wide";

    QImage img(label.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    label.render(&img);
    const std::vector<int> rows = runs(img, true), columns = runs(img, false);
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_EQ(columns.size(), 5u);
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_NEAR(rows[i] - rows[i - 1], cell, 1) << "row " << i;
        EXPECT_NEAR(columns[i] - columns[i - 1], cell, 1) << "column " << i;
    }
    // The ink stays inside the label: the last row is not cut off.
    EXPECT_LT(rows.back() + cell / 2, label.height());
}
