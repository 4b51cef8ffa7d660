/*
 * Drives a web view through its navigations and checks the exact sequence of delegate callbacks.
 * Each navigation first asks the delegate for a decision, then starts, then finishes or fails, and
 * the journal delegate turns each step into a line of text. The callbacks arrive through the main
 * run loop, so a test acts, waits with settle for a number of lines and then compares. Without a
 * page source the test ends a load itself with finishLoad or failLoad; with one installed,
 * answering the stored completion ends it. The page source and the PDF opener are static settings,
 * so tests that set them clear them again at the end.
 */
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/URLError.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/PDFDocument.h"
#include "Platform/UI/PDFPagesView.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/WebViewNavigation.h"
#include "Platform/UI/WebViewPageSource.h"
#include "Platform/UI/WebViewUIDelegate.h"
#include "Platform/UI/Window.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::URL;
using platform::WebView;
using platform::WebViewNavigation;
using platform::WebViewNavigationAction;
using platform::WebViewNavigationActionPolicy;
using platform::WebViewNavigationDelegate;
using platform::WebViewNavigationType;
using platform::WebViewPageSource;
using platform::WebViewRequest;
using platform::WebViewUIDelegate;

namespace {

// The parse result is dereferenced unchecked, so pass only literals that are known to parse.
URL url(const char* text) {
    return *URL::parse(text);
}

// Writes each callback as a line; cancels link taps to "blocked" hosts; can hold decisions back.
class JournalDelegate : public WebViewNavigationDelegate, public WebViewUIDelegate {
public:
    // A line reads "decide", the navigation type as a number, then the URL. The tests below show
    // -1 for loads started by the app, 0 for link taps and 2 for going back. An action without a
    // target frame gets " new-window" appended.
    void webViewDecidePolicyForNavigationActionDecisionHandler(
        const std::shared_ptr<WebView>&, const WebViewNavigationAction& action,
        const DecisionHandler& decisionHandler) override {
        lastAction = action;
        journal.push_back("decide " + std::to_string(static_cast<int>(action.navigationType)) +
                          " " + action.request.url.absoluteString() +
                          (action.targetFrame ? "" : " new-window"));
        // The host alone decides, compared as a whole; the navigation type plays no part.
        const auto policy = action.request.url.host() == "blocked.example"
                                ? WebViewNavigationActionPolicy::Cancel
                                : WebViewNavigationActionPolicy::Allow;
        // The held closure copies the handler and the policy, so it can run after this callback
        // has returned and gives the same answer it would have given at once.
        if (holdDecisions)
            held.push_back([decisionHandler, policy] { decisionHandler(policy); });
        else
            decisionHandler(policy);
    }
    void webViewDidStartProvisionalNavigation(
        const std::shared_ptr<WebView>&,
        const std::shared_ptr<WebViewNavigation>& navigation) override {
        journal.push_back("start " + navigation->request().url.absoluteString());
    }
    void webViewDidFinishNavigation(const std::shared_ptr<WebView>&,
                                    const std::shared_ptr<WebViewNavigation>& navigation) override {
        journal.push_back("finish " + navigation->request().url.absoluteString());
    }
    void webViewDidFailProvisionalNavigationWithError(
        const std::shared_ptr<WebView>&, const std::shared_ptr<WebViewNavigation>& navigation,
        const QVError& error) override {
        journal.push_back("fail " + navigation->request().url.absoluteString() + " " +
                          std::to_string(error.code));
    }
    // Loads the link in the web view that asked and returns null, so no second web view is made.
    // That load is a navigation of its own and brings a second "decide" line, now with type -1.
    std::shared_ptr<WebView> webViewCreateWebViewWithConfigurationForNavigationActionWindowFeatures(
        const std::shared_ptr<WebView>& webView, const WebViewNavigationAction& action) override {
        journal.push_back("new window");
        webView->loadRequest(action.request);
        return nullptr;
    }

