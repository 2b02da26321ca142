#pragma once

#include <QString>
#include <optional>

namespace lumora {

/// Why the X display named by DISPLAY cannot be opened; nothing when it can. Asked before the
/// window system is started, which would end the program on its own terms.
[[nodiscard]] std::optional<QString> displayProblem();

/// Why the window system the programs are about to start cannot be had: the X display's
/// problem when Qt will use X, nothing for other platforms (Wayland, offscreen), which report
/// for themselves.
[[nodiscard]] std::optional<QString> windowSystemProblem();

} // namespace lumora
