/*
 * A strip that shows one of its registered panels at a time. A panel is built on its first show
 * and kept for later ones; the strip itself is visible only while some panel is. Panel visibility
 * is the only record of what is open, and showing or hiding a bar ends with barsChanged.
 */
#include "document/ui/bar_host.h"

BarHost::BarHost(QWidget *parent) : QWidget(parent)
{
    setObjectName("kBarHost");
    QWidget::hide();
}

// Registering a kind again hides its old panel and forgets it, so the next show builds a new one.
// heightDivisor must not be zero, as show divides by it.
void BarHost::registerBar(BarKind kind, BarBuilder build, int heightDivisor)
{
    Bar &bar = m_bars[index(kind)];
    if (bar.panel)
        bar.panel->hide();
    bar = {std::move(build), nullptr, {}, heightDivisor};
}

bool BarHost::isShown(BarKind kind) const
{
    const QWidget *p = panel(kind);
    // isHidden tells the panel's own state, even while the window around it is not on screen.
    return p && !p->isHidden();
}

void BarHost::show(BarKind kind, int mainClientHeight)
{
    Bar &bar = m_bars[index(kind)];
    if (!bar.panel && bar.build) {
        const BarPanel built = bar.build();
        built.panel->setParent(this);
        bar.panel = built.panel;
        bar.opened = built.opened;
    }
    QWidget *p = bar.panel;
    // A kind with no builder leaves the bar now shown in place.
    if (!p)
        return;
    for (std::size_t i = 0; i < kBarKinds; ++i) {
        if (i != index(kind) && m_bars[i].panel)
            m_bars[i].panel->hide();
    }
    const int height = mainClientHeight / bar.heightDivisor;
    // A hidden strip has not followed the window's width; the window has.
    const int width = parentWidget() ? parentWidget()->width() : this->width();
    setFixedHeight(height);
    p->setGeometry(0, 0, width, height);
    // The callback runs when the panel has its size but before it is shown.
    if (bar.opened)
        bar.opened();
    QWidget::show();
    p->show();
    emit barsChanged();
}

void BarHost::hide(BarKind kind)
{
    if (QWidget *p = panel(kind))
        p->hide();
    bool anyShown = false;
    for (const Bar &bar : m_bars)
        anyShown = anyShown || (bar.panel && !bar.panel->isHidden());
    if (!anyShown)
        QWidget::hide();
    emit barsChanged();
}

void BarHost::hideAll()
{
    for (const Bar &bar : m_bars) {
        if (bar.panel)
            bar.panel->hide();
    }
    QWidget::hide();
    emit barsChanged();
}

void BarHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (const Bar &bar : m_bars) {
        // Hidden panels can be passed over because show sets their geometry anew.
        if (bar.panel && !bar.panel->isHidden())
            bar.panel->resize(width(), bar.panel->height());
    }
}
