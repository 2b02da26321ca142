#pragma once

#include <QImage>
#include <QSize>

namespace lumora::testdata {

/// The reference resize that the resampler is held to: separable Lanczos3 in double precision,
/// the kernel widened by the reduction, edge pixels repeated, weights normalised; every byte of
/// an 8-bit-a-channel picture filtered on its own, rows first, then columns. Same format out.
[[nodiscard]] QImage lanczosResample(const QImage& image, QSize size);

} // namespace lumora::testdata
