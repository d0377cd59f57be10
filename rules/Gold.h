#pragma once
// The caption before the hero's gold, as the status sheet shows it and the
// town shows it until the first payment (with a full-width colon).
#include "state/Text.h"

namespace gold {
// %1: the gold.
inline constexpr const char* Caption = KV_TEXT("gold", "ＧＯＬＤ：%1");
}  // namespace gold
