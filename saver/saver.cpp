#include "saver.h"

#include "app.h"
#include "console.h"
#include "endsignals.h"
#include "errors.h"
#include "hostwindow.h"
#include "msgbox.h"
#include "processend.h"
#include "slideshow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWindow>
#include <cstdio>

namespace lumora {

namespace {

void printError(const QString& description)
{
    console::useStartingConsole();
    std::fprintf(stderr, "lumora: %s\n", description.toLocal8Bit().constData());
}

int runForm(Form1::Startup startup, std::optional<quint32> hostWindow, EndSignals& endSignals)
{
    // Declared before the form, which lives inside them as a child window.
    std::unique_ptr<HostWindowWatch> watch;
    std::unique_ptr<QWindow> host;
    if (hostWindow) {
        try {
            if (QGuiApplication::platformName() != QLatin1String("xcb")) {
                throw Error(ErrorNumber::InvalidCall,
                    QCoreApplication::translate(
                        "Saver", "A host's window is an X window: this needs an X display"));
            }
            watch = HostWindowWatch::open(*hostWindow);
            host.reset(QWindow::fromWinId(watch->id()));
            if (!host)
                throw Error(ErrorNumber::InvalidCall,
                    QCoreApplication::translate("Saver", "Cannot use window 0x%1")
                        .arg(watch->id(), 0, 16));
        } catch (const Error& e) {
            printError(e.description());
            return 1;
        }
        startup.host = host.get();
        startup.hostSize = watch->size();
    }

    // The system starts "/p" each time the saver is picked in its list of screen savers: a box
    // there would come back every time and hold the preview until answered. The preview
    // declines as it always does, and says why on the console or in the log it was given.
    const bool quiet
        = hostWindow || slideshow::parseSwitch(startup.command) == slideshow::RunMode::Preview;
    try {
        Form1 form(std::move(startup));
        QObject::connect(&endSignals, &EndSignals::received, &form, &Form1::endShow);
        if (watch) {
            QObject::connect(watch.get(), &HostWindowWatch::resized, &form, &Form1::hostResized);
            QObject::connect(watch.get(), &HostWindowWatch::gone, &form, &Form1::endShow);
        }
        form.Form_Load();
        if (!form.isLoaded())
            return 0;
        // The show is over and its decoding stopped: where the system takes the windows away
        // faster than closing them would, the program ends here, with the status it would end
        // with, and nothing is left to do. A host's window is not ours to leave behind.
        if (!hostWindow && !endSignals.receivedSignal())
            processend::endLeavingWindows(0);
        // Straight out of the loop: quit() would first ask every window, the host's too, to
        // close. Connected only now, as an exit() before exec() would end later event loops.
        QObject::connect(&form, &Form1::unloaded, qApp, [] { QCoreApplication::exit(0); });
        return QApplication::exec();
    } catch (const Error& e) {
        if (quiet) {
            printError(e.description());
        } else {
            // An end signal closes the message as it would the show.
            QObject::connect(&endSignals, &EndSignals::received, qApp, [] {
                if (QWidget* box = QApplication::activeModalWidget())
                    box->close();
            });
            MsgBox(e.description());
        }
    } catch (const std::exception& e) {
        if (quiet)
            printError(QString::fromLocal8Bit(e.what()));
        else
            MsgBox(QString::fromLocal8Bit(e.what()));
    }
    return 1;
}

} // namespace

int runSaver(Form1::Startup startup, std::optional<quint32> hostWindow)
{
    EndSignals endSignals;
    const int status = runForm(std::move(startup), hostWindow, endSignals);
    // The form, its windows and its decoding are gone: whoever sent the signal is now told
    // that it ended us, as it ends the savers of its own.
    if (const std::optional<int> signal = endSignals.receivedSignal()) {
        App::releaseInstance();
        EndSignals::endBy(*signal);
    }
    return status;
}

} // namespace lumora
