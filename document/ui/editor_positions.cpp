// Character offsets and the control's byte positions, converted from the nearest known place:
// the start of the line, or one of the last two positions converted.

#include "document/ui/editor.h"
#include "document/ui/editor_control.h"

#include <algorithm>
#include <cstdlib>

using namespace kivet::control;

// Starts from the nearest known place and steps one character at a time, so the cost depends on
// the distance and not on the document's size. The -1 given to nearest stands for the byte, which
// is still unknown; toCharacter leaves out the character in the same way.
BytePosition KEditor::toBytePosition(int character) const
{
    const BytePosition line =
        SendScintilla(SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(character), kCharIndex);
    const kivet::KnownPosition known = m_ledger.nearest(lineStart(line), -1, character);
    BytePosition byte = known.byte;
    if (character >= known.character) {
        // A negative answer means there is no such line, so the document's length bounds the walk
        // instead.
        const BytePosition nextLine =
            SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
        const BytePosition end = nextLine < 0 ? SendScintilla(SCI_GETLENGTH) : nextLine;
        const char *p = rangePointer(known.byte, end);
        // Each step takes one byte and then any bytes that do not start a character. With "aé" at
        // known byte 10 and é two bytes long, two steps go to 11 and then to 13. An empty range
        // gives a null p, which the test against end keeps from being read.
        for (int remaining = character - known.character; remaining > 0 && byte < end;
             --remaining) {
            ++byte;
            while (byte < end && !isLeadByte(p[byte - known.byte]))
                ++byte;
        }
    } else {
        const BytePosition start =
            SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const char *p = rangePointer(start, known.byte);
        // The same walk backwards: a step is complete only on a lead byte, so the result never
        // lands inside a character. Here p is indexed from the line's start, not from the known
        // byte.
        for (int remaining = known.character - character; remaining > 0 && byte > start;
             --remaining) {
            --byte;
            while (byte > start && !isLeadByte(p[byte - start]))
                --byte;
        }
    }
    m_ledger.remember(known, {byte, character});
    return byte;
}

// Counts the characters between the known place and the wanted byte, then adds or subtracts them
// depending on the side. From known byte 40, character 36, back to byte 33 with 5 characters
// between them, the result is 31.
int KEditor::toCharacter(BytePosition bytePosition) const
{
    const BytePosition line =
        SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(bytePosition));
    const kivet::KnownPosition known = m_ledger.nearest(lineStart(line), bytePosition, -1);
    const BytePosition from = std::min(known.byte, bytePosition);
    const BytePosition to = std::max(known.byte, bytePosition);
    const int count = countCharacters(rangePointer(from, to), to - from);
    const kivet::KnownPosition found{bytePosition, bytePosition >= known.byte
                                                       ? known.character + count
                                                       : known.character - count};
    m_ledger.remember(known, found);
    return found.character;
}

// Needs the control's line character index to be allocated, since SCI_INDEXPOSITIONFROMLINE
// answers from it.
kivet::KnownPosition KEditor::lineStart(BytePosition line) const
{
    return {SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)),
            static_cast<int>(SendScintilla(SCI_INDEXPOSITIONFROMLINE,
                                           static_cast<unsigned long>(line), kCharIndex))};
}

bool KEditor::splitsLineBreak(BytePosition position) const
{
    return position > 0 &&
           SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(position - 1)) == '\r' &&
           SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(position)) == '\n';
}

// Tests both edges of the inserted text, where a CR on one side may now meet an LF on the other;
// splitBreak adds what the caller found out itself. Inserting an LF at 5, right after a CR, makes
// the test at 5 true.
void KEditor::mendCharacterIndex(bool splitBreak, BytePosition from, BytePosition insertedBytes)
{
    if (splitBreak || splitsLineBreak(from) || splitsLineBreak(from + insertedBytes))
        rebuildCharacterIndex();
}

// Release has to come first: the control counts the users of the index, so allocating again would
// only raise the count and keep the old one. The remembered places were counted from that index
// and go with it.
void KEditor::rebuildCharacterIndex()
{
    SendScintilla(SCI_RELEASELINECHARACTERINDEX, static_cast<unsigned long>(kCharIndex));
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, static_cast<unsigned long>(kCharIndex));
    m_ledger.forgetFrom(-1);
}

// The pointer leads into the control's own buffer and holds only until the text changes, so use it
// at once and do not store it.
const char *KEditor::rangePointer(BytePosition from, BytePosition to) const
{
    if (to <= from)
        return nullptr;
    return reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
}
