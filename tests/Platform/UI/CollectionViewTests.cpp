/*
 * Checks how a collection view fetches and reuses cells, applies batch updates, handles selection
 * and settles after a drag. The layout and the data source, which is also the delegate, write
 * their callbacks into one shared journal, so a test can compare the exact order of calls across
 * both. Tests usually lay the view out first and clear the journal, so that only the calls caused
 * by the next step remain. Item n of the strip starts at x = 40 + 100n, and the expected offsets
 * and visible items follow from that.
 */
#include "Platform/UI/CollectionElementKind.h"
#include "Platform/UI/CollectionReusableView.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegateFlowLayout.h"
#include "Platform/UI/CollectionViewFlowLayout.h"
#include "Platform/UI/InconsistencyException.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using platform::CollectionElementKindSectionHeader;
using platform::CollectionReusableView;
using platform::CollectionView;
using platform::CollectionViewCell;
using platform::CollectionViewFlowLayout;
using platform::CollectionViewLayoutAttributes;
using platform::CollectionViewScrollDirection;
using platform::CollectionViewUpdateItem;
using platform::InconsistencyException;
using platform::IndexPath;
using platform::ListUpdateAction;
using platform::Point;
using platform::Rect;
using platform::ScrollView;

namespace {

using Journal = std::vector<std::string>;

// A flow layout that writes the update sequence into the journal and pages by 100 points.
class RecordingLayout : public CollectionViewFlowLayout {
public:
    explicit RecordingLayout(Journal& journal) : journal_(journal) {}

    void
    prepareForCollectionViewUpdates(const std::vector<CollectionViewUpdateItem>& items) override {
        journal_.push_back("prepareForUpdates " + std::to_string(items.size()));
    }
    std::optional<CollectionViewLayoutAttributes>
    finalLayoutAttributesForDisappearingItemAtIndexPath(const IndexPath& path) override {
        // The base class computes the attributes and this override only logs them. The result is
        // dereferenced for the log, so the base must return a value for the updated paths.
        auto attributes =
            CollectionViewFlowLayout::finalLayoutAttributesForDisappearingItemAtIndexPath(path);
        journal_.push_back("final " + path.describe() +
                           " y=" + std::to_string(static_cast<int>(attributes->frame.origin.y)));
        return attributes;
    }
    std::optional<CollectionViewLayoutAttributes>
    initialLayoutAttributesForAppearingItemAtIndexPath(const IndexPath& path) override {
        auto attributes =
            CollectionViewFlowLayout::initialLayoutAttributesForAppearingItemAtIndexPath(path);
        // Only y is logged, and in a horizontal strip one item high it is 0, so the journal shows
        // the order of calls rather than the movement.
        journal_.push_back("initial " + path.describe() +
                           " y=" + std::to_string(static_cast<int>(attributes->frame.origin.y)));
        return attributes;
    }
    void finalizeCollectionViewUpdates() override { journal_.push_back("finalize"); }
    Point
    targetContentOffsetForProposedContentOffsetWithScrollingVelocity(Point proposed,
                                                                     Point velocity) override {
        journal_.push_back("target v=" + std::to_string(velocity.x));
        // Rounds to the nearest page, so a proposed 130 becomes 100 and 150 would become 200. The
        // vertical offset passes through unchanged.
        return {std::round(proposed.x / 100) * 100, proposed.y};
    }

private:
    Journal& journal_;
};

class Header : public CollectionReusableView {};

class Items : public platform::CollectionViewDataSource,
              public platform::CollectionViewDelegateFlowLayout {
public:
    explicit Items(Journal& journal) : journal_(journal) {}
    std::vector<int64_t> counts{20};
    bool refuseSelection = false;

    int64_t numberOfSectionsInCollectionView(CollectionView&) override {
        return static_cast<int64_t>(counts.size());
    }
    int64_t collectionViewNumberOfItemsInSection(CollectionView&, int64_t section) override {
        return counts[static_cast<size_t>(section)];
    }
    std::shared_ptr<CollectionViewCell>
    collectionViewCellForItemAtIndexPath(CollectionView& view, const IndexPath& path) override {
        // Logged on request, not on display: a cell that stays on screen leaves no second entry,
        // which lets tests tell kept cells from fetched ones.
        journal_.push_back("cell " + path.describe());
        return view.dequeueReusableCellWithReuseIdentifierForIndexPath("Item", path);
    }
    std::shared_ptr<CollectionReusableView>
    collectionViewViewForSupplementaryElementOfKindAtIndexPath(CollectionView& view,
                                                               const std::string& kind,
                                                               const IndexPath& path) override {
        journal_.push_back("header " + path.describe());
        return view.dequeueReusableSupplementaryViewOfKindWithReuseIdentifierForIndexPath(
            kind, "Header", path);
    }
    bool collectionViewShouldHighlightItemAtIndexPath(CollectionView&,
                                                      const IndexPath& path) override {
        journal_.push_back("shouldHighlight " + path.describe());
        return true;
    }
    bool collectionViewShouldSelectItemAtIndexPath(CollectionView&,
                                                   const IndexPath& path) override {
        journal_.push_back("shouldSelect " + path.describe());
        // Refusing here comes after the highlight question, so a refused tap still leaves both
        // questions in the journal.
        return !refuseSelection;
    }
    void collectionViewDidSelectItemAtIndexPath(CollectionView&, const IndexPath& path) override {
        journal_.push_back("didSelect " + path.describe());
    }
    void collectionViewDidDeselectItemAtIndexPath(CollectionView&, const IndexPath& path) override {
        journal_.push_back("didDeselect " + path.describe());
    }
    void scrollViewWillEndDraggingWithVelocityTargetContentOffset(ScrollView&, Point,
                                                                  Point& target) override {
        // The target is a reference the delegate could change. It is only logged here, so the
        // layout's choice stands.
        journal_.push_back("willEndDragging target=" + std::to_string(static_cast<int>(target.x)));
    }

private:
    Journal& journal_;
};

// Horizontal strip: 320 x 100, items 90 x 100 with 10 points between them, a 40-point header.
struct CollectionFixture : testing::Test {
    // Must stay the first member: the layout and the items keep references to it, so it has to be
    // constructed before them and destroyed after them.
    Journal journal;
    std::shared_ptr<RecordingLayout> layout = std::make_shared<RecordingLayout>(journal);
    std::shared_ptr<Items> items = std::make_shared<Items>(journal);
    std::shared_ptr<CollectionView> view =
        std::make_shared<CollectionView>(Rect{0, 0, 320, 100}, layout);

