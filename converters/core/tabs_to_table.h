#pragma once

// Turns tab-delimited text (a row per line, cells split by tabs) into an HTML table.

#include "document/core/text_rules.h"

#include <string>
#include <string_view>

namespace kivet {

// The document's line break ends a row; a lone "\r" or "\n" that is not that break stays in
// its cell, and the table's own lines use that break too.
std::string TabsToTable(std::string_view text, LineBreak lineBreak);

} // namespace kivet
