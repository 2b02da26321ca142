#pragma once

#include <QImage>
#include <QSize>

namespace lumora {

/// `image` resampled to `size` with a separable Lanczos filter (3 lobes, widened when it
/// shrinks, so that it averages the pixels that fall on each new one).
[[nodiscard]] QImage resampled(const QImage& image, QSize size);

} // namespace lumora
