#pragma once

// The table designer bar: seven track bars with their value labels, the comments check box
// and the two insert buttons.

#include "generators/core/table_bar_layout.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class TkEdit;

class TablePanel : public QWidget
{
    Q_OBJECT

public:
    explicit TablePanel(TkEdit *document);

    // The document window wires it to hide the bar.
    QToolButton *closeButton() const { return m_close; }

    void kPasteTableClick();
    void kPasteCTableClick();
    // Places the controls for the bar's present size.
    void layOut();

private:
    void insertTable(bool centred);
    int labelValue(kivet::TableSetting setting) const;

    TkEdit *m_document;
    // Indexed by TableSetting, as the layout is.
    std::array<QSlider *, kivet::kTableSettings> m_tracks{};
    std::array<QLabel *, kivet::kTableSettings> m_values{};
    std::array<QLabel *, kivet::kTableSettings> m_names{};
    QCheckBox *m_comments;
    QPushButton *m_pasteCTable;
    QPushButton *m_pasteTable;
    QToolButton *m_close;
};
