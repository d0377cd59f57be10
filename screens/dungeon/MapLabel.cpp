#include "screens/dungeon/MapLabel.h"

#include "screens/dungeon/MapFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

MapLabel::MapLabel(QWidget* parent) : QLabel(parent) {
    setFont(fortressMapFont());
    setTextFormat(Qt::PlainText);
}

int MapLabel::cell() const { return QFontMetrics(font()).horizontalAdvance(QChar(0x3000)); }

QStringList MapLabel::lines() const {
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    return text().split(lineBreak);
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
