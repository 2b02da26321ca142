#include "heap.h"

namespace lumora::heap {

// The Windows heap gives large blocks their own pages and returns them when freed.
void ownPagesFrom(int) { }

void giveBackUnused() { }

long blocksWithOwnPages()
{
    return -1;
}

} // namespace lumora::heap
