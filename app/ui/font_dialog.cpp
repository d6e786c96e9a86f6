/*
 * Lets the user edit a copy of a screen font and see the result before accepting it. The
 * constructor fills the controls from the given font before it connects their signals, then draws
 * the sample once itself. From then on a change of face, size, style or colour ends in
 * updateSample(). Face, size and styles live in the controls and are read back by chosenFont();
 * the colour has no control that holds it, so it lives in m_font.
 */
#include "app/ui/font_dialog.h"

#include "shared/ui/screen_font_qt.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

FontDialog::FontDialog(const kivet::ScreenFont &font, QWidget *parent)
    : QDialog(parent), m_font(font), m_face(new QFontComboBox), m_size(new QSpinBox),
      m_bold(new QCheckBox(tr("&Bold"))), m_italic(new QCheckBox(tr("&Italic"))),
      m_underline(new QCheckBox(tr("&Underline"))), m_strikeOut(new QCheckBox(tr("&Strike-out"))),
      m_color(new QPushButton(tr("C&olor ..."))), m_sample(new QLabel("AaBbYyZz <h1>"))
{
    setObjectName("FontDialog1");
    setWindowTitle(tr("Font"));
    m_face->setObjectName("kFontFace");
    m_face->setCurrentFont(toQFont(font));
    m_size->setObjectName("kFontSize");
    // The range comes before the value because a spin box clamps to the range it has: with Qt's
    // default of 0 to 99, a stored size of 120 would turn into 99. A stored size of 1 shows as 2,
    // and chosenFont() returns 2.
    m_size->setRange(2, 200);
    m_size->setValue(font.size);
    m_bold->setChecked(font.bold);
    m_italic->setChecked(font.italic);
    m_underline->setChecked(font.underline);
    m_strikeOut->setChecked(font.strikeOut);
    m_color->setObjectName("kFontColor");
    m_sample->setMinimumHeight(60);
    m_sample->setAlignment(Qt::AlignCenter);

    auto *form = new QFormLayout;
    form->addRow(tr("&Font:"), m_face);
    form->addRow(tr("Si&ze:"), m_size);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    for (QWidget *w : {static_cast<QWidget *>(m_bold), static_cast<QWidget *>(m_italic),
                       static_cast<QWidget *>(m_underline), static_cast<QWidget *>(m_strikeOut),
                       static_cast<QWidget *>(m_color), static_cast<QWidget *>(m_sample)})
        layout->addWidget(w);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_color, &QPushButton::clicked, this, &FontDialog::chooseColor);
    connect(m_face, &QFontComboBox::currentFontChanged, this, &FontDialog::updateSample);
    connect(m_size, &QSpinBox::valueChanged, this, &FontDialog::updateSample);
    for (QCheckBox *box : {m_bold, m_italic, m_underline, m_strikeOut})
        connect(box, &QCheckBox::toggled, this, &FontDialog::updateSample);
    updateSample();
}

// Starts from m_font, so the colour comes through although it is not read from a control.
kivet::ScreenFont FontDialog::chosenFont() const
{
    kivet::ScreenFont font = m_font;
    // The face the user did not change keeps its stored name, even when this system lacks it.
    if (m_face->currentFont().family() != toQFont(m_font).family())
        font.name = m_face->currentFont().family().toStdString();
    font.size = m_size->value();
    font.bold = m_bold->isChecked();
    font.italic = m_italic->isChecked();
    font.underline = m_underline->isChecked();
    font.strikeOut = m_strikeOut->isChecked();
    return font;
}

void FontDialog::chooseColor()
{
    const QColor color = QColorDialog::getColor(toQColor(m_font.color), this, tr("Color"));
    // A cancelled colour dialog returns an invalid colour; m_font and the sample then stay as they
    // are.
    if (color.isValid()) {
        m_font.color = toPlatformColor(color);
        updateSample();
    }
}

void FontDialog::updateSample()
{
    m_sample->setFont(toQFont(chosenFont()));
    // A font carries no colour in Qt, so the colour goes in through the label's palette, in the
    // role a label draws its text with.
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, toQColor(m_font.color));
    m_sample->setPalette(palette);
}
