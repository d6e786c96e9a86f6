#include "document/ui/printing.h"

#include "document/core/print_file.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "shared/ui/busy_cursor.h"
#include "shared/ui/user_dialogs.h"

#include <QAction>
#include <QFile>
#include <Qsci/qsciprinter.h>
#include <optional>
#include <string>

DocumentPrinting::DocumentPrinting(TkEdit *window) : QObject(window), m_window(window)
{
    const DocumentMenus &menus = window->menus();
    menus.Print1->setEnabled(true);
    menus.Printsetup1->setEnabled(true);
    connect(menus.Print1, &QAction::triggered, this, &DocumentPrinting::Print1Click);
    connect(menus.Printsetup1, &QAction::triggered, this, &DocumentPrinting::Printsetup1Click);
}

void DocumentPrinting::Print1Click()
{
    QsciPrinter &printer = m_window->host().printer();
    printer.setDocName(QString::fromStdString(m_window->DocFileName()));
    if (!m_window->dialogs().choosePrinter(printer))
        return;
    std::optional<kivet::PrintFile> file;
    if (!printer.outputFileName().isEmpty())
        file.emplace(QFile::encodeName(printer.outputFileName()).toStdString());
    std::string reason;
    {
        const BusyCursor busy;
        if (m_window->editor()->print(printer) && (!file || file->written()))
            return;
        if (file)
            reason = file->discard();
    }
    if (m_window->editor()->length() == 0)
        reason = "There is no text to print.";
    m_window->dialogs().reportError("Unable to print " + m_window->DocFileName() +
                                    (reason.empty() ? "" : "\r\n" + reason));
}

void DocumentPrinting::Printsetup1Click()
{
    m_window->dialogs().setUpPrinter(m_window->host().printer());
}
