// kivet [options] [FILE...]: what the command line opens, and what the program prints and
// returns without a display.

#include "app/ui/command_line.h"
#include "app/ui/program_identity.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QUrl>
#include <filesystem>

namespace {

// CommandLine::parse takes the whole line with the program's name first, so the tests list just
// what follows it.
CommandLine parse(const std::vector<std::string> &arguments)
{
    setProgramIdentity();
    std::vector<std::string> line{"kivet"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return CommandLine::parse(line);
}

// A name that is not UTF-8 ("été" in Latin-1); Qt reads each of its bytes as U+FFFD.
const std::string kLatin1Name = "\xe9t\xe9.htm";

// Runs the built program with no display at all, in the language asked for (none: the
// environment's).
struct ProgramRun
{
    // -1 when the program crashed, a value that no case expects.
    int exitCode;
    QString out, err;
};
ProgramRun runWithoutDisplay(const QStringList &arguments, const QString &language = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform override goes as well as the two displays: an inherited "offscreen" would let a
    // program that wrongly starts its windows succeed here.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    // Only LANGUAGE is replaced; the other locale variables stay as inherited.
    if (!language.isEmpty())
        environment.insert("LANGUAGE", language);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(KIVET_PROGRAM, arguments);
    // A fatal assertion can be used only in a function that returns void, so this one records the
    // failure and goes on to return what it has.
    EXPECT_TRUE(program.waitForFinished(20000));
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

} // namespace

// Compares the parsed names as bytes and opens nothing, so none of these files has to exist.
// Relative names become absolute and are tidied on the way: "sub/../b.htm" loses its detour and
// gives here + "/b.htm", and "sub/\xff/" loses its closing slash. An absolute name such as
// "/abs/c.txt" stays as it is.
TEST(CommandLine, FilesAreTakenFromTheWorkingFolder)
{
    const std::string here = std::filesystem::current_path();
    const struct
    {
        std::vector<std::string> arguments;
        std::vector<std::string> files;
    } cases[] = {
        {{}, {}},
        {{"page.html", "sub/../b.htm", "/abs/c.txt"},
         {here + "/page.html", here + "/b.htm", "/abs/c.txt"}},
        // After "--" everything is a file, also what looks like an option.
        {{"--", "-page.html", "--help"}, {here + "/-page.html", here + "/--help"}},
        // Qt's own options are left to the toolkit.
        {{"-style", "fusion", "a.htm", "-reverse"}, {here + "/a.htm"}},
        // Names keep their bytes, whatever they are.
        {{"--", kLatin1Name, "sub/\xff/"}, {here + "/" + kLatin1Name, here + "/sub/\xff"}},
    };
    for (const auto &c : cases) {
        // The first case has no arguments, and front() must not be called on an empty vector.
        SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments.front());
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.action, CommandLine::Action::Run);
        EXPECT_EQ(line.files, c.files);
    }
}

// Starts the built program as a process of its own, because exit codes and the two output streams
// can be seen only from outside. Help and version return 0 and write to standard output; a wrong
// option returns 2 and writes to standard error. Each case compares both streams, so text that
// lands in the wrong one fails the test.
TEST(CommandLine, HelpVersionAndWrongOptionsAreAnsweredWithoutADisplay)
{
    const struct
    {
        QStringList arguments;
        int exitCode;
        QString out, err;
    } cases[] = {
        {{"--version"}, 0, "kivet " KIVET_VERSION "\n", ""},
        {{"-v", "page.html"}, 0, "kivet " KIVET_VERSION "\n", ""},
        {{"--bogus", "page.html"}, 2, "", "kivet: Unknown option 'bogus'.\n"},
        {{"-platform"}, 2, "", "kivet: Missing value after '-platform'.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = runWithoutDisplay(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
    // Only parts of the help are compared, so its layout may change freely. The word "platform"
    // must be absent: the program knows -platform, as the case above shows, but its help does not
    // offer it.
    for (const char *help : {"--help", "-h"}) {
        const ProgramRun run = runWithoutDisplay({QString(help)});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.contains("[options] [FILE...]")) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("--version")) << run.out.toStdString();
        EXPECT_FALSE(run.out.contains("platform")) << run.out.toStdString();
        EXPECT_EQ(run.err, "");
    }
}