    std::vector<std::string> journal;
    // A copy of the latest action, for checks on what the journal lines leave out, such as headers
    // and the target frame.
    std::optional<WebViewNavigationAction> lastAction;
    bool holdDecisions = false;
    // Decisions kept back while holdDecisions is set, oldest first. Running one does not remove
    // it, so a test clears the list before holding the next.
    std::vector<std::function<void()>> held;
};

// GoogleTest builds a new fixture for each test, so each one starts with a fresh web view and an
// empty journal. A single object serves as navigation and UI delegate, which puts the callbacks of
// both roles in one order.
class WebViewTest : public testing::Test {
protected:
    WebViewTest() {
        webView->setNavigationDelegate(delegate);
        webView->setUIDelegate(delegate);
    }

    // Runs the main queue until the journal has `count` lines.
    void settle(size_t count) {
        // The count is the journal's total length since it was last cleared, not the number of new
        // lines, which is why the numbers grow through a test. On a timeout the assertion leaves
        // only this helper and the test goes on.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return delegate->journal.size() >= count; }))
            << delegate->journal.size() << " callbacks";
        // Runs what is still queued, so that a surplus callback lands in the journal and breaks
        // the exact comparison that follows.
        platform::RunLoop::main().runPending();
    }

    std::shared_ptr<WebView> webView = std::make_shared<WebView>();
    std::shared_ptr<JournalDelegate> delegate = std::make_shared<JournalDelegate>();
};

TEST_F(WebViewTest, AsksBeforeEveryNavigationAndRecordsTheFinishedPages) {
    webView->loadRequest({url("https://example.com/a"), {{"Authorization", "Token t"}}});
    // loadRequest returns before the delegate is asked; the first callback needs a turn of the
    // main loop.
    EXPECT_TRUE(delegate->journal.empty());
    settle(2);
    EXPECT_EQ(delegate->journal, (std::vector<std::string>{"decide -1 https://example.com/a",
                                                           "start https://example.com/a"}));
    ASSERT_TRUE(delegate->lastAction);
    EXPECT_EQ(delegate->lastAction->request.headers.at("Authorization"), "Token t");
    EXPECT_TRUE(delegate->lastAction->targetFrame->mainFrame);
    EXPECT_TRUE(webView->isLoading());
    // The URL belongs to the finished page, so it stays unset while the first load is under way.
    EXPECT_FALSE(webView->url());

    EXPECT_TRUE(webView->finishLoad("Page A"));
    EXPECT_FALSE(webView->isLoading());
    EXPECT_EQ(webView->url(), url("https://example.com/a"));
    EXPECT_EQ(webView->title(), "Page A");
    EXPECT_FALSE(webView->canGoBack());
    EXPECT_EQ(webView->loads().size(), 1u);

    // A cancelled link leaves the page as it was.
    delegate->journal.clear();
    webView->simulateLinkTap(url("https://blocked.example/x"));
    settle(1);
    EXPECT_EQ(delegate->journal, std::vector<std::string>{"decide 0 https://blocked.example/x"});
    EXPECT_FALSE(webView->isLoading());
    // With no load under way there is nothing to finish, and finishLoad reports that by returning
    // false.
    EXPECT_FALSE(webView->finishLoad());

    // An allowed link, then back and forward through the list.
    delegate->journal.clear();
    webView->simulateLinkTap(url("https://example.com/b"));
    settle(2);
    webView->finishLoad("Page B");
    EXPECT_TRUE(webView->canGoBack());
    EXPECT_EQ(webView->backForwardList().backList().front().title, "Page A");
    webView->goBack();
    // The count is a minimum. Page B's finish is the third line and the step back adds its
    // decision and start, five in all; the last finishLoad makes it six.
    settle(4);
    webView->finishLoad();
    EXPECT_EQ(
        delegate->journal,
        (std::vector<std::string>{"decide 0 https://example.com/b", "start https://example.com/b",
                                  "finish https://example.com/b", "decide 2 https://example.com/a",
                                  "start https://example.com/a", "finish https://example.com/a"}));
    // The finishLoad before gave no title, so this one comes from the list entry recorded when
    // page A first finished.
    EXPECT_EQ(webView->title(), "Page A");
    EXPECT_FALSE(webView->canGoBack());
    EXPECT_TRUE(webView->canGoForward());
    // Page A is the first entry, so there is no navigation to return.
    EXPECT_EQ(webView->goBack(), nullptr);
}

TEST_F(WebViewTest, ANewLoadOrStopCancelsTheOneUnderWay) {
    webView->loadRequest({url("https://example.com/slow"), {}});
    settle(2);
    webView->loadRequest({url("https://example.com/next"), {}});
    // Two lines from the first load and three from the second. The old load fails with -999, the
    // cancelled code, only after the new one has been allowed, so a refused navigation would not
    // interrupt it.
    settle(5);
    EXPECT_EQ(delegate->journal, (std::vector<std::string>{"decide -1 https://example.com/slow",
                                                           "start https://example.com/slow",
                                                           "decide -1 https://example.com/next",
                                                           "fail https://example.com/slow -999",
                                                           "start https://example.com/next"}));

    // Stopping fails the load under way; an HTML string then finishes by itself.
    delegate->journal.clear();
    webView->stopLoading();
    webView->loadHTMLStringBaseURL("", std::nullopt);
    // One line for the stopped load and three for the HTML string, which has nothing to fetch and
    // so needs no finishLoad. Without a base URL it is reported as about:blank.
    settle(4);
    EXPECT_EQ(delegate->journal, (std::vector<std::string>{
                                     "fail https://example.com/next -999", "decide -1 about:blank",
                                     "start about:blank", "finish about:blank"}));
    EXPECT_EQ(webView->url(), url("about:blank"));
    EXPECT_EQ(webView->loads().back().htmlString, "");

    // A load failing on its own reports its error.
    delegate->journal.clear();
    webView->reload();
    settle(2);
    // The error's code reaches the delegate unchanged: kURLErrorTimedOut is -1001.
    webView->failLoad(platform::URLError::withCode(platform::kURLErrorTimedOut));
    EXPECT_EQ(delegate->journal.back(), "fail about:blank -1001");
}

TEST_F(WebViewTest, DecisionsMayComeLaterAndNewWindowLinksGoToTheUIDelegate) {
    webView->loadHTMLStringBaseURL("<p>Hi</p>", url("https://example.com/"));
    settle(3);
    delegate->journal.clear();

    delegate->holdDecisions = true;
    // The second argument makes this a link that opens a new window, so the action arrives without
    // a target frame.
    webView->simulateLinkTap(url("https://example.com/terms"), true);
    settle(1);
    EXPECT_EQ(delegate->journal,
              std::vector<std::string>{"decide 0 https://example.com/terms new-window"});
    // Has to be switched off before the held decision runs. Allowing it makes the delegate start a
    // load of its own, and that load's decision would otherwise be held too and never reach
    // "start".
    delegate->holdDecisions = false;
    delegate->held.front()();
    // The held decision is line one; "new window" and the two lines of the delegate's own load
    // follow. The UI delegate is asked only once the action has been allowed.
    settle(4);
    EXPECT_EQ(delegate->journal,
              (std::vector<std::string>{"decide 0 https://example.com/terms new-window",
                                        "new window", "decide -1 https://example.com/terms",
                                        "start https://example.com/terms"}));

    // A decision arriving after stopLoading is dropped.
    webView->finishLoad();
    delegate->journal.clear();
    delegate->holdDecisions = true;
    // Drops the decision already used, so front() below is the one for the late link. The
    // finishLoad before matters too: with the terms page still loading, stopLoading would add a
    // "fail" line.
    delegate->held.clear();
    webView->simulateLinkTap(url("https://example.com/late"));
    settle(1);
    webView->stopLoading();
    // The answer is Allow, yet the navigation was given up by stopLoading, so neither a start nor
    // a failure may follow.
    delegate->held.front()();
    platform::RunLoop::main().runPending();
    EXPECT_EQ(delegate->journal, std::vector<std::string>{"decide 0 https://example.com/late"});
    EXPECT_FALSE(webView->isLoading());
}

TEST_F(WebViewTest, ItsScrollViewFillsIt) {
    webView->setFrame({0, 0, 320, 400});
    // The scroll view gets its frame during layout, so layout is forced here; the web view is in
    // no window that would schedule it.
    webView->layoutIfNeeded();
    EXPECT_EQ(webView->scrollView()->frame(), (platform::Rect{0, 0, 320, 400}));
    EXPECT_EQ(webView->scrollView()->superview(), webView);
}

TEST_F(WebViewTest, RunsNoScript) {
    std::optional<QVError> error;
    bool answered = false;
    webView->evaluateJavaScriptCompletionHandler("document.title", [&](auto result, auto failure) {
        answered = true;
        EXPECT_FALSE(result);
        error = failure;
    });
    // The completion must not run inside the call. It writes to locals of this test by reference,
    // so the test has to wait for it before returning.
    EXPECT_FALSE(answered);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return answered; }));
    ASSERT_TRUE(error);
    EXPECT_TRUE(
        error->is(platform::kWebViewErrorDomain, platform::kWebViewErrorJavaScriptUnavailable));
}

