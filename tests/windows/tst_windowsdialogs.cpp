// Windows' own file chooser serves every way the dialog opens one: many pictures, a folder, the
// name of an option set still to be made. Run under Wine.
#include "commondialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>

using namespace lumora;

class tst_WindowsDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fileChooserIsTheSystems_data();
    void fileChooserIsTheSystems();
};

void tst_WindowsDialogs::fileChooserIsTheSystems_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("mode");
    QTest::newRow("pictures") << (ChooserFlags::FileMustExist | ChooserFlags::AllowMultiSelect)
                              << int(QFileDialog::ExistingFiles);
    QTest::newRow("folder") << ChooserFlags::PickFolder << int(QFileDialog::Directory);
    QTest::newRow("option set to open")
        << ChooserFlags::FileMustExist << int(QFileDialog::ExistingFile);
    QTest::newRow("option set to make") << 0 << int(QFileDialog::AnyFile);
}

void tst_WindowsDialogs::fileChooserIsTheSystems()
{
    QFETCH(int, flags);
    QFETCH(int, mode);
    ChooserProperties properties;
    properties.Flags = flags;
    properties.Filter = QStringLiteral("Pictures|*.bmp;*.jpg");
    QFileDialog dialog;
    configureFileDialog(dialog, properties);
    QVERIFY(!dialog.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(int(dialog.fileMode()), mode);
}

QTEST_MAIN(tst_WindowsDialogs)
#include "tst_windowsdialogs.moc"
