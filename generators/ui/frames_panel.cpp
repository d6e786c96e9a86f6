/*
 * Runs the frames designer bar on top of a grid model. Clicks on boxes and up-downs change m_grid,
 * and the captions shown are copied back from it, so the grid and not the widgets is what the
 * frameset is built from. Inserting compacts the grid, shows the result, builds a head and a tail
 * block and hands both to the editor as one set of changes. layOut has to run before a row is
 * ticked, because the cells are placed from the m_layout it stores, which starts out zeroed.
 */
#include "generators/ui/frames_panel.h"

#include "document/core/charset.h"
#include "document/core/encoding.h"
#include "document/core/text_rules.h"
#include "document/ui/document_window.h"
#include "document/ui/editor.h"
#include "generators/core/frameset_placement.h"
#include "generators/core/frameset_text.h"
#include "generators/ui/up_down.h"
#include "shared/ui/bar_widgets.h"
#include "shared/ui/user_dialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

// The width up-downs by row and column, eight of them written in lower case.
constexpr const char *kCellUpDownNames[6][6] = {
    {"UpDownR1C1", "UpDownR1C2", "UpDownR1C3", "UpDownR1C4", "UpDownR1C5", "UpDownR1C6"},
    {"UpDownR2C1", "UpDownR2C2", "UpDownR2C3", "UpDownR2C4", "UpDownR2C5", "UpDownR2C6"},
    {"UpDownR3C1", "UpDownr3c2", "UpDownr3c3", "UpDownR3C4", "UpDownR3C5", "UpDownR3C6"},
    {"UpDownR4C1", "UpDownr4c2", "UpDownr4c3", "UpDownR4C4", "UpDownR4C5", "UpDownR4C6"},
    {"UpDownR5C1", "UpDownr5c2", "UpDownr5c3", "UpDownR5C4", "UpDownR5C5", "UpDownR5C6"},
    {"UpDownR6C1", "UpDownr6c2", "UpDownr6c3", "UpDownR6C4", "UpDownR6C5", "UpDownR6C6"},
};

// White text on a coloured ground; the tick box keeps its own colours so the tick shows.
class ColouredBox : public QCheckBox
{
public:
    ColouredBox(const QString &caption, const QColor &ground, QWidget *parent)
        : QCheckBox(caption, parent), m_ground(ground)
    {
        QPalette text = palette();
        text.setColor(QPalette::WindowText, Qt::white);
        setPalette(text);
    }

protected:
    // The ground goes down first and the base class draws tick box and caption over it. The
    // painter is a temporary that ends with its statement; it must be gone before QCheckBox opens
    // its own, since a widget takes one active painter at a time.
    void paintEvent(QPaintEvent *event) override
    {
        QPainter(this).fillRect(rect(), m_ground);
        QCheckBox::paintEvent(event);
    }

private:
    QColor m_ground;
};

} // namespace

QString FramesPanel::testPrompt()
{
    return tr(kivet::kFramesTestStartText.data());
}

