#pragma once

// The image tag that the image bar inserts for the picture it shows, and the size captions it
// is built from.

#include "shared/core/translate.h"

#include <optional>
#include <string>
#include <string_view>

namespace kivet {

// What the path field holds until the user types a path; it adds nothing to the tag.
inline constexpr std::string_view kImagePathPrompt = KIVET_TEXT("ImagePanel", "add image path");

// "width=120", or "width=" alone while no size is known; the same for "height=".
std::string widthCaption(std::optional<int> width);
std::string heightCaption(std::optional<int> height);

// The part of a path after its last separator.
std::string_view fileNamePart(std::string_view path);

// The path text goes in front of the file name unchanged, letters as typed: a typed folder
// needs its own trailing separator. File names keep their case, or src would name a file that
// a case-sensitive disk does not have; a '"', '<', '>' or '&' in the name is written as
// "%22", "%3C", "%3E" or "&amp;", so that the src value stays whole. fileName is the name's
// bytes: a byte that is not UTF-8 is written "%E9", as an address names it.
std::string imageTag(std::string_view fileName, std::string_view pathText,
                     std::string_view widthCaption, std::string_view heightCaption);

// The tag for a picture on a saved page: src is the picture's path relative to the page's
// folder ("logo.png", "img/logo.png", "../pics/a.png"), written as imageTag writes names; a
// typed path still wins. Both paths are absolute, as the system's bytes.
std::string imageTagFromPage(std::string_view picturePath, std::string_view pageFolder,
                             std::string_view pathText, std::string_view widthCaption,
                             std::string_view heightCaption);

} // namespace kivet
