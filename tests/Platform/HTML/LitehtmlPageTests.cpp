#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/HTML/LitehtmlPage.h"
#include "Platform/HTML/MarkupBounds.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using platform::HTMLPage;
using platform::LitehtmlPage;
using platform::MarkupBounds;
using platform::URL;

namespace {

const platform::Color kTint = platform::Color::fromRGB(20, 110, 220);

// Serves style sheets from a table, each answered on the next main-queue turn, and counts the
// fetches.
struct SheetServer {
    std::map<std::string, std::string> sheets;
    int fetches = 0;
    HTMLPage::Fetch fetch() {
        return [this](const URL& url, std::function<void(std::optional<std::string>)> done) {
            ++fetches;
            auto found = sheets.find(url.absoluteString());
            std::optional<std::string> text;
            if (found != sheets.end()) text = found->second;
            platform::DispatchQueue::main()->async([done, text] { done(text); });
        };
    }
};

std::shared_ptr<LitehtmlPage> page(const std::string& html, HTMLPage::Fetch fetch = {},
                                   std::function<void()> changed = {}) {
    return LitehtmlPage::pageWithHTML(html, {*URL::parse("http://127.0.0.1:9/site/page.html"),
                                             kTint, std::move(fetch), std::move(changed)});
}

const HTMLPage::Run* runWithText(const std::vector<HTMLPage::Run>& runs, const std::string& text) {
    for (const auto& run : runs)
        if (run.text == text) return &run;
    return nullptr;
}

} // namespace

TEST(LitehtmlPage, HeadingsParagraphsAndLinks) {
    auto shown = page("<html><head><title> About us </title></head><body><h1>Heading</h1>"
                      "<p>Body text and a <a href=\"next/\">link</a>.</p></body></html>");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "About us");
    const double height = shown->heightForWidth(343);
    EXPECT_GT(height, 40);
    const auto runs = shown->runs();
    const auto* heading = runWithText(runs, "Heading");
    const auto* body = runWithText(runs, "Body");
    const auto* link = runWithText(runs, "link");
    ASSERT_TRUE(heading && body && link);
    EXPECT_GT(heading->font.pointSize, body->font.pointSize);
    EXPECT_EQ(heading->font.weight, platform::FontWeight::Bold);
    EXPECT_LT(heading->frame.maxY(), body->frame.minY());
    EXPECT_EQ(link->color.hexString(), kTint.hexString());
    EXPECT_EQ(body->color.hexString(), "#000000");
    const auto target = shown->linkAtPoint({link->frame.midX(), link->frame.midY()});
    ASSERT_TRUE(target);
    EXPECT_EQ(target->absoluteString(), "http://127.0.0.1:9/site/next/");
    EXPECT_FALSE(shown->linkAtPoint({body->frame.midX(), body->frame.midY()}));
}
