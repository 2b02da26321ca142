/*
 * Answers each question about the running process by asking Qt or the instance lock, so a
 * QCoreApplication has to exist before the path, name, arguments or events are wanted.
 */
#include "app.h"

#include "errors.h"
#include "instance.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>

namespace lumora::App {

QString path()
{
    return QCoreApplication::applicationDirPath();
}

QString exeName()
{
    return QCoreApplication::applicationName();
}

QString command()
{
    QStringList args = QCoreApplication::arguments();
    // The argument list can be empty, and removeFirst needs an element to take.
    if (!args.isEmpty())
        args.removeFirst();
    return args.join(QLatin1Char(' '));
}

bool prevInstance()
{
    return instance::anotherCopyRuns(exeName());
}

void releaseInstance()
{
    instance::release();
}

void chDir(const QString& folder)
{
    if (!QDir::setCurrent(folder))
        throw Error::forFile(ErrorNumber::PathNotFound, folder);
}

void doEvents(bool waitForMore)
{
    QCoreApplication::processEvents(
        waitForMore ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void wakeUp()
{
    // Without an argument, instance() gives the calling thread's dispatcher, which is null when
    // that thread has none.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

} // namespace lumora::App
