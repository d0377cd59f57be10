#pragma once
// Where the game goes when the player leaves a screen. The rules say it
// (a model's `exit()` read after a command, having written every slot the
// next place needs); the screen does it in one step, Screen::leave: save
// the record, then close itself and open the place (or end the game).
#include <optional>

// Every screen of the game and the help page; Below: a box closes, and the
// screen under it goes on as it was; Quit: the game ends.
enum class Place {
    Title,
    Opening,
    Town,
    Fortress,
    Battle,
    Status,
    Items,
    Skills,
    Spirit,
    Ending,
    Credits,
    Version,
    Help,
    Below,
    Quit
};

struct Exit {
    Place to = Place::Title;
    // False when the record is on disk already as it leaves (a defeat saved
    // as it happened), or when the screen read none (the title, the story
    // pages, the credits, the version box and the help page): the hand-over
    // writes nothing.
    bool save = true;

    friend bool operator==(const Exit&, const Exit&) = default;
};

// What a model's `exit()` says: nothing while the player stays.
using NextExit = std::optional<Exit>;
