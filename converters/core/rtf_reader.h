#pragma once

// Our reader of Rich Text Format: the words, paragraphs, tabs, bold and italic of a document.

#include "converters/core/formatted_text.h"

#include <string_view>

namespace kivet {

// Reads any bytes without failing: a text that does not begin with "{\rtf" is plain text (its
// lines are paragraphs, nothing bold or italic); broken RTF yields the text read up to the fault.
FormattedText readRtf(std::string_view bytes);

} // namespace kivet
