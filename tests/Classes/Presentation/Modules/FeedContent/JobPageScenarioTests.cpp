/*
 * Plays the job and announcement pages end to end against the sample server: a row is tapped in
 * the feed, the page loads, and the test then works its buttons through simulated touches.
 * Outcomes are read where they land, in the server's records, the presented alerts, the pager, the
 * web view or the navigation bar. Work finishes on the main queue, so the tests either poll with
 * waitFor or drain the queue before they look. Helpers that search for a page, presenter or cell
 * answer null when it is not there yet, which lets them be called inside such polls.
 */
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVJobContent.h"
#include "Classes/BusinessLogic/Services/Job/QVJobService.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentModuleState.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Interactor/QVJobContentInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentButtonTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentMainInfoTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewController.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Platform/Device/Application.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/WebView.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"
#include "tests/support/SignInSheet.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<QVJobContentViewController>
jobPageOf(const std::shared_ptr<platform::ViewController>& page) {
    return std::dynamic_pointer_cast<QVJobContentViewController>(page);
}

// Accepts the null that jobPageOf gives for another kind of page, so the two can be chained
// without a check in between.
std::shared_ptr<QVJobContentPresenter>
jobPresenterOf(const std::shared_ptr<QVJobContentViewController>& page) {
    return page ? std::dynamic_pointer_cast<QVJobContentPresenter>(page->output) : nullptr;
}

// Finds the first visible cell of the given class. A missing page, a hidden table and a table
// without such a row all give null, so a non-null result also means that the table is on show.
template <class Cell>
std::shared_ptr<Cell> visibleJobPageCell(const std::shared_ptr<QVJobContentViewController>& page) {
    if (!page || page->tableView()->isHidden()) return nullptr;
    for (const auto& cell : page->tableView()->visibleCells())
        if (auto row = std::dynamic_pointer_cast<Cell>(cell)) return row;
    return nullptr;
}

// Answers the front alert by tapping the named button and returns its message. No value means
// there was nothing to answer, while an alert without a message gives an empty string, so callers
// can tell the two apart.
std::optional<std::string> takeJobPageAlertMessage(const std::string& button) {
    const auto alerts = platform::AlertController::presentedAlerts();
    // An alert still being presented counts as absent for now. The caller is expected to poll
    // again until the presentation has ended.
    if (alerts.empty() || alerts.front()->isBeingPresented()) return std::nullopt;
    const auto message = alerts.front()->message().value_or("");
    alerts.front()->tapActionWithTitle(button);
    return message;
}

// Fails applications as a cancelled request does.
class CancellingJobService final : public QVJobService {
public:
    void applyJobWithIDCompletion(const std::string& uniqueID, QVCompletion<> completion) override {
        // The identifier is noted before the completion runs, so a test can prove that the request
        // was really made. The completion is called before this method returns, without a trip
        // through the queue.
        sent.push_back(uniqueID);
        completion(QVError("NSURLErrorDomain", -999, {}));
    }
    // Loading a job fails the same way, so this service should be put in place only after the page
    // has its content.
    void jobWithIDCompletion(const std::string&,
                             QVCompletion<std::shared_ptr<QVJob>> completion) override {
        completion(nullptr, QVError("NSURLErrorDomain", -999, {}));
    }

    std::vector<std::string> sent;
};

// Adds the steps the job page tests share: opening a content page from the feed, answering alerts
// and finding the member whose applications the server records.
class JobPage : public contentpagestest::ContentPagesFixture {
protected:
    // Opens the feed row of the first item whose id has the prefix and waits for its rows.
    std::shared_ptr<QVJobContentViewController> openFirst(const std::string& prefix) {
        openFeed();
        waitForFeedRowsOf(prefix);
        for (const auto& id : feedObjectIDs()) {
            // A row that cannot be tapped is passed over, and the next item with the prefix is
            // tried instead.
            if (!id.starts_with(prefix) || !tapFeedRow(id)) continue;
            std::shared_ptr<QVJobContentViewController> page;
            // The page is looked up again on each poll, because the current page may not be the
            // tapped item's yet. Comparing the content's identifier with the tapped one rules out
            // another job page that happens to be current.
            waitFor([&] {
                page = jobPageOf(currentPage());
                auto presenter = jobPresenterOf(page);
                auto content = presenter ? presenter->jobContent() : nullptr;
                // The fresh answer, not only the cached one: a late answer ends a loader the
                // test started.
                return content && content->getUniqueID() == id && content->getDesc() &&
                       presenter->moduleState() == QVFeedContentModuleStateFreshContentRendered &&
                       visibleJobPageCell<QVJobContentButtonTableViewCell>(page) &&
                       page->loadingOverlayView()->isHidden();
            });
            presentationtest::drainMainQueue();
            return page;
        }
        // Reached when no item with the prefix could be opened. The tests assert on the page
        // before they use it.
        return nullptr;
    }