// Sets LANGUAGE for each run and looks for translated phrases. The error line must match to the
// letter, including the quotation marks, which differ between English and French.
TEST(CommandLine, HelpAndWrongOptionsAreAnsweredInTheUsersLanguage)
{
    const struct
    {
        const char *language;
        QStringList arguments;
        int exitCode;
        // Phrases that must each occur somewhere in the output. An empty list checks nothing about
        // standard output, as in the two error cases.
        QStringList out;
        QString err;
    } cases[] = {
        {"de",
         {"--help"},
         0,
         {"Aufruf: ", " [Optionen] [DATEI...]\n", "Zeigt Hilfe zu den Kommandozeilenoptionen an.",
          "Zeigt Versionsinformation an.", "Dateien ", "Die zu öffnenden Dateien."},
         ""},
        {"fr",
         {"--help"},
         0,
         {"Utilisation : ", "[options] [FICHIER...]", "Afficher l’aide sur les options",
          "Les fichiers à ouvrir."},
         ""},
        // Qt's words around the argument keep their accents; the argument its characters.
        {"fr", {"-platform"}, 2, {}, "kivet: Valeur manquante après \"-platform\".\n"},
        {"fr", {"--été"}, 2, {}, "kivet: Option inconnue \"été\".\n"},
    };
    for (const auto &c : cases) {
        // Two cases have the same argument, "--help", so the language is part of the trace.
        SCOPED_TRACE(c.language + (" " + c.arguments.join(' ')).toStdString());
        const ProgramRun run = runWithoutDisplay(c.arguments, c.language);
        EXPECT_EQ(run.exitCode, c.exitCode);
        for (const QString &part : c.out)
            EXPECT_TRUE(run.out.contains(part)) << run.out.toStdString();
        EXPECT_EQ(run.err, c.err);
    }
}

// Adds to the program fixture a start with command line arguments that are relative to the test's
// own folder, and the captions of the documents that came of it.
class CommandLineFiles : public ProgramTest
{
protected:
    // The files of the command line, opened as the program does once its window is up.
    void startWith(const std::vector<std::string> &arguments)
    {
        // The parser resolves relative names against the process's working folder, so the test's
        // folder is made current just for the parsing. By the time the files are opened the old
        // folder is back, so a name that had stayed relative would not be found.
        const QString saved = QDir::currentPath();
        QDir::setCurrent(folder->path());
        const CommandLine line = parse(arguments);
        QDir::setCurrent(saved);
        // This comes after the folder is restored, because a failed assertion leaves the function
        // here and would otherwise pass the changed folder on to later tests.
        ASSERT_EQ(line.action, CommandLine::Action::Run);
        start().openFiles(line.files);
        settle();
    }
    // The captions come in the order of documents(), so comparing them also checks the order in
    // which the windows were made.
    std::vector<std::string> captions() const
    {
        std::vector<std::string> result;
        for (TkEdit *document : main->documents())
            result.push_back(document->caption().toStdString());
        return result;
    }
};

// One run meets each outcome: "one.htm" and "two.html" open, "./one.htm" is the first file again
// under another spelling, "folder" exists but is no regular file, and "missing.htm" does not
// exist. The missing name stands second on the line while its message is expected last, which
// tells a collected report from one made on the spot.
TEST_F(CommandLineFiles, EachFileOpensAsOpenWouldOpenIt)
{
    writeFile("one.htm", "<p>one</p>\n");
    writeFile("two.html", "two");
    std::filesystem::create_directory(path("folder"));
    startWith({"one.htm", "missing.htm", "./one.htm", "folder", "two.html"});

    // A file that does not exist is named at the end and leaves no window; one that cannot be
    // read leaves a new document, as after a failed Open.
    EXPECT_EQ(dialogs.takeMessages(),
              (std::vector<std::string>{
                  "Unable to process request.\r\nThis file is currently open.",
                  "Cannot open file " + path("folder") + "\r\nIt is not a regular file.",
                  "Cannot open file " + path("missing.htm") + "\r\nNo such file or directory"}));
    // "Untitled" comes from the folder and stands between the files because the folder was named
    // between them. The repeated file adds no window.
    EXPECT_EQ(captions(),
              (std::vector<std::string>{path("one.htm"), "Untitled", path("two.html")}));
    // The file opened last is the active document.
    EXPECT_EQ(main->activeDocument()->text(), "two");
    EXPECT_EQ(main->documents().front()->text(), "<p>one</p>\n");
}

// The message counts all the missing files but names no more than 20 of them: for 25 it lists
// gone1 to gone20 in the order of the arguments and ends with the remaining 25 - 20 = 5. The limit
// keeps the box at a readable height however many names are given.
TEST_F(CommandLineFiles, MissingFilesAreNamedInOneMessage)
{
    writeFile("here.htm", "here");
    std::vector<std::string> arguments{"here.htm"};
    std::string listed;
    for (int i = 1; i <= 25; ++i) {
        arguments.push_back("gone" + std::to_string(i) + ".htm");
        if (i <= 20)
            listed += "\r\n" + path("gone" + std::to_string(i) + ".htm");
    }
    startWith(arguments);
    EXPECT_EQ(dialogs.takeMessages(),
              std::vector<std::string>{"Cannot open 25 files: they do not exist." + listed +
                                       "\r\n... and 5 more"});
    // The one file that exists opens all the same, and the missing ones leave no empty windows
    // behind.
    EXPECT_EQ(captions(), std::vector<std::string>{path("here.htm")});
}

