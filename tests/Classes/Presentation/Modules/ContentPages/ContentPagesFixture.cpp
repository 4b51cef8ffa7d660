/*
 * Starts a sample server inside the test process, points the client at it through environment
 * variables, signs a member in and drives the screens with synthesized touches. The constructor
 * does the setup and the destructor takes it down, so that the process-wide state a test touches
 * does not reach the next one. A test first calls openFeed, which fills the `feed` and `window`
 * members that the tap, swipe and lookup helpers work on. Screens change through the main loop, so
 * the helpers either run it themselves or are meant to be polled through waitFor.
 */
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainService.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/Container/Container.h"
#include "Platform/Device/Application.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/Window.h"
#include "Server/Core/SampleServer.h"
#include "tests/support/MainLoop.h"
#include "tests/support/SampleWorldClock.h"
#include "tests/support/SignInSheet.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPasswordIterations.h"

#include <cstdlib>

namespace contentpagestest {

// The server has to run before its address can be exported, and the address is exported before the
// delegate and the services exist, so nothing they read at creation can name an earlier test's
// server.
ContentPagesFixture::ContentPagesFixture() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name give each test a folder of its own. A parameterized name such as
    // "Opens/0" contains a slash and simply nests one level deeper.
    folder =
        qvtest::TestEnvironment::home() / "content-pages" / test->test_suite_name() / test->name();
    // Clears what an earlier run of the same test left; a folder that does not exist is no error
    // here.
    std::filesystem::remove_all(folder);
    server::SampleServerOptions options;
    options.dataDirectory = folder / "server";
    options.passwordIterations = qvtest::kTestPasswordIterations;
    options.clock = qvtest::sampleWorldClock;
    sampleServer = std::make_unique<server::SampleServer>(options);
    sampleServer->start();
    const auto api = sampleServer->apiBaseURL();
    setenv(QVAPIConfig::kBaseURLEnvironmentVariable, api.c_str(), 1);
    // Keeps what stands before the marker, without a trailing slash; showsThisServersFeed adds the
    // slash itself. Without the marker, find would return npos and the whole address would be
    // kept.
    origin = api.substr(0, api.find("/api/v1/"));
    setenv(QVPubNubServiceImplementation::kOriginEnvironmentVariable, origin.c_str(), 1);

    // Each test starts a fresh server, so objects an earlier test cached (its bookmarks, its
    // answers) would be stale here: start as a fresh install.
    platform::ObjectCache::shared()->removeAllObjects();
    KVBSnacks::setSnackBarsQueueEnabled(false);
    platform::Application::shared()->reset();
    QVApplicationStoryboards::registerStoryboards();
    QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
    delegate = std::make_shared<QVAppDelegate>();
    platform::Application::shared()->setDelegate(delegate);
    // The tests show their screens in the window openFeed creates, so a window the delegate
    // brought up is hidden.
    if (delegate->window) delegate->window->setHidden(true);
    services = QVApplicationContainer::container()->assembly<QVServicesAssembly>();

    const auto [email, password] = qvtest::firstSignInSheetMember(options.dataDirectory);
    bool signedIn = false;
    services->authorizationService()->loginWithEmailAndPasswordCompletion(
        email, password, [&signedIn](std::optional<QVError> error) { signedIn = !error; });
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function and does not
    // compile in a constructor. The test body still runs after this failure. A refused sign-in
    // leaves the flag false, so it shows up only when the wait runs out.
    EXPECT_TRUE(waitFor([&] { return signedIn; })) << "the sample member did not sign in";
}

