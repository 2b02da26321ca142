#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumora"));
    QTextStream(stdout) << "lumora: the show is not built yet\n";
    return 0;
}
