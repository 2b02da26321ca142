#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>

namespace lumora::testdata {

/// A picture that compresses like a photograph: a sky-to-ground gradient, soft shapes and fine
/// grain, the same pixels for the same seed.
[[nodiscard]] QImage photoLike(QSize size, std::uint32_t seed = 1);

} // namespace lumora::testdata