    CollectionFixture() {
        layout->setScrollDirection(CollectionViewScrollDirection::Horizontal);
        layout->setItemSize({90, 100});
        // Items are as high as the view, so each column holds one, and the gap between neighbours
        // is the line spacing rather than the interitem spacing.
        layout->setMinimumLineSpacing(10);
        layout->setHeaderReferenceSize({40, 0});
        // The identifiers here must match those that Items passes when it dequeues, or the dequeue
        // throws.
        view->registerClassForCellWithReuseIdentifier<CollectionViewCell>("Item");
        view->registerClassForSupplementaryViewOfKindWithReuseIdentifier<Header>(
            CollectionElementKindSectionHeader, "Header");
        view->setDataSource(items);
        view->setDelegate(items);
    }
    void layoutNow() {
        // Marking the view first forces a pass; layoutIfNeeded by itself does nothing when no
        // layout is pending.
        view->setNeedsLayout();
        view->layoutIfNeeded();
    }
};

} // namespace

TEST_F(CollectionFixture, OnlyItemsOnScreenHaveCells) {
    layoutNow();
    // 40 + 3 x 100 = 340: items 0 to 2 reach into the 320-point window.
    EXPECT_EQ(view->indexPathsForVisibleItems(), (std::vector<IndexPath>{{0, 0}, {0, 1}, {0, 2}}));
    // The cells are requested before the header, although the header comes first among the
    // subviews.
    EXPECT_EQ(journal, (Journal{"cell [0,0]", "cell [0,1]", "cell [0,2]", "header [0,0]"}));
    EXPECT_EQ(view->cellForItemAtIndexPath({0, 1})->frame(), (Rect{140, 0, 90, 100}));
    // Item 3 starts at 340, past the right edge at 320, so it has no cell yet.
    EXPECT_EQ(view->cellForItemAtIndexPath({0, 3}), nullptr);
    EXPECT_TRUE(view->supplementaryViewForElementKindAtIndexPath(CollectionElementKindSectionHeader,
                                                                 {0, 0}));
    // In the subviews: the header, then the items in order.
    EXPECT_EQ(view->subviews()[0], view->supplementaryViewForElementKindAtIndexPath(
                                       CollectionElementKindSectionHeader, {0, 0}));
    EXPECT_EQ(view->subviews()[1], view->cellForItemAtIndexPath({0, 0}));

    // Holding the cell keeps it alive, so a match further down means the same object came back and
    // not a new one at the same address.
    const auto first = view->cellForItemAtIndexPath({0, 0});
    journal.clear();
    // The window now spans 1000 to 1320. Item 9 covers 940 to 1030 and item 12 starts at 1240, so
    // both are partly visible, while item 13 starts at 1340.
    view->setContentOffset({1000, 0});
    view->layoutIfNeeded();
    EXPECT_EQ(view->indexPathsForVisibleItems(),
              (std::vector<IndexPath>{{0, 9}, {0, 10}, {0, 11}, {0, 12}}));
    EXPECT_EQ(view->cellForItemAtIndexPath({0, 0}), nullptr);
    EXPECT_EQ(view->supplementaryViewForElementKindAtIndexPath(CollectionElementKindSectionHeader,
                                                               {0, 0}),
              nullptr);
    // Which of the new items receives the old cell is left open; it only has to turn up among
    // them.
    bool reused = false;
    for (const auto& cell : view->visibleCells())
        reused = reused || cell == first;
    EXPECT_TRUE(reused);
}

