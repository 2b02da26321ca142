#pragma once

#include <QByteArray>
#include <QImage>

namespace lumora::testing {

/// The picture in an X window dump (what `xwd` writes) of a TrueColor screen, 24 or 32
/// bits a pixel; a null image when the dump is of another kind.
[[nodiscard]] QImage imageFromXwd(const QByteArray& dump);

} // namespace lumora::testing
