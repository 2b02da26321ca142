#pragma once

#include "form1.h"

#include <optional>

namespace lumora {

/// Runs the saver program: loads Form1 and lets it run until it is unloaded. An error that no
/// routine takes ends the program with a message box showing its description; the result is
/// then 1, otherwise 0. With `hostWindow` (an X window id, 0 for the root window) the show runs
/// inside that window, and errors go to stderr instead, as nobody could answer a message box
/// there; a window that cannot be used ends the program at once with status 1. SIGTERM, SIGINT
/// and SIGHUP end the show as the user's input does; once the form is gone, the process then
/// ends by that signal's default action, as a saver host expects of its savers.
int runSaver(Form1::Startup startup = Form1::fromProgram(), std::optional<quint32> hostWindow = {});

} // namespace lumora
