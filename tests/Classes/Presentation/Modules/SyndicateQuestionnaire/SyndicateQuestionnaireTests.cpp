/*
 * Follows the questionnaire's web screen from the feed banner that opens it: the first address it
 * loads, the session headers sent along, the links that close it or end the session, and the
 * choices after a failed load. open() calls the feed presenter directly and returns once the
 * screen has issued a load; the tests then finish or fail that load by hand and tap links, and
 * read the outcome from the web view's list of loads, the presented screen and the stored session.
 * The credential rule is tested on the interactor alone, which allows addresses the sample server
 * does not have.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Presenter/QVFeedMainPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Interactor/QVSyndicateQuestionnaireInteractor.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewController.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/MailComposeViewController.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/WebViewRequest.h"
#include "Server/Core/SampleServer.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Has no leading slash because site() ends in one.
constexpr const char* kStep1 = "mobile/popup/syndicate-questionnaire/step1/";

// The questionnaire as the feed's syndicate banner opens it, on the sample server of the fixture,
// which serves the web site at its own address.
class SyndicateQuestionnaireTest : public contentpagestest::ContentPagesFixture {
protected:
    std::string site() const { return sampleServer->origin() + "/"; }

    // Can be called again within a test, since a feed that is already open is reused, but the
    // earlier questionnaire has to be closed first or the wait would find that one. After a
    // timeout the result may be null or a screen without a load, so callers assert on it.
    std::shared_ptr<QVSyndicateQuestionnaireViewController> open() {
        if (!feed) openFeed();
        auto presenter = std::dynamic_pointer_cast<QVFeedMainPresenter>(feed->output);
        // The ASSERT macros return without a value and so cannot be used in a function that
        // returns one; the null return below takes their place.
        EXPECT_TRUE(presenter);
        if (!presenter) return nullptr;
        auto banner = std::make_shared<QVFeedObject>();
        banner->type = "SYNDICATE_BANNER";
        banner->uniqueID = "banner";
        // Calling the presenter's callback with a null first argument means no banner cell has to
        // be on screen or scrolled to.
        presenter->moduleFeedSyndicateBannerDidSelectCellWithObject(nullptr, banner);
        std::shared_ptr<QVSyndicateQuestionnaireViewController> shown;
        // Waits for the first load as well as the screen, because the tests finish, fail or
        // inspect that load right away.
        waitFor([&] {
            shown = questionnaire();
            return shown && !shown->webViewContainer->webView()->loads().empty();
        });
        return shown;
    }
    // The questionnaire is the root of a navigation stack of its own, presented over the feed's.
    // Null covers nothing presented, an empty stack and any other screen, so this works both for
    // polling and as a check that the screen is still open.
    std::shared_ptr<QVSyndicateQuestionnaireViewController> questionnaire() const {
        auto stack = std::dynamic_pointer_cast<platform::NavigationController>(
            window->navigation->presentedViewController());
        if (!stack || stack->viewControllers().empty()) return nullptr;
        return std::dynamic_pointer_cast<QVSyndicateQuestionnaireViewController>(
            stack->viewControllers().front());
    }
    bool closed() {
        return waitFor([this] { return !window->navigation->presentedViewController(); });
    }
};

TEST_F(SyndicateQuestionnaireTest, TheFirstStepCarriesTheMembersSessionToTheWebSite) {
    auto screen = open();
    ASSERT_TRUE(screen);
    const auto& loads = screen->webViewContainer->webView()->loads();
    // Exactly one load: the page must not be fetched once without the session and then again with
    // it.
    ASSERT_EQ(loads.size(), 1u);
    const auto& request = loads.front().request;
    EXPECT_EQ(request.url.absoluteString(), site() + kStep1);
    ASSERT_TRUE(request.headers.contains("Authorization"));
    EXPECT_EQ(request.headers.at("Authorization"),
              "Token " + services->sessionStorage()->session()->token.value_or(""));
    EXPECT_TRUE(request.headers.contains("QV-DeviceId"));
    EXPECT_TRUE(request.headers.contains("QV-UserAgent"));
}

// The credentials go only where the credential rule lets them: to the web site over https or to
// this machine; the other session headers go along in every case.
TEST_F(SyndicateQuestionnaireTest, CredentialsGoToTheWebSiteOverHttpsOrToThisMachineOnly) {
    // `site` is the configured base and `address` the page asked for. The fourth row shows that an
    // https base does not cover the same host over http, and the last two that the port counts on
    // this machine: 8375 matches the base, 9999 does not.
    const struct {
        const char* site;
        const char* address;
        bool credentials;
    } cases[] = {
        {"https://www.quovana.com/", "https://www.quovana.com/x/", true},
        {"http://www.quovana.com/", "http://www.quovana.com/x/", false},
        {"https://www.quovana.com/", "https://evil.example/x/", false},
        {"https://www.quovana.com/", "http://www.quovana.com/x/", false},
        {"http://127.0.0.1:8375/", "http://127.0.0.1:8375/x/", true},
        {"http://127.0.0.1:8375/", "http://127.0.0.1:9999/x/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.address);
        // A new interactor for each row keeps one base address from reaching the next. The session
        // is the same signed-in one throughout, so a missing header comes from the address and not
        // from a missing token.
        QVSyndicateQuestionnaireInteractor interactor;
        interactor.sessionStorage = services->sessionStorage();
        interactor.webBaseURLString = c.site;
        // Only the built request is examined, so none of these hosts has to answer.
        auto request = interactor.requestWithURL(*platform::URL::parse(c.address));
        ASSERT_TRUE(request);
        EXPECT_EQ(request->headers.contains("Authorization"), c.credentials);
        // The device ID follows the same rule as the token; the user agent is the one header here
        // expected in every row.
        EXPECT_EQ(request->headers.contains("QV-DeviceId"), c.credentials);
        EXPECT_TRUE(request->headers.contains("QV-UserAgent"));
    }
}

TEST_F(SyndicateQuestionnaireTest, OnlyTheSitesOwnEndPagesCloseIt) {
    // Finished closes the screen and keeps the session, SignedOut closes it and drops the session,
    // Stays changes neither.
    enum class Outcome { Finished, SignedOut, Stays };
    // A trailing slash or a query still counts as the end page, while "syndicates/syndicate_0004"
    // does not, so a mere prefix match would fail here. The sign-out row has to stay last, because
    // the rows before it need the session it ends.
    const struct {
        std::string address;
        Outcome outcome;
    } cases[] = {
        {site() + "syndicates", Outcome::Finished},
        {site() + "syndicates/", Outcome::Finished},
        {site() + "syndicates?from=questionnaire", Outcome::Finished},
        {site() + "syndicates/syndicate_0004", Outcome::Stays},
        {"https://elsewhere.example/syndicates", Outcome::Stays},
        {"mailto:desk@members.example", Outcome::Stays},
        {site() + "account/login-alt", Outcome::SignedOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        auto screen = open();
        ASSERT_TRUE(screen);
        auto webView = screen->webViewContainer->webView();
        ASSERT_TRUE(webView->finishLoad("Accreditation questionnaire"));
        webView->simulateLinkTap(*platform::URL::parse(c.address));
        // Nothing can be waited for when a link is meant to have no effect, so queued work is run
        // first; a wrong close would then have had its chance to start.
        presentationtest::drainMainQueue();
        if (c.outcome == Outcome::Stays) {
            EXPECT_TRUE(questionnaire());
            EXPECT_TRUE(services->sessionStorage()->session());
            // A mail link brings the mail composer up over the page; the member sends nothing.
            if (auto composer = std::dynamic_pointer_cast<platform::MailComposeViewController>(
                    screen->presentedViewController())) {
                // The composer lies over the questionnaire and has to be gone before the
                // questionnaire itself is closed.
                composer->cancel();
                ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
            }
            // Closed by hand so that the next row's open() starts with nothing presented.
            screen->closeButtonPressed(nullptr);
            ASSERT_TRUE(closed());
            continue;
        }
        EXPECT_TRUE(closed());
        // Compares both ways: the session must be gone after the sign-out page and must still be
        // there after the others.
        EXPECT_EQ(!services->sessionStorage()->session(), c.outcome == Outcome::SignedOut);
    }
}

// A page of the site reached by a link is fetched again with the session; one elsewhere is not.
TEST_F(SyndicateQuestionnaireTest, LinksWithinTheSiteKeepTheSession) {
    auto screen = open();
    ASSERT_TRUE(screen);
    auto webView = screen->webViewContainer->webView();
    ASSERT_TRUE(webView->finishLoad());
    const auto step2 = site() + "mobile/popup/syndicate-questionnaire/step2/";
    webView->simulateLinkTap(*platform::URL::parse(step2));
    // A second entry in the list shows that the screen issued a request of its own for the link,
    // which is what lets it add the headers checked below.
    ASSERT_TRUE(waitFor([&] { return webView->loads().size() == 2; }));
    EXPECT_EQ(webView->loads().back().request.url.absoluteString(), step2);
    EXPECT_TRUE(webView->loads().back().request.headers.contains("Authorization"));
    webView->simulateLinkTap(*platform::URL::parse("https://elsewhere.example/page"));
    presentationtest::drainMainQueue();
    // The count stays at 2: the first step and step2, with no load for the outside address.
    EXPECT_EQ(webView->loads().size(), 2u);
}

// A page that fails offers a retry of the questionnaire and a way out, in place of a spinner.
TEST_F(SyndicateQuestionnaireTest, AFailedLoadOffersRetryAndClose) {
    auto screen = open();
    ASSERT_TRUE(screen);
    auto webView = screen->webViewContainer->webView();
    // Fails the pending first load directly, so the sample server does not have to misbehave.
    ASSERT_TRUE(webView->failLoad(QVError{"NSURLErrorDomain", -1004, {}}));
    ASSERT_TRUE(waitFor([] { return !platform::AlertController::presentedAlerts().empty(); }));
    auto alert = platform::AlertController::presentedAlerts().front();
    std::vector<std::string> titles;
    for (const auto& action : alert->actions())
        titles.push_back(action->title().value_or(""));
    // Comparing the whole list fixes the order as well and rules out further actions.
    EXPECT_EQ(titles, (std::vector<std::string>{"Retry", "Close"}));
    ASSERT_TRUE(alert->tapActionWithTitle("Retry"));
    // Retry loads in the same web view, so its list grows from 1 to 2, and the new entry is the
    // first step again.
    ASSERT_TRUE(waitFor([&] { return webView->loads().size() == 2; }));
    EXPECT_EQ(webView->loads().back().request.url.absoluteString(), site() + kStep1);
}

} // namespace
