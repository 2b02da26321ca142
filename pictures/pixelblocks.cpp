/*
 * Recycles large pixel buffers, so that a picture can be written into memory another has let go. A
 * request goes to the pool installed on the calling thread, which hands out the closest fitting
 * kept block or gets a new one from the heap. When a block dies, release() returns it to its
 * pool's Store, which drops its oldest blocks beyond the limit. A mutex in the Store guards the
 * list, since blocks may be freed on any thread.
 */
#include "pixelblocks.h"

#include "heap.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace lumora {

namespace {

/// A kept block is taken for a request it exceeds by at most a quarter and a large page: the
/// part the smaller picture leaves untouched is still resident.
constexpr std::size_t slack(std::size_t bytes)
{
    // For 8 MiB this gives 2 + 2 = 4 MiB, so a kept block of up to 12 MiB will do.
    return bytes / 4 + (std::size_t(2) << 20);
}

thread_local PixelBlocks* current = nullptr;

} // namespace

// Owned by PixelBlocks and held weakly by its blocks, so a block that outlives the pool finds no
// Store and goes to the heap.
struct PixelBlock::Store
{
    struct Kept
    {
        unsigned char* data;
        std::size_t capacity;
        std::uint64_t freed; // its place in the order blocks were freed in
    };

    explicit Store(std::size_t keep) : keepBytes(keep) { }

    ~Store()
    {
        for (const Kept& k : kept)
            heap::freeLargeBlock(k.data);
    }

    const std::size_t keepBytes;
    mutable std::mutex mutex;
    std::vector<Kept> kept; // oldest first
    std::size_t total = 0;
    std::uint64_t freedSoFar = 0;
};

namespace {

void freeAll(const std::vector<unsigned char*>& blocks)
{
    for (unsigned char* b : blocks)
        heap::freeLargeBlock(b);
}

} // namespace

PixelBlock::PixelBlock(
    unsigned char* data, std::size_t capacity, std::weak_ptr<Store> home) noexcept
    : m_data(data), m_capacity(capacity), m_home(std::move(home))
{ }

PixelBlock::~PixelBlock()
{
    release();
}

PixelBlock::PixelBlock(PixelBlock&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_capacity(std::exchange(other.m_capacity, 0)),
      m_home(std::move(other.m_home))
{ }

PixelBlock& PixelBlock::operator=(PixelBlock&& other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_home = std::move(other.m_home);
    }
    return *this;
}

void PixelBlock::release() noexcept
{
    if (!m_data)
        return;
    unsigned char* data = std::exchange(m_data, nullptr);
    const std::shared_ptr<Store> home = m_home.lock();
    m_home.reset();
    // A block larger than the whole limit would push out every other and then itself, so it
    // bypasses the list.
    if (!home || m_capacity > home->keepBytes) {
        heap::freeLargeBlock(data);
        return;
    }
    std::vector<unsigned char*> unwanted;
    {
        // Locking may throw and release() is noexcept, so the lock is taken inside the try.
        std::unique_lock lock(home->mutex, std::defer_lock);
        try {
            lock.lock();
            // Room first, so that nothing below can fail half done.
            home->kept.reserve(home->kept.size() + 1);
            unwanted.reserve(home->kept.size() + 1);
        } catch (...) {
            heap::freeLargeBlock(data);
            return;
        }
        // Appending with a rising number keeps the list sorted by freed, which
        // giveBackFreedBefore() relies on.
        home->kept.push_back({data, m_capacity, home->freedSoFar++});
        home->total += m_capacity;
        // The oldest go first when the new one passes the total.
        while (home->total > home->keepBytes) {
            // With a limit of 48 MiB, kept blocks of 20 and 20 and a new one of 16 make 56: the
            // first goes and 36 remain. The new block fits the limit by itself, so it stays.
            unwanted.push_back(home->kept.front().data);
            home->total -= home->kept.front().capacity;
            home->kept.erase(home->kept.begin());
        }
    }
    // Freed after the lock is gone, so that other threads need not wait for it.
    freeAll(unwanted);
}

