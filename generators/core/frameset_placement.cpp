#include "generators/core/frameset_placement.h"

#include "document/core/charset.h"

#include <algorithm>
#include <array>

namespace kivet {

namespace {

constexpr std::string_view kHeadEnd = "</head>";
constexpr std::string_view kBodyEnd = "</body>";

// The case table copied where the search can reach it without a call per byte.
const std::array<unsigned char, 256> &upperTable()
{
    static const auto table = [] {
        std::array<unsigned char, 256> t{};
        for (int byte = 0; byte < 256; ++byte)
            t[byte] = toUpper1252(static_cast<unsigned char>(byte));
        return t;
    }();
    return table;
}

} // namespace

std::optional<std::size_t> offsetAfterTag(std::string_view text, std::string_view tag)
{
    if (tag.empty() || tag.size() > text.size())
        return std::nullopt;
    const auto &upper = upperTable();
    const auto sameLetter = [&upper](char a, char b) {
        return upper[static_cast<unsigned char>(a)] == upper[static_cast<unsigned char>(b)];
    };
    // Tags start with "<", which has no case: then a plain byte scan finds the candidates.
    const char firstCases[] = {char(upper[static_cast<unsigned char>(tag.front())]),
                               char(toLower1252(static_cast<unsigned char>(tag.front())))};
    const auto nextStart = [&](std::size_t from) {
        if (firstCases[0] == firstCases[1])
            return text.find(firstCases[0], from);
        return text.find_first_of(std::string_view(firstCases, 2), from);
    };
    const std::size_t last = text.size() - tag.size();
    for (std::size_t at = nextStart(0); at != std::string_view::npos && at <= last;
         at = nextStart(at + 1)) {
        if (std::equal(tag.begin() + 1, tag.end(), text.begin() + at + 1, sameLetter))
            return at + tag.size();
    }
    return std::nullopt;
}

std::optional<FramesetPlacement> framesetPlacement(std::string_view text,
                                                   std::string_view insertedHead)
{
    const auto headAt = offsetAfterTag(text, kHeadEnd);
    if (!headAt)
        return std::nullopt;

    // The text after the insert is before + head + after. No "</body>" can straddle a seam:
    // "before" ends with the ">" of "</head>" and the head block ends with a line break,
    // and no proper prefix of "</body>" ends in either. So the three parts are searched alone.
    FramesetPlacement placement{*headAt, std::nullopt};
    const std::string_view before = text.substr(0, *headAt);
    const std::string_view after = text.substr(*headAt);
    if (const auto inBefore = offsetAfterTag(before, kBodyEnd))
        placement.tailAt = *inBefore;
    else if (const auto inHead = offsetAfterTag(insertedHead, kBodyEnd))
        placement.tailAt = *headAt + *inHead;
    else if (const auto inAfter = offsetAfterTag(after, kBodyEnd))
        placement.tailAt = *headAt + insertedHead.size() + *inAfter;
    return placement;
}

} // namespace kivet
