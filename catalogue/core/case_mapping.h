#pragma once

// The three case commands of the type bar. They change letters only, by the document's case
// rules, and never add or remove a character.

#include "document/core/encoding.h"
#include "document/core/text_rules.h"

#include <span>
#include <string>
#include <string_view>

namespace kivet {

enum class CaseCommand { Lower, Upper, Title };

struct CaseButton
{
    std::string_view objectName;
    std::string_view caption;
    std::string_view hint;
    CaseCommand command;
};

std::span<const CaseButton> caseButtons();

// A word starts at the first character, after a blank (code 32) and after the document's line
// break; nothing else (tab, hyphen, bracket, quote) separates words.
std::string titleCase(std::string_view text, LineBreak lineBreak,
                      Encoding encoding = Encoding::Windows1252);

std::string changedCase(CaseCommand command, std::string_view text, LineBreak lineBreak,
                        Encoding encoding = Encoding::Windows1252);

} // namespace kivet
