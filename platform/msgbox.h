#pragma once

#include <QString>
#include <QStringList>
#include <deque>

namespace lumora {

enum class MsgBoxStyle { OKOnly, YesNo };
enum class MsgBoxResult { OK, Yes, No };

/// A modal message box with no icon, titled with the program's name.
MsgBoxResult MsgBox(const QString& prompt, MsgBoxStyle style = MsgBoxStyle::OKOnly);

/// Replaces the real message box while it lives, so a test can answer it: each call records
/// its prompt and takes the next queued answer (OK, or No for a Yes/No box, when none is left).
class ScriptedMsgBox
{
public:
    ScriptedMsgBox();
    ~ScriptedMsgBox();
    ScriptedMsgBox(const ScriptedMsgBox&) = delete;
    ScriptedMsgBox& operator=(const ScriptedMsgBox&) = delete;

    void queue(MsgBoxResult answer) { m_answers.push_back(answer); }
    /// The prompts shown so far, in order.
    [[nodiscard]] const QStringList& prompts() const { return m_prompts; }
    /// The styles of the boxes shown so far, in order.
    [[nodiscard]] const QList<MsgBoxStyle>& styles() const { return m_styles; }
    /// The titles the real box would have had.
    [[nodiscard]] const QStringList& titles() const { return m_titles; }

private:
    friend MsgBoxResult MsgBox(const QString&, MsgBoxStyle);
    MsgBoxResult answer(const QString& prompt, MsgBoxStyle style);

    std::deque<MsgBoxResult> m_answers;
    QStringList m_prompts;
    QList<MsgBoxStyle> m_styles;
    QStringList m_titles;
    ScriptedMsgBox* m_previous = nullptr;
};

} // namespace lumora
