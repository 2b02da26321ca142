#include "commandline.h"
#include "display.h"
#include "errors.h"
#include "lmset.h"
#include "msgbox.h"
#include "translations.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace lumora;
    // Answered before the window system is touched, so they work with no display at all.
    const commandline::Parsed command
        = commandline::parseProcess(commandline::Program::Setup, argc, argv);
    if (command.action != commandline::Action::Run) {
        // Said on the terminal in the user's language; no window system needed.
        QCoreApplication core(argc, argv);
        translations::install(QCoreApplication::applicationDirPath());
        return commandline::respond(commandline::Program::Setup, command).value_or(0);
    }
    // The window system would end the program on its own terms, with no word a user could read.
    if (const std::optional<QString> problem = windowSystemProblem()) {
        std::fprintf(stderr, "lumorasetup: %s\n", problem->toLocal8Bit().constData());
        return 1;
    }

    QApplication app(argc, argv);
    // Message boxes take their title from this name.
    QApplication::setApplicationName(QStringLiteral("lumorasetup"));
    translations::install(QCoreApplication::applicationDirPath());
    QApplication::setApplicationVersion(commandline::version());
    try {
        lmset dialog;
        // The program's own window: a task-bar entry and a minimise button, size still fixed.
        dialog.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        dialog.show();
        return QApplication::exec();
    } catch (const Error& e) {
        // An error nothing took ends the program with its description, as the saver does.
        MsgBox(e.description());
        return 1;
    }
}
