#include "processend.h"

namespace lumora::processend {

// The windows close at once here: the usual end is fast.
void endLeavingWindows(int) { }

} // namespace lumora::processend
