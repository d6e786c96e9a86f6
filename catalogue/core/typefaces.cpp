/*
 * Keeps the fixed typeface list and turns the text of the type bar's list into a face attribute.
 * The bar first cleans the text with strippedTypefaceText, then maps a translated name back to its
 * English one, and only then asks faceAttribute, which compares whole names exactly.
 */
#include "catalogue/core/typefaces.h"

#include <algorithm>

namespace kivet {
namespace {

constexpr Typeface kTypefaces[] = {
    {"Arial/Geneva P/M", " face=\"Arial,Geneva,Helvetica,Swiss\""},
    {"Helvetica P/M", " face=\"Helvetica,Arial,Geneva,Swiss\""},
    {"Times New/Times P/M", " face=\"Times New,Times,Dutch\""},
    {"Courier New/Courier P/M", " face=\"Courier New,Courier\""},
    {KIVET_TEXT("TypeBar", "Block Bold"),
     " face=\"Bremen,Cancun,ITC Eras,Erie,Folio Book Bold,Futura Extrablack,"
     "Futura bold,Humanist Extrabold,Humanist Ultra Black,Lithograph Bold,"
     "Eurostile Bold\""},
    {KIVET_TEXT("TypeBar", "Hand Written"),
     " face=\"Comic Sans MS,Technical,Present,Architecture,President,"
     "Comic Book,Mistral,Brush,Time-Script,Tekton,Letraset Squire,Scribe,"
     "Letraset Van Dijk\""},
    {KIVET_TEXT("TypeBar", "Script: Light > Heavy"),
     " face=\"Berthold Script Regular,Boulevard,Park Avenue,Bellevue,"
     "ZapfChancery,Script MT,Slogan,Ariston,Kaufmann\""},
    {KIVET_TEXT("TypeBar", "Script: Heavy > Light"),
     " face=\"Script MT,Slogan,Ariston,Kaufmann,Bellevue,ZapfChancery,"
     "Berthold Script Regular,Boulevard,Park Avenue\""},
    {KIVET_TEXT("TypeBar", "Old Style"),
     " face=\"Goudy Text MT,Linotext,Fraktur,Wedding Text,Lincoln\""},
    {"Stencil", " face=\"Stencil,Stamp\""},
    {KIVET_TEXT("TypeBar", "Rounded"),
     " face=\"Vag Rounded,VagRounded-Black,Vogue,Blippo,Dom,Cooper,Revue,"
     "Goudy Heavyface\""},
    {"FixedSys/Chicago P/M", " face=\"FixedSys,Chicago\""},
    {"Modern/Monaco P/M", " face=\"Modern,Monaco\""},
    {"Century/New York P/M", " face=\"Bookman,NewCenturySchlbk,Century,New York,Times,Dutch\""},
    {"Palatino P/M", " face=\"Palatino,Times,Dutch\""},
};

// Result for a name outside the table, such as the list's initial text "browser default".
constexpr std::string_view kEmptyFace = "face=\"\"";

bool blankOrControl(char c)
{
    // Where char is signed, a byte such as 0xE9 is negative and would pass as a control character,
    // so accented letters would be stripped without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7F;
}

} // namespace

std::span<const Typeface> typefaces()
{
    return kTypefaces;
}

std::string strippedTypefaceText(std::string_view text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), blankOrControl);
    // The reverse search stops at the last character to keep, and base() gives the position just
    // after it. For " Arial " the range is offsets 1 to 6. Text of blanks alone leaves first at
    // the end and last at the beginning, hence the test before the string is built.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blankOrControl).base();
    return first < last ? std::string(first, last) : std::string();
}

// The view returned points at a string literal, so it stays valid after the name passed in is
// gone.
std::string_view faceAttribute(std::string_view familyName)
{
    for (const auto &face : kTypefaces) {
        if (face.familyName == familyName)
            return face.inserted;
    }
    return kEmptyFace;
}

} // namespace kivet
