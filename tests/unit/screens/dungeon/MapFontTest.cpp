// The map lines up only if every symbol it draws takes the same advance in
// the face the screen really gets.
#include "screens/dungeon/MapFont.h"
#include "screens/dungeon/MapView.h"

#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRawFont>

namespace {
void needApp() {
    static int argc = 1;
    static char name[] = "map_font_test";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication instance(argc, argv);
    }
}
}  // namespace

TEST(MapFont, EverySymbolTakesOneFullWidthCellInTheFaceUsed) {
    needApp();
    const QFont font = fortressMapFont();
    const QFontInfo used(font);
    EXPECT_EQ(used.family().toStdString(), fonts::face(QStringLiteral("ＭＳ 明朝")).toStdString())
        << "the installed Mincho is not found";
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
