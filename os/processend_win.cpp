#include "processend.h"

#include <cstdio>
#include <windows.h>

namespace lumora::processend {

void endLeavingWindows(int status)
{
    std::fflush(nullptr);
    // The system destroys the windows of a process that ends, without hiding each first: a
    // hide waits on Wine for a window manager to confirm the window's mapping. The decoding
    // helper ends with us through its job.
    ::ExitProcess(static_cast<UINT>(status));
}

} // namespace lumora::processend
