/*
 * Watches the application's events. F11 and Alt+Enter toggle the game window's full screen at
 * once. A size key, or a change of full screen on the title, sets restarts_ and ends the
 * navigator's session so that the caller starts the game again. Once restarts_ is set, later keys
 * pass through untouched.
 */
#include "app/SizeKeys.h"

#include "app/DisplaySize.h"
#include "platform/Dialogs.h"
#include "shell/GameWindow.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

#include <cmath>

SizeKeys::SizeKeys(Navigator& nav, Sizes sizes) : nav_(nav), sizes_(sizes) {}

// Walks the sizes in ascending order and stops past largest: +1 returns the first size above
// current, and -1 keeps the last size below it. With current 1.1, +1 gives 1.25 and -1 gives 1.0;
// with largest 1.3 and current 1.25, +1 finds nothing and returns 1.25.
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
    if (event->type() == QEvent::WindowStateChange && watched == nav_.window()) {
        fullScreenChanged();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress || restarts_ || QApplication::activeModalWidget())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The key is consumed even when auto-repeated, but only the first press toggles, so a held F11
    // does not flicker.
    if (key->key() == Qt::Key_F11 || (enter && (key->modifiers() & Qt::AltModifier))) {
        if (auto* window = qobject_cast<GameWindow*>(nav_.window()); window && !key->isAutoRepeat())
            window->setFullScreen(!window->fullScreen());
        return true;
    }
    const Screen* front = nav_.front();
    if (!(key->modifiers() & Qt::ControlModifier) || !front || front->id() != ScreenId::Title || !sizes_.restartable)
        return QObject::eventFilter(watched, event);
    return sizeKey(key->key()) || QObject::eventFilter(watched, event);
}

bool SizeKeys::sizeKey(int key) {
    double size = 0;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: size = step(sizes_.current, +1, sizes_.largest); break;
    case Qt::Key_Minus: size = step(sizes_.current, -1, sizes_.largest); break;
    // Ctrl+0 leaves size at 0, which is then stored as the choice of the automatic fit; when the
    // fit is already automatic, the key is swallowed with no change.
    case Qt::Key_0:
        if (sizes_.automatic) return true;
        break;
    default: return false;
    }
    if (size == sizes_.current) {
        // No size further that way: the player learns why nothing changed.
        Dialogs::current().ok(
            nav_.window(),
            key == Qt::Key_Minus
                ? QCoreApplication::translate("SizeKeys", "これより小さくは表示できません。")
                : QCoreApplication::translate("SizeKeys", "この画面では、これより大きくは表示できません。"));
        return true;
    }
    chosen_ = size;
    restarts_ = true;
    nav_.end();
    return true;
}

void SizeKeys::fullScreenChanged() {
    // The title holds nothing to lose: the automatic fit of full screen (or
    // of a window again) takes effect at once, however full screen came.
    const Screen* front = nav_.front();
    if (restarts_ || !sizes_.automatic || !sizes_.restartable || !front || front->id() != ScreenId::Title) return;
    // Going full screen takes the largest fit and a window takes the windowed fit; when the two
    // are equal, nothing restarts.
    const double size = nav_.window()->isFullScreen() ? sizes_.largest : sizes_.windowed;
    if (std::abs(size - sizes_.current) < 1e-9) return;
    restarts_ = true;
    nav_.end();
}
