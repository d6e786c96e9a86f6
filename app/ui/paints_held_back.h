#pragma once

// Holds back the paints of a window for a run of openings: each new document would otherwise
// have the whole window painted again, and the windows behind it weighed for what they hide.
// The window paints once when the run ends.

#include <QPointer>

class QWidget;

class PaintsHeldBack
{
public:
    explicit PaintsHeldBack(QWidget *window);
    ~PaintsHeldBack();
    PaintsHeldBack(const PaintsHeldBack &) = delete;
    PaintsHeldBack &operator=(const PaintsHeldBack &) = delete;

private:
    QPointer<QWidget> m_window; // none when its paints were held back already
};