// A page source that answers each request when the test says, as the network would.
class ScriptedPageSource final : public WebViewPageSource {
public:
    // Both lists grow together, so pending[i] answers asked[i]. Completions stay in the list after
    // use, which lets a test answer an older request after newer ones.
    void loadRequest(const WebViewRequest& request, Completion completion) override {
        asked.push_back(request.url.absoluteString());
        pending.push_back(std::move(completion));
    }
    std::vector<std::string> asked;
    std::vector<Completion> pending;
};

TEST_F(WebViewTest, AnInstalledPageSourceFinishesOrFailsWebPagesByItself) {
    auto source = std::make_shared<ScriptedPageSource>();
    // Static, so it applies to every web view until it is cleared at the end of the test.
    WebView::setPageSource(source);
    webView->loadRequest({*URL::parse("https://site.example/a"), {}});
    settle(2);
    ASSERT_EQ(source->asked, std::vector<std::string>{"https://site.example/a"});
    // A completion takes the page's text or an error, with the other left empty. The tags are
    // dropped from pageText, which leaves "Hello reader".
    source->pending.back()("<p>Hello <b>reader</b></p>", std::nullopt);
    settle(3);
    EXPECT_EQ(delegate->journal.back(), "finish https://site.example/a");
    ASSERT_TRUE(webView->pageText());
    EXPECT_EQ(webView->pageText()->string(), "Hello reader");

    webView->loadRequest({*URL::parse("https://site.example/b"), {}});
    settle(5);
    // An error ends the load with a "fail" line carrying its code, and an error page takes the
    // place of the earlier text.
    source->pending.back()(std::nullopt, QVError{"NSURLErrorDomain", -1004, {}});
    settle(6);
    EXPECT_EQ(delegate->journal.back(), "fail https://site.example/b -1004");
    EXPECT_TRUE(webView->showsErrorPage());

    // An answer for a navigation that was replaced finds nothing to finish.
    webView->loadRequest({*URL::parse("https://site.example/c"), {}});
    settle(8);
    webView->loadRequest({*URL::parse("https://site.example/d"), {}});
    settle(11);
    // Requests went out in the order a, b, c, d, so index 2 is the completion of c, which d has
    // replaced.
    source->pending[2]("<p>late</p>", std::nullopt);
    platform::RunLoop::main().runPending();
    EXPECT_TRUE(webView->isLoading());
    // The page on show is still the error page for b: neither the late answer nor the unfinished
    // load of d has touched it.
    EXPECT_NE(webView->pageText()->string().find("https://site.example/b"), std::string::npos);
    WebView::setPageSource(nullptr);
}

