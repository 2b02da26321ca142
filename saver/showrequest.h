#pragma once

#include "pictureworker.h"
#include "showstate.h"

class QWidget;

namespace lumora {

/// The decode of the show's upcoming picture for the window that shows it: sized for the cell
/// it goes into, in that window's device pixels.
[[nodiscard]] PictureWorker::Request decodeRequest(
    const show::ShowState& show, const QWidget& window, FilePath path);

} // namespace lumora
