#pragma once

#include "form1.h"

namespace lumora {

/// Runs the saver program: loads Form1 and lets it run until it is unloaded. An error that no
/// routine takes ends the program with a message box showing its description; the result is
/// then 1, otherwise 0.
int runSaver(Form1::Startup startup = Form1::fromProgram());

} // namespace lumora
