#pragma once

// The strip above the text that shows at most one of the document window's own tag bars.

#include "document/core/bar_kinds.h"

#include <QWidget>
#include <array>
#include <functional>

class QAbstractButton;

// A tag bar as its subsystem builds it: the panel, the small button that closes it, and what
// the bar does each time its command shows it: lay its controls out for the panel's size at
// that moment, and fill them where they show outside data.
struct BarPanel
{
    QWidget *panel;
    QAbstractButton *close;
    std::function<void()> opened;
};

// Builds a bar the first time it is shown: most documents never show most of their bars.
using BarBuilder = std::function<BarPanel()>;

class BarHost : public QWidget
{
    Q_OBJECT

public:
    explicit BarHost(QWidget *parent = nullptr);

    // A bar is a panel whose height is the main window's client height divided by its divisor.
    // It keeps the layout of its last showing while the window is resized.
    void registerBar(BarKind kind, BarBuilder build, int heightDivisor);
    // The bar's panel; none while it was never shown.
    QWidget *panel(BarKind kind) const { return m_bars[index(kind)].panel; }

    bool isShown(BarKind kind) const;
    // Shows the bar across the document window at the height that fits the given main-window
    // client height, hiding the others, and lets it lay itself out.
    void show(BarKind kind, int mainClientHeight);
    void hide(BarKind kind);
    void hideAll();

signals:
    void barsChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Bar
    {
        BarBuilder build;
        QWidget *panel = nullptr;
        std::function<void()> opened;
        int heightDivisor = 4;
    };
    static std::size_t index(BarKind kind) { return static_cast<std::size_t>(kind); }

    std::array<Bar, kBarKinds> m_bars{};
};
