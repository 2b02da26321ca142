#pragma once

#include <QString>

namespace lumora::Hyperlnk {

/// Opens `target`, a full web address or a document path, with the program registered for it
/// (the user's web browser for an address), and returns at once. Failures are not reported.
void openLink(const QString& target);

} // namespace lumora::Hyperlnk
