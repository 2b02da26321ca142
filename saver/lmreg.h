#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace lumora {

/// The About panel: the product's title, a word from its maker and three links to the maker's
/// web pages.
class lmreg : public QDialog
{
    Q_OBJECT
public:
    explicit lmreg(QWidget* parent = nullptr);

    /// The addresses the link buttons open.
    static const QString command5Url;
    static const QString command6Url;
    static const QString command3Url;

    void Form_Load();
    void Command1_Click();
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* Label1;
    QLabel* Label3;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command3;
    QPushButton* Command1;
};

} // namespace lumora
