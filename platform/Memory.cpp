#include "platform/Memory.h"

#include <malloc.h>

namespace memory {

namespace {
// Blocks below this size come from the heap: every buffer the game makes.
constexpr int MapFromSize = 4 << 20;
// Free memory at the heap's top beyond this goes back to the system. Over
// the full playthrough 2 MB gave the lowest peak for few page faults: 1 MB
// faulted in half as many pages again, 2.5 MB and more kept 0.7 MB more at
// the peak.
constexpr int KeepAtTop = 2 << 20;
}  // namespace

void tuneAllocator() {
    mallopt(M_MMAP_THRESHOLD, MapFromSize);
    mallopt(M_TRIM_THRESHOLD, KeepAtTop);
}

}  // namespace memory
