#include "display.h"

namespace lumora {

// Every Windows session has its desktop: there is no display to be missing.
std::optional<QString> displayProblem()
{
    return std::nullopt;
}

std::optional<QString> windowSystemProblem()
{
    return std::nullopt;
}

} // namespace lumora
