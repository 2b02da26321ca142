#include "hyperlnk.h"

#include "shell.h"

namespace lumora::Hyperlnk {

void openLink(const QString& target)
{
    // Whatever the browser or the desktop makes of it is theirs to report.
    (void)Shell::open(target);
}

} // namespace lumora::Hyperlnk
