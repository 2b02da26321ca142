/*
 * Reads the whole help file once, during construction, and shows it as HTML made by helptext, or
 * puts a plain message in the same text box.
 */
#include "helpwindow.h"

#include "helptext.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lumora {

HelpWindow::HelpWindow(const QString& file, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Lumora Help"));
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setAccessibleName(tr("Help text"));
    // With no slot on anchorClicked, a clicked link does nothing; otherwise the browser would
    // replace the help text with its target.
    txtHelp->setOpenLinks(false);
    QFile text(file);
    if (!file.isEmpty() && text.open(QIODevice::ReadOnly)) {
        txtHelp->setHtml(helptext::toHtml(QString::fromUtf8(text.readAll())));
    } else {
        // Plain text, so a path holding & or < shows literally.
        txtHelp->setPlainText(file.isEmpty()
                ? tr("The help text is not installed: lumorahlp.txt was not found in "
                     "share/lumora beside the programs.")
                : tr("The help text %1 cannot be read.").arg(QDir::toNativeSeparators(file)));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtHelp);
    layout->addWidget(buttons);
    // About 80 characters wide and 30 lines high in the window's font.
    const QFontMetrics metrics(txtHelp->font());
    resize(metrics.averageCharWidth() * 84, metrics.lineSpacing() * 32);
    // Arrow and Page keys scroll the text at once.
    txtHelp->setFocus();
}

} // namespace lumora
