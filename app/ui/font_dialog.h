#pragma once

// The screen font dialog: a face, a size of 2 to 200 points, the four styles and a colour.

#include "shared/core/run_settings.h"

#include <QDialog>

class QCheckBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class FontDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FontDialog(const kivet::ScreenFont &font, QWidget *parent = nullptr);

    kivet::ScreenFont chosenFont() const;

private:
    void chooseColor();
    void updateSample();

    kivet::ScreenFont m_font;
    QFontComboBox *m_face;
    QSpinBox *m_size;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QCheckBox *m_strikeOut;
    QPushButton *m_color;
    QLabel *m_sample;
};
