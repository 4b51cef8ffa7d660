/*
 * Checks how a scroll view's pan recognizer shares touches with row selection, with other
 * recognizers and with nested scroll views, and how the wheel scrolls. A synthesized finger or
 * wheel acts on a table in a real window; the table's delegate and an observer of the pan state
 * write what happens into one journal, in order. Time comes from a manual clock, so a glide moves
 * on only when a test advances it. Finger and wheel have opposite signs: a finger moving up by 120
 * raises the offset by 120, as does a wheel turn of +120.
 */
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using platform::GestureRecognizer;
using platform::GestureRecognizerState;
using platform::IndexPath;
using platform::PanGestureRecognizer;
using platform::Point;
using platform::Rect;
using platform::ScrollView;
using platform::ScrollViewKey;
using platform::TableView;
using platform::TableViewCell;
using platform::TouchSynthesizer;

namespace {

using Journal = std::vector<std::string>;

// std::to_string writes six decimals, so an offset of 100 reads "100.000000" in the journal.
std::string text(Point p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

// Fifty rows of 44 points; writes the drag callbacks and selections into a journal.
class Rows : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    explicit Rows(Journal& journal) : journal_(journal) {}

    // Fifty rows make 50 x 44 = 2200 points of content, which leaves the 667-point table 1533
    // points to scroll.
    int64_t tableViewNumberOfRowsInSection(TableView&, int64_t) override { return 50; }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView& table,
                                                                  const IndexPath&) override {
        return table.dequeueReusableCellWithIdentifier("row");
    }
    void tableViewDidSelectRowAtIndexPath(TableView&, const IndexPath& path) override {
        journal_.push_back("didSelect " + std::to_string(path.row));
    }
    void scrollViewDidScroll(ScrollView& s) override {
        journal_.push_back("didScroll " + text(s.contentOffset()));
    }
    void scrollViewWillBeginDragging(ScrollView& s) override {
        journal_.push_back("willBeginDragging");
        // The value stays empty if the drag begins while the recognizer is still in Possible, and
        // an empty optional equals no state, so the test fails in that case too.
        if (auto pan = s.panGestureRecognizer(); pan->state() != GestureRecognizerState::Possible)
            panStateAtBegin = pan->state();
    }
    void scrollViewWillEndDraggingWithVelocityTargetContentOffset(ScrollView& s, Point velocity,
                                                                  Point&) override {
        journal_.push_back("willEndDragging " + text(velocity));
        // What pan() answers against what the recognizer does, once the finger lifts.
        panAtEnd = {s.pan().translationInView(nullptr), s.pan().velocityInView(nullptr)};
        auto recognizer = s.panGestureRecognizer();
        recognizerAtEnd = {recognizer->translationInView(nullptr),
                           recognizer->velocityInView(nullptr)};
    }
    void scrollViewDidEndDraggingWillDecelerate(ScrollView&, bool decelerate) override {
        journal_.push_back(std::string("didEndDragging ") + (decelerate ? "1" : "0"));
    }
    void scrollViewWillBeginDecelerating(ScrollView&) override {
        journal_.push_back("willBeginDecelerating");
    }

    std::optional<GestureRecognizerState> panStateAtBegin;
    std::pair<Point, Point> panAtEnd;
    std::pair<Point, Point> recognizerAtEnd;

private:
    Journal& journal_;
};

// Answers yes to recognizing together with one chosen recognizer, and writes what it was asked.
class Together : public platform::GestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        const std::shared_ptr<GestureRecognizer>&,
        const std::shared_ptr<GestureRecognizer>& other) override {
        asked.push_back(other);
        // While partner is null the answer is no for every actual recognizer, which lets a test
        // run first without consent and then with it.
        return other == partner;
    }
    std::shared_ptr<GestureRecognizer> partner;
    std::vector<std::shared_ptr<GestureRecognizer>> asked;
};

class ScrollPanTest : public testing::Test {
protected:
    ScrollPanTest() {
        table->registerClassForCellReuseIdentifier<TableViewCell>("row");
        table->setDataSource(rows);
        table->setDelegate(rows);
        // The state is written as its enum number, so a drag that begins shows up as "pan 1".
        table->addObserver(ScrollViewKey::PanState, [this](ScrollView& s) {
            journal.push_back("pan " + std::to_string(static_cast<int>(s.pan().state())));
        });
        // Cells exist only after layout; cellPan() relies on this when it uses row 2's cell
        // without a null check.
        screen.window->layoutIfNeeded();
    }

