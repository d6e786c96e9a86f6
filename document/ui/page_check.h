#pragma once

// The page checked with HTML Tidy, which reads a copy of its text and changes nothing.

#include "document/core/encoding.h"

#include <string>
#include <string_view>
#include <vector>

struct PageMessage
{
    int line = 0;     // from 1; 0 for a message about the whole page
    int column = 0;   // from 1
    std::string text; // UTF-8, with its kind ("Warning: ...")
};

// Every warning and error in the order Tidy finds them; a page that Tidy cannot read gives
// one message that says so.
std::vector<PageMessage> checkPage(std::string_view text, kivet::Encoding encoding);
