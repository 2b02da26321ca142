#include "heap.h"

// Any header of the C library defines __GLIBC__; without one the tests below are always false
// and the heap is never tuned.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lumora::heap {

void ownPagesFrom([[maybe_unused]] int bytes)
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, bytes);
#endif
}

void giveBackUnused()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

long blocksWithOwnPages()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) // the sanitizer's allocator is not glibc's
    return long(mallinfo2().hblks);
#else
    return -1;
#endif
}

} // namespace lumora::heap
