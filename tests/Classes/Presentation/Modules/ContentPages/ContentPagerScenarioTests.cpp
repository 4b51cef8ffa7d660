/*
 * Drives the feed and its pager of content pages against the sample server and checks what a
 * member would see: opened pages, links, bookmarks, alerts, paging and layout. Each test opens the
 * feed, reaches a page by a row, a card, a link or a router, then reads it through the fixture's
 * helpers or the presented stack. Content arrives asynchronously, so states are polled with
 * waitFor, whose lambda often also stores the object it found for the steps that follow. Queued
 * work is drained where a step needs the screen at rest. ContentPageInsets repeats one layout
 * check for each entry of kPageKinds, and the last test puts its notices in the server's store
 * before the feed opens.
 */
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Models/States/ChatsContacts/QVChatsState.h"
#include "Classes/BusinessLogic/Models/States/FeedNewsContent/QVFeedNewsContentState.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/CommonViews/TwoPageView/QVTwoPageView.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"
#include "Classes/Presentation/Modules/ChatsContacts/Presenter/QVChatsContactsPresenter.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/View/QVContentPagesPagingPlaceholderViewController.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Presenter/QVFeedMainPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouterInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentModuleState.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableViewController.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Presenter/QVFeedNewsContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentShowMoreTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingViewController.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewController.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterInput.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Classes/QVApplicationContainer.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewScrollPosition.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/WebView.h"
#include "Platform/UI/Window.h"
#include "Server/Content/SampleDirectory.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "Server/Store/NotificationStore.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"
#include "tests/support/SignInSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace platform {
// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of Rect. A failed comparison of frames then prints x, y, width and height, such as (0, 0, 375,
// 667), instead of raw bytes.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.minX() << ", " << rect.minY() << ", " << rect.size.width << ", "
         << rect.size.height << ")";
}
} // namespace platform

