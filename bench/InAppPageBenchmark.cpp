/*
 * Times drawing a loaded web page and laying out an article again at a changed width. The two
 * frame benchmarks build a screen that feeds a fixed body to a web view through a page source,
 * turns the main run loop until the page has loaded, and draws one frame before timing starts. The
 * layout benchmark skips window and web view and asks a page object for its height directly. The
 * page source and the page opener are process-wide, so the screen clears them when it goes.
 */
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/HTML/LitehtmlPage.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/WebViewPageSource.h"
#include "Platform/UI/Window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Answers every page with the same body on the next turn.
class FixedPageSource final : public platform::WebViewPageSource {
public:
    explicit FixedPageSource(std::string body) : body_(std::move(body)) {}
    void loadRequest(const platform::WebViewRequest&, Completion completion) override {
        // The block holds its own copy of the body and the completion, so it doesn't need this
        // source to be alive when it runs.
        platform::DispatchQueue::main()->async(
            [body = body_, completion] { completion(body, std::nullopt); });
    }

private:
    std::string body_;
};

// A web view filling a window, showing the page.
struct PageScreen {
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<platform::WebView> web = std::make_shared<platform::WebView>();

    explicit PageScreen(std::string body) {
        platform::LitehtmlPage::install();
        // The source has to be in place before loadRequest below, which gets its body from it.
        platform::WebView::setPageSource(std::make_shared<FixedPageSource>(std::move(body)));
        web->setFrame(window->bounds());
        window->addSubview(web);
        window->makeKeyAndVisible();
        web->loadRequest({*platform::URL::parse("http://127.0.0.1:9/page"), {}});
        // The answer is queued on the main queue, so it can't arrive until the loop turns here;
        // the wait ends after 60 seconds at the latest.
        platform::RunLoop::main().runUntil([&] { return web->url().has_value(); }, 60);
        platform::ScreenRenderer::renderScreen();
    }
    ~PageScreen() {
        window->setHidden(true);
        platform::WebView::setPageSource(nullptr);
        platform::HTMLPage::setOpener(nullptr);
    }
};

std::string longText() {
    std::string text;
    // Whole lines are appended, so the text ends at 4 MiB (4,194,304 bytes) or less than one line
    // beyond it.
    while (text.size() < (4 << 20))
        text += "A long line of plain text that goes on and on without any markup at all.\n";
    return text;
}

std::string articleMarkup(int paragraphs) {
    std::string html = "<html><head><title>An article</title></head><body><h1>A heading</h1>";
    for (int paragraph = 0; paragraph < paragraphs; ++paragraph)
        html += "<p>Allocators are reviewing their <a href=\"/more\">real estate exposure</a> as "
                "emerging markets shape <b>new mandates</b> and <i>searches</i>.</p>";
    return html + "</body></html>";
}

// A frame of a 4 MB text page once it is laid out: it is not laid out again.
void BM_InAppPageFrameOfLongText(benchmark::State& state) {
    PageScreen screen(longText());
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ScreenRenderer::renderScreen());
}
BENCHMARK(BM_InAppPageFrameOfLongText)->Unit(benchmark::kMillisecond);

// A frame of an article drawn by the engine.
void BM_InAppPageFrameOfAnArticle(benchmark::State& state) {
    PageScreen screen(articleMarkup(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ScreenRenderer::renderScreen());
}
BENCHMARK(BM_InAppPageFrameOfAnArticle)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

// Laying an article out as the width changes, as a rotation would.
void BM_InAppPageLayoutAtANewWidth(benchmark::State& state) {
    // Made once outside the timed loop, so parsing the markup is not part of the figure.
    auto page = platform::LitehtmlPage::pageWithHTML(
        articleMarkup(static_cast<int>(state.range(0))),
        {*platform::URL::parse("http://127.0.0.1:9/page"), platform::Color::blueColor(), {}, {}});
    double width = 320;
    for (auto _ : state) {
        // The width goes 375, 320, 375 and so on, so no pass asks for the width of the pass
        // before, whose height could simply be reused.
        width = width == 320 ? 375 : 320;
        benchmark::DoNotOptimize(page->heightForWidth(width));
    }
}
BENCHMARK(BM_InAppPageLayoutAtANewWidth)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
