#pragma once
// The four lines of a screen's message box (メッセージ1..4), each a text the
// screen shows in the chosen language (state/Text.h); an empty one is a
// blank line. The fortress and the battle both write them.
#include "state/Text.h"

#include <array>

using MessageLines = std::array<Text, 4>;
