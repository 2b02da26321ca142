#pragma once

#include <cstddef>

/// How the C heap holds on to the memory of decoded pictures, where the system's allocator
/// lets us say so (glibc); elsewhere it decides alone.
namespace lumora::heap {

/// Blocks of `bytes` and more get pages of their own, given back the moment they are freed.
void ownPagesFrom(int bytes);
/// Hands memory that the heap keeps but no block uses back to the system.
void giveBackUnused();
/// How many blocks now have pages of their own; -1 where the allocator does not say.
[[nodiscard]] long blocksWithOwnPages();

/// A block of `bytes` for pixels, placed so that the system may back it with large pages
/// (2 MiB, where Linux has them): first touching it then faults once a large page instead of
/// once every 4 KiB, which for a picture is thousands of faults. Null when there is no room;
/// freed with freeLargeBlock.
[[nodiscard]] void* largeBlock(std::size_t bytes);
void freeLargeBlock(void* block);

} // namespace lumora::heap
