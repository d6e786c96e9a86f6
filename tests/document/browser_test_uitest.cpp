// Test in browser: the page is saved, then the browser starts with its path as one argument.

#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

namespace {

// The whole text of the message box, compared word for word with what the program shows. Its line
// ends are CR LF, so a plain LF in the program's text would fail the tests.
constexpr const char *kCannotRun = "Unable to run browser.\r\n"
                                   "Be sure you have:\r\n"
                                   "Saved the file if it is 'untitled.'\r\n"
                                   "Selected a default browser from the File menu.";

// Stands in for the desktop's handler of file URLs.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class BrowserTestCommand : public ProgramTest
{
protected:
    // A browser that writes its working folder and then each argument on a line of its own.
    std::string scriptBrowser()
    {
        // The script writes to args.tmp and renames it when it is complete. recordedArguments()
        // waits for args.txt to exist, so without the rename it could read a file that is still
        // half written.
        const std::string script = path("browser.sh");
        writeFile("browser.sh", "#!/bin/sh\n"
                                "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" +
                                    path("args.tmp") + "\"\nmv \"" + path("args.tmp") + "\" \"" +
                                    path("args.txt") + "\"\n");
        // The program starts the script as an executable file through its #! line, so it needs the
        // owner's execute permission.
        QFile::setPermissions(QString::fromStdString(script),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    std::string recordedArguments()
    {
        const QString file = QString::fromStdString(path("args.txt"));
        // The browser is a process of its own, so the test keeps the event loop running until
        // args.txt appears, for ten seconds at most. The text returned on a timeout equals no
        // expected output, so the comparison fails and shows the reason.
        if (!QTest::qWaitFor([&] { return QFile::exists(file); }, 10000))
            return "<browser did not run>";
        return readFile("args.txt");
    }

    void test(TkEdit &doc) { doc.menus().Test1->trigger(); }
};

TEST_F(BrowserTestCommand, SavesThenStartsTheBrowserWithThePathAsOneArgument)
{
    // Blanks, a semicolon and both kinds of quote would split or end the argument if the path were
    // pasted into a command line. The page's name adds a leading dash, $( ) and backquotes for the
    // same reason.
    const std::string awkward = "a b; 'q' \"d\"";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path(awkward))));
    const std::string page = awkward + "/-x $(touch pwned); `touch pwned` 'y'.htm";
    writeFile(page, "<p>old</p>");
    start();
    main->runSettings().BrowserPath = scriptBrowser();
    TkEdit *doc = open(page);
    ASSERT_NE(doc, nullptr);
    // Leaves an unsaved change at the start of the text. The file can hold the new heading
    // afterwards only if the command saved it.
    doc->ReplaceSelection("<h1>new</h1>");
    test(*doc);
    // The first line is the browser's working folder, which is the page's own folder, and the
    // second is the full path. A path split at its blanks would give more lines.
    EXPECT_EQ(recordedArguments(), path(awkward) + "\n" + path(page) + "\n");
    EXPECT_EQ(readFile(page), "<h1>new</h1><p>old</p>");
    EXPECT_FALSE(doc->isModified());
    // A shell that ran the touch in the page's name would leave this file in its working folder,
    // so both the page's folder and the test's folder are looked at.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path(awkward + "/pwned"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("pwned"))));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BrowserTestCommand, ABrowserThatCannotStartIsReported)
{
    // Four ways for a start to fail: no such file, a file without execute permission, a folder,
    // and the root folder.
    writeFile("not-executable", "#!/bin/sh\n");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("folder"))));
    for (const std::string &browser :
         {path("missing"), path("not-executable"), path("folder"), std::string("/")}) {
        TkEdit &doc = documentWith("<p>x</p>");
        main->runSettings().BrowserPath = browser;
        test(doc);
        // Taking the messages also empties the list, so each round sees just its own box. The
        // browser's path is printed to tell which round failed.
        EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{kCannotRun}) << browser;
    }
}

TEST_F(BrowserTestCommand, AnUntitledPageWhoseSaveIsCancelledStartsNothing)
{
    TkEdit &doc = newDocument();
    main->runSettings().BrowserPath = scriptBrowser();
    // An empty answer stands for the file dialog being cancelled; a path in its place is the name
    // chosen there.
    dialogs.files.push_back(std::nullopt);
    test(doc);
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{kCannotRun});
    EXPECT_EQ(doc.DocFileName(), "Untitled");
    // A file that should not appear cannot be waited for, so a browser started by mistake gets 300
    // ms to write its arguments before the check.
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("args.txt"))));
}

TEST_F(BrowserTestCommand, AnUntitledPageSavedThroughSaveAsIsShown)
{
    TkEdit &doc = newDocument();
    main->runSettings().BrowserPath = scriptBrowser();
    dialogs.files.push_back(path("new page.htm"));
    test(doc);
    // The page had no folder until Save as gave it one, so the working folder must come from the
    // new name.
    EXPECT_EQ(recordedArguments(),
              folder->path().toStdString() + "\n" + path("new page.htm") + "\n");
    EXPECT_EQ(readFile("new page.htm"), doc.text());
}

TEST_F(BrowserTestCommand, WithoutABrowserTheDesktopOpensThePage)
{
    UrlRecorder recorder;
    // The handler applies to the whole process and points at a local object. It is removed before
    // the first ASSERT, which could leave the test early and keep a handler to a destroyed
    // recorder.
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    TkEdit &doc = documentWith("<p>x</p>");
    test(doc);
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(QString::fromStdString(path("doc.htm"))));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BrowserTestCommand, APageWhoseNameIsNotUtf8IsShownByItsBytes)
{
    // The byte E9 followed by "t" is no UTF-8 sequence, so this name does not survive a trip
    // through UTF-8 decoding. The URL must carry the raw byte as %E9 and the browser must receive
    // it unchanged.
    const std::string page = "\xe9t\xe9 page.htm"; // Latin-1
    writeFile(page, "<p>x</p>");
    start();
    TkEdit *doc = open(page);
    ASSERT_NE(doc, nullptr);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    test(*doc);
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0].path(QUrl::FullyEncoded).toStdString(),
              path("") + "%E9t%E9%20page.htm");

    main->runSettings().BrowserPath = scriptBrowser();
    test(*doc);
    // path("") ends in a slash and pwd prints none, so the last character is cut off.
    EXPECT_EQ(recordedArguments(),
              path("").substr(0, path("").size() - 1) + "\n" + path(page) + "\n");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BrowserTestCommand, WithoutABrowserOrADesktopHandlerTheBoxShows)
{
    // No program on the search path can open the page.
    const QByteArray savedPath = qgetenv("PATH");
    // An empty folder as the whole search path hides every helper program that could open a URL.
    // PATH belongs to the process, so it is put back before the result is checked.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("empty"))));
    qputenv("PATH", QByteArray::fromStdString(path("empty")));
    TkEdit &doc = documentWith("<p>x</p>");
    test(doc);
    qputenv("PATH", savedPath);
    EXPECT_EQ(dialogs.takeMessages(), std::vector<std::string>{kCannotRun});
}

#include "browser_test_uitest.moc"