namespace {

using ContentPagerScenario = contentpagestest::ContentPagesFixture;

// A height on a page's header, where no row scrolls sideways.
constexpr double kAboveCarousels = 120;

// Gives null both for a null page and for a page of another kind, so a poll may call it on
// whatever the pager shows at that moment.
std::shared_ptr<QVFeedNewsContentViewController>
newsPage(const std::shared_ptr<platform::ViewController>& page) {
    return std::dynamic_pointer_cast<QVFeedNewsContentViewController>(page);
}

// Passes a null page through as null, which lets shownNewsID be asked before the pager has a news
// page.
std::shared_ptr<QVFeedNewsContentPresenter>
newsPresenter(const std::shared_ptr<QVFeedNewsContentViewController>& page) {
    return page ? std::dynamic_pointer_cast<QVFeedNewsContentPresenter>(page->output) : nullptr;
}

// The unique id of the full news the page shows, once it came.
std::optional<std::string>
shownNewsID(const std::shared_ptr<QVFeedNewsContentViewController>& page) {
    // The result stays empty while the page, its presenter or its object is missing. An empty
    // optional compares unequal to any id, so the polls can write shownNewsID(page) == id without
    // a check of their own.
    auto presenter = newsPresenter(page);
    return presenter && presenter->bookmarkObject ? presenter->bookmarkObject->uniqueID
                                                  : std::nullopt;
}

// The feed's tap used to end the client: the storyboard had no "show_content".
TEST_F(ContentPagerScenario, AFeedRowOpensItsNewsPageWhoseArticleLoadsBelowThePreview) {
    openFeed();
    const auto ids = feedObjectIDs();
    ASSERT_FALSE(ids.empty());
    ASSERT_TRUE(tapFeedRow(ids.front()));
    std::shared_ptr<QVFeedNewsContentViewController> page;
    // The captured page is assigned on each poll, so after success it is the very page that met
    // the conditions. The id shows that the tapped item came, and the visible table shows that the
    // preview has replaced the loading state.
    ASSERT_TRUE(waitFor([&] {
        page = newsPage(currentPage());
        return page && shownNewsID(page) == ids.front() && !page->tableView()->isHidden();
    })) << "no news page with the tapped item";
    EXPECT_EQ(page->module()->moduleState(), QVFeedContentModuleStateFreshContentRendered);

    // The dissolve that reveals the preview ends on the next turn.
    presentationtest::drainMainQueue();
    // The row is looked for among the visible cells because it is about to be touched: it has to
    // be on the screen, not just in the table's data.
    std::shared_ptr<platform::TableViewCell> showMore;
    for (const auto& cell : page->tableView()->visibleCells())
        if (std::dynamic_pointer_cast<QVFeedNewsContentShowMoreTableViewCell>(cell))
            showMore = cell;
    ASSERT_TRUE(showMore) << "no \"READ FULL ARTICLE\" row";
    ASSERT_TRUE(touches.tapView(showMore));
    // The switch to the web view is awaited first, since the container's loads are read right
    // after it.
    ASSERT_TRUE(waitFor([&] { return page->isShowingWebView(); }));
    auto web = page->webViewContainer()->webView();
    // An empty list has no last element, so the test must stop here before back() is called on it.
    ASSERT_FALSE(web->loads().empty());
    const auto article = web->loads().back().request.url;
    EXPECT_EQ(article.host(), "127.0.0.1") << article.absoluteString();
    // The test ends the load itself rather than waiting for a real one. The loader is checked
    // after the queue has run, once the page has had a turn to react to the finished load.
    EXPECT_TRUE(web->finishLoad("Article"));
    presentationtest::drainMainQueue();
    EXPECT_FALSE(page->webViewContainer()->loaderView()->isAnimating());

    back();
    EXPECT_EQ(window->navigation->topViewController(), feed);
}

// Its pages held the navigation that holds the pager: a stack dropped with a page open, as at
// sign-out, lived on with the feed behind it, which kept asking the server.
TEST_F(ContentPagerScenario, AStackDroppedWithAPageOpenIsReleasedWithItsPages) {
    openFeed();
    const auto ids = feedObjectIDs();
    ASSERT_FALSE(ids.empty());
    ASSERT_TRUE(tapFeedRow(ids.front()));
    ASSERT_TRUE(waitFor([&] { return newsPage(currentPage()) != nullptr; }));
    // Weak pointers watch the three controllers without keeping them alive. No strong local of the
    // page may be held in this test, or it would never expire; that is why the poll above compares
    // the page with null and stores nothing.
    std::weak_ptr<platform::ViewController> shownPager = pager();
    std::weak_ptr<platform::ViewController> shownPage = currentPage();
    std::weak_ptr<platform::ViewController> shownFeed = feed;
    // The fixture's own references to the feed and the window go first. What still lives
    // afterwards is held by the controllers themselves, for instance by a cycle between a page and
    // its navigation. The release may take further turns of the queue, so it is awaited.
    feed.reset();
    window.reset();
    EXPECT_TRUE(waitFor(
        [&] { return shownPager.expired() && shownPage.expired() && shownFeed.expired(); }));
}

TEST_F(ContentPagerScenario, ABookmarkSetOnThePageShowsOnTheFeedRowAfterBack) {
    openFeed();
    const auto id = feedObjectIDs().front();
    // Reads the feed's items anew on each call and answers in three ways: true, false, or empty
    // when no row has the id or its object carries no bookmark info. Both return statements must
    // give std::optional<bool>, because the lambda's return type is deduced from them.
    const auto bookmarked = [this, id] {
        for (const auto& section : feed->sectionItems())
            for (const auto& cell : section->cellItems())
                if (auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
                    row && row->bookmarkObject() && row->bookmarkObject()->uniqueID == id &&
                    row->bookmarkObject()->bookmarkInfo)
                    return std::optional(row->bookmarkObject()->bookmarkInfo->isBookmarked);
        return std::optional<bool>();
    };
    // The starting state comes from the sample data and may be either one, so the test remembers
    // it and expects its opposite instead of a fixed value.
    const auto before = bookmarked();
    ASSERT_TRUE(before.has_value());
    ASSERT_TRUE(tapFeedRow(id));
    std::shared_ptr<QVFeedNewsContentViewController> page;
    // The page may first show an object without the member's bookmark; the button is pressed
    // once it shows the state the feed row shows.
    const std::string shownState = *before ? "iconNavBookmarkFull" : "iconNavBookmarkEmpty";
    ASSERT_TRUE(waitFor([&] {
        page = newsPage(currentPage());
        return page && shownNewsID(page) == id && page->bookmarkItem() &&
               page->bookmarkItem()->image() && page->bookmarkItem()->image()->name() == shownState;
    }));
    page->bookmarkItem()->sendAction();
    // An empty optional equals neither true nor false, so a row that vanished cannot pass here.
    // With a row that starts at false, the wait ends when the feed's item reads true, while the
    // page is still on top. The check after back() then shows that the return to the feed did not
    // undo it.
    ASSERT_TRUE(waitFor([&] { return bookmarked() == !*before; }));
    back();
    EXPECT_EQ(bookmarked(), !*before);
}

// A bookmark change the server refused with a message shows it in an alert and puts the bar's
// icon back as it was: empty after a failed bookmark, full after a failed removal.
TEST_F(ContentPagerScenario, ARefusedBookmarkChangeShowsItsAlertAndPutsTheIconBack) {
    openFeed();
    const auto id = feedObjectIDs().front();
    ASSERT_TRUE(tapFeedRow(id));
    std::shared_ptr<QVFeedNewsContentViewController> page;
    ASSERT_TRUE(waitFor([&] {
        page = newsPage(currentPage());
        return page && shownNewsID(page) == id && page->bookmarkItem();
    }));
    // Each case calls the page's failure method directly, so the server need not be made to refuse
    // anything. The two cases expect different icons: the second has to turn the empty icon left
    // by the first into the full one and cannot pass on what was there before.
    const struct {
        std::function<void(const std::string&)> fail;
        const char* title;
        const char* message;
        const char* icon;
    } cases[] = {
        {[&](const auto& message) { page->showBookmarkFailedWithMessage(message); },
         "Bookmark failed", "Bookmarks are full", "iconNavBookmarkEmpty"},
        {[&](const auto& message) { page->showBookmarkRemoveFailedWithMessage(message); },
         "Bookmark remove failed", "Try again later", "iconNavBookmarkFull"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        c.fail(c.message);
        std::shared_ptr<platform::AlertController> alert;
        // The newest alert is taken, and the poll goes on until its presentation has ended, so
        // that the tap on its button comes when the alert stands.
        ASSERT_TRUE(waitFor([&] {
            const auto alerts = platform::AlertController::presentedAlerts();
            alert = alerts.empty() ? nullptr : alerts.back();
            return alert && !alert->isBeingPresented();
        }));
        EXPECT_EQ(alert->title(), c.title);
        EXPECT_EQ(alert->message(), c.message);
        ASSERT_TRUE(page->bookmarkItem() && page->bookmarkItem()->image());
        EXPECT_EQ(page->bookmarkItem()->image()->name(), c.icon);
        // The navigation bar shows the item of the pager, the controller on the stack, not that of
        // the page inside it. The same button object must therefore be found on both, or the icon
        // checked above would not be the one on the screen.
        EXPECT_EQ(pager()->navigationItem()->rightBarButtonItem(), page->bookmarkItem())
            << "the pager's bar shows another button";
        ASSERT_TRUE(alert->tapActionWithTitle("OK"));
        // The alert has to be gone before the next case starts, otherwise its poll could pick up
        // this one as the newest.
        ASSERT_TRUE(waitFor([] { return platform::AlertController::presentedAlerts().empty(); }));
    }
}

// A flick shorter than the gesture's delay used to leave the chat button shrunk for good.
TEST_F(ContentPagerScenario, AQuickVerticalFlickShrinksTheChatButtonAndItGrowsBack) {
    openFeed();
    ASSERT_TRUE(tapFeedRow(feedObjectIDs().front()));
    std::shared_ptr<QVFeedNewsContentViewController> page;
    // The chat button must have come in before its scale is measured, because its own appearance
    // could otherwise be mistaken for the effect of the flick.
    ASSERT_TRUE(waitFor([&] {
        page = newsPage(currentPage());
        return page && page->chatButtonVisible;
    }));
    // Reads the value an animation is presenting at this moment. It is empty when nothing drives
    // the scale, which is what the test takes as the button's rest state, both before the flick
    // and after it.
    auto scale = [&] {
        return page->chatButton()->layer()->presentedValueForKeyPath("transform.scale");
    };
    EXPECT_FALSE(scale().has_value());
    presentationtest::drainMainQueue();
    // The finger moves up by 20 points, from y 400 to 380, and lifts without any wait or turn of
    // the queue in between. That keeps the gesture short; a wait placed between these calls would
    // turn it into a longer drag and test something else.
    touches.touchDown({200, 400});
    touches.touchMove({200, 380});
    EXPECT_EQ(scale(), QVFeedContentBaseViewController::kChatButtonHiddenScale);
    touches.touchUp();
    EXPECT_TRUE(waitFor([&] { return !scale().has_value(); })) << "the button stays shrunk";
}

// The summary of every news item but the first links to the item before it on the service's web
// host, and to its publisher's site.
TEST_F(ContentPagerScenario, ASummaryLinkOpensItsItemInANewPagerAndAnOutsideLinkGoesToTheSystem) {
    openFeed();
    // The first news item is skipped because its summary has no earlier item to link to. The id
    // found also has to have a predecessor for the arithmetic below, which would otherwise ask for
    // number 0.
    std::string id;
    for (const auto& candidate : feedObjectIDs())
        if (candidate.starts_with("news_") && candidate != "news_0001") {
            id = candidate;
            break;
        }
    ASSERT_FALSE(id.empty());
    // Builds the id of the item before by taking the number after the five characters of "news_",
    // subtracting one and padding it to four digits again. For "news_0010" the number is 10, the
    // result 9 has one digit, three zeros go in front, and the id is "news_0009". The count of
    // zeros is unsigned, so the result must have at most four digits.
    const auto linked = "news_" +
                        std::string(4 - std::to_string(std::stoi(id.substr(5)) - 1).size(), '0') +
                        std::to_string(std::stoi(id.substr(5)) - 1);
    ASSERT_TRUE(tapFeedRow(id));
    std::shared_ptr<QVFeedNewsContentViewController> page;
    ASSERT_TRUE(waitFor([&] {
        page = newsPage(currentPage());
        return page && shownNewsID(page) == id && !page->tableView()->isHidden();
    }));
    presentationtest::drainMainQueue();
    // Looks the label up again for each use instead of keeping it, so each tap goes to the label
    // of a cell that is visible then. It is null when no such cell is on the screen.
    auto summary = [&]() -> std::shared_ptr<platform::Label> {
        for (const auto& cell : page->tableView()->visibleCells())
            if (auto html = std::dynamic_pointer_cast<QVEventInfoTableViewCell>(cell))
                return html->infoLabel();
        return nullptr;
    };
    ASSERT_TRUE(summary());
    const auto firstPager = pager();

    // The outside link is tapped first because it leaves the pager where it is, so the same
    // summary can be used again for the link that opens a new one.
    ASSERT_TRUE(tapLinkInLabel(
        summary(), [](const platform::URL& url) { return url.host() != "www.quovana.com"; }));
    presentationtest::drainMainQueue();
    // The list belongs to the shared application object and may hold more than this tap's request,
    // so the last entry is the one to look at.
    const auto& opened = platform::Application::shared()->requestedURLs();
    ASSERT_FALSE(opened.empty());
    EXPECT_NE(opened.back().host(), "www.quovana.com");
    EXPECT_EQ(pager(), firstPager);

    ASSERT_TRUE(tapLinkInLabel(
        summary(), [](const platform::URL& url) { return url.host() == "www.quovana.com"; }));
    std::shared_ptr<QVFeedNewsContentViewController> linkedPage;
    ASSERT_TRUE(waitFor([&] {
        // While the first pager is still on top its page is ignored. Without this the poll would
        // look at the page the link was tapped on during the transition.
        linkedPage = pager() != firstPager ? newsPage(currentPage()) : nullptr;
        return linkedPage && shownNewsID(linkedPage) == linked;
    })) << "the link's item did not open in a new pager";
    // A pager opened from a link holds a single page, so there is nothing to swipe to and sideways
    // scrolling must be off.
    EXPECT_FALSE(pages()->scrollView()->isScrollEnabled());
    EXPECT_EQ(pages()->numberOfPages(), 1u);
    back();
    EXPECT_EQ(pager(), firstPager);
}

// Paging sideways from the feed's last item asks the server once for the next page of the feed,
// appends it when the pages rest and shows its first item.
TEST_F(ContentPagerScenario, SwipingPastTheLastFeedItemLoadsTheNextChunkOfTheFeed) {
    openFeed();
    const auto ids = feedObjectIDs();
    // Each match overwrites the one before, so the loop ends with the last news row in feed order.
    // Rows of other kinds may follow it, which is why several swipes can be needed below.
    std::string last;
    for (const auto& id : ids)
        if (id.starts_with("news_")) last = id;
    ASSERT_FALSE(last.empty());
    ASSERT_TRUE(tapFeedRow(last));
    std::shared_ptr<QVFeedNewsContentViewController> page;
    ASSERT_TRUE(waitFor([&] {
        page = newsPage(currentPage());
        return page && shownNewsID(page) == last;
    }));
    presentationtest::drainMainQueue();
    // The count taken here is the mark for the new chunk: the pages have grown once the number
    // exceeds it. The loop ends as soon as that happens, at the last page, or after 40 swipes, so
    // a pager that never grows cannot keep the test running.
    const auto before = pages()->numberOfPages();
    // Every news item of the feed's first page has a page, then the loader page stands last.
    for (int swipe = 0; swipe < 40 && pages()->numberOfPages() == before &&
                        pages()->currentIndex() + 1 < pages()->numberOfPages();
         ++swipe) {
        // The index is kept to tell a swipe that turned the page from one that something on the
        // page took for itself.
        const auto index = pages()->currentIndex();
        swipePages(true);
        // A firm page's team carousel takes a drag across it: drag across its header instead.
        if (pages()->currentIndex() == index) swipePages(true, kAboveCarousels);
        // Neither drag moved the pager, so more of the same would not help. The wait below then
        // decides whether the chunk came.
        if (pages()->currentIndex() == index) break;
    }
    // The swipes can be over before the server's answer is in, so the growth is awaited rather
    // than read at once.
    ASSERT_TRUE(waitFor([&] { return pages()->numberOfPages() > before; }))
        << "the next chunk did not come";
    presentationtest::drainMainQueue();
    // Indexes start at 0 and the count does not, hence the added one. With 11 pages before, index
    // 10 gives 11 and passes, while index 9 gives 10 and fails as a step back into the old pages.
    EXPECT_GE(pages()->currentIndex() + 1, before) << "the pager left the end of the first chunk";
    EXPECT_FALSE(
        std::dynamic_pointer_cast<QVContentPagesPagingPlaceholderViewController>(currentPage()))
        << "the pager rests on the loader page";
    back();
    EXPECT_EQ(window->navigation->topViewController(), feed);
}

// A deep link names its item by slug: the tab bar opens one page of it, which the server
// resolves.
TEST_F(ContentPagerScenario, ADeepLinkBySlugOpensOnePageOfItsItem) {
    openFeed();
    // Keeps the first news object that has a slug. The slug is tested in the search itself, so it
    // can be dereferenced when the router is called. The loops run on to the end, but a found
    // object is not replaced.
    std::shared_ptr<QVBaseObject> news;
    for (const auto& section : feed->sectionItems())
        for (const auto& cell : section->cellItems())
            if (auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
                !news && row && row->bookmarkObject() && row->bookmarkObject()->slug &&
                row->bookmarkObject()->uniqueID.value_or("").starts_with("news_"))
                news = row->bookmarkObject();
    ASSERT_TRUE(news);
    auto tabs = std::dynamic_pointer_cast<QVTabBarViewController>(
        platform::Storyboard::storyboardWithName(QVApplicationContainer::kMainStoryboardName)
            ->instantiateViewControllerWithIdentifier(QVOnboardingStoryboards::kTabBarScene));
    ASSERT_TRUE(tabs);
    // The fixture's window is replaced by one that has the tab bar at its root, so the page must
    // come from the tab bar's router and not from the feed opened above, which served to find the
    // slug.
    window = std::make_unique<presentationtest::NavigationWindow>(
        tabs, std::make_shared<QVNavigationController>());
    auto presenter = std::dynamic_pointer_cast<QVTabBarPresenter>(tabs->output);
    ASSERT_TRUE(presenter && presenter->router);
    presenter->router->presentNewsContentWithSlug(*news->slug);
    std::shared_ptr<QVFeedNewsContentViewController> page;
    // The pager is presented in a navigation of its own over the tab bar, so the poll walks down
    // from there: presented navigation, its top controller, the page view, the current page. Each
    // step passes null on, because early polls find nothing presented yet.
    ASSERT_TRUE(waitFor([&] {
        auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(
            tabs->presentedViewController());
        auto opened = navigation ? std::dynamic_pointer_cast<QVContentPagesViewController>(
                                       navigation->topViewController())
                                 : nullptr;
        auto view = opened ? opened->pageViewController() : nullptr;
        page = view ? newsPage(view->currentState()->viewController) : nullptr;
        // The page was asked for by slug, yet the unique id is compared: it shows that the slug
        // was resolved to the same item the feed lists.
        return page && shownNewsID(page) == news->uniqueID;
    })) << "the slug did not open its item";
    tabs->dismissViewControllerAnimated(false);
    presentationtest::drainMainQueue();
}

// The size in points that a page's view must fill exactly, and the right and bottom limits for its
// chat button. It has to agree with the size of the window the fixture makes.
constexpr double kScreenWidth = 375;
constexpr double kScreenHeight = 667;

// How a page kind is reached, and where its first row rests: right under the opaque bar, or under
// its header picture, which stands behind a bar that is clear while the page rests.
struct PageKind {
    // Also becomes the last part of the test's name, so it must be unique among the kinds and
    // consist of letters and digits.
    const char* name;
    // A feed row of this id prefix is tapped; without one the pager is opened on `reference`.
    const char* feedPrefix;
    // A function instead of a ready object, so the reference is built when the test runs and not
    // while the static table is set up. It is left empty for kinds that have a prefix.
    std::function<std::shared_ptr<QVBaseObject>()> reference;
    // Has to answer false for null too, since openPage asks it on each poll, also before a page is
    // there.
    std::function<bool(const std::shared_ptr<platform::ViewController>&)> isKind;
    // Chooses the expected layout: with true the content starts at the header's height and the
    // bar's alpha is 0, with false the content starts at the bar's bottom edge.
    bool barClearAtRest;
};

// Without this overload GoogleTest would print the parameter as a dump of its bytes.
void PrintTo(const PageKind& kind, std::ostream* out) {
    *out << kind.name;
}

// Turns a type into a plain function that the table below can store. A null page fails the cast
// and gives false.
template <class Page> bool pageIs(const std::shared_ptr<platform::ViewController>& page) {
    return std::dynamic_pointer_cast<Page>(page) != nullptr;
}

// A reference carries an id and a type and nothing to show. The page has to load its content after
// it opens, which openPage waits for.
std::shared_ptr<QVBaseObject> firmReference() {
    auto firm = std::make_shared<QVFeedFirm>();
    firm->uniqueID = "firm_0001";
    firm->type = "FIRM";
    return firm;
}

std::shared_ptr<QVBaseObject> profileReference() {
    auto people = std::make_shared<QVFeedPeople>();
    // Takes the third person, so the sample directory must hold at least three.
    people->uniqueID = server::SampleDirectory::shared().people()[2].record.profileID;
    people->type = "PROFILE";
    return people;
}

std::shared_ptr<QVBaseObject> syndicateReference() {
    auto syndicate = std::make_shared<QVFeedSyndicate>();
    syndicate->uniqueID = "syndicate_0004";
    syndicate->type = "SYNDICATE";
    return syndicate;
}

// Each entry has either a prefix or a reference, never both. openPage calls the reference when the
// prefix is null, and calling an empty std::function throws, so a new kind without feed rows must
// bring its own.
const PageKind kPageKinds[] = {
    {"News", "news_", {}, pageIs<QVFeedNewsContentViewController>, false},
    {"Event", "event_", {}, pageIs<QVEventViewController>, true},
    {"Job", "job_", {}, pageIs<QVJobContentViewController>, true},
    {"Ranking", "catalogue_", {}, pageIs<QVRankingViewController>, true},
    {"Firm", nullptr, firmReference, pageIs<QVFirmContentViewController>, false},
    {"Profile", nullptr, profileReference, pageIs<QVProfileContentViewController>, true},
    {"Syndicate", nullptr, syndicateReference, pageIs<QVSyndicateContentViewController>, true},
};

// Adds the page kind as a test parameter to the shared fixture, so each kind gets a freshly set up
// test of its own.
class ContentPageInsets : public contentpagestest::ContentPagesFixture,
                          public testing::WithParamInterface<PageKind> {
protected:
    // Opens the pager on the kind's page and waits until its content has come, its dissolve has
    // ended and its chat button stands in place.
    std::shared_ptr<QVFeedContentBaseViewController> openPage() {
        const auto& kind = GetParam();
        openFeed();
        if (kind.feedPrefix) {
            // The ASSERT macros return without a value and do not compile in a function that
            // returns a page, so this is an EXPECT and the test asserts on the returned pointer.
            EXPECT_TRUE(waitForFeedRowsOf(kind.feedPrefix)) << "no feed row of " << kind.name;
            // A tap that does not succeed moves on to the next row of the kind, and the first one
            // that does ends the loop.
            for (const auto& id : feedObjectIDs())
                if (id.starts_with(kind.feedPrefix) && tapFeedRow(id)) break;
        } else {
            // Kinds reached without a feed row go through the feed presenter's router, so they
            // still open in a pager on top of the feed.
            auto presenter = std::dynamic_pointer_cast<QVFeedMainPresenter>(feed->output);
            if (!presenter) return nullptr;
            presenter->router->showContentWithObjectAtIndexWithType(kind.reference(), 0, 0);
        }
        std::shared_ptr<QVFeedContentBaseViewController> page;
        // The page is set back to null whenever the current one is of another kind, so the caller
        // gets null if the wanted kind never came. The order of the conditions matters: the page
        // is tested before its button, view and table are used.
        waitFor([&] {
            auto current = currentPage();
            page = kind.isKind(current)
                       ? std::dynamic_pointer_cast<QVFeedContentBaseViewController>(current)
                       : nullptr;
            // The load state is reached through a second interface of the same object, so the
            // current page is cast twice, and both casts have to succeed.
            auto content = std::dynamic_pointer_cast<QVFeedContentPage>(current);
            return page && content &&
                   content->module()->moduleState() ==
                       QVFeedContentModuleStateFreshContentRendered &&
                   page->chatButtonVisible && !page->chatButton()->isHidden() &&
                   page->view()->isUserInteractionEnabled() && !shownTable(page)->isHidden();
        });
        presentationtest::drainMainQueue();
        return page;
    }

    static std::shared_ptr<platform::TableView>
    shownTable(const std::shared_ptr<QVFeedContentBaseViewController>& page) {
        // News pages keep their table in a different class from the other kinds, hence the two
        // ways to it. A page of a new kind must be one or the other, because the second cast is
        // used without a null check.
        if (auto news = std::dynamic_pointer_cast<QVFeedNewsContentViewController>(page))
            return news->tableView();
        return std::dynamic_pointer_cast<QVFeedContentTableViewController>(page)->tableView();
    }

    // The top of the page's first content in screen points: the news picture, or the first row
    // of a table page.
    static double topOfContent(const std::shared_ptr<QVFeedContentBaseViewController>& page) {
        // A null target converts to window coordinates. All positions in this suite are brought
        // into them, so values from different views can be compared directly.
        if (auto news = std::dynamic_pointer_cast<QVFeedNewsContentViewController>(page))
            return news->headerView()
                ->convertRectToView(news->headerView()->bounds(), nullptr)
                .minY();
        auto table = shownTable(page);
        // The row's rectangle comes from the table's layout and not from a cell. It is in the
        // table's own coordinates and includes the scroll position only after the conversion.
        const auto first =
            table->rectForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(0, 0));
        return table->convertRectToView(first, nullptr).minY();
    }

    double barBottom() const {
        // Uses the lower edge of the bar's bounds in window coordinates, the line at which content
        // under an opaque bar has to start.
        auto bar = window->navigation->navigationBar();
        return bar->convertRectToView(bar->bounds(), nullptr).maxY();
    }
};

TEST_P(ContentPageInsets, ThePageFillsTheScreenItsContentStartsBelowTheBarAndItsChatButtonWorks) {
    const auto& kind = GetParam();
    auto page = openPage();
    ASSERT_TRUE(page) << "no " << kind.name << " page with its content";

    // The page must cover the whole window, including the part behind the bar. Insets, not a
    // smaller frame, keep the content clear of the bar.
    const auto frame = page->view()->convertRectToView(page->view()->bounds(), nullptr);
    EXPECT_EQ(frame, (platform::Rect{0, 0, kScreenWidth, kScreenHeight}));

    const double top = topOfContent(page);
    const double bar = barBottom();
    // Both conditions are needed: a table page such as Firm can have an opaque bar, and then takes
    // the other branch together with News.
    if (auto table = std::dynamic_pointer_cast<QVFeedContentTableViewController>(page);
        table && kind.barClearAtRest) {
        // The picture fills the top of the screen behind the clear bar; the rows start below it.
        EXPECT_EQ(table->headerView()->convertRectToView(table->headerView()->bounds(), nullptr),
                  (platform::Rect{0, 0, kScreenWidth, table->headerViewHeight()}));
        EXPECT_EQ(top, table->headerViewHeight());
        auto navigation = std::dynamic_pointer_cast<QVNavigationController>(window->navigation);
        ASSERT_TRUE(navigation);
        EXPECT_EQ(navigation->navigationBarAlpha(), 0.0);
    } else {
        EXPECT_EQ(top, bar);
    }

    const auto button =
        page->chatButton()->convertRectToView(page->chatButton()->bounds(), nullptr);
    // The button must lie wholly inside the window and below the bar, so no part of it is cut off
    // or covered by the bar.
    EXPECT_GE(button.minX(), 0);
    EXPECT_GE(button.minY(), bar);
    EXPECT_LE(button.maxX(), kScreenWidth);
    EXPECT_LE(button.maxY(), kScreenHeight);

    ASSERT_TRUE(touches.tapView(page->chatButton()));
    std::shared_ptr<QVChatsContactsViewController> chats;
    // The chats list is presented in its own navigation over the pager's, so it is looked for as
    // the top controller there and not on the fixture's stack.
    EXPECT_TRUE(waitFor([&] {
        auto shown = std::dynamic_pointer_cast<platform::NavigationController>(
            window->navigation->presentedViewController());
        chats = shown ? std::dynamic_pointer_cast<QVChatsContactsViewController>(
                            shown->topViewController())
                      : nullptr;
        return chats != nullptr;
    })) << "the chat button opened no chats list";
    // The item the page shows must be the one offered for sharing. The ids are compared, so the
    // chats list may hold another object for the same item.
    auto shared = std::dynamic_pointer_cast<QVFeedContentBasePresenter>(page->output);
    auto picker = std::dynamic_pointer_cast<QVChatsContactsPresenter>(chats->output);
    ASSERT_TRUE(shared && shared->bookmarkObject && picker);
    ASSERT_TRUE(picker->chatsState->contentObject) << "the chats list has nothing to share";
    EXPECT_EQ(picker->chatsState->contentObject->uniqueID, shared->bookmarkObject->uniqueID);
}

// Makes one test for each kind and names it after the kind, so a failure says which page is wrong
// and a single kind can be run by a filter.
INSTANTIATE_TEST_SUITE_P(EveryKind, ContentPageInsets, testing::ValuesIn(kPageKinds),
                         [](const testing::TestParamInfo<PageKind>& kind) {
                             return std::string(kind.param.name);
                         });

} // namespace

