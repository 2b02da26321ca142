// The caption's outline: the text keeps its colour and gets a thin border that stands out from
// it, so it reads over light and dark pictures alike.
#include "captionlabel.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace lumora;

namespace {

/// The caption alone over a plain background, as the show paints it over a picture.
QImage render(const QString& text, const QColor& color, const QColor& background)
{
    QWidget parent;
    parent.resize(400, 150);
    QPalette backdrop = parent.palette();
    backdrop.setColor(QPalette::Window, background);
    parent.setPalette(backdrop);
    parent.setAutoFillBackground(true);
    CaptionLabel label(text, &parent);
    QFont font = label.font();
    font.setPointSizeF(13.5);
    font.setBold(true);
    label.setFont(font);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setGeometry(10, 10, 380, 130);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
    return parent.grab().toImage();
}

/// A two-line caption over a plain window.
struct Captioned
{
    QWidget parent;
    CaptionLabel label {QStringLiteral("Holiday\r\n/home/ann/sky.jpg"), &parent};
    Captioned()
    {
        parent.resize(400, 150);
        parent.setAutoFillBackground(true);
        label.setWordWrap(true);
        label.setGeometry(10, 10, 380, 130);
    }
    [[nodiscard]] QImage shot() { return parent.grab().toImage(); }
};

} // namespace

class tst_caption : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void contrast_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same") << QColor(Qt::red) << QColor(Qt::red) << 1.0;
        QTest::newRow("yellow on white") << QColor(Qt::yellow) << QColor(Qt::white) << 1.07;
        QTest::newRow("#777 on white, just under 4.5")
            << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    }
    void contrast()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01,
            qPrintable(QString::number(contrastRatio(a, b))));
    }

    void outline_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("outline");
        QTest::newRow("yellow, the default") << QColor(Qt::yellow) << QColor(Qt::black);
        QTest::newRow("red, the design's") << QColor(Qt::red) << QColor(Qt::black);
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("mid grey") << QColor(0x80, 0x80, 0x80) << QColor(Qt::black);
        QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("navy") << QColor(0, 0, 0x80) << QColor(Qt::white);
    }
    void outline()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, outline);
        QCOMPARE(CaptionLabel::outlineFor(text), outline);
        // Whatever the text's colour, its outline stands out from it.
        QVERIFY(contrastRatio(text, outline) >= 4.5);
    }

    void drawnWithOutline_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::newRow("yellow over white") << QColor(Qt::yellow) << QColor(Qt::white);
        QTest::newRow("black over black") << QColor(Qt::black) << QColor(Qt::black);
    }
    void drawnWithOutline()
    {
        // The text in its own colour, every stroke bordered by the outline: over a background
        // of the text's own colour the outline alone shows it.
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        const QColor outline = CaptionLabel::outlineFor(text);
        const QImage shot = render(
            QStringLiteral("Holiday\r\n/home/ann/Pictures/sky.jpg\r\n "), text, background);
        int inked = 0, bordered = 0, top = shot.height(), bottom = 0;
        for (int y = 1; y + 1 < shot.height(); ++y) {
            for (int x = 1; x + 1 < shot.width(); ++x) {
                if (shot.pixelColor(x, y) != outline)
                    continue;
                ++bordered;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                inked += shot.pixelColor(x, y) == text && text != background ? 1 : 0;
        if (text != background)
            QVERIFY2(inked > 50, "the text lost its colour");
        QVERIFY2(bordered > 100, "no outline");
        // Two lines of text at least: the line ends of the caption break it.
        QVERIFY2(bottom - top > 30, qPrintable(QString::number(bottom - top)));
    }

    void drawnAgainWhenChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("text") << QStringLiteral("text");
        QTest::newRow("colour") << QStringLiteral("colour");
        QTest::newRow("font") << QStringLiteral("font");
        QTest::newRow("size") << QStringLiteral("size");
    }
    void drawnAgainWhenChanged()
    {
        // One label painted again after a change looks as a new label with that change does:
        // nothing of what it drew before stays.
        QFETCH(QString, change);
        Captioned one;
        const QImage before = one.shot();
        const auto apply = [&](CaptionLabel& one) {
            if (change == QLatin1String("text")) {
                one.setText(QStringLiteral("Winter\r\n/home/ann/snow.jpg"));
            } else if (change == QLatin1String("colour")) {
                QPalette palette = one.palette();
                palette.setColor(QPalette::WindowText, Qt::yellow);
                one.setPalette(palette);
            } else if (change == QLatin1String("font")) {
                QFont font = one.font();
                font.setPointSizeF(font.pointSizeF() * 1.5);
                one.setFont(font);
            } else {
                one.resize(60, 130);
            }
        };
        apply(one.label);
        const QImage after = one.shot();
        QVERIFY(after != before);
        Captioned fresh;
        apply(fresh.label);
        QCOMPARE(after, fresh.shot());
    }
};

QTEST_MAIN(tst_caption)
#include "tst_caption.moc"