FramesPanel::FramesPanel(TkEdit *document) : QWidget(document), m_document(document)
{
    setObjectName("kFramesPanel");
    setToolTip(tr("Frames : Select rows,  set height. Select columns, set width."));

    // Rows and columns count from 1 in the grid, the object names and the hints, but the control
    // arrays count from 0, hence the i - 1 and j - 1 throughout.
    for (int i = 1; i <= kivet::kFrameRows; ++i) {
        Control &row = m_rows[i - 1];
        row.box = new ColouredBox(QString::fromStdString(m_grid.row(i).box.caption), Qt::red, this);
        row.box->setObjectName(QString("kRow%1").arg(i));
        row.box->setToolTip(tr("Frame row %1").arg(i));
        // kRow1Click to kRow6Click.
        connect(row.box, &QCheckBox::clicked, this, [this, i] { rowClick(i); });
        row.upDown = new UpDown(Qt::Vertical, this);
        row.upDown->setObjectName(QString("UpDownR%1").arg(i));
        row.upDown->setToolTip(tr("Set height of row %1").arg(i));
        row.upDown->setAccessibleName(row.upDown->toolTip());
        // The lambda copies the box pointer, because row is a reference local to this loop, and
        // looks the grid value up by number at each click.
        connect(row.upDown, &UpDown::stepped, this,
                [this, i, box = row.box](bool up) { step(m_grid.row(i).box, box, up); });

        for (int j = 1; j <= kivet::kFrameColumns; ++j) {
            Control &cell = m_cells[i - 1][j - 1];
            cell.box = new ColouredBox(QString::fromStdString(m_grid.cell(i, j).caption),
                                       QColor(0, 0, 128), this);
            cell.box->setObjectName(QString("kR%1C%2").arg(i).arg(j));
            cell.box->setToolTip(tr("Row %1 column %2").arg(i).arg(j));
            cell.box->hide();
            // Unlike the rows' clicked, toggled also fires when code calls setChecked, so the grid
            // follows both the user and the program. showGrid blocks it for that reason.
            connect(cell.box, &QCheckBox::toggled, this,
                    [this, i, j](bool ticked) { m_grid.cell(i, j).ticked = ticked; });
            cell.upDown = new UpDown(Qt::Horizontal, this);
            cell.upDown->setObjectName(kCellUpDownNames[i - 1][j - 1]);
            cell.upDown->setToolTip(tr("Set width of row %1 column %2").arg(i).arg(j));
            cell.upDown->setAccessibleName(cell.upDown->toolTip());
            cell.upDown->hide();
            connect(cell.upDown, &UpDown::stepped, this,
                    [this, i, j, box = cell.box](bool up) { step(m_grid.cell(i, j), box, up); });
        }
    }

    m_comments = new QCheckBox(tr("<! include comments>"), this);
    m_comments->setObjectName("kframescomments");
    m_comments->setToolTip(tr("Identify frames with comments"));
    m_comments->setChecked(true);

    m_test = new QLineEdit(testPrompt(), this);
    m_test->setObjectName("kFramesTest");
    m_test->setToolTip(tr("Enter test document path and file name."));
    m_test->setAccessibleName(tr("Test document"));

    m_insert = new QPushButton(tr("<insert frames>"), this);
    m_insert->setObjectName("kinsertFrames");
    m_insert->setToolTip(tr("Insert frames tags"));
    connect(m_insert, &QPushButton::clicked, this, &FramesPanel::kinsertFramesClick);

    m_close = makeCloseButton(this, "kcloseFramesPanel", tr("Close"));
}

// Recomputes every rectangle from the present size. Only ticked rows have their cells placed here;
// the cells of the other rows are hidden and get their place from rowClick when they appear.
void FramesPanel::layOut()
{
    // Measured in the bar's font: a caption drawn smaller last time would narrow the box again.
    m_layout = kivet::framesBarLayout(width(), height(), captionWidth(m_comments, font()));
    for (int i = 1; i <= kivet::kFrameRows; ++i) {
        placeWidget(m_rows[i - 1].box, m_layout.rowBox[i - 1]);
        placeWidget(m_rows[i - 1].upDown, m_layout.rowUpDown[i - 1]);
        // Cells already shown follow their row to its new place.
        if (m_grid.row(i).box.ticked)
            placeRowCells(i);
    }
    placeWidget(m_comments, m_layout.comments);
    placeWidget(m_test, m_layout.testDocument);
    placeWidget(m_insert, m_layout.insertFrames);
    placeWidget(m_close, m_layout.close);
    // Captions are fitted after the widgets have their new sizes, starting from the bar's font and
    // not from the font an earlier fit may have left on the widget.
    fitCaption(m_comments, font());
    fitCaption(m_insert, font());
}

// Unticking a row only hides its cells: their ticks and captions stay in the grid and are back
// when the row is ticked again. Placing comes before showing, so the cells never appear at an
// outdated position.
void FramesPanel::rowClick(int i)
{
    const bool ticked = m_rows[i - 1].box->isChecked();
    m_grid.row(i).box.ticked = ticked;
    if (ticked)
        placeRowCells(i);
    for (const Control &cell : m_cells[i - 1]) {
        cell.box->setVisible(ticked);
        cell.upDown->setVisible(ticked);
    }
}

