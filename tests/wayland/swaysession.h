#pragma once

// A real sway of the test's own, headless, with outputs of given sizes and no input devices:
// the tools that drive it (swaymsg, grim, wtype) and every program under test run as the same
// unprivileged user, as sway refuses to run as root.

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace lumora::testing {

/// A window in sway's tree, and the output it lies on.
struct SwayWindow
{
    QString output;
    QString shell; ///< "xdg_shell" or "xwayland"
    QString title;
    QRect rect;
    bool fullScreen = false;
    qint64 pid = 0;
};

class SwaySession
{
public:
    SwaySession();
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    /// Starts sway with one output a size, side by side from the left in that order
    /// (HEADLESS-1, HEADLESS-2 ...); the sizes are what windows see, the first output has
    /// `firstScale` device pixels to each of its pixels. False, with the reason in `why`, when
    /// it does not come up.
    bool start(const std::vector<QSize>& outputs, QString* why, int firstScale = 1);

    /// The environment of a client of this sway: its sockets, a home and runtime folder of the
    /// user's, nothing that would lead Qt to another platform.
    [[nodiscard]] QProcessEnvironment environment() const;
    /// A process made to run `program` as the session's user, not yet started.
    [[nodiscard]] std::unique_ptr<QProcess> process(
        const QString& program, const QStringList& args, const QProcessEnvironment& env) const;
    /// Starts `program` as the session's user; null when it does not start.
    [[nodiscard]] std::unique_ptr<QProcess> startProgram(
        const QString& program, const QStringList& args, const QProcessEnvironment& env) const;
    /// Runs a client to its end; its standard output. Nothing when it fails or times out.
    QByteArray run(const QString& program, const QStringList& args, int ms = 20000) const;
    /// Runs a sway command; true when sway did it.
    bool command(const QString& command) const;
    /// Hands `path` and everything under it to the session's user.
    [[nodiscard]] bool giveToUser(const QString& path) const;
    /// A folder the session's user may read and write, removed with the session.
    [[nodiscard]] QString userFolder() const { return m_home.path(); }

    /// The outputs by name, with their rectangles in the layout.
    [[nodiscard]] std::vector<std::pair<QString, QRect>> outputs() const;
    /// Every window that sway manages.
    [[nodiscard]] std::vector<SwayWindow> windows() const;
    /// The windows of one process (as sway reports its pid).
    [[nodiscard]] std::vector<SwayWindow> windowsOf(qint64 pid) const;
    /// What an output shows, with the pointer's image when `cursor`; a null image when grim
    /// fails.
    [[nodiscard]] QImage screenshot(const QString& output, bool cursor = false) const;
    /// Screenshots of `output` until `test` holds or `ms` pass; true when it held. The last one
    /// is kept in the temporary folder for the failure that follows.
    bool waitForOutput(const QString& output, const std::function<bool(const QImage&)>& test,
        int ms = 30000, bool cursor = false) const;
    /// Presses and releases a key on a virtual keyboard, which must exist a moment before its
    /// first key for sway to pass that key on.
    bool key(const QString& name) const;
    /// The DISPLAY of sway's XWayland server, which it starts on its first X client.
    [[nodiscard]] QString xDisplay() const;

private:
    [[nodiscard]] QStringList asUser(const QString& program, const QStringList& args) const;
    [[nodiscard]] QJsonObject tree() const;

    QTemporaryDir m_home;
    QString m_runtime;
    QString m_wayland;
    QString m_ipc;
    QProcess m_sway;
};

/// Polls `condition` every 200 ms until it holds or `ms` pass.
bool waitFor(const std::function<bool()>& condition, int ms = 30000);

} // namespace lumora::testing
