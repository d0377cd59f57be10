#pragma once
// The caption before the hero's gold, as the status sheet shows it and the
// town shows it until the first payment (with a full-width colon).
namespace gold {
inline constexpr char Caption[] = "ＧＯＬＤ：";
}  // namespace gold
