/*
 * Follows a table row with swipe buttons from a finger's tap or drag to the action its target
 * hears. The fixture shows one news row in a table inside a window, and the row's target writes
 * each action into a journal that the tests compare. Buttons are found by tag, and the tag also
 * tells which side of the row to open. Time comes from a manual clock, so a test has to advance it
 * and drain the main queue before it reads the outcome.
 */
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItemActionTarget.h"
#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeButton.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVTableViewCellScrollView.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using presentationtest::drainMainQueue;

namespace {

// A news row: the object, a base cell, 80 points.
class NewsRowItem final : public QVActionableTableViewCellItem {
public:
    explicit NewsRowItem(std::shared_ptr<QVFeedNewsSimple> rowNews) : news(std::move(rowNews)) {}

    std::shared_ptr<QVBaseObject> bookmarkObject() const override { return news; }
    double heightForTableView(platform::TableView&) override { return 80; }
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override {
        // Relies on registerCellForTableView having registered the same identifier with this
        // table.
        return tableView.dequeueReusableCellWithIdentifier("NewsRow");
    }
    void registerCellForTableView(platform::TableView& tableView) override {
        tableView.registerClassForCellReuseIdentifier<QVBaseTableViewCell>("NewsRow");
    }

    // Every action writes its name and this row's prefix into the journal.
    void recordInto(std::vector<std::string>& journal, const std::string& prefix);

    std::shared_ptr<QVFeedNewsSimple> news;
};

// Writes what it hears into the journal, the row's prefix first; it serves one row, so the row
// it is told must be that row.
class RecordingActions final : public QVActionableTableViewCellItemActionTarget {
public:
    RecordingActions(std::vector<std::string>& journal, std::string prefix, const NewsRowItem& row)
        : journal_(journal), prefix_(std::move(prefix)), row_(row) {}

    void actionableTableViewCellItemDidTriggerAction(
        QVActionableTableViewCellItem& row, QVActionableTableViewCellItemAction action) override {
        using Action = QVActionableTableViewCellItemAction;
        static const std::map<Action, std::string> names{{Action::Share, "share"},
                                                         {Action::Bookmark, "bookmark"},
                                                         {Action::Chat, "chat"},
                                                         {Action::Report, "report"},
                                                         {Action::Downvote, "downvote"},
                                                         {Action::More, "more"},
                                                         {Action::SwipeRight, "swipeRight"},
                                                         {Action::SwipeLeft, "swipeLeft"}};
        // at() throws for an action that has no name in the map, so an unknown one cannot slip
        // into the journal unnoticed. A call with the wrong row gains a suffix, which makes the
        // exact comparisons fail.
        journal_.push_back(prefix_ + names.at(action) + (&row == &row_ ? "" : " (another row)"));
    }

private:
    std::vector<std::string>& journal_;
    std::string prefix_;
    // A plain reference, because the row holds this target: a shared pointer back to the row would
    // keep both alive for good.
    const NewsRowItem& row_;
};

// Defined after RecordingActions because make_shared needs that class complete.
void NewsRowItem::recordInto(std::vector<std::string>& journal, const std::string& prefix) {
    actionTarget = std::make_shared<RecordingActions>(journal, prefix, *this);
}

// Keeps the order of the buttons, so comparing the tags checks their arrangement as well.
std::vector<int64_t> tagsOf(const std::vector<std::shared_ptr<platform::Button>>& buttons) {
    std::vector<int64_t> tags;
    for (const auto& button : buttons)
        tags.push_back(button->tag());
    return tags;
}

class ActionableItemTest : public testing::Test {
protected:
    ActionableItemTest() {
        window->addSubview(table);
        window->makeKeyAndVisible();
        // The row gets its target before the manager gets the row, so the first cell is already
        // configured with a target in place. The layout pass that follows makes the table build
        // that cell.
        item->recordInto(journal, "");
        manager->setSectionItems(
            {std::make_shared<KVBTableViewSectionItem>(KVBTableViewManager::CellItems{item})});
        window->layoutIfNeeded();
        drainMainQueue();
    }
    ~ActionableItemTest() override { window->setHidden(true); }

    // Asks the table afresh on each call instead of holding on to a cell; the cast gives null for
    // a cell of another class.
    std::shared_ptr<QVBaseTableViewCell> cell() {
        return std::dynamic_pointer_cast<QVBaseTableViewCell>(table->cellForRowAtIndexPath({0, 0}));
    }
    // Looks through the right side, then the left, and gives null if no button carries the tag.
    std::shared_ptr<QVSwipeButton> button(int64_t tag) {
        for (const auto& list : {cell()->rightButtons(), cell()->leftButtons()}) {
            for (const auto& candidate : list) {
                if (candidate->tag() == tag)
                    return std::dynamic_pointer_cast<QVSwipeButton>(candidate);
            }
        }
        return nullptr;
    }
    // A finger tap on the button, with its side of the row open.
    void tap(int64_t tag) {
        // Right-hand tags are 171, 181 and 191 and left-hand ones 271, 281 and 291, so 200
        // separates the two sides.
        if (tag < 200)
            cell()->showRightButtonsAnimated(false);
        else
            cell()->showLeftButtonsAnimated(false);
        // The opened side has to be laid out before the finger can aim at a button on it.
        window->layoutIfNeeded();
        drainMainQueue();
        // A failed ASSERT leaves only this helper; the calling test runs on to its own checks.
        ASSERT_TRUE(finger.tapView(button(tag)));
        clock.advance(1);
        drainMainQueue();
    }
    void reconfigure() {
        // Changes to the item's fields reach the visible cell when it is configured again, so
        // tests call this after each change.
        item->configureCell(cell());
        cell()->layoutIfNeeded();
    }

