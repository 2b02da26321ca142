#pragma once

#include <QDialog>

class QTextBrowser;

namespace lumora {

/// Help in a window of the program's own: the installed help text, reflowed to the window's
/// width, read-only. Stays open beside the settings dialog.
class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    /// Shows `file`, a help text as installed; says so when it cannot be read.
    explicit HelpWindow(const QString& file, QWidget* parent = nullptr);

private:
    QTextBrowser* txtHelp = nullptr;
};

} // namespace lumora
