/*
 * Asks the user through a modal Qt box, or takes the answer from a scripted box while one exists.
 * Scripted boxes form a stack: the constructor saves the current pointer and the destructor puts
 * it back, so they must be destroyed in reverse order of creation.
 */
#include "msgbox.h"

#include <QApplication>
#include <QMessageBox>

namespace lumora {

namespace {
ScriptedMsgBox* scripted = nullptr;
}

ScriptedMsgBox::ScriptedMsgBox() : m_previous(scripted)
{
    scripted = this;
}

ScriptedMsgBox::~ScriptedMsgBox()
{
    scripted = m_previous;
}

MsgBoxResult ScriptedMsgBox::answer(const QString& prompt, MsgBoxStyle style)
{
    m_prompts << prompt;
    m_styles << style;
    m_titles << QCoreApplication::applicationName();
    const MsgBoxResult fallback = style == MsgBoxStyle::YesNo ? MsgBoxResult::No : MsgBoxResult::OK;
    if (m_answers.empty())
        return fallback;
    const MsgBoxResult next = m_answers.front();
    m_answers.pop_front();
    return next;
}

MsgBoxResult MsgBox(const QString& prompt, MsgBoxStyle style)
{
    if (scripted)
        return scripted->answer(prompt, style);
    const auto buttons = style == MsgBoxStyle::YesNo
        ? QMessageBox::Yes | QMessageBox::No
        : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), prompt, buttons,
        QApplication::activeWindow());
    // Prompts carry file names: shown as written, never read as markup.
    box.setTextFormat(Qt::PlainText);
    // Enter answers Yes here, whereas a scripted box with no answers left says No.
    box.setDefaultButton(style == MsgBoxStyle::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgBoxResult::Yes;
    case QMessageBox::No:
        return MsgBoxResult::No;
    default:
        // The Ok button lands here too, so the style decides; in a Yes/No box, anything but a
        // clear Yes counts as No.
        return style == MsgBoxStyle::YesNo ? MsgBoxResult::No : MsgBoxResult::OK;
    }
}

} // namespace lumora
