/*
 * Checks what stands in for a news page that comes into sight before it is loaded. The test finds
 * three news items in a row in the feed, opens the first and drags twice without letting the pages
 * rest, which brings the third into view as a placeholder. With the finger still down it measures
 * the placeholder's picture, title and loader against each other. It then lifts the finger, waits
 * for the pages to rest and checks that the loaded page has taken the placeholder's place.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVNewsContentPlaceholderView.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TextLayout.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using NewsPlaceholder = contentpagestest::ContentPagesFixture;

// Where a view lies, as (x, y, width, height), for comparing and printing.
std::string placeOf(const platform::Rect& frame) {
    // Floating values print with six decimals, so two places that differ by less than that compare
    // as equal.
    return "(" + std::to_string(frame.minX()) + ", " + std::to_string(frame.minY()) + ", " +
           std::to_string(frame.size.width) + ", " + std::to_string(frame.size.height) + ")";
}

// The feed object of the row with the id; none when no row has it.
std::shared_ptr<QVFeedObject> feedObject(QVFeedMainViewController& feed,
                                         const std::string& uniqueID) {
    // Rows of other kinds and rows without an object are passed over, and the first match wins. A
    // match that is not a feed object also gives null.
    for (const auto& section : feed.sectionItems())
        for (const auto& cell : section->cellItems())
            if (auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
                row && row->bookmarkObject() && row->bookmarkObject()->uniqueID == uniqueID)
                return std::dynamic_pointer_cast<QVFeedObject>(row->bookmarkObject());
    return nullptr;
}

// A member who drags on while the pages still glide to the next item sees the item after it
// before its page is loaded: its placeholder stands there, with the item's picture, its whole
// title under the picture and the loader below. When the pages rest, the page replaces it.
TEST_F(NewsPlaceholder, AnItemPagedTowardsBeforeItsPageLoadsShowsItsPictureAndWholeTitle) {
    openFeed();
    const auto ids = feedObjectIDs();
    size_t tapped = 0;
    // Stops at the first of three neighbouring news ids. For a feed of one other item followed by
    // three news items it stops at 1. Comparing tapped + 2 with the size, instead of subtracting
    // from the size, keeps a list shorter than two from wrapping around.
    while (tapped + 2 < ids.size() &&
           !(ids[tapped].starts_with("news_") && ids[tapped + 1].starts_with("news_") &&
             ids[tapped + 2].starts_with("news_")))
        ++tapped;
    ASSERT_LT(tapped + 2, ids.size()) << "no three news items in a row";
    const auto item = feedObject(*feed, ids[tapped + 2]);
    ASSERT_TRUE(item && item->title && !item->title->empty());
    ASSERT_TRUE(tapFeedRow(ids[tapped]));
    ASSERT_TRUE(waitFor([&] {
        auto page = std::dynamic_pointer_cast<QVFeedNewsContentViewController>(currentPage());
        return page && !page->tableView()->isHidden();
    }));
    presentationtest::drainMainQueue();
    const auto index = pages()->currentIndex();
    // If the page two steps on were already loaded, no placeholder would be needed and the rest
    // would test nothing.
    ASSERT_FALSE(pages()->activeViewControllers().contains(index + 2));

    // Over the picture, where nothing else scrolls sideways. The second stroke starts while the
    // pages still glide from the first, before they rest and load their neighbours.
    constexpr double kHeight = 120;
    // Moves in steps of 20 and then exactly to the end point: from 365 to 15 it passes 345, 325
    // and so on to 25, then 15. The finger stays down, and lifting it is left to the caller.
    const auto stroke = [&](double from, double to) {
        touches.touchDown({from, kHeight});
        for (double x = from - 20; x > to; x -= 20)
            touches.touchMove({x, kHeight});
        touches.touchMove({to, kHeight});
    };
    stroke(350, 130);
    touches.touchUp();
    // Not followed by a lift, so the pages are held in mid-drag while the placeholder is examined.
    stroke(365, 15);
    presentationtest::drainMainQueue();
    ASSERT_TRUE(pages()->scrollView()->isDragging());
    ASSERT_TRUE(pages()->placeholderViews().contains(index + 2)) << "no placeholder in sight";
    auto placeholder = std::dynamic_pointer_cast<QVNewsContentPlaceholderView>(
        pages()->placeholderViews().at(index + 2));
    ASSERT_TRUE(placeholder) << "the next item stands as something else than its news";
    auto screen = placeholder->window();
    ASSERT_TRUE(screen) << "the placeholder is not on screen";
    const auto shown = placeholder->convertRectToView(placeholder->bounds(), nullptr);
    // Its left edge lies left of the window's right edge, so at least a strip may show; it need
    // not have come in fully.
    EXPECT_LT(shown.minX(), screen->bounds().maxX()) << "the placeholder is out of sight";
    EXPECT_FALSE(placeholder->isHidden());
    screen->layoutIfNeeded();

    const double width = placeholder->bounds().size.width;
    EXPECT_EQ(width, screen->bounds().size.width);
    const auto picture = placeholder->imageView()->frame();
    // The picture starts at 64 and is three quarters as high as it is wide: a width of 375 gives a
    // height of 281.25 and a lower edge at 345.25, which puts the title at 369.25.
    EXPECT_EQ(placeOf(picture), placeOf({0, 64, width, width * 3 / 4}));
    ASSERT_TRUE(placeholder->imageURL());
    EXPECT_FALSE(placeholder->imageURL()->absoluteString().empty());
    EXPECT_TRUE(waitFor([&] { return placeholder->imageView()->image().has_value(); }))
        << "the picture did not come";

    const auto& title = *placeholder->titleLabel();
    EXPECT_EQ(title.text(), *item->title);
    EXPECT_FALSE(title.textLayout().truncated) << "\"" << title.text() << "\" is cut";
    // The 32 are the margins of 16 on both sides. The expected size comes from the label itself,
    // so the test does not depend on the measures of a font.
    const auto fits = title.sizeThatFits({width - 32, 0});
    EXPECT_EQ(placeOf(title.frame()), placeOf({16, picture.maxY() + 24, fits.width, fits.height}));
    EXPECT_GT(title.frame().size.height, 0);
    EXPECT_LE(title.frame().maxX(), width - 16);
    EXPECT_LE(title.frame().maxY(), placeholder->bounds().maxY());
    const auto loader = placeholder->loaderView()->frame();
    // The loader takes the whole height left between the title's lower edge and the placeholder's.
    EXPECT_EQ(loader.minY(), title.frame().maxY()) << "the loader covers the title";
    EXPECT_EQ(loader.maxY(), placeholder->bounds().maxY());

    touches.touchUp();
    // Both conditions are needed, since after the lift the pages can go on gliding without being
    // dragged.
    ASSERT_TRUE(waitFor([&] {
        const auto& scroll = *pages()->scrollView();
        return !scroll.isDragging() && !scroll.isDecelerating();
    }));
    presentationtest::drainMainQueue();
    // The test's own pointer keeps the view alive after its removal, so it can still be asked for
    // its superview.
    EXPECT_FALSE(placeholder->superview()) << "the placeholder stays over the loaded page";
    EXPECT_TRUE(pages()->activeViewControllers().contains(index + 2));
    back();
}

} // namespace
