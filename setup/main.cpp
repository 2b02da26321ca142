#include "errors.h"
#include "lmset.h"
#include "msgbox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Message boxes take their title from this name.
    QApplication::setApplicationName(QStringLiteral("lumorasetup"));
    try {
        lumora::lmset dialog;
        // The program's own window: a task-bar entry and a minimise button, size still fixed.
        dialog.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        dialog.show();
        return QApplication::exec();
    } catch (const lumora::Error& e) {
        // An error nothing took ends the program with its description, as the saver does.
        lumora::MsgBox(e.description());
        return 1;
    }
}