    std::string waitForAlert(const std::string& button) {
        std::optional<std::string> message;
        // Taking the message also taps the alert away, so the poll that succeeds has to be the
        // last one. The assignment inside the condition keeps its message for the return below.
        waitFor([&] { return (message = takeJobPageAlertMessage(button)).has_value(); });
        // The placeholder makes a missing alert fail the caller's text comparison with a readable
        // value, and keeps it distinct from an alert whose message is empty.
        return message.value_or("(no alert)");
    }

    // The server files applications under the member's profile, so the e-mail address from the
    // sign-in sheet is first turned into a profile identifier. An unknown address gives an empty
    // string.
    std::string firstMemberProfileID() {
        auto member = sampleServer->context().members.findByEmail(
            qvtest::firstSignInSheetMember(folder / "server").first);
        return member ? member->profileID : "";
    }
};

// Runs the button twice on one page, first cancelling and then confirming, so the record on the
// server can be tied to the confirmation and not to the tap.
TEST_F(JobPage, ApplyAsksForConfirmationAndTheServerRecordsTheApplication) {
    auto page = openFirst("job_");
    ASSERT_TRUE(page) << "no job in the feed";
    EXPECT_EQ(page->title(), "JOB");
    auto button = visibleJobPageCell<QVJobContentButtonTableViewCell>(page);
    ASSERT_EQ(button->button()->titleLabel()->text(), "APPLY");
    const auto id = *jobPresenterOf(page)->jobContent()->getUniqueID();

    ASSERT_TRUE(touches.tapView(button->button()));
    EXPECT_EQ(waitForAlert("Cancel"), "Do you realy want to apply this job?");
    presentationtest::drainMainQueue();
    // The queue was drained first, so a request wrongly started by Cancel would have had its
    // chance to run before this check.
    EXPECT_FALSE(sampleServer->context().responses.state(firstMemberProfileID(), id));

    ASSERT_TRUE(
        touches.tapView(visibleJobPageCell<QVJobContentButtonTableViewCell>(page)->button()));
    EXPECT_EQ(waitForAlert("Apply"), "Do you realy want to apply this job?");
    // The success alert follows the server's answer, so waiting for it first makes the record
    // below ready to read.
    EXPECT_EQ(waitForAlert("OK"), "Job applied successfully! Check your email.");
    EXPECT_EQ(sampleServer->context().responses.state(firstMemberProfileID(), id), "APPLIED");
    // The spinner is polled, because it need not have stopped at the moment the alert was
    // answered.
    EXPECT_TRUE(waitFor([&] {
        auto cell = visibleJobPageCell<QVJobContentButtonTableViewCell>(page);
        return cell && !cell->button()->isLoading();
    }));
}

// A cancelled request shows no bar and runs neither block: the spinner used to turn for good.
TEST_F(JobPage, ACancelledApplicationStopsTheSpinner) {
    auto page = openFirst("job_");
    ASSERT_TRUE(page);
    auto interactor =
        std::dynamic_pointer_cast<QVJobContentInteractor>(jobPresenterOf(page)->interactor);
    ASSERT_TRUE(interactor);
    auto cancelling = std::make_shared<CancellingJobService>();
    // Swapped in after openFirst has seen the fresh content, so only the application meets the
    // failing service and the page itself is loaded normally.
    interactor->jobService = cancelling;
    ASSERT_TRUE(
        touches.tapView(visibleJobPageCell<QVJobContentButtonTableViewCell>(page)->button()));
    ASSERT_EQ(waitForAlert("Apply"), "Do you realy want to apply this job?");
    presentationtest::drainMainQueue();
    // Without this check the test could pass on a button that never sent anything and so never
    // began to spin.
    EXPECT_EQ(cancelling->sent.size(), 1u);
    auto cell = visibleJobPageCell<QVJobContentButtonTableViewCell>(page);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->button()->isLoading());
    EXPECT_FALSE(KVBSnacks::sharedInstance()->snacksWindow());
}

// The firm's name on a job opens the firm's own page in a new pager.
TEST_F(JobPage, TheFirmLinkOpensTheFirmsPage) {
    auto page = openFirst("job_");
    ASSERT_TRUE(page);
    auto info = visibleJobPageCell<QVJobContentMainInfoTableViewCell>(page);
    ASSERT_TRUE(info);
    ASSERT_FALSE(info->firmButton()->titleLabel()->text().empty());
    // The old pager is kept for comparison: a firm page shown inside the same pager would not
    // satisfy the wait below.
    const auto shown = pager();
    ASSERT_TRUE(touches.tapView(info->firmButton()));
    EXPECT_TRUE(waitFor([&] {
        return pager() != shown &&
               std::dynamic_pointer_cast<QVFirmContentViewController>(currentPage()) != nullptr;
    }));
}

