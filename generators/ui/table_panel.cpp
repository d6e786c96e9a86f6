/*
 * Builds the table designer bar from one table of track bar descriptions and inserts a table made
 * from the chosen values. A track bar's movement goes into its value label, and insertTable reads
 * the numbers back from those labels, so the label text is the state the two insert buttons share.
 * They differ only in whether the table is centred. The widget arrays are indexed by TableSetting,
 * the same order the layout uses, which lets layOut walk both with one counter.
 */
#include "generators/ui/table_panel.h"

#include "document/ui/document_window.h"
#include "generators/core/table_bar_layout.h"
#include "generators/core/table_text.h"
#include "shared/core/translate.h"
#include "shared/ui/bar_widgets.h"
#include "shared/ui/busy_cursor.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

using kivet::TableSetting;

// Describes one track bar with its two labels. The idCaption and hint strings go through tr when
// the bar is built, while track, label and id are object names and stay untranslated. The start
// value has to lie between minimum and maximum, or the slider would clamp it while the label still
// showed the original number.
struct TrackRow
{
    TableSetting setting;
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
    {TableSetting::Col, "kTrackCol", "kLabelCol", 1, 25, 1, 1, 1, Qt::Horizontal, "kidCol",
     KIVET_TEXT("TablePanel", "columns:"), KIVET_TEXT("TablePanel", "Set number of columns")},
    {TableSetting::Row, "kTrackRow", "kLabelRow", 1, 50, 1, 1, 2, Qt::Vertical, "kidRow",
     KIVET_TEXT("TablePanel", "rows:"), KIVET_TEXT("TablePanel", "Set number of rows")},
    {TableSetting::Width, "kTrackWidth", "kLabelWidth", 10, 800, 580, 5, 10, Qt::Horizontal,
     "kidWidth", "width=", KIVET_TEXT("TablePanel", "Set table width in pixels")},
    {TableSetting::Height, "kTrackHeight", "kLabelHeight", 10, 600, 300, 5, 10, Qt::Vertical,
     "kidHeight", "height=", KIVET_TEXT("TablePanel", "Set table height in pixels")},
    {TableSetting::Pad, "kTrackPad", "kLabelCellPad", 0, 20, 0, 1, 1, Qt::Horizontal, "kidCellPad",
     "cellpadding= ", KIVET_TEXT("TablePanel", "Set cellpadding")},
    {TableSetting::Space, "kTrackSpace", "kLabelCellSpace", 0, 20, 0, 1, 1, Qt::Horizontal,
     "kidCellSpace", "cellspacing=", KIVET_TEXT("TablePanel", "Set cellspacinng")},
    {TableSetting::Border, "kTableBorder", "kLabelBorder", 0, 20, 0, 1, 1, Qt::Horizontal,
     "kidborder", "border=", KIVET_TEXT("TablePanel", "Set table border width")},
};
// Catches a setting added without its row, which would leave its slots in the widget arrays
// unfilled. It compares counts only, so a setting listed twice in place of another would still
// compile.
static_assert(std::size(kTracks) == kivet::kTableSettings);

std::size_t index(TableSetting setting)
{
    return static_cast<std::size_t>(setting);
}

