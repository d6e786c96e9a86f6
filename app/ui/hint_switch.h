#pragma once

// One application-wide switch for tool tips: while it is off no window of the program shows
// one, and turning it on or off reaches every window at once. While it is on, every hint shows
// as plain text.

#include <QObject>

class HintSwitch : public QObject
{
    Q_OBJECT

public:
    explicit HintSwitch(QObject *parent = nullptr);

    bool isShown() const { return m_shown; }
    void setShown(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_shown = true;
};
