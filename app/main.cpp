#include "app/ui/main_window.h"
#include "app/ui/session_end.h"
#include "shared/core/program_files.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("kivet");
    TkMain main(kivet::ProgramFiles::locate(QCoreApplication::applicationDirPath().toStdString()));
    const SessionEnd sessionEnd(main);
    main.show();
    return sessionEnd.ended() ? 0 : QApplication::exec();
}