TEST_F(CollectionFixture, DequeueingAnUnregisteredIdentifierFails) {
    EXPECT_THROW(view->dequeueReusableCellWithReuseIdentifierForIndexPath("Nope", {0, 0}),
                 InconsistencyException);
    // "Header" is registered, but for another kind: a supplementary view is looked up by kind and
    // identifier together.
    EXPECT_THROW(view->dequeueReusableSupplementaryViewOfKindWithReuseIdentifierForIndexPath(
                     "Other", "Header", {0, 0}),
                 InconsistencyException);
}

TEST_F(CollectionFixture, BatchUpdatesAreCheckedAndTellTheLayoutInOrder) {
    layoutNow();
    try {
        // The data source still reports 20 items, whereas 20 less the deleted one would be 19. The
        // mismatch throws.
        view->deleteItemsAtIndexPaths({{0, 1}});
        FAIL() << "no exception";
    } catch (const InconsistencyException& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(
            "Invalid update: invalid number of items in section 0. The number of items contained "
            "in an existing section after the update (20) must be equal to the number of items "
            "contained in that section before the update (20)"));
    }
    // Kept to check below that the update moves existing cells instead of fetching them again.
    const auto third = view->cellForItemAtIndexPath({0, 2});
    journal.clear();
    bool finished = false;
    // One deletion and one insertion cancel out, so the count of 20 is now consistent.
    items->counts = {20};
    view->performBatchUpdates(
        [&] {
            // The deletion names a position before the update, the insertion one after it. Old
            // item 0 moves to 1, old item 1 goes, and old item 2 ends at 2 again.
            view->deleteItemsAtIndexPaths({{0, 1}});
            view->insertItemsAtIndexPaths({{0, 0}});
        },
        [&](bool done) { finished = done; });
    // The whole sequence has run by the time performBatchUpdates returns. Only the inserted item
    // asks for a cell, since the others keep theirs.
    EXPECT_EQ(journal, (Journal{"prepareForUpdates 2", "final [0,1] y=0", "initial [0,0] y=0",
                                "finalize", "cell [0,0]"}));
    EXPECT_EQ(view->lastUpdates()[0].updateAction, ListUpdateAction::Delete);
    EXPECT_EQ(view->cellForItemAtIndexPath({0, 2}), third);
    EXPECT_FALSE(finished);
    // The completion comes later, from the main loop, so the test has to run the loop until the
    // flag is set.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return finished; }));
}

