/*
 * Holds the texts that the forms bar inserts and hands them out as one table of rows. The named
 * templates are the before-texts of their rows, except kFormBodyAfter, which closes what
 * kFormBodyBefore opens. A Fixed row drops the selection, a Lead row puts its text ahead of it,
 * and the single Wrap row encloses it in a form. The literals spell line breaks as CR LF, and
 * insertedText brings them to the document's own break.
 */
#include "catalogue/core/forms_table.h"

#include "shared/core/translate.h"

namespace kivet {
namespace {

using enum InsertShape;

// Ends with a line break, so the selection starts on the line below the "form contents begins"
// comment. With nothing selected, one empty line remains between that comment and "form contents
// ends", made by this break and the one that opens kFormBodyAfter.
constexpr std::string_view kFormBodyBefore = "\r\n"
                                             "<!-- begin form -->\r\n"
                                             "<form method=\"post\" action=\"\">\r\n"
                                             "<!-- form contents begins -->\r\n";

// The leading break closes the selection's last line, so the comment that follows never shares a
// line with the user's text; a selection that already ends in a break leaves an empty line there.
constexpr std::string_view kFormBodyAfter =
    "\r\n"
    "<!-- form contents ends -->\r\n"
    "<!-- hidden input box sends user to new page after submit -->\r\n"
    "<!-- value=\"insert url here\" -->\r\n"
    "<input type=hidden input type=radio name=nexturl value=\"\" checked>\r\n"
    "<p>\r\n"
    "<!-- submit form button, reset form button -->\r\n"
    "<input type=submit value=\"submit button caption\">\r\n"
    "<input type=reset value=\"reset button caption\">\r\n"
    "<!-- end form -->\r\n"
    "</form>\r\n";

// The last two pieces are one literal once compiled: the value reads "default text optional", and
// its second blank comes from the end of the first piece.
constexpr std::string_view kTextLine = "\r\n"
                                       "<!-- user text input box, single line -->\r\n"
                                       "Text Input Caption:\r\n"
                                       "<br>\r\n"
                                       "<input size=\"30\" name=\"text\" value=\"default text "
                                       "optional\">\r\n";

// HTML drops a line break directly after the opening textarea tag but keeps the one before the
// closing tag, so the box starts out with the default text followed by a break.
constexpr std::string_view kTextBox = "\r\n"
                                      "<!-- user text input box, muti-line -->\r\n"
                                      "Text Input Box Caption:\r\n"
                                      "<br>\r\n"
                                      "<textarea name=\"textbox\" rows=\"5\" cols=\"50\">\r\n"
                                      "default text optional\r\n"
                                      "</textarea>\r\n";

// Two blanks in "radio2  caption", as the program has always written it.
constexpr std::string_view kRadioTemplate =
    "\r\n"
    "<!-- radio buttons, single selection -->\r\n"
    "<!-- one button should include checked in tag -->\r\n"
    "<br>\r\n"
    "<input type=\"radio\" name=\"rname\" value=\"value1\">radio1 caption\r\n"
    "<br>\r\n"
    "<input type=\"radio\" name=\"rname\" value=\"value2\" checked>radio2  caption\r\n"
    "<br>\r\n"
    "<input type=\"radio\" name=\"rname\" value=\"value3\">radio3 caption\r\n";

// Has a br on both sides, so the button stands on its own line in the browser whatever comes
// before or after it.
constexpr std::string_view kRadio =
    "\r\n"
    "<br>\r\n"
    "<input type=\"radio\" name=\"radioname\" value=\"radiovalue\">radio caption\r\n"
    "<br>\r\n";

// Each box has a name of its own and is submitted independently, whereas the buttons of
// kRadioTemplate share rname, which is what makes them exclude each other.
constexpr std::string_view kCheckTemplate =
    "\r\n"
    "<!-- checkboxes, multiple selection -->\r\n"
    "<!-- checked after name=\"\" preselects box, multiples allowed -->\r\n"
    "<input type=\"checkbox\" name=\"check1\" checked>check1 caption\r\n"
    "<br>\r\n"
    "<input type=\"checkbox\" name=\"check2\">check2 caption\r\n"
    "<br>\r\n"
    "<input type=\"checkbox\" name=\"check3\">check3 caption\r\n";

// Carries no br, unlike kRadio, so boxes inserted one after the other flow along the same line in
// the browser.
constexpr std::string_view kCheck =
    "\r\n"
    "<input type=\"checkbox\" name=\"checkbox\">checkbox caption\r\n";

// The hint says three options; the list has always held four.
constexpr std::string_view kListSingle = "\r\n"
                                         "<!-- list box, single selection -->\r\n"
                                         "<select name=\"option selected\">\r\n"
                                         "<option>option1\r\n"
                                         "<option>option2\r\n"
                                         "<option selected>option default\r\n"
                                         "<option>option3\r\n"
                                         "</select>\r\n";

// Six options with size 3: half of them show at once and the rest are reached by scrolling. The
// multiple attribute is what allows more than one option to carry selected.
constexpr std::string_view kListMultiple =
    "\r\n"
    "<!-- list box, multiple selection -->\r\n"
    "<!-- multiple size= options visible without scrolling -->\r\n"
    "<!-- selected after option preselects option, multiples allowed-->\r\n"
    "<select name=\"selections\" multiple size=\"3\">\r\n"
    "<option>option1\r\n"
    "<option>option2\r\n"
    "<option>option3\r\n"
    "<option selected>option pre-selected\r\n"
    "<option>option4\r\n"
    "<option>option5\r\n"
    "</select>\r\n";

// Shares the name radioname with kRadio, so buttons from both templates in one form belong to one
// group, and a browser keeps just one of them on.
constexpr std::string_view kRadioChecked =
    "\r\n"
    "<input type=\"radio\" name=\"radioname\" value=\"radiovalue\" checked>radio caption\r\n";

// Differs from kCheck by the word checked alone, so a change to the name or caption of one needs
// the same change in the other to keep the pair alike.
constexpr std::string_view kCheckChecked =
    "\r\n"
    "<input type=\"checkbox\" name=\"checkbox\" checked>checkbox caption\r\n";

// In the order of the bar's columns, top to bottom.
constexpr InsertRow kFormsRows[] = {
    {"kFormBody", "<form> </form>", "<form>~</form>", Wrap, kFormBodyBefore, kFormBodyAfter},
    {"kFormTextLine", KIVET_TEXT("FormsBar", "text: line input"),
     "<input size=\"30\" name=\"text\" value=\"default text optional\">", Fixed, kTextLine, ""},
    {"kFormTextBox", KIVET_TEXT("FormsBar", "text: box input"),
     "<textarea name=\"textbox\" ...></textarea>", Fixed, kTextBox, ""},
    {"kFormRadioT", KIVET_TEXT("FormsBar", "radio buttons template"),
     KIVET_TEXT("FormsBar", "Three radio buttons, one checked"), Fixed, kRadioTemplate, ""},
    {"kFormRadio", "<radio>", "<input type=\"radio\" ...>", Fixed, kRadio, ""},
    {"kFormRadioChecked", "<radio checked>", "<input type=\"radio\"... checked>", Fixed,
     kRadioChecked, ""},
    {"kFormCheckT", KIVET_TEXT("FormsBar", "checkboxes template"),
     KIVET_TEXT("FormsBar", "Three checkboxes, one checked"), Fixed, kCheckTemplate, ""},
    {"kFormCheck", "<checkbox>", "<input type=\"checkbox\" name=\"checkbox\">", Fixed, kCheck, ""},
    {"kFormCheckChecked", "<checkbox checked>", "<input type=\"checkbox\" ... checked>", Fixed,
     kCheckChecked, ""},
    {"kFormListSingle", KIVET_TEXT("FormsBar", "list box: single selection"),
     KIVET_TEXT("FormsBar", "Three options, one selected"), Fixed, kListSingle, ""},
    {"kFormListMultiple", KIVET_TEXT("FormsBar", "list box: multiple selections"),
     KIVET_TEXT("FormsBar", "Six options, one selected"), Fixed, kListMultiple, ""},
    {"kFormOptionSelected", "<option selected>", "<option selected>~", Lead,
     "\r\n<option selected>", ""},
    {"kFormOption", "<option>", "<option>~", Lead, "\r\n<option>", ""},
};

} // namespace

std::span<const InsertRow> formsBarRows()
{
    // The span points into an array with static storage, so the rows and the literals they view
    // stay valid for the whole run.
    return kFormsRows;
}

} // namespace kivet
