#pragma once

// The tag list dialog: a working copy of the user's tags to add to and remove from; Save makes
// it the program's list and writes kcustom.txt, anything else closes without keeping it.

#include "customtags/core/custom_tag_list.h"

#include <QDialog>
#include <string>

class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class UserDialogs;

class TkSetUpDialog : public QDialog
{
    Q_OBJECT

public:
    // Loads tags from tagFile (kcustom.txt), writing the first-start file when there is none.
    TkSetUpDialog(kivet::CustomTagList &tags, std::string tagFile, UserDialogs &dialogs,
                  QWidget *parent = nullptr);

    static constexpr int kClientWidth = 378;
    static constexpr int kClientHeight = 293;

    void kBAddTagClick();
    void kBRemoveClick();
    void kBSaveClick();
    void kBCancelClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    QPushButton *button(const char *name, const QString &caption, const char *icon);

    kivet::CustomTagList &m_tags;
    kivet::CustomTagList m_working;
    std::string m_tagFile;
    UserDialogs &m_dialogs;
    QFrame *m_panel;
    QLineEdit *m_editTagBox;
    QListWidget *m_editTagListBox;
    QPushButton *m_addTag;
    QPushButton *m_remove;
    QPushButton *m_save;
    QPushButton *m_cancel;
};
