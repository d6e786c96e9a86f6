#pragma once

// The settings dialog: the default document extension and the tool tip switch of the running
// program. It changes the main window's state on Save; the file is written at exit.

#include <QDialog>

class HintSwitch;
class QButtonGroup;
class QCheckBox;

class TkPrefsDialog : public QDialog
{
    Q_OBJECT

public:
    TkPrefsDialog(bool &docExtension, bool &showHints, HintSwitch &hints,
                  QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void kPrefsSaveClick();
    void kPresCancelClick();

    bool &m_docExtension;
    bool &m_showHints;
    HintSwitch &m_hints;
    QButtonGroup *m_extension;
    QCheckBox *m_displayHints;
};
