#include "shared/core/program_files.h"
#include "app/ui/main_window.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("kivet");
    TkMain main(kivet::ProgramFiles::locate(QCoreApplication::applicationDirPath().toStdString()));
    main.show();
    return QApplication::exec();
}
