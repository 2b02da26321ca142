#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace lumora {

class PixelBlocks;

/// A block of pixel memory: one kept from an earlier picture, or a new one from the heap that
/// the system may back with large pages (heap::largeBlock). Freed, it goes back to the
/// PixelBlocks it came from while that still exists, to the heap otherwise.
class PixelBlock
{
public:
    PixelBlock() = default;
    ~PixelBlock();
    PixelBlock(PixelBlock&& other) noexcept;
    PixelBlock& operator=(PixelBlock&& other) noexcept;
    PixelBlock(const PixelBlock&) = delete;
    PixelBlock& operator=(const PixelBlock&) = delete;

    /// Null when there was no room.
    [[nodiscard]] unsigned char* data() const noexcept { return m_data; }
    /// The bytes it holds, at least those asked for.
    [[nodiscard]] std::size_t capacity() const noexcept { return m_capacity; }
    explicit operator bool() const noexcept { return m_data != nullptr; }

private:
    friend class PixelBlocks;
    struct Store;
    PixelBlock(unsigned char* data, std::size_t capacity, std::weak_ptr<Store> home) noexcept;
    void release() noexcept;

    unsigned char* m_data = nullptr;
    std::size_t m_capacity = 0;
    std::weak_ptr<Store> m_home;
};

/// The pixel memory a worker hands from one picture to the next: a show that turns through
/// pictures every second would otherwise map, fault in, zero and unmap megabytes for each, which
/// costs it as much time as resampling them. Blocks freed (a picture the show no longer holds,
/// the rows a decode streamed through) are kept up to a total until a decode takes them or they
/// are given back. Safe from any thread.
class PixelBlocks
{
public:
    /// Keeps freed blocks up to `keepBytes` in all.
    explicit PixelBlocks(std::size_t keepBytes);
    /// Frees every block it keeps; blocks still in use go to the heap when they are freed.
    ~PixelBlocks();
    PixelBlocks(const PixelBlocks&) = delete;
    PixelBlocks& operator=(const PixelBlocks&) = delete;

    /// A block of at least `bytes`: a kept one not much larger, otherwise a new one.
    [[nodiscard]] PixelBlock take(std::size_t bytes);
    /// The bytes of the blocks kept now.
    [[nodiscard]] std::size_t keptBytes() const;
    /// A point in the order blocks are freed in, for giveBackFreedBefore().
    [[nodiscard]] std::uint64_t freedSoFar() const;
    /// Frees the kept blocks that were freed before `mark` (what freedSoFar() said then): those
    /// that the decodes since have not taken.
    void giveBackFreedBefore(std::uint64_t mark);
    /// Frees every block kept now.
    void giveBack();

    /// A block from the PixelBlocks installed on this thread, from the heap when there is none.
    [[nodiscard]] static PixelBlock forThisThread(std::size_t bytes);

    /// Installs `blocks` for the pixel memory this thread asks for while the scope lasts.
    class Scope
    {
    public:
        explicit Scope(PixelBlocks& blocks) noexcept;
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PixelBlocks* m_previous;
    };

private:
    std::shared_ptr<PixelBlock::Store> m_store;
};

/// A picture of `size` in `format` in a block from PixelBlocks::forThisThread: its pixels go
/// back there when the last copy of the picture is gone. Null when there is no room.
[[nodiscard]] QImage imageOnLargePages(QSize size, QImage::Format format);

} // namespace lumora
