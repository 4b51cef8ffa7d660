/*
 * Checks the shared base of the content pages from two sides: how the presenter orders cached and
 * fresh answers, and where a tapped link ends up. The presenter test drives a recording subclass
 * through scripted answers and compares the module state after the steps. The link tests feed
 * parsed addresses to handleURL on a real interactor with the real link service: one captures the
 * interactor's output directly, the other wires in a presenter and router and watches the shared
 * application's list of requested URLs. That list belongs to the process-wide application object,
 * so it is compared before and after a link and is not assumed to start empty.
 */
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseRouter.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/URL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The cache writes the presenter asks for.
class CachingInteractor final : public QVFeedContentInteractorInput {
public:
    // The empty bodies keep the presenter test synchronous: no answer comes back by itself, so the
    // test alone decides when a cached or fresh result arrives.
    void fetchDeeplinkedObjectWithSlug(const std::string&) override {}
    void handleURL(const platform::URL&) override {}
    void addFeedObjectToBookmarksWithContentObject(const std::shared_ptr<QVFeedObject>&,
                                                   const std::shared_ptr<QVBaseObject>&) override {}
    void
    removeFeedObjectFromBookmarksWithContentObject(const std::shared_ptr<QVFeedObject>&,
                                                   const std::shared_ptr<QVBaseObject>&) override {}
    void cacheObject(const std::shared_ptr<QVBaseObject>&) override { ++cached; }
    void fetchCachedObjectWithClassUniqueID(const std::string&,
                                            const std::optional<std::string>&) override {}
    void updateStorage(const std::vector<std::shared_ptr<QVBaseObject>>&) override {}
    int cached = 0;
};

// Records the renders the base releases.
class RecordingPresenter final : public QVFeedContentBasePresenter {
public:
    // The base implementation runs first and the name is noted afterwards, so the base's own work
    // stays part of the run. A result the base holds back never reaches this override and leaves
    // no entry.
    void renderCachedContent(const std::shared_ptr<QVBaseObject>& object) override {
        QVFeedContentBasePresenter::renderCachedContent(object);
        renders.push_back("cached");
    }
    void renderFreshContent(const std::shared_ptr<QVBaseObject>& object) override {
        QVFeedContentBasePresenter::renderFreshContent(object);
        renders.push_back("fresh");
    }
    std::vector<std::string> renders;
};

// One scripted run of the presenter: the starting gate, the answers in order, and what must be
// seen afterwards.
struct StateCase {
    const char* name;
    // c: cached result, f: fresh result, x: fresh failure, o: gate opened, s: gate shut
    std::string steps;
    // Whether rendering is allowed before the two fetches start. The steps o and s change it
    // later.
    bool allowed;
    // The first two entries are the states after the cached and the fresh fetch were requested,
    // then one follows for each step except s. For "fcoso" that makes 2 + 4 = 6 entries: 1 and 3
    // for the requests, 5 for f, 2 for c, and 7 for both o steps.
    std::vector<int64_t> states;
    // Compared as a whole and in order, so a repeated render fails as surely as a missing one. In
    // "fcoso" the second opening must not add another "fresh".
    std::vector<std::string> renders;
};

