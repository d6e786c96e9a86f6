#include "customtags/core/custom_tag_list.h"

#include "document/core/file_io.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kivet {

std::vector<std::string> parseCustomTags(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> tags;
    tags.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    const char *line = bytes.data();
    const char *const end = line + bytes.size();
    for (const char *p = line; p != end; ++p) {
        if (*p != '\r' && *p != '\n')
            continue;
        tags.emplace_back(line, p);
        if (*p == '\r' && p + 1 != end && p[1] == '\n')
            ++p;
        line = p + 1;
    }
    if (line != end)
        tags.emplace_back(line, end);
    return tags;
}

std::string formatCustomTags(const std::vector<std::string> &tags)
{
    std::size_t length = 0;
    for (const auto &tag : tags)
        length += tag.size() + 2;
    std::string bytes;
    bytes.reserve(length);
    for (const auto &tag : tags) {
        bytes += tag;
        bytes += "\r\n";
    }
    return bytes;
}

bool CustomTagList::add(std::string_view text)
{
    if (text.empty())
        return false;
    m_tags.emplace_back(text);
    return true;
}

bool CustomTagList::removeAt(std::size_t index)
{
    if (index >= m_tags.size())
        return false;
    m_tags.erase(m_tags.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

CustomTagList::LoadResult CustomTagList::load(const std::string &path, std::string *error)
{
    auto fail = [error](const char *reason) {
        if (error)
            *error = reason;
    };
    if (!fileExists(path)) {
        m_tags = parseCustomTags(kDefaultCustomTagFile);
        return writeFileAtomically(path, kDefaultCustomTagFile, error) ? LoadResult::Created
                                                                       : LoadResult::CreateFailed;
    }
    m_tags.clear();
    // A device or a pipe under that name would never end or never answer.
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        fail("Not a regular file");
        return LoadResult::Unreadable;
    }
    const auto size = std::filesystem::file_size(path, code);
    if (!code && size > kMaxCustomTagFileSize) {
        fail("The file is too large");
        return LoadResult::Unreadable;
    }
    const auto bytes = code ? std::nullopt : readFileBytes(path);
    if (!bytes) {
        fail("The file cannot be read");
        return LoadResult::Unreadable;
    }
    m_tags = parseCustomTags(*bytes);
    return LoadResult::Read;
}

bool CustomTagList::save(const std::string &path, std::string *error) const
{
    return writeFileAtomically(path, formatCustomTags(m_tags), error);
}

} // namespace kivet
