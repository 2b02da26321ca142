/*
 * Makes a trial connection to the X server and drops it at once, after the environment has told
 * whether X applies.
 */
#include "display.h"

#include <QByteArray>
#include <QtGlobal>
#include <xcb/xcb.h>

namespace lumora {

std::optional<QString> displayProblem()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(c) != 0;
    // xcb_connect returns an object even on failure, so both outcomes release it.
    xcb_disconnect(c);
    if (failed) {
        const QString name = QString::fromLocal8Bit(qgetenv("DISPLAY"));
        if (name.isEmpty())
            return QStringLiteral("No X display to open: DISPLAY is not set");
        return QStringLiteral("Cannot open the X display \"%1\"").arg(name);
    }
    return std::nullopt;
}

std::optional<QString> windowSystemProblem()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A set QT_QPA_PLATFORM outranks WAYLAND_DISPLAY; only its start counts, so "wayland;xcb"
    // skips the X check.
    const bool x = platform.isEmpty() ? qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                      : platform.startsWith("xcb");
    if (x)
        return displayProblem();
    return std::nullopt;
}

} // namespace lumora
