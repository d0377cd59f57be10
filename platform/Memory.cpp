#include "platform/Memory.h"

#include <malloc.h>

namespace memory {

namespace {
// Blocks below this size come from the heap: every buffer the game makes.
constexpr int MapFromSize = 4 << 20;
// Free memory at the heap's top beyond this goes back to the system.
constexpr int KeepAtTop = 1 << 20;
}  // namespace

void tuneAllocator() {
    mallopt(M_MMAP_THRESHOLD, MapFromSize);
    mallopt(M_TRIM_THRESHOLD, KeepAtTop);
}

}  // namespace memory
