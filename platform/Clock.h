#pragma once
// A monotonic clock, for measuring how long the game takes over one player
// action (the script driver's `timing on`). The rules never read the time.
#include <cstdint>

namespace monotonic {
// Nanoseconds since an arbitrary fixed moment; never goes back.
std::int64_t nanoseconds();
// Processor time the calling thread has used, in nanoseconds: unlike the
// clock, it leaves out waiting for the disk and for other programs.
std::int64_t threadCpuNanoseconds();
}  // namespace monotonic
