#pragma once

// The frames designer bar: the grid of row boxes and cells with their up-downs, the test
// document field, the comments check box and the insert button.

#include "generators/core/frames_bar_layout.h"
#include "generators/core/frames_grid.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TkEdit;
class UpDown;

class FramesPanel : public QWidget
{
    Q_OBJECT

public:
    explicit FramesPanel(TkEdit *document);

    // The document window wires it to hide the bar.
    QToolButton *closeButton() const { return m_close; }

    void kinsertFramesClick();
    void framesnocomments();
    // Places the row boxes and the insert controls for the bar's present size; cells already
    // shown follow their row.
    void layOut();

private:
    struct Control
    {
        QCheckBox *box = nullptr;
        UpDown *upDown = nullptr;
    };

    // What the test document field shows until a path is typed.
    static QString testPrompt();
    void rowClick(int i);
    void placeRowCells(int i);
    void step(kivet::FrameValue &value, QCheckBox *box, bool up);
    void showGrid();
    void writeFrameset(bool comments);

    TkEdit *m_document;
    kivet::FramesGrid m_grid;
    kivet::FramesBarLayout m_layout{};
    std::array<Control, kivet::kFrameRows> m_rows;
    std::array<std::array<Control, kivet::kFrameColumns>, kivet::kFrameRows> m_cells;
    QCheckBox *m_comments;
    QLineEdit *m_test;
    QPushButton *m_insert;
    QToolButton *m_close;
};
