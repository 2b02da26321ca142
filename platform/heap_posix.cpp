#include "heap.h"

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

} // namespace lumora::heap
