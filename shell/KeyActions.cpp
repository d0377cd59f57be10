/*
 * Turns a Qt key code into the game's action with one switch; any key not listed gives a
 * default-built Action.
 */
#include "shell/KeyActions.h"

#include <Qt>

Action actionOfKey(int qtKey) {
    using K = Action::Kind;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return {K::Confirm};
    case Qt::Key_Escape: return {K::Back};
    case Qt::Key_Left: return {K::Move, Direction::West};
    case Qt::Key_Up: return {K::Move, Direction::North};
    case Qt::Key_Right: return {K::Move, Direction::East};
    case Qt::Key_Down: return {K::Move, Direction::South};
    case Qt::Key_1:
    case Qt::Key_2:
    // Digit keys carry their number, because Qt's digit codes run in order: Key_2 minus Key_0 is
    // 2.
    case Qt::Key_3: return {K::Choose, Direction::West, qtKey - Qt::Key_0};
    default: return {};
    }
}
