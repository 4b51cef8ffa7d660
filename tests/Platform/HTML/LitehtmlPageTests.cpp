/*
 * Drives LitehtmlPage from markup to laid-out text runs and checks the position, font, colour and
 * link of what it shows. A page is built from its HTML at once, asks for linked sheets through the
 * Fetch function it was given and calls the changed callback when late content has been taken in,
 * so the tests run the main loop until that callback or the end of loading. Runs are read after
 * heightForWidth has laid the page out. Other tests press the limits: import chains, number and
 * size of sheets, nesting depth and node count.
 */
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/HTML/LitehtmlPage.h"
#include "Platform/HTML/MarkupBounds.h"
#include "Platform/UI/ImageCodec.h"
#include "tests/support/LoopbackServer.h"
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
    // The returned function keeps a plain pointer to this server, so the server must outlive the
    // page's fetches. A request counts even when the table has no such sheet; it is then answered
    // with nullopt.
    HTMLPage::Fetch fetch() {
        return [this](const URL& url, std::function<void(std::optional<std::string>)> done) {
            ++fetches;
            auto found = sheets.find(url.absoluteString());
            std::optional<std::string> text;
            if (found != sheets.end()) text = found->second;
            // Answering from the queue and not from within the call lets the page be built and
            // returned before its sheets arrive, as over a network.
            platform::DispatchQueue::main()->async([done, text] { done(text); });
        };
    }
};

// Builds a page whose relative links resolve against /site/ and whose links take the colour kTint.
// The result is null when the markup is refused.
std::shared_ptr<LitehtmlPage> page(const std::string& html, HTMLPage::Fetch fetch = {},
                                   std::function<void()> changed = {}) {
    return LitehtmlPage::pageWithHTML(html, {*URL::parse("http://127.0.0.1:9/site/page.html"),
                                             kTint, std::move(fetch), std::move(changed)});
}

// Finds the first run whose whole text equals the given one, or null. The pointer goes into the
// caller's vector and is good only while that vector lives unchanged.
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
    // Runs are split at words: "Body" is a run of its own, though the paragraph goes on with "text
    // and a".
    const auto* body = runWithText(runs, "Body");
    const auto* link = runWithText(runs, "link");
    ASSERT_TRUE(heading && body && link);
    EXPECT_GT(heading->font.pointSize, body->font.pointSize);
    EXPECT_EQ(heading->font.weight, platform::FontWeight::Bold);
    EXPECT_LT(heading->frame.maxY(), body->frame.minY());
    EXPECT_EQ(link->color.hexString(), kTint.hexString());
    EXPECT_EQ(body->color.hexString(), "#000000");
    // The middle of a run's frame is a point well inside it. The link's "next/" replaces page.html
    // in the base address, which gives /site/next/.
    const auto target = shown->linkAtPoint({link->frame.midX(), link->frame.midY()});
    ASSERT_TRUE(target);
    EXPECT_EQ(target->absoluteString(), "http://127.0.0.1:9/site/next/");
    EXPECT_FALSE(shown->linkAtPoint({body->frame.midX(), body->frame.midY()}));
}

// Linked sheets are fetched and the page is built again with them; imports chain within bounds,
// and a sheet that imports itself, directly or round about, is taken once.
TEST(LitehtmlPage, LinkedAndImportedStyleSheets) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> sheets;
        // Counts the linked sheet as well as its imports: in the long chain a, b, c and d make 4,
        // so e, f and g must stay unfetched.
        int maximumFetches;
    };
    const std::string base = "http://127.0.0.1:9/site/";
    const Case cases[] = {
        {"a sheet that colours the heading", {{base + "a.css", "h1 { color: #ff0000; }"}}, 1},
        {"a sheet that imports itself",
         {{base + "a.css", "@import url(a.css); h1 { color: #ff0000; }"}},
         1},
        {"two sheets that import each other",
         {{base + "a.css", "@import url(b.css); h1 { color: #ff0000; }"},
          {base + "b.css", "@import url(a.css); p { color: #00ff00; }"}},
         2},
        {"a chain longer than the bound",
         {{base + "a.css", "@import url(b.css); h1 { color: #ff0000; }"},
          {base + "b.css", "@import url(c.css);"},
          {base + "c.css", "@import url(d.css);"},
          {base + "d.css", "@import url(e.css);"},
          {base + "e.css", "@import url(f.css);"},
          {base + "f.css", "@import url(g.css);"}},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetServer server{c.sheets};
        int changes = 0;
        auto shown = page("<html><head><link rel=\"stylesheet\" href=\"a.css\"></head>"
                          "<body><h1>Heading</h1><p>Text</p></body></html>",
                          server.fetch(), [&] { ++changes; });
        ASSERT_TRUE(shown);
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return changes > 0; }))
            << "the sheet never arrived; fetches " << server.fetches;
        // Drained so that fetches still waiting after the first change are counted too.
        ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
        EXPECT_LE(server.fetches, c.maximumFetches);
        shown->heightForWidth(343);
        const auto runs = shown->runs();
        const auto* heading = runWithText(runs, "Heading");
        ASSERT_TRUE(heading);
        // The rule stands in a.css itself, so the heading is red however many of the imports were
        // dropped.
        EXPECT_EQ(heading->color.hexString(), "#FF0000");
    }
}

