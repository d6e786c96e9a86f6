#include "app/ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {

// Options that Qt's own GUI reads from the command line (a session manager restores a session
// with -session, desktops pass -style or -platform); they pass through to the application.
const struct
{
    const char *name;
    bool takesValue;
} kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
};

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("An editor for writing HTML pages as source text.");
    // Qt's options are words after a single dash ("-style fusion").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all promises Qt's options, which are not listed here.
    const QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("files", "The files to open.", "[FILE...]");
    for (const auto &qt : kQtOptions) {
        QCommandLineOption option(qt.name);
        if (qt.takesValue)
            option.setValueName("value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = Action::Fail;
        line.text = QCoreApplication::applicationName() + ": " + parser.errorText() + "\n";
        return line;
    }
    if (parser.isSet(help)) {
        line.action = Action::Print;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = Action::Print;
        line.text = QCoreApplication::applicationName() + " " +
                    QCoreApplication::applicationVersion() + "\n";
        return line;
    }
    const QDir here = QDir::current();
    for (const QString &file : parser.positionalArguments())
        line.files << QDir::cleanPath(here.absoluteFilePath(file));
    return line;
}
