/*
 * Hands out the generated word tables as spans and finds an element by name, in whatever case,
 * with a binary search that needs the element names sorted and in lower case.
 */
#include "document/core/html_vocabulary.h"

#include "document/core/html_vocabulary_table.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kivet {

std::span<const ElementWords> htmlElements()
{
    return {kElements, kElementCount};
}

std::string_view globalAttributes()
{
    return kGlobalAttributes;
}

std::span<const CharacterReference> characterReferences()
{
    return {kCharacterReferences, kCharacterReferenceCount};
}

const ElementWords *findElement(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto elements = htmlElements();
    const auto it = std::lower_bound(
        elements.begin(), elements.end(), lower,
        [](const ElementWords &element, const std::string &n) { return element.name < n; });
    // lower_bound gives the first name that is not less than the wanted one, so an unknown name
    // lands on a neighbour or on the end.
    return it != elements.end() && it->name == lower ? &*it : nullptr;
}

} // namespace kivet