// A page that cannot be fetched leaves a page saying what failed and where, with a button that
// fetches it again; a cancelled one leaves the page as it was. The page that arrives then
// replaces the error page.
TEST_F(WebViewTest, AFailedFetchLeavesAnErrorPageWhoseButtonTriesAgain) {
    // The web view sits in a visible window because the retry is a synthesized tap, which has to
    // find the button on screen.
    auto source = std::make_shared<ScriptedPageSource>();
    WebView::setPageSource(source);
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 320, 480});
    webView->setFrame(window->bounds());
    window->addSubview(webView);
    window->makeKeyAndVisible();
    webView->loadRequest({url("https://site.example/a"), {}});
    settle(2);
    source->pending.back()(
        std::nullopt, QVError{"NSURLErrorDomain",
                              -1004,
                              {{kQVLocalizedDescriptionKey, "Could not connect to the server."}}});
    settle(3);
    ASSERT_TRUE(webView->showsErrorPage());
    const std::string page = webView->pageText()->string();
    // rfind with position 0 matches only at the very start, so the page must begin with this
    // heading.
    EXPECT_EQ(page.rfind("Cannot open the page", 0), 0u) << page;
    EXPECT_NE(page.find("https://site.example/a"), std::string::npos) << page;
    EXPECT_NE(page.find("Could not connect to the server."), std::string::npos) << page;
    // The retry button is placed by layout, so its visibility and frame are read only afterwards.
    webView->layoutIfNeeded();
    ASSERT_TRUE(webView->retryButton());
    ASSERT_FALSE(webView->retryButton()->isHidden());
    EXPECT_GT(webView->retryButton()->frame().minY(), WebView::kPageMargin);

    platform::TouchSynthesizer finger;
    ASSERT_TRUE(finger.tapView(webView->retryButton()));
    // The tap begins a full navigation, with a decision and a start on top of the three lines so
    // far, and so sends the same URL to the source a second time.
    settle(5);
    ASSERT_EQ(source->asked.size(), 2u);
    EXPECT_EQ(source->asked.back(), "https://site.example/a");
    source->pending.back()("<p>Back again</p>", std::nullopt);
    settle(6);
    EXPECT_FALSE(webView->showsErrorPage());
    EXPECT_EQ(webView->pageText()->string(), "Back again");
    webView->layoutIfNeeded();
    // The button still exists once a page has arrived; layout hides it.
    EXPECT_TRUE(webView->retryButton()->isHidden());

    webView->loadRequest({url("https://site.example/b"), {}});
    settle(8);
    source->pending.back()(std::nullopt,
                           platform::URLError::withCode(platform::kURLErrorCancelled));
    settle(9);
    EXPECT_FALSE(webView->showsErrorPage());
    EXPECT_EQ(webView->pageText()->string(), "Back again");
    window->setHidden(true);
    WebView::setPageSource(nullptr);
}

