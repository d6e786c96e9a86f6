// Print and Print setup, printed to PDF files and read back as text.

#include "document/core/charset.h"
#include "document/core/file_io.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A program's standard output, or "" when it could not run.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // False also when the program cannot be started or takes longer than 30 seconds. The empty
    // result then fails the caller's expectations.
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The value of a pdfinfo field ("Pages", "Title", "Page size").
QString pdfInfo(const std::string &pdf, const QString &field)
{
    // The colon is part of the match, so a field name that merely begins another one does not take
    // its line. A field that is not found gives "", which toInt() reads as 0 pages.
    for (const QString &line : run("pdfinfo", {QString::fromStdString(pdf)}).split('\n')) {
        if (line.startsWith(field + ":"))
            return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

// The smallest left and top edges of the words on the PDF's first page, in points.
std::pair<double, double> textCorner(const std::string &pdf)
{
    // With -bbox pdftotext writes each word with the box around it; -f and -l limit it to page 1,
    // and "-" sends the result to standard output.
    const QString boxes =
        run("pdftotext", {"-bbox", "-f", "1", "-l", "1", QString::fromStdString(pdf), "-"});
    // Larger than any position on a page, so the first word replaces it. Without words both values
    // stay at 1e9, so a caller has to check separately that text was printed.
    double left = 1e9;
    double top = 1e9;
    static const QRegularExpression word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"");
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        left = std::min(left, found.captured(1).toDouble());
        top = std::min(top, found.captured(2).toDouble());
    }
    return {left, top};
}

} // namespace

class PrintingToPdf : public ProgramTest
{
protected:
    // The print dialog's answer: OK, printing to that PDF file.
    void printTo(const std::string &pdf)
    {
        // The answer is called later, when the print command opens its dialog, so it holds its own
        // copy of the path and not a reference to the parameter.
        dialogs.printDialogs.push_back([pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            return true;
        });
    }
};

TEST_F(PrintingToPdf, EveryLineIsPrintedPageAfterPage)
{
    std::string text;
    std::vector<std::string> lines;
    for (int i = 1; i <= 300; ++i) {
        // The quotes and the euro sign lie in the range 0x80 to 0x9F, where Windows-1252 differs
        // from Latin-1, so reading the page as Latin-1 would show here.
        lines.push_back("<p>Line " + std::to_string(i) +
                        " caf\xE9 \x93quoted\x94 \x80 5 "
                        "na\xEFve \xDF</p>");
        text += lines.back() + "\r\n";
    }
    TkEdit &doc = documentWith(text);
    printTo(path("out.pdf"));
    doc.menus().Print1->trigger();

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_GT(pdfInfo(path("out.pdf"), "Pages").toInt(), 3);
    EXPECT_EQ(pdfInfo(path("out.pdf"), "Title"), "doc.htm");
    const QString printed = run("pdftotext", {QString::fromStdString(path("out.pdf")), "-"});
    // Each line is looked for whole, up to its </p>, so one lost at a page break or cut at the
    // margin fails. pdftotext writes UTF-8, hence the conversion.
    for (const std::string &line : lines)
        EXPECT_TRUE(printed.contains(QString::fromStdString(kivet::cp1252ToUtf8(line)))) << line;
    EXPECT_EQ(doc.text(), text);
}

TEST_F(PrintingToPdf, AnUnwrappedPagePrintsItsLongLinesWrapped)
{
    // Sixty words make a line wider than the paper. The second copy has no line break after it, so
    // the end of the text is tried as well.
    std::string line = "<p>start";
    for (int i = 0; i < 60; ++i)
        line += " word" + std::to_string(i);
    line += " last</p>";
    TkEdit &doc = documentWith(line + "\r\n" + line);
    doc.menus().kWordWrap->trigger();
    // The command is a toggle; if wrapping were still on, the rest would pass without trying
    // anything.
    ASSERT_FALSE(doc.editor()->wordWrap());
    printTo(path("out.pdf"));
    doc.menus().Print1->trigger();

    const QString printed = run("pdftotext", {QString::fromStdString(path("out.pdf")), "-"});
    // The words from the far end show that nothing was cut off, and a count of exactly two that no
    // part was printed twice.
    EXPECT_EQ(printed.count("start"), 2);
    EXPECT_EQ(printed.count("word59"), 2);
    EXPECT_EQ(printed.count("last"), 2);
    EXPECT_FALSE(doc.editor()->wordWrap()) << "the screen stays unwrapped";
}

