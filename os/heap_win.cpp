#include "heap.h"

#include <cstdlib>

namespace lumora::heap {

// The Windows heap gives large blocks their own pages and returns them when freed.
void ownPagesFrom(int) { }

void giveBackUnused() { }

long blocksWithOwnPages()
{
    return -1;
}

// Large pages on Windows need a privilege a screen saver does not have: plain blocks.
void* largeBlock(std::size_t bytes)
{
    return std::malloc(bytes);
}

void freeLargeBlock(void* block)
{
    std::free(block);
}

} // namespace lumora::heap
