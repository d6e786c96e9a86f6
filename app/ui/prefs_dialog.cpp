/*
 * Edits three settings that the caller owns and passes in by reference, so they must outlive the
 * dialog. Each showing copies them into the controls, and the controls alone change while the user
 * chooses. Save copies the controls back and passes the hint choice on to the hint switch; Cancel
 * writes nothing.
 */
#include "app/ui/prefs_dialog.h"

#include "app/ui/hint_switch.h"
#include "shared/core/translate.h"
#include "shared/ui/screen_centre.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Button ids in the extension group: the constructor assigns them, FormShow() selects by them and
// Save compares against them.
constexpr int kHtmIndex = 0;
constexpr int kHtmlIndex = 1;

struct NewPageChoice
{
    kivet::NewPageKind kind;
    const char *caption;
};

// The kind is stored as each item's data and looked up by it, so reordering these rows changes the
// order in the list but not the setting saved.
constexpr NewPageChoice kNewPageChoices[] = {
    {kivet::NewPageKind::Html5, KIVET_TEXT("TkPrefsDialog", "HTML5 (UTF-8, LF)")},
    {kivet::NewPageKind::Classic, KIVET_TEXT("TkPrefsDialog", "Classic (Windows-1252, CR LF)")},
};

} // namespace

TkPrefsDialog::TkPrefsDialog(bool &docExtension, bool &showHints, kivet::NewPageKind &newPages,
                             HintSwitch &hints, QWidget *parent)
    : QDialog(parent), m_docExtension(docExtension), m_showHints(showHints), m_newPages(newPages),
      m_hints(hints), m_extension(new QButtonGroup(this))
{
    setObjectName("kPrefsDialog");
    setWindowTitle(tr("kivet ini"));
    setFixedSize(408, 226);

    auto *panel = new QFrame(this);
    panel->setObjectName("kPrefsPanel");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto *fileExt = new QGroupBox(tr("Default File Extension"), panel);
    fileExt->setObjectName("kPrefsFileExt");
    fileExt->setToolTip(tr("Select default extension for file open and file save"));
    auto *extensionLayout = new QVBoxLayout(fileExt);
    for (const auto &[index, caption] : {std::pair{kHtmIndex, "htm"}, {kHtmlIndex, "html"}}) {
        auto *button = new QRadioButton(caption, fileExt);
        button->setObjectName(QString("kPrefsFileExt%1").arg(caption));
        m_extension->addButton(button, index);
        extensionLayout->addWidget(button);
    }
    // A starting state only: FormShow() replaces it before the dialog appears. The group is
    // exclusive, so checking one button clears the other.
    m_extension->button(kHtmIndex)->setChecked(true);

    m_displayHints = new QCheckBox(tr("Display hints"), panel);
    m_displayHints->setObjectName("kDisplayHints");
    m_displayHints->setChecked(true);

    m_newPageKind = new QComboBox(panel);
    m_newPageKind->setObjectName("kNewPages");
    m_newPageKind->setAccessibleName(tr("New pages"));
    for (const NewPageChoice &choice : kNewPageChoices)
        m_newPageKind->addItem(tr(choice.caption), static_cast<int>(choice.kind));
    auto *newPagesLabel = new QLabel(tr("New pages:"), panel);
    newPagesLabel->setBuddy(m_newPageKind);

    auto *panelLayout = new QVBoxLayout(panel);
    auto *firstRow = new QHBoxLayout;
    firstRow->addWidget(fileExt);
    firstRow->addWidget(m_displayHints);
    auto *newPagesRow = new QHBoxLayout;
    newPagesRow->addWidget(newPagesLabel);
    newPagesRow->addWidget(m_newPageKind, 1);
    panelLayout->addLayout(firstRow, 1);
    panelLayout->addLayout(newPagesRow);

    auto *save =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), tr("Save"), this);
    save->setObjectName("kPrefsSave");
    save->setDefault(true);
    auto *cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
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
    // Loaded on every showing, not just the first, so choices left in the controls by a cancelled
    // showing are overwritten.
    FormShow();
    centreOnScreen(this);
    QDialog::showEvent(event);
}

void TkPrefsDialog::FormShow()
{
    // True stands for htm: with m_docExtension false, button 1 is checked, and saving then
    // compares 1 with 0 and stores false again.
    m_extension->button(m_docExtension ? kHtmIndex : kHtmlIndex)->setChecked(true);
    m_displayHints->setChecked(m_showHints);
    m_newPageKind->setCurrentIndex(m_newPageKind->findData(static_cast<int>(m_newPages)));
}

void TkPrefsDialog::kPrefsSaveClick()
{
    // Showing the dialog always chooses one of the two, so there is always a choice here.
    m_docExtension = m_extension->checkedId() == kHtmIndex;
    // Closes the dialog but does not leave this method: the lines below still run before a
    // caller's exec() returns, so that caller finds all three settings updated.
    accept();
    m_showHints = m_displayHints->isChecked();
    m_newPages = static_cast<kivet::NewPageKind>(m_newPageKind->currentData().toInt());
    // The switch gets the value just stored, so both agree after a Save.
    m_hints.setShown(m_showHints);
}

void TkPrefsDialog::kPresCancelClick()
{
    // There is nothing to restore, since the settings are written only by Save.
    reject();
}
