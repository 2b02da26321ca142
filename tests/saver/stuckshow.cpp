// The show, run with a decode that never looks at its stop control: the first decode presses a
// key on the show's window and then hangs for good. tst_form1 times how soon this ends.
//   lumora_stuckshow FOLDER   (FOLDER holds lumora.ini)

#include "form1.h"
#include "saver.h"

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char* argv[])
{
    using namespace lumora;
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    Form1::Startup startup {
        QString::fromLocal8Bit(argv[1]), QStringLiteral("/S"), [] { return false; }};
    startup.decoding.helper.clear(); // decoded on the worker's own thread
    startup.decoding.onDecodeStart = [] {
        QMetaObject::invokeMethod(
            qApp,
            [] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (window->objectName() == QLatin1String("Form1")) {
                        std::puts("key");
                        std::fflush(stdout);
                        QTest::keyClick(window, Qt::Key_A);
                    }
                }
            },
            Qt::QueuedConnection);
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    };
    return runSaver(std::move(startup), std::nullopt);
}
