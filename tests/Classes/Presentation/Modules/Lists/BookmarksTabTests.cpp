/*
 * Runs the bookmarks tab of the application's tab bar against a loopback HTTP server and checks
 * the rows, titles and requests that come out. A test sets its answers with serve(), openTab()
 * then builds the tab bar and taps the tab, and the test goes on by taps, swipes or sheet picks
 * and waits on the main loop until the list matches. What the member would see is read back as row
 * ids, and what the client asked for as "filter@from" strings from the server's log. Answers have
 * to be in place before openTab(), because opening the tab sends the first request. The event
 * row's date test at the end needs neither server nor screen.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVPlaceholderView.h"
#include "Classes/Presentation/Modules/BookmarksMain/Interactor/QVBookmarksMainInteractorOutput.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksEventTableViewCellItem.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/DataDisplayManager/QVBookmarksMainDataDisplayManager.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewController.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewOutput.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/Views/QVBookmarksTitleView.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/Views/QVDropDownButton.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewController.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewController.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/Presentation/Storyboards/QVContentPagesStoryboards.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TableView.h"
#include "tests/Classes/Presentation/Modules/Lists/ListsTabFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using qvtest::LoopbackServer;

// A null pointer casts to null, so an empty top gives false. The instances share one signature,
// which lets the More sheet's cases hold them as plain function pointers.
template <class Screen> bool shows(const std::shared_ptr<platform::ViewController>& top) {
    return std::dynamic_pointer_cast<Screen>(top) != nullptr;
}

// requestedFilters() compares this for equality, so the trailing slash counts; a DELETE, which has
// the bookmark's id after it, does not match.
constexpr const char* kBookmarksPath = "/api/v1/bookmarks/";

// The member's bookmarks as the tab meets them, served by filter and "from".
class BookmarksTabTest : public liststest::ListsTabFixture {
protected:
    // One bookmarked item; the type word decides its row.
    static nlohmann::json bookmark(const std::string& id, const std::string& type) {
        auto entry = item(id, type);
        // The bookmark has an id of its own beside the item's: item "a1" has bookmark "bm-a1", and
        // that is the id the DELETE request carries.
        entry["bookmarkInfo"] = {{"bookmark_id", "bm-" + id}, {"is_bookmarked", true}};
        entry["additional_info"] = "Info " + id;
        return entry;
    }
    // `count` is the number of items on this page, not a total. `from` is 0 where a test serves no
    // further page, and 50 where the next page waits under the key "50". The two filters are the
    // same on each page: their display names fill the title's sheet, and their values come back as
    // the "filter" parameter.
    static std::string page(const std::vector<nlohmann::json>& items, int64_t from) {
        return ok({{"items", items},
                   {"from", from},
                   {"count", static_cast<int64_t>(items.size())},
                   {"filters",
                    {{{"displayName", "News"}, {"value", "NEWS"}},
                     {{"displayName", "Events"}, {"value", "EVENT"}}}}});
    }
    // Pages by "filter" (empty for all) and then "from"; a gate holds every answer while set.
    void serve(std::map<std::string, std::map<std::string, std::string>> pages,
               std::shared_ptr<LoopbackServer::Gate> gate = nullptr) {
        // The pages and the gate are captured by value, since the handler runs long after serve()
        // has returned. Some tests call serve() again to change the answers midway, which relies
        // on the later route taking over from the earlier one.
        server.route("GET", kBookmarksPath, [pages, gate](const LoopbackServer::Request& request) {
            LoopbackServer::Answer answer;
            answer.gate = gate;
            auto filter = pages.find(request.param("filter"));
            auto from = request.param("from");
            // A request without "from" counts as offset 0. A filter or offset that the test did
            // not serve gets a 500, not an empty page, so an unplanned request cannot pass for an
            // empty list. The gate is set before this check and holds the failure as well.
            if (filter == pages.end() ||
                filter->second.find(from.empty() ? "0" : from) == filter->second.end()) {
                answer.status = 500;
                answer.body = envelope(false);
                return answer;
            }
            answer.body = filter->second.at(from.empty() ? "0" : from);
            return answer;
        });
    }

    // Each call builds a new tab bar and a new screen over the same services, so a second call in
    // one test meets whatever the storage kept from the first.
    void openTab() {
        showTabBar();
        // A fatal assertion in showTabBar() returns from that function alone; without this check
        // the tap below would go to a tab bar that may be null.
        ASSERT_FALSE(HasFatalFailure());
        tapTab(QVTabBarViewController::kBookmarksTabIndex);
        screen = std::dynamic_pointer_cast<QVBookmarksMainViewController>(
            tabBar->selectedViewController());
        ASSERT_TRUE(screen) << "the second tab is not the bookmarks screen";
    }
    // A finger on the navigation bar's title is taken by the tab bar's long press on that bar
    // before the title's button sees it, so the title is pressed as the button reports a tap.
    void tapTitle() {
        screen->titleView->dropDownButton->sendActionsForControlEvents(
            platform::ControlEvents::TouchUpInside);
        drain();
    }
    // Waits for an exact number of rows and says nothing of which they are. Where an old and a new
    // list have to be told apart, the tests wait on rowIDs() instead.
    bool waitForRows(size_t count) {
        return qvtest::runMainLoopUntil([&] { return rowIDs().size() == count; });
    }
    // Reads the display manager's items and not the drawn cells, so rows outside the visible part
    // count too, as the fifty of the paging test do. The result is empty before the tab is open or
    // its section exists. Cells that carry no bookmark object are passed over, while a row whose
    // object has no id stays in the count as "?".
    std::vector<std::string> rowIDs() const {
        std::vector<std::string> ids;
        auto section = screen ? screen->dataDisplayManager->sectionItem() : nullptr;
        if (!section) return ids;
        for (const auto& cell : section->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
            if (row && row->bookmarkObject())
                ids.push_back(row->bookmarkObject()->uniqueID.value_or("?"));
        }
        return ids;
    }
    // Gives the list requests in the order the server logged them, so back() is the latest: "@50"
    // is offset 50 of all bookmarks, "NEWS@0" the first page of the news. The tests with a gate
    // rely on a request being logged when it arrives, while its answer is still held.
    std::vector<std::string> requestedFilters() const {
        std::vector<std::string> filters;
        for (const auto& request : server.requests()) {
            if (request.method == "GET" && request.path == kBookmarksPath)
                filters.push_back(request.param("filter") + "@" + request.param("from"));
        }
        return filters;
    }

    // Null until openTab(), and replaced by a second call. As a member of the derived class it is
    // released before the base fixture's destructor lets go of the window and the tab bar.
    std::shared_ptr<QVBookmarksMainViewController> screen;
};

TEST_F(BookmarksTabTest, TheSecondTabListsEveryKindInServerOrderWithItsOwnRow) {
    // Ten items for nine rows: "PROMO" has no row of its own and must drop out without shifting
    // the others. "v1" repeats the type of "n1" on purpose, see its video below.
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"n1", "NEWS"},    {"e1", "EVENT"},   {"j1", "JOB"},       {"s1", "SNH"},  {"f1", "FIRM"},
        {"p1", "PROFILE"}, {"r1", "RANKING"}, {"y1", "SYNDICATE"}, {"v1", "NEWS"}, {"x1", "PROMO"}};
    std::vector<nlohmann::json> items;
    for (const auto& [id, type] : kinds) {
        auto entry = bookmark(id, type);
        // The type word stays "NEWS"; the video address alone moves this item from the simple news
        // row to the video row.
        if (id == "v1") entry["videoUrl"] = "https://www.youtube.com/watch?v=abc";
        items.push_back(entry);
    }
    serve({{"", {{"0", page(items, 0)}}}});
    openTab();
    ASSERT_TRUE(waitForRows(9));
    EXPECT_EQ(rowIDs(),
              (std::vector<std::string>{"n1", "e1", "j1", "s1", "f1", "p1", "r1", "y1", "v1"}))
        << "the unknown kind gets no row, the others keep the server's order";
    // Same order as the ids above, so entry i belongs to row i: the last, the video row, is for
    // "v1".
    const std::vector<std::string> rowClasses = {
        "QVBookmarksNewsSimpleTableViewCellItem", "QVBookmarksEventTableViewCellItem",
        "QVBookmarksJobTableViewCellItem",        "QVBookmarksSearchAndHireTableViewCellItem",
        "QVBookmarksFirmTableViewCellItem",       "QVBookmarksPeopleTableViewCellItem",
        "QVBookmarksRankingsTableViewCellItem",   "QVBookmarksSyndicateTableViewCellItem",
        "QVBookmarksNewsVideoTableViewCellItem"};
    const auto& cells = screen->dataDisplayManager->sectionItem()->cellItems();
    // Indexing the cells by the nine class names stays in range because the wait above has already
    // seen nine rows.
    for (size_t i = 0; i < rowClasses.size(); ++i) {
        // Bound to a reference first, so that typeid looks up the run-time class of the object.
        // The name it gives depends on the compiler and may be mangled, hence the search for a
        // part of it and not a comparison.
        const auto& item = *cells[i];
        EXPECT_NE(std::string(typeid(item).name()).find(rowClasses[i]), std::string::npos)
            << "row " << i;
        EXPECT_EQ(cells[i]->heightForTableView(*screen->tableView), 112) << "row " << i;
    }
    EXPECT_EQ(screen->titleView->dropDownButton->currentTitle(), "All bookmarks");
    // The placeholder may not exist at all when the list was filled from the start; that counts as
    // hidden too.
    auto placeholder = screen->emptyPlaceholderView();
    EXPECT_TRUE(!placeholder || placeholder->alpha() == 0) << "a full list hides the placeholder";

    // A tap on a row opens its road by the storyboard, not the end of the client.
    screen->tableView->layoutIfNeeded();
    // The layout just before puts the rows in place, so that there is a cell for the finger to aim
    // at.
    auto firstCell = screen->tableView->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(firstCell);
    ASSERT_TRUE(tap(firstCell));
    EXPECT_TRUE(qvtest::runMainLoopUntil(
        [&] { return topScene() == QVContentPagesStoryboards::kContentPagesScene; }));
}

TEST_F(BookmarksTabTest, TheTitleSheetListsAllBookmarksThenTheServersTypesAndAPickAsksForIt) {
    serve({{"", {{"0", page({bookmark("a1", "NEWS"), bookmark("a2", "EVENT")}, 0)}}},
           {"NEWS", {{"0", page({bookmark("n1", "NEWS")}, 0)}}}});
    openTab();
    ASSERT_TRUE(waitForRows(2));
    tapTitle();
    EXPECT_EQ(sheetTitles(),
              (std::vector<std::string>{"All bookmarks", "News", "Events", "Cancel"}));
    ASSERT_TRUE(tapSheetAction("News"));
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return rowIDs() == std::vector<std::string>{"n1"}; }));
    EXPECT_EQ(screen->titleView->dropDownButton->currentTitle(), "News");
    // The sheet shows the filter's display name "News", but the request has to carry its value
    // "NEWS", and it starts again at offset 0.
    EXPECT_EQ(requestedFilters().back(), "NEWS@0");
}

// A pick while the first page of "all" is still coming used to leave the old answer on screen:
// the refresh that was running swallowed the new filter's request.
TEST_F(BookmarksTabTest, APickDuringTheFirstPageDropsTheOldFiltersAnswerAndAsksTheNewOne) {
    // Kept in a variable because the same pages are served twice; the gate is then the one
    // difference between the two rounds.
    const std::map<std::string, std::map<std::string, std::string>> pages = {
        {"", {{"0", page({bookmark("a1", "EVENT"), bookmark("a2", "EVENT")}, 0)}}},
        {"NEWS", {{"0", page({bookmark("n1", "NEWS")}, 0)}}}};
    serve(pages);
    openTab();
    ASSERT_TRUE(waitForRows(2));
    // Pull again: the "all" page is held while the member picks News.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    serve(pages, gate);
    // Taken before the pull, so the wait below sees the new request and not the one that opening
    // the tab sent.
    const size_t asked = requestedFilters().size();
    screen->triggerPullToRefresh();
    // The old filter's request must have reached the server before the pick. Otherwise News could
    // be asked for first, and there would be no late answer to drop.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return requestedFilters().size() > asked; }));
    tapTitle();
    ASSERT_TRUE(tapSheetAction("News"));
    // The gate holds the answers for both filters, so opening it lets the "all" page out as well
    // as the news page, with no promise of which lands first.
    gate->open();
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return rowIDs() == std::vector<std::string>{"n1"}; }));
    // The rows can already be right while the "all" answer is still on its way. The test lets
    // things settle and then checks the same rows again.
    settle();
    drain();
    EXPECT_EQ(rowIDs(), std::vector<std::string>{"n1"}) << "the old filter's answer came back";
    EXPECT_EQ(requestedFilters().back(), "NEWS@0");
    EXPECT_EQ(screen->titleView->dropDownButton->currentTitle(), "News");
}

// The kept list is read off the main queue; one read for the filter of a moment ago can come
// back after the member picked another. Its rows would show under the new title, and a tap on
// one would open an item the list in force does not hold (a blank page).
TEST_F(BookmarksTabTest, AKeptListThatComesBackAfterAPickOfAnotherFilterIsDropped) {
    serve({{"", {{"0", page({bookmark("a1", "EVENT"), bookmark("a2", "EVENT")}, 0)}}},
           {"NEWS", {{"0", page({bookmark("n1", "NEWS")}, 0)}}}});
    openTab();
    ASSERT_TRUE(waitForRows(2));
    tapTitle();
    ASSERT_TRUE(tapSheetAction("News"));
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return rowIDs() == std::vector<std::string>{"n1"}; }));
    // Work left over from the opening and the pick is finished here, so a change of the rows below
    // can be put down to the answer handed in by hand.
    settle();

    // The slow read of all bookmarks answers now, as the storage answers the screen.
    auto late = std::make_shared<QVFeedObject>();
    // "a1" belongs to the list of all bookmarks and not to the news page, so its turning up among
    // the rows would give the mistake away.
    late->uniqueID = "a1";
    late->type = "EVENT";
    // The object behind the view's output also takes the interactor's answers. The cast reaches
    // that second side, which lets the test deliver a late answer at a moment of its choosing.
    auto answers = std::dynamic_pointer_cast<QVBookmarksMainInteractorOutput>(screen->output);
    ASSERT_TRUE(answers);
    // No type means all bookmarks, while the filter in force is "NEWS". The two differ, so the
    // presenter has to drop the list.
    answers->didFetchCachedBookmarksOfType({late}, std::nullopt);
    drain();
    EXPECT_EQ(rowIDs(), std::vector<std::string>{"n1"}) << "the old filter's kept list showed";
}

TEST_F(BookmarksTabTest, TheEndOfTheListAsksForTheNextPageAndAppendsIt) {
    std::vector<nlohmann::json> first;
    // Fifty items, b0 to b49. The page that follows is served under offset 50 and brings the
    // single item b50, which makes 51 rows.
    for (int i = 0; i < 50; ++i)
        first.push_back(bookmark("b" + std::to_string(i), "NEWS"));
    serve({{"", {{"0", page(first, 50)}, {"50", page({bookmark("b50", "JOB")}, 0)}}}});
    openTab();
    ASSERT_TRUE(waitForRows(50));
    auto control = RefreshControls::infiniteScrollingRefreshControl(*screen->tableView);
    ASSERT_TRUE(control);
    EXPECT_TRUE(control->enabled()) << "a full page says more may follow";
    // The member scrolls to the end of the list.
    auto table = screen->tableView;
    // The offset at which the end of the content is in view: content height less visible height,
    // plus the inset at the bottom. With a content of 5600, a table 600 high and an inset of 50
    // that is 5050.
    table->setContentOffset({0, table->contentSize().height - table->bounds().size.height +
                                    table->contentInset().bottom});
    drain();
    ASSERT_TRUE(waitForRows(51));
    EXPECT_EQ(rowIDs().back(), "b50");
    EXPECT_EQ(requestedFilters().back(), "@50");
    EXPECT_FALSE(control->enabled()) << "a short page is the last";
}

// Bookmark, Report and Downvote take the row away at once; touches stop only while it goes.
TEST_F(BookmarksTabTest, TheSwipeActionsThatEndABookmarkRemoveTheRowAndTouchesResume) {
    serve({{"",
            {{"0", page({bookmark("a1", "NEWS"), bookmark("a2", "EVENT"), bookmark("a3", "JOB")},
                        0)}}}});
    // The star stands for the id at the end of the path. The paths here are written out with their
    // wildcard, since kBookmarksPath names just the list itself.
    server.route("DELETE", "/api/v1/bookmarks/*", 200, ok({}));
    server.route("POST", "/api/v1/data/*", 200, ok({}));
    openTab();
    ASSERT_TRUE(waitForRows(3));

    // Row 0 is swiped three times in this test. As the list closes up after a removal, that is
    // first "a1", then "a2", then "a3".
    ASSERT_TRUE(tapSwipeButton(screen->tableView, 0, QVActionableTableViewCellItem::kBookmarkTag));
    // Read straight after the tap with no wait for the DELETE answer: the row has to go by the
    // client's own doing.
    EXPECT_EQ(rowIDs(), (std::vector<std::string>{"a2", "a3"}));
    // The next swipe is made by a finger too, so touches must be taken again before it starts.
    EXPECT_TRUE(qvtest::runMainLoopUntil(
        [] { return !platform::Application::shared()->isIgnoringInteractionEvents(); }));
    // The path has to end in the bookmark's id, "bm-a1", and not in the item's id "a1".
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        for (const auto& request : server.requests())
            if (request.method == "DELETE" && request.path == "/api/v1/bookmarks/bm-a1/")
                return true;
        return false;
    }));

    ASSERT_TRUE(tapSwipeButton(screen->tableView, 0, QVActionableTableViewCellItem::kDownvoteTag));
    ASSERT_TRUE(waitForRows(1));
    EXPECT_EQ(rowIDs(), std::vector<std::string>{"a3"});

    ASSERT_TRUE(tapSwipeButton(screen->tableView, 0, QVActionableTableViewCellItem::kReportTag));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        return std::dynamic_pointer_cast<QVReportViewController>(topController()) != nullptr;
    }));
    EXPECT_TRUE(qvtest::runMainLoopUntil(
        [] { return !platform::Application::shared()->isIgnoringInteractionEvents(); }));
}

// A bookmark set on the home feed reaches the tab, which lists it when the member comes back;
// the list was empty, so its placeholder goes.
TEST_F(BookmarksTabTest, ABookmarkSetOnTheFeedJoinsTheList) {
    // Has to be set before openTab(), because showTabBar() registers the feed's route from it;
    // left empty, the feed would answer with a failure.
    feedAnswer = feedPage({block("NEWS", {"n3"})}, std::nullopt);
    serve({{"", {{"0", page({}, 0)}}}});
    // Same path as the list, told apart by the method. The answer gives the item its bookmark id,
    // "bm-n3".
    server.route(
        "POST", kBookmarksPath, 200,
        ok({{"obj", {{"bookmarkInfo", {{"bookmark_id", "bm-n3"}, {"is_bookmarked", true}}}}}}));
    openTab();
    // Existing is not enough here: a placeholder that is hidden or fully transparent does not
    // count as shown.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto placeholder = screen->emptyPlaceholderView();
        return placeholder && !placeholder->isHidden() && placeholder->alpha() > 0;
    })) << "an empty list shows its placeholder";

    tapTab(QVTabBarViewController::kFeedTabIndex);
    auto home =
        std::dynamic_pointer_cast<QVFeedMainViewController>(tabBar->selectedViewController());
    ASSERT_TRUE(home) << "the first tab is not the feed";
    std::optional<int64_t> row;
    // The row is looked up by its id because the feed may place other cells before it. The first
    // section is searched, since tapSwipeButton() takes its row from section 0.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto sections = home->sectionItems();
        if (sections.empty()) return false;
        const auto& cells = sections.front()->cellItems();
        for (size_t index = 0; index < cells.size(); ++index)
            if (auto item = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cells[index]);
                item && item->bookmarkObject() && item->bookmarkObject()->uniqueID == "n3")
                row = static_cast<int64_t>(index);
        return row.has_value();
    })) << "the feed shows no row for the item";
    ASSERT_TRUE(tapSwipeButton(home->tableView, *row, QVActionableTableViewCellItem::kBookmarkTag));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        for (const auto& request : server.requests())
            if (request.method == "POST" && request.path == kBookmarksPath) return true;
        return false;
    }));
    // The POST has been seen at the server, but its answer still has to come back to the client
    // before the member returns to the tab.
    settle();

    tapTab(QVTabBarViewController::kBookmarksTabIndex);
    ASSERT_TRUE(waitForRows(1)) << "the tab did not hear of the bookmark";
    EXPECT_EQ(rowIDs(), std::vector<std::string>{"n3"});
    auto placeholder = screen->emptyPlaceholderView();
    EXPECT_TRUE(!placeholder || placeholder->isHidden() || placeholder->alpha() == 0);
    // The server's page is still empty, so "n3" cannot have come from there: the tab must have
    // taken it from the client itself, after the one request that opening it made.
    EXPECT_EQ(requestedFilters(), std::vector<std::string>{"@0"}) << "no second fetch";
}

// The tab shows the list it keeps as it appears, while its first page is still on the way.
TEST_F(BookmarksTabTest, TheKeptListShowsWhileTheFirstPageIsOnItsWay) {
    serve({{"", {{"0", page({bookmark("a1", "NEWS"), bookmark("a2", "EVENT")}, 0)}}}});
    openTab();
    ASSERT_TRUE(waitForRows(2));
    // The first list needs time to be kept before the second opening tries to read it.
    settle();

    auto gate = std::make_shared<LoopbackServer::Gate>();
    // The new page shares no item with the kept list, so the ids alone tell where the rows came
    // from: a1 and a2 from storage, a3 from the server.
    serve({{"", {{"0", page({bookmark("a3", "JOB")}, 0)}}}}, gate);
    const size_t asked = requestedFilters().size();
    openTab();
    // The page is held at the server: the rows can only come from the kept list, read off the
    // main queue.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        return rowIDs() == std::vector<std::string>{"a1", "a2"};
    })) << "the kept list is not shown while the page comes";
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return requestedFilters().size() > asked; }))
        << "the tab did not ask for its first page";
    gate->open();
    // The server's page replaces the kept list as a whole; a1 and a2 must not stay beside a3.
    ASSERT_TRUE(
        qvtest::runMainLoopUntil([&] { return rowIDs() == std::vector<std::string>{"a3"}; }));
}

// A row's More sheet opens the member's interests and preferences, and its Discuss shares the
// item in the chat list.
TEST_F(BookmarksTabTest, DiscussAndTheMoreSheetOpenTheirScreens) {
    serve({{"", {{"0", page({bookmark("a1", "NEWS")}, 0)}}}});
    openTab();
    ASSERT_TRUE(waitForRows(1));

    // Pairs the title of a sheet's action with the check for the screen it should open.
    struct Case {
        const char* action;
        bool (*opened)(const std::shared_ptr<platform::ViewController>&);
    };
    for (const Case& c : {Case{"Manage interests", &shows<QVManageInterestsViewController>},
                          Case{"Preferences", &shows<QVPreferencesViewController>}}) {
        SCOPED_TRACE(c.action);
        // A finger is ignored while the application holds back touches, for instance after the
        // round before, so each swipe waits for that to end.
        ASSERT_TRUE(qvtest::runMainLoopUntil(
            [] { return !platform::Application::shared()->isIgnoringInteractionEvents(); }));
        ASSERT_TRUE(tapSwipeButton(screen->tableView, 0, QVActionableTableViewCellItem::kMoreTag));
        ASSERT_TRUE(tapSheetAction(c.action));
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return c.opened(topController()); }));
        // Popped without animation, so that the bookmarks list is back on top for the next swipe.
        window->navigation->popViewControllerAnimated(false);
        drain();
    }
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [] { return !platform::Application::shared()->isIgnoringInteractionEvents(); }));
    ASSERT_TRUE(tapSwipeButton(screen->tableView, 0, QVActionableTableViewCellItem::kDiscussTag));
    std::shared_ptr<platform::NavigationController> sharing;
    // Discuss presents a navigation controller of its own over the window instead of pushing a
    // screen, so topController() would not find it. It is kept outside the lambda for the checks
    // that follow.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        sharing = std::dynamic_pointer_cast<platform::NavigationController>(
            window->navigation->presentedViewController());
        return sharing != nullptr;
    })) << "Discuss opened nothing";
    EXPECT_TRUE(
        std::dynamic_pointer_cast<QVChatsContactsViewController>(sharing->topViewController()));
    // Taken down here, so that the fixture's teardown does not start with a presented screen over
    // the root navigation.
    sharing->dismissViewControllerAnimated(false);
    drain();
}

// "YYYY" is the week-numbering year, which puts the last days of December into the next year.
TEST(BookmarksEventRow, TheDateCarriesTheCalendarYear) {
    // The month's name, the "PM" and the hour must not depend on the machine's own locale and time
    // zone.
    platform::DateFormatter::setDefaultLocaleIdentifier("en_US_POSIX");
    platform::DateFormatter::setDefaultTimeZone("UTC");
    QVBookmarksEventTableViewCellItem row;
    // A Monday whose week holds January 1 2026, so its week-numbering year is already 2026. A
    // format with "YYYY" would print "Dec 29 2026" here.
    const auto date = row.dateFormatter().dateFromString("Dec 29 2025, 3:07PM");
    ASSERT_TRUE(date);
    EXPECT_EQ(row.dateFormatter().stringFromDate(*date), "Dec 29 2025, 3:07PM");
    // A day in the middle of the year, where both kinds of year agree. It also shows that a
    // one-digit day comes back without padding.
    const auto march = row.dateFormatter().dateFromString("Mar 5 2017, 3:07PM");
    ASSERT_TRUE(march);
    EXPECT_EQ(row.dateFormatter().stringFromDate(*march), "Mar 5 2017, 3:07PM");
}

} // namespace
