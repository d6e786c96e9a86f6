/*
 * Edits two settings that belong to the caller: the constructor keeps references to docExtension
 * and showHints, so both must outlive the dialog. Each showing copies them into the controls, Save
 * copies the controls back and hands the hint setting to HintSwitch, and Cancel writes nothing.
 * Because the controls are loaded again at every show, one dialog object can be reused without
 * keeping the edits of a cancelled showing.
 */
#include "app/ui/prefs_dialog.h"

#include "app/ui/hint_switch.h"
#include "shared/ui/screen_centre.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Button ids within the extension group. They are not the stored value: m_docExtension is a bool,
// true for htm and false for html.
constexpr int kHtmIndex = 0;
constexpr int kHtmlIndex = 1;

} // namespace

TkPrefsDialog::TkPrefsDialog(bool &docExtension, bool &showHints, HintSwitch &hints,
                             QWidget *parent)
    : QDialog(parent), m_docExtension(docExtension), m_showHints(showHints), m_hints(hints),
      m_extension(new QButtonGroup(this))
{
    setObjectName("kPrefsDialog");
    setWindowTitle("kivet ini");
    setFixedSize(408, 226);

    auto *panel = new QFrame(this);
    panel->setObjectName("kPrefsPanel");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto *fileExt = new QGroupBox("Default File Extension", panel);
    fileExt->setObjectName("kPrefsFileExt");
    fileExt->setToolTip("Select default extension for file open and file save");
    auto *extensionLayout = new QVBoxLayout(fileExt);
    for (const auto &[index, caption] : {std::pair{kHtmIndex, "htm"}, {kHtmlIndex, "html"}}) {
        auto *button = new QRadioButton(caption, fileExt);
        button->setObjectName(QString("kPrefsFileExt%1").arg(caption));
        m_extension->addButton(button, index);
        extensionLayout->addWidget(button);
    }
    // A starting state only: FormShow replaces this choice and the hint check below from the
    // settings before the dialog appears.
    m_extension->button(kHtmIndex)->setChecked(true);

    m_displayHints = new QCheckBox("Display hints", panel);
    m_displayHints->setObjectName("kDisplayHints");
    m_displayHints->setChecked(true);

    auto *panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(fileExt);
    panelLayout->addWidget(m_displayHints);

    auto *save = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), "Save", this);
    save->setObjectName("kPrefsSave");
    save->setDefault(true);
    auto *cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancel", this);
    cancel->setObjectName("kPresCancel");
    connect(save, &QPushButton::clicked, this, &TkPrefsDialog::kPrefsSaveClick);
    connect(cancel, &QPushButton::clicked, this, &TkPrefsDialog::kPresCancelClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);
}

void TkPrefsDialog::showEvent(QShowEvent *event)
{
    FormShow();
    centreOnScreen(this);
    QDialog::showEvent(event);
}

void TkPrefsDialog::FormShow()
{
    // Checking one button unchecks the other, because a QButtonGroup is exclusive unless told
    // otherwise.
    m_extension->button(m_docExtension ? kHtmIndex : kHtmlIndex)->setChecked(true);
    m_displayHints->setChecked(m_showHints);
}

void TkPrefsDialog::kPrefsSaveClick()
{
    // Showing the dialog always chooses one of the two, so there is always a choice here.
    m_docExtension = m_extension->checkedId() == kHtmIndex;
    // accept() hides the dialog and sets its result but does not leave this function, so the check
    // box is still read and applied after it.
    accept();
    m_showHints = m_displayHints->isChecked();
    m_hints.setShown(m_showHints);
}

void TkPrefsDialog::kPresCancelClick()
{
    reject();
}