// A page of many sheets fetches no more than the bound, and a sheet past its size is left out.
TEST(LitehtmlPage, StyleSheetsWithinBounds) {
    SheetServer server;
    std::string links;
    for (int index = 0; index < 40; ++index) {
        const std::string name = "s" + std::to_string(index) + ".css";
        server.sheets["http://127.0.0.1:9/site/" + name] = "p { margin: 1px; }";
        links += "<link rel=\"stylesheet\" href=\"" + name + "\">";
    }
    // The rule comes first and 307,200 spaces follow, so applying the sheet, even cut short, would
    // turn the heading red. Black shows that it was left out whole.
    server.sheets["http://127.0.0.1:9/site/s0.css"] =
        "h1 { color: #ff0000; }" + std::string(300 * 1024, ' ');
    int changes = 0;
    auto shown = page("<html><head>" + links + "</head><body><h1>Heading</h1></body></html>",
                      server.fetch(), [&] { ++changes; });
    ASSERT_TRUE(shown);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return changes > 0; }));
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_LE(server.fetches, 16);
    shown->heightForWidth(343);
    const auto runs = shown->runs();
    const auto* heading = runWithText(runs, "Heading");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->color.hexString(), "#000000");
}

// Markup past what the engine can take safely: deep nesting loses its deepest tags and keeps its
// text; too many elements and words are refused, so the page shows as text.
TEST(MarkupBounds, DepthAndSize) {
    std::string deep;
    for (int level = 0; level < 10000; ++level)
        deep += "<div>";
    deep += "deepest";
    for (int level = 0; level < 10000; ++level)
        deep += "</div>";
    const auto bounded = MarkupBounds::bounded(deep);
    ASSERT_TRUE(bounded);
    EXPECT_NE(bounded->find("deepest"), std::string::npos);
    // Closing tags do not contain the searched text, so this counts opening tags alone: 10000 went
    // in and kMaximumDepth must be left.
    size_t opened = 0;
    for (size_t at = bounded->find("<div>"); at != std::string::npos;
         at = bounded->find("<div>", at + 1))
        ++opened;
    EXPECT_EQ(opened, MarkupBounds::kMaximumDepth);
    auto shown = page(deep);
    ASSERT_TRUE(shown);
    EXPECT_GT(shown->heightForWidth(343), 0);

    std::string words;
    // The comparison includes the bound, so this makes kMaximumNodes + 1 words, too many even
    // before the paragraph element is counted.
    for (size_t word = 0; word <= MarkupBounds::kMaximumNodes; ++word)
        words += "word ";
    EXPECT_FALSE(MarkupBounds::bounded("<p>" + words + "</p>"));
    EXPECT_FALSE(page("<p>" + words + "</p>"));

    // Script and style text are no elements: a script's "<div>" opens nothing.
    const auto script = MarkupBounds::bounded("<script>if (a <div> b) {}</script><p>after</p>");
    ASSERT_TRUE(script);
    EXPECT_EQ(*script, "<script>if (a <div> b) {}</script><p>after</p>");
}

// A picture comes through the image loader and takes its room once it arrives.
TEST(LitehtmlPage, PicturesComeThroughTheImageLoader) {
    qvtest::LoopbackServer site;
    // Four bytes a pixel: 120 * 200 * 4 = 96,000 bytes.
    const platform::ImageCodec::Bitmap bitmap{120, 200, std::vector<uint8_t>(120 * 200 * 4, 0x80)};
    site.route("GET", "/picture.png", 200, platform::ImageCodec::encodePNG(bitmap).value_or(""),
               "image/png");
    int changes = 0;
    auto shown =
        LitehtmlPage::pageWithHTML("<p>Before</p><img src=\"picture.png\"><p>After</p>",
                                   {*URL::parse(site.baseURL()), kTint, {}, [&] { ++changes; }});
    ASSERT_TRUE(shown);
    // Measured before the main loop runs, while the picture takes no room yet.
    const double before = shown->heightForWidth(343);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !shown->isLoading(); }))
        << "the picture never arrived";
    EXPECT_EQ(changes, 1);
    // At 120 pixels the picture is narrower than the page and keeps its size, so the page must
    // grow by about its height of 200.
    EXPECT_NEAR(shown->heightForWidth(343) - before, 200, 20);
}
