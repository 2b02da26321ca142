#include "commandline.h"
#include "display.h"
#include "saver.h"
#include "settingsplace.h"
#include "translations.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace lumora;
    // Help, the version and a malformed command line are answered before the window system is
    // touched, so they work with no display at all.
    const commandline::Parsed command
        = commandline::parseProcess(commandline::Program::Saver, argc, argv);
    if (command.action != commandline::Action::Run) {
        // Said on the terminal in the user's language; no window system needed.
        QCoreApplication core(argc, argv);
        translations::install(settingsplace::sharedFolder(QCoreApplication::applicationDirPath()));
        return commandline::respond(commandline::Program::Saver, command).value_or(0);
    }
    if (command.host) {
        if (const std::optional<QString> problem = displayProblem()) {
            std::fprintf(stderr, "lumora: %s\n", problem->toLocal8Bit().constData());
            return 1;
        }
        // A host's window is an X window, whatever session the saver runs in.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (const std::optional<QString> problem = windowSystemProblem()) {
        // Declining needs no window: those switches end at once, as they do with a display.
        if (command.mode == slideshow::RunMode::Preview
            || command.mode == slideshow::RunMode::Other)
            return 0;
        std::fprintf(stderr, "lumora: %s\n", problem->toLocal8Bit().constData());
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumora"));
    // The saver in the system folder speaks the language the installed programs carry.
    translations::install(settingsplace::sharedFolder(QCoreApplication::applicationDirPath()));
    QApplication::setApplicationVersion(commandline::version());
    std::optional<quint32> host;
    if (command.host)
        host = command.host->root ? 0 : command.host->id;
    return runSaver(Form1::fromProgram(), host);
}
