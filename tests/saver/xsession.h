#pragma once

// What the end-to-end tests of the host modes and the screens share: an X server of their own,
// its screenshots, the tools that drive it, the stand-in host window and a program folder.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace lumora::testing {

/// An X server on a free display, ended with the object.
class XServer
{
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// Starts `program` (Xvfb, Xorg) with `args`; it tells its display through -displayfd.
    /// False, with the reason in `why`, when it does not come up.
    bool start(const QString& program, const QStringList& args, QString* why);
    [[nodiscard]] const QString& display() const { return m_display; }
    /// The environment of a client of this server: DISPLAY, Qt on xcb, a runtime folder.
    [[nodiscard]] QProcessEnvironment environment() const;

    /// The whole screen, or a null image when xwd fails.
    [[nodiscard]] QImage screenshot() const;
    /// Screenshots until `test` holds or `ms` pass; the last one taken.
    QImage waitForScreen(const std::function<bool(const QImage&)>& test, int ms = 45000) const;
    /// Runs an X client to its end; its standard output, trimmed.
    QByteArray run(const QString& program, const QStringList& args, int ms = 20000) const;
    /// The first window whose title matches `pattern`, waited for up to `ms`; empty if none.
    QByteArray windowNamed(const QString& pattern, int ms = 45000) const;

private:
    QProcess m_server;
    QString m_display;
    QTemporaryDir m_runtime;
};

/// True once `process` has ended, waited for up to `ms`: also when it ended before the call.
[[nodiscard]] bool ends(QProcess& process, int ms);

/// The stand-in for a saver manager's window: tests/saver/testhost.cpp.
class TestHost
{
public:
    /// Maps a window of `size` at `at` in `colour`; its id is then id().
    bool start(const XServer& server, QRect geometry, QRgb colour, const QStringList& extra = {});
    ~TestHost();
    [[nodiscard]] const QString& id() const { return m_id; }
    /// Resizes the window; returns once the server has done it.
    bool resize(QSize size);
    /// Destroys the window; returns once the server has done it.
    bool destroy();

private:
    bool command(const QByteArray& line);

    QProcess m_process;
    QString m_id;
};

/// A program folder holding a copy of lumora and its decoder helper and, unless `ini` is empty,
/// its "lumora.ini";
/// null when the copy fails.
[[nodiscard]] std::unique_ptr<QTemporaryDir> installSaver(const QByteArray& ini);
/// A "lumora.ini" that shows `pictures` in turn every second, stretched, in the single layout
/// or with `tile` the tiles.
[[nodiscard]] QByteArray iniFor(const QStringList& pictures, bool tile = false);
/// A picture whose left half is red and right half blue.
[[nodiscard]] QImage halves(QSize size);
/// True when two colours differ by less than 40 in each channel.
[[nodiscard]] bool near(QColor a, QColor b);

} // namespace lumora::testing
