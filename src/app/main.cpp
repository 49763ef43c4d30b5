// The tutor's executable: the application object and the first window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vovevez");

    QMainWindow window;
    window.setWindowTitle("Vovevez");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
