/*
 * Checks the cells of the feed's news rows at three levels: the backgrounds a base cell paints for
 * highlight and selection, a small action object with an optional block, and the news row as the
 * table lays it out. The row tests share a fixture that owns a 375 x 600 table and its manager.
 * Its show() turns items into one section, forces the layout and hands back the table's own cell,
 * so the expected frames are those a real table gives.
 */
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeButton.h"
#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheetAction.h"
#include "Classes/Presentation/Modules/Feed/CommonViews/QVFeedBaseTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsSimpleBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsTableViewCell.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "tests/Classes/Presentation/Modules/Feed/FeedFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using platform::Color;
using platform::Rect;

namespace {

TEST(FeedBaseTableViewCell, HighlightPaintsTheContentAndSelectionTheCellGreyWhileEitherHolds) {
    const Color grey = ApplicationColors::qv_whiteTwoColor();
    const Color white = Color::whiteColor();
    // Each step sets highlighted or selected, then checks the background that step paints: the
    // content view's for a highlight, the cell's own for a selection.
    const struct {
        bool highlight;
        bool value;
        Color painted;
    } steps[] = {
        {true, true, grey},  {false, true, grey},   {true, false, grey},  {false, false, white},
        {true, true, grey},  {false, true, grey},   {false, false, grey}, {true, false, white},
        {false, true, grey}, {false, false, white},
    };
    // One cell goes through the whole sequence, so each step starts from the state the last one
    // left. Steps 0 to 3 end the highlight first and the selection second, steps 4 to 7 the other
    // way round, and steps 8 and 9 select without a highlight. White may come back only when both
    // are off: step 2 ends the highlight but stays grey, because the selection of step 1 still
    // holds.
    auto cell = std::make_shared<QVFeedBaseTableViewCell>();
    for (size_t i = 0; i < std::size(steps); ++i) {
        const auto& step = steps[i];
        if (step.highlight) {
            cell->setHighlightedAnimated(step.value, false);
            EXPECT_EQ(cell->contentView()->backgroundColor(), step.painted) << i;
        } else {
            cell->setSelectedAnimated(step.value, false);
            EXPECT_EQ(cell->backgroundColor(), step.painted) << i;
        }
    }
}

TEST(FeedActionSheetAction, KeepsItsTitleAndAnOptionalBlock) {
    int runs = 0;
    auto action =
        QVActionSheetAction::actionWithTitleAndActionBlock("Preferences", [&] { ++runs; });
    EXPECT_EQ(action->title, "Preferences");
    action->actoinBlock();
    EXPECT_EQ(runs, 1);
    // An action made without a block keeps an empty one, which tests as false, so a caller can ask
    // before running it.
    EXPECT_FALSE(QVActionSheetAction::actionWithTitleAndActionBlock("Empty", {})->actoinBlock);
}

class FeedNewsRowTest : public testing::Test {
protected:
    FeedNewsRowTest()
        : table(std::make_shared<platform::TableView>(Rect{0, 0, 375, 600})),
          manager(KVBTableViewManager::createWithTableView(table)) {}

    // Shows the items as one section and answers the laid-out cell of row `row`.
    std::shared_ptr<QVFeedNewsTableViewCell>
    show(const std::vector<std::shared_ptr<QVFeedNewsSimpleBaseTableViewCellItem>>& items,
         int64_t row = 0) {
        KVBTableViewSectionItem::CellItems cells(items.begin(), items.end());
        manager->setSectionItems({std::make_shared<KVBTableViewSectionItem>(cells)});
        table->layoutIfNeeded();
        // The cast gives null when the table has no cell there or one of another class, so callers
        // assert on the result before they read its labels.
        auto cell = std::dynamic_pointer_cast<QVFeedNewsTableViewCell>(
            table->cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(row, 0)));
        if (cell) cell->layoutIfNeeded();
        return cell;
    }

    static std::shared_ptr<QVFeedNewsSimpleBaseTableViewCellItem>
    item(std::shared_ptr<QVFeedNewsSimple> news) {
        auto row = std::make_shared<QVFeedNewsSimpleBaseTableViewCellItem>();
        row->feedNews = std::move(news);
        return row;
    }

    // Unsupported by the loader, so it answers at once and nothing leaves the machine.
    static constexpr const char* kThumbnail = "unsupported://thumbs/n.png";

    // Declared before the manager, since members are initialised in this order and the manager is
    // created from the table.
    std::shared_ptr<platform::TableView> table;
    std::shared_ptr<KVBTableViewManager> manager;
};

