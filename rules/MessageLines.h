#pragma once
// The four lines of a screen's message box (メッセージ1..4), UTF-8; "" is a
// blank line. The fortress and the battle both write them.
#include <array>
#include <string>

using MessageLines = std::array<std::string, 4>;
