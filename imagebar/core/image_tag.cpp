/*
 * Joins the image tag from plain text; the captions double as its width and height attributes, so
 * their wording is part of the markup.
 */
#include "imagebar/core/image_tag.h"

namespace kivet {

namespace {

std::string sizeCaption(std::string_view name, std::optional<int> value)
{
    std::string caption(name);
    if (value)
        caption += std::to_string(*value);
    return caption;
}

} // namespace

std::string widthCaption(std::optional<int> width)
{
    return sizeCaption("width=", width);
}

std::string heightCaption(std::optional<int> height)
{
    return sizeCaption("height=", height);
}

std::string_view fileNamePart(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // Without a slash the whole path is the name; a path ending in a slash gives an empty name.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string imageTag(std::string_view fileName, std::string_view pathText,
                     std::string_view widthCaption, std::string_view heightCaption)
{
    std::string tag = "<img align=bottom src=\"";
    // The untouched prompt counts as no path. A typed pics/ with the file a.gif gives the source
    // pics/a.gif.
    if (pathText != kImagePathPrompt)
        tag += pathText;
    tag += fileName;
    tag += "\" alt=\"image\" ";
    tag += widthCaption;
    tag += ' ';
    tag += heightCaption;
    tag += " vspace=0 hspace=0 border=0>";
    return tag;
}

} // namespace kivet
