#include "app/ui/command_line.h"

#include "shared/core/file_names.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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

// The program's options, and Qt's hidden ones, on a parser.
void declareOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "An editor for writing HTML pages as source text."));
    // Qt's options are words after a single dash ("-style fusion").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all promises Qt's options, which are not listed here.
    parser.addOption(QCommandLineOption(
        {"h", "help"},
        QCoreApplication::translate("CommandLine", "Displays help on commandline options.")));
    parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "files"),
                                 QCoreApplication::translate("CommandLine", "The files to open."),
                                 QCoreApplication::translate("CommandLine", "[FILE...]"));
    for (const auto &qt : kQtOptions) {
        QCommandLineOption option(qt.name);
        if (qt.takesValue)
            option.setValueName("value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string> &arguments)
{
    // Read as Latin-1, every byte is one character and comes back as itself: a file name that
    // is not UTF-8 keeps its bytes, and the options, all ASCII, read as they are.
    QStringList texts;
    for (const std::string &argument : arguments)
        texts << QString::fromLatin1(argument.data(), static_cast<qsizetype>(argument.size()));
    QCommandLineParser parser;
    declareOptions(parser);

    CommandLine line;
    if (!parser.parse(texts)) {
        line.action = Action::Fail;
        // The message quotes the arguments, read as UTF-8 for it; the options are ASCII, so
        // the same one fails. Qt's translated words around them stay as they are.
        QStringList quoted;
        for (const std::string &argument : arguments)
            quoted << QString::fromStdString(argument);
        QCommandLineParser quoting;
        declareOptions(quoting);
        quoting.parse(quoted);
        line.text = QCoreApplication::applicationName() + ": " + quoting.errorText() + "\n";
        return line;
    }
    if (parser.isSet("help")) {
        line.action = Action::Print;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet("version")) {
        line.action = Action::Print;
        line.text = QCoreApplication::applicationName() + " " +
                    QCoreApplication::applicationVersion() + "\n";
        return line;
    }
    const std::string here = kivet::currentFolder();
    for (const QString &file : parser.positionalArguments())
        line.files.push_back(kivet::absoluteFileName(file.toLatin1().toStdString(), here));
    return line;
}
