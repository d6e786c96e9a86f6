/*
 * Prints an editor's text in two passes over the same page layout. The first goes to a PDF in
 * memory and only finds the number of the last page; the second goes to the real printer and can
 * then put that total in the headers. Both passes run through formatPage, which takes the header's
 * height off the text area, so the total is right only while both use the same resolution, layout
 * and header height.
 */
#include "document/ui/page_printer.h"

#include "document/ui/editor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace {

constexpr qreal kLeastMarginMm = 15;

QFont headerFont()
{
    QFont font("Sans Serif");
    font.setPointSize(8);
    return font;
}

} // namespace

PagePrinter::PagePrinter() : QsciPrinter(QPrinter::HighResolution)
{
    // Each margin is raised on its own: a platform margin of 20 mm stays, one of 5 mm becomes 15.
    const QMarginsF platform = pageLayout().margins(QPageLayout::Millimeter);
    setPageMargins(QMarginsF(std::max(platform.left(), kLeastMarginMm),
                             std::max(platform.top(), kLeastMarginMm),
                             std::max(platform.right(), kLeastMarginMm),
                             std::max(platform.bottom(), kLeastMarginMm)),
                   QPageLayout::Millimeter);
}

bool PagePrinter::printDocument(KEditor &editor, const QString &fileName)
{
    m_fileName = fileName;
    // The layout reads the page range whatever the dialog chose: "all" must leave none behind.
    if (QPrinter::printRange() == QPrinter::AllPages)
        setPageRanges(QPageRanges());
    // The count has to come first, as formatPage reads m_pageCount while it draws.
    m_pageCount = countPages(editor);
    return editor.print(*this);
}

int PagePrinter::countPages(KEditor &editor)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    // The printer's own resolution and layout make the lines wrap and the pages break here as they
    // will in the print.
    writer.setResolution(resolution());
    writer.setPageLayout(pageLayout());
    QPainter painter(&writer);
    // Every page is laid out and none drawn: the chosen range starts past the last one.
    const QPageRanges chosen = pageRanges();
    QPageRanges none;
    none.addPage(1 << 30);
    setPageRanges(none);
    // formatPage only raises this number, so without the reset a longer document printed earlier
    // would leave its count behind.
    m_lastPage = 0;
    editor.print(*this, painter);
    // The real print reads the range again and would draw no page if the empty one stayed.
    setPageRanges(chosen);
    painter.end();
    return m_lastPage;
}

void PagePrinter::formatPage(QPainter &painter, bool drawing, QRect &area, int pageNumber)
{
    // Noted before the test of drawing, because the counting pass draws nothing.
    m_lastPage = std::max(m_lastPage, pageNumber);
    const QFont font = headerFont();
    const QFontMetrics metrics(font, painter.device());
    // One line for the header and one left blank between it and the text.
    const int height = metrics.height() * 2;
    if (drawing) {
        const QRect line(area.left(), area.top(), area.width(), metrics.height());
        painter.save();
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The name gets at most two thirds of the line: in an area 4800 wide it is cut in the
        // middle beyond 3200, which leaves 1600 for the page number.
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(m_fileName, Qt::ElideMiddle, area.width() * 2 / 3));
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                         QCoreApplication::translate("PagePrinter", "page %1 of %2")
                             .arg(pageNumber)
                             .arg(m_pageCount));
        painter.restore();
    }
    // The area shrinks whether or not the page is drawn; otherwise the counting pass would fit
    // more text on a page than the print does.
    area.setTop(area.top() + height);
}
