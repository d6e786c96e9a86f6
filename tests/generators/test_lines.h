#pragma once

// Expected texts written as the lines they are made of, separated by "\r\n".

#include <initializer_list>
#include <string>
#include <string_view>

inline std::string joinLines(std::initializer_list<std::string_view> lines)
{
    std::string out;
    bool first = true;
    for (const auto line : lines) {
        if (!first)
            out += "\r\n";
        out += line;
        first = false;
    }
    return out;
}