// The notice is served by the sample server; the export hands on the configured address even
// after a followed link.
TEST_F(JobPage, ViewRFPOpensTheNoticeInTheWebPageAndExportsItsAddress) {
    auto page = openFirst("announcement_");
    ASSERT_TRUE(page) << "no announcement in the feed";
    auto content = jobPresenterOf(page)->jobContent();
    const auto title = page->title().value_or("");
    EXPECT_TRUE(title == "SEARCH" || title == "HIRE" || title == "TERMINATION") << title;
    auto button = visibleJobPageCell<QVJobContentButtonTableViewCell>(page);
    EXPECT_EQ(button->button()->titleLabel()->text(),
              title == "SEARCH" ? "VIEW RFP" : "VIEW ANNOUNCEMENT");
    const auto source = content->getSourceURL();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->host(), "127.0.0.1");

    ASSERT_TRUE(touches.tapView(button->button()));
    std::shared_ptr<QVWebViewContentViewController> web;
    // Being on top of the navigation stack is not enough: the web view must also have been given a
    // load, as loads().back() is read below.
    ASSERT_TRUE(waitFor([&] {
        web = std::dynamic_pointer_cast<QVWebViewContentViewController>(
            window->navigation->topViewController());
        return web && !web->webViewContainer()->webView()->loads().empty();
    })) << "VIEW RFP opened no web page";
    EXPECT_EQ(web->title(), "127.0.0.1");
    auto engine = web->webViewContainer()->webView();
    EXPECT_EQ(engine->loads().back().request.url, *source);
    // The test ends the loads by hand. It finishes the notice, follows a link to another address
    // and finishes that too, so the web view has moved on before the export button is pressed.
    engine->finishLoad("Notice");
    engine->simulateLinkTap(*platform::URL::parse("http://127.0.0.1:9/elsewhere/"));
    presentationtest::drainMainQueue();
    engine->finishLoad("Elsewhere");
    presentationtest::drainMainQueue();
    web->exportButton()->sendAction();
    presentationtest::drainMainQueue();

    // The export sheet has no message, hence the empty string. A sheet that never appeared would
    // give "(no alert)" and fail here.
    ASSERT_EQ(waitForAlert("Open in Safari"), "");
    const auto& opened = platform::Application::shared()->requestedURLs();
    ASSERT_TRUE(waitFor([&] { return !opened.empty(); }));
    // The address has to be the announcement's source and not the followed link on port 9.
    EXPECT_EQ(opened.back(), *source);
}

// The table page's header and bar follow the table: at rest the 240-point header shows under a
// transparent bar with white buttons; the bar turns opaque once the content reaches it.
TEST_F(JobPage, HeaderAndBarFollowTheTablesOffset) {
    auto page = openFirst("job_");
    ASSERT_TRUE(page);
    auto navigation = std::dynamic_pointer_cast<QVNavigationController>(window->navigation);
    ASSERT_TRUE(navigation);
    auto table = page->tableView();
    // The height at the top that the content scrolls under is read from the page, so the row using
    // it does not depend on a fixed bar size.
    const double guide = page->topLayoutGuide().length;
    const struct {
        double offset;
        double header;
        double alpha;
    } cases[] = {{-240, 240, 0}, {-340, 340, 0}, {-guide, guide, 1}, {-240, 240, 0}, {100, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        table->setContentOffset({0, c.offset});
        presentationtest::drainMainQueue();
        EXPECT_EQ(page->headerView()->frame().size.height, c.header);
        // The page's wish and the navigation controller's actual value are checked separately,
        // since a right preference could still fail to reach the bar.
        EXPECT_EQ(page->preferredNavigationBarAlpha(), c.alpha);
        EXPECT_EQ(navigation->navigationBarAlpha(), c.alpha);
        EXPECT_EQ(navigation->navigationBar()->tintColor(),
                  c.alpha == 0
                      ? platform::Color::whiteColor()
                      : *page->QVFeedContentTableViewController::preferredNavigationBarTintColor());
    }
    // While loading, the buttons stay in the tint over the white loader.
    table->setContentOffset({0, -240});
    presentationtest::drainMainQueue();
    page->startLoading();
    presentationtest::drainMainQueue();
    EXPECT_NE(navigation->navigationBar()->tintColor(), platform::Color::whiteColor());
    EXPECT_NE(page->preferredNavigationBarTintColor(), platform::Color::whiteColor());
    // The bar is the current page's: a page beside it that finishes loading or scrolls meanwhile
    // leaves it alone.
    std::shared_ptr<QVFeedContentTableViewController> neighbour;
    for (const auto& active : pages()->currentActiveViewControllers()) {
        auto other = std::dynamic_pointer_cast<QVFeedContentTableViewController>(active);
        // Only table pages other than the job itself qualify, because the calls below need a
        // loader and a table to scroll.
        if (other && other != page) neighbour = other;
    }
    ASSERT_TRUE(neighbour) << "no table page beside the job";
    neighbour->finishLoading();
    // On the current page an offset of 100 makes the bar opaque, as the last row above shows.
    // Coming from a neighbour it must leave the alpha at 0.
    neighbour->tableView()->setContentOffset({0, 100});
    presentationtest::drainMainQueue();
    EXPECT_NE(navigation->navigationBar()->tintColor(), platform::Color::whiteColor());
    EXPECT_EQ(navigation->navigationBarAlpha(), 0);
    // The job page's own loader ends only now, and with the table still at -240 the buttons return
    // to white.
    page->finishLoading();
    presentationtest::drainMainQueue();
    EXPECT_EQ(navigation->navigationBar()->tintColor(), platform::Color::whiteColor());
}

} // namespace