// Order matters: the screens go first, then what they left on display or in the queue, then the
// session, which still needs the services. The server stops only after the client's objects are
// released.
ContentPagesFixture::~ContentPagesFixture() {
    window.reset();
    feed.reset();
    // Each round hides one snack bar and drains the queue so that the hiding can take effect. The
    // limit of ten keeps a bar that will not go away from hanging the teardown.
    for (int i = 0; i < 10 && KVBSnacks::sharedInstance()->snacksWindow(); ++i) {
        KVBSnacks::hideActiveSnackBar();
        presentationtest::drainMainQueue();
    }
    presentationtest::closePresentedAlerts();
    qvtest::runMainQueueUntilEmpty();
    // A later test of the program would otherwise start signed in as this member.
    if (auto error = services->keychainService()->removeObjectForKey(
            QVSessionStorageImplementation::kSessionKey))
        ADD_FAILURE() << "the session stays in the keychain";
    services.reset();
    // Run a second time for work that releasing the services may have queued.
    qvtest::runMainQueueUntilEmpty();
    platform::Application::shared()->reset();
    delegate.reset();
    QVApplicationContainer::reset();
    platform::StoryboardRegistry::shared().removeAll();
    platform::CrashReporter::shared()->reset();
    platform::ManagedObjectStore::cleanUp();
    QVReachability::stopMonitoring();
    sampleServer->stop();
    unsetenv(QVAPIConfig::kBaseURLEnvironmentVariable);
    unsetenv(QVPubNubServiceImplementation::kOriginEnvironmentVariable);
}

// The default for `where` is evaluated at the call, so passing it on makes a timeout name the
// caller's line and not this one.
qvtest::WaitOutcome ContentPagesFixture::waitFor(const std::function<bool()>& condition,
                                                 std::source_location where) {
    return qvtest::runMainLoopUntil(condition, qvtest::kWaitSeconds, where);
}

// A failed ASSERT_TRUE leaves only this method; the calling test goes on unless it checks
// HasFatalFailure.
void ContentPagesFixture::openFeed() {
    feed = std::dynamic_pointer_cast<QVFeedMainViewController>(
        platform::Storyboard::storyboardWithName(QVApplicationContainer::kMainStoryboardName)
            ->instantiateViewControllerWithIdentifier(QVApplicationStoryboards::kFeedMainScene));
    ASSERT_TRUE(feed);
    window = std::make_unique<presentationtest::NavigationWindow>(
        feed, std::make_shared<QVNavigationController>());
    ASSERT_TRUE(waitFor([this] { return showsThisServersFeed(); }))
        << "the feed shows no rows of this server's";
}

// The feed can first show an earlier test's rows, whose pictures lie on that test's stopped
// server.
bool ContentPagesFixture::showsThisServersFeed() const {
    // Stays false for an empty feed or one without pictures, as such rows do not tell which server
    // they came from. openFeed then keeps waiting.
    bool anyPicture = false;
    for (const auto& section : feed->sectionItems()) {
        for (const auto& cell : section->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
            auto item =
                row ? std::dynamic_pointer_cast<QVFeedObject>(row->bookmarkObject()) : nullptr;
            if (!item) continue;
            for (const auto& url : {item->imageURL, item->thumbnailURL}) {
                if (!url) continue;
                // The added slash ends the port number: an origin ending in ":5000" would
                // otherwise also match an address on port 50001. One foreign picture is enough to
                // reject the whole feed.
                if (!url->absoluteString().starts_with(origin + "/")) return false;
                anyPicture = true;
            }
        }
    }
    return anyPicture;
}

bool ContentPagesFixture::waitForFeedRowsOf(const std::string& prefix) {
    return waitFor([&] {
        for (const auto& id : feedObjectIDs())
            if (id.starts_with(prefix)) return true;
        return false;
    });
}

// Rows without an object or an id are left out, so a position in this list need not be the row's
// position in the table. Before openFeed the list is empty.
std::vector<std::string> ContentPagesFixture::feedObjectIDs() const {
    std::vector<std::string> ids;
    if (!feed) return ids;
    for (const auto& section : feed->sectionItems())
        for (const auto& cell : section->cellItems())
            if (auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
                row && row->bookmarkObject() && row->bookmarkObject()->uniqueID)
                ids.push_back(*row->bookmarkObject()->uniqueID);
    return ids;
}

