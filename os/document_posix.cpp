#include "document.h"

namespace lumora::document {

// The desktop's handler is asked through Qt here.
bool openWithSystem(const QString&)
{
    return false;
}

} // namespace lumora::document
