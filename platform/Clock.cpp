#include "platform/Clock.h"

#include <chrono>

namespace monotonic {
std::int64_t nanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace monotonic