// A long page scrolls: its content is as tall as its text with the margins.
TEST_F(WebViewTest, AFetchedPageIsAsTallAsItsText) {
    auto source = std::make_shared<ScriptedPageSource>();
    WebView::setPageSource(source);
    webView->setFrame({0, 0, 320, 480});
    webView->loadRequest({url("https://site.example/long"), {}});
    settle(2);
    std::string html;
    // Sixty paragraphs are far more than the 480 point high view can hold, so the content must
    // come out taller than the view without the test depending on exact line heights.
    for (int paragraph = 0; paragraph < 60; ++paragraph)
        html += "<p>Paragraph " + std::to_string(paragraph) + " of the terms.</p>";
    source->pending.back()(html, std::nullopt);
    settle(3);
    webView->layoutIfNeeded();
    EXPECT_GT(webView->scrollView()->contentSize().height, 480.0);
    WebView::setPageSource(nullptr);
}

// A document of two pages whose pictures are made by the installed reader.
class TwoPageDocument final : public platform::PDFDocument {
public:
    size_t pageCount() const override { return 2; }
    // 600 by 800 is a ratio of 3 to 4, the same one imageOfPage uses when it makes the height
    // width * 4 / 3.
    platform::Size pageSize(size_t) const override { return {600, 800}; }
    std::optional<platform::Image> imageOfPage(size_t, double width, double scale) const override {
        ++drawn;
        // The width is in points and the image is made in pixels, so it is multiplied by the
        // scale; passing the scale on makes the image report its size in points again.
        return platform::Image::withPixelSize(static_cast<int>(width * scale),
                                              static_cast<int>(width * 4 / 3 * scale), scale);
    }
    // Mutable because imageOfPage is const but still has to count its calls.
    mutable int drawn = 0;
};

