/*
 * Drives the syndicate page through the feed, its pager and the sample server, and checks a few
 * rules of the row factory, the presenter and the router on their own. A page test starts with
 * openSyndicateFromFeed, which fills the shared page and presenter; later loads go into that same
 * page, so the tests also see what reuse leaves behind. Results arrive after the call that asks
 * for them, so the tests wait for a condition or drain the main queue before they judge. The
 * questionnaire test also swaps the web view's page source for one that asks the sample server.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Presenter/QVFeedMainPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouterInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Router/QVSyndicateContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/Cells/QVSyndicateContentAccessRequestTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/Cells/QVSyndicateContentAccessRequestTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewController.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewController.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/URL.h"
#include "Platform/HTML/LitehtmlPage.h"
#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/HTTPRequest.h"
#include "Platform/Net/HTTPResponse.h"
#include "Platform/Net/HTTPTask.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/WebViewPageSource.h"
#include "Platform/UI/WebViewRequest.h"
#include "Platform/UI/Window.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "Server/Store/MemberRecord.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"

#include <gtest/gtest.h>

namespace {

// The sample member's access: the first two syndicates granted, the third pending, the rest
// restricted.
constexpr const char* kGranted = "syndicate_0001";
constexpr const char* kPending = "syndicate_0003";
constexpr const char* kRestricted = "syndicate_0004";

// page and presenter are empty until openSyndicateFromFeed has succeeded. waitForSyndicate,
// showSyndicate and requestRow use them without a check, so they may be called only after that.
class SyndicatePage : public contentpagestest::ContentPagesFixture {
protected:
    // Opens the pager on a restricted syndicate from the feed, as the feed's syndicate rows do,
    // and waits for its page to show the syndicate.
    void openSyndicateFromFeed() {
        openFeed();
        auto feedPresenter = std::dynamic_pointer_cast<QVFeedMainPresenter>(feed->output);
        ASSERT_TRUE(feedPresenter);
        // Asking the router directly makes the test independent of where the syndicate stands in
        // the feed's list, or whether its row is on screen.
        feedPresenter->router->showContentWithObjectAtIndexWithType(reference(kRestricted), 0, 0);
        // The cast is repeated on each try, so a pager that has no page yet, or shows one of
        // another type, counts as not ready. When the wait succeeds, page is set.
        ASSERT_TRUE(waitFor([&] {
            page = std::dynamic_pointer_cast<QVSyndicateContentViewController>(currentPage());
            return page != nullptr;
        })) << "the pager shows no syndicate page";
        presenter = std::dynamic_pointer_cast<QVSyndicateContentPresenter>(page->output);
        ASSERT_TRUE(presenter);
        ASSERT_TRUE(waitForSyndicate(kRestricted));
    }

    // The id alone would not do: a test may load the syndicate the page already shows, and then
    // the id matches before the new content is there. The state, the visible table, the filled
    // sections and the enabled touches together tell that the load is over. Returns false when
    // that does not come about in time.
    bool waitForSyndicate(const std::string& uniqueID) {
        return waitFor([&] {
            return presenter->syndicate && presenter->syndicate->uniqueID == uniqueID &&
                   presenter->moduleState() == QVFeedContentModuleStateFreshContentRendered &&
                   !page->tableView()->isHidden() && !page->sectionItems().empty() &&
                   page->view()->isUserInteractionEnabled();
        });
    }

    // Carries an id, a type and a title but no slug, so the page is configured by id. The title is
    // made from the id: "syndicate_9999" gives "Syndicate syndicate_9999", which the refusal test
    // expects on the loading overlay.
    static std::shared_ptr<QVFeedSyndicate> reference(const std::string& uniqueID) {
        auto syndicate = std::make_shared<QVFeedSyndicate>();
        syndicate->uniqueID = uniqueID;
        syndicate->type = "SYNDICATE";
        syndicate->title = "Syndicate " + uniqueID;
        return syndicate;
    }

    // Loads another syndicate into the page as the pager does when it reuses a page.
    bool showSyndicate(const std::string& uniqueID) {
        // The order matters: the page drops its old content, the presenter takes the new
        // reference, and only then does the fetch start, since it works on what was configured
        // last.
        page->prepareForReuse();
        presenter->configurePlaceholderWithObject(reference(uniqueID));
        presenter->fetchFreshContent();
        return waitForSyndicate(uniqueID);
    }

    // Returns the first request row of any section, or null when there is none, as with a granted
    // syndicate. Waiting code calls it again on each try, so a row item that was replaced
    // meanwhile is not read in its old state.
    std::shared_ptr<QVSyndicateContentAccessRequestTableViewCellItem> requestRow() const {
        for (const auto& section : page->sectionItems())
            for (const auto& cell : section->cellItems())
                if (auto row =
                        std::dynamic_pointer_cast<QVSyndicateContentAccessRequestTableViewCellItem>(
                            cell))
                    return row;
        return nullptr;
    }

    std::shared_ptr<QVSyndicateContentViewController> page;
    std::shared_ptr<QVSyndicateContentPresenter> presenter;
};

TEST_F(SyndicatePage, TheMembersAccessDecidesTheRowsAndSections) {
    openSyndicateFromFeed();
    // A failed ASSERT in a helper leaves only the helper, not the test. Without this check the
    // test would go on and use an empty page or presenter.
    if (HasFatalFailure()) return;

    // The page shows this syndicate already. Loading it again takes it through the reuse path, so
    // all three kinds of access are reached in the same way.
    ASSERT_TRUE(showSyndicate(kRestricted));
    auto request = requestRow();
    ASSERT_TRUE(request) << "a restricted syndicate offers the request";
    EXPECT_TRUE(request->enabled);
    EXPECT_EQ(request->title, "REQUEST FULL ACCESS");
    auto sections = page->sectionItems();
    // Without full access the page is cut down to one section of two rows. The second is the event
    // information, which leaves the first for the request.
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_EQ(sections[0]->cellItems().size(), 2u);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<QVEventInfoTableViewCellItem>(sections[0]->cellItems()[1]));

    ASSERT_TRUE(showSyndicate(kPending));
    request = requestRow();
    ASSERT_TRUE(request);
    // A pending request keeps its row, so the member sees where it stands, but the row cannot be
    // used to ask again.
    EXPECT_FALSE(request->enabled);
    EXPECT_EQ(request->title, "PENDING");
    EXPECT_EQ(page->sectionItems().size(), 1u);

    ASSERT_TRUE(showSyndicate(kGranted));
    EXPECT_FALSE(requestRow());
    sections = page->sectionItems();
    // With access granted the request row is gone and the first section holds just the expandable
    // summary. The number of sections after it is left open, so the test asks for at least one
    // more and not for an exact count.
    ASSERT_GE(sections.size(), 2u) << "the information follows the summary";
    ASSERT_EQ(sections[0]->cellItems().size(), 1u);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<QVExpandableTextViewCellItem>(sections[0]->cellItems()[0]));
    EXPECT_EQ(page->navigationTitle(), "SYNDICATE");
}

TEST_F(SyndicatePage, RequestingAccessTurnsTheButtonToPending) {
    openSyndicateFromFeed();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(showSyndicate(kRestricted));
    std::shared_ptr<QVSyndicateContentAccessRequestTableViewCell> cell;
    // The tap needs a real button on screen, so the cell is taken from the table's visible cells
    // and not from the section items that requestRow searches.
    for (const auto& visible : page->tableView()->visibleCells())
        if (auto found =
                std::dynamic_pointer_cast<QVSyndicateContentAccessRequestTableViewCell>(visible))
            cell = found;
    ASSERT_TRUE(cell) << "no request button on screen";
    ASSERT_TRUE(touches.tapView(cell->button()));
    // Title and loader are waited for together, so the test does not go on while the row already
    // reads PENDING but its loader still turns.
    ASSERT_TRUE(waitFor([&] {
        auto row = requestRow();
        return row && row->title == "PENDING" && !row->loaderEnabled;
    }));
    EXPECT_FALSE(requestRow()->enabled);
    // The model has to change along with the row; otherwise rows built from it later would offer
    // the request again.
    EXPECT_EQ(presenter->syndicate->accessStatus, QVSyndicateAccessStatusPending);
}

// The in-app browser's pages fetched from the sample server, with the headers the page's owner
// put on the request, as the application's own page source fetches them.
class SitePages final : public platform::WebViewPageSource {
public:
    // Carries over only the address and the headers. The completion gets either a body or an
    // error, not both: the body is dropped as soon as there is an error.
    void loadRequest(const platform::WebViewRequest& request, Completion completion) override {
        platform::HTTPRequest get;
        get.url = request.url.absoluteString();
        get.headers.insert(request.headers.begin(), request.headers.end());
        // The request outlives this call, so the completion is moved into the task's handler. The
        // handler is given the main queue to run on.
        platform::HTTPClient::shared().start(std::make_shared<platform::HTTPTask>(
            std::move(get),
            [completion = std::move(completion)](const platform::HTTPResponse& response,
                                                 std::optional<QVError> error) {
                // An answer with a status outside 200 to 299 counts as a failure here even though
                // the transfer itself went well: 204 passes with its body, while 403 becomes an
                // error with code 403. An error that is already set is kept.
                if (!error && (response.statusCode < 200 || response.statusCode >= 300))
                    error = QVError{"NSURLErrorDomain", response.statusCode, {}};
                completion(error ? std::nullopt : std::optional(response.body), error);
            },
            platform::DispatchQueue::main()));
    }
};

// The questionnaire's pages come from the sample server while the test runs.
class SyndicatePageWithSite : public SyndicatePage {
protected:
    // Both settings are static and hold for the whole process, so they are made before the test
    // body opens any web view and are taken back in the destructor.
    SyndicatePageWithSite() {
        platform::WebView::setPageSource(std::make_shared<SitePages>());
        platform::LitehtmlPage::install();
    }
    // The test framework destroys the fixture even after a failed assertion, so later tests in the
    // same process do not inherit this page source or opener.
    ~SyndicatePageWithSite() override {
        platform::WebView::setPageSource(nullptr);
        platform::HTMLPage::setOpener(nullptr);
    }

    // The member the fixture signed in, as the sample server keeps them.
    server::MemberRecord member() {
        // The record is looked up by the signed-in user's id on each call and returned as a copy.
        // A change to the copy reaches the server only through members.update, and a later change
        // on the server is seen only by calling this again.
        const auto user = services->sessionStorage()->session()->user;
        auto record = sampleServer->context().members.find(user->uniqueID.value_or(""));
        // A missing record fails the test but does not end it; the caller then gets an empty
        // record to go on with.
        EXPECT_TRUE(record);
        return record.value_or(server::MemberRecord{});
    }

    // The questionnaire is the top screen of a navigation controller presented over the page. The
    // result is null when nothing is presented, or when something else is presented or on top.
    std::shared_ptr<QVSyndicateQuestionnaireViewController> questionnaire() const {
        auto shown = std::dynamic_pointer_cast<platform::NavigationController>(
            page->presentedViewController());
        return shown ? std::dynamic_pointer_cast<QVSyndicateQuestionnaireViewController>(
                           shown->topViewController())
                     : nullptr;
    }

    // Taps, by its point on screen, the first link of the drawn page whose address ends so.
    bool tapPageLink(const std::shared_ptr<platform::WebView>& webView, const std::string& ending) {
        const auto size = webView->bounds().size;
        auto shown = webView->window();
        if (!shown) return false;
        // Tries points on a grid, 4 apart downwards and 8 apart across, from the top line by line.
        // A link 20 high and 60 wide covers at least five lines and seven columns of it; one
        // smaller than a grid step can be missed. Only the area inside the view's bounds is
        // searched.
        for (double y = 0; y < size.height; y += 4)
            for (double x = 0; x < size.width; x += 8) {
                const auto link = webView->linkAtPoint({x, y});
                if (!link || !link->absoluteString().ends_with(ending)) continue;
                const auto point = webView->convertPointToView({x, y}, nullptr);
                // The tap goes to the window, so a point where another view covers the page would
                // press that view instead. Such a point is passed over and the search goes on.
                auto hit = shown->hitTest(point);
                if (!hit || !hit->isDescendantOfView(webView.get())) continue;
                return touches.tapAtPoint(point);
            }
        return false;
    }

    // The text is read only once loading has ended and a page text exists. After a link is tapped
    // the old page may still be there, so callers pass words that only the new one has: "Step 2 of
    // 2" is not found in "Step 1 of 2".
    bool showsPage(const std::shared_ptr<platform::WebView>& webView, const std::string& text) {
        return waitFor([&] {
            return !webView->isLoading() && webView->pageText() &&
                   webView->pageText()->string().find(text) != std::string::npos;
        });
    }
};

// A member who is not accredited asks for access: the sample server refuses by its code and the
// questionnaire opens on its first page. Its pages, answered with the member's session, accredit
// the member; its last page's way back closes it, and the request goes out again.
TEST_F(SyndicatePageWithSite, ANonAccreditedRefusalOpensTheQuestionnaireWhoseSuccessRequestsAgain) {
    // The server's record is changed before the page opens, so the refusal is already in force
    // when the button is tapped.
    auto record = member();
    record.accredited = false;
    sampleServer->context().members.update(record);
    openSyndicateFromFeed();
    if (HasFatalFailure()) return;
    std::shared_ptr<QVSyndicateContentAccessRequestTableViewCell> cell;
    for (const auto& visible : page->tableView()->visibleCells())
        if (auto found =
                std::dynamic_pointer_cast<QVSyndicateContentAccessRequestTableViewCell>(visible))
            cell = found;
    ASSERT_TRUE(cell) << "no request button on screen";
    ASSERT_TRUE(touches.tapView(cell->button()));

    std::shared_ptr<QVSyndicateQuestionnaireViewController> shown;
    ASSERT_TRUE(waitFor([&] {
        shown = questionnaire();
        return shown != nullptr;
    })) << "the refusal opened no questionnaire";
    auto webView = shown->webViewContainer->webView();
    ASSERT_TRUE(showsPage(webView, "Step 1 of 2")) << "the first page did not load";
    // The refusal has to leave the row as it was before the tap, with the loader off and the
    // access still restricted, so that the member can ask again after closing the questionnaire.
    auto request = requestRow();
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->enabled) << "the button stays usable";
    EXPECT_FALSE(request->loaderEnabled);
    EXPECT_EQ(request->title, "REQUEST FULL ACCESS");
    EXPECT_EQ(presenter->syndicate->accessStatus, QVSyndicateAccessStatusRestricted);

    ASSERT_TRUE(tapPageLink(webView, "step2/")) << "no way on from the first page";
    ASSERT_TRUE(showsPage(webView, "Step 2 of 2")) << "the last page did not load";
    // Looks the record up anew, since the local copy above still says false. The change must have
    // come from the questionnaire's pages.
    EXPECT_TRUE(member().accredited);
    ASSERT_TRUE(tapPageLink(webView, "/syndicates")) << "no way back on the last page";
    ASSERT_TRUE(waitFor([&] { return !page->presentedViewController(); }))
        << "the questionnaire stays open";
    // The button is not tapped a second time, so the row can turn to PENDING only through the
    // request that follows the closing of the questionnaire.
    ASSERT_TRUE(waitFor([&] {
        auto row = requestRow();
        return row && row->title == "PENDING" && !row->loaderEnabled;
    }));
    EXPECT_EQ(presenter->syndicate->accessStatus, QVSyndicateAccessStatusPending);
}

// The empty list of a reused page could be handed to the table after the fresh sections, which
// left a blank page.
TEST_F(SyndicatePage, OnlyTheLatestDisplayReachesTheTable) {
    openSyndicateFromFeed();
    if (HasFatalFailure()) return;
    const auto sections = page->sectionItems();
    for (int round = 0; round < 5; ++round) {
        // Goes past the page straight to its display manager, so an empty list is under way when
        // the full sections are handed over right after it. Repeating the pair gives a wrong order
        // several chances to show.
        page->dataDisplayManager->displaySectionItemsInTableView({}, page->tableView());
        page->displaySectionItems(sections);
    }
    ASSERT_TRUE(waitFor([&] { return page->sectionItems() == sections; }));
    // The wait above may succeed while an older, empty list is still queued. Draining the queue
    // lets such a latecomer run before the sections are compared again.
    presentationtest::drainMainQueue();
    EXPECT_EQ(page->sectionItems(), sections);
}

// A server refusal showed "Connection error" with a retry that could never succeed.
TEST_F(SyndicatePage, ASyndicateTheServerRefusesShowsItsMessageWithoutRetry) {
    openSyndicateFromFeed();
    if (HasFatalFailure()) return;
    page->prepareForReuse();
    // The steps of showSyndicate are spelled out here because its wait asks for rendered content,
    // which this id does not bring.
    presenter->configurePlaceholderWithObject(reference("syndicate_9999"));
    presenter->fetchFreshContent();
    ASSERT_TRUE(waitFor(
        [&] { return presenter->moduleState() == QVFeedContentModuleStateFreshContentFailed; }));
    // The failed state and the alert are waited for separately, as the alert may come up later
    // than the state changes. Only then does the absence of a snack window mean anything.
    ASSERT_TRUE(waitFor([] { return !platform::AlertController::presentedAlerts().empty(); }));
    EXPECT_FALSE(KVBSnacks::sharedInstance()->snacksWindow());
    EXPECT_EQ(page->loadingOverlayView()->title(), "Syndicate syndicate_9999");
}

// A reused page kept the previous object's slug, and by slug the previous reference; with no id
// the cache answered with what it keeps under the bare class key.
TEST_F(SyndicatePage, ReconfiguringForgetsTheOtherKeyAndASlugSkipsTheCache) {
    openSyndicateFromFeed();
    if (HasFatalFailure()) return;
    // This reference has neither id nor title, which is why the overlay's title is expected to be
    // empty below.
    auto bySlug = std::make_shared<QVFeedSyndicate>();
    bySlug->slug = "syndicates/some-syndicate";
    bySlug->type = "SYNDICATE";
    page->prepareForReuse();
    presenter->configurePlaceholderWithObject(bySlug);
    // Gives an answer from the cache the time to arrive. The state checked below has to be the one
    // for fetching cached content still, as no answer may have moved it on.
    presentationtest::drainMainQueue();
    EXPECT_EQ(presenter->slug, bySlug->slug);
    EXPECT_FALSE(presenter->feedSyndicate);
    EXPECT_EQ(presenter->moduleState(), QVFeedContentModuleStateFetchingCachedContent);
    EXPECT_EQ(page->loadingOverlayView()->title(), "");

    // Now the other way round: loading by id has to drop the slug set above.
    ASSERT_TRUE(showSyndicate(kGranted));
    EXPECT_FALSE(presenter->slug);
}

TEST(SyndicatePageRows, AnAccessStatusBeyondTheKnownOnesShowsNoRows) {
    QVSyndicateContentCellItemsFactory factory;
    auto syndicate = std::make_shared<QVSyndicate>();
    syndicate->summary = "<p>Deal</p>";
    // Each pair is an access status and the number of rows expected for it. 0 and 1 give two rows
    // and 2 gives one, while 3 and 7 must give an empty list and not fall in with one of the
    // others.
    const std::vector<std::pair<uint64_t, size_t>> cases = {{0, 2}, {1, 2}, {2, 1}, {3, 0}, {7, 0}};
    for (const auto& [access, rows] : cases) {
        syndicate->accessStatus = access;
        EXPECT_EQ(factory.cellItemsFromObjects({syndicate}).size(), rows) << access;
    }
}

TEST(SyndicatePageRows, OnlyALiveStatusShowsTheGreenPlate) {
    // The colour is taken from the presenter itself, so the test compares answers and names no
    // colour. Case does not matter and more text may follow, as "live until June" shows; an empty
    // or absent status must differ.
    const auto green = QVSyndicateContentPresenter::statusColor("Live");
    for (const char* live : {"Live", "LIVE", "live until June"})
        EXPECT_EQ(QVSyndicateContentPresenter::statusColor(live), green) << live;
    for (const std::optional<std::string>& other :
         {std::optional<std::string>("Closed"), std::optional<std::string>(""),
          std::optional<std::string>()})
        EXPECT_NE(QVSyndicateContentPresenter::statusColor(other), green);
}

TEST(SyndicatePageDocuments, OnlyWebAddressesReachTheInAppBrowser) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://deals.example/memo.pdf", true}, {"http://deals.example/terms", true},
        {"javascript:alert(1)", false},           {"file:///etc/passwd", false},
        {"mailto:deals@example.com", false},      {"quovana:///SYNDICATE/syndicate_0001", false},
        {"ftp://deals.example/memo.pdf", false}};
    for (const auto& [text, allowed] : cases) {
        auto url = platform::URL::parse(text);
        // Each address has to parse first, so a false answer below comes from the router's rule on
        // schemes and not from a malformed address.
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(QVSyndicateContentRouter::isWebPageURL(*url), allowed) << text;
    }
}

} // namespace