    // A pan recognizer on the first visible cell, counting the actions it runs.
    std::shared_ptr<PanGestureRecognizer> cellPan() {
        auto pan = std::make_shared<PanGestureRecognizer>();
        pan->addTarget(nullptr, "count", [this](const auto&) { ++cellPanActions; });
        // Row 2 is the row under onRow, so the finger's touches land on the cell that carries this
        // recognizer.
        table->cellForRowAtIndexPath(IndexPath::indexPathForRowInSection(2, 0))
            ->addGestureRecognizer(pan);
        return pan;
    }

    // Declared first, so the manual clock is in place before the window and the table are made,
    // and is the last member to be destroyed.
    qvtest::ManualClockScope clock;
    qvtest::ScreenWindow screen;
    Journal journal;
    std::shared_ptr<Rows> rows = std::make_shared<Rows>(journal);
    std::shared_ptr<TableView> table = screen.add<TableView>({0, 0, 375, 667});
    TouchSynthesizer finger;
    int cellPanActions = 0;
    // The middle of row 2.
    const Point onRow{180, 110};
};

} // namespace

TEST_F(ScrollPanTest, AFingerDragsTheTableAsASimulatedDragDoes) {
    // The path runs from y 110 to y -90, beyond the top of the window, and the whole 200 points
    // must still count.
    ASSERT_TRUE(finger.pan(onRow, onRow + Point{0, -200}, {0, -600}));
    const Journal synthesized = journal;
    EXPECT_EQ(rows->panStateAtBegin, GestureRecognizerState::Began);
    EXPECT_EQ(rows->panAtEnd, rows->recognizerAtEnd);
    EXPECT_EQ(rows->panAtEnd.first, (Point{0, -200}));
    EXPECT_EQ(table->contentOffset(), (Point{0, 200}));
    ASSERT_TRUE(table->isDecelerating());

    // The same finger, step by step: ten moves of 19 points, one of 10, a release at 600 pt/s.
    table->setContentOffsetAnimated({0, 0}, false);
    journal.clear();
    ASSERT_TRUE(table->beginDrag(onRow));
    for (int step = 0; step < 10; ++step)
        table->dragBy({0, -19});
    table->dragBy({0, -10});
    table->endDrag({0, -600});
    // The journals include the offset of each didScroll, so the two drags must agree in every step
    // and in the release velocity, not just in the 10 x 19 + 10 = 200 points they cover.
    EXPECT_EQ(journal, synthesized);
    EXPECT_EQ(synthesized.front(), "pan 1");
    EXPECT_EQ(synthesized.back(), "willBeginDecelerating");
}

TEST_F(ScrollPanTest, ATapSelectsTheRowAndADragDoesNot) {
    std::vector<GestureRecognizerState> states;
    table->panGestureRecognizer()->addStateObserver(
        [&states](const auto& sender) { states.push_back(sender->state()); });
    // A tap never turns into a drag: the table's pan fails, which leaves the touch to the row, and
    // then returns to Possible for the next touch.
    ASSERT_TRUE(finger.tapAtPoint(onRow));
    EXPECT_EQ(journal, (Journal{"didSelect 2"}));
    EXPECT_EQ(states,
              (std::vector{GestureRecognizerState::Failed, GestureRecognizerState::Possible}));
    EXPECT_FALSE(table->isTracking());

    journal.clear();
    // This drag ends on row 2, the row just tapped, and still must not select it.
    ASSERT_TRUE(finger.pan(onRow + Point{0, 200}, onRow));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "willBeginDragging"), 1);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.starts_with("didSelect"); }),
              0);
}