TEST_F(FeedNewsRowTest, ShowsHeadlineSourceAndSquareThumbnailInA114PointRow) {
    auto cell = show({item(feedtest::newsItem("n1", kThumbnail))});
    ASSERT_TRUE(cell);
    EXPECT_EQ(table->rectForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(0, 0))
                  .size.height,
              114);
    EXPECT_EQ(cell->newsTitleLabel->text(), "Headline n1");
    EXPECT_EQ(cell->newsLinkLabel->text(), "Source n1");
    EXPECT_FALSE(cell->newsImageView->isHidden());
    EXPECT_EQ(cell->newsImageView->imageURL()->absoluteString(), kThumbnail);
    EXPECT_FALSE(cell->isSeparatorHidden());

    // The container keeps 16 points on every side: 375 - 32 = 343 wide and 114 - 32 = 82 high. The
    // thumbnail is a square of that height at the right edge, so it starts at 343 - 82 = 261, and
    // the text column ends 16 points before it, at 245.
    EXPECT_EQ(cell->containerView->frame(), (Rect{16, 16, 343, 82}));
    EXPECT_EQ(cell->newsImageView->frame(), (Rect{261, 0, 82, 82}));
    EXPECT_EQ(cell->labelsContainerView->frame(), (Rect{0, 0, 245, 82}));
    const Rect link = cell->newsLinkLabel->frame();
    EXPECT_EQ(link.origin.x, 0);
    EXPECT_EQ(link.origin.y + link.size.height, 82);
    const Rect title = cell->newsTitleLabel->frame();
    EXPECT_EQ(title.origin, (platform::Point{0, 0}));
    // The source line sits at the bottom of the column; the headline gets at most what is left
    // above it, less a gap of 8 points.
    EXPECT_LE(title.size.height, 82 - link.size.height - 8);
}

TEST_F(FeedNewsRowTest, WithoutThumbnailTheTextTakesTheWholeWidthAndReuseShowsTheImageAgain) {
    for (const std::optional<std::string>& missing :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto news = feedtest::newsItem("bare");
        news->thumbnailURL = missing ? platform::URL::parse(*missing) : std::nullopt;
        auto cell = show({item(news)});
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->newsImageView->isHidden());
        EXPECT_EQ(cell->newsImageView->frame(), Rect{});
        // The hidden thumbnail gives back its 82 points and the 16 point gap, so the column grows
        // from 245 to 343.
        EXPECT_EQ(cell->labelsContainerView->frame(), (Rect{0, 0, 343, 82}));
    }

    // Uses the same table and manager as the rounds above, so a cell that had its image hidden may
    // serve again; setting it up has to undo both the hidden flag and the empty frame.
    auto reused = show({item(feedtest::newsItem("n2", kThumbnail))});
    ASSERT_TRUE(reused);
    EXPECT_FALSE(reused->newsImageView->isHidden());
    EXPECT_EQ(reused->newsImageView->frame(), (Rect{261, 0, 82, 82}));
}

TEST_F(FeedNewsRowTest, ALongSourceLineStaysOnOneLineWithinTheColumn) {
    auto news = feedtest::newsItem("n1", kThumbnail);
    news->additionalInfo = std::string(400, 'w');
    news->title = std::string(600, 'h');
    auto cell = show({item(news)});
    ASSERT_TRUE(cell);
    EXPECT_LE(cell->newsLinkLabel->frame().size.width, 245);
    EXPECT_EQ(cell->newsLinkLabel->numberOfLines(), 1);
    // A headline of 600 letters needs more lines than there is room for, so its height is exactly
    // the space left over, not just within it.
    EXPECT_EQ(cell->newsTitleLabel->frame().size.height,
              82 - cell->newsLinkLabel->frame().size.height - 8);
}

TEST_F(FeedNewsRowTest, ABookmarkedItemShowsItsBookmarkButtonSelected) {
    auto news = feedtest::newsItem("n1");
    auto bookmark = std::make_shared<QVBookmarkInfo>();
    bookmark->isBookmarked = true;
    news->bookmarkInfo = bookmark;
    auto cell = show({item(news)});
    ASSERT_TRUE(cell);
    bool found = false;
    for (const auto& button : cell->rightButtons()) {
        if (button->tag() != QVActionableTableViewCellItem::kBookmarkTag) continue;
        found = true;
        EXPECT_TRUE(button->isSelected());
    }
    // Without this, a row with no bookmark button would pass, as the loop would have nothing to
    // check.
    EXPECT_TRUE(found);
}

} // namespace