namespace {

// A notice card of the feed's strip whose button opens a link of the client's own.
nlohmann::json linkCard(const std::string& id, const std::string& link) {
    // The title contains the id because the test later finds the card on the screen by that text.
    // The extra pair of braces around the action makes "actions" an array with one object in it;
    // with one pair fewer, the JSON library would read the list as a plain object.
    return {{"id", id},
            {"type", "ACTION"},
            {"is_actionable", true},
            {"created", server::ServerTime::dateText(server::ServerTime::now())},
            {"content", {{"title", "See " + id}}},
            {"actions",
             {{{"label", "Open"},
               {"action", "INTERNAL_REDIRECT"},
               {"type", "PRIMARY_BTN"},
               {"iosUri", link}}}}};
}

} // namespace

// A card's link opens the page of its own kind in the pager: a firm's link the firm page, a
// member's the profile page, a news item's and an event's their pages.
TEST_F(ContentPagerScenario, ACardsLinkOpensThePageOfItsKind) {
    // The notices go straight into the server's store before the feed is opened, so they are there
    // when the feed asks for them. They are addressed to the first member of the sign-in sheet by
    // profile id.
    auto& world = sampleServer->context();
    const auto me =
        world.members.findByEmail(qvtest::firstSignInSheetMember(folder / "server").first);
    ASSERT_TRUE(me);
    const auto& firm = server::SampleDirectory::shared().firms().front();
    // The member's own profile is taken out, so the profile card leads to somebody else's page.
    auto other = world.members.withAccounts();
    std::erase_if(other, [&](const auto& member) { return member.profileID == me->profileID; });
    ASSERT_FALSE(other.empty());
    world.notifications.insert(me->profileID, server::NotificationStore::kStream,
                               linkCard("ntf_firm_card", "quovana:///FIRM/" + firm.firmID));
    world.notifications.insert(
        me->profileID, server::NotificationStore::kStream,
        linkCard("ntf_profile_card", "quovana:///PROFILE/" + other.front().profileID));
    world.notifications.insert(me->profileID, server::NotificationStore::kStream,
                               linkCard("ntf_news_card", "quovana:///NEWS/news_0001"));
    world.notifications.insert(me->profileID, server::NotificationStore::kStream,
                               linkCard("ntf_event_card", "quovana:///EVENT/event_0002"));
    openFeed();

    struct Case {
        const char* card;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        bool (*opened)(const std::shared_ptr<platform::ViewController>&);
    };
    for (const Case& c :
         {Case{"ntf_firm_card",
               [](const std::shared_ptr<platform::ViewController>& page) {
                   return std::dynamic_pointer_cast<QVFirmContentViewController>(page) != nullptr;
               }},
          Case{"ntf_profile_card",
               [](const std::shared_ptr<platform::ViewController>& page) {
                   return std::dynamic_pointer_cast<QVProfileContentViewController>(page) !=
                          nullptr;
               }},
          Case{"ntf_news_card",
               [](const std::shared_ptr<platform::ViewController>& page) {
                   return newsPage(page) != nullptr;
               }},
          Case{"ntf_event_card", [](const std::shared_ptr<platform::ViewController>& page) {
                   return std::dynamic_pointer_cast<QVEventViewController>(page) != nullptr;
               }}}) {
        SCOPED_TRACE(c.card);
        std::shared_ptr<platform::View> button;
        ASSERT_TRUE(waitFor([&] {
            // Cleared on each poll, so a button found in an earlier state of the strip is not
            // kept.
            button = nullptr;
            auto& table = *feed->tableView;
            // The strip is the table's first row, and a row has a cell only while it is on the
            // screen. The table is therefore moved to its top, which with an inset lies at minus
            // the inset, and laid out before the cell is asked for.
            table.setContentOffset({0, -table.contentInset().top});
            table.layoutIfNeeded();
            auto row = std::dynamic_pointer_cast<QVFeedNotificationsTableViewCell>(
                table.cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(0, 0)));
            if (!row) return false;
            auto cards = row->collectionView();
            // Cards outside the visible part of the strip have no cell either, so each is centred
            // in turn without animation and laid out before it is read.
            for (int64_t item = 0; item < cards->numberOfItemsInSection(0); ++item) {
                cards->scrollToItemAtIndexPathAtScrollPositionAnimated(
                    {0, item}, platform::CollectionViewScrollPositionCenteredHorizontally, false);
                cards->layoutIfNeeded();
                auto card =
                    std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCell>(
                        cards->cellForItemAtIndexPath({0, item}));
                // The title reads "See " followed by the id, so a search for the id is enough. A
                // card without buttons is passed over, since front() needs at least one.
                if (card && card->titleLabel()->text().find(c.card) != std::string::npos &&
                    !card->buttons().empty()) {
                    button = card->buttons().front();
                    // The search stops with the matching card still centred, so its button is on
                    // the screen for the tap that follows.
                    return true;
                }
            }
            return false;
        })) << "no card "
            << c.card << " in the strip";
        ASSERT_TRUE(presentationtest::tapVisiblePartOf(button));
        // The pager is tested first, because the poll may run before the link has opened one.
        EXPECT_TRUE(waitFor([&] { return pager() && c.opened(currentPage()); }))
            << "the link opened another kind of page";
        // Back to the feed, so the next card is searched in a visible strip and its poll does not
        // meet the page of this one.
        back();
    }
}
