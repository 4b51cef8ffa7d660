/*
 * Checks how long text collapses, expands and is measured as a table row. The tests mostly start
 * from a cell item, let it configure a cell, and read the outcome off the cell's text view.
 * Geometry is only meaningful after layout, so layout is forced before frames or line rects are
 * read. One test puts the item in a table inside a window, because the effect of tapping the
 * button shows up in the item, the cell and the row height together.
 */
#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"

#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/ExpandableText/QVExpandableTextView.h"
#include "Classes/Presentation/CommonViews/ExpandableText/QVExpandableTextViewCell.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

std::string linesOfText(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "\n" : "") + std::string("Line ") + std::to_string(i + 1);
    return text;
}

std::shared_ptr<QVExpandableTextViewCell> configuredCell(QVExpandableTextViewCellItem& item) {
    auto cell = std::make_shared<QVExpandableTextViewCell>();
    cell->setFrame({0, 0, 375, 400});
    item.configureCell(cell);
    // The cell is laid out first so that its text view has its size before it breaks lines and
    // places its button.
    cell->layoutIfNeeded();
    cell->textView()->layoutIfNeeded();
    return cell;
}

} // namespace

TEST(ExpandableText, ShowsMoreOnlyWhenTheTextFillsTheCollapsedLines) {
    const struct {
        int lines;
        // The limit is inclusive: text of exactly four lines already brings up the button, three
        // lines do not.
        bool button;
    } cases[] = {{3, false}, {4, true}, {9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        auto item = std::make_shared<QVExpandableTextViewCellItem>();
        item->text = linesOfText(c.lines);
        auto cell = configuredCell(*item);
        EXPECT_EQ(!cell->textView()->expandButton()->isHidden(), c.button);
        if (c.button) {
            const auto lines = cell->textView()->lineFragmentRects();
            // Stops the test here if there are fewer than four lines, since lines[3] is read
            // below.
            ASSERT_GE(lines.size(), 4u);
            const auto& button = *cell->textView()->expandButton();
            // The fourth line may use only the width left beside the button. With bounds of 343
            // and a button 40 wide the cap is 343 - 40 - 8 = 295, and the button starts 2 points
            // after that; a shorter line keeps its own width.
            const double lastWidth =
                std::min(lines[3].size.width,
                         cell->textView()->bounds().size.width - button.frame().size.width - 8);
            EXPECT_DOUBLE_EQ(button.frame().origin.x, lines[3].origin.x + lastWidth + 2);
            EXPECT_GT(button.frame().size.width, 0);
            // One exclusion path keeps the text from running under the button.
            EXPECT_EQ(cell->textView()->textContainer().exclusionPaths.size(), 1u);
        }
    }
}

TEST(ExpandableText, MoreExpandsTheRowForGoodAndTellsTheOwner) {
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    auto table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 667});
    window->addSubview(table);
    window->makeKeyAndVisible();
    auto manager = KVBTableViewManager::createWithTableView(table);
    auto item = std::make_shared<QVExpandableTextViewCellItem>();
    item->text = linesOfText(9);
    int requests = 0;
    item->itemDidRequestShowMoreBlock = [&] { ++requests; };
    manager->setSectionItems(
        {std::make_shared<KVBTableViewSectionItem>(KVBTableViewManager::CellItems{item})});
    // The row has to be laid out before the table can return its cell below.
    window->layoutIfNeeded();
    presentationtest::drainMainQueue();
    const double collapsed = item->heightForTableView(*table);

    auto cell =
        std::dynamic_pointer_cast<QVExpandableTextViewCell>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    cell->textView()->expandButton()->sendActionsForControlEvents(
        platform::ControlEvents::TouchUpInside);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(item->expanded);
    EXPECT_TRUE(cell->textView()->expandButton()->isHidden());
    EXPECT_GT(item->heightForTableView(*table), collapsed);

    // The expanded state lives in the item, so a brand new cell configured from it opens expanded.
    // A row that scrolls away and returns in another cell therefore does not collapse.
    auto reused = std::make_shared<QVExpandableTextViewCell>();
    item->configureCell(reused);
    EXPECT_TRUE(reused->isExpanded());
    window->setHidden(true);
}

TEST(ExpandableText, HTMLWinsOverPlainTextAndComesThroughTheBoundedConverter) {
    auto item = std::make_shared<QVExpandableTextViewCellItem>();
    item->text = "Plain";
    // Both sources are set, so the absence of "Plain" shows which one wins. The bold tag goes but
    // its words stay, while the script goes together with its content.
    item->htmlString = "<p>Fund <b>raised</b> <a href=\"https://example.invalid\">more</a></p>"
                       "<script>document.write('injected')</script>";
    auto cell = configuredCell(*item);
    EXPECT_NE(cell->text().find("Fund raised"), std::string::npos);
    EXPECT_EQ(cell->text().find("Plain"), std::string::npos);
    EXPECT_EQ(cell->text().find("<b>"), std::string::npos);
    EXPECT_EQ(cell->text().find("injected"), std::string::npos);
}

TEST(ExpandableText, ZeroCollapsedLinesShowsEverythingAndTheRowIsTheTextPlusOne) {
    // A view made directly, without an item, keeps its default line limit. Six lines would bring
    // up the button in a cell, yet here it stays hidden.
    auto view = QVExpandableTextView::create({0, 0, 343, 400});
    view->setText(linesOfText(6));
    view->layoutIfNeeded();
    EXPECT_TRUE(view->expandButton()->isHidden());

    auto item = std::make_shared<QVExpandableTextViewCellItem>();
    item->text = linesOfText(2);
    auto cell = configuredCell(*item);
    platform::TableView table(platform::Rect{0, 0, 375, 667});
    // Measured at 343, the table's 375 less 32. A text height of 40 must give a row of 41.
    const double textHeight = cell->textView()->sizeThatFits({343, 0}).height;
    EXPECT_EQ(item->heightForTableView(table), textHeight + 1);
}
