/*
 * Exercises table rows that slide sideways to uncover buttons on either side. A row's state
 * follows the offset of its scroll view: with 240 points of buttons on each side, 0 is left open,
 * 240 is centre and 480 is right open. The fixture puts a recording data source and delegate
 * behind a real table, and the tests drag, tap or call the row directly and then read state,
 * offsets and the recorded events. Time is moved by a manual clock, and the main queue is drained
 * before settled results are read. Two tests at the end use a single cell and a single button
 * without a table.
 */
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"

#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeButton.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableCellButtonsView.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVTableViewCellScrollView.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::IndexPath;
using platform::Point;
using presentationtest::drainMainQueue;

namespace {

constexpr double kSwipeTestWidth = 375;

std::vector<std::shared_ptr<platform::Button>> swipeButtons(size_t count) {
    std::vector<std::shared_ptr<platform::Button>> buttons;
    for (size_t i = 0; i < count; ++i)
        buttons.push_back(QVSwipeButton::create());
    return buttons;
}

// A table of swipeable rows, each with the given buttons on each side, that records what its
// delegate hears.
class SwipeTable : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    // Tests change these fields before the table is shown, because the rows read them while they
    // are being built.
    int64_t rows = 3;
    double rowHeight = 60;
    size_t leftCount = 3;
    size_t rightCount = 3;
    // Empty means that the table has no section index. An empty list still counts as having one,
    // which the width test relies on.
    std::optional<std::vector<std::string>> indexTitles;
    // When set, the delegate answers a selection with no path, which vetoes it.
    bool refuseSelection = false;
    std::vector<std::string> events;
    std::shared_ptr<platform::Button> contentButton;

    int64_t tableViewNumberOfRowsInSection(platform::TableView&, int64_t) override { return rows; }
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, const IndexPath&) override {
        // The cast yields null if the dequeued cell is of another class, so the class must be
        // registered under this identifier first.
        auto cell = std::dynamic_pointer_cast<QVSwipeableTableViewCell>(
            tableView.dequeueReusableCellWithIdentifier("Swipe"));
        // A reused cell arrives with its buttons still in place. Filling in just the bare ones
        // avoids building new buttons each time a row comes back.
        if (cell->rightButtons().empty() && cell->leftButtons().empty()) {
            // With a count of zero the setter is not called at all, so that side remains as the
            // cell was created.
            if (rightCount) cell->setRightButtons(swipeButtons(rightCount));
            if (leftCount) cell->setLeftButtons(swipeButtons(leftCount));
        }
        return cell;
    }
    std::optional<std::vector<std::string>>
    sectionIndexTitlesForTableView(platform::TableView&) override {
        return indexTitles;
    }
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                           const IndexPath&) override {
        return rowHeight;
    }
    std::optional<IndexPath> tableViewWillSelectRowAtIndexPath(platform::TableView&,
                                                               const IndexPath& path) override {
        if (refuseSelection) return std::nullopt;
        return path;
    }
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, const IndexPath& path) override {
        events.push_back("select " + std::to_string(path.row));
    }
    void tableViewDidDeselectRowAtIndexPath(platform::TableView&, const IndexPath& path) override {
        events.push_back("deselect " + std::to_string(path.row));
    }
};

class SwipeableCellTest : public testing::Test {
protected:
    // Called by each test once its settings are made. Registration, data source and delegate come
    // before the reload, which asks for cells and needs all three. Layout and the drained queue
    // then leave rows that can be looked up.
    void show() {
        tableView->registerClassForCellReuseIdentifier<QVSwipeableTableViewCell>("Swipe");
        tableView->setDataSource(table);
        tableView->setDelegate(table);
        window->addSubview(tableView);
        window->makeKeyAndVisible();
        tableView->reloadData();
        window->layoutIfNeeded();
        drainMainQueue();
    }
    std::shared_ptr<QVSwipeableTableViewCell> cell(int64_t row) {
        // Null when the table has no cell at that row.
        return std::dynamic_pointer_cast<QVSwipeableTableViewCell>(
            tableView->cellForRowAtIndexPath({0, row}));
    }
    // A finger drag of the row's content by dx points, released at the given speed (points per
    // second, along the finger's movement), then the settling.
    void drag(const std::shared_ptr<QVSwipeableTableViewCell>& row, double dx,
              double releaseVelocity = 0) {
        auto scroll = row->scrollView();
        // A fatal assertion in a helper leaves the helper and not the test that called it.
        ASSERT_TRUE(scroll->beginDrag({200, 30}));
        // Ten moves, one for each sixtieth of a second. A drag of -200 is ten steps of -20, and
        // the offset goes the other way, from 240 up to 440.
        for (int step = 0; step < 10; ++step) {
            clock.advance(1.0 / 60);
            scroll->dragBy({dx / 10, 0});
        }
        scroll->endDrag({releaseVelocity, 0});
        // Three seconds on the manual clock are enough for the row to come to rest before its
        // state is read.
        clock.advance(3);
        drainMainQueue();
    }

