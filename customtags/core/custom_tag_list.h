#pragma once

// The user's own tags: an ordered list of Windows-1252 strings kept one per line in the file
// kcustom.txt. Entries may repeat and may be empty.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kivet {

// What a first start writes when there is no kcustom.txt.
inline constexpr std::string_view kDefaultCustomTagFile = "<blockquote>~</blockquote>\r\n";

// A tag list larger than this is no tag list (an empty entry costs 32 bytes of memory per byte
// of file); it is left untouched rather than read whole.
inline constexpr std::size_t kMaxCustomTagFileSize = 1024 * 1024;

// Lines end at "\r", "\n" or "\r\n"; a last line without a break is an entry, a final break
// adds no empty entry, and a NUL byte ends the list.
std::vector<std::string> parseCustomTags(std::string_view bytes);

// Every entry followed by "\r\n", the last one too.
std::string formatCustomTags(const std::vector<std::string> &tags);

// Another kivet may have saved the list since this one read it. The dialog only appends and
// removes, so this run's change is what it removed from base and what it added: theirs with
// those removals (where theirs still holds the entries) and with the additions at its end.
std::vector<std::string> mergeTagLists(const std::vector<std::string> &base,
                                       const std::vector<std::string> &ours,
                                       const std::vector<std::string> &theirs);

class CustomTagList
{
public:
    enum class LoadResult {
        Read,         // the file was read
        Created,      // there was none; the first-start contents were written and are the list
        CreateFailed, // there was none and it could not be written; the list holds the defaults
        Unreadable,   // the file exists but could not be read, or is too large; the list is empty
    };

    CustomTagList() = default;
    explicit CustomTagList(std::vector<std::string> tags) : m_tags(std::move(tags)) {}

    const std::vector<std::string> &tags() const { return m_tags; }
    std::size_t size() const { return m_tags.size(); }

    // Appends text unchanged; an empty text adds nothing. Returns whether it was added.
    bool add(std::string_view text);
    // Removes the entry at index; an index past the end removes nothing.
    bool removeAt(std::size_t index);

    // Loads from the file at path, first writing the default file when there is none. On a
    // failure *error (when given) says why.
    LoadResult load(const std::string &path, std::string *error = nullptr);
    // Writes this run's changes over the file as it stands now (see mergeTagLists), atomically;
    // the list becomes what was written. A file that cannot be read whole is left as it is, and
    // a failure leaves the old file as it was.
    bool save(const std::string &path, std::string *error = nullptr);

private:
    std::vector<std::string> m_tags;
    std::vector<std::string> m_onDisk; // the file as last read or written
};

} // namespace kivet
