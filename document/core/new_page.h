#pragma once

// The text that a new document starts with, in the kind of page the user chose.

#include "document/core/encoding.h"
#include "document/core/text_rules.h"
#include "shared/core/run_settings.h"

#include <string>
#include <string_view>

namespace kivet {

struct PageFormat
{
    Encoding encoding;
    LineBreak lineBreak;
};

// The encoding and line break of that kind of page; imports make their pages in it too.
PageFormat newPageFormat(NewPageKind kind);

struct NewPage
{
    std::string text;
    PageFormat format;
};

// An HTML5 page declares the language of the user's locale ("de_DE.UTF-8" gives "de"); a
// classic page is the first template as it always was.
NewPage newPage(NewPageKind kind, std::string_view localeName);

// The language part of a locale name, in lower case; "en" when the name has none ("C",
// "POSIX", "") or it is not two or three letters.
std::string pageLanguage(std::string_view localeName);

} // namespace kivet
