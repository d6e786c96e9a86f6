#pragma once

// The user's regular expressions, by QRegularExpression over the document's text as Unicode;
// matches are told in the document's own bytes, so no byte of the text is converted.

#include "document/core/text_matcher.h"

class RegexPatterns : public kivet::PatternCompiler
{
public:
    std::unique_ptr<kivet::TextMatcher> compile(std::string_view pattern, std::string_view text,
                                                kivet::Encoding encoding, bool matchCase,
                                                std::string *error) const override;
};
