#include "shell/WeaponLabel.h"

#include "rules/WeaponName.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

void showWeaponName(QLabel* label, const std::string& name) {
    const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
    const QFontMetrics metrics(label->font());
    // As many parts on a line as fit it; a new line starts with a part.
    QStringList lines;
    for (const std::string& part : weapon::partsOf(name)) {
        const QString text = QString::fromStdString(part);
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + text) <= room) lines.last() += text;
        else lines << text;
    }
    label->setText(lines.join(u'\n'));
}
