/*
 * Exercises a feed table row that holds a horizontal strip of notification cards, driven directly
 * without the presenter, the container or a server. Helpers build a row item, with its display
 * manager and section of cards, and a separate cell that owns the collection view. configureCell
 * joins the two, after which the manager inserts, removes and marks cards in the section item and
 * the collection together. Layout tests call the collection layout by hand in the order a batch
 * update would. Cards are real items, so the callbacks they raise are read back through the row's
 * own blocks.
 */
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSuccessView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItemDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsCollectionViewLayout.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsTableViewCell.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Kit/KVBCollectionViewManager/KVBCollectionViewManager.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/TableView.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Row = QVFeedNotificationsBaseTableViewCellItem;
using RowManager = QVFeedNotificationsBaseTableViewCellItemDataDisplayManager;

// Builds a row that has not been shown: its manager gets a cell only when a test calls
// configureCell. The cards have no object set, so a test that cares about notices must assign them
// itself. Zero cards gives an empty section rather than a null one.
std::shared_ptr<Row> notificationsRowItem(size_t cards) {
    auto row = std::make_shared<Row>();
    row->dataDisplayManager = std::make_shared<RowManager>();
    KVBCollectionViewSectionItem::CellItems items;
    for (size_t i = 0; i < cards; ++i)
        items.push_back(std::make_shared<QVFeedNotificationsSubmoduleBaseCollectionViewCellItem>());
    row->sectionItem = std::make_shared<KVBCollectionViewSectionItem>(items);
    return row;
}

// The size is the 320 point case of the height test, so the cell has the height its row would ask
// for. Laying out here gives the collection view real bounds before cards are put into it.
std::shared_ptr<QVFeedNotificationsTableViewCell> notificationsRowCell() {
    auto cell = std::make_shared<QVFeedNotificationsTableViewCell>();
    cell->setFrame({0, 0, 320, 234});
    cell->layoutIfNeeded();
    return cell;
}

} // namespace

// Height is the width times 234 / 320, that is 0.73125: 375 * 0.73125 = 274.21875. Width 0 must
// give 0. The items here have no cards and no manager, which shows that the height needs neither.
TEST(FeedNotificationsRow, HeightFollowsTheTableWidth) {
    struct Case {
        double width;
        double height;
    } cases[] = {{375, 274.21875}, {320, 234}, {0, 0}};
    for (const Case& c : cases) {
        platform::TableView table({0, 0, c.width, 600});
        EXPECT_DOUBLE_EQ(Row().heightForTableView(table), c.height) << c.width;
    }
}

// A page is 296 wide, so offset 700 is page 2.36. At rest it rounds to page 2, or 592. Offset 622
// is page 2.10: velocity 0.5 goes up to page 3 (888), while 0.2 is too slow to count as a flick
// and falls back to 592. Offset 858 is page 2.90, and a backward flick takes it down to page 2. A
// backward flick at 0 stays at 0, never at a negative offset.
TEST(FeedNotificationsRow, ARestingDragSnapsToAPageAndAFlickMovesOnePage) {
    struct Case {
        double offset;
        double velocity;
        double target;
    } cases[] = {{700, 0, 592},   {622, 0.5, 888}, {858, -0.5, 592},
                 {622, 0.2, 592}, {0, -2, 0},      {296, 0, 296}};
    auto cell = notificationsRowCell();
    auto layout = std::dynamic_pointer_cast<QVFeedNotificationsCollectionViewLayout>(
        cell->collectionView()->collectionViewLayout());
    ASSERT_TRUE(layout);
    layout->setItemSize({288, 194});
    ASSERT_DOUBLE_EQ(layout->pageWidth(), 296);
    // The width leaves room for ten pages of 296, so the largest target, 888, is well inside the
    // content and no case depends on what happens at its end.
    cell->collectionView()->setContentSize({3000, 234});
    for (const Case& c : cases) {
        cell->collectionView()->setContentOffset({c.offset, 0});
        // The proposed point is 40 beyond the current offset to prove that paging starts from the
        // current one. For 700 the proposal is 740, exactly 2.5 pages, and for 858 it is 898, past
        // page 3; using either would miss the expected 592. The proposed y comes back unchanged.
        const auto target =
            layout->targetContentOffsetForProposedContentOffsetWithScrollingVelocity(
                {c.offset + 40, 7}, {c.velocity, 0});
        EXPECT_DOUBLE_EQ(target.x, c.target) << c.offset << " at " << c.velocity;
        EXPECT_DOUBLE_EQ(target.y, 7);
    }
}

