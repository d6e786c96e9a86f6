#include "imagebar/core/image_tag.h"

#include "document/core/utf8.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace kivet {

namespace {

// What a file name's characters become in the double-quoted src value: the few that would end
// the value or the tag, or start a reference; every other byte of the name stays as it is.
struct NameEscape
{
    char character;
    std::string_view written;
};
constexpr NameEscape kNameEscapes[] = {
    {'"', "%22"},
    {'<', "%3C"},
    {'>', "%3E"},
    {'&', "&amp;"},
};

void appendFileName(std::string &tag, std::string_view fileName)
{
    for (std::size_t at = 0; at < fileName.size();) {
        std::size_t length = 1;
        const char c = fileName[at];
        // A byte that is no UTF-8 character goes in as its address form, which names it.
        if (decodeUtf8(fileName, at, &length) >= kMalformedByte) {
            constexpr char kHex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            tag += {'%', kHex[byte >> 4], kHex[byte & 15]};
            at += 1;
            continue;
        }
        const auto escape = std::find_if(std::begin(kNameEscapes), std::end(kNameEscapes),
                                         [c](const NameEscape &e) { return e.character == c; });
        if (length == 1 && escape != std::end(kNameEscapes))
            tag += escape->written;
        else
            tag += fileName.substr(at, length);
        at += length;
    }
}

std::string sizeCaption(std::string_view name, std::optional<int> value)
{
    std::string caption(name);
    if (value)
        caption += std::to_string(*value);
    return caption;
}

// The whole tag around a src value that is already written as the tag needs it.
std::string tagWithSource(std::string_view source, std::string_view widthCaption,
                          std::string_view heightCaption)
{
    std::string tag = "<img align=bottom src=\"";
    tag += source;
    tag += "\" alt=\"image\" ";
    tag += widthCaption;
    tag += ' ';
    tag += heightCaption;
    tag += " vspace=0 hspace=0 border=0>";
    return tag;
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
    std::string source;
    if (pathText != kImagePathPrompt)
        source += pathText;
    appendFileName(source, fileName);
    return tagWithSource(source, widthCaption, heightCaption);
}

std::string imageTagFromPage(std::string_view picturePath, std::string_view pageFolder,
                             std::string_view pathText, std::string_view widthCaption,
                             std::string_view heightCaption)
{
    const std::string fromPage =
        std::filesystem::path(picturePath)
            .lexically_normal()
            .lexically_relative(std::filesystem::path(pageFolder).lexically_normal())
            .string();
    if ((!pathText.empty() && pathText != kImagePathPrompt) || fromPage.empty())
        return imageTag(fileNamePart(picturePath), pathText, widthCaption, heightCaption);
    std::string source;
    appendFileName(source, fromPage);
    return tagWithSource(source, widthCaption, heightCaption);
}

} // namespace kivet
