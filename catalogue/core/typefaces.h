#pragma once

// The type bar's fixed list of typeface families and the face attribute each one inserts.

#include "shared/core/translate.h"

#include <span>
#include <string>
#include <string_view>

namespace kivet {

struct Typeface
{
    std::string_view familyName;
    std::string_view inserted;
};

// In list order; the list is not sorted. The names that describe a style are shown translated
// (context "TypeBar"); the attribute is found by the English name.
std::span<const Typeface> typefaces();

inline constexpr std::string_view kTypefaceComboName = "ktypefaceCombo";
inline constexpr std::string_view kTypefaceComboHint =
    KIVET_TEXT("TypeBar", "Select typeface from list");
inline constexpr std::string_view kTypefaceComboInitialText =
    KIVET_TEXT("TypeBar", "browser default");
inline constexpr std::string_view kTypefaceButtonName = "ktypeface";
inline constexpr std::string_view kTypefaceButtonCaption = "face=";
inline constexpr std::string_view kTypefaceButtonHint =
    KIVET_TEXT("TypeBar", "face=\"(selected from list)\"");

// The list's text without leading and trailing blanks and control characters.
std::string strippedTypefaceText(std::string_view text);

// The attribute for an exact, case-sensitive family name; an empty face for any other text.
std::string_view faceAttribute(std::string_view familyName);

} // namespace kivet