    // Runs before the members are destroyed, so the window leaves the screen while the table, its
    // delegate and the clock still exist.
    ~SwipeableCellTest() override { window->setHidden(true); }

    // Declared first, so it exists before the views and is destroyed after them.
    qvtest::ManualClockScope clock;
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, kSwipeTestWidth, 667});
    std::shared_ptr<platform::TableView> tableView =
        std::make_shared<platform::TableView>(platform::Rect{0, 0, kSwipeTestWidth, 667});
    std::shared_ptr<SwipeTable> table = std::make_shared<SwipeTable>();
};

} // namespace

TEST_F(SwipeableCellTest, ThreeButtonsASideMakeTwoColumnsOf240PointsAndTheRowRestsInTheCentre) {
    show();
    auto row = cell(0);
    ASSERT_NE(row, nullptr);
    // Three buttons of 80 points side by side.
    EXPECT_EQ(row->leftUtilityButtonsWidth(), 240);
    EXPECT_EQ(row->rightUtilityButtonsWidth(), 240);
    EXPECT_EQ(row->utilityButtonsPadding(), 480);
    EXPECT_EQ(row->state(), QVSwipeableCellStateCenter);
    // The resting offset equals the width of the left side: 240 points must be scrolled past to
    // bring the content to the edge.
    EXPECT_EQ(row->scrollView()->contentOffset(), (Point{240, 0}));
    // The row's own width plus both sides, 375 + 480 = 855.
    EXPECT_EQ(row->scrollView()->contentSize().width, kSwipeTestWidth + 480);
    // Both button containers stay hidden while the row is closed.
    EXPECT_TRUE(row->leftButtonsContainerView()->isHidden());
    EXPECT_TRUE(row->rightButtonsContainerView()->isHidden());
    EXPECT_EQ(row->subviews().front(), row->scrollView());
    // The content view is moved into the scroll view, one level down, so it slides with the offset
    // and is no longer a direct child of the cell.
    EXPECT_EQ(row->contentView()->superview()->superview(), row->scrollView());
}

TEST_F(SwipeableCellTest, ASlowReleaseSnapsByTheHalfWidthOfEachSide) {
    show();
    auto row = cell(0);
    // Half of a side is 120 points. Targets below 120 open the left side and targets above 240 +
    // 120 = 360 open the right one; 120 and 360 themselves still fall to the centre. State 0 is
    // the centre, 1 the left side and 2 the right.
    const struct {
        double target;
        int64_t state;
    } cases[] = {{0, 1}, {119, 1}, {120, 0}, {240, 0}, {360, 0}, {361, 2}, {480, 2}};
    for (const auto& c : cases) {
        // Passed by reference: the row replaces it with the resting offset of the chosen state, so
        // 119 comes back as the offset of the open left side.
        Point target{c.target, 0};
        row->scrollViewWillEndDraggingWithVelocityTargetContentOffset(*row->scrollView(), {0.2, 0},
                                                                      target);
        EXPECT_EQ(row->state(), c.state) << c.target;
        EXPECT_EQ(target, row->contentOffsetForCellState(c.state)) << c.target;
    }
}

TEST_F(SwipeableCellTest, DraggingOpensASideAndTheButtonsStayPinnedToTheEdge) {
    show();
    auto row = cell(0);
    // The offset reaches 240 + 200 = 440, which is past 360, so the release carries it on to 480.
    drag(row, -200);
    EXPECT_EQ(row->state(), QVSwipeableCellStateRight);
    EXPECT_EQ(row->scrollView()->contentOffset(), (Point{480, 0}));
    EXPECT_FALSE(row->rightButtonsContainerView()->isHidden());
    // Pinned to the row's right edge at 375 - 240 = 135, whatever the scroll offset is.
    EXPECT_EQ(row->rightButtonsContainerView()->frame(),
              (platform::Rect{kSwipeTestWidth - 240, 0, 240, 60}));
    EXPECT_EQ(row->rightButtonsView()->frame().origin.x, 0);

    // From 480 the offset drops to 80, under the 120 limit, so the row passes the centre and opens
    // on the left.
    drag(row, 400);
    EXPECT_EQ(row->state(), QVSwipeableCellStateLeft);
    EXPECT_EQ(row->leftButtonsContainerView()->frame().size.width, 240);
}

