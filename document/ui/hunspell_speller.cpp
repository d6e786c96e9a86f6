/*
 * Answers spelling questions in UTF-8 whatever the dictionary's encoding, by converting words on
 * their way into Hunspell and suggestions on their way out.
 */
#include "document/ui/hunspell_speller.h"

#include "document/core/charset.h"

#include <filesystem>
#include <unistd.h>

namespace {

bool readable(const std::string &path)
{
    // The error_code overload makes a missing path yield false instead of an exception; a
    // directory is refused as well.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), R_OK) == 0;
}

} // namespace

std::unique_ptr<HunspellSpeller> HunspellSpeller::open(const std::string &affix,
                                                       const std::string &dictionary)
{
    if (!readable(affix) || !readable(dictionary))
        return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<HunspellSpeller>(new HunspellSpeller(affix, dictionary));
}

// m_utf8 is read from m_hunspell, which must therefore stay declared before it. An encoding name
// other than exactly "UTF-8" is handled as Windows-1252.
HunspellSpeller::HunspellSpeller(const std::string &affix, const std::string &dictionary)
    : m_hunspell(affix.c_str(), dictionary.c_str()),
      m_utf8(std::string_view(m_hunspell.get_dict_encoding()) == "UTF-8")
{}

std::string HunspellSpeller::toDictionary(std::string_view word) const
{
    return m_utf8 ? std::string(word) : kivet::utf8ToCp1252(word);
}

bool HunspellSpeller::knows(std::string_view word)
{
    return m_hunspell.spell(toDictionary(word));
}

std::vector<std::string> HunspellSpeller::suggestions(std::string_view word)
{
    std::vector<std::string> found = m_hunspell.suggest(toDictionary(word));
    if (!m_utf8) {
        for (std::string &suggestion : found)
            suggestion = kivet::cp1252ToUtf8(suggestion);
    }
    return found;
}
