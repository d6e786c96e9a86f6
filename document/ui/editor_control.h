#pragma once

// What the editor's source files share about driving the control: the character index it keeps,
// the change reports it is asked for, counting characters in its UTF-8 text, and keeping the
// control's own selection offers from it.

#include "document/core/encoding.h"
#include "document/ui/editor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <string_view>

namespace kivet::control {

inline constexpr int kCharIndex = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32;
inline constexpr unsigned long kChangeReports =
    QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT |
    QsciScintillaBase::SC_MOD_BEFOREDELETE | QsciScintillaBase::SC_MOD_INSERTCHECK |
    QsciScintillaBase::SC_MOD_CONTAINER;
// While the control carries out a command of its own: its reports after each change would cost a
// count of every character before it; the reports before the change tell as much.
inline constexpr unsigned long kControlCommandReports =
    QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE |
    QsciScintillaBase::SC_MOD_INSERTCHECK | QsciScintillaBase::SC_MOD_CONTAINER;

inline bool isLeadByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

inline int countCharacters(const char *p, BytePosition n)
{
    return static_cast<int>(kivet::characterCount(std::string_view(p, static_cast<std::size_t>(n)),
                                                  kivet::Encoding::Utf8));
}

} // namespace kivet::control

template <typename Change> void KEditor::changeSelectionQuietly(Change change)
{
    const QSignalBlocker ownOffer(QGuiApplication::clipboard());
    change();
}