bool ContentPagesFixture::tapFeedRow(const std::string& uniqueID) {
    auto& table = *feed->tableView;
    const auto sections = feed->sectionItems();
    for (size_t s = 0; s < sections.size(); ++s) {
        const auto cells = sections[s]->cellItems();
        for (size_t r = 0; r < cells.size(); ++r) {
            auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cells[r]);
            // An absent id compares unequal to any string, so such rows are skipped too. With
            // duplicate ids only the first row is tried.
            if (!row || !row->bookmarkObject() || row->bookmarkObject()->uniqueID != uniqueID)
                continue;
            auto path = platform::IndexPath::indexPathForRowInSection(static_cast<int64_t>(r),
                                                                      static_cast<int64_t>(s));
            // A row out of sight may have no cell, so the table is scrolled without animation and
            // laid out before the cell is asked for.
            table.scrollToRowAtIndexPathAtScrollPositionAnimated(
                path, platform::TableViewScrollPosition::Middle, false);
            table.layoutIfNeeded();
            auto cell = table.cellForRowAtIndexPath(path);
            return cell && touches.tapView(cell);
        }
    }
    return false;
}

// Null while another screen, such as the feed, is on top, so a test can poll this after a tap
// until the pager has been pushed. The two lookups below pass that null on.
std::shared_ptr<QVContentPagesViewController> ContentPagesFixture::pager() {
    if (!window) return nullptr;
    return std::dynamic_pointer_cast<QVContentPagesViewController>(
        window->navigation->topViewController());
}

std::shared_ptr<KVBPageViewController> ContentPagesFixture::pages() {
    auto top = pager();
    return top ? top->pageViewController() : nullptr;
}

std::shared_ptr<platform::ViewController> ContentPagesFixture::currentPage() {
    auto view = pages();
    return view ? view->currentState()->viewController : nullptr;
}

// Going forward drags the finger left, from x 300 to 50 with a velocity of -1500; going back
// mirrors both. Without a pager on top nothing happens.
void ContentPagesFixture::swipePages(bool forward, double height) {
    auto view = pages();
    if (!view) return;
    const double from = forward ? 300 : 50;
    const double to = forward ? 50 : 300;
    touches.pan({from, height}, {to, height}, {forward ? -1500.0 : 1500.0, 0});
    // Waits until the scroll view is at rest, since currentPage could otherwise be asked in the
    // middle of the move.
    qvtest::runMainLoopUntil([view] {
        auto& scroll = *view->scrollView();
        return !scroll.isDragging() && !scroll.isDecelerating();
    });
    presentationtest::drainMainQueue();
}

// Probes the label on a grid of 2 points, row by row, so the first match is the topmost and then
// the leftmost. A label of 100 by 20 gives x 1 to 99 and y 1 to 19, at most 500 probes; an empty
// one gives none and returns false.
bool ContentPagesFixture::tapLinkInLabel(const std::shared_ptr<platform::Label>& label,
                                         const std::function<bool(const platform::URL&)>& wanted) {
    const auto bounds = label->bounds();
    for (double y = 1; y < bounds.size.height; y += 2) {
        for (double x = 1; x < bounds.size.width; x += 2) {
            auto found = label->linkAtPoint({x, y});
            if (!found || !wanted(*found)) continue;
            // The probe lies in the label's own coordinates and has to be converted before the
            // touch, which is not tied to a view.
            return touches.tapAtPoint(label->convertPointToView({x, y}, nullptr));
        }
    }
    return false;
}

// Pops without animation, then drains the queue so that work the pop has queued is done before the
// test looks at the screen. Needs the window from openFeed.
void ContentPagesFixture::back() {
    window->navigation->popViewControllerAnimated(false);
    presentationtest::drainMainQueue();
}

} // namespace contentpagestest
