/*
 * Feeds HTML snippets to the converter and checks the resulting text, its bold, italic and link
 * attributes, and the inputs it refuses. A refusal is an empty optional, which the tests keep
 * apart from a successful conversion to empty text. The last tests use very deep, very long or
 * fast-growing input to show that the work stays bounded.
 */
#include "Platform/UI/HTMLConverter.h"

#include <gtest/gtest.h>

#include <string>

using platform::AttributedString;
using platform::HTMLConverter;
using platform::TextRange;

namespace {

// Gives a refusal its own visible text, so a table row that expects an empty string cannot pass by
// being refused.
std::string plain(std::string_view html) {
    const auto converted = HTMLConverter::attributedStringWithHTMLString(html);
    return converted ? converted->string() : "<nothing>";
}

TEST(HTMLConverter, ConvertsMarkupToText) {
    struct Case {
        const char* html;
        const char* text;
    };
    // Closing several blocks together gives one line break, while an explicit break after a
    // paragraph adds an empty line. Each nested list level indents by four spaces, and an open
    // item ends at the next one. Unknown entities and those without a semicolon stay as written,
    // and a tag that is never finished stays as text, but an unclosed script swallows the rest.
    const Case cases[] = {
        {"<p>Hello <b>bold</b> and <i>it</i></p><p>Second</p>", "Hello bold and it\nSecond"},
        {"  a\n\n  b  <br>  c  ", "a b\nc"},
        {"<P>A</P><BR>B", "A\n\nB"},
        {"<div>one<div>two</div></div>three", "one\ntwo\nthree"},
        {"<ul><li>One</li><li>Two<ol><li>A<li>B</ol></ul>after",
         "\u2022 One\n\u2022 Two\n    1. A\n    2. B\nafter"},
        {"Caf&eacute; &amp; &lt;tag&gt; &#8364;5 &#x1F600; &unknown; &#0; &amp",
         "Caf\u00e9 & <tag> \u20ac5 \U0001F600 &unknown; \uFFFD &amp"},
        {"a&nbsp;&nbsp;b", "a\u00a0\u00a0b"},
        {"<style>p{color:red}</style><script>alert('<b>')</script>Text<TITLE>T</TITLE>", "Text"},
        {"<Script>a</sCRIPT >b<STYLE>c</Style>d", "bd"},
        {"&&&&;&amp;&", "&&&&;&&"},
        {"<!DOCTYPE html><!-- hidden <b> -->shown<?xml x?>", "shown"},
        {"x</b></i>y", "xy"},
        {"a < b and <b unclosed", "a < b and <b unclosed"},
        {"<a href=\"x>broken", "<a href=\"x>broken"},
        {"<script>never closed", ""},
        {"<img src=x><hr/>line", "line"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plain(c.html), c.text) << c.html;
}

TEST(HTMLConverter, MarksBoldItalicAndLinks) {
    const auto text = HTMLConverter::attributedStringWithHTMLString(
        "<b>x<i>y</i></b>z <a href=\" https://example.com/a?b=1&amp;c=2 \">here</a>"
        " <a href='/relative'>there</a> <strong>unclosed");
    ASSERT_TRUE(text);
    // The indices below rest on this text: x is 0, y is 1, z is 2, "here" covers 4 to 7 and
    // "unclosed" starts at 15.
    ASSERT_EQ(text->string(), "xyz here there unclosed");
    EXPECT_EQ(text->attributesAtIndex(0).bold, true);
    // An attribute that was not set is absent, not false.
    EXPECT_EQ(text->attributesAtIndex(0).italic, std::nullopt);
    EXPECT_EQ(text->attributesAtIndex(1).bold, true);
    EXPECT_EQ(text->attributesAtIndex(1).italic, true);
    EXPECT_EQ(text->attributesAtIndex(2).bold, std::nullopt);
    EXPECT_EQ(text->attributesAtIndex(2).font->pointSize, HTMLConverter::kFontSize);
    const auto links = text->links();
    // Only the absolute address becomes a link. The relative one keeps just its text.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, (TextRange{4, 4}));
    // The spaces around the address are trimmed and the entity in it is decoded.
    EXPECT_EQ(links[0].second.absoluteString(), "https://example.com/a?b=1&c=2");
    EXPECT_EQ(text->attributesAtIndex(15).bold, true);
}

TEST(HTMLConverter, RefusesWhatItCannotReadAndStaysBounded) {
    // A lone E9 byte is not valid UTF-8, so there is no result at all.
    EXPECT_FALSE(HTMLConverter::attributedStringWithHTMLString("caf\xE9"));
    EXPECT_FALSE(HTMLConverter::attributedStringWithHTMLString(
        std::string(HTMLConverter::kMaximumLength + 1, 'a')));

    std::string deep;
    // Leaves 20000 tags open at once. The text and its bold attribute still have to come through.
    for (int i = 0; i < 10000; ++i)
        deep += "<b><i>";
    deep += "deep";
    const auto text = HTMLConverter::attributedStringWithHTMLString(deep);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "deep");
    EXPECT_EQ(text->attributesAtIndex(0).bold, true);
}

TEST(HTMLConverter, KeepsEveryRunOfALongAlternatingText) {
    std::string html;
    for (int i = 0; i < 20000; ++i)
        html += "<b>x</b>y";
    const auto text = HTMLConverter::attributedStringWithHTMLString(html);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->length(), 40000u);
    // Each character differs from its neighbours in boldness, so no two runs can merge. Even
    // positions are bold and odd ones are not.
    ASSERT_EQ(text->runs().size(), 40000u);
    EXPECT_EQ(text->runs()[39998].range, (TextRange{39998, 1}));
    EXPECT_EQ(text->runs()[39998].attributes.bold, true);
    EXPECT_EQ(text->runs()[39999].attributes.bold, std::nullopt);
}

TEST(HTMLConverter, RefusesInputWhoseTextWouldOutgrowTheLimit) {
    // Every item of a list nested 63 deep is indented by 248 spaces: a few bytes of input each.
    auto nested = [](int levels, int items) {
        std::string html;
        for (int i = 0; i < levels; ++i)
            html += "<ol>";
        for (int i = 0; i < items; ++i)
            html += "<li>";
        return html;
    };
    const std::string deep = nested(63, 20000);
    // 63 list tags and 20000 items of 4 bytes each make 80252 bytes, so the input itself is short
    // enough. The indentation alone would come to 20000 * 248 = 4960000 characters, and that is
    // what gets it refused.
    ASSERT_LT(deep.size(), HTMLConverter::kMaximumLength);
    EXPECT_FALSE(HTMLConverter::attributedStringWithHTMLString(deep));
    // The same number of items at one level is accepted, so the refusal above is due to the
    // indentation and not to the item count.
    const auto shallow = HTMLConverter::attributedStringWithHTMLString(nested(1, 20000));
    ASSERT_TRUE(shallow);
    EXPECT_TRUE(shallow->string().ends_with("20000."));
}

} // namespace
