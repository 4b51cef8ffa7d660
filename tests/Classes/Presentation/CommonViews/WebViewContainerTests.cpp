/*
 * Checks a container around a web view: which navigations it lets through, when its toolbar shows,
 * how loads are reported and how its loader and placeholder change what is seen. Tests open an
 * address and drain the main queue so that the request passes the policy decision. They then
 * complete or fail the load by hand and drain again so that the callbacks arrive. A recording
 * delegate logs questions and events in one list and supplies the answer to policy questions.
 */
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"

#include "Classes/Presentation/CommonViews/BaseViewController/QVPlaceholderView.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerDelegate.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Device/Application.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/WebViewRequest.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::URL;
using platform::WebViewNavigationActionPolicy;
using platform::WebViewNavigationType;
using presentationtest::drainMainQueue;

namespace {

class RecordingContainerDelegate final : public QVWebViewContainerDelegate {
public:
    // Has three states: empty leaves the decision to the container, while true and false are the
    // delegate's own verdict.
    std::optional<bool> answer;
    std::vector<std::string> events;

    std::optional<bool>
    webViewShouldHandleRequestWithNavigationType(const platform::WebViewRequest& request,
                                                 WebViewNavigationType) override {
        // Logged before the answer is returned, so a navigation that gets cancelled still leaves
        // its question in the list.
        events.push_back("ask " + request.url.absoluteString());
        return answer;
    }
    void webViewContainerWillShowTollbarView(QVWebViewContainerView&) override {
        events.push_back("will show");
    }
    void webViewContainerWillHideTollbarView(QVWebViewContainerView&) override {
        events.push_back("will hide");
    }
    void webViewContainerDidFinishLoadingSource(QVWebViewContainerView&) override {
        events.push_back("finish");
    }
    void webViewContainerDidFailLoadingSourceWithError(QVWebViewContainerView&,
                                                       const QVError& error) override {
        events.push_back("fail " + std::to_string(error.code));
    }
};

// Only for addresses known to parse, as the result is dereferenced directly. The policy table
// parses its own URLs and asserts on each.
URL webURL(const std::string& text) {
    return *URL::parse(text);
}

class WebViewContainerTest : public testing::Test {
protected:
    WebViewContainerTest() { container->delegate = delegate; }

    void load(const std::string& address) {
        container->openURL(webURL(address));
        // The request has to get through the queue before finishLoad has a load to complete; the
        // second drain delivers what the completion queued.
        drainMainQueue();
        container->webView()->finishLoad();
        drainMainQueue();
    }
    void follow(const std::string& address) {
        // Same steps as load, but starting from a link in the current page, so that page stays
        // behind as one to go back to.
        container->webView()->simulateLinkTap(webURL(address));
        drainMainQueue();
        container->webView()->finishLoad();
        drainMainQueue();
    }

    std::shared_ptr<QVWebViewContainerView> container =
        QVWebViewContainerView::create({0, 0, 375, 600});
    std::shared_ptr<RecordingContainerDelegate> delegate =
        std::make_shared<RecordingContainerDelegate>();
};

} // namespace

TEST_F(WebViewContainerTest, AllowsWebPagesByDefaultAndAsksTheDelegateForEverything) {
    // With no answer, the http, https and about rows go through and the file and javascript rows
    // are cancelled. An answer overrides this: one row refuses an https page, another admits an
    // app scheme. The mailto rows are all cancelled in the web view, and only the tapped link with
    // a consenting delegate goes to the system.
    const struct {
        const char* url;
        WebViewNavigationType type;
        bool hasDelegate;
        std::optional<bool> answer;
        WebViewNavigationActionPolicy policy;
        // True where the address is expected to be handed to the application, which goes together
        // with Cancel for the web view.
        bool toSystem;
    } cases[] = {
        {"https://example.invalid/a",
         WebViewNavigationType::LinkActivated,
         false,
         {},
         WebViewNavigationActionPolicy::Allow,
         false},
        {"http://example.invalid/a",
         WebViewNavigationType::Other,
         true,
         {},
         WebViewNavigationActionPolicy::Allow,
         false},
        {"about:blank",
         WebViewNavigationType::Other,
         false,
         {},
         WebViewNavigationActionPolicy::Allow,
         false},
        {"https://example.invalid/a", WebViewNavigationType::LinkActivated, true, false,
         WebViewNavigationActionPolicy::Cancel, false},
        {"file:///etc/passwd",
         WebViewNavigationType::Other,
         false,
         {},
         WebViewNavigationActionPolicy::Cancel,
         false},
        {"javascript:alert(1)",
         WebViewNavigationType::LinkActivated,
         true,
         {},
         WebViewNavigationActionPolicy::Cancel,
         false},
        {"quovana://profile/1", WebViewNavigationType::LinkActivated, true, true,
         WebViewNavigationActionPolicy::Allow, false},
        {"mailto:desk@example.invalid", WebViewNavigationType::LinkActivated, true, true,
         WebViewNavigationActionPolicy::Cancel, true},
        {"mailto:desk@example.invalid", WebViewNavigationType::Other, true, true,
         WebViewNavigationActionPolicy::Cancel, false},
        {"mailto:desk@example.invalid",
         WebViewNavigationType::FormSubmitted,
         false,
         {},
         WebViewNavigationActionPolicy::Cancel,
         false},
    };
    auto application = platform::Application::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        delegate->answer = c.answer;
        delegate->events.clear();
        // Detached for each row and attached again only on request, so a delegate from the row
        // before cannot answer.
        container->delegate.reset();
        if (c.hasDelegate) container->delegate = delegate;
        // The application object is shared, so the check compares with the count before the call
        // instead of assuming zero.
        const size_t opened = application->requestedURLs().size();
        auto url = URL::parse(c.url);
        ASSERT_TRUE(url);
        platform::WebViewNavigationAction action{
            {*url, {}}, c.type, {}, platform::WebViewFrameInfo{}};
        // Starts empty, so a handler that is not called fails the comparison. The value is read
        // right after the call, so the decision must be made before the method returns.
        std::optional<WebViewNavigationActionPolicy> policy;
        container->webViewDecidePolicyForNavigationActionDecisionHandler(
            container->webView(), action, [&](WebViewNavigationActionPolicy p) { policy = p; });
        EXPECT_EQ(policy, c.policy);
        EXPECT_EQ(application->requestedURLs().size(), opened + (c.toSystem ? 1 : 0));
        const bool isMail = std::string(c.url).starts_with("mailto:");
        // Mail links are settled without asking the delegate; the other rows that have one ask it
        // exactly once.
        EXPECT_EQ(delegate->events.size(), c.hasDelegate && !isMail ? 1u : 0u);
    }
}

