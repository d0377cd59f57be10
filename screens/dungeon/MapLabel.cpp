#include "screens/dungeon/MapLabel.h"

#include "screens/dungeon/MapFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

MapLabel::MapLabel(QWidget* parent) : QLabel(parent) {
    setFont(fortressMapFont());
    setTextFormat(Qt::PlainText);
}

int MapLabel::cell() const { return QFontMetrics(font()).horizontalAdvance(QChar(0x3000)); }

QStringList MapLabel::lines() const {
    // A line ends at "\n" or "\r\n"; a plain split keeps the regular
    // expression engine out of every repaint.
    QStringList rows = text().split(QLatin1Char('\n'));
    for (QString& row : rows)
        if (row.endsWith(QLatin1Char('\r'))) row.chop(1);
    return rows;
}

QSize MapLabel::sizeHint() const {
    const QStringList rows = lines();
    qsizetype columns = 0;
    for (const QString& row : rows) columns = std::max(columns, row.size());
    const int side = cell();
    return {int(columns) * side, int(rows.size()) * side};
}

void MapLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const QFontMetrics fm(font());
    const int side = cell();
    // Each line's glyphs sit in the middle of their row of cells; columns
    // line up because every symbol is one cell wide in the map face.
    const QStringList rows = lines();
    for (int r = 0; r < rows.size(); ++r) {
        const QRect row(0, r * side, width(), side);
        style()->drawItemText(&p, row, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), rows[r],
                              foregroundRole());
    }
}