    // Members are built in this order and destroyed in reverse: the clock is in place before any
    // view exists, and the journal outlives the row whose target writes to it.
    qvtest::ManualClockScope clock;
    platform::TouchSynthesizer finger;
    std::vector<std::string> journal;
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<platform::TableView> table =
        std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<KVBTableViewManager> manager = KVBTableViewManager::createWithTableView(table);
    std::shared_ptr<NewsRowItem> item =
        std::make_shared<NewsRowItem>(std::make_shared<QVFeedNewsSimple>());
};

} // namespace

TEST_F(ActionableItemTest, GivesTheCellSixTaggedButtonsOnceAndRebindsThemToTheNextItem) {
    EXPECT_EQ(tagsOf(cell()->rightButtons()), (std::vector<int64_t>{171, 181, 191}));
    EXPECT_EQ(tagsOf(cell()->leftButtons()), (std::vector<int64_t>{271, 281, 291}));
    EXPECT_EQ(button(171)->titleForState(platform::ControlState::Normal), "Share");
    EXPECT_EQ(button(291)->titleForState(platform::ControlState::Normal), "More");
    // Kept for a comparison by pointer: configuring the cell for another item must leave the same
    // button objects in place, not equal copies.
    const auto buttons = cell()->rightButtons();

    auto next = std::make_shared<NewsRowItem>(std::make_shared<QVFeedNewsSimple>());
    next->recordInto(journal, "next ");
    next->configureCell(cell());
    EXPECT_EQ(cell()->rightButtons(), buttons);
    tap(171);
    // A callback still bound to the first row would write "share" without the prefix, and a second
    // binding added to the first would leave two entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"next share"}));
}

TEST_F(ActionableItemTest, EachButtonRunsItsOwnCallback) {
    const struct {
        int64_t tag;
        const char* entry;
    } cases[] = {{171, "share"},  {181, "chat"},     {191, "bookmark"},
                 {271, "report"}, {281, "downvote"}, {291, "more"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // Emptied before each tap, so the exact match below proves one entry per tap and no call
        // meant for another button.
        journal.clear();
        tap(c.tag);
        EXPECT_EQ(journal, (std::vector<std::string>{c.entry}));
    }
}

TEST_F(ActionableItemTest, ALoaderReplacesItsButtonAndKeepsASecondRequestFromStarting) {
    // One button from each side. The conditional expression below yields the chosen flag itself,
    // so one loop body can set either field of the item.
    for (int64_t tag : {171, 281}) {
        SCOPED_TRACE(tag);
        journal.clear();
        (tag == 171 ? item->shareLoaderEnabled : item->downvoteLoaderEnabled) = true;
        reconfigure();
        EXPECT_FALSE(button(tag)->loaderView()->isHidden());
        // The title is made transparent while the loader shows, and its alpha has to return to 1
        // afterwards.
        EXPECT_EQ(button(tag)->titleLabel()->alpha(), 0);
        tap(tag);
        EXPECT_TRUE(journal.empty());

        (tag == 171 ? item->shareLoaderEnabled : item->downvoteLoaderEnabled) = false;
        reconfigure();
        EXPECT_TRUE(button(tag)->loaderView()->isHidden());
        EXPECT_EQ(button(tag)->titleLabel()->alpha(), 1);
        // The same button answers again once the flag is off, so the loader holds actions back
        // only while it is on.
        tap(tag);
        EXPECT_EQ(journal.size(), 1u);
    }
}

TEST_F(ActionableItemTest, TheBookmarkButtonShowsTheStoredStateAndTogglesAtTheTap) {
    EXPECT_FALSE(button(191)->isSelected());
    auto bookmark = std::make_shared<QVBookmarkInfo>();
    bookmark->isBookmarked = true;
    item->news->bookmarkInfo = bookmark;
    // The selected state is read from the news object's bookmark info at configuration; with no
    // info, as checked first, the button is unselected.
    reconfigure();
    EXPECT_TRUE(button(191)->isSelected());
    tap(191);
    // The button flips although the target here does nothing but write to the journal, so the
    // change does not wait for an answer.
    EXPECT_FALSE(button(191)->isSelected());
    EXPECT_EQ(journal, (std::vector<std::string>{"bookmark"}));
}

TEST_F(ActionableItemTest, DiscussRunsTheChatCallbackAndClosesTheRow) {
    tap(181);
    EXPECT_EQ(journal, (std::vector<std::string>{"chat"}));
    // tap() opened the right side first, so a centred row means that the action closed it again.
    EXPECT_EQ(cell()->state(), QVSwipeableCellStateCenter);
}

TEST_F(ActionableItemTest, TheStartOfASidewaysDragNamesItsDirection) {
    // The names run against the finger: a move of +20 gives "swipeLeft" and -20 gives
    // "swipeRight". A drag with no sideways part falls to "swipeRight" as well.
    const struct {
        platform::Point move;
        const char* entry;
    } cases[] = {{{20, 0}, "swipeLeft"}, {{-20, 0}, "swipeRight"}, {{0, 20}, "swipeRight"}};
    for (const auto& c : cases) {
        journal.clear();
        auto scroll = cell()->scrollView();
        ASSERT_TRUE(scroll->beginDrag({200, 40}));
        // Lets one frame of a 60 Hz display pass between touch and movement.
        clock.advance(1.0 / 60);
        scroll->dragBy(c.move);
        scroll->endDrag({});
        // Gives the released row time to come to rest, so the next case starts a new drag.
        clock.advance(2);
        drainMainQueue();
        EXPECT_EQ(journal, (std::vector<std::string>{c.entry}));
    }
}