TEST(FeedNotificationsRow, ARemovedCardLeavesUpwardsAtFullOpacity) {
    auto cell = notificationsRowCell();
    auto row = notificationsRowItem(2);
    row->configureCell(cell);
    cell->collectionView()->layoutIfNeeded();
    auto layout = std::dynamic_pointer_cast<QVFeedNotificationsCollectionViewLayout>(
        cell->collectionView()->collectionViewLayout());
    // The layout learns which cards are leaving only from this call, so it has to come before the
    // attributes are asked for. The index path is section 0, item 1.
    layout->prepareForCollectionViewUpdates(
        {{platform::ListUpdateAction::Delete, platform::IndexPath{0, 1}, std::nullopt}});
    const auto leaving = layout->finalLayoutAttributesForDisappearingItemAtIndexPath({0, 1});
    ASSERT_TRUE(leaving);
    EXPECT_DOUBLE_EQ(leaving->alpha, 1);
    EXPECT_DOUBLE_EQ(leaving->frame.origin.y, -leaving->frame.size.height);
    // A card that is not being deleted may have no final attributes at all, but if it has some
    // they must not send it upwards.
    const auto staying = layout->finalLayoutAttributesForDisappearingItemAtIndexPath({0, 0});
    EXPECT_TRUE(!staying || staying->frame.origin.y >= 0);
    // Ends the update and drops the remembered index paths. If they were kept, a later update
    // would treat whichever card then has that index as a leaving one.
    layout->finalizeCollectionViewUpdates();
    EXPECT_FALSE(layout->deleteIndexPaths());
}

TEST(FeedNotificationsRow, AReusedRowDrivesTheCollectionOfTheCellItIsShownIn) {
    auto row = notificationsRowItem(2);
    auto first = notificationsRowCell();
    auto second = notificationsRowCell();
    row->configureCell(first);
    // The offset is stored on the row, not the cell, so the second cell opens on the card at page
    // 1, where the user left the strip.
    row->collectionOffset = {296, 0};
    row->configureCell(second);
    EXPECT_EQ(row->dataDisplayManager->collectionViewManager->collectionView(),
              second->collectionView());
    EXPECT_EQ(second->collectionView()->dataSource(),
              row->dataDisplayManager->collectionViewManager);
    EXPECT_EQ(second->collectionView()->contentOffset(), (platform::Point{296, 0}));
}

// The caller removes a card or goes on with its work in this completion, so it must run exactly
// once on every path. With no visible cell there is nothing to animate and it runs before the call
// returns. With a visible cell it waits for the drawing to end.
TEST(FeedNotificationsRow, TheCheckMarkCompletionRunsWhetherOrNotTheCardIsShown) {
    auto row = notificationsRowItem(3);
    auto elsewhere = std::make_shared<QVFeedNotificationsSubmoduleBaseCollectionViewCellItem>();
    const auto cards = row->sectionItem->cellItems();
    int runs = 0;
    auto count = [&runs] { ++runs; };
    row->dataDisplayManager->showSuccessForCellItemInSectionItemWithCompletion(
        cards[0], row->sectionItem, count);
    EXPECT_EQ(runs, 1) << "before the row was ever shown";
    auto cell = notificationsRowCell();
    row->configureCell(cell);
    cell->collectionView()->layoutIfNeeded();
    row->dataDisplayManager->showSuccessForCellItemInSectionItemWithCompletion(
        elsewhere, row->sectionItem, count);
    EXPECT_EQ(runs, 2) << "a card of another section";
    // Checks the setup: in a row 320 wide the third card must have no cell, or the next call would
    // take the animated path and not the one meant here.
    ASSERT_FALSE(cell->collectionView()->cellForItemAtIndexPath({0, 2}));
    row->dataDisplayManager->showSuccessForCellItemInSectionItemWithCompletion(
        cards[2], row->sectionItem, count);
    EXPECT_EQ(runs, 3) << "a card scrolled out of sight";
    auto shown = std::dynamic_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCell>(
        cell->collectionView()->cellForItemAtIndexPath({0, 0}));
    ASSERT_TRUE(shown);
    row->dataDisplayManager->showSuccessForCellItemInSectionItemWithCompletion(
        cards[0], row->sectionItem, count);
    EXPECT_EQ(shown->successView()->superview(), shown->contentView());
    EXPECT_EQ(runs, 3) << "the check mark is still being drawn";
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return runs == 4; }));
}

