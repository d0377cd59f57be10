#pragma once
// What a rule must wait on in the middle of a command, on the disk or on
// the player: an argument of that command, implemented by the screen over
// its own save and platform/Dialogs.h (tests log them). Where the game goes
// next is no part of it: the rules say that in their `exit()`
// (rules/Leaving.h) and the screen leaves once the command has returned.
#include "state/Text.h"

// A save the command waits on (the battle's victory and defeat).
class Saver {
public:
    virtual ~Saver() = default;
    // Writes the whole record to kv_data. False when it did not reach the
    // disk (the player has been told).
    virtual bool save() = 0;
};

// The save and the message boxes (the fortress's hint and stairs).
class Host : public Saver {
public:
    // The box with an OK button.
    virtual void inform(const Text& text) = 0;
    // The Yes/No question; true for Yes.
    virtual bool ask(const Text& text) = 0;
};
