#pragma once

// Print and Print setup of a document window: the text printed as the editor lays it out, on
// the printer that every document window shares.

#include <QObject>

class PagePrinter;
class TkEdit;

class DocumentPrinting : public QObject
{
    Q_OBJECT

public:
    explicit DocumentPrinting(TkEdit *window);

    void Print1Click();
    void Printsetup1Click();
    void kPrintPreviewClick();

private:
    // The shared printer, named after this document.
    PagePrinter &preparedPrinter();

    TkEdit *m_window;
};
