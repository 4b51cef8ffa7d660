/*
 * Checks that HTML import keeps the visible text, drops tags and script content, and gives nothing
 * for bytes that are not valid UTF-8.
 */
#include "Classes/Presentation/Categories/NSAttributedString+Additions.h"

#include <gtest/gtest.h>

TEST(AttributedStringAdditions, ImportsHTMLOrGivesNothing) {
    auto text = AttributedStringAdditions::attributedStringWithHTMLString(
        "<p>Hello <b>there</b></p><script>alert(1)</script>");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "Hello there");
    EXPECT_FALSE(AttributedStringAdditions::attributedStringWithHTMLString("\xff\xfe"));
}
