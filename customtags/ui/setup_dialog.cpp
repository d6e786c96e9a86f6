/*
 * Edits a working copy of the tag list and writes it to the tag file on Save. The constructor
 * loads m_tags once through FormCreate; each show made by the program runs FormActivate, which
 * copies m_tags into m_working and refills the list box. Add and Remove change m_working and the
 * list box together, so row n stays entry n. Save copies m_working back to m_tags and closes the
 * dialog only when the file was written.
 */
#include "customtags/ui/setup_dialog.h"

#include "customtags/core/custom_tag_layout.h"
#include "customtags/ui/tag_captions.h"
#include "document/core/charset.h"
#include "shared/core/translate.h"
#include "shared/ui/bar_widgets.h"
#include "shared/ui/screen_centre.h"
#include "shared/ui/user_dialogs.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The panel is declared before the edit box and the list in the class, so it exists when they take
// it as parent; keep that order, since members are initialised in the order of declaration.
TkSetUpDialog::TkSetUpDialog(kivet::CustomTagList &tags, std::string tagFile, UserDialogs &dialogs,
                             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_tags(tags), m_tagFile(std::move(tagFile)), m_dialogs(dialogs), m_panel(new QFrame(this)),
      m_editTagBox(new QLineEdit(m_panel)), m_editTagListBox(new QListWidget(m_panel))
{
    setObjectName("kSetUpDialog");
    setWindowTitle(tr("Setup"));
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);

    m_panel->setObjectName("Panel1");
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel->setGeometry(0, 0, kClientWidth, kClientHeight);
    m_editTagBox->setObjectName("kEditTagBox");
    m_editTagBox->setAccessibleName(tr("New tag"));
    m_editTagListBox->setObjectName("kEditTagListBox");
    m_editTagListBox->setAccessibleName(tr("Tag list"));
    m_editTagListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    m_editTagListBox->setUniformItemSizes(true);

    m_addTag = button("kBAddTag", tr("< Add Tag >"), "list-add");
    m_remove = button("kBRemove", tr("< Remove >"), "list-remove");
    m_save = button("kBSave", tr(" Save "), "document-save");
    m_cancel = button("kBCancel", tr("Cancel"), "dialog-cancel");
    connect(m_addTag, &QPushButton::clicked, this, &TkSetUpDialog::kBAddTagClick);
    connect(m_remove, &QPushButton::clicked, this, &TkSetUpDialog::kBRemoveClick);
    connect(m_save, &QPushButton::clicked, this, &TkSetUpDialog::kBSaveClick);
    connect(m_cancel, &QPushButton::clicked, this, &TkSetUpDialog::kBCancelClick);
    // Enter adds the typed tag; it never closes the dialog and loses the edits.
    connect(m_editTagBox, &QLineEdit::returnPressed, this, &TkSetUpDialog::kBAddTagClick);

    FormCreate();
}

QPushButton *TkSetUpDialog::button(const char *name, const QString &caption, const char *icon)
{
    auto *b = new QPushButton(QIcon::fromTheme(icon), caption, m_panel);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the edit box
    // would then click one of them.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// Neither failure stops the dialog from being built: after CreateFailed the list holds the
// defaults, after Unreadable it is empty.
void TkSetUpDialog::FormCreate()
{
    std::string error;
    const std::string &path = m_tagFile;
    switch (m_tags.load(path, &error)) {
    case kivet::CustomTagList::LoadResult::Read:
    case kivet::CustomTagList::LoadResult::Created:
        break;
    case kivet::CustomTagList::LoadResult::CreateFailed:
        m_dialogs.reportError(kivet::fillIn(
            kivet::translate("TkSetUpDialog", "Cannot create file %1\r\n%2"), {path, error}));
        break;
    case kivet::CustomTagList::LoadResult::Unreadable:
        m_dialogs.reportError(kivet::fillIn(
            kivet::translate("TkSetUpDialog", "Cannot open file %1\r\n%2"), {path, error}));
        break;
    }
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored; they must not refill the list.
void TkSetUpDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Filled when shown rather than on every activation, so a message box over the dialog
    // does not throw the working copy away.
    if (!event->spontaneous())
        FormActivate();
}

void TkSetUpDialog::FormActivate()
{
    centreOnScreen(this);
    const kivet::SetUpDialogLayout layout =
        kivet::setUpDialogLayout({0, 0, m_panel->width(), m_panel->height()},
                                 m_editTagBox->sizeHint().height(), m_save->sizeHint().height());
    placeWidget(m_editTagBox, layout.editTagBox);
    placeWidget(m_editTagListBox, layout.tagListBox);
    placeWidget(m_addTag, layout.addTag);
    placeWidget(m_remove, layout.remove);
    placeWidget(m_save, layout.save);
    placeWidget(m_cancel, layout.cancel);
    for (QPushButton *placed : {m_addTag, m_remove, m_save, m_cancel})
        fitCaption(placed, font());

    m_editTagBox->clear();
    // The whole object is copied, with its record of the file as last read or written, because
    // save() needs that record as the base of its merge.
    m_working = m_tags;
    m_editTagListBox->clear();
    m_editTagListBox->addItems(tagCaptions(m_working.tags()));
    m_editTagBox->setFocus();
}

// The new row is made from the stored entry, not from the typed text, so it shows what will be
// saved: a typed U+0151 appears as "&#337;". An empty box adds nothing. The box keeps its text, so
// a second click adds the same tag again, which the list allows.
void TkSetUpDialog::kBAddTagClick()
{
    if (m_working.add(kivet::utf8ToCp1252(m_editTagBox->text().toStdString())))
        m_editTagListBox->addItem(tagCaption(m_working.tags().back()));
}

void TkSetUpDialog::kBRemoveClick()
{
    const QList<QListWidgetItem *> selected = m_editTagListBox->selectedItems();
    // Without a selection the first entry goes. On an empty list removeAt(0) returns false, so no
    // row is touched.
    const int index = selected.isEmpty() ? 0 : m_editTagListBox->row(selected.front());
    if (m_working.removeAt(static_cast<size_t>(index))) {
        // takeItem only detaches the item and hands over its ownership, hence the delete.
        delete m_editTagListBox->takeItem(index);
        // As after any removal, no item is selected until the user picks one.
        m_editTagListBox->clearSelection();
    }
}

void TkSetUpDialog::kBSaveClick()
{
    // save() writes the object it is called on, so the edits must be in m_tags first. On success
    // m_tags may hold more than m_working, since entries saved meanwhile by another kivet are
    // merged in.
    m_tags = m_working;
    std::string error;
    if (!m_tags.save(m_tagFile, &error)) {
        // The list stays open with the edits, so they can be saved once the file can be written.
        m_dialogs.reportError(kivet::fillIn(
            kivet::translate("TkSetUpDialog", "Cannot create file %1\r\n%2"), {m_tagFile, error}));
        return;
    }
    accept();
}

void TkSetUpDialog::kBCancelClick()
{
    reject();
}

void TkSetUpDialog::keyPressEvent(QKeyEvent *event)
{
    // There is no default button: Enter presses only the button that has the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter stops here even when no button has the focus. In the edit box returnPressed has
    // already added the tag by then. Other keys go on to QDialog, where Escape rejects.
    if (enter) {
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget()))
            focused->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
