#pragma once

#include <QString>

/// The mark a running copy leaves for later copies of the same executable, for this user.
namespace lumora::instance {

/// True when another copy of the running executable, named `exeName`, runs for this user. The
/// first call takes the mark that later copies see; it is held until this process ends.
[[nodiscard]] bool anotherCopyRuns(const QString& exeName);
/// Gives the mark up now, for a process that ends without running its static destructors.
void release();

} // namespace lumora::instance
