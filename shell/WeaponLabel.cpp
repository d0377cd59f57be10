#include "shell/WeaponLabel.h"

#include <QFontMetrics>
#include <QLabel>

void showWeaponName(QLabel* label, const QString& name) {
    // A word outside its list leaves no gap in a language that spaces words.
    const QString text = name.simplified()
                             .replace(QLatin1String("( "), QLatin1String("("))
                             .replace(QLatin1String(" )"), QLatin1String(")"));
    const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
    const qsizetype paren = text.lastIndexOf(u'(');
    if (paren <= 0 || QFontMetrics(label->font()).horizontalAdvance(text) <= room) {
        label->setText(text);
        return;
    }
    label->setText(text.left(paren) + u'\n' + text.mid(paren));
}
