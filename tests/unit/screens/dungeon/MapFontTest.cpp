// The map lines up only if every symbol it draws takes the same advance in
// the face the screen really gets.
#include "TestApp.h"
#include "screens/dungeon/MapFont.h"
#include "screens/dungeon/MapView.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>

TEST(MapFont, EverySymbolTakesOneFullWidthCellInTheFaceUsed) {
    testApp();
    const QFont font = fortressMapFont();
    const QFontInfo used(font);
    EXPECT_EQ(used.family().toStdString(), "KorvalisMincho") << "the game's Mincho is not loaded";
    EXPECT_EQ(used.pointSize(), 30);

    std::vector<std::string_view> symbols(dungeon::CellSymbols.begin(), dungeon::CellSymbols.end());
    symbols.push_back(dungeon::HeroSymbol);
    symbols.push_back(dungeon::OutsideSymbol);

    const QFontMetricsF metrics(font);
    const QRawFont raw = QRawFont::fromFont(font);
    const qreal cell = metrics.horizontalAdvance(QStringLiteral("　"));
    EXPECT_GT(cell, 30.0);
    for (std::string_view s : symbols) {
        const QString symbol = QString::fromUtf8(s.data(), qsizetype(s.size()));
        // Drawn from the face itself, not from a fallback with other widths.
        EXPECT_TRUE(raw.supportsCharacter(symbol.at(0))) << s;
        EXPECT_EQ(metrics.horizontalAdvance(symbol), cell) << s;
    }
    // A whole map line is five cells wide, whatever mix it holds.
    const QString line = QString::fromUtf8("■□＄？†");
    EXPECT_EQ(metrics.horizontalAdvance(line), 5 * cell);
    const QString other = QString::fromUtf8("▲▼☆♀　");
    EXPECT_EQ(metrics.horizontalAdvance(other), 5 * cell);
}
