#include "lmset.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumorasetup"));
    lumora::lmset dialog;
    dialog.show();
    return QApplication::exec();
}