TEST_F(ScrollPanTest, DisabledScrollingDisablesThePan) {
    table->setScrollEnabled(false);
    EXPECT_FALSE(table->panGestureRecognizer()->isEnabled());
    // The call succeeds although nothing scrolls, so its result does not tell whether the table
    // moved; the offset and the empty journal do.
    ASSERT_TRUE(finger.pan(onRow, onRow + Point{0, -200}));
    EXPECT_EQ(table->contentOffset(), (Point{0, 0}));
    EXPECT_TRUE(journal.empty());

    table->setScrollEnabled(true);
    ASSERT_TRUE(finger.pan(onRow, onRow + Point{0, -200}));
    EXPECT_EQ(table->contentOffset(), (Point{0, 200}));
}

TEST_F(ScrollPanTest, ARecognizerWaitingForTheTablesPanTakesOnlyWhatTheTableLeaves) {
    auto swipe = cellPan();
    // The cell's pan now waits for the table's pan to fail before it may begin, so the table's
    // axis decides which of the two gets the drag.
    swipe->requireGestureRecognizerToFail(table->panGestureRecognizer());

    // Sideways: the table scrolls only vertically, so its pan fails and the cell's goes on.
    ASSERT_TRUE(finger.pan(onRow, onRow + Point{-120, 0}));
    EXPECT_GT(cellPanActions, 0);
    EXPECT_EQ(table->contentOffset(), (Point{0, 0}));

    // Upwards: the table's pan begins, so the cell's fails although it was delivered first.
    cellPanActions = 0;
    ASSERT_TRUE(finger.pan(onRow, onRow + Point{0, -120}));
    EXPECT_EQ(cellPanActions, 0);
    EXPECT_EQ(table->contentOffset(), (Point{0, 120}));
}

TEST_F(ScrollPanTest, ARecognizerMayRunTogetherWithTheTablesPanOnly) {
    auto pan = cellPan();
    auto together = std::make_shared<Together>();
    pan->setDelegate(together);

    // Nobody allows both: the cell's pan, delivered first, takes the drag from the table.
    ASSERT_TRUE(finger.pan(onRow, onRow + Point{0, -120}));
    EXPECT_GT(cellPanActions, 0);
    EXPECT_EQ(table->contentOffset(), (Point{0, 0}));
    ASSERT_FALSE(together->asked.empty());
    // The cell's pan asks its delegate about the table's pan before the two may run together, and
    // the delegate's no keeps the table still.
    EXPECT_EQ(together->asked.front(), table->panGestureRecognizer());

    cellPanActions = 0;
    // This is the one thing that differs from the first drag. A yes from the cell's side is enough
    // for both to run.
    together->partner = table->panGestureRecognizer();
    ASSERT_TRUE(finger.pan(onRow, onRow + Point{0, -120}));
    EXPECT_GT(cellPanActions, 0);
    EXPECT_EQ(table->contentOffset(), (Point{0, 120}));
}

TEST_F(ScrollPanTest, NestedScrollViewsGiveTheInnerOneItsAxisFirst) {
    // A horizontal pager holding the table: it takes sideways drags, the table upward ones.
    auto pager = screen.add<ScrollView>({0, 0, 375, 667});
    pager->setContentSize({375 * 2, 667});
    pager->setPagingEnabled(true);
    // Adding the table here takes it out of the root view. The pager fills the same area, so onRow
    // still lies over row 2.
    pager->addSubview(table);
    ASSERT_TRUE(finger.pan(onRow, onRow + Point{0, -120}));
    EXPECT_EQ(table->contentOffset(), (Point{0, 120}));
    EXPECT_EQ(pager->contentOffset(), (Point{0, 0}));

    ASSERT_TRUE(finger.pan(onRow, onRow + Point{-150, 0}));
    EXPECT_EQ(table->contentOffset(), (Point{0, 120}));
    // The clock does not advance, so the pager stays where the finger left it, at 150, and has not
    // yet settled on a page at 0 or 375.
    EXPECT_EQ(pager->contentOffset(), (Point{150, 0}));

    // Both vertical: the inner one takes the touch.
    auto outer = screen.add<ScrollView>({0, 0, 375, 667});
    outer->setContentSize({375, 2000});
    // The table moves again, into a view that lies above the pager. Its offset of 120 comes along,
    // so a further 100 points give 220.
    outer->addSubview(table);
    ASSERT_TRUE(finger.pan(onRow, onRow + Point{0, -100}));
    EXPECT_EQ(table->contentOffset(), (Point{0, 220}));
    EXPECT_EQ(outer->contentOffset(), (Point{0, 0}));
}

