#include "lmset.h"

namespace lumora {

lmset::lmset(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zorvik Screensaver setup"));
}

} // namespace lumora