TEST(FeedNotificationsRow, RemovingTheLastCardReportsTheEmptyStripOnce) {
    auto row = notificationsRowItem(2);
    int clears = 0;
    row->itemDidClearNotificationQueue = [&] { ++clears; };
    auto cell = notificationsRowCell();
    row->configureCell(cell);
    // Taken before any removal, so that cards[1] still names the second card once the first has
    // left and the indices in the section have moved.
    const auto cards = row->sectionItem->cellItems();
    row->dataDisplayManager->removeCollectionViewCellItemFromSectionItem(cards[0],
                                                                         row->sectionItem);
    EXPECT_EQ(clears, 0);
    row->dataDisplayManager->removeCollectionViewCellItemFromSectionItem(cards[1],
                                                                         row->sectionItem);
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(row->sectionItem->cellItems().empty());
}

// A card's tap and its action buttons reach the row's blocks with that card's own notice, for the
// cards the row came with and the ones added since.
TEST(FeedNotificationsRow, AddedCardsComeFirstAndEveryCardReportsItsOwnNotice) {
    auto row = notificationsRowItem(1);
    auto cell = notificationsRowCell();
    row->configureCell(cell);
    std::vector<std::string> heard;
    auto idOf = [](const std::shared_ptr<QVNotification>& notice) {
        return notice ? notice->uniqueID.value_or("?") : std::string("none");
    };
    row->itemDidSelectObject = [&](const std::shared_ptr<QVNotification>& notice) {
        heard.push_back("select:" + idOf(notice));
    };
    row->itemDidSelectAction = [&](const std::shared_ptr<QVNotificationAction>& action,
                                   const std::shared_ptr<QVNotification>& notice) {
        heard.push_back(std::string(action ? "action:" : "noAction:") + idOf(notice));
    };
    using NoticeCardItem = QVFeedNotificationsSubmoduleBaseCollectionViewCellItem;
    // The notice is assigned after configureCell, and so are the row's two blocks above. The test
    // therefore holds only if the card's blocks look up both when they are called and do not
    // capture them at set-up.
    const auto old = std::dynamic_pointer_cast<NoticeCardItem>(row->sectionItem->cellItems()[0]);
    old->object = std::make_shared<QVNotification>();
    old->object->uniqueID = "old";
    auto added = std::make_shared<NoticeCardItem>();
    added->object = std::make_shared<QVNotification>();
    added->object->uniqueID = "added";
    row->dataDisplayManager->insertCollectionViewCellItemsToSectionItem({added}, row->sectionItem);
    ASSERT_EQ(row->sectionItem->cellItems().size(), 2u);
    EXPECT_EQ(row->sectionItem->cellItems()[0], added);
    EXPECT_EQ(row->sectionItem->cellItems()[1], old);
    for (const auto& item : row->sectionItem->cellItems()) {
        auto card = std::dynamic_pointer_cast<NoticeCardItem>(item);
        ASSERT_TRUE(card->itemDidSelectBlock);
        ASSERT_TRUE(card->itemDidSelectActionBlock);
        // Both cards are given index path {0, 0} although the second stands at item 1. Each must
        // still report its own notice, so the lookup cannot go through the index path.
        card->itemDidSelectBlock(*cell->collectionView(), platform::IndexPath{0, 0});
        card->itemDidSelectActionBlock(std::make_shared<QVNotificationAction>());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"select:added", "action:added", "select:old",
                                               "action:old"}));
}
