/*
 * Follows the title in the navigation bar of a news page from the preview to the full article. The
 * test opens the first feed row, checks the upper label, taps the row that leads to the article
 * until the web view shows, and then checks the lower label. Both labels go through the same check
 * of text, truncation and place in the bar.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentShowMoreTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentTitleView.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewController.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TextLayout.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using NewsTitleView = contentpagestest::ContentPagesFixture;

// The title shows the kind of item over the preview and the source over the article, each whole,
// and stays within the bar.
TEST_F(NewsTitleView, TheBarShowsTheWholeKindAndThenTheWholeSource) {
    openFeed();
    const auto ids = feedObjectIDs();
    ASSERT_FALSE(ids.empty());
    ASSERT_TRUE(tapFeedRow(ids.front()));
    std::shared_ptr<QVFeedNewsContentViewController> page;
    ASSERT_TRUE(waitFor([&] {
        page = std::dynamic_pointer_cast<QVFeedNewsContentViewController>(currentPage());
        return page && !page->tableView()->isHidden();
    }));
    presentationtest::drainMainQueue();
    auto title = std::dynamic_pointer_cast<QVFeedNewsContentTitleView>(page->navigationTitleView());
    ASSERT_TRUE(title);
    auto bar = window->navigation->navigationBar();
    // Bar and title are laid out first, because the frames and the truncation are read right
    // after. The label's bounds are converted to the bar's coordinates, where both side edges must
    // lie within the bar.
    const auto expectWhole = [&](const platform::Label& label, const std::string& when) {
        bar->layoutIfNeeded();
        title->layoutIfNeeded();
        EXPECT_FALSE(label.text().empty()) << when;
        EXPECT_FALSE(label.textLayout().truncated) << "\"" << label.text() << "\" is cut " << when;
        const auto shown = label.convertRectToView(label.bounds(), bar);
        EXPECT_GE(shown.minX(), 0) << when;
        EXPECT_LE(shown.maxX(), bar->bounds().maxX()) << when;
    };
    expectWhole(*title->topLabel(), "over the preview");

    // The row is looked up afresh for each tap, and waited for: the preview's picture arriving
    // reloads the rows.
    const auto showMore = [&]() -> std::shared_ptr<platform::TableViewCell> {
        // Looks among the visible cells, so the result is null while the row is out of sight.
        for (const auto& cell : page->tableView()->visibleCells())
            if (std::dynamic_pointer_cast<QVFeedNewsContentShowMoreTableViewCell>(cell))
                return cell;
        return nullptr;
    };
    // A tap can meet a row that a reload is just replacing, so up to three are tried, each with a
    // wait for the web view.
    for (int attempt = 0; attempt < 3 && !page->isShowingWebView(); ++attempt) {
        std::shared_ptr<platform::TableViewCell> row;
        // The wait also ends when the web view has appeared meanwhile. In that case row is null,
        // so the check below has to come before the tap.
        ASSERT_TRUE(waitFor([&] { return page->isShowingWebView() || (row = showMore()); }))
            << "no \"READ FULL ARTICLE\" row";
        if (page->isShowingWebView()) break;
        ASSERT_TRUE(touches.tapView(row));
        qvtest::runMainLoopUntil([&] { return page->isShowingWebView(); }, 5);
    }
    ASSERT_TRUE(page->isShowingWebView());
    presentationtest::drainMainQueue();
    ASSERT_TRUE(waitFor([&] { return title->topLabelHidden(); }))
        << "the source did not replace the kind: " << title->bottomLabel()->text();
    const auto& source = *title->bottomLabel();
    expectWhole(source, "over the article");
    // The source must be longer than the four letters of "NEWS", or it could fit in a space
    // measured for the kind and prove nothing.
    EXPECT_GT(source.text().size(), std::string("NEWS").size())
        << "a source no wider than the kind shows nothing of the fault";
}

} // namespace
