#include "app/ui/command_line.h"
#include "app/ui/main_window.h"
#include "app/ui/program_identity.h"
#include "app/ui/session_end.h"
#include "shared/core/program_files.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QStringList files;
    {
        // The command line is read before the GUI starts: --help, --version and a wrong option
        // need no display.
        QCoreApplication reader(argc, argv);
        setProgramIdentity();
        const CommandLine line = CommandLine::parse(QCoreApplication::arguments());
        if (line.action != CommandLine::Action::Run) {
            const bool failed = line.action == CommandLine::Action::Fail;
            std::fputs(line.text.toLocal8Bit().constData(), failed ? stderr : stdout);
            return failed ? 2 : 0;
        }
        files = line.files;
    }
    QApplication app(argc, argv);
    setProgramIdentity();
    TkMain main(kivet::ProgramFiles::locate(QCoreApplication::applicationDirPath().toStdString()));
    const SessionEnd sessionEnd(main);
    main.show();
    if (sessionEnd.ended())
        return 0;
    // Opened once the window is up, so that a message about a file stands over it.
    QTimer::singleShot(0, &main, [&main, files] { main.openFiles(files); });
    return QApplication::exec();
}
