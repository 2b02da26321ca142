#pragma once

#include "pixelblocks.h"

#include <QImage>
#include <QSize>
#include <memory>

namespace lumora {

/// The instructions a resample may use: the SSE2 baseline of every x86-64 processor, or the
/// widest this one has (AVX2). The pixels are the same either way.
enum class Instructions { Baseline, Widest };

/// How an opaque (RGB32) picture comes back: as it came, or in three bytes a pixel (RGB888),
/// written so straight away rather than converted after. Other formats come back as they came.
enum class Packing { AsSource, ThreeBytes };

/// The weights of the last resamples, kept for the next picture of the same sizes: a show that
/// turns through one camera's photographs resamples each from and to the same sizes, and the
/// weights of a 4-megapixel one take a third of a millisecond to work out. A worker keeps one
/// and installs it on its thread; resamples begun there look in it first.
class ResampleWeights
{
public:
    ResampleWeights();
    ~ResampleWeights();
    ResampleWeights(const ResampleWeights&) = delete;
    ResampleWeights& operator=(const ResampleWeights&) = delete;

    /// Installs `weights` for the resamples this thread begins while the scope lasts.
    class Scope
    {
    public:
        explicit Scope(ResampleWeights& weights) noexcept;
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ResampleWeights* m_previous;
    };

private:
    friend class StreamResampler;
    struct Kept;
    std::unique_ptr<Kept> m_kept;
};

/// `image` resampled to `size` with a separable Lanczos filter (3 lobes, widened when it
/// shrinks, so that it averages the pixels that fall on each new one).
[[nodiscard]] QImage resampled(const QImage& image, QSize size,
    Instructions use = Instructions::Widest, Packing packing = Packing::AsSource);

/// The same resample of a picture that is still being decoded, top row first: the bands of the
/// result whose source rows have all arrived are made on Qt's pool threads while the decode goes
/// on, so that little is left once the last row is in.
class StreamResampler
{
public:
    /// A source of `source` pixels in `format` (RGB32, ARGB32_Premultiplied or Grayscale8) at
    /// `bits`, `stride` bytes a row, in memory that stays put, resampled to `size`.
    StreamResampler(const uchar* bits, qsizetype stride, QSize source, QImage::Format format,
        QSize size, Instructions use = Instructions::Widest, Packing packing = Packing::AsSource);
    /// The same for a source written into the resampler's own rows (sourceRow), a few bands'
    /// worth that are used again further down: the whole source is never held.
    StreamResampler(
        QSize source, QImage::Format format, QSize size, Packing packing = Packing::AsSource);
    /// Waits for the bands that have begun; the rest are never made.
    ~StreamResampler();
    StreamResampler(const StreamResampler&) = delete;
    StreamResampler& operator=(const StreamResampler&) = delete;

    /// Where row `y` of the source is to be written, for a resampler with rows of its own; the
    /// rows are asked for top first, and those above the last `rows` that arrived are final. Any
    /// band that still reads the row this one replaces is made first (here, if no helper has
    /// begun it). Null when there is no room.
    [[nodiscard]] uchar* sourceRow(int y);
    /// The source's first `rows` rows are final.
    void rowsArrived(int rows);
    /// The result, once every band is made (those not yet begun on this thread). Null when it
    /// could not be allocated; raises 481 when the worker's decode was stopped meanwhile.
    [[nodiscard]] QImage finish();

private:
    void start(const uchar* bits, qsizetype stride, QSize source, QImage::Format format, QSize size,
        Instructions use, Packing packing);

    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace lumora
