#include "app/ui/command_line.h"
#include "app/ui/main_window.h"
#include "app/ui/program_identity.h"
#include "app/ui/session_end.h"
#include "app/ui/user_language.h"
#include "shared/core/file_names.h"
#include "shared/core/program_files.h"
#include "shared/core/user_languages.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // The raw bytes: Qt's own list of the arguments has decoded them already, and a file name
    // that is not UTF-8 would not come back.
    const std::vector<std::string> arguments(argv, argv + argc);
    std::vector<std::string> files;
    const UserLanguage language(
        kivet::userLanguages([](const char *name) { return std::getenv(name); }));
    {
        // The command line is read before the GUI starts: --help, --version and a wrong option
        // need no display.
        QCoreApplication reader(argc, argv);
        setProgramIdentity();
        language.install();
        const CommandLine line = CommandLine::parse(arguments);
        if (line.action != CommandLine::Action::Run) {
            const bool failed = line.action == CommandLine::Action::Fail;
            std::fputs(line.text.toLocal8Bit().constData(), failed ? stderr : stdout);
            return failed ? 2 : 0;
        }
        files = line.files;
    }
    QApplication app(argc, argv);
    setProgramIdentity();
    language.install();
    // Qt's path of the program is decoded text; the bytes come from the system where it can.
    std::string programFolder = kivet::programFolder();
    if (programFolder.empty())
        programFolder = QCoreApplication::applicationDirPath().toStdString();
    TkMain main(kivet::ProgramFiles::locate(programFolder));
    const SessionEnd sessionEnd(main);
    main.show();
    if (sessionEnd.ended())
        return 0;
    // Opened once the window is up, so that a message about a file stands over it.
    QTimer::singleShot(0, &main, [&main, files] { main.openAtStart(files); });
    return QApplication::exec();
}
