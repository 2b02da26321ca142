#include "console.h"

namespace lumora::console {

void useStartingConsole() { }

} // namespace lumora::console
