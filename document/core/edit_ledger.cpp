/*
 * Keeps the text's length, two converted positions and a command's edits in step with the control.
 * For a change of the control's own, noteControlChange runs before it, takeMadeChange after it,
 * and countInserted once an insertion's characters are known; settleCommand then hands over the
 * list and empties it.
 */
#include "document/core/edit_ledger.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kivet {

void EditLedger::reset(int length)
{
    m_length = length;
    m_known = {};
    m_commandEdits.clear();
    m_commandChangedFrom = -1;
    m_pending.reset();
}

KnownPosition EditLedger::nearest(const KnownPosition &lineStart, BytePosition byte,
                                  int character) const
{
    const auto distance = [&](const KnownPosition &known) {
        return byte >= 0 ? std::abs(byte - known.byte)
                         : std::abs(static_cast<long>(character - known.character));
    };
    KnownPosition nearest = lineStart;
    for (const KnownPosition &known : m_known) {
        // An empty slot has byte -1 and is passed over. On a tie the candidate found earlier
        // stays, lineStart first of all.
        if (known.byte >= 0 && distance(known) < distance(nearest))
            nearest = known;
    }
    return nearest;
}

void EditLedger::remember(const KnownPosition &known, const KnownPosition &found)
{
    for (KnownPosition &slot : m_known) {
        if (slot == known) {
            slot = found;
            return;
        }
    }
    // No slot held known, so found goes in front and the older position drops out.
    m_known[1] = m_known[0];
    m_known[0] = found;
}

void EditLedger::forgetFrom(BytePosition byte)
{
    for (KnownPosition &known : m_known) {
        // A position exactly at byte stays, since the text before it is unchanged.
        if (known.byte > byte)
            known = {};
    }
}

void EditLedger::replaced(BytePosition from, int removed, int added)
{
    forgetFrom(from);
    m_length += added - removed;
}

void EditLedger::noteControlChange(BytePosition position, int at, int removed,
                                   BytePosition insertedBytes, bool splitsLineBreak)
{
    forgetFrom(position);
    m_length -= removed;
    // An insertion enters with count 0, which countInserted fills in on the last entry, so it must
    // run before another change is noted.
    m_commandEdits.push_back({at, -removed});
    // -1 stands for no change yet and must not enter the minimum.
    m_commandChangedFrom =
        m_commandChangedFrom < 0 ? position : std::min(m_commandChangedFrom, position);
    m_pending = MadeChange{position, insertedBytes, splitsLineBreak};
}

std::optional<EditLedger::MadeChange> EditLedger::takeMadeChange()
{
    return std::exchange(m_pending, std::nullopt);
}

void EditLedger::countInserted(int characters)
{
    if (m_commandEdits.empty())
        return;
    m_commandEdits.back().count = characters;
    m_length += characters;
}

std::optional<EditLedger::SettledCommand> EditLedger::settleCommand()
{
    if (m_commandEdits.empty())
        return std::nullopt;
    SettledCommand settled{std::exchange(m_commandEdits, {}), m_commandChangedFrom};
    m_commandChangedFrom = -1;
    return settled;
}

} // namespace kivet
