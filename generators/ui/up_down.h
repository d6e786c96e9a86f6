#pragma once

// An up-down control of arrows only: it has no field of its own, the value it steps is shown
// by the control it is bound to.

#include <QWidget>

class QToolButton;

class UpDown : public QWidget
{
    Q_OBJECT

public:
    // Vertical: up arrow over down arrow. Horizontal: left arrow beside right arrow.
    UpDown(Qt::Orientation orientation, QWidget *parent = nullptr);

    QToolButton *increaseButton() const { return m_increase; }
    QToolButton *decreaseButton() const { return m_decrease; }

signals:
    // up: the up or right arrow was clicked.
    void stepped(bool up);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Qt::Orientation m_orientation;
    QToolButton *m_increase;
    QToolButton *m_decrease;
};
