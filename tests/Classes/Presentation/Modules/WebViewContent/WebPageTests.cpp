/*
 * Runs the in-app web page inside the application's own storyboards and container, with the tests
 * ending the loads themselves through finishLoad and failLoad. The fixture builds the application
 * state and takes it down again; show makes a configured page and puts it in a window. From there
 * the tests follow the address through the web view's list of loads, the loader, the connection
 * error and the list of addresses handed to the system. Much of this happens on the main queue, so
 * an action is followed by a drain or a wait before its effect is read.
 */
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentModuleInput.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Platform/Device/Application.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

namespace {

// The in-app web page as `quovana` builds it: its scene of "Main" and its assembly.
class WebPage : public testing::Test {
protected:
    // Starts from a cleared application. Storyboards and assemblies are in place before the
    // delegate is set, because landing, which the last test finds in the delegate's window, is
    // built from them.
    WebPage() {
        KVBSnacks::setSnackBarsQueueEnabled(false);
        platform::Application::shared()->reset();
        QVApplicationStoryboards::registerStoryboards();
        QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
        platform::Application::shared()->setDelegate(delegate);
    }
    // Visible things go first: the page's window, snack bars, alerts and the delegate's window.
    // The main queue is then emptied while application, container and storyboards still exist, so
    // that queued work does not run against cleared ones.
    ~WebPage() override {
        window.reset();
        // Ten rounds at most, so that a snack bar that refuses to go cannot hang the teardown.
        for (int i = 0; i < 10 && KVBSnacks::sharedInstance()->snacksWindow(); ++i) {
            KVBSnacks::hideActiveSnackBar();
            presentationtest::drainMainQueue();
        }
        presentationtest::closePresentedAlerts();
        if (delegate->window) delegate->window->setHidden(true);
        qvtest::runMainQueueUntilEmpty();
        platform::Application::shared()->reset();
        QVApplicationContainer::reset();
        platform::StoryboardRegistry::shared().removeAll();
        platform::CrashReporter::shared()->reset();
        platform::ManagedObjectStore::cleanUp();
        QVReachability::stopMonitoring();
    }

    // Makes the page from its scene, configures it through its module input and puts it in a
    // window. Returns null if the page, its input or the address cannot be had, which is why
    // callers assert the result.
    std::shared_ptr<QVWebViewContentViewController> show(const std::string& address,
                                                         std::optional<std::string> title = {}) {
        auto page = std::dynamic_pointer_cast<QVWebViewContentViewController>(
            platform::Storyboard::storyboardWithName(QVApplicationContainer::kMainStoryboardName)
                ->instantiateViewControllerWithIdentifier(
                    QVApplicationStoryboards::kWebViewContentScene));
        auto input = std::dynamic_pointer_cast<QVWebViewContentModuleInput>(
            platform::ViewControllerTransitionHandler::moduleInputOf(page));
        auto url = platform::URL::parse(address);
        if (!page || !input || !url) return nullptr;
        // Without a title the page is configured by address alone and has to find a title itself;
        // an empty string still counts as a title given.
        if (title)
            input->configureModuleWithSourceURLTitle(*url, *title);
        else
            input->configureModuleWithSourceURL(*url);
        // The page is configured before it enters a window, so its address is known by the time it
        // appears. A window from an earlier call is released here.
        window = std::make_unique<presentationtest::NavigationWindow>(page);
        return page;
    }

    static bool loaderTurns(const std::shared_ptr<QVWebViewContentViewController>& page) {
        return page->webViewContainer()->loaderView()->isAnimating();
    }

    // Taps the export button and picks "Open in Safari" from the alert. The alert must be the only
    // one on show. A failed ASSERT leaves just this helper, so the caller's next checks still run.
    static void chooseOpenInSafari(const std::shared_ptr<QVWebViewContentViewController>& page) {
        page->exportButton()->sendAction();
        // The alert is looked for only after the queue has run, and the second drain below does
        // the same for the action that was picked.
        presentationtest::drainMainQueue();
        auto alerts = platform::AlertController::presentedAlerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_TRUE(alerts.front()->tapActionWithTitle("Open in Safari"));
        presentationtest::drainMainQueue();
    }

    // The application holds its delegate weakly; the delegate holds the window with landing.
    std::shared_ptr<QVAppDelegate> delegate = std::make_shared<QVAppDelegate>();
    // Filled by show and released first in the destructor, before the state that the page relies
    // on is reset.
    std::unique_ptr<presentationtest::NavigationWindow> window;
};

// Two addresses are told apart here: the one the page was configured with, which is exported, and
// the one now shown, which changes as links are followed.
TEST_F(WebPage, LoadsTheAddressUnderItsHostAsTitleAndExportsTheConfiguredAddress) {
    auto page = show("https://127.0.0.1:9/notices/first/");
    ASSERT_TRUE(page);
    // No title was given, so the host stands in for it, without the port.
    EXPECT_EQ(page->title(), "127.0.0.1");
    auto web = page->webViewContainer()->webView();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !web->loads().empty(); }));
    EXPECT_EQ(web->loads().back().request.url.absoluteString(),
              "https://127.0.0.1:9/notices/first/");
    // The loader turns from the start of the load until finishLoad reports its end.
    EXPECT_TRUE(loaderTurns(page));
    ASSERT_TRUE(web->finishLoad("Notice"));
    presentationtest::drainMainQueue();
    EXPECT_FALSE(loaderTurns(page));

    // A followed link changes the page shown, not the address handed on.
    web->simulateLinkTap(*platform::URL::parse("https://127.0.0.1:9/notices/second/"));
    presentationtest::drainMainQueue();
    ASSERT_TRUE(web->finishLoad("Second"));
    presentationtest::drainMainQueue();
    // Confirms that the page really has moved on; otherwise the export check below would pass
    // without telling the two addresses apart.
    EXPECT_EQ(web->url()->absoluteString(), "https://127.0.0.1:9/notices/second/");
    chooseOpenInSafari(page);
    const auto& opened = platform::Application::shared()->requestedURLs();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back().absoluteString(), "https://127.0.0.1:9/notices/first/");
}

