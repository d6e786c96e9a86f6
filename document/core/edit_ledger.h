#pragma once

// What the editor keeps in step with its text control between the control's reports: the text's
// length in characters, the last positions converted between bytes and characters, the changes
// a command of the control's own has made and not yet settled, with whether each of them has
// made the control's count of characters before each line wrong.

#include <array>
#include <optional>
#include <vector>

namespace kivet {

using BytePosition = long; // a position in the control's UTF-8 text

struct KnownPosition
{
    BytePosition byte = -1; // -1: nothing known
    int character = 0;
    bool operator==(const KnownPosition &) const = default;
};

// Characters inserted at position (count > 0) or removed from it (count < 0).
struct TextEdit
{
    int position;
    int count;
    bool operator==(const TextEdit &) const = default;
};

class EditLedger
{
public:
    int length() const { return m_length; }
    // A new text: nothing known of it, nothing pending.
    void reset(int length);

    // The known position nearest to byte or to character (the other one -1): lineStart, or one
    // of the last two positions converted where that is nearer.
    KnownPosition nearest(const KnownPosition &lineStart, BytePosition byte, int character) const;
    // found was counted from known, which it replaces; the line start is not kept.
    void remember(const KnownPosition &known, const KnownPosition &found);
    // A change at byte keeps every known position before it.
    void forgetFrom(BytePosition byte);

    // A change the editor made itself and knows whole: removed characters replaced by added
    // ones at a place that starts at byte from.
    void replaced(BytePosition from, int removed, int added);

    // Commands the control carries out itself (keys, Undo, Cut, drops) nest; true for the
    // outermost one.
    bool beginCommand() { return m_commands++ == 0; }
    bool endCommand() { return --m_commands == 0; }
    bool inCommand() const { return m_commands > 0; }

    // Told before the control changes its text at byte position, character at: a deletion of
    // removed characters, or an insertion of insertedBytes, counted once it is made.
    // splitsLineBreak: the change splits a CR LF or joins a CR and an LF.
    void noteControlChange(BytePosition position, int at, int removed, BytePosition insertedBytes,
                           bool splitsLineBreak);
    // The noted change, once the control has made it: where its bytes went, so that the
    // insertion's characters can be counted (countInserted) and the line count mended.
    struct MadeChange
    {
        BytePosition byte;
        BytePosition insertedBytes; // 0 for a deletion
        bool splitsLineBreak;
    };
    std::optional<MadeChange> takeMadeChange();
    void countInserted(int characters);
    // The command's changes in the order they were made, and the first byte they touched; the
    // ledger holds nothing of the command afterwards.
    struct SettledCommand
    {
        std::vector<TextEdit> edits;
        BytePosition changedFrom;
    };
    std::optional<SettledCommand> settleCommand();

private:
    int m_length = 0;
    std::array<KnownPosition, 2> m_known;
    int m_commands = 0;
    std::vector<TextEdit> m_commandEdits;
    BytePosition m_commandChangedFrom = -1;
    std::optional<MadeChange> m_pending;
};

} // namespace kivet
