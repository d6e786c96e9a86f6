// New pages of both kinds as a user makes them: the template, the program's inserts and the
// imports all in the page's encoding and line break, checked in the bytes on disk.

#include "document/core/new_page.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QLocale>

namespace {

// What the bytes on disk must hold for a page of this kind; the loops below build their expected
// text from one row.
struct PageCase
{
    kivet::NewPageKind kind;
    std::string br;
    std::string eAcute; // "é" in the page's encoding
};

const PageCase kPageCases[] = {
    {kivet::NewPageKind::Html5, "\n", "\xC3\xA9"},
    {kivet::NewPageKind::Classic, "\r\n", "\xE9"},
};

} // namespace

class NewPages : public ProgramTest
{
protected:
    // Starts the program at the first call only. Later calls change the setting of the running
    // program, so a loop over the kinds also shows that the setting takes effect without a
    // restart.
    void startWith(kivet::NewPageKind kind)
    {
        classicPages = false;
        if (!main)
            start();
        main->runSettings().newPages = kind;
    }
    // The file name is queued before the command runs, since the answer must be waiting when the
    // dialog asks. The result is read back from disk and not from the editor, because only the
    // saved bytes show the encoding.
    std::string saveAs(TkEdit &doc, const std::string &name)
    {
        dialogs.files.push_back(path(name));
        doc.Saveas1Click();
        return readFile(name);
    }
};

TEST_F(NewPages, AFirstRunMakesHtml5PagesInTheLocalesLanguage)
{
    // Unlike startWith(), this leaves the setting for new pages alone, so the default of a first
    // run decides the kind.
    classicPages = false;
    TkEdit &doc = newDocument();
    // The expected page is built from the same system locale, so the test holds on a machine in
    // any language.
    const std::string locale = QLocale::system().name().toStdString();
    EXPECT_EQ(saveAs(doc, "first.html"), kivet::newPage(kivet::NewPageKind::Html5, locale).text);
    EXPECT_EQ(doc.encoding(), kivet::Encoding::Utf8);
    EXPECT_EQ(doc.lineBreak(), kivet::LineBreak::Lf);
}

TEST_F(NewPages, InsertsAndStampsFollowThePage)
{
    for (const PageCase &page : kPageCases) {
        startWith(page.kind);
        TkEdit &doc = newDocument();
        // The whole template is selected and replaced, so that the inserted list starts at offset
        // 0, where the check below looks for it.
        doc.setSelStart(0);
        doc.setSelLength(static_cast<int>(doc.text().size()));
        // The insert is Windows-1252 with CR LF for both kinds. On the HTML5 page "\xE9" must
        // become "\xC3\xA9" and each "\r\n" a "\n"; on the classic page both stay as they are.
        ASSERT_TRUE(doc.ReplaceSelection("<ul>\r\n<li>caf\xE9</li>\r\n</ul>\r\n"));
        doc.menus().kUpdateComment->trigger();
        const std::string saved = saveAs(doc, "page.html");
        // A search backwards from position 0 can match only at the start, so a result of 0 means
        // that the file begins with this text.
        EXPECT_EQ(saved.rfind("<ul>" + page.br + "<li>caf" + page.eAcute + "</li>" + page.br +
                                  "</ul>" + page.br + "<!-- Updated: ",
                              0),
                  0u)
            << saved;
        EXPECT_EQ(saved.substr(saved.size() - 4 - page.br.size()), " -->" + page.br);
    }
}

TEST_F(NewPages, ImportsReadTheirSourcesEncodingAndMakeAPageOfTheChosenKind)
{
    // The same row three times: UTF-8 without a mark, Windows-1252, and UTF-8 with a byte order
    // mark. The results must agree, and the mark must not end up in the cell.
    writeFile("utf8.txt", "Caf\xC3\xA9\tb\r\n");
    writeFile("latin.txt", "Caf\xE9\tb\r\n");
    writeFile("marked.txt", "\xEF\xBB\xBF"
                            "Caf\xC3\xA9\tb\r\n");
    writeFile("note.rtf", "{\\rtf1\\ansi caf\\'e9\\par}");
    for (const PageCase &page : kPageCases) {
        startWith(page.kind);
        for (const char *source : {"utf8.txt", "latin.txt", "marked.txt"}) {
            dialogs.files.push_back(path(source));
            main->menus().kImportTable->trigger();
            settle();
            TkEdit *doc = main->activeDocument();
            ASSERT_NE(doc, nullptr);
            const std::string saved = saveAs(*doc, "table.html");
            EXPECT_NE(saved.find(">Caf" + page.eAcute + "</td>" + page.br), std::string::npos)
                << source << ": " << saved;
            EXPECT_EQ(saved.substr(saved.size() - 25 - page.br.size(), page.br.size()), page.br);
            EXPECT_EQ(saved.rfind("<!-- begin table import -->", 0), 0u) << source;
        }
        dialogs.files.push_back(path("note.rtf"));
        main->menus().kimportRTF->trigger();
        settle();
        const std::string saved = saveAs(*main->activeDocument(), "rtf.html");
        EXPECT_NE(saved.find("caf" + page.eAcute), std::string::npos) << saved;
        EXPECT_NE(saved.find(page.br), std::string::npos);
        // Finding "\n" proves little, as "\r\n" holds it too. For the page with line feeds it is
        // the absence of "\r" that shows the conversion.
        if (page.br == "\n") {
            EXPECT_EQ(saved.find('\r'), std::string::npos) << saved;
        }
    }
}