// A fresh result outranks a cached one: after "f" a late "c" stays in state 7 and renders nothing,
// and with both held back only the fresh one is released. A failed fresh fetch does not block the
// cache, so "xc" goes to 4 and then still to 6 with a cached render.
TEST(FeedContentBasePresenter, MovesThroughTheModuleStatesInEveryOrderOfAnswers) {
    const StateCase cases[] = {
        {"cache then fresh, rendering allowed", "cf", true, {1, 3, 6, 7}, {"cached", "fresh"}},
        {"fresh then a late cache", "fc", true, {1, 3, 7, 7}, {"fresh"}},
        {"both held back, fresh wins once", "fcoso", false, {1, 3, 5, 2, 7, 7}, {"fresh"}},
        {"cache shown, then fresh failed", "cx", true, {1, 3, 6, 4}, {"cached"}},
        {"failure before the cache", "xc", true, {1, 3, 4, 6}, {"cached"}},
        {"opening with nothing held renders nothing", "o", false, {1, 3, 3}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The presenter and interactor are new for each case, so states and renders cannot carry
        // over from the one before.
        auto presenter = std::make_shared<RecordingPresenter>();
        auto interactor = std::make_shared<CachingInteractor>();
        presenter->interactor = interactor;
        presenter->bookmarkObject = std::make_shared<QVBaseObject>();
        // The gate has to be set before the fetches and the steps, because it decides whether an
        // arriving result is rendered or held.
        presenter->setContentRenderingAllowed(test.allowed);
        std::vector<int64_t> states;
        // The cached fetch comes before the fresh one. The expected lists rely on this order, as
        // they all begin with 1 and then 3.
        presenter->fetchCachedContent();
        states.push_back(presenter->moduleState());
        presenter->fetchFreshContent();
        states.push_back(presenter->moduleState());
        for (char step : test.steps) {
            switch (step) {
            case 'c':
                // A null object is a legal cached answer here: the "cf" case still expects a
                // "cached" render and state 6 for it.
                presenter->didFetchCachedContent(nullptr);
                break;
            case 'f':
                presenter->didFetchFreshContent(std::make_shared<QVBaseObject>());
                break;
            case 'x':
                presenter->didFailToFetchFreshContentWithError({"test", 1, {}});
                break;
            case 'o':
                presenter->setContentRenderingAllowed(true);
                break;
            case 's':
                presenter->setContentRenderingAllowed(false);
                break;
            }
            // Shutting the gate records no state, so an s in the steps has no counterpart in the
            // expected list.
            if (step != 's') states.push_back(presenter->moduleState());
        }
        EXPECT_EQ(states, test.states);
        EXPECT_EQ(presenter->renders, test.renders);
    }
}

// The results of the link table, as "kind:slug" or "external".
class RecordingLinks final : public QVFeedContentInteractorOutput {
public:
    // Answers that are not link results are dropped. If a link wrongly ended in one of them,
    // results would stay empty and the comparison with the one expected entry would fail.
    void didFetchDeeplinkedObject(const std::shared_ptr<QVBaseObject>&) override {}
    void didFailToFetchDeeplinkedObjectWithError(const QVError&) override {}
    void didAddFeedObjectToBookmarks() override {}
    void didFailToAddFeedObjectToBookmarksWithError(const QVError&) override {}
    void didRemoveFeedObjectFromBookmarks() override {}
    void didFailToRemoveFeedObjectFromBookmarksWithError(const QVError&) override {}
    void didFetchedCachedObject(const std::shared_ptr<QVBaseObject>&) override {}
    void didRequestSNHWithSlug(const std::string& s) override { results.push_back("SNH:" + s); }
    void didRequestJobWithSlug(const std::string& s) override { results.push_back("JOB:" + s); }
    void didRequestNewsWithSlug(const std::string& s) override { results.push_back("NEWS:" + s); }
    void didRequestProfileWithSlug(const std::string& s) override {
        results.push_back("PROFILE:" + s);
    }
    void didRequestEventWithSlug(const std::string& s) override { results.push_back("EVENT:" + s); }
    void didRequestFirmWithSlug(const std::string& s) override { results.push_back("FIRM:" + s); }
    void didRequestSyndicateWithSlug(const std::string& s) override {
        results.push_back("SYNDICATE:" + s);
    }
    void didRequestRankingWithSlug(const std::string& s) override {
        results.push_back("RANKING:" + s);
    }
    void didRequestExternalURL(const platform::URL&) override { results.push_back("external"); }
    std::vector<std::string> results;
};

// A link counts as internal when its host is one of the service's and its first path segment is a
// known section followed by something more. The slug keeps the section word and loses the outer
// slashes and the query: "/search-and-hire/cio?ref=mail" gives "search-and-hire/cio". A bare
// section, a section word further down the path, a foreign host or another scheme is reported as
// external.
TEST(FeedContentBaseInteractor, RoutesLinksOnTheServiceHostsByTheirFirstPathSegment) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://www.quovana.com/investment-news/some-title/", "NEWS:investment-news/some-title"},
        {"https://dev.quovana.com/investment-jobs/analyst", "JOB:investment-jobs/analyst"},
        {"https://quovana.com/syndicates/x", "SYNDICATE:syndicates/x"},
        {"https://www.quovana.com/search-and-hire/cio?ref=mail", "SNH:search-and-hire/cio"},
        {"https://www.quovana.com/investment-professional/ann",
         "PROFILE:investment-professional/ann"},
        {"https://www.quovana.com/institutional-investor-event/dinner",
         "EVENT:institutional-investor-event/dinner"},
        {"https://www.quovana.com/investment-firm-profile/acme",
         "FIRM:investment-firm-profile/acme"},
        // Two section words: the first segment decides.
        {"https://www.quovana.com/rankings/investment-news-awards",
         "RANKING:rankings/investment-news-awards"},
        {"https://www.quovana.com/about/investment-news/x", "external"},
        {"https://www.quovana.com/investment-news/", "external"},
        {"https://elsewhere.example/investment-news/x", "external"},
        {"mailto:desk@quovana.com", "external"},
        {"javascript:alert(1)", "external"},
    };
    auto output = std::make_shared<RecordingLinks>();
    auto interactor = std::make_shared<QVFeedContentBaseInteractor>();
    auto links = std::make_shared<QVLinkServiceImplementation>();
    interactor->linkService = links;
    interactor->setOutput(output);
    for (const auto& [address, expected] : cases) {
        SCOPED_TRACE(address);
        // All cases share one output, so the results of the previous address must go before the
        // next is handled.
        output->results.clear();
        auto url = platform::URL::parse(address);
        // Parsing returns an optional that is dereferenced below. A failed ASSERT leaves the whole
        // test, so the remaining cases are not run then.
        ASSERT_TRUE(url);
        interactor->handleURL(*url);
        // Comparing the full list also catches an address that is reported twice, or both as a
        // section and as external.
        EXPECT_EQ(output->results, std::vector<std::string>{expected});
    }
}

