/*
 * Turns clicks on two arrow buttons into one signal whose flag gives the direction, leaving the
 * value and its limits to the receiver.
 */
#include "generators/ui/up_down.h"

#include <QToolButton>

UpDown::UpDown(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), m_orientation(orientation), m_increase(new QToolButton(this)),
      m_decrease(new QToolButton(this))
{
    const bool vertical = orientation == Qt::Vertical;
    m_increase->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    m_decrease->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    for (QToolButton *button : {m_increase, m_decrease}) {
        // A held arrow emits clicked repeatedly, so one press can produce many steps.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_increase, &QToolButton::clicked, this, [this] { emit stepped(true); });
    connect(m_decrease, &QToolButton::clicked, this, [this] { emit stepped(false); });
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_orientation == Qt::Vertical) {
        // The second button takes the remainder, so an odd size leaves no gap: a height of 21
        // gives 10 above and 11 below.
        const int half = height() / 2;
        m_increase->setGeometry(0, 0, width(), half);
        m_decrease->setGeometry(0, half, width(), height() - half);
    } else {
        const int half = width() / 2;
        m_decrease->setGeometry(0, 0, half, height());
        m_increase->setGeometry(half, 0, width() - half, height());
    }
}
