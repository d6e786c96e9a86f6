#pragma once

// The main tool bar kToolbar: sixteen picture buttons that reach the main window's commands
// and those of the active document.

#include <QWidget>
#include <array>

class QBoxLayout;
class QToolButton;
class TkMain;

class MainToolbar : public QWidget
{
    Q_OBJECT

public:
    explicit MainToolbar(TkMain *main);

    enum class Shape { Row, Column, TestOnly };
    void setShape(Shape shape, Qt::Orientation orientation);

    QToolButton *button(const char *objectName) const;

private:
    void forward(int index);

    TkMain *m_main;
    QBoxLayout *m_layout;
    std::array<QToolButton *, 16> m_buttons{};
};