// A fetched PDF shows as its pages, one under the other at the page's width, and the page
// scrolls through them; bytes the reader refuses say so instead of showing as text.
TEST_F(WebViewTest, AFetchedPDFShowsAsItsPages) {
    auto source = std::make_shared<ScriptedPageSource>();
    WebView::setPageSource(source);
    auto document = std::make_shared<TwoPageDocument>();
    std::vector<std::string> opened;
    // The opener stands in for a PDF reader: it records the bytes it is given and returns null for
    // those it refuses. It captures locals by reference, so it must be cleared before they go out
    // of scope.
    platform::PDFDocument::setOpener(
        [&](std::string bytes) -> std::shared_ptr<platform::PDFDocument> {
            opened.push_back(bytes);
            if (bytes.find("broken") != std::string::npos) return nullptr;
            return document;
        });
    webView->setFrame({0, 0, 320, 480});
    webView->loadRequest({url("https://site.example/term-sheet.pdf"), {}});
    settle(2);
    source->pending.back()("%PDF-1.5 two pages", std::nullopt);
    settle(3);
    webView->layoutIfNeeded();
    // The bytes arrive unchanged and are opened once; layout does not open the document again.
    ASSERT_EQ(opened, std::vector<std::string>{"%PDF-1.5 two pages"});
    auto pages = webView->documentView();
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageViews().size(), 2u);
    // Pages are fitted to the view's width less the margin on both sides.
    const double width = 320 - 2 * WebView::kPageMargin;
    EXPECT_EQ(pages->pageViews()[0]->frame(), (platform::Rect{0, 0, width, width * 4 / 3}));
    // The second page starts one page height and one gap below the first.
    EXPECT_EQ(pages->pageViews()[1]->frame().minY(),
              width * 4 / 3 + platform::PDFPagesView::kPageGap);
    ASSERT_TRUE(pages->pageViews()[1]->image());
    EXPECT_EQ(pages->pageViews()[1]->image()->size().width, width);
    // One picture for each of the two pages; drawing a page twice would raise the count.
    EXPECT_EQ(document->drawn, 2);
    EXPECT_GT(webView->scrollView()->contentSize().height, 2 * width * 4 / 3);
    // A page shows either text or a document, so pageText is empty while the PDF is up.
    EXPECT_FALSE(webView->pageText());

    webView->loadRequest({url("https://site.example/memo.pdf"), {}});
    settle(5);
    source->pending.back()("%PDF-1.5 broken", std::nullopt);
    settle(6);
    // The refused file also removes the earlier document, and a sentence takes its place as
    // ordinary page text.
    EXPECT_FALSE(webView->documentView());
    ASSERT_TRUE(webView->pageText());
    EXPECT_EQ(webView->pageText()->string(), "This document cannot be shown.");
    platform::PDFDocument::setOpener(nullptr);
    WebView::setPageSource(nullptr);
}

// A tap on a link of the drawn page follows it as a link the member activated; a tap beside the
// links does nothing.
TEST_F(WebViewTest, ATapOnALinkOfTheDrawnPageFollowsIt) {
    auto source = std::make_shared<ScriptedPageSource>();
    WebView::setPageSource(source);
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 320, 480});
    // The web view fills the window from its origin, so a point means the same to linkAtPoint, in
    // the view, and to tapAtPoint, in the window.
    webView->setFrame(window->bounds());
    window->addSubview(webView);
    window->makeKeyAndVisible();
    webView->loadRequest({*URL::parse("https://site.example/questionnaire/"), {}});
    settle(2);
    source->pending.back()("<p><a href=\"https://site.example/syndicates\">Syndicates</a></p>",
                           std::nullopt);
    settle(3);
    webView->layoutIfNeeded();
    // Just inside the margins, on the first line of text, which holds nothing but the link.
    const platform::Point onLink{WebView::kPageMargin + 10, WebView::kPageMargin + 8};
    ASSERT_TRUE(webView->pageText());
    ASSERT_TRUE(webView->linkAtPoint(onLink));
    EXPECT_EQ(webView->linkAtPoint(onLink)->absoluteString(), "https://site.example/syndicates");
    const size_t before = delegate->journal.size();
    platform::TouchSynthesizer finger;
    // Well below the single line of text. The loop is run afterwards so that a navigation, had one
    // begun, would have reached the journal before the count is compared.
    ASSERT_TRUE(finger.tapAtPoint({200, 300}));
    platform::RunLoop::main().runPending();
    EXPECT_EQ(delegate->journal.size(), before);
    ASSERT_TRUE(finger.tapAtPoint(onLink));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return delegate->journal.size() > before; }));
    // Type 0 is the number seen for simulated link taps too, so a real tap takes the same path to
    // the delegate.
    EXPECT_EQ(delegate->journal[before], "decide 0 https://site.example/syndicates");
    window->setHidden(true);
    WebView::setPageSource(nullptr);
}

} // namespace
