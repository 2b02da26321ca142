/*
 * Builds a small yellow panel without a title bar, whose labels and buttons sit at fixed places
 * given in twips, with no layout manager. The constructor creates and connects everything; each
 * time the program shows the panel, the show event runs the load step, which centres it and puts
 * the focus on the Exit button. The three link buttons hand their address to the browser and leave
 * the panel open, while Exit accepts the dialog.
 */
#include "lmreg.h"

#include "cmnfunc.h"
#include "hyperlnk.h"
#include "twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace lumora {

const QString lmreg::command5Url = QStringLiteral("https://zorvik.example/screensavers");
const QString lmreg::command6Url = QStringLiteral("https://zorvik.example/picture-packs");
const QString lmreg::command3Url = QStringLiteral("https://zorvik.example/register");

namespace {

// The style hint makes Qt pick a sans-serif substitute where `family` is not installed. The size
// is in points, which the title's shrinking loop relies on when it reads it back.
QFont boldFont(const QString& family, double points)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// A twip is 1/1440 inch: at 96 pixels an inch, 15 twips make a pixel, and a width of 5055 becomes
// 337. The place is relative to the panel.
void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::toPixels(QRectF(left, top, width, height)));
}

} // namespace

lmreg::lmreg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("lmreg"));
    setWindowTitle(tr("About Zorvik Screensaver"));
    // The size is fixed because nothing would move the children, placed by hand, if the panel grew
    // or shrank.
    setFixedSize(Twips::toPixels(5850), Twips::toPixels(4995));
    setFont(boldFont(QStringLiteral("MS Sans Serif"), 8.25));
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    setPalette(yellow);
    setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("Zorvik Screensaver"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(boldFont(QStringLiteral("MS Sans Serif"), 24));
    QPalette magenta = Label1->palette();
    magenta.setColor(QPalette::WindowText, QColor(255, 0, 255));
    Label1->setPalette(magenta);
    Label1->setAutoFillBackground(true);
    placeTwips(Label1, 360, 360, 5055, 615);
    // Fonts that stand in for the design's are often wider: shrink the title until it fits.
    QFont title = Label1->font();
    // The label must have been placed before this, as its width is the limit. The size falls from
    // 24 in half points and stops at 8, even if the text is still too wide, so the loop ends after
    // at most 32 steps.
    while (title.pointSizeF() > 8
        && QFontMetricsF(title).horizontalAdvance(Label1->text()) > Label1->width()) {
        title.setPointSizeF(title.pointSizeF() - 0.5);
    }
    Label1->setFont(title);

    Label3 = new QLabel(tr("More screen savers, picture packs and the registration of your "
                           "copy await you on our web site: click below."),
        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette text = Label3->palette();
    text.setColor(QPalette::WindowText, text.color(QPalette::ButtonText));
    Label3->setPalette(text);
    Label3->setAutoFillBackground(true);
    placeTwips(Label3, 720, 1200, 4095, 615);

    const auto button = [this](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        // Buttons keep the system's colours on the yellow panel.
        b->setPalette(QPalette());
        return b;
    };
    Command5 = button("Command5", tr("More screen savers"),
        tr("Opens the page of our other screen savers in your browser"));
    placeTwips(Command5, 600, 2760, 2175, 495);
    Command6 = button("Command6", tr("Picture packs"),
        tr("Opens the page of picture collections to show with this saver"));
    placeTwips(Command6, 3120, 2760, 2175, 495);
    Command3 = button("Command3", tr("Register your copy"),
        tr("Opens the page where you register Zorvik Screensaver"));
    Command3->setFont(boldFont(QStringLiteral("Arial"), 9));
    placeTwips(Command3, 600, 3480, 2175, 495);
    Command1 = button("Command1", tr(" Exit"), QString());
    Command1->setFont(boldFont(QStringLiteral("Arial"), 9));
    placeTwips(Command1, 3120, 3480, 2175, 495);

    // Enter presses Exit unless a link button has the focus; Esc always closes.
    Command1->setDefault(true);
    // Each call puts its second button right after its first, so the pairs must be chained in this
    // order. Tab then goes from Exit to the registration, the other savers and the picture packs,
    // not in the order of creation.
    setTabOrder(Command1, Command3);
    setTabOrder(Command3, Command5);
    setTabOrder(Command5, Command6);

    connect(Command1, &QPushButton::clicked, this, &lmreg::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &lmreg::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &lmreg::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &lmreg::Command6_Click);
}

// Spontaneous show events come from the window system, as when a minimised window is restored;
// they must not recentre the panel or move the focus.
void lmreg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        Form_Load();
    QDialog::showEvent(event);
}

void lmreg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The thin single-line border of a panel without a title bar.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // A one-pixel pen draws a rectangle's right and bottom edges just outside its width and
    // height. Without the adjustment both would be clipped: in a panel 390 wide, the right edge
    // belongs in column 389.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Runs again at each later show, so the focus returns to Exit even if a link button had it when
// the panel closed.
void lmreg::Form_Load()
{
    cmnfunc::centerForm(*this);
    Command1->setFocus();
}

// Hides the panel and ends a running exec() with Accepted; Esc ends it with Rejected.
void lmreg::Command1_Click()
{
    accept();
}

void lmreg::Command3_Click()
{
    Hyperlnk::openLink(command3Url);
}

void lmreg::Command5_Click()
{
    Hyperlnk::openLink(command5Url);
}

void lmreg::Command6_Click()
{
    Hyperlnk::openLink(command6Url);
}

} // namespace lumora
