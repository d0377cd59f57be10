/*
 * Reads a steady clock and the calling thread's processor time, both in nanoseconds, and formats
 * the wall clock as a stamp; stopAt sets the shared stopped time that stamp then shows, in UTC,
 * instead of the local time now.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace monotonic {
std::int64_t nanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t threadCpuNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}
}  // namespace monotonic

namespace wallclock {
namespace {
std::optional<std::int64_t> g_stopped;
}

std::string stamp() {
    const std::time_t now =
        g_stopped ? std::time_t(*g_stopped) : std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    if (g_stopped) gmtime_r(&now, &parts);
    else localtime_r(&now, &parts);
    char text[32];
    // YYYYMMDD-HHMMSS is fifteen characters plus the terminator, well inside the 32-byte buffer.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

void stopAt(std::optional<std::int64_t> secondsSinceEpoch) { g_stopped = secondsSinceEpoch; }
}  // namespace wallclock
