/*
 * Opens a ranking from the feed and follows it through its rows, the profile and firm pages behind
 * them, a failed load with its retry, and reuse for another ranking. The fixture's opening step
 * has to succeed first, because it sets the page, the presenter and the pager that the other
 * helpers read. Reuse is played by clearing the page, configuring the presenter with a new
 * reference and, where wanted, fetching. Checks on loaded content wait for it, while some checks
 * on state are made at once because the moment itself matters. The last test works on a header
 * cell alone, without a page.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRankingItem.h"
#include "Classes/BusinessLogic/Models/States/FirmContent/QVFirmContentState.h"
#include "Classes/BusinessLogic/Models/States/ProfileContent/QVProfileContentState.h"
#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVNoConnectionSnackBar.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVProfileTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/Cells/QVRankingHeaderTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/Cells/QVRankingHeaderTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingViewController.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/View/QVRankingListBaseTableViewCellItem.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBSnacks/KVBSnacksWindow.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/Foundation/TimeZone.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A feed object whose id starts with this is taken to be a ranking.
constexpr const char* kRankingPrefix = "catalogue_";

class RankingPage : public contentpagestest::ContentPagesFixture {
protected:
    // Taps the feed's first ranking and waits for its page to show the ranking.
    void openRankingFromFeed() {
        openFeed();
        ASSERT_TRUE(waitForFeedRowsOf(kRankingPrefix)) << "the feed lists no ranking";
        std::string rankingID;
        // The first match in feed order is kept; once the id is set, later ones are passed over.
        for (const auto& id : feedObjectIDs())
            if (rankingID.empty() && id.starts_with(kRankingPrefix)) rankingID = id;
        ASSERT_TRUE(tapFeedRow(rankingID));
        ASSERT_TRUE(waitFor([&] {
            page = std::dynamic_pointer_cast<QVRankingViewController>(currentPage());
            return page != nullptr;
        })) << "the pager shows no ranking page";
        presenter = std::dynamic_pointer_cast<QVRankingPresenter>(page->output);
        ASSERT_TRUE(presenter);
        ASSERT_TRUE(waitForRanking(rankingID));
        // Kept so that pushedPage() can tell a pager opened by a later tap from this one.
        firstPager = pager();
    }

    // The id is compared as well as the state, so a ranking shown earlier cannot end the wait when
    // the page is reused.
    bool waitForRanking(const std::string& uniqueID) {
        return waitFor([&] {
            return presenter->ranking && presenter->ranking->uniqueID == uniqueID &&
                   presenter->moduleState() == QVFeedContentModuleStateFreshContentRendered &&
                   !page->tableView()->isHidden() &&
                   // Taps reach the page once its dissolve is over.
                   page->view()->isUserInteractionEnabled();
        });
    }

    // Loads another ranking into the page as the pager does when it reuses a page.
    void reuseFor(const std::shared_ptr<QVBaseObject>& reference) {
        // The order matters: the page is cleared, the presenter learns its new object, and only
        // then does it fetch, since the fetch is for the object last configured.
        page->prepareForReuse();
        presenter->configurePlaceholderWithObject(reference);
        presenter->fetchFreshContent();
    }

    static std::shared_ptr<QVFeedRankings> rankingReference(const std::string& uniqueID) {
        auto reference = std::make_shared<QVFeedRankings>();
        reference->uniqueID = uniqueID;
        reference->type = "RANKING";
        // Built from the id so that a test can recognise the placeholder: "catalogue_9999" gives
        // "Ranking catalogue_9999".
        reference->title = "Ranking " + uniqueID;
        return reference;
    }

    // The member's row on screen, scrolled to.
    std::shared_ptr<QVProfileTableViewCell> memberCell(size_t index) {
        // Section 0 holds the header and the description, section 1 the members, counted from
        // zero: index 2 is the third member.
        const auto path = platform::IndexPath::indexPathForRowInSection(int64_t(index), 1);
        auto& table = *page->tableView();
        // A table has cells only for the rows near the screen, so the row is brought there without
        // animation and laid out before its cell is asked for.
        table.scrollToRowAtIndexPathAtScrollPositionAnimated(
            path, platform::TableViewScrollPosition::Middle, false);
        table.layoutIfNeeded();
        return std::dynamic_pointer_cast<QVProfileTableViewCell>(table.cellForRowAtIndexPath(path));
    }

    // The page the pager pushed by the latest tap, once it is of the kind wanted.
    template <class Page> std::shared_ptr<Page> pushedPage() {
        std::shared_ptr<Page> pushed;
        // Until the pager differs from the first one, the current page is still the ranking itself
        // and does not count. If the wait runs out the result is null.
        waitFor([&] {
            if (pager() == firstPager) return false;
            pushed = std::dynamic_pointer_cast<Page>(currentPage());
            return pushed != nullptr;
        });
        return pushed;
    }

    // Empty while the current page is no profile or has no state yet, so it can be polled while
    // pages are changing.
    std::optional<std::string> shownProfileID() {
        auto profile = std::dynamic_pointer_cast<QVProfileContentViewController>(currentPage());
        auto shown = profile ? std::dynamic_pointer_cast<QVProfileContentPresenter>(profile->output)
                             : nullptr;
        return shown && shown->state() ? shown->state()->uniqueID : std::nullopt;
    }

    // Asks for the bar itself and not just for the snack window, so another snack in that window
    // gives null.
    static std::shared_ptr<QVNoConnectionSnackBar> connectionErrorBar() {
        auto window = KVBSnacks::sharedInstance()->snacksWindow();
        return window ? std::dynamic_pointer_cast<QVNoConnectionSnackBar>(
                            window->activeSnackBarContentView())
                      : nullptr;
    }

    std::shared_ptr<QVRankingViewController> page;
    std::shared_ptr<QVRankingPresenter> presenter;
    std::shared_ptr<QVContentPagesViewController> firstPager;
};

TEST_F(RankingPage, AFeedRankingShowsItsHeaderDescriptionAndMembersInOrder) {
    openRankingFromFeed();
    // A fatal assertion inside the helper leaves only the helper, not the test. Without this line
    // the test would go on with a null presenter or page.
    if (HasFatalFailure()) return;
    auto ranking = presenter->ranking;
    ASSERT_TRUE(ranking->items);
    const auto& items = *ranking->items;
    const auto sections = page->sectionItems();
    // The header and the description make one section, the members the other, with one row for
    // each member.
    ASSERT_EQ(sections.size(), 2u);
    const auto header = sections[0]->cellItems();
    ASSERT_EQ(header.size(), 2u);
    auto description = std::dynamic_pointer_cast<QVExpandableTextViewCellItem>(header[1]);
    ASSERT_TRUE(description);
    // A ranking without a description counts as one with an empty text.
    EXPECT_EQ(description->text, ranking->about.value_or(""));
    const auto rows = sections[1]->cellItems();
    ASSERT_EQ(rows.size(), items.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = std::dynamic_pointer_cast<QVRankingListBaseTableViewCellItem>(rows[i]);
        ASSERT_TRUE(row);
        // Row and ranking must agree position by position, so a missing, doubled or swapped member
        // fails.
        EXPECT_EQ(row->object, items[i]) << "row " << i;
    }

    std::shared_ptr<QVRankingHeaderTableViewCell> headerCell;
    // Done before memberCell() scrolls the table, while the header is still on screen.
    for (const auto& cell : page->tableView()->visibleCells())
        if (auto found = std::dynamic_pointer_cast<QVRankingHeaderTableViewCell>(cell))
            headerCell = found;
    ASSERT_TRUE(headerCell);
    EXPECT_EQ(headerCell->title(), ranking->name.value_or(""));
    ASSERT_TRUE(ranking->publishDate);
    // Rounds down to the day in UTC, so the expected year does not depend on the time zone of the
    // machine.
    const std::chrono::year_month_day published{
        std::chrono::floor<std::chrono::days>(*ranking->publishDate)};
    EXPECT_EQ(headerCell->yearLabel()->text(), std::to_string(int(published.year())));
    auto third = memberCell(2);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->nameLabel()->text(), items[2]->name.value_or(""));
    EXPECT_EQ(page->navigationTitle(), "RANKING");
    EXPECT_TRUE(page->loadingOverlayView()->isHidden());
}

TEST_F(RankingPage, TappingAMemberOpensTheirProfileAndPagesSidewaysThroughTheRanking) {
    openRankingFromFeed();
    if (HasFatalFailure()) return;
    const auto items = *presenter->ranking->items;
    // The test taps index 3 and then visits 4 and 2, so it needs five members.
    ASSERT_GE(items.size(), 5u);
    // In the row's coordinates the avatar spans 16 to 80 across and 18 to 82 down, so the point
    // 40, 50 lies on it, left of the text column at 96.
    auto fourth = memberCell(3);
    ASSERT_TRUE(fourth);
    // On the picture, clear of the firm link.
    ASSERT_TRUE(touches.tapAtPoint(fourth->convertPointToView({40, 50}, nullptr)));
    ASSERT_TRUE(pushedPage<QVProfileContentViewController>()) << "no profile page";
    ASSERT_TRUE(waitFor([&] { return shownProfileID() == items[3]->uniqueID; }));

    swipePages(true);
    EXPECT_TRUE(waitFor([&] { return shownProfileID() == items[4]->uniqueID; }));
    // Two steps back from index 4 pass the member first opened, 3, and end at 2, which shows that
    // the pages run in both directions.
    swipePages(false);
    swipePages(false);
    EXPECT_TRUE(waitFor([&] { return shownProfileID() == items[2]->uniqueID; }));
}

TEST_F(RankingPage, TappingAMembersFirmOpensThatFirmsPage) {
    openRankingFromFeed();
    if (HasFatalFailure()) return;
    const auto items = *presenter->ranking->items;
    // The size stands for "not found", since no index can equal it. The loop stops at the first
    // member with a firm id and treats a missing id like an empty one.
    size_t index = items.size();
    for (size_t i = 0; i < items.size() && index == items.size(); ++i)
        if (!items[i]->firmUniqueID.value_or("").empty()) index = i;
    ASSERT_LT(index, items.size()) << "no ranked member with a firm";
    auto cell = memberCell(index);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(touches.tapView(cell->firmButton()));
    auto firmPage = pushedPage<QVFirmContentViewController>();
    ASSERT_TRUE(firmPage) << "no firm page";
    auto firmPresenter = std::dynamic_pointer_cast<QVFirmContentPresenter>(firmPage->output);
    ASSERT_TRUE(firmPresenter && firmPresenter->state());
    // The state has the id as soon as the page is there; the firm itself arrives with the load, so
    // that check waits.
    EXPECT_EQ(firmPresenter->state()->uniqueID, items[index]->firmUniqueID);
    EXPECT_TRUE(waitFor([&] {
        return firmPresenter->state()->firm &&
               firmPresenter->state()->firm->uniqueID == items[index]->firmUniqueID;
    }));
}

TEST_F(RankingPage, AFailedLoadShowsTheConnectionErrorAndItsRetryLoadsAgain) {
    openRankingFromFeed();
    if (HasFatalFailure()) return;
    // The id has the usual form but the load is expected to fail, and to fail again on the retry.
    reuseFor(rankingReference("catalogue_9999"));
    ASSERT_TRUE(waitFor([&] {
        return presenter->moduleState() == QVFeedContentModuleStateFreshContentFailed &&
               connectionErrorBar() != nullptr;
    }));
    // With nothing loaded, the overlay stays up with the title taken from the reference.
    EXPECT_EQ(page->loadingOverlayView()->title(), "Ranking catalogue_9999");
    EXPECT_FALSE(page->loadingOverlayView()->isHidden());

    // The bar slides in before its retry takes taps.
    auto retry = connectionErrorBar()->retryButton();
    // Asks the bar's window what lies under the middle of the button, such as 40, 15 in a button
    // of 80 by 30. Only when the answer is the button itself will a tap reach it.
    ASSERT_TRUE(waitFor([&] {
        auto barWindow = retry->window();
        const auto size = retry->bounds().size;
        return barWindow && barWindow->hitTest(retry->convertPointToView(
                                {size.width / 2, size.height / 2}, nullptr)) == retry;
    }));
    ASSERT_TRUE(touches.tapView(retry));
    // Checked without waiting, because the repeated load soon fails and the state would then be
    // back at failed.
    EXPECT_EQ(presenter->moduleState(), QVFeedContentModuleStateFetchingFreshContent);
    EXPECT_TRUE(page->loadingOverlayView()->shouldShowLoader());
    // The state was fetching just before, so reaching failed again means that a second load really
    // ran.
    EXPECT_TRUE(waitFor(
        [&] { return presenter->moduleState() == QVFeedContentModuleStateFreshContentFailed; }));
}

// A reused page kept the previous object's slug and fetched it, failing the identity check for
// ever; configured by slug it kept the previous reference.
TEST_F(RankingPage, ConfiguringByIdForgetsAnEarlierSlugAndBySlugAnEarlierReference) {
    openRankingFromFeed();
    if (HasFatalFailure()) return;
    auto bySlug = std::make_shared<QVFeedRankings>();
    bySlug->slug = "rankings/some-ranking";
    bySlug->type = "RANKING";
    // Only configures the presenter and starts no fetch, so the two checks below see just what
    // configuring has changed.
    presenter->configureWithObject(bySlug);
    EXPECT_EQ(presenter->slug, bySlug->slug);
    EXPECT_FALSE(presenter->feedRanking);

    // Any ranking but the current one: 0003 if 0002 is shown, otherwise 0002. The wait at the end
    // then cannot be met by the ranking already there.
    const std::string other =
        presenter->ranking->uniqueID == "catalogue_0002" ? "catalogue_0003" : "catalogue_0002";
    reuseFor(rankingReference(other));
    EXPECT_FALSE(presenter->slug);
    ASSERT_TRUE(presenter->feedRanking);
    EXPECT_TRUE(waitForRanking(other));
}

// With no id the cache answered with what it keeps under the bare class key.
TEST_F(RankingPage, ASlugOpenedPageDoesNotReadTheCache) {
    openRankingFromFeed();
    if (HasFatalFailure()) return;
    auto bySlug = std::make_shared<QVFeedRankings>();
    bySlug->slug = "rankings/some-ranking";
    bySlug->type = "RANKING";
    // The steps of reuseFor() without its last one: a fetch of fresh content would move the state
    // on, and the cache stage could no longer be checked.
    page->prepareForReuse();
    presenter->configurePlaceholderWithObject(bySlug);
    presentationtest::drainMainQueue();
    // An answer from the cache would have moved the state on by now. The reference has no title,
    // so the overlay's must be empty too.
    EXPECT_EQ(presenter->moduleState(), QVFeedContentModuleStateFetchingCachedContent);
    EXPECT_EQ(page->loadingOverlayView()->title(), "");
}

TEST_F(RankingPage, AfterReuseALateAnswerForThePreviousRankingChangesNothing) {
    openRankingFromFeed();
    if (HasFatalFailure()) return;
    // This pointer keeps the first ranking alive so that it can be delivered again after the page
    // has moved on.
    auto previous = presenter->ranking;
    const std::string other =
        previous->uniqueID == "catalogue_0002" ? "catalogue_0003" : "catalogue_0002";
    reuseFor(rankingReference(other));
    ASSERT_TRUE(waitForRanking(other));
    const auto shown = presenter->ranking;
    // Both late answers are played by hand, the one from the cache and the one from the server,
    // after the new ranking has been rendered.
    presenter->didFetchCachedContent(previous);
    presenter->didFetchRanking(previous);
    // The presenter must still hold the same object, and the bookmark must still belong to it.
    EXPECT_EQ(presenter->ranking, shown);
    EXPECT_EQ(presenter->moduleState(), QVFeedContentModuleStateFreshContentRendered);
    EXPECT_EQ(presenter->bookmarkObject, shown);
}

// The year is the server's, in UTC; a reused header cell kept the previous ranking's year when
// the next had no publish date.
TEST(RankingHeaderRow, ShowsThePublishYearInUTCAndClearsItWithoutADate) {
    // The default zone holds for the whole process, so its name is kept here and put back at the
    // end. The checks in the loop do not leave the test early, so the last line is reached even
    // when one fails.
    const auto zone = platform::TimeZone::defaultTimeZoneName();
    // This zone is 14 hours ahead of UTC: noon on 31 December 2024 in UTC is already 2 o'clock on
    // 1 January 2025 there, so a year taken from local time would read 2025 and not 2024.
    ASSERT_TRUE(platform::TimeZone::setDefaultTimeZoneName("Pacific/Kiritimati"));
    struct Case {
        std::optional<QVDate> published;
        std::string year;
    };
    // The order matters: the case without a date follows 2016 on the same cell, so a year left
    // standing would show.
    const std::vector<Case> cases = {
        {std::chrono::sys_days{std::chrono::year{2016} / 3 / 15}, "2016"},
        {std::nullopt, ""},
        {std::chrono::sys_days{std::chrono::year{2024} / 12 / 31} + std::chrono::hours{12}, "2024"},
        {std::chrono::sys_days{std::chrono::year{2025} / 1 / 1}, "2025"},
    };
    // One cell serves all the cases, as a reused cell would.
    auto cell = std::make_shared<QVRankingHeaderTableViewCell>();
    for (const auto& [published, year] : cases) {
        // A new item and ranking for each case, so whatever carries over can only come from the
        // cell.
        auto item = std::make_shared<QVRankingHeaderTableViewCellItem>();
        item->ranking = std::make_shared<QVRanking>();
        item->ranking->name = "Top 10";
        item->ranking->publishDate = published;
        item->configureCell(cell);
        EXPECT_EQ(cell->yearLabel()->text(), year);
        EXPECT_EQ(cell->title(), "Top 10");
    }
    platform::TimeZone::setDefaultTimeZoneName(zone);
}

} // namespace
