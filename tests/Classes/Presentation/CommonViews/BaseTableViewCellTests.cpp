/*
 * Checks the shared cells and two small card views by their geometry, colours and reuse
 * identifiers. The base cell, the plate and the syndicate card are laid out alone at literal
 * sizes, while the shared row items go through a manager, a table and a window, because their
 * cells come from the table. Frames are read only after a layout pass, and changes to size or
 * insets are followed by another one. The window test addresses rows by index, so its expectations
 * depend on the order in which the items are listed.
 */
#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonCellItems/QVFeedBlockPlateTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSeparatorTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVFeedBlockPlateTableViewCell.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSyndicateView.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ShapeLayer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds nothing but a class name. The plate item takes its reuse identifier from the class, so this
// row has to register and dequeue under "JobsPlateItem".
class JobsPlateItem final : public QVFeedBlockPlateTableViewCellItem {};

} // namespace

TEST(BaseTableViewCell, DrawsItsSeparatorAlongTheBottomOfItsContentWhenShown) {
    auto cell = std::make_shared<QVBaseTableViewCell>();
    EXPECT_TRUE(cell->separatorView()->isHidden());
    EXPECT_EQ(cell->separatorView()->superview(), cell->contentView());
    EXPECT_EQ(cell->separatorView()->backgroundColor(),
              ApplicationColors::qv_imagePlaceholderColor());
    cell->setSeparatorHidden(false);
    cell->setFrame({0, 0, 320, 60});
    cell->layoutIfNeeded();
    EXPECT_FALSE(cell->separatorView()->isHidden());
    // The line is 1 point high on the bottom edge, 60 - 1 = 59, and by default keeps 16 points
    // free on both sides: 320 - 32 = 288.
    EXPECT_EQ(cell->separatorView()->frame(), (platform::Rect{16, 59, 288, 1}));
    // Only left and right count: the width is 320 - 0 - 40 = 280, while the top 5 and bottom 9
    // leave y at 59. All four values differ so that a mixed-up side would show.
    cell->separatorInsets = {5, 0, 9, 40};
    // The insets are assigned as a field, so the layout that applies them is requested by hand.
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->separatorView()->frame(), (platform::Rect{0, 59, 280, 1}));
}

TEST(BaseTableViewCell, TheSharedRowsRegisterTheirCellsAndPaintThemselves) {
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    auto table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 667});
    window->addSubview(table);
    window->makeKeyAndVisible();
    auto manager = KVBTableViewManager::createWithTableView(table);

    auto plate = std::make_shared<QVFeedBlockPlateTableViewCellItem>();
    auto jobs = std::make_shared<JobsPlateItem>();
    jobs->title = "Jobs";
    jobs->color = ApplicationColors::qv_purpleColor();
    auto separator = std::make_shared<QVFeedSeparatorTableViewCellItem>();
    QVBaseCellItemsFactory factory;
    auto spacer = factory.spacerTableViewCellItemWithHeight(0);
    auto grey = factory.spacerTableViewCellItemWithHeight(12);
    grey->setColor(ApplicationColors::qv_grayBackgroundColor());
    // The order fixes the row numbers used below: plate 0, jobs 1, separator 2, empty spacer 3,
    // grey spacer 4.
    auto section = std::make_shared<KVBTableViewSectionItem>(
        KVBTableViewManager::CellItems{plate, jobs, separator, spacer, grey});
    manager->setSectionItems({section});
    window->layoutIfNeeded();
    presentationtest::drainMainQueue();

    EXPECT_EQ(plate->cellReuseIdentifier(), "QVFeedBlockPlateTableViewCellItem");
    EXPECT_EQ(jobs->cellReuseIdentifier(), "JobsPlateItem");
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).size.height, 44);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}).size.height, 1);
    // A spacer of height 0 still occupies a row, which is why the grey one keeps index 4.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 3}).size.height, 0);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 4}).size.height, 12);

    auto emptyPlate = std::dynamic_pointer_cast<QVFeedBlockPlateTableViewCell>(
        table->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(emptyPlate, nullptr);
    // A plate item with neither title nor colour set shows an empty title in black.
    EXPECT_EQ(emptyPlate->plateView()->title(), "");
    EXPECT_EQ(emptyPlate->plateView()->color(), platform::Color::blackColor());
    auto jobsCell = std::dynamic_pointer_cast<QVFeedBlockPlateTableViewCell>(
        table->cellForRowAtIndexPath({0, 1}));
    ASSERT_NE(jobsCell, nullptr);
    EXPECT_EQ(jobsCell->reuseIdentifier(), "JobsPlateItem");
    EXPECT_EQ(jobsCell->plateView()->title(), "Jobs");
    EXPECT_EQ(jobsCell->plateView()->frame().origin.x, 16);
    // Centred in the row of 44 points, so the middle is at 22.
    EXPECT_DOUBLE_EQ(jobsCell->plateView()->center().y, 22);

    auto line =
        std::dynamic_pointer_cast<QVBaseTableViewCell>(table->cellForRowAtIndexPath({0, 2}));
    ASSERT_NE(line, nullptr);
    // The separator row has no cell class of its own here: it is a base cell with its separator
    // shown, in a row just as high as the line.
    EXPECT_FALSE(line->isSeparatorHidden());

    EXPECT_EQ(spacer->color(), platform::Color::whiteColor());
    auto greyCell = table->cellForRowAtIndexPath({0, 4});
    ASSERT_NE(greyCell, nullptr);
    EXPECT_EQ(greyCell->reuseIdentifier(), QVFeedSpacerTableViewCellItem::kCellReuseIdentifier);
    EXPECT_EQ(greyCell->backgroundColor(), ApplicationColors::qv_grayBackgroundColor());
    // The content view lies over the cell's background, so both need the colour for the row to
    // look grey throughout.
    EXPECT_EQ(greyCell->contentView()->backgroundColor(),
              ApplicationColors::qv_grayBackgroundColor());
    window->setHidden(true);
}