TEST_F(CollectionFixture, TapsAskTheDelegateProgrammaticSelectionDoesNot) {
    layoutNow();
    journal.clear();
    view->selectItemAtIndexPathAnimatedScrollPosition(IndexPath{0, 0}, false,
                                                      platform::CollectionViewScrollPositionNone);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(view->cellForItemAtIndexPath({0, 0})->isSelected());
    EXPECT_TRUE(view->tapItemAtIndexPath({0, 2}));
    // With single selection the tap replaces the old choice: the delegate hears of the deselection
    // first, even though item 0 was selected from code.
    EXPECT_EQ(journal, (Journal{"shouldHighlight [0,2]", "shouldSelect [0,2]", "didDeselect [0,0]",
                                "didSelect [0,2]"}));
    EXPECT_FALSE(view->cellForItemAtIndexPath({0, 0})->isSelected());

    view->setAllowsMultipleSelection(true);
    view->tapItemAtIndexPath({0, 1});
    journal.clear();
    // Item 2 is still selected from the earlier tap, so under multiple selection this tap removes
    // it, and shouldSelect is not asked.
    view->tapItemAtIndexPath({0, 2});
    EXPECT_EQ(journal, (Journal{"shouldHighlight [0,2]", "didDeselect [0,2]"}));
    EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 1}}));

    journal.clear();
    items->refuseSelection = true;
    view->tapItemAtIndexPath({0, 0});
    // After the refusal neither didSelect nor a change to the selection follows.
    EXPECT_EQ(journal, (Journal{"shouldHighlight [0,0]", "shouldSelect [0,0]"}));
    EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 1}}));
}

TEST_F(CollectionFixture, TheLayoutChoosesWhereADragRestsBeforeTheDelegate) {
    // Put in place before the drag so that the deceleration below runs on time the test advances
    // itself.
    qvtest::ManualClockScope clock;
    layoutNow();
    journal.clear();
    view->beginDrag({100, 50});
    // Dragging left by 130 moves the offset to 130, which the layout rounds to 100. The delegate
    // then sees that value, not the proposed one.
    view->dragBy({-130, 0});
    view->endDrag({0, 0});
    EXPECT_EQ(journal, (Journal{"target v=0.000000", "willEndDragging target=100"}));
    // Steps at 60 frames a second. The limit of 300 frames, five seconds, ends the loop even if
    // the view never comes to rest.
    for (int i = 0; i < 300 && view->isDecelerating(); ++i)
        clock.advance(1.0 / 60);
    EXPECT_EQ(view->contentOffset(), (Point{100, 0}));
}

TEST_F(CollectionFixture, ScrollToItemPlacesItAndStaysInRange) {
    layoutNow();
    view->scrollToItemAtIndexPathAtScrollPositionAnimated(
        {0, 10}, platform::CollectionViewScrollPositionCenteredHorizontally, false);
    // Item 10 starts at 1040; adding half its width and taking off half the window puts its centre
    // in the middle.
    EXPECT_EQ(view->contentOffset(), (Point{1040 + 45 - 160, 0}));
    view->scrollToItemAtIndexPathAtScrollPositionAnimated(
        {0, 19}, platform::CollectionViewScrollPositionLeft, false);
    // Item 19 starts at 1940, but the content is 40 + 20 x 90 + 19 x 10 = 2030 wide, so the offset
    // stops at 1710.
    EXPECT_EQ(view->contentOffset(), (Point{2030 - 320, 0}));
    // An offset out of range is clamped, but an item that does not exist throws: the last index is
    // 19.
    EXPECT_THROW(view->scrollToItemAtIndexPathAtScrollPositionAnimated(
                     {0, 20}, platform::CollectionViewScrollPositionLeft, false),
                 InconsistencyException);
}
