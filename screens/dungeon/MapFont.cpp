#include "screens/dungeon/MapFont.h"

#include "platform/Fonts.h"

QFont fortressMapFont() {
    QFont f;
    f.setFamilies(fonts::families(QStringLiteral("ＭＳ 明朝")));
    f.setPointSize(30);
    // No kerning: every cell keeps its full width next to any neighbour.
    f.setKerning(false);
    return f;
}
