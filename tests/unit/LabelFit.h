#pragma once
// Whether a label shows its whole text: for layout tests of the screens.
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QStringList>

// What of the label's text does not fit its box ("" when all of it does).
inline QString labelCutOff(const QLabel* label) {
    const QRect box = label->contentsRect();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        return needed > label->height() ? QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(label->height())
                                        : QString();
    }
    const QFontMetrics fm(label->font());
    const QStringList lines = label->text().remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int width = fm.horizontalAdvance(line) + 2 * label->margin() + label->indent();
        if (width > box.width()) return QStringLiteral("\"%1\" needs %2 px, has %3").arg(line).arg(width).arg(box.width());
    }
    const int height = int(lines.size()) * fm.lineSpacing();
    if (height > box.height() + fm.leading() + 1)
        return QStringLiteral("%1 lines need %2 px, have %3").arg(lines.size()).arg(height).arg(box.height());
    return {};
}
