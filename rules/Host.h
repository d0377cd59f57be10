#pragma once
// The message boxes and the save, as a rule that must wait on them in the
// middle of a command takes them: an argument of that command, implemented
// by the screen over platform/Dialogs.h and its own save (tests log them).
// Rules that only decide that a save is due say so in what they return.
#include <string_view>

class Host {
public:
    virtual ~Host() = default;
    // The box with an OK button.
    virtual void inform(std::string_view text) = 0;
    // The Yes/No question; true for Yes.
    virtual bool ask(std::string_view text) = 0;
    // Writes the whole record to kv_data. False when it did not reach the
    // disk (the player has been told).
    virtual bool save() = 0;
};
