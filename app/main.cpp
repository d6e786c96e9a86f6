#include "app/ui/main_window.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("kivet");
    TkMain main(QCoreApplication::applicationDirPath() + "/");
    main.show();
    return QApplication::exec();
}
