#pragma once

namespace platform::host {

// Large blocks (decoded pictures and sounds, the GPU's copies of textures) are mapped on their own,
// so that freeing one gives its memory back to the system at once. The C library would otherwise
// raise that bound to the size of the first such block freed and keep later ones in its heap,
// where a decoded picture freed after loading stays resident.
void mapLargeBlocksApart();
// Gives the heap's free pages back to the system, after a burst of scratch memory such as loading.
void returnFreeMemory();

}  // namespace platform::host
