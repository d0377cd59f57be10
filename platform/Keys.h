#pragma once
// Key codes as the game's rules know them: the platform's virtual-key
// numbers (37 left, 38 up, 39 right, 40 down).
#include <Qt>

namespace keys {

inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;

// The code of a Qt key (0 for keys without one).
int codeOf(int qtKey);
// The Qt key for a code; codes without a Qt key map to Qt::Key_unknown.
Qt::Key qtKeyOf(int code);

}  // namespace keys