TEST_F(ScrollPanTest, AnUpwardDragOnASidewaysCarouselScrollsTheListAroundIt) {
    // A carousel row in the list: whether its items overflow it or fit, an upward drag that
    // starts on it moves the list, and a sideways one moves the carousel when it can.
    const struct {
        double contentWidth;
        Point carouselAfterSideways;
    } cases[] = {{900, {150, 0}}, {375, {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contentWidth);
        table->setContentOffset({0, 0});
        auto carousel = std::make_shared<ScrollView>(Rect{0, 88, 375, 120});
        carousel->setContentSize({c.contentWidth, 120});
        table->addSubview(carousel);
        const Point onCarousel{180, 150};
        ASSERT_TRUE(finger.pan(onCarousel, onCarousel + Point{0, -120}));
        EXPECT_EQ(table->contentOffset(), (Point{0, 120}));
        EXPECT_EQ(carousel->contentOffset(), (Point{0, 0}));

        // The upward drag left the list at 120, which puts the carousel at y -32 to 88. Without
        // going back to 0 the next touch, at y 150, would miss it.
        table->setContentOffset({0, 0});
        ASSERT_TRUE(finger.pan(onCarousel, onCarousel + Point{-150, 0}));
        EXPECT_EQ(carousel->contentOffset(), c.carouselAfterSideways);
        EXPECT_EQ(table->contentOffset(), (Point{0, 0}));
        // Removed so that the next case's carousel does not lie on top of this one.
        carousel->removeFromSuperview();
    }
}

TEST_F(ScrollPanTest, TheWheelScrollsTheInnermostViewThatCanMoveThatWay) {
    auto carousel = std::make_shared<ScrollView>(Rect{0, 88, 375, 120});
    carousel->setContentSize({900, 120});
    table->addSubview(carousel);
    const Point onCarousel{180, 150};
    // Down the list: the carousel scrolls only sideways, so the list takes it.
    ASSERT_TRUE(finger.scrollWheel(onCarousel, {0, 100}));
    EXPECT_EQ(table->contentOffset(), (Point{0, 100}));
    EXPECT_EQ(journal.back(), "didScroll (0.000000,100.000000)");
    // With the list at 100 the carousel shows at y -12 to 108, so the point moves up with it, to y
    // 50.
    ASSERT_TRUE(finger.scrollWheel(onCarousel - Point{0, 100}, {80, 0}));
    EXPECT_EQ(carousel->contentOffset(), (Point{80, 0}));
    // Turns stop at the ends of the content; past them nothing can move.
    ASSERT_TRUE(finger.scrollWheel({180, 400}, {0, -500}));
    EXPECT_EQ(table->contentOffset(), (Point{0, 0}));
    EXPECT_FALSE(finger.scrollWheel({180, 400}, {0, -10}));
    // A turn of 2200 points is more than the 1533 available, so the table stops at its largest
    // offset.
    ASSERT_TRUE(finger.scrollWheel({180, 400}, {0, 50 * 44}));
    EXPECT_EQ(table->contentOffset(), table->maximumContentOffset());
    table->setScrollEnabled(false);
    // The table is at its end and has room to move back by 10, so the refusal comes from scrolling
    // being disabled.
    EXPECT_FALSE(finger.scrollWheel({180, 400}, {0, -10}));
}

TEST_F(ScrollPanTest, TheWheelStopsAGlideUnderWay) {
    ASSERT_TRUE(finger.pan(onRow, onRow + Point{0, -100}, {0, -1500}));
    ASSERT_TRUE(table->isDecelerating());
    // The glide needs time to pass before it moves. The offset it has reached is read, not
    // calculated, so the test does not depend on the deceleration curve.
    clock.advance(0.1);
    const Point gliding = table->contentOffset();
    ASSERT_TRUE(finger.scrollWheel(onRow, {0, 10}));
    EXPECT_FALSE(table->isDecelerating());
    EXPECT_EQ(table->contentOffset(), (gliding + Point{0, 10}));
    // A full second more would carry a live glide further; an unchanged offset shows that the
    // wheel ended it for good.
    clock.advance(1);
    EXPECT_EQ(table->contentOffset(), (gliding + Point{0, 10}));
}
