#pragma once

// The parts of the style sheets in a page that colouring shows: selectors, property names,
// values and comments. The HTML lexer leaves the contents of <style> uncoloured.

#include <cstddef>
#include <string_view>
#include <vector>

namespace kivet {

enum class StyleSheetRole { Selector, Property, Value, Comment };

struct StyleSheetPart
{
    std::size_t start = 0;
    std::size_t length = 0;
    StyleSheetRole role = StyleSheetRole::Selector;
    bool operator==(const StyleSheetPart &) const = default;
};

// The parts of the <style> elements of text that reach into [from, to), in text's offsets;
// text may be a bounded stretch of the page that ends at or after to.
std::vector<StyleSheetPart> styleSheetParts(std::string_view text, std::size_t from,
                                            std::size_t to);

// Whether text has a "<style" in it, whatever its case: a quick look before the walk.
bool mayHoldStyleSheet(std::string_view text);

// The parts of one style sheet, offsets from its start.
std::vector<StyleSheetPart> styleSheetPartsOf(std::string_view css);

} // namespace kivet
