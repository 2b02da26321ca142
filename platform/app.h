#pragma once

#include <QString>

/// The program's environment: its folder and name, the command line, the working directory,
/// the check for another running copy, and one pass of event processing.
namespace lumora::App {

/// The folder that holds the running program.
[[nodiscard]] QString path();
/// The program's name ("lumora", "lumorasetup").
[[nodiscard]] QString exeName();
/// The command line after the program's name, its arguments joined by single spaces.
[[nodiscard]] QString command();
/// True when another copy of this program (the same executable file) runs for this user. The
/// first call takes the lock that later copies see; it is held until this process ends.
[[nodiscard]] bool prevInstance();
/// Gives the lock up now, for a process that ends without running its static destructors.
void releaseInstance();
/// Makes `folder` the working directory; raises error 76 when it cannot.
void chDir(const QString& folder);
/// Processes pending events once; with `waitForMore` it first sleeps until an event arrives.
void doEvents(bool waitForMore = false);
/// Ends a `doEvents(true)` that sleeps, or the next one, at once: its caller then sees what a
/// handler changed without waiting for another event.
void wakeUp();

} // namespace lumora::App
