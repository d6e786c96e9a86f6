/*
 * Checks two decisions made from nothing but the text before the caret: which element is still
 * open there, and what a typed "/" or ">" should bring with it. The table feeds fragments to
 * innermostOpenElement(), the later cases give completeTyped() the text so far, the typed
 * character and whether start tags are to be closed. An empty result means that nothing is added
 * to the typed character.
 */
#include "document/core/open_elements.h"

#include <gtest/gtest.h>

using namespace kivet;

TEST(OpenElements, InnermostOpenElementOfFragments)
{
    struct Case
    {
        const char *text;
        const char *innermost; // nullptr: none
    };
    // In "<body><p>one<div></div>" the <div> ends the paragraph, </div> ends the div, and body is
    // left. An end tag without a partner, as in "<i></b>", changes nothing. Text that stops inside
    // a tag, comment, script or quoted value gives none, even with an element open before it, as
    // in "<div></span".
    const Case cases[] = {
        {"", nullptr},
        {"plain text", nullptr},
        {"<div>", "div"},
        {"<div><span>a</span>", "div"},
        {"<html><body><div><p>text", "p"},
        {"<div><span></div>", nullptr},
        {"<DIV class=x>", "DIV"},
        {"<ul><li>one</li>", "ul"},
        {"<p>a<br><img src=x.png><hr/>", nullptr}, // <hr> ends the paragraph
        {"<p>a<br><img src=x.png>", "p"},
        {"<div><br/><input type=text>", "div"},
        {"<p>one<p>two", "p"},
        {"<body><p>one<div>", "div"},
        {"<body><p>one<div></div>", "body"},
        {"<ul><li>one<li>two", "li"},
        {"<ul><li>one<ul><li>inner</ul>", "li"},
        {"<table><tr><td>a<td>b", "td"},
        {"<table><tr><td>a<tr>", "tr"},
        {"<dl><dt>a<dd>b", "dd"},
        {"<b><!-- <i> -->", "b"},
        {"<b><!-- <i>", nullptr},
        {"<b><script>if (a < b) { x = '<i>'; }</script>", "b"},
        {"<b><script>if (a < b)", nullptr},
        {"<b><style>p > i { }", nullptr},
        {"<a href=\"x>y\">", "a"},
        {"<a title='x>y' href=\"z\">", "a"},
        {"<a title=\"x>y", nullptr},
        {"<em><a title=x\"y>", "a"},
        {"<i></b>", "i"},
        {"<!DOCTYPE html><html>", "html"},
        {"<?xml version=\"1.0\"?><svg>", "svg"},
        {"a < b and <span>", "span"},
        {"<span", nullptr},
        {"<div></span", nullptr},
    };
    for (const Case &c : cases) {
        const auto innermost = innermostOpenElement(c.text);
        // The name comes back as the page spells it, "DIV" staying in capitals. value_or() turns
        // an unexpected empty result into a readable mismatch.
        if (c.innermost)
            EXPECT_EQ(innermost.value_or("(none)"), c.innermost) << c.text;
        else
            EXPECT_FALSE(innermost) << c.text << " gave " << *innermost;
    }
}

TEST(OpenElements, SlashAfterLessThanCompletesTheEndTag)
{
    const auto done = completeTyped("<ul>\r\n<li>one</li>\r\n<", "/", false);
    ASSERT_TRUE(done);
    // The result starts with the typed character, so it replaces the keystroke and is not added
    // after it. The list item is already closed, which leaves ul.
    EXPECT_EQ(done->text, "/ul>");
    EXPECT_EQ(done->caretBack, 0u);
    EXPECT_FALSE(completeTyped("<ul><li>", "/", false)); // no "<" before the slash
    EXPECT_FALSE(completeTyped("text <", "/", false));   // nothing open
    // The slash does not depend on the flag; here a quoted value, a comment and a script are what
    // hold the completion back.
    EXPECT_FALSE(completeTyped("<p title=\"<", "/", true));
    EXPECT_FALSE(completeTyped("<p><!-- <", "/", true));
    EXPECT_FALSE(completeTyped("<p><script>x = '<", "/", true));
}

TEST(OpenElements, GreaterThanClosesAStartTagWhenAsked)
{
    const auto done = completeTyped("<body><div class=\"a>b\"", ">", true);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->text, "></div>");
    // The caret goes back over "</div>", six characters, and so stands between the two tags. The
    // ">" inside the quotes did not end the tag.
    EXPECT_EQ(done->caretBack, 6u);
    EXPECT_FALSE(completeTyped("<body><div", ">", false));
    EXPECT_FALSE(completeTyped("<br", ">", true));
    EXPECT_FALSE(completeTyped("<div/", ">", true));
    EXPECT_FALSE(completeTyped("<div title=\"a", ">", true));
    EXPECT_FALSE(completeTyped("</div", ">", true));
    EXPECT_FALSE(completeTyped("<!-- <div", ">", true));
    EXPECT_FALSE(completeTyped("<script>if (a <b", ">", true));
    EXPECT_FALSE(completeTyped("a -", ">", true));
}