TEST(PlateView, FitsItsTitleAndOutlinesATagWithAPointOnTheRight) {
    QVPlateView plate;
    EXPECT_EQ(plate.sizeThatFits({100, 0}).height, 24);
    plate.sizeToFit();
    // An empty title leaves only the padding, 22 points: 8 before the label and 14 after it. The
    // wider frame below confirms this, as 76 - 22 leaves 54 for the title.
    EXPECT_EQ(plate.bounds().size, (platform::Size{22, 24}));

    plate.setFrame({0, 0, 76, 24});
    plate.layoutIfNeeded();
    EXPECT_EQ(plate.titleLabel()->frame(), (platform::Rect{8, 0, 54, 24}));
    ASSERT_TRUE(plate.shapeLayer()->path());
    // Half a point from the right edge, the outline covers only the middle height of 12, where the
    // tip is; near the corner, at y 2, it has already sloped away.
    EXPECT_TRUE(plate.shapeLayer()->path()->containsPoint({75.5, 12}));
    EXPECT_FALSE(plate.shapeLayer()->path()->containsPoint({75.5, 2}));
    plate.setColor(ApplicationColors::qv_orangeColor());
    EXPECT_EQ(plate.color(), ApplicationColors::qv_orangeColor());
    // The colour setter has to reach the outline layer too, not just the stored value.
    EXPECT_EQ(plate.shapeLayer()->strokeColor(), ApplicationColors::qv_orangeColor());
}

TEST(SyndicateView, KeepsItsTitleAboveItsOwnBottomWhereverItIsPlaced) {
    // At top 0 the card's frame and its own coordinates agree, so a mix-up would stay hidden. At
    // top 50 a layout using the frame's bottom, 250, instead of the height, 200, would put the
    // title 50 points too low.
    for (double top : {0.0, 50.0}) {
        SCOPED_TRACE(top);
        auto card = QVSyndicateView::create({0, top, 320, 200});
        card->titleLabel()->setText("Series B for a logistics platform");
        card->plateView()->setTitle("Live");
        card->layoutIfNeeded();
        const platform::Rect title = card->titleLabel()->frame();
        EXPECT_DOUBLE_EQ(title.origin.y + title.size.height, 200 - 24);
        EXPECT_EQ(title.origin.x, 16);
        // The plate is stacked upwards from the title: its bottom edge ends 12 points above the
        // title's top.
        EXPECT_DOUBLE_EQ(card->plateView()->frame().origin.y +
                             card->plateView()->frame().size.height,
                         title.origin.y - 12);
        EXPECT_EQ(card->handsShakeImageView()->frame(), (platform::Rect{16, 24, 40, 40}));
    }
}
