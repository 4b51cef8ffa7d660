/*
 * Checks how request paths are built from templates in which %@ marks a value. Good values come
 * back percent-encoded in place; a value that would change the structure of the path, or a wrong
 * number of values, gives an error and an empty path.
 */
#include "Classes/Core/Requests/QVRequestPath.h"

#include <gtest/gtest.h>

namespace {

TEST(QVRequestPath, FillsPlaceholdersWithEncodedValues) {
    struct Case {
        std::string pathTemplate;
        std::vector<std::string> values;
        std::string expected;
    };
    // A percent sign is encoded as well, so "%2F" becomes "%252F" and is not read as a slash.
    // Encoding goes byte by byte: the two UTF-8 bytes C3 BC give %C3%BC. After the question mark
    // the rules are looser: a slash is encoded and an empty value is allowed.
    for (const auto& c : std::vector<Case>{
             {"news/%@/", {"abc-1"}, "news/abc-1/"},
             {"countries", {}, "countries"},
             {"data/%@/shareinfo/", {"a b?c#d"}, "data/a%20b%3Fc%23d/shareinfo/"},
             {"news/%@/", {"%2F"}, "news/%252F/"},
             {"news/%@/", {"\xC3\xBC"}, "news/%C3%BC/"},
             {"news/%@/", {"..."}, "news/.../"},
             {"settings/%@/?value=%@", {"LS-SOUND", "1"}, "settings/LS-SOUND/?value=1"},
             {"settings/%@/?value=%@",
              {"CODE", "a&b=c d/e"},
              "settings/CODE/?value=a%26b%3Dc%20d%2Fe"},
             {"settings/%@/?value=%@", {"CODE", ""}, "settings/CODE/?value="},
             {"notifications/count/?filter=LIST", {}, "notifications/count/?filter=LIST"},
         }) {
        auto result = QVRequestPath::format(c.pathTemplate, c.values);
        EXPECT_FALSE(result.error) << c.pathTemplate;
        EXPECT_EQ(result.path, c.expected) << c.pathTemplate;
    }
}

TEST(QVRequestPath, RefusesValuesThatLeaveTheirSegment) {
    struct Case {
        std::string pathTemplate;
        std::vector<std::string> values;
    };
    // Empty values, "." and ".." and anything with a slash are refused inside a path, whereas
    // "..." above is an ordinary name. Too few and too many values fail alike.
    for (const auto& c : std::vector<Case>{
             {"news/%@/", {""}},
             {"news/%@/", {"."}},
             {"news/%@/", {".."}},
             {"news/%@/", {"a/b"}},
             {"news/%@/", {"../admin"}},
             {"settings/%@/?value=%@", {"..", "1"}},
             {"news/%@/", {}},
             {"news/", {"extra"}},
             {"settings/%@/?value=%@", {"CODE"}},
         }) {
        auto result = QVRequestPath::format(c.pathTemplate, c.values);
        ASSERT_TRUE(result.error) << c.pathTemplate << " " << c.values.size();
        EXPECT_TRUE(result.error->is(kQVRequestErrorDomain, kQVRequestInvalidPathComponentError));
        EXPECT_FALSE(result.error->localizedDescription().empty());
        // No half-filled path comes back with the error.
        EXPECT_TRUE(result.path.empty());
    }
}

} // namespace
