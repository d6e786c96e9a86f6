#pragma once

// The main tool bar kToolbar: sixteen picture buttons that reach the main window's commands
// and those of the active document. Its buttons stand where the placement's rules put them.

#include "app/core/toolbar_layout.h"

#include <QWidget>
#include <array>

class QToolButton;
class TkMain;

class MainToolbar : public QWidget
{
    Q_OBJECT

public:
    explicit MainToolbar(TkMain *main);

    // Shows the buttons of the placement at their places; the bar keeps the placement's
    // thickness until the next one.
    void apply(const kivet::ToolbarLayout &layout);
    kivet::ToolbarEdge edge() const { return m_edge; }

    QToolButton *button(const char *objectName) const;

private:
    void forward(int index);

    TkMain *m_main;
    kivet::ToolbarEdge m_edge = kivet::ToolbarEdge::Top;
    std::array<QToolButton *, kivet::kToolbarButtons> m_buttons{};
};
