// The editor's help with markup: the partner of the tag at the caret, marked and reached, and
// the list of words that typing may complete, the colours of style sheets.

#include "document/core/completion.h"
#include "document/core/markup_walk.h"
#include "document/core/style_sheet_colours.h"
#include "document/core/tag_match.h"
#include "document/ui/editor.h"
#include "document/ui/editor_control.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// Markup is read this far on either side of the caret, so that a key or a move of the caret
// costs the same in any page.
constexpr BytePosition kTagReach = 128 * 1024;

constexpr int kWordList = 1; // the control's number for the list of words

// The words as the list shows them, a line each; a character reference with what it stands
// for where that can be seen.
QByteArray listOf(const std::vector<kivet::CompletionWord> &words)
{
    // The line break here has to match the separator set in offerCompletion(), and the space is
    // where acceptCompletion() cuts the word off again.
    QByteArray list;
    for (const kivet::CompletionWord &word : words) {
        if (!list.isEmpty())
            list += '\n';
        list.append(word.word.data(), static_cast<qsizetype>(word.word.size()));
        // all_of() is true for an empty range, so a word without a character needs its own test.
        const bool visible = !word.character.empty() &&
                             std::all_of(word.character.begin(), word.character.end(), [](char c) {
                                 // Where plain char is signed, the bytes of a non-ASCII UTF-8
                                 // character are negative and would fail the comparison without
                                 // the cast.
                                 return static_cast<unsigned char>(c) > ' ';
                             });
        if (visible) {
            list += ' ';
            list.append(word.character.data(), static_cast<qsizetype>(word.character.size()));
        }
    }
    return list;
}

} // namespace

// At the end of the text the control answers 0, so callers may ask for the byte at the caret
// there.
char KEditor::characterByte(BytePosition position) const
{
    return static_cast<char>(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(position)));
}

// As matchingTag() finds a tag name, a byte at a time.
bool KEditor::caretInTagName() const
{
    // Bounds the walk back. In a longer name it stops at a byte preceded by another name
    // character, and the answer is false.
    constexpr BytePosition kLongestName = 64;
    const BytePosition caret = SendScintilla(SCI_GETCURRENTPOS);
    BytePosition start = caret;
    while (start > 0 && caret - start < kLongestName &&
           kivet::isNameCharacter(characterByte(start - 1)))
        --start;
    // A caret just before a name counts as in it, so standing still is a failure only if no name
    // character follows either.
    if (start == caret && !kivet::isNameCharacter(characterByte(caret)))
        return false;
    // In "</div>" with the caret after "di", start goes from 4 to 2; byte 1 is the slash and byte
    // 0 the bracket, so the answer is true.
    return start > 0 &&
           (characterByte(start - 1) == '<' ||
            (start > 1 && characterByte(start - 1) == '/' && characterByte(start - 2) == '<'));
}

bool KEditor::mayHoldStyleSheet(BytePosition from, BytePosition to) const
{
    // The control keeps its text in two pieces around a gap, and a pointer across the gap makes it
    // move text. Searching the pieces apart avoids that. A gap outside the range is clamped to an
    // end, which leaves one piece empty.
    const BytePosition gap = std::clamp<BytePosition>(SendScintilla(SCI_GETGAPPOSITION), from, to);
    for (const auto &[start, end] : {std::pair{from, gap}, std::pair{gap, to}}) {
        if (end > start && kivet::mayHoldStyleSheet(std::string_view(
                               rangePointer(start, end), static_cast<size_t>(end - start))))
            return true;
    }
    // A "<style" across the gap.
    std::string around;
    // "<style" has six bytes, so one that straddles the gap has at most five on either side; six
    // each way covers it.
    for (BytePosition at = std::max(from, gap - 6); at < std::min(to, gap + 6); ++at)
        around += characterByte(at);
    return kivet::mayHoldStyleSheet(around);
}