TEST_F(PrintingToPdf, CancelPrintsNothing)
{
    TkEdit &doc = documentWith("<p>x</p>");
    // The answer names a file before it cancels, so a print that went on regardless would leave
    // that file behind.
    dialogs.printDialogs.push_back([this](QPrinter &printer) {
        printer.setOutputFileName(QString::fromStdString(path("out.pdf")));
        return false;
    });
    doc.menus().Print1->trigger();
    EXPECT_FALSE(kivet::fileExists(path("out.pdf")));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PrintingToPdf, PrintSetupChoosesThePaperOfEveryLaterPrint)
{
    TkEdit &first = documentWith("<p>first</p>");
    // The setup is made from one page and the print from another, which shows that the paper
    // belongs to the program and not to the page. printTo() sets only the format and the file, so
    // the paper found in the PDF is the one chosen here.
    dialogs.printerSetups.push_back([](QPrinter &printer) {
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    first.menus().Printsetup1->trigger();
    TkEdit &second = newDocument();
    printTo(path("second.pdf"));
    second.menus().Print1->trigger();
    // A5 landscape: 595 x 420 points.
    EXPECT_EQ(pdfInfo(path("second.pdf"), "Page size").left(13).toStdString(), "595 x 420 pts");
    EXPECT_EQ(pdfInfo(path("second.pdf"), "Title").toStdString(), "Untitled");
}

TEST_F(PrintingToPdf, AFailedPrintRemovesOnlyTheFileItMadeAndSaysWhy)
{
    // An empty page fails only after the dialog has been answered with a file name, which is when
    // a file could be left behind.
    TkEdit &empty = documentWith("");
    printTo(path("new.pdf"));
    empty.menus().Print1->trigger();
    EXPECT_FALSE(kivet::fileExists(path("new.pdf")));

    // The same failure again, but with a file already at the path, which therefore has to stay.
    writeFile("old.pdf", "an older file");
    printTo(path("old.pdf"));
    empty.menus().Print1->trigger();
    EXPECT_TRUE(kivet::fileExists(path("old.pdf")));

    TkEdit &text = documentWith("<p>x</p>");
    printTo(path("no folder/out.pdf"));
    text.menus().Print1->trigger();
    EXPECT_FALSE(kivet::fileExists(path("no folder/out.pdf")));

    const std::string doc = path("doc.htm");
    // The messages come in the order of the three prints: twice the empty page, then the missing
    // folder.
    EXPECT_EQ(
        dialogs.takeMessages(),
        (std::vector<std::string>{"Unable to print " + doc + "\r\nThere is no text to print.",
                                  "Unable to print " + doc + "\r\nThere is no text to print.",
                                  "Unable to print " + doc + "\r\nThe folder " + path("no folder") +
                                      " cannot be written: No such file or directory."}));
}

TEST_F(PrintingToPdf, APrintToAFileGoesBesideThePageWithMarginsAndPageNumbers)
{
    std::string text;
    for (int i = 1; i <= 200; ++i)
        text += "<p>Line " + std::to_string(i) + "</p>\r\n";
    TkEdit &doc = documentWith(text);
    std::string proposed;
    // The answer changes nothing on the printer, so the print goes to the file the program itself
    // proposed.
    dialogs.printDialogs.push_back([&proposed](QPrinter &printer) {
        proposed = printer.outputFileName().toStdString();
        return true;
    });
    doc.menus().Print1->trigger();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(proposed, path("doc.pdf"));
    const int pages = pdfInfo(path("doc.pdf"), "Pages").toInt();
    // More than two pages are needed, so that page 2, printed alone below, is neither the first
    // nor the last.
    ASSERT_GT(pages, 2);
    const QString printed =
        run("pdftotext", {"-layout", QString::fromStdString(path("doc.pdf")), "-"});
    EXPECT_TRUE(printed.contains(QString("page 1 of %1").arg(pages))) << printed.toStdString();
    // arg() replaces every "%1" at once, so with 4 pages this looks for "page 4 of 4", the last
    // page.
    EXPECT_TRUE(printed.contains(QString("page %1 of %1").arg(pages)));
    // The lines of the page do not hold its name, so one occurrence per page comes from what is
    // printed around them.
    EXPECT_EQ(printed.count("doc.htm"), pages);
    const auto [left, top] = textCorner(path("doc.pdf"));
    // Millimetres to points: 15 / 25.4 * 72 is about 42.5. The half point taken off below allows
    // for rounding in the measured boxes.
    constexpr double k15mm = 15 / 25.4 * 72;
    EXPECT_GE(left, k15mm - 0.5);
    EXPECT_GE(top, k15mm - 0.5);

    // The dialog's range is obeyed, and the numbers still count every page.
    dialogs.printDialogs.push_back([this](QPrinter &printer) {
        printer.setOutputFileName(QString::fromStdString(path("two.pdf")));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        return true;
    });
    doc.menus().Print1->trigger();
    EXPECT_EQ(pdfInfo(path("two.pdf"), "Pages"), "1");
    const QString second = run("pdftotext", {QString::fromStdString(path("two.pdf")), "-"});
    EXPECT_TRUE(second.contains(QString("page 2 of %1").arg(pages))) << second.toStdString();
    EXPECT_FALSE(second.contains("Line 1</p>"));

    dialogs.printDialogs.push_back([this](QPrinter &printer) {
        printer.setOutputFileName(QString::fromStdString(path("copies.pdf")));
        // The range is set here too, so the count does not depend on whether the range of the
        // print before is remembered.
        printer.setPrintRange(QPrinter::AllPages);
        printer.setCopyCount(2);
        return true;
    });
    doc.menus().Print1->trigger();
    // Both copies are in the one file, which doubles its pages.
    EXPECT_EQ(pdfInfo(path("copies.pdf"), "Pages").toInt(), 2 * pages);
}

TEST_F(PrintingToPdf, PrintPreviewShowsThePagesAsTheyWillPrint)
{
    TkEdit &doc = documentWith("<p>previewed</p>\r\n");
    // This answer stands in for the preview window: it sends the pages to a PDF, where their text
    // can be read.
    dialogs.printPreviews.push_back([this](QPrinter &printer) {
        printer.setOutputFileName(QString::fromStdString(path("preview.pdf")));
        return true;
    });
    doc.menus().kPrintPreview->trigger();
    // The answer was taken from the queue, so the command did ask for a preview.
    EXPECT_TRUE(dialogs.printPreviews.empty());
    const QString printed = run("pdftotext", {QString::fromStdString(path("preview.pdf")), "-"});
    EXPECT_TRUE(printed.contains("<p>previewed</p>"));
    EXPECT_TRUE(printed.contains("page 1 of 1"));
}
