#pragma once
// How the C library's allocator treats the game's large blocks: the window's
// buffer, one to two megabytes, freed and made again at every hand-over that
// changes the window's size, and the pictures drawn at a size of their own.
namespace memory {

// Called first thing in main. Large blocks stay in the heap, where a
// hand-over's new buffer reuses the pages the old one leaves: by default the
// allocator maps the first ones on their own, page fault by page fault, and
// once it has seen one freed it raises its limits as far as 32 MB, after
// which the heap keeps whatever it has grown to. Fixed limits keep it
// smaller and fault in fewer pages.
void tuneAllocator();

}  // namespace memory
