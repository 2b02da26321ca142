#pragma once

/// The console a program was started from, for the text that --help and --version print.
namespace lumora::console {

/// Makes stdout and stderr reach the console the program was started from, where they do not
/// already lead somewhere (a file, a pipe). A Windows program with windows starts with no
/// console of its own; elsewhere they always do, and nothing changes.
void useStartingConsole();

} // namespace lumora::console
