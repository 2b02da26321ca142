#pragma once

#include <QString>
#include <QStringList>

/// Opens web addresses and documents with the user's own programs (browser, text viewer),
/// never through a shell command line, and without waiting for them.
namespace lumora::Shell {

/// Opens `target`, a full web address or a local file path, with its registered handler.
/// Returns false when nothing could be started; callers that report nothing may ignore it.
bool open(const QString& target);

/// Replaces the real opener while it lives, so a test records what would have been opened.
class ScriptedShell
{
public:
    ScriptedShell();
    ~ScriptedShell();
    ScriptedShell(const ScriptedShell&) = delete;
    ScriptedShell& operator=(const ScriptedShell&) = delete;

    /// What each call would have opened, in order.
    [[nodiscard]] const QStringList& opened() const { return m_opened; }
    /// What the next calls report (true: the handler started).
    void setResult(bool started) { m_result = started; }

private:
    friend bool open(const QString&);
    QStringList m_opened;
    bool m_result = true;
    ScriptedShell* m_previous = nullptr;
};

} // namespace lumora::Shell
