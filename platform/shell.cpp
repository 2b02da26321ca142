/*
 * Sends each request to the most recently created ScriptedShell still in place, which records it
 * and answers with its preset result, or else to the system's handlers.
 */
#include "shell.h"

#include "document.h"

#include <QDesktopServices>
#include <QUrl>

namespace lumora::Shell {

namespace {
ScriptedShell* scripted = nullptr;
}

ScriptedShell::ScriptedShell() : m_previous(scripted)
{
    scripted = this;
}

ScriptedShell::~ScriptedShell()
{
    // Puts back the opener this one displaced, so nested ones must end in reverse order of
    // creation.
    scripted = m_previous;
}

bool open(const QString& target)
{
    if (scripted) {
        scripted->m_opened << target;
        return scripted->m_result;
    }
    // A web address keeps its scheme; anything else is a local document.
    const QUrl url = target.contains(QStringLiteral("://")) ? QUrl(target, QUrl::StrictMode)
                                                            : QUrl::fromLocalFile(target);
    if (!url.isValid())
        return false;
    if (url.isLocalFile() && document::openWithSystem(target))
        return true;
    return QDesktopServices::openUrl(url);
}

} // namespace lumora::Shell
