#pragma once

// Turns an RTF document into an HTML fragment that keeps its words, paragraphs, bold and italic.

#include "converters/core/formatted_text.h"

#include <string>
#include <string_view>

namespace kivet {

// Paragraph marks after every line break, <strong> and <i> runs, tabs as blanks, inside the
// import's comment frame. Nothing is escaped; lines end in "\r\n".
std::string RTFtoHTML(const FormattedText &text);

// The same for the bytes of an RTF file (or of any file, read as plain text when not RTF).
std::string RTFtoHTML(std::string_view rtfBytes);

} // namespace kivet
