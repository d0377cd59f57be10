/*
 * shown() measures the text against the contents width, less margin and indent. It shrinks the
 * face one point at a time down to smallest_, then elides in the smallest face tried. paintEvent
 * leaves drawing to QLabel when nothing changed.
 */
#include "shell/FittingLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

FittingLabel::FittingLabel(QWidget* parent) : QLabel(parent) {}

FittingLabel::Shown FittingLabel::shown() const {
    const int room = contentsRect().width() - 2 * margin() - indent();
    QFont face = font();
    const auto fits = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text()) <= room; };
    if (fits(face)) return {text(), face};
    // A 12-point face with smallest_ 9 tries 11, 10 and 9. If none fits, the text is elided in 9
    // point. When smallest_ is 0, the loop is skipped.
    for (int size = face.pointSize() - 1; smallest_ > 0 && size >= smallest_; --size) {
        QFont smaller = face;
        smaller.setPointSize(size);
        if (fits(smaller)) return {text(), smaller};
        face = smaller;
    }
    return {QFontMetrics(face).elidedText(text(), Qt::ElideRight, room), face};
}

void FittingLabel::paintEvent(QPaintEvent* e) {
    const Shown s = shown();
    // When the whole text fits in the label's own font, QLabel paints as usual.
    if (s.text == text() && s.font == font()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(s.font);
    const QRect box = contentsRect().adjusted(margin() + indent(), margin(), -margin(), -margin());
    style()->drawItemText(&p, box, int(alignment()), palette(), isEnabled(), s.text, foregroundRole());
}
