#pragma once

/// How a program that has finished its work leaves.
namespace lumora::processend {

/// Ends the process now with `status`, leaving its windows for the system to take away with
/// it, where that is faster than closing them one by one (Windows: under Wine without a window
/// manager each visible window takes 2 s to unmap). Elsewhere it returns at once and the
/// program ends as usual. Call it only when nothing is left to save or report.
void endLeavingWindows(int status);

} // namespace lumora::processend
