#pragma once

// Tests read the text control's own state (styles, margins, scroll bars) through its base class:
// the editor keeps that interface to itself so that no program code changes the text behind it.

#include "document/ui/editor.h"

inline long controlState(const KEditor &editor, unsigned int message, unsigned long w = 0,
                         long l = 0)
{
    return static_cast<const QsciScintillaBase &>(editor).SendScintilla(message, w, l);
}
