#include "document/ui/printing.h"

#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "shared/ui/busy_cursor.h"
#include "shared/ui/user_dialogs.h"

#include <QAction>
#include <Qsci/qsciprinter.h>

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
    const BusyCursor busy;
    if (!m_window->editor()->print(printer))
        m_window->dialogs().reportError("Unable to print " + m_window->DocFileName());
}

void DocumentPrinting::Printsetup1Click()
{
    m_window->dialogs().setUpPrinter(m_window->host().printer());
}
