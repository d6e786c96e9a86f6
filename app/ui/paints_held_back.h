#pragma once

// Holds back the paints of a window for a run of openings: each new document would otherwise
// have the whole window painted again, and the windows behind it weighed for what they hide.
// The window paints once when the run ends, or as soon as a modal window comes up during it,
// so that what the user is asked about is never shown over a window left unpainted.

#include <QObject>
#include <QPointer>

class QWidget;

class PaintsHeldBack : public QObject
{
public:
    explicit PaintsHeldBack(QWidget *window);
    ~PaintsHeldBack() override;
    PaintsHeldBack(const PaintsHeldBack &) = delete;
    PaintsHeldBack &operator=(const PaintsHeldBack &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    QPointer<QWidget> m_window; // none when its paints were held back already, or are released
};