// The failing load is that of a followed link, so the test can tell whether the retry goes back to
// "/terms/" or repeats "/other/".
TEST_F(WebPage, AFailedLoadStopsTheLoaderAndItsRetryLoadsTheConfiguredAddressAgain) {
    auto page = show("http://127.0.0.1:9/terms/", "Terms of use");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "Terms of use");
    auto web = page->webViewContainer()->webView();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !web->loads().empty(); }));
    web->simulateLinkTap(*platform::URL::parse("http://127.0.0.1:9/other/"));
    presentationtest::drainMainQueue();
    ASSERT_TRUE(web->failLoad(QVError("NSURLErrorDomain", -1004, {})));
    presentationtest::drainMainQueue();
    EXPECT_FALSE(loaderTurns(page));
    EXPECT_TRUE(KVBSnacks::sharedInstance()->snacksWindow()) << "no connection error";
    // Counted before the retry, because earlier loads stay in the list and the last entry must be
    // shown to be a new one.
    const auto loads = web->loads().size();
    page->didTriggerRetryButton();
    presentationtest::drainMainQueue();
    ASSERT_GT(web->loads().size(), loads);
    EXPECT_EQ(web->loads().back().request.url.absoluteString(), "http://127.0.0.1:9/terms/");
    EXPECT_TRUE(loaderTurns(page));
}

// The address comes from server data: only web addresses load or go to the system, and a refused
// one shows the connection error instead of a loader that never stops.
TEST_F(WebPage, AnAddressOfAnotherSchemeIsNeitherLoadedNorExported) {
    // Each of these parses as an address, so show returns a page; the refusal has to come from the
    // page itself.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "tel:+15551234",
                                "mailto:desk@members.example"}) {
        SCOPED_TRACE(address);
        auto page = show(address);
        ASSERT_TRUE(page);
        presentationtest::drainMainQueue();
        EXPECT_TRUE(page->webViewContainer()->webView()->loads().empty());
        EXPECT_FALSE(loaderTurns(page));
        EXPECT_TRUE(KVBSnacks::sharedInstance()->snacksWindow()) << "no connection error";
        chooseOpenInSafari(page);
        // The list is not cleared between rounds, so an address let through in one round would
        // also fail the ones after it.
        EXPECT_TRUE(platform::Application::shared()->requestedURLs().empty());
        // The snack bar has to be gone before the next address, or the check for a connection
        // error would be met by the one left from this round.
        for (int i = 0; i < 10 && KVBSnacks::sharedInstance()->snacksWindow(); ++i) {
            KVBSnacks::hideActiveSnackBar();
            presentationtest::drainMainQueue();
        }
    }
}

// Before sign-in, landing's "Terms of use" link opens the in-app web page on the address.
TEST_F(WebPage, LandingsTermsLinkOpensTheWebPage) {
    auto root = std::dynamic_pointer_cast<platform::NavigationController>(
        delegate->window->rootViewController());
    ASSERT_TRUE(root);
    std::shared_ptr<QVLandingViewController> landing;
    // Waits until landing is on top and its label is in a window; before that a point in the label
    // could not be turned into a place to tap.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        landing = std::dynamic_pointer_cast<QVLandingViewController>(root->topViewController());
        return landing && landing->termsOfServiceAttributedLabel()->window();
    }));
    const auto terms = platform::URL::parse(QVLandingViewController::termsOfServiceURLString());
    ASSERT_TRUE(terms);
    auto label = landing->termsOfServiceAttributedLabel();
    // Lays the label out now, since the search below runs over its bounds and would find nothing
    // in an empty one.
    label->superview()->layoutIfNeeded();
    bool tapped = false;
    platform::TouchSynthesizer finger;
    // Searches the label on a grid of two points, starting one point in, because the place of the
    // link depends on how the text is laid out. A label 40 high is tried at y = 1, 3 and so on up
    // to 39. The link must equal the terms address, so other links in the label are passed over,
    // and the first tap that is taken ends both loops.
    for (double y = 1; !tapped && y < label->bounds().size.height; y += 2)
        for (double x = 1; !tapped && x < label->bounds().size.width; x += 2)
            if (auto link = label->linkAtPoint({x, y}); link && *link == *terms)
                tapped = finger.tapAtPoint(label->convertPointToView({x, y}, nullptr));
    ASSERT_TRUE(tapped) << "no terms link on landing";
    std::shared_ptr<QVWebViewContentViewController> page;
    // Being on top is not enough: the wait goes on until the page has started a load, as the last
    // check reads the newest one.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        page = std::dynamic_pointer_cast<QVWebViewContentViewController>(root->topViewController());
        return page && !page->webViewContainer()->webView()->loads().empty();
    }));
    EXPECT_EQ(page->title(), "Terms of use");
    EXPECT_EQ(page->webViewContainer()->webView()->loads().back().request.url, *terms);
}

} // namespace
