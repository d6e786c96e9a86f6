/*
 * Connects a window's print commands to the printer that its host lends out. Printing and preview
 * first go through preparedPrinter, because the printer may still carry the name and output file
 * of another document; the set-up command opens its dialog on the printer as it stands. A print
 * that goes to a file is also followed by a PrintFile, which tells whether the file was written
 * and is discarded after a failure.
 */
#include "document/ui/printing.h"

#include "document/core/print_file.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "document/ui/page_printer.h"
#include "shared/core/translate.h"
#include "shared/ui/busy_cursor.h"
#include "shared/ui/user_dialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <optional>
#include <string>

namespace {

// The last part of a path: "/home/pages/index.html" gives "index.html", and a caption without a
// slash comes back whole.
QString fileNameOf(const std::string &path)
{
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
}

} // namespace

DocumentPrinting::DocumentPrinting(TkEdit *window) : QObject(window), m_window(window)
{
    const DocumentMenus &menus = window->menus();
    for (QAction *item : {menus.Print1, menus.Printsetup1, menus.kPrintPreview})
        item->setEnabled(true);
    connect(menus.Print1, &QAction::triggered, this, &DocumentPrinting::Print1Click);
    connect(menus.Printsetup1, &QAction::triggered, this, &DocumentPrinting::Printsetup1Click);
    connect(menus.kPrintPreview, &QAction::triggered, this, &DocumentPrinting::kPrintPreviewClick);
}

PagePrinter &DocumentPrinting::preparedPrinter()
{
    PagePrinter &printer = m_window->host().printer();
    const bool untitled = m_window->DocFileName() == TkEdit::kUntitled;
    // The job is named after the file, a new page after its tab in the user's language; a
    // print to a file proposes the page's own PDF.
    const std::string name = untitled ? m_window->caption().toStdString() : m_window->DocFileName();
    printer.setDocName(fileNameOf(name));
    // An output file still set from an earlier print would send this document to that path, so it
    // is replaced with one made from this page's name. Where no printer is installed, a file is
    // proposed from the start.
    if (!printer.outputFileName().isEmpty() || QPrinterInfo::availablePrinters().isEmpty()) {
        const std::string pdf =
            kivet::defaultPdfPath(name, untitled, QDir::homePath().toStdString());
        printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(pdf)));
    }
    return printer;
}

void DocumentPrinting::Print1Click()
{
    PagePrinter &printer = preparedPrinter();
    if (!m_window->dialogs().choosePrinter(printer))
        return;
    // Made only after the dialog, in which the user may have chosen another path or gone from a
    // file to a printer. It stays empty when the print goes to a printer.
    std::optional<kivet::PrintFile> file;
    if (!printer.outputFileName().isEmpty())
        file.emplace(QFile::encodeName(printer.outputFileName()).toStdString());
    std::string reason;
    {
        // The block ends the life of the busy cursor object before the error dialog opens.
        const BusyCursor busy;
        // A print to a file succeeds only if both the print and written() say so. If either fails,
        // the file is discarded and the reason goes into the message.
        if (printer.printDocument(*m_window->editor(), printer.docName()) &&
            (!file || file->written()))
            return;
        if (file)
            reason = file->discard();
    }
    // Tested last, so for an empty document this reason takes the place of the one from discard.
    if (m_window->editor()->length() == 0)
        reason = kivet::translate("DocumentPrinting", "There is no text to print.");
    const std::string name = m_window->shownName();
    m_window->dialogs().reportError(
        reason.empty()
            ? kivet::fillIn(kivet::translate("DocumentPrinting", "Unable to print %1"), {name})
            : kivet::fillIn(kivet::translate("DocumentPrinting", "Unable to print %1\r\n%2"),
                            {name, reason}));
}

void DocumentPrinting::kPrintPreviewClick()
{
    PagePrinter &printer = preparedPrinter();
    // The callback prints on the captured printer, since printDocument belongs to PagePrinter and
    // the parameter is a plain QPrinter. Each call counts the pages again, with the layout set at
    // that moment.
    m_window->dialogs().previewPrint(printer, [this, &printer](QPrinter &) {
        printer.printDocument(*m_window->editor(), printer.docName());
    });
}

void DocumentPrinting::Printsetup1Click()
{
    m_window->dialogs().setUpPrinter(m_window->host().printer());
}