// The cheap test of the tag name comes first, so most caret moves in plain text never fetch the
// window. The ranges found count from the start of the window, which is returned with them so that
// callers can turn them into document positions.
std::optional<KEditor::TagAtCaret> KEditor::tagAtCaret() const
{
    if (!caretInTagName())
        return std::nullopt;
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

// Without a partner the list stays empty, and markRuns() then takes the old marks away. The whole
// text is its range because the former pair may have been anywhere.
void KEditor::markMatchingTag()
{
    const auto tag = tagAtCaret();
    std::vector<IndicatorRun> names;
    if (tag && tag->partners.partner) {
        for (const kivet::NameRange &name : {tag->partners.name, *tag->partners.partner})
            names.push_back({tag->from + static_cast<BytePosition>(name.start),
                             static_cast<BytePosition>(name.length)});
    }
    markRuns(kMatchIndicator, 0, SendScintilla(SCI_GETLENGTH), std::move(names));
}

// Returns false and leaves the caret alone when there is no partner. The range found is in bytes
// while select() takes characters, hence the conversion.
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

// The view points into the control's own buffer: use it before the text changes. It starts at most
// kTagReach bytes back, so it may begin in the middle of a tag.
std::string_view KEditor::textBeforeCaret() const
{
    const BytePosition caret = SendScintilla(SCI_GETCURRENTPOS);
    const BytePosition from = std::max<BytePosition>(0, caret - kTagReach);
    const char *text = rangePointer(from, caret);
    return text ? std::string_view(text, static_cast<size_t>(caret - from)) : std::string_view();
}

// typeText() calls this once its edit is done, so the place is judged with the new character in
// the text. A selection, or a place that offers no words, closes a list that is still open.
void KEditor::offerCompletion()
{
    // In a page too large to wrap the list never opens by itself.
    std::vector<kivet::CompletionWord> words;
    if (static_cast<size_t>(length()) <= kivet::kLongestWrappedPage &&
        SendScintilla(SCI_GETSELECTIONEMPTY) != 0) {
        if (const auto place = kivet::completionPlace(textBeforeCaret()))
            words = kivet::completionWords(*place);
    }
    if (words.empty()) {
        if (SendScintilla(SCI_AUTOCACTIVE) != 0)
            SendScintilla(SCI_AUTOCCANCEL);
        return;
    }
    // Has to be set before the list is shown; the entries contain spaces, so a space could not
    // separate them.
    SendScintilla(SCI_AUTOCSETSEPARATOR, static_cast<unsigned long>('\n'));
    SendScintilla(SCI_AUTOCSETMAXHEIGHT, 10UL);
    // A user list reports the chosen entry and inserts nothing itself, which leaves the change to
    // acceptCompletion() and so to edit().
    SendScintilla(SCI_USERLISTSHOW, static_cast<unsigned long>(kWordList),
                  listOf(words).constData());
}

// The place is worked out again from the text as it now stands; if the caret no longer stands
// where a word can be completed, nothing happens.
void KEditor::acceptCompletion(const QString &item)
{
    const auto place = kivet::completionPlace(textBeforeCaret());
    if (!place)
        return;
    const QString word = item.section(' ', 0, 0);
    const bool attribute = place->kind == kivet::CompletionKind::Attribute;
    // The prefix is ASCII: as many characters as bytes.
    const int prefix = static_cast<int>(place->prefix.size());
    // With the caret at 12 after "hr", choosing href replaces two characters from 10 with the
    // seven of href="". One step back from 17 puts the caret at 16, between the quotes.
    Piece piece = userPiece(caretPosition() - prefix, prefix, attribute ? word + "=\"\"" : word);
    piece.caretBack = attribute ? 1 : 0;
    edit({piece}, Origin::User);
}

// Colours just the lines on screen, so it has to run again when other lines come into view. Lines
// are converted from visible to document lines because folding and wrapping make the two differ.
void KEditor::colourStyleSheets()
{
    const long top = SendScintilla(
        SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(SendScintilla(SCI_GETFIRSTVISIBLELINE)));
    const long bottom = SendScintilla(
        SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(SendScintilla(SCI_GETFIRSTVISIBLELINE) +
                                                           SendScintilla(SCI_LINESONSCREEN) + 1));
    const BytePosition from = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(top));
    // A long unwrapped line is coloured as far as it is read.
    const BytePosition to = std::min<BytePosition>(
        SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(bottom)),
        from + kTagReach);
    std::array<std::vector<IndicatorRun>, kStyleSheetIndicators> runs;
    // Reading begins before the first line shown, so that a style element opened above the screen
    // is recognised.
    const BytePosition start = std::max<BytePosition>(0, from - kTagReach);
    // If any test fails the runs stay empty, and the loop at the end clears old colours from the
    // visible range. mayHoldStyleSheet() comes last but before rangePointer(), sparing most pages
    // the fetch and the parse.
    if (m_look && m_look->options.syntaxColors && to > from && mayHoldStyleSheet(start, to)) {
        const char *text = rangePointer(start, to);
        const auto parts = kivet::styleSheetParts(
            std::string_view(text, static_cast<size_t>(to - start)),
            static_cast<size_t>(from - start), static_cast<size_t>(to - start));
        for (const kivet::StyleSheetPart &part : parts) {
            runs[static_cast<size_t>(part.role)].push_back(
                {start + static_cast<BytePosition>(part.start),
                 static_cast<BytePosition>(part.length)});
        }
    }
    for (int part = 0; part < kStyleSheetIndicators; ++part)
        markRuns(kStyleSheetIndicator + part, from, to, std::move(runs[static_cast<size_t>(part)]));
}

// Compares the wanted marks with those the control holds and touches it only on a difference, so
// that a repeated call causes no redrawing. Marks outside the range are left as they are.
void KEditor::markRuns(int indicator, BytePosition from, BytePosition to,
                       std::vector<IndicatorRun> runs)
{
    // As the control holds them: within the range, sorted, touching runs joined.
    std::vector<IndicatorRun> wanted;
    // The joining below looks at the last run alone, which is enough only in order of start.
    std::sort(runs.begin(), runs.end(),
              [](const IndicatorRun &a, const IndicatorRun &b) { return a.start < b.start; });
    for (const IndicatorRun &run : runs) {
        const BytePosition begin = std::max(run.start, from);
        const BytePosition end = std::min(run.start + run.length, to);
        if (end <= begin)
            continue;
        // Runs of 3 at 5 and of 2 at 8 touch and become one of 5 at 5. The control would report
        // them as one, so apart they would look like a difference each time.
        if (!wanted.empty() && begin <= wanted.back().start + wanted.back().length)
            wanted.back().length = std::max(wanted.back().length, end - wanted.back().start);
        else
            wanted.push_back({begin, end - begin});
    }
    std::vector<IndicatorRun> shown;
    for (BytePosition at = from; at < to;) {
        const BytePosition end = std::min<BytePosition>(
            to, SendScintilla(SCI_INDICATOREND, static_cast<unsigned long>(indicator), at));
        // An end that does not move forward would keep the loop going for ever.
        if (end <= at)
            break;
        if (SendScintilla(SCI_INDICATORVALUEAT, static_cast<unsigned long>(indicator), at) != 0)
            shown.push_back({at, end - at});
        at = end;
    }
    if (shown == wanted)
        return;
    // The current indicator is one setting shared with the strike-out and the other marks, so it
    // is chosen right before use.
    SendScintilla(SCI_SETINDICATORCURRENT, indicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(from), to - from);
    for (const IndicatorRun &run : wanted)
        SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(run.start), run.length);
}
