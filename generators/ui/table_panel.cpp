#include "generators/ui/table_panel.h"

#include "document/ui/document_window.h"
#include "generators/core/table_bar_layout.h"
#include "generators/core/table_text.h"
#include "shared/ui/bar_widgets.h"
#include "shared/ui/busy_cursor.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

struct TrackRow
{
    const char *track;
    const char *label;
    int minimum, maximum, start, pageStep, tickFrequency;
    Qt::Orientation orientation;
    const char *id;
    const char *idCaption;
    const char *hint;
};

// One row per setting; the value label's start caption is the start position.
constexpr TrackRow kTracks[] = {
    {"kTrackCol", "kLabelCol", 1, 25, 1, 1, 1, Qt::Horizontal, "kidCol",
     "columns:", "Set number of columns"},
    {"kTrackRow", "kLabelRow", 1, 50, 1, 1, 2, Qt::Vertical, "kidRow",
     "rows:", "Set number of rows"},
    {"kTrackWidth", "kLabelWidth", 10, 800, 580, 5, 10, Qt::Horizontal, "kidWidth",
     "width=", "Set table width in pixels"},
    {"kTrackHeight", "kLabelHeight", 10, 600, 300, 5, 10, Qt::Vertical, "kidHeight",
     "height=", "Set table height in pixels"},
    {"kTrackPad", "kLabelCellPad", 0, 20, 0, 1, 1, Qt::Horizontal, "kidCellPad",
     "cellpadding= ", "Set cellpadding"},
    {"kTrackSpace", "kLabelCellSpace", 0, 20, 0, 1, 1, Qt::Horizontal, "kidCellSpace",
     "cellspacing=", "Set cellspacinng"},
    {"kTableBorder", "kLabelBorder", 0, 20, 0, 1, 1, Qt::Horizontal, "kidborder",
     "border=", "Set table border width"},
};

QFont valueFont()
{
    QFont font("MS Sans Serif");
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

} // namespace

TablePanel::TablePanel(TkEdit *document) : QWidget(document), m_document(document)
{
    setObjectName("kTablePanel");
    setToolTip("Table designer");
    QFont panelFont = font();
    panelFont.setPixelSize(11);
    setFont(panelFont);

    QPalette red = palette();
    red.setColor(QPalette::WindowText, Qt::red);
    for (int s = 0; s < kSettings; ++s) {
        const TrackRow &row = kTracks[s];
        auto *track = new QSlider(row.orientation, this);
        track->setObjectName(row.track);
        track->setToolTip(row.hint);
        track->setAccessibleName(row.hint);
        track->setRange(row.minimum, row.maximum);
        track->setSingleStep(1);
        track->setPageStep(row.pageStep);
        track->setTickInterval(row.tickFrequency);
        track->setTickPosition(QSlider::TicksBelow);
        // Upright track bars run from the top down, their keys with them.
        track->setInvertedAppearance(row.orientation == Qt::Vertical);
        track->setInvertedControls(row.orientation == Qt::Vertical);
        track->setValue(row.start);

        auto *value = new QLabel(QString::number(row.start), this);
        value->setObjectName(row.label);
        value->setFont(valueFont());
        value->setPalette(red);
        auto *name = new QLabel(row.idCaption, this);
        name->setObjectName(row.id);

        // kTrackColChange to kTableBorderChange: the label shows the position, nothing else.
        connect(track, &QSlider::valueChanged, value,
                [value](int position) { value->setText(QString::number(position)); });
        m_tracks[s] = track;
        m_values[s] = value;
        m_names[s] = name;
    }

    m_comments = new QCheckBox("<! include comments>", this);
    m_comments->setObjectName("kTableComments");
    m_comments->setToolTip("Identify row and column with comments");
    m_comments->setChecked(true);

    m_pasteCTable = new QPushButton("<insert table centered>", this);
    m_pasteCTable->setObjectName("kPasteCTable");
    m_pasteCTable->setToolTip(
        "Insert table at cursor, add <center></center> tags to center table on screen");
    connect(m_pasteCTable, &QPushButton::clicked, this, &TablePanel::kPasteCTableClick);

    m_pasteTable = new QPushButton("<insert table>", this);
    m_pasteTable->setObjectName("kPasteTable");
    m_pasteTable->setToolTip("Insert table at cursor");
    connect(m_pasteTable, &QPushButton::clicked, this, &TablePanel::kPasteTableClick);

    m_close = makeCloseButton(this, "kcloseTable", "Close bar");
}

void TablePanel::kPasteTableClick()
{
    insertTable(false);
}

void TablePanel::kPasteCTableClick()
{
    insertTable(true);
}

int TablePanel::labelValue(Setting setting) const
{
    return m_values[setting]->text().toInt();
}

void TablePanel::insertTable(bool centred)
{
    const BusyCursor busy;
    kivet::TableSettings settings;
    settings.rows = labelValue(Row);
    settings.columns = labelValue(Col);
    settings.border = labelValue(Border);
    settings.cellpadding = labelValue(Pad);
    settings.cellspacing = labelValue(Space);
    settings.width = labelValue(Width);
    settings.height = labelValue(Height);
    settings.comments = m_comments->isChecked();
    settings.centred = centred;
    m_document->ReplaceRememberedSelection(kivet::tableText(settings));
    m_document->SetMargins();
}

void TablePanel::layOut()
{
    const kivet::TableBarLayout l = kivet::tableBarLayout(width(), height());
    const kivet::Rect tracks[] = {l.trackCol, l.trackRow,   l.trackWidth, l.trackHeight,
                                  l.trackPad, l.trackSpace, l.tableBorder};
    const kivet::Rect values[] = {l.labelCol,     l.labelRow,       l.labelWidth, l.labelHeight,
                                  l.labelCellPad, l.labelCellSpace, l.labelBorder};
    const kivet::Rect names[] = {l.idCol,     l.idRow,       l.idWidth, l.idHeight,
                                 l.idCellPad, l.idCellSpace, l.idBorder};
    for (int s = 0; s < kSettings; ++s) {
        placeWidget(m_tracks[s], tracks[s]);
        placeWidget(m_values[s], values[s]);
        placeWidget(m_names[s], names[s]);
    }
    placeWidget(m_comments, l.tableComments);
    placeWidget(m_pasteCTable, l.pasteCTable);
    placeWidget(m_pasteTable, l.pasteTable);
    placeWidget(m_close, l.closeTable);
}
