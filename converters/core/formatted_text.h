#pragma once

// Text as a rich-text reader yields it: Windows-1252 characters, each with its bold and italic
// state; every paragraph ends with "\r\n".

#include <string>
#include <string_view>
#include <vector>

namespace kivet {

struct FormattedText
{
    enum Flag : unsigned char { Bold = 1, Italic = 2 };

    std::string chars;
    std::vector<unsigned char> flags; // one per character of chars

    void append(char c, unsigned char flag)
    {
        chars += c;
        flags.push_back(flag);
    }
    void append(std::string_view text, unsigned char flag)
    {
        chars += text;
        flags.insert(flags.end(), text.size(), flag);
    }
};

} // namespace kivet
