#include "Classes/Presentation/Categories/VideoPlayerViewController+QVAdditions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(VideoPlayerAdditions, TakesTheVideoIdentifierOutOfEveryFormOfLink) {
    const struct {
        const char* link;
        std::optional<std::string> identifier;
    } cases[] = {
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ", "dQw4w9WgXcQ"},
        {"https://www.youtube.com/watch?feature=share&v=dQw4w9WgXcQ", "dQw4w9WgXcQ"},
        {"https://youtu.be/dQw4w9WgXcQ?t=10", "dQw4w9WgXcQ"},
        {"https://www.youtube.com/embed/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
        {"https://www.youtube.com/shorts/abc_DEF-123", "abc_DEF-123"},
        {"https://www.youtube.com/", std::nullopt},
        {"https://example.invalid/watch?x=dQw4w9WgXcQ", std::nullopt},
    };
    for (const auto& c : cases) {
        auto url = platform::URL::parse(c.link);
        ASSERT_TRUE(url) << c.link;
        EXPECT_EQ(QVAdditions::videoIdentifierFromURL(*url), c.identifier) << c.link;
    }
}
