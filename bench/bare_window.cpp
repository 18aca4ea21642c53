// The start-up bench's reference program: the least a Qt Widgets program does to show a
// window, at the tablet's size. Whatever the tablet takes beyond this (and beyond copying
// its start-up files) is its own doing.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("azc-bench-bare-window"));
    window.resize(802, 627);
    window.show();
    return QApplication::exec();
}