TEST_F(SwipeableCellTest, AFlickFromOneOpenSideTowardsTheOtherClosesTheRow) {
    show();
    auto row = cell(0);
    // 240 - 150 = 90 lies under 120, so the left side opens.
    drag(row, 150);
    ASSERT_EQ(row->state(), QVSwipeableCellStateLeft);
    // The offset is at 60 when the finger lifts, which on a slow release would open the left side
    // again. The speed decides instead, and it takes the row to the centre and not across to the
    // right side.
    drag(row, -60, -1500);
    EXPECT_EQ(row->state(), QVSwipeableCellStateCenter);
    EXPECT_EQ(row->scrollView()->contentOffset(), (Point{240, 0}));
}

TEST_F(SwipeableCellTest, ASideWithoutButtonsCannotBeDraggedOpen) {
    // Must be set before the table is shown, since the buttons are made when the cells are.
    table->leftCount = 0;
    show();
    auto row = cell(0);
    EXPECT_EQ(row->leftUtilityButtonsWidth(), 0);
    drag(row, 120, 1500);
    EXPECT_EQ(row->state(), QVSwipeableCellStateCenter);
    // With no left side the centre lies at offset 0, so even a fast drag that way has nowhere to
    // go.
    EXPECT_EQ(row->scrollView()->contentOffset(), (Point{0, 0}));
    // The other side still opens: from 0 the offset reaches 200, more than half of its 240 points.
    drag(row, -200);
    EXPECT_EQ(row->state(), QVSwipeableCellStateRight);
}

