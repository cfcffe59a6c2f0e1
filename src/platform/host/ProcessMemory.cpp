#include "platform/host/ProcessMemory.h"

#include <malloc.h>

namespace platform::host {

namespace {
// Above the glyph and vertex scratch of a frame, below the smallest picture sheet.
constexpr int kLargeBlock = 1 << 20;
}  // namespace

void mapLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform::host
