#pragma once

// The program's printer: pages keep margins of at least 15 mm, and each page's header names
// the file and says "page N of M".

#include <QString>
#include <Qsci/qsciprinter.h>

class KEditor;

class PagePrinter : public QsciPrinter
{
public:
    PagePrinter();

    // Prints the editor's text, headed by the file name; whether the print worked.
    bool printDocument(KEditor &editor, const QString &fileName);

protected:
    void formatPage(QPainter &painter, bool drawing, QRect &area, int pageNumber) override;

private:
    // Lays the text out on pages like the printer's without printing any, for the "of M".
    int countPages(KEditor &editor);

    QString m_fileName;
    int m_pageCount = 0;
    int m_lastPage = 0;
};
