#pragma once
// For layout tests of the screens: whether a label shows its whole text,
// every label of a screen checked at once, and a click on a screen's widget
// by its name as the player would make it.
#include "platform/Picture.h"
#include "shell/Screen.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <string>

// What of the label's text does not fit its box ("" when all of it does).
inline QString labelCutOff(const QLabel* label) {
    const QRect box = label->contentsRect();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        return needed > label->height()
                   ? QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(label->height())
                   : QString();
    }
    const QFontMetrics fm(label->font());
    const QStringList lines = label->text().remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int width = fm.horizontalAdvance(line) + 2 * label->margin() + label->indent();
        if (width > box.width())
            return QStringLiteral("\"%1\" needs %2 px, has %3").arg(line).arg(width).arg(box.width());
    }
    const int height = int(lines.size()) * fm.lineSpacing();
    if (height > box.height() + fm.leading() + 1)
        return QStringLiteral("%1 lines need %2 px, have %3").arg(lines.size()).arg(height).arg(box.height());
    return {};
}

// Expects every visible label of `screen` that has text to show it whole;
// returns how many labels it checked. `where` names the screen or the state
// in a failure.
inline int expectLabelsWhole(const QWidget* screen, const std::string& where) {
    int checked = 0;
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(screen) || label->text().isEmpty()) continue;
        ++checked;
        const QString cut = labelCutOff(label);
        EXPECT_TRUE(cut.isEmpty()) << where << ": " << label->objectName().toStdString() << ": " << cut.toStdString();
    }
    return checked;
}

// Clicks the visible, enabled picture or button `name` of `screen`.
inline void click(Screen* screen, const char* name) {
    QWidget* w = screen->findChild<QWidget*>(QString::fromUtf8(name));
    ASSERT_TRUE(w && w->isVisible() && w->isEnabled()) << name;
    if (auto* p = qobject_cast<Picture*>(w)) emit p->clicked();
    else if (auto* b = qobject_cast<QPushButton*>(w)) b->click();
}
