#pragma once
// Key codes as the game's rules know them: the platform's virtual-key
// numbers. Plain numbers without Qt, so that rules can name them too
// (platform/Keys.h maps them to Qt's keys).
namespace keys {

inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;

}  // namespace keys