// A link the page's text hands over goes from the interactor through the presenter and the router
// to the application when it is a web or mail address, and goes nowhere otherwise.
TEST(FeedContentBaseRouter, HandsOnlyWebAndMailAddressesToTheSystem) {
    const std::pair<const char*, bool> cases[] = {
        {"https://elsewhere.example/", true}, {"http://elsewhere.example/", true},
        {"mailto:desk@quovana.com", true},    {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},        {"tel:+15551234", false},
        {"quovana://news/1", false},
    };
    auto interactor = std::make_shared<QVFeedContentBaseInteractor>();
    interactor->linkService = std::make_shared<QVLinkServiceImplementation>();
    auto presenter = std::make_shared<QVFeedContentBasePresenter>();
    presenter->interactor = interactor;
    // No local variable holds the router, so the presenter's member has to keep it alive for the
    // length of the test.
    presenter->router = std::make_shared<QVFeedContentBaseRouter>();
    // This closes the chain: the interactor reports to the presenter, which passes an external
    // address on to the router.
    interactor->setOutput(presenter);
    // Held by reference on purpose: the list grows while the cases run, and a copy would keep its
    // old size.
    const auto& opened = platform::Application::shared()->requestedURLs();
    for (const auto& [address, opens] : cases) {
        SCOPED_TRACE(address);
        auto url = platform::URL::parse(address);
        ASSERT_TRUE(url);
        const auto before = opened.size();
        interactor->handleURL(*url);
        // An ASSERT and not an EXPECT, because back() below must not run on a list that did not
        // grow. For a refused address the size has to stay exactly as it was.
        ASSERT_EQ(opened.size(), before + (opens ? 1 : 0));
        if (opens) {
            EXPECT_EQ(opened.back(), *url);
        }
    }
}

} // namespace
