#include "saver.h"

#include "errors.h"
#include "msgbox.h"

#include <QApplication>

namespace lumora {

int runSaver(Form1::Startup startup)
{
    try {
        Form1 form(std::move(startup));
        QObject::connect(&form, &Form1::unloaded, qApp, &QCoreApplication::quit);
        form.Form_Load();
        if (!form.isLoaded())
            return 0;
        return QApplication::exec();
    } catch (const Error& e) {
        MsgBox(e.description());
    } catch (const std::exception& e) {
        MsgBox(QString::fromLocal8Bit(e.what()));
    }
    return 1;
}

} // namespace lumora
