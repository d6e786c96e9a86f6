#pragma once

// The strip above the text that shows at most one of the document window's tag bars.

#include <QWidget>
#include <array>

class QAbstractButton;

enum class BarKind { Type, Color, Char, Code, Table, Frames, Forms };
inline constexpr int kBarKinds = 7;

// A tag bar as its subsystem builds it: the panel and the small button that closes it.
struct BarPanel
{
    QWidget *panel;
    QAbstractButton *close;
};

class BarHost : public QWidget
{
    Q_OBJECT

public:
    explicit BarHost(QWidget *parent = nullptr);

    // A bar is a panel whose height is the main window's client height divided by its divisor.
    // The panel is laid out by its own code when it is shown (showEvent).
    void registerBar(BarKind kind, QWidget *panel, int heightDivisor);
    QWidget *panel(BarKind kind) const { return m_bars[index(kind)].panel; }

    bool isShown(BarKind kind) const;
    // Shows the bar at the height that fits the given main-window client height, hiding the
    // others.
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
        QWidget *panel = nullptr;
        int heightDivisor = 4;
    };
    static int index(BarKind kind) { return static_cast<int>(kind); }

    std::array<Bar, kBarKinds> m_bars{};
};
