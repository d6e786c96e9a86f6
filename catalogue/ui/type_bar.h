#pragma once

// The type bar: heading, font size, phrase, list and paragraph tags around the selection, the
// case commands and the typeface list.

#include "catalogue/core/case_mapping.h"
#include "catalogue/ui/closable_bar.h"
#include "document/ui/bar_host.h"

#include <string>

class QComboBox;
class TkEdit;

class TypeBar : public ClosableBar
{
    Q_OBJECT

public:
    explicit TypeBar(TkEdit &edit);

    void changeCase(kivet::CaseCommand command);
    void ktypefaceClick();

private:
    void buildTypefaceList();
    // The family whose name the list shows as shown, or shown itself when none has it.
    std::string familyNamed(const std::string &shown) const;

    TkEdit &m_edit;
    QComboBox *m_faces = nullptr;
};

// Creates the document's type bar.
BarPanel makeTypeBar(TkEdit &edit);
