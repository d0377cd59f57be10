#pragma once
// The one map from keys to the game's actions, used by every screen:
// Enter, Return and Space confirm, Esc goes back, the arrows move, 1, 2
// and 3 choose. Every other key is no action.
#include "rules/Actions.h"

// `qtKey` as Qt's QKeyEvent::key() gives it.
Action actionOfKey(int qtKey);
