/*
 * Checks the templates that the forms bar inserts, looked up by object name through formsRow and
 * built with insertedText. Of the 13 rows, 10 are fixed blocks that replace the selection; the
 * form body and the two option buttons keep it. Line breaks are written as CR LF throughout, which
 * is what insertedText gives when no other break is passed.
 */
#include "catalogue/core/forms_table.h"

#include <gtest/gtest.h>

using namespace kivet;

namespace {

// Returns a reference to the row itself, so formsBarRows must refer to rows that outlive the call.
// An unknown name throws, which GoogleTest reports as a failure of the calling test, so no caller
// has to check the result.
const InsertRow &formsRow(std::string_view name)
{
    for (const auto &row : formsBarRows()) {
        if (row.objectName == name)
            return row;
    }
    throw std::out_of_range(std::string(name));
}

} // namespace

TEST(FormsTable, FormBodyPutsTheSelectionInsideTheForm)
{
    // The head ends with a line break and the tail begins with one, so a selection gets lines of
    // its own between the two comments.
    const std::string head = "\r\n<!-- begin form -->\r\n<form method=\"post\" action=\"\">\r\n"
                             "<!-- form contents begins -->\r\n";
    const std::string tail =
        "\r\n<!-- form contents ends -->\r\n"
        "<!-- hidden input box sends user to new page after submit -->\r\n"
        "<!-- value=\"insert url here\" -->\r\n"
        "<input type=hidden input type=radio name=nexturl value=\"\" checked>\r\n"
        "<p>\r\n<!-- submit form button, reset form button -->\r\n"
        "<input type=submit value=\"submit button caption\">\r\n"
        "<input type=reset value=\"reset button caption\">\r\n<!-- end form -->\r\n</form>\r\n";
    const auto &body = formsRow("kFormBody");
    EXPECT_EQ(insertedText(body, ""), head + tail);
    // With nothing selected the two breaks meet and leave one empty line, ready for the contents
    // of the form.
    EXPECT_NE(insertedText(body, "").find("begins -->\r\n\r\n<!-- form contents ends"),
              std::string::npos);
    EXPECT_EQ(insertedText(body, "one\r\ntwo"), head + "one\r\ntwo" + tail);
}

TEST(FormsTable, BlockTemplatesStartOnANewLineAndDropTheSelection)
{
    int blocks = 0;
    for (const auto &row : formsBarRows()) {
        if (row.shape != InsertShape::Fixed)
            continue;
        // Counted so that the loop cannot pass without having checked anything.
        ++blocks;
        // The selection starts with a letter pair that none of the block templates contains, so
        // finding it in the result would mean that the selection was kept.
        const std::string text = insertedText(row, "zq words");
        EXPECT_TRUE(text.starts_with("\r\n")) << row.objectName;
        EXPECT_TRUE(text.ends_with("\r\n")) << row.objectName;
        EXPECT_EQ(text.find("zq"), std::string::npos) << row.objectName;
        // A template must not hold an empty line of its own. One may still appear in the document
        // where the template's outer breaks meet existing ones.
        EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos) << row.objectName;
    }
    EXPECT_EQ(blocks, 10);
}

// Compares whole templates, blanks and wording included, so any change to the text of one of these
// rows has to be made here as well.
TEST(FormsTable, TemplatesByteForByte)
{
    EXPECT_EQ(insertedText(formsRow("kFormRadioT"), ""),
              "\r\n<!-- radio buttons, single selection -->\r\n"
              "<!-- one button should include checked in tag -->\r\n<br>\r\n"
              "<input type=\"radio\" name=\"rname\" value=\"value1\">radio1 caption\r\n<br>\r\n"
              "<input type=\"radio\" name=\"rname\" value=\"value2\" checked>radio2  caption\r\n"
              "<br>\r\n"
              "<input type=\"radio\" name=\"rname\" value=\"value3\">radio3 caption\r\n");
    EXPECT_EQ(insertedText(formsRow("kFormListSingle"), ""),
              "\r\n<!-- list box, single selection -->\r\n<select name=\"option selected\">\r\n"
              "<option>option1\r\n<option>option2\r\n<option selected>option default\r\n"
              "<option>option3\r\n</select>\r\n");
    EXPECT_EQ(insertedText(formsRow("kFormTextBox"), ""),
              "\r\n<!-- user text input box, muti-line -->\r\nText Input Box Caption:\r\n<br>\r\n"
              "<textarea name=\"textbox\" rows=\"5\" cols=\"50\">\r\ndefault text optional\r\n"
              "</textarea>\r\n");
    // The single radio button brings a br tag on the line before and after it, whereas the
    // checkbox below has none.
    EXPECT_EQ(insertedText(formsRow("kFormRadio"), ""),
              "\r\n<br>\r\n<input type=\"radio\" name=\"radioname\" value=\"radiovalue\">radio "
              "caption\r\n<br>\r\n");
    EXPECT_EQ(insertedText(formsRow("kFormCheckChecked"), ""),
              "\r\n<input type=\"checkbox\" name=\"checkbox\" checked>checkbox caption\r\n");
}

TEST(FormsTable, OptionButtonsStartALineAndKeepTheSelectionAfterTheTag)
{
    // There is no break at the end, so the caret stays on the option's line and its text can be
    // typed at once. The leading break lets repeated presses put each option on a line of its own.
    EXPECT_EQ(insertedText(formsRow("kFormOption"), ""), "\r\n<option>");
    EXPECT_EQ(insertedText(formsRow("kFormOption"), "red"), "\r\n<option>red");
    EXPECT_EQ(insertedText(formsRow("kFormOptionSelected"), "blue"), "\r\n<option selected>blue");
}

TEST(FormsTable, CaptionsAndHints)
{
    // The caption shows the bare tags, while the hint adds a tilde where the selection goes.
    EXPECT_EQ(formsRow("kFormBody").caption, "<form> </form>");
    EXPECT_EQ(formsRow("kFormBody").hint, "<form>~</form>");
    EXPECT_EQ(formsRow("kFormListSingle").hint, "Three options, one selected");
    EXPECT_EQ(formsRow("kFormRadioChecked").hint, "<input type=\"radio\"... checked>");
    EXPECT_EQ(formsRow("kFormListMultiple").caption, "list box: multiple selections");
    EXPECT_EQ(formsBarRows().size(), 13u);
}
