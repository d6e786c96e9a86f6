/*
 * Keeps a list of tags in step with a text file that holds one tag per line. Loading fills the
 * working list and a second copy of what the disk held; adding and removing touch the working list
 * alone. Saving reads the file again and merges three ways, with that copy as the base, so entries
 * another writer added since the load survive.
 */
#include "customtags/core/custom_tag_list.h"

#include "document/core/file_io.h"
#include "shared/core/translate.h"

#include <algorithm>
#include <map>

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
        // "\r\n", a lone "\r" and a lone "\n" each end one line, and a blank line yields an empty
        // tag: "a\r\n\nb" gives "a", "" and "b".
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

std::vector<std::string> mergeTagLists(const std::vector<std::string> &base,
                                       const std::vector<std::string> &ours,
                                       const std::vector<std::string> &theirs)
{
    // Besides saving work, this keeps the order of ours; the merge below moves additions to the
    // end.
    if (theirs == base)
        return ours;
    // Counts make duplicates match one for one. With base a,a,b, ours a,c and theirs a,a,b,d, one
    // a and one b remain as removals and c is added, giving a,d,c.
    std::map<std::string_view, std::size_t> unmatched; // entries of base that ours lacks
    for (const auto &tag : base)
        ++unmatched[tag];
    std::vector<std::string> added;
    for (const auto &tag : ours) {
        auto it = unmatched.find(tag);
        if (it != unmatched.end() && it->second > 0)
            --it->second;
        else
            added.push_back(tag);
    }
    std::vector<std::string> merged;
    merged.reserve(theirs.size() + added.size());
    for (const auto &tag : theirs) {
        auto it = unmatched.find(tag);
        if (it != unmatched.end() && it->second > 0)
            --it->second;
        else
            merged.push_back(tag);
    }
    merged.insert(merged.end(), added.begin(), added.end());
    return merged;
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
    // Cleared first so that after a failed load a later save finds no base and drops nothing from
    // the file.
    m_onDisk.clear();
    if (!fileExists(path)) {
        m_tags = parseCustomTags(kDefaultCustomTagFile);
        if (!writeFileAtomically(path, kDefaultCustomTagFile, error))
            return LoadResult::CreateFailed;
        m_onDisk = m_tags;
        return LoadResult::Created;
    }
    m_tags.clear();
    const auto bytes = readFileBytes(path, error, kMaxCustomTagFileSize);
    if (!bytes)
        return LoadResult::Unreadable;
    m_tags = parseCustomTags(*bytes);
    m_onDisk = m_tags;
    return LoadResult::Read;
}

bool CustomTagList::save(const std::string &path, std::string *error)
{
    std::vector<std::string> merged = m_tags;
    if (fileExists(path)) {
        std::string reason;
        const auto bytes = readFileBytes(path, &reason, kMaxCustomTagFileSize);
        // Overwriting a file that cannot be read would lose entries the merge never saw.
        if (!bytes) {
            if (error)
                *error = fillIn(translate("CustomTagList", "%1 It is left as it is."), {reason});
            return false;
        }
        merged = mergeTagLists(m_onDisk, m_tags, parseCustomTags(*bytes));
    }
    if (!writeFileAtomically(path, formatCustomTags(merged), error))
        return false;
    // Both lists change only after the write succeeds, so a failed save can be retried with the
    // same base.
    m_tags = merged;
    m_onDisk = std::move(merged);
    return true;
}

} // namespace kivet
