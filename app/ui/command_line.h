#pragma once

// The program's command line: kivet [options] [FILE...]. It is read before any window exists,
// so --help, --version and a wrong option need no display.

#include <QString>
#include <string>
#include <vector>

struct CommandLine
{
    enum class Action { Run, Print, Fail };

    Action action = Action::Run;
    // Run: the files to open, as absolute paths of the bytes given, in the order given.
    std::vector<std::string> files;
    // Print: the text for standard output; Fail: the one-line message for standard error.
    QString text;

    // arguments: the program's own name first, the bytes of main()'s argv. The application's
    // name and version must be set.
    static CommandLine parse(const std::vector<std::string> &arguments);
};
