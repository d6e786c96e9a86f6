#pragma once

// Which files the image bar lists: GIF, JPEG and PNG pictures, by the ending of their names.

#include <string_view>

namespace kivet {

// Whether the name ends in ".gif", ".jpg", ".jpeg" or ".png", in any letter case.
bool isPictureName(std::string_view name);

} // namespace kivet
