#pragma once
// How the C library's allocator treats the game's large blocks: the window's
// buffer and the pictures drawn into it, one to two megabytes each, freed
// and made again at every hand-over that changes the window's size.
namespace memory {

// Called first thing in main. Large blocks stay in the heap, where a
// hand-over's new buffer reuses the pages the old one leaves (the allocator
// would otherwise map each anew, page fault by page fault, or keep them all
// after it has seen one freed); what lies free at the heap's top beyond a
// megabyte goes back to the system, so that the fortress does not keep the
// pages of the battle last fought.
void tuneAllocator();

}  // namespace memory
