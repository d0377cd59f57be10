#include "app/SizeKeys.h"

#include "app/DisplaySize.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"

#include <QApplication>
#include <QKeyEvent>

SizeKeys::SizeKeys(Navigator& nav, double current, bool automatic, double largest)
    : nav_(nav), current_(current), automatic_(automatic), largest_(largest) {}

double SizeKeys::step(double current, int direction, double largest) {
    double next = current;
    for (const double size : display::Sizes) {
        if (size > largest + 1e-9) break;
        if (direction > 0 && size > current + 1e-9) return size;
        if (direction < 0 && size < current - 1e-9) next = size;
    }
    return next;
}

bool SizeKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || chosen_) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Screen* front = nav_.front();
    if (!(key->modifiers() & Qt::ControlModifier) || !front || front->id() != ScreenId::Title ||
        QApplication::activeModalWidget())
        return QObject::eventFilter(watched, event);
    double size = 0;
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: size = step(current_, +1, largest_); break;
    case Qt::Key_Minus: size = step(current_, -1, largest_); break;
    case Qt::Key_0:
        if (automatic_) return true;
        break;
    default: return QObject::eventFilter(watched, event);
    }
    if (size == current_) return true;  // no size further that way
    chosen_ = size;
    nav_.end();
    return true;
}