// The file on disk has the dash in its name too, so the caption shows that the parser took nothing
// off it.
TEST_F(CommandLineFiles, AFileNamedLikeAnOptionOpensAfterTheDoubleDash)
{
    writeFile("-page.html", "<b>dash</b>");
    startWith({"--", "-page.html"});
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(captions(), std::vector<std::string>{path("-page.html")});
    EXPECT_EQ(main->activeDocument()->text(), "<b>dash</b>");
}

TEST_F(CommandLineFiles, ANameThatIsNotUtf8OpensByItsBytes)
{
    writeFile(kLatin1Name, "<p>latin</p>");
    startWith({"--", kLatin1Name});
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{});
    const TkEdit *document = main->activeDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->text(), "<p>latin</p>");
    // The bytes are compared as well as the caption, since the caption alone cannot tell \xe9 from
    // any other byte that does not read as UTF-8.
    EXPECT_EQ(document->DocFileName(), path(kLatin1Name));
    // Shown with a replacement for each byte that does not read as UTF-8.
    EXPECT_EQ(document->caption(), QString::fromStdString(path("")) + "\ufffdt\ufffd.htm");
}

// Drops two local files and a web address on the text of an open document. Three documents are
// expected, the first one and the two files: the web address is passed over without a message. The
// first document must keep its text, which shows that the editor did not paste the addresses.
TEST_F(ProgramTest, FilesDroppedFromAFileManagerOpenAsDocuments)
{
    writeFile("a.htm", "aaa");
    writeFile("b b.html", "bbb");
    TkEdit &first = documentWith("text");
    KEditor &editor = editorOf(first);
    // A file manager offers the addresses as a uri-list and as plain text.
    QMimeData data;
    // The space in "b b.html" is written as %20 in a uri-list, so this name is right only if the
    // address is decoded.
    const QList<QUrl> urls{QUrl::fromLocalFile(QString::fromStdString(path("a.htm"))),
                           QUrl::fromLocalFile(QString::fromStdString(path("b b.html"))),
                           QUrl("https://example.org/c.htm")};
    data.setUrls(urls);
    // This text is what an editor would insert if it handled the drop itself; without it the last
    // check of the test would prove little.
    data.setText(QUrl::toStringList(urls).join('\n'));

    // Dropped on the text: the events go where Qt takes them, to the widget that accepted the
    // drag.
    const QPoint at(12, 3);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    // sendEvent delivers the event before it returns, so the answer can be read from it at once.
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    settle();
    const QList<TkEdit *> documents = main->documents();
    // The first entry is the document the test made; the dropped files follow in the order of the
    // URLs. The size is asserted because the lines below index into the list.
    ASSERT_EQ(documents.size(), 3);
    EXPECT_EQ(documents[1]->caption().toStdString(), path("a.htm"));
    EXPECT_EQ(documents[2]->caption().toStdString(), path("b b.html"));
    EXPECT_EQ(documents[2]->text(), "bbb");
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(first.text(), "text");
}

// Takes the same way as the test above, but with a name that QString cannot hold, so it fails if
// the name passes through text anywhere between the drop and the opening.
TEST_F(ProgramTest, ADroppedNameThatIsNotUtf8OpensByItsBytes)
{
    writeFile(kLatin1Name, "dropped");
    KEditor &editor = editorOf(documentWith("text"));
    // A file manager writes the name's bytes percent-encoded.
    QMimeData data;
    // QUrl::fromLocalFile takes text, which cannot hold the lone byte E9, so the list is written
    // by hand. Each line of a uri-list ends with "\r\n".
    data.setData("text/uri-list",
                 QByteArray::fromStdString("file://" + path("") + "%E9t%E9.htm\r\n"));
    const QPoint at(12, 3);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
    settle();
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{});
    ASSERT_EQ(main->documents().size(), 2);
    EXPECT_EQ(main->documents().back()->DocFileName(), path(kLatin1Name));
    EXPECT_EQ(main->documents().back()->text(), "dropped");
}

TEST_F(ProgramTest, TheWindowShowsTheProgramsIcon)
{
    start();
    EXPECT_FALSE(main->windowIcon().isNull());
    // An icon made from a file that cannot be read is still not null, so a picture is asked of it
    // as well.
    EXPECT_FALSE(main->windowIcon().pixmap(48, 48).isNull());
}
