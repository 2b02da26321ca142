#pragma once

/// How the C heap holds on to the memory of decoded pictures, where the system's allocator
/// lets us say so (glibc); elsewhere it decides alone.
namespace lumora::heap {

/// Blocks of `bytes` and more get pages of their own, given back the moment they are freed.
void ownPagesFrom(int bytes);
/// Hands memory that the heap keeps but no block uses back to the system.
void giveBackUnused();
/// How many blocks now have pages of their own; -1 where the allocator does not say.
[[nodiscard]] long blocksWithOwnPages();

} // namespace lumora::heap
