#include "shell/WeaponLabel.h"

#include <QFontMetrics>
#include <QLabel>

void showWeaponName(QLabel* label, const std::string& name) {
    const QString text = QString::fromStdString(name);
    const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
    const qsizetype paren = text.lastIndexOf(u'(');
    if (paren <= 0 || QFontMetrics(label->font()).horizontalAdvance(text) <= room) {
        label->setText(text);
        return;
    }
    label->setText(text.left(paren) + u'\n' + text.mid(paren));
}
