#pragma once
// The four lines of a screen's message box (メッセージ1..4), each a text the
// screen shows in the chosen language (rules/Text.h); an empty one is a
// blank line. The fortress and the battle both write them.
#include "rules/Text.h"

#include <array>

using MessageLines = std::array<Text, 4>;
