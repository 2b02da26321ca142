// lumora-decoder: the helper process in which both programs decode HEIF and AVIF pictures (see
// decodehelper.h). It has no window and reads nothing but the files it is asked for.

#include "decodehelper.h"
#include "helperprocess.h"
#include "picture_limits.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMORA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LUMORA_ASAN 1
#endif

int main()
{
#ifdef LUMORA_ASAN
    // AddressSanitizer reserves terabytes of address space up front: no limit fits it.
    constexpr qint64 addressSpace = 0;
#else
    // As much as the largest picture the loader accepts, beside the helper's own code.
    constexpr qint64 addressSpace = lumora::picturelimits::hardLimit;
#endif
    lumora::prepareHelperProcess(addressSpace);
    return lumora::serveDecodeRequests();
}