// Sized in pixels and not in points, so the digits keep their height whatever the screen's
// resolution, as the fixed label heights of the layout expect.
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
    setToolTip(tr("Table designer"));
    // Set on the panel before its children exist; they inherit it, and layOut later passes the
    // same font to fitCaption as the starting size.
    QFont panelFont = font();
    panelFont.setPixelSize(11);
    setFont(panelFont);

    QPalette red = palette();
    red.setColor(QPalette::WindowText, Qt::red);
    for (const TrackRow &row : kTracks) {
        auto *track = new QSlider(row.orientation, this);
        track->setObjectName(row.track);
        const QString hint = tr(row.hint);
        track->setToolTip(hint);
        track->setAccessibleName(hint);
        // The range has to come before setValue: a new QSlider runs from 0 to 99, so the width's
        // start of 580 would be cut to 99.
        track->setRange(row.minimum, row.maximum);
        track->setSingleStep(1);
        track->setPageStep(row.pageStep);
        track->setTickInterval(row.tickFrequency);
        track->setTickPosition(QSlider::TicksBelow);
        // Upright track bars run from the top down, their keys with them.
        track->setInvertedAppearance(row.orientation == Qt::Vertical);
        track->setInvertedControls(row.orientation == Qt::Vertical);
        track->setValue(row.start);

        // The label gets its start number directly, because the slider's setValue above ran before
        // valueChanged was connected.
        auto *value = new QLabel(QString::number(row.start), this);
        value->setObjectName(row.label);
        value->setFont(valueFont());
        value->setPalette(red);
        auto *name = new QLabel(tr(row.idCaption), this);
        name->setObjectName(row.id);

        // kTrackColChange to kTableBorderChange: the label shows the position, nothing else.
        connect(track, &QSlider::valueChanged, value,
                [value](int position) { value->setText(QString::number(position)); });
        // Stored by setting and not by position in kTracks, so the rows of that table may be
        // reordered freely.
        m_tracks[index(row.setting)] = track;
        m_values[index(row.setting)] = value;
        m_names[index(row.setting)] = name;
    }

    m_comments = new QCheckBox(tr("<! include comments>"), this);
    m_comments->setObjectName("kTableComments");
    m_comments->setToolTip(tr("Identify row and column with comments"));
    m_comments->setChecked(true);

    m_pasteCTable = new QPushButton(tr("<insert table centered>"), this);
    m_pasteCTable->setObjectName("kPasteCTable");
    m_pasteCTable->setToolTip(
        tr("Insert table at cursor, add <center></center> tags to center table on screen"));
    connect(m_pasteCTable, &QPushButton::clicked, this, &TablePanel::kPasteCTableClick);

    m_pasteTable = new QPushButton(tr("<insert table>"), this);
    m_pasteTable->setObjectName("kPasteTable");
    m_pasteTable->setToolTip(tr("Insert table at cursor"));
    connect(m_pasteTable, &QPushButton::clicked, this, &TablePanel::kPasteTableClick);

    m_close = makeCloseButton(this, "kcloseTable", tr("Close bar"));
}

void TablePanel::kPasteTableClick()
{
    insertTable(false);
}

void TablePanel::kPasteCTableClick()
{
    insertTable(true);
}

// The label holds nothing but the digits QString::number wrote, so toInt gives back the slider's
// position, within the range of its row in kTracks. Adding a unit to the text, such as "580 px",
// would make toInt return 0.
int TablePanel::labelValue(TableSetting setting) const
{
    return m_values[index(setting)]->text().toInt();
}

// Gathers the seven numbers and the two switches into a TableSettings and replaces the remembered
// selection with the finished text in one call. Untouched track bars give 1 row, 1 column, width
// 580 and height 300.
void TablePanel::insertTable(bool centred)
{
    const BusyCursor busy;
    kivet::TableSettings settings;
    settings.rows = labelValue(TableSetting::Row);
    settings.columns = labelValue(TableSetting::Col);
    settings.border = labelValue(TableSetting::Border);
    settings.cellpadding = labelValue(TableSetting::Pad);
    settings.cellspacing = labelValue(TableSetting::Space);
    settings.width = labelValue(TableSetting::Width);
    settings.height = labelValue(TableSetting::Height);
    settings.comments = m_comments->isChecked();
    settings.centred = centred;
    m_document->ReplaceRememberedSelection(kivet::tableText(settings));
    m_document->SetMargins();
}

// The counter s is the numeric value of a TableSetting, so widget and rectangle always belong to
// the same setting. Names are fitted to the width just given to them; the value labels keep their
// own bold font.
void TablePanel::layOut()
{
    const kivet::TableBarLayout l = kivet::tableBarLayout(width(), height());
    for (std::size_t s = 0; s < kivet::kTableSettings; ++s) {
        placeWidget(m_tracks[s], l.settings[s].track);
        placeWidget(m_values[s], l.settings[s].value);
        placeWidget(m_names[s], l.settings[s].name);
        fitCaption(m_names[s], font());
    }
    placeWidget(m_comments, l.tableComments);
    placeWidget(m_pasteCTable, l.pasteCTable);
    placeWidget(m_pasteTable, l.pasteTable);
    placeWidget(m_close, l.closeTable);
    // The list names QWidget explicitly because a check box and push buttons have different
    // pointer types, from which no common element type could be deduced.
    for (QWidget *captioned :
         std::initializer_list<QWidget *>{m_comments, m_pasteCTable, m_pasteTable})
        fitCaption(captioned, font());
}
