// The tutor's executable: the application object, then Main, which shows the first window.
#include <QApplication>

#include "core/startup.h"
#include "lesson/close_database.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vovevez");
    vovevez::Main();
    const int code = app.exec();
    vovevez::releaseAllDatabaseObjects();
    return code;
}
