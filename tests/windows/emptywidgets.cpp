// The smallest Qt Widgets program that puts a window on the screen, built with the same
// toolchain as Lumora: what Lumora's start-up is measured against. A red window over the
// primary screen; any key ends it.
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace {

class Window : public QWidget
{
public:
    Window() : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        QPalette red = palette();
        red.setColor(QPalette::Window, Qt::red);
        setPalette(red);
        setAutoFillBackground(true);
    }

protected:
    void keyPressEvent(QKeyEvent*) override { QApplication::quit(); }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return QApplication::exec();
}
