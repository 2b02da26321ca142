#include "colorchooser.h"

namespace lumora::colorchooser {

// Qt's chooser serves here.
Answer choose(quintptr, qint32, bool)
{
    return {};
}

} // namespace lumora::colorchooser
