#pragma once
// The value that marks each one-time event of the fortress as done in its
// slot (state/Slots.h); any other value, 0 included, means not yet.
namespace flag {

inline constexpr int BossFloor1Beaten = 10;   // slot::BossFloor1Beaten: the giant snake
inline constexpr int SwordsmanMedal = 55;     // slot::SwordsmanMedal: 剣士の勲章 taken
inline constexpr int BossFloor3Beaten = 37;   // slot::BossFloor3Beaten: the arena fighter (opens floor 3's lock)
inline constexpr int FlameMagatama = 25;      // slot::FlameMagatama: 焔のまがだま taken
inline constexpr int FortressKey = 77;        // slot::FortressKey: 要塞の鍵 taken (opens floor 5's lock)

}  // namespace flag

// The boss battles a boss spot asks the battle screen for (slot::PendingBoss).
namespace boss {
inline constexpr int None = 0;
inline constexpr int GreatSnake = 9;   // floor 1
inline constexpr int Penguin = 10;     // floor 3
inline constexpr int WaterKing = 11;   // floor 6, the last
}  // namespace boss
