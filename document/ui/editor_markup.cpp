// The editor's help with markup: the partner of the tag at the caret, marked and reached.

#include "document/core/tag_match.h"
#include "document/ui/editor.h"
#include "document/ui/editor_control.h"

#include <algorithm>

namespace {

// A partner is looked for this far on either side of the caret, so that a move of the caret
// costs the same in any page.
constexpr BytePosition kTagReach = 128 * 1024;

} // namespace

std::optional<KEditor::TagAtCaret> KEditor::tagAtCaret() const
{
    const BytePosition caret = SendScintilla(SCI_GETCURRENTPOS);
    const BytePosition from = std::max<BytePosition>(0, caret - kTagReach);
    const BytePosition to = std::min<BytePosition>(SendScintilla(SCI_GETLENGTH), caret + kTagReach);
    const char *text = rangePointer(from, to);
    if (!text)
        return std::nullopt;
    const auto found = kivet::matchingTag(std::string_view(text, static_cast<size_t>(to - from)),
                                          static_cast<size_t>(caret - from));
    if (!found)
        return std::nullopt;
    return TagAtCaret{from, *found};
}

void KEditor::markMatchingTag()
{
    const auto tag = tagAtCaret();
    if (!m_tagMarked && (!tag || !tag->partners.partner))
        return;
    SendScintilla(SCI_SETINDICATORCURRENT, kMatchIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, SendScintilla(SCI_GETLENGTH));
    m_tagMarked = tag && tag->partners.partner;
    if (!m_tagMarked)
        return;
    for (const kivet::NameRange &name : {tag->partners.name, *tag->partners.partner}) {
        SendScintilla(SCI_INDICATORFILLRANGE,
                      static_cast<unsigned long>(tag->from + static_cast<BytePosition>(name.start)),
                      static_cast<long>(name.length));
    }
}

bool KEditor::goToMatchingTag()
{
    const auto tag = tagAtCaret();
    if (!tag || !tag->partners.partner)
        return false;
    const BytePosition partner =
        tag->from + static_cast<BytePosition>(tag->partners.partner->start);
    select(toCharacter(partner), 0);
    SendScintilla(SCI_SCROLLCARET);
    return true;
}
