/*
 * Matches a name's ending against a fixed list, without regard to letter case.
 */
#include "imagebar/core/picture_names.h"

#include <algorithm>

namespace kivet {
namespace {

constexpr std::string_view kPictureEndings[] = {".gif", ".jpg", ".jpeg", ".png"};

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool isPictureName(std::string_view name)
{
    return std::any_of(std::begin(kPictureEndings), std::end(kPictureEndings),
                       [name](std::string_view ending) {
                           // The name must be longer than the ending, so ".gif" alone is no
                           // picture and the step back from the name's end stays inside it.
                           return name.size() > ending.size() &&
                                  std::equal(ending.begin(), ending.end(),
                                             name.end() - static_cast<long>(ending.size()),
                                             [](char e, char n) { return e == asciiLower(n); });
                       });
}

} // namespace kivet
