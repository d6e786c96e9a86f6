/*
 * Checks what a new page starts with: the language drawn from a locale name, the text and format
 * of both page kinds, and the conversion between line breaks. The page's text and its format are
 * compared separately, because the text alone does not tell how it will be encoded. Each case
 * calls a function and compares its result, so no window or file is involved.
 */
#include "document/core/new_page.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(NewPage, TheLanguageComesFromTheLocaleAndIsEnglishWhenUnknown)
{
    // The language is the part before the first "_", "-" or ".", in lower case, so "FR" gives
    // "fr". The last row holds a quote, which would end the lang attribute early if it reached the
    // page; such a name gives "en".
    for (const auto &[locale, language] : {std::pair{"de_DE.UTF-8", "de"},
                                           {"pt_BR", "pt"},
                                           {"fil_PH", "fil"},
                                           {"FR", "fr"},
                                           {"sr-Latn-RS", "sr"},
                                           {"ca_ES@valencia", "ca"},
                                           {"C", "en"},
                                           {"POSIX", "en"},
                                           {"", "en"},
                                           {"e\"s", "en"}}) {
        EXPECT_EQ(pageLanguage(locale), language) << locale;
    }
}

TEST(NewPage, AnHtml5PageIsUtf8WithLineFeedsAndAClassicPageIsTheOldTemplate)
{
    const NewPage html5 = newPage(NewPageKind::Html5, "nl_BE.UTF-8");
    EXPECT_EQ(html5.text,
              "<!DOCTYPE html>\n"
              "<html lang=\"nl\">\n"
              "<head>\n"
              "<meta charset=\"utf-8\">\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
              "<title></title>\n"
              "</head>\n"
              "<body>\n"
              "\n"
              "</body>\n"
              "</html>\n");
    EXPECT_EQ(html5.format.encoding, Encoding::Utf8);
    EXPECT_EQ(html5.format.lineBreak, LineBreak::Lf);
    EXPECT_EQ(detectLineBreak(html5.text), LineBreak::Lf);

    const NewPage classic = newPage(NewPageKind::Classic, "nl_BE.UTF-8");
    EXPECT_EQ(classic.text, kNewDocumentTemplate);
    EXPECT_EQ(classic.format.encoding, Encoding::Windows1252);
    EXPECT_EQ(classic.format.lineBreak, LineBreak::CrLf);
}

TEST(NewPage, LineBreakConversionChangesOnlyRealBreaks)
{
    // A lone "\r" counts as text and stays, as before the "d" here. Going to CR LF, the "\r\n"
    // after "a" must not grow to "\r\r\n", while the bare "\n" after "b" gains its "\r".
    for (const auto &[text, toLf, toCrLf] :
         {std::tuple{"a\r\nb\nc\rd", "a\nb\nc\rd", "a\r\nb\r\nc\rd"},
          {"\n\n", "\n\n", "\r\n\r\n"},
          {"\r\n", "\n", "\r\n"},
          {"", "", ""}}) {
        EXPECT_EQ(convertLineBreaks(text, LineBreak::Lf), toLf) << text;
        EXPECT_EQ(convertLineBreaks(text, LineBreak::CrLf), toCrLf) << text;
    }
}
