#include "catalogue/core/character_table.h"

#include <array>
#include <string>

namespace kivet {
namespace {

// Buttons 161 to 255 follow one rule; the four after them do not. The tm and oe references
// are the Windows-1252 code points 153 and 156, as the program has always inserted them.
struct Exception
{
    std::string_view caption;
    std::string_view text;
};

constexpr Exception kExceptions[] = {
    {"<", "&lt;"},
    {">", "&gt;"},
    {"tm", "&#153;"},
    {"oe", "&#156;"},
};

constexpr int kRuleEnd = 255;
constexpr std::size_t kCount = kLastCharacterButton - kFirstCharacterButton + 1;
static_assert(kCount == kRuleEnd - kFirstCharacterButton + 1 + std::size(kExceptions));

struct CharacterTable
{
    std::array<std::string, kCount> names;
    std::array<std::string, kCount> captions;
    std::array<std::string, kCount> texts;
    std::array<InsertRow, kCount> rows;

    CharacterTable()
    {
        for (std::size_t i = 0; i < kCount; ++i) {
            const int code = kFirstCharacterButton + static_cast<int>(i);
            names[i] = "kISOBut" + std::to_string(code);
            if (code <= kRuleEnd) {
                captions[i] = std::string(1, static_cast<char>(code));
                texts[i] = "&#" + std::to_string(code) + ";";
            } else {
                const Exception &e = kExceptions[code - kRuleEnd - 1];
                captions[i] = e.caption;
                texts[i] = e.text;
            }
            // No hints of their own: the panel's hint applies.
            rows[i] = {names[i], captions[i], "", InsertShape::Fixed, texts[i], ""};
        }
    }
};

} // namespace

std::span<const InsertRow> characterBarRows()
{
    static const CharacterTable table;
    return table.rows;
}

} // namespace kivet