TEST_F(SwipeableCellTest, ButtonsStackAboveTheirPreferredHeightAndMakeRoomForASectionIndex) {
    const struct {
        double height;
        bool indexTitles;
        double left;
        double right;
    } cases[] = {{128, false, 240, 240}, {129, false, 80, 80}, {60, true, 240, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        auto otherTable = std::make_shared<SwipeTable>();
        otherTable->rowHeight = c.height;
        // A list that is present but holds no titles is enough for the row to reserve the space.
        if (c.indexTitles) otherTable->indexTitles = std::vector<std::string>{};
        // The helpers read the fixture's members, so both the data source and the table are
        // replaced before each showing.
        table = otherTable;
        tableView =
            std::make_shared<platform::TableView>(platform::Rect{0, 0, kSwipeTestWidth, 667});
        show();
        auto row = cell(0);
        EXPECT_EQ(row->leftUtilityButtonsWidth(), c.left);
        EXPECT_EQ(row->rightUtilityButtonsWidth(), c.right);
        if (c.height > 128) {
            // Stacked buttons share the height equally. At 129 points each gets 43, so the third
            // starts at 86.
            EXPECT_EQ(row->rightButtons()[2]->frame(),
                      (platform::Rect{0, 2 * c.height / 3, 80, c.height / 3}));
        }
        if (c.indexTitles) {
            // Opened without animation, so the frame can be read at once.
            row->showRightButtonsAnimated(false);
            // The buttons start 15 points in; without an index they start at 0, as the dragging
            // test checks.
            EXPECT_EQ(row->rightButtonsView()->frame().origin.x, 15);
        }
        // The window is shared by all the cases, so the old table has to leave before the next one
        // is added.
        tableView->removeFromSuperview();
    }
}

TEST_F(SwipeableCellTest, OpeningOneRowClosesTheOthersAndATableScrollElsewhereClosesIt) {
    show();
    auto first = cell(0);
    auto second = cell(1);
    drag(first, -200);
    ASSERT_EQ(first->state(), QVSwipeableCellStateRight);
    // The offset falls to 240 - 200 = 40, which opens the left side, and the first row must close
    // in answer.
    drag(second, 200);
    EXPECT_EQ(second->state(), QVSwipeableCellStateLeft);
    EXPECT_EQ(first->state(), QVSwipeableCellStateCenter);

    // Rows are 60 points tall, so a touch at y = 90 starts in row 1, the open one, and a touch at
    // y = 150 in row 2.
    platform::TouchSynthesizer finger;
    // Inside the open row: a vertical scroll leaves it open.
    ASSERT_TRUE(finger.pan({300, 90}, {300, 40}));
    clock.advance(2);
    drainMainQueue();
    EXPECT_EQ(second->state(), QVSwipeableCellStateLeft);
    // Starting on another row: it closes.
    ASSERT_TRUE(finger.pan({300, 150}, {300, 100}));
    clock.advance(2);
    drainMainQueue();
    EXPECT_EQ(second->state(), QVSwipeableCellStateCenter);
}

TEST_F(SwipeableCellTest, TapsCloseAnOpenRowAndOtherwiseSelectAndDeselectThroughTheDelegate) {
    show();
    auto row = cell(1);
    drag(row, -200);
    // Calls the tap handler directly. On an open row the tap is used up by closing it, so the
    // delegate hears nothing.
    row->scrollViewTapped(row->tapGestureRecognizer());
    drainMainQueue();
    EXPECT_EQ(row->state(), QVSwipeableCellStateCenter);
    EXPECT_TRUE(table->events.empty());

    platform::TouchSynthesizer finger;
    // At y = 90 the finger lands in row 1, now closed, and the tap goes through as a selection.
    ASSERT_TRUE(finger.tapAtPoint({200, 90}));
    clock.advance(1);
    drainMainQueue();
    EXPECT_EQ(table->events, (std::vector<std::string>{"select 1"}));
    EXPECT_TRUE(row->isSelected());
    // The same tap on a row that is already selected takes the selection back.
    ASSERT_TRUE(finger.tapAtPoint({200, 90}));
    clock.advance(1);
    drainMainQueue();
    EXPECT_EQ(table->events, (std::vector<std::string>{"select 1", "deselect 1"}));

    table->refuseSelection = true;
    row->scrollViewTapped(row->tapGestureRecognizer());
    EXPECT_FALSE(row->isSelected());
    // The veto leaves no trace: the row stays unselected and neither event is added to the two
    // from before.
    EXPECT_EQ(table->events.size(), 2u);
}

TEST_F(SwipeableCellTest, AButtonInTheContentKeepsItsTap) {
    show();
    auto row = cell(0);
    int taps = 0;
    auto button = std::make_shared<platform::Button>(platform::Button::Type::System,
                                                     platform::Rect{10, 10, 80, 40});
    button->addTarget(
        nullptr, "tap", [&](const auto&) { ++taps; }, platform::ControlEvents::TouchUpInside);
    // Added to the content view, which lies in the scroll view whose taps otherwise select the
    // row.
    row->contentView()->addSubview(button);
    platform::TouchSynthesizer finger;
    ASSERT_TRUE(finger.tapView(button));
    clock.advance(1);
    drainMainQueue();
    EXPECT_EQ(taps, 1);
    // The button takes the touch for itself, so the row's selection does not run as well.
    EXPECT_TRUE(table->events.empty());
}

TEST_F(SwipeableCellTest, AReusedRowComesBackClosedWithoutAnimation) {
    show();
    auto row = cell(0);
    drag(row, -200);
    // Neither the clock nor the queue moves after this call, so the closed offset and state must
    // be in place when it returns.
    row->prepareForReuse();
    EXPECT_EQ(row->scrollView()->contentOffset(), (Point{240, 0}));
    EXPECT_EQ(row->state(), QVSwipeableCellStateCenter);
    EXPECT_TRUE(row->shouldHideButtonsOnSwipe);
}

TEST(SwipeableCell, ACellWithoutButtonsStaysAPlainCell) {
    auto cell = std::make_shared<QVSwipeableTableViewCell>();
    cell->setFrame({0, 0, 320, 44});
    cell->layoutIfNeeded();
    // No scroll view exists until buttons are given, so code that uses it must allow for null.
    EXPECT_EQ(cell->scrollView(), nullptr);
    // Without buttons the content view stays a direct child of the cell.
    EXPECT_EQ(cell->contentView()->superview(), cell);
    EXPECT_EQ(cell->utilityButtonsPadding(), 0);
}

TEST(SwipeButton, RunsItsActionOnATapButNotWhileItLoads) {
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    auto button = QVSwipeButton::create();
    button->setFrame({0, 0, 80, 60});
    button->setTitle("Share", platform::ControlState::Normal);
    int runs = 0;
    button->setActionHandler([&] { ++runs; });
    // The button needs a visible window and a finished layout, because the finger finds it by its
    // place on screen.
    auto root = std::make_shared<platform::View>();
    window->setRootView(root);
    root->addSubview(button);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();

    qvtest::ManualClockScope clock;
    platform::TouchSynthesizer finger;
    ASSERT_TRUE(finger.tapView(button));
    clock.advance(1);
    EXPECT_EQ(runs, 1);

    button->startLoading();
    EXPECT_FALSE(button->loaderView()->isHidden());
    // The title is made transparent, not removed, while the loader stands in for it.
    EXPECT_EQ(button->titleLabel()->alpha(), 0);
    ASSERT_TRUE(finger.tapView(button));
    clock.advance(1);
    // The tap itself succeeds, but the handler is not run, so the count stays at 1.
    EXPECT_EQ(runs, 1);

    button->stopLoading();
    EXPECT_TRUE(button->loaderView()->isHidden());
    EXPECT_EQ(button->titleLabel()->alpha(), 1);
    ASSERT_TRUE(finger.tapView(button));
    clock.advance(1);
    // Stopping restores the action without setting the handler again.
    EXPECT_EQ(runs, 2);
    // The window was made key and visible, so it is taken off the screen before the test ends.
    window->setHidden(true);
}
