#pragma once

// The Options menu's reference inserts: comment blocks that list the attributes one kind of
// tag accepts, and empty description and keywords meta tags placed after the title element.

#include "catalogue/core/insert_shapes.h"
#include "shared/core/translate.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kivet {

inline constexpr std::string_view kPasteTagOptionsName = "kMenuPasteTagOptions";
inline constexpr std::string_view kPasteTagOptionsCaption = "Paste <! tag options >";

// The six items of the submenu, in menu order.
std::span<const InsertRow> optionCommentRows();

inline constexpr std::string_view kPasteMetaName = "kmenuPasteMeta";
inline constexpr std::string_view kPasteMetaCaption = "Paste <meta name= ...>";

inline constexpr std::string_view kMetaTags =
    "\r\n\r\n<meta name=\"description\" content=\"\">\r\n<meta name=\"keywords\" content=\"\">\r\n";

inline constexpr std::string_view kNoTitleMessage = KIVET_TEXT(
    "OptionsMenu", "Unable to find </title> tag in document.\r\nCannot paste meta name tags.");

// The offset just after the first "</title>" of the text, in any letter case; empty when the
// text has none.
std::optional<std::size_t> metaInsertOffset(std::string_view text);

} // namespace kivet
