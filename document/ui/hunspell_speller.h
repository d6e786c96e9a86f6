#pragma once

// The spelling layer over Hunspell: the program's dictionary english.dct with english.aff.

#include "document/core/spell_walk.h"

#include <hunspell.hxx>
#include <memory>
#include <string>

class HunspellSpeller : public kivet::Speller
{
public:
    // nullptr when either file cannot be read.
    static std::unique_ptr<HunspellSpeller> open(const std::string &affix,
                                                 const std::string &dictionary);

    bool knows(std::string_view word) override;
    std::vector<std::string> suggestions(std::string_view word) override;

private:
    HunspellSpeller(const std::string &affix, const std::string &dictionary);
    std::string toDictionary(std::string_view word) const;

    Hunspell m_hunspell;
    bool m_utf8; // the dictionary's own encoding; otherwise Latin-1
};
