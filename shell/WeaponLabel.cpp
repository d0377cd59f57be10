#include "shell/WeaponLabel.h"

#include "rules/WeaponName.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include <algorithm>

void showWeaponName(QLabel* label, const QString& name) {
    // A word outside its list leaves no gap in a language that spaces words.
    const QString text = name.simplified()
                             .replace(QLatin1String("( "), QLatin1String("("))
                             .replace(QLatin1String(" )"), QLatin1String(")"));
    // Measured with the face the label draws with: its font once polished
    // (a style may change it), in the language's faces.
    label->ensurePolished();
    const int room = label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
    const QFontMetrics metrics = label->fontMetrics();
    // The name's parts: the words of the tables where they run together (in
    // Japanese), else the words between its spaces.
    QStringList parts;
    for (const std::string& part : weapon::partsOf(text.toStdString())) parts << QString::fromStdString(part);
    if (parts.size() == 1 && text.contains(u' ')) parts = text.split(u' ');
    const QString gap = parts.size() > 1 && text.contains(u' ') ? QStringLiteral(" ") : QString();
    // As many parts on a line as fit it; a new line starts with a part.
    QStringList lines;
    for (const QString& part : parts) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + gap + part) <= room)
            lines.last() += gap + part;
        else lines << part;
    }
    label->setText(lines.join(u'\n'));
}
