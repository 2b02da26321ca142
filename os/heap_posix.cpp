#include "heap.h"

// Any header of the C library defines __GLIBC__; without one the tests below are always false
// and the heap is never tuned.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/mman.h>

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

void* largeBlock(std::size_t bytes)
{
    constexpr std::size_t largePage = std::size_t(2) << 20;
    if (bytes < largePage)
        return std::malloc(bytes);
    void* block = nullptr;
    if (posix_memalign(&block, largePage, bytes) != 0)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // Only whole large pages: a partial one past the end would be resident whole.
    if (const std::size_t whole = bytes / largePage * largePage; whole > 0)
        madvise(block, whole, MADV_HUGEPAGE);
#endif
    return block;
}

void freeLargeBlock(void* block)
{
    std::free(block);
}

} // namespace lumora::heap
