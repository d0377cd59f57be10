#pragma once
// The clocks. A monotonic one, for measuring how long the game takes over one
// player action (the script driver's `timing on`), and the wall clock, for
// the names the game gives files it keeps. The rules never read the time.
#include <cstdint>
#include <optional>
#include <string>

namespace monotonic {
// Nanoseconds since an arbitrary fixed moment; never goes back.
std::int64_t nanoseconds();
// Processor time the calling thread has used, in nanoseconds: unlike the
// clock, it leaves out waiting for the disk and for other programs.
std::int64_t threadCpuNanoseconds();
}  // namespace monotonic

namespace wallclock {
// The local date and time as YYYYMMDD-HHMMSS.
std::string stamp();
// Stops the wall clock at `secondsSinceEpoch` (UTC; shown as UTC) for
// scripted runs, or lets it run again with nothing.
void stopAt(std::optional<std::int64_t> secondsSinceEpoch);
}  // namespace wallclock
