#pragma once

// The settings dialog: the default document extension, the tool tip switch and the kind of new
// pages of the running program. It changes the main window's state on Save; the file is written at
// exit.

#include "shared/core/run_settings.h"

#include <QDialog>

class HintSwitch;
class QButtonGroup;
class QCheckBox;
class QComboBox;

class TkPrefsDialog : public QDialog
{
    Q_OBJECT

public:
    TkPrefsDialog(bool &docExtension, bool &showHints, kivet::NewPageKind &newPages,
                  HintSwitch &hints, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void kPrefsSaveClick();
    void kPresCancelClick();

    bool &m_docExtension;
    bool &m_showHints;
    kivet::NewPageKind &m_newPages;
    HintSwitch &m_hints;
    QButtonGroup *m_extension;
    QCheckBox *m_displayHints;
    QComboBox *m_newPageKind;
};