TEST_F(WebViewContainerTest, TheToolbarComesWithAPageToGoBackToAndGoesWithIt) {
    load("https://example.invalid/first");
    // One page leaves nothing to go back to, so the toolbar stays hidden and the web view keeps
    // the full 600 points.
    EXPECT_TRUE(container->toolbarView()->isHidden());
    container->layoutIfNeeded();
    EXPECT_EQ(container->webView()->frame().size.height, 600);

    follow("https://example.invalid/second");
    EXPECT_FALSE(container->toolbarView()->isHidden());
    // The first page is now behind the current one and nothing lies ahead, so only the back button
    // is enabled.
    EXPECT_TRUE(container->backButton()->isEnabled());
    EXPECT_FALSE(container->forwardButton()->isEnabled());
    // The toolbar takes the lowest 44 points, starting at 556, and the web view shrinks by the
    // same amount. Unlike above, no layout call comes first, so the frames must already be up to
    // date.
    EXPECT_EQ(container->toolbarView()->frame().origin.y, 600 - 44);
    EXPECT_EQ(container->webView()->frame().size.height, 600 - 44);

    container->backButton()->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    drainMainQueue();
    container->webView()->finishLoad();
    drainMainQueue();
    // Going back leaves a page ahead but none behind, and that is enough for the toolbar to go.
    EXPECT_TRUE(container->toolbarView()->isHidden());
    // Must be the last entry, so any other event from this load has to come before it.
    EXPECT_EQ(delegate->events.back(), "will hide");
}

TEST_F(WebViewContainerTest, AContainerToldNotToShowItsToolbarNeverDoes) {
    // Set before the first load. The two links then give the toolbar two occasions to appear.
    container->shouldNotShowNavigationToolbar = true;
    load("https://example.invalid/first");
    follow("https://example.invalid/second");
    follow("https://example.invalid/third");
    EXPECT_TRUE(container->toolbarView()->isHidden());
    EXPECT_EQ(std::count(delegate->events.begin(), delegate->events.end(), "will show"), 0);
}

TEST_F(WebViewContainerTest, ACancelledLoadIsSilentAndTheBlankPageAfterAResetIsReported) {
    container->openURL(webURL("https://example.invalid/slow"));
    drainMainQueue();
    // Makes sure a load is under way, as otherwise the reset would have nothing to cancel.
    ASSERT_TRUE(container->webView()->isLoading());
    delegate->events.clear();
    container->reset();
    drainMainQueue();
    // The whole list is compared, so a "fail" for the cancelled load would show up. The blank page
    // finishes without a call to finishLoad.
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"ask about:blank", "finish"}));

    container->openURL(webURL("https://example.invalid/broken"));
    drainMainQueue();
    // Unlike the cancelled load, a genuine failure reaches the delegate together with its code.
    container->webView()->failLoad(QVError{"NSURLErrorDomain", -1001, {}});
    drainMainQueue();
    EXPECT_EQ(delegate->events.back(), "fail -1001");
}

TEST_F(WebViewContainerTest, ALinkForANewWindowLoadsInTheSameContainer) {
    load("https://example.invalid/first");
    // The second argument marks a link that asks for a new window. The container has one web view,
    // so the address must turn up there.
    container->webView()->simulateLinkTap(webURL("https://example.invalid/popup"), true);
    drainMainQueue();
    container->webView()->finishLoad();
    drainMainQueue();
    EXPECT_EQ(container->webView()->url(), webURL("https://example.invalid/popup"));
}

TEST_F(WebViewContainerTest, TheLoaderAndPlaceholderFollowTheOwner) {
    EXPECT_TRUE(container->placeholderView()->isHidden());
    container->showLoader();
    // Page and loader trade places through alpha: 0 and 1 while loading, and the web view is back
    // at 1 after hideLoader.
    EXPECT_EQ(container->webView()->alpha(), 0);
    EXPECT_EQ(container->loaderView()->alpha(), 1);
    container->hideLoader();
    EXPECT_EQ(container->webView()->alpha(), 1);
    container->setContentInsetBottom(30);
    container->showPlaceholder();
    container->layoutIfNeeded();
    EXPECT_FALSE(container->placeholderView()->isHidden());
    // The bottom inset shortens the placeholder, 600 - 30 = 570, once the layout pass has run.
    EXPECT_EQ(container->placeholderView()->frame(), (platform::Rect{0, 0, 375, 570}));
}
