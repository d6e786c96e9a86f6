#pragma once

// The bars above a document's text, of which one shows at a time: the seven tag bars are the
// document window's own, the image bar is the main window's, one for every document.

#include <cstddef>
#include <iterator>

enum class BarKind { Type, Color, Char, Code, Table, Frames, Forms, Image };

struct BarRule
{
    BarKind kind;
    bool ownedByHost;     // the main window's, not the document window's
    bool spellCheckHides; // put away while the spelling is checked
};

// In the order of BarKind. Showing any bar puts every other one of this table away.
inline constexpr BarRule kBarRules[] = {
    {BarKind::Type, false, true},   {BarKind::Color, false, true}, {BarKind::Char, false, true},
    {BarKind::Code, false, true},   {BarKind::Table, false, true}, {BarKind::Frames, false, true},
    {BarKind::Forms, false, false}, {BarKind::Image, true, false},
};
inline constexpr std::size_t kBarKinds = std::size(kBarRules);

constexpr const BarRule &barRule(BarKind kind)
{
    return kBarRules[static_cast<std::size_t>(kind)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kBarKinds; ++i) {
            if (static_cast<std::size_t>(kBarRules[i].kind) != i)
                return false;
        }
        return true;
    }(),
    "barRule() reads the table by kind");
