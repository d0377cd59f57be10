/*
 * An event filter catches two key presses on any watched object and lets every other event pass
 * through to the default filter: F1 opens help on the front screen, and Ctrl+Q closes the window.
 */
#include "shell/GameKeys.h"

#include "shell/Navigator.h"
#include "shell/Screen.h"

#include <QKeyEvent>

bool GameKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Ctrl, Alt and Shift are counted, so other modifiers such as Meta neither block the keys
    // nor are required.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const bool help = key->key() == Qt::Key_F1 && mods == Qt::NoModifier;
    const bool quit = key->key() == Qt::Key_Q && mods == Qt::ControlModifier;
    if ((!help && !quit) || nav_.ended() || !Screen::holding(watched)) return QObject::eventFilter(watched, event);
    // Auto-repeats are consumed, so a key held down acts only once.
    if (key->isAutoRepeat()) return true;
    if (quit) {
        nav_.window()->close();
    } else {
        Screen* front = nav_.front();
        // Help does not open again over the help page itself.
        if (front && front->id() != ScreenId::Help) front->openHelp();
    }
    return true;
}
