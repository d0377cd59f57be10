/*
 * Clicks a widget by sending it a left-button press and then a release, both at the centre of its
 * rectangle, delivered straight to the widget.
 */
#include "automation/SyntheticClick.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

void clickCentre(QWidget* target) {
    const QPointF centre = QRectF(target->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // After release no button is still held, so the buttons state is NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // The press handler may delete the widget; the guard then reads null and the release is
    // skipped.
    QPointer<QWidget> guard(target);
    QApplication::sendEvent(target, &press);
    if (guard) QApplication::sendEvent(target, &release);
}
