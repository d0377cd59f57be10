#pragma once
// The player's actions as the rules and screens know them, whatever key or
// button gave them (shell/KeyActions.h maps the keys).
enum class Direction { West, North, East, South };

struct Action {
    enum class Kind { None, Confirm, Back, Move, Choose };
    Kind kind = Kind::None;
    Direction direction = Direction::West;  // of Move
    int choice = 0;                         // of Choose: 1..3

    bool is(Kind k) const { return kind == k; }
};