PixelBlocks::PixelBlocks(std::size_t keepBytes)
    : m_store(std::make_shared<PixelBlock::Store>(keepBytes))
{ }

PixelBlocks::~PixelBlocks() = default;

PixelBlock PixelBlocks::take(std::size_t bytes)
{
    unsigned char* found = nullptr;
    std::size_t capacity = 0;
    {
        PixelBlock::Store& store = *m_store;
        const std::lock_guard lock(store.mutex);
        auto best = store.kept.end();
        // The smallest block that fits wins, the older one on a tie.
        for (auto k = store.kept.begin(); k != store.kept.end(); ++k)
            if (k->capacity >= bytes && k->capacity <= bytes + slack(bytes)
                && (best == store.kept.end() || k->capacity < best->capacity))
                best = k;
        if (best != store.kept.end()) {
            found = best->data;
            capacity = best->capacity;
            store.total -= capacity;
            store.kept.erase(best);
        }
    }
    if (!found) {
        found = static_cast<unsigned char*>(heap::largeBlock(bytes));
        capacity = found ? bytes : 0;
    }
    return PixelBlock(found, capacity, found ? m_store : std::weak_ptr<PixelBlock::Store>());
}

std::size_t PixelBlocks::keptBytes() const
{
    const std::lock_guard lock(m_store->mutex);
    return m_store->total;
}

std::uint64_t PixelBlocks::freedSoFar() const
{
    const std::lock_guard lock(m_store->mutex);
    return m_store->freedSoFar;
}

void PixelBlocks::giveBackFreedBefore(std::uint64_t mark)
{
    const std::lock_guard lock(m_store->mutex);
    // Oldest first: those freed before the mark lead.
    auto& kept = m_store->kept;
    // Numbers rise along the list: with blocks 3, 5 and 8 and a mark of 6, the first two are
    // freed.
    const auto end = std::find_if(kept.begin(), kept.end(),
        [&](const PixelBlock::Store::Kept& k) { return k.freed >= mark; });
    for (auto k = kept.begin(); k != end; ++k) {
        m_store->total -= k->capacity;
        heap::freeLargeBlock(k->data);
    }
    kept.erase(kept.begin(), end);
}

void PixelBlocks::giveBack()
{
    giveBackFreedBefore(UINT64_MAX);
}

PixelBlock PixelBlocks::forThisThread(std::size_t bytes)
{
    if (current)
        return current->take(bytes);
    auto* data = static_cast<unsigned char*>(heap::largeBlock(bytes));
    return PixelBlock(data, data ? bytes : 0, {});
}

PixelBlocks::Scope::Scope(PixelBlocks& blocks) noexcept : m_previous(current)
{
    current = &blocks;
}

PixelBlocks::Scope::~Scope()
{
    current = m_previous;
}

QImage imageOnLargePages(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        return {};
    // Five pixels at 24 bits make 120 bits, rounded up to four words: a stride of 16 bytes.
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows of whole 32-bit words, as QImage has them.
    const qsizetype stride = (qsizetype(size.width()) * depth + 31) / 32 * 4;
    PixelBlock block = PixelBlocks::forThisThread(size_t(stride) * size_t(size.height()));
    if (!block)
        return {};
    // The picture owns the block from here: its last copy frees it.
    auto owner = std::make_unique<PixelBlock>(std::move(block));
    QImage image(
        owner->data(), size.width(), size.height(), stride, format,
        [](void* info) { delete static_cast<PixelBlock*>(info); }, owner.get());
    // A null image has not taken the block over, so owner still frees it. Otherwise the cleanup
    // function deletes it, and owner must let go to avoid a second delete.
    if (!image.isNull())
        (void)owner.release();
    return image;
}

} // namespace lumora
