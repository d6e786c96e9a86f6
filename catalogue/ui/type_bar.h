#pragma once

// The type bar: heading, font size, phrase, list and paragraph tags around the selection, the
// case commands and the typeface list.

#include "catalogue/core/case_mapping.h"

#include <QWidget>

class QComboBox;
class QToolButton;
class TkEdit;

class TypeBar : public QWidget
{
    Q_OBJECT

public:
    explicit TypeBar(TkEdit &edit);

    void changeCase(kivet::CaseCommand command);
    void ktypefaceClick();

private:
    QToolButton *addButton(std::string_view objectName, std::string_view caption,
                           std::string_view hint);
    void buildTypefaceList();
    void arrangeRows();

    TkEdit &m_edit;
    QComboBox *m_faces = nullptr;
};

// Creates the document's type bar and registers it with the document's bars.
void installTypeBar(TkEdit &edit);
