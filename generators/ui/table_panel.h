#pragma once

// The table designer bar: seven track bars with their value labels, the comments check box
// and the two insert buttons.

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
    // The settings in the order of the track bar table.
    enum Setting { Col, Row, Width, Height, Pad, Space, Border, kSettings };

    void insertTable(bool centred);
    int labelValue(Setting setting) const;

    TkEdit *m_document;
    std::array<QSlider *, kSettings> m_tracks{};
    std::array<QLabel *, kSettings> m_values{};
    std::array<QLabel *, kSettings> m_names{};
    QCheckBox *m_comments;
    QPushButton *m_pasteCTable;
    QPushButton *m_pasteTable;
    QToolButton *m_close;
};