void FramesPanel::placeRowCells(int i)
{
    const auto places = kivet::frameCellPlaces(m_layout, i);
    for (int j = 0; j < kivet::kFrameColumns; ++j) {
        placeWidget(m_cells[i - 1][j].box, places[j].box);
        placeWidget(m_cells[i - 1][j].upDown, places[j].upDown);
    }
}

// The value and the box must belong to the same control, as only this box gets the new caption.
// From a caption of 50, one click up gives 55; a box still showing its label steps from the
// up-down's last position.
void FramesPanel::step(kivet::FrameValue &value, QCheckBox *box, bool up)
{
    kivet::stepFrameValue(value, up);
    box->setText(QString::fromStdString(value.caption));
}

// Copies the cells from the grid to their boxes after compact has moved them. Row boxes are left
// out because compact moves cells only.
void FramesPanel::showGrid()
{
    for (int i = 1; i <= kivet::kFrameRows; ++i) {
        for (int j = 1; j <= kivet::kFrameColumns; ++j) {
            const kivet::FrameValue &value = m_grid.cell(i, j);
            QCheckBox *box = m_cells[i - 1][j - 1].box;
            // Without the blocker each setChecked that changes a tick would run the toggled
            // handler and write into the grid while it is being read.
            const QSignalBlocker quiet(box);
            box->setChecked(value.ticked);
            box->setText(QString::fromStdString(value.caption));
        }
    }
}

void FramesPanel::kinsertFramesClick()
{
    if (!m_comments->isChecked()) {
        framesnocomments();
        return;
    }
    writeFrameset(true);
}

void FramesPanel::framesnocomments()
{
    writeFrameset(false);
}

// Works in a fixed order: compact the grid, build the blocks, find their places in the document,
// then change the text. If no closing head tag is found the text stays as it was, but the grid on
// the bar remains compacted.
void FramesPanel::writeFrameset(bool comments)
{
    // The prompt, in whatever language it is shown, stands for no test document.
    const std::string field = m_test->text() == testPrompt()
                                  ? std::string(kivet::kFramesTestStartText)
                                  : kivet::utf8ToCp1252(m_test->text().toStdString());
    // Must come before framesetBlocks, which reads the grid as it stands. With only cells 2 and 5
    // of a row ticked, they become cells 1 and 2 with their widths.
    m_grid.compact();
    showGrid();
    const kivet::FramesetBlocks blocks =
        kivet::framesetBlocks(m_grid, kivet::framesTestDocument(field), comments);

    // Undo takes both blocks back together and gives back the selection the command dropped.
    const EditStep step(*m_document->editor());
    // The placement counts bytes of document text; the selection counts characters.
    const kivet::Encoding encoding = m_document->encoding();
    // The blocks are built in the program's own text form, so they need the document's encoding
    // and line breaks before they can be measured or inserted.
    auto asDocumentText = [&](const std::string &programText) {
        return kivet::toDocumentBreaks(kivet::fromProgramText(programText, encoding),
                                       m_document->lineBreak());
    };
    m_document->setSelStart(0);
    const std::string text = m_document->text();
    // Converted before the search, since the tail's offset includes the head's length in bytes
    // exactly as inserted; a line break of another length would shift it.
    const std::string head = asDocumentText(blocks.head);
    const auto placement = kivet::framesetPlacement(text, head);
    if (!placement) {
        m_document->dialogs().inform(
            tr("Unable to find </head> tag in document.\r\nCannot paste frame tags.")
                .toStdString());
        return;
    }
    // Both blocks or neither: a head block alone would leave the page's body unbalanced.
    std::vector<KEditor::TextChange> changes{
        {static_cast<int>(kivet::characterOffsetOf(text, placement->headAt, encoding)), 0, head}};
    if (placement->tailAt) {
        // tailAt counts in the text with the head already in, so its character offset is taken
        // from such a copy. For "<html><head></head><body></body>" and a head of 100 bytes, headAt
        // is 19 and tailAt is 19 + 100 + 13 = 132.
        const std::string withHead =
            text.substr(0, placement->headAt) + head + text.substr(placement->headAt);
        changes.push_back(
            {static_cast<int>(kivet::characterOffsetOf(withHead, *placement->tailAt, encoding)), 0,
             asDocumentText(blocks.tail)});
    }
    m_document->editor()->replaceRanges(changes);
}
