/*
 * Checks how a video identifier is cut out of a link. Each link in one table goes through both the
 * bare lookup and the player built from the same URL, so the two must agree, down to the empty
 * result.
 */
#include "Classes/Presentation/Categories/VideoPlayerViewController+QVAdditions.h"
#include "Platform/SDK/VideoPlayerViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qvtest {
namespace {

TEST(VideoPlayerAdditions, TheIdentifierFollowsTheFirstMarkerInTheLink) {
    struct Case {
        const char* url;
        std::optional<std::string> identifier;
    };
    // In the example.com row the "v/" that ends "dev/" comes before "v=", so the identifier is
    // "page" and not "later". A marker with nothing after it, as in the bare embed link, gives no
    // identifier.
    const std::vector<Case> cases = {
        {"https://www.youtube.com/watch?v=abc-1_2&t=5", "abc-1_2"},
        {"https://www.youtube.com/watch?feature=share&v=xyz", "xyz"},
        {"https://www.youtube.com/embed/xyz", "xyz"},
        {"https://www.youtube.com/embed/xyz?autoplay=1", "xyz"},
        {"https://youtu.be/xyz", "xyz"},
        {"https://youtu.be/xyz?t=10", "xyz"},
        {"https://www.youtube.com/V/Upper9", "Upper9"},
        {"https://www.youtube.com/v/lower9", "lower9"},
        {"https://example.com/dev/page?v=later", "page"},
        {"https://www.youtube.com/", std::nullopt},
        {"https://www.youtube.com/watch?list=abc", std::nullopt},
        {"https://www.youtube.com/embed/", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto url = platform::URL::parse(c.url);
        ASSERT_TRUE(url);
        EXPECT_EQ(QVAdditions::identifierWithURL(*url), c.identifier);
        EXPECT_EQ(QVAdditions::initWithVideoURL(*url)->videoIdentifier(), c.identifier);
    }
}

} // namespace
} // namespace qvtest
