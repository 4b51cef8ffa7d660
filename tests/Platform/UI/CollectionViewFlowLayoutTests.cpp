/*
 * Checks the frames a flow layout computes for items, headers and footers. A test sets up the
 * layout and the item counts, calls make to build a view around them, and compares the resulting
 * frames with sums worked out by hand. Sizes and insets come from the delegate where it gives them
 * and from the layout otherwise. The last test changes the view's width and expects the lines to
 * be broken anew.
 */
#include "Platform/UI/CollectionElementKind.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegateFlowLayout.h"
#include "Platform/UI/CollectionViewFlowLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using platform::CollectionElementKindSectionFooter;
using platform::CollectionElementKindSectionHeader;
using platform::CollectionView;
using platform::CollectionViewCell;
using platform::CollectionViewFlowLayout;
using platform::CollectionViewLayout;
using platform::CollectionViewScrollDirection;
using platform::EdgeInsets;
using platform::IndexPath;
using platform::Rect;
using platform::Size;

namespace {

// Counts per section; optional per-item sizes and per-section insets through the flow delegate.
class FlowItems : public platform::CollectionViewDataSource,
                  public platform::CollectionViewDelegateFlowLayout {
public:
    std::vector<int64_t> counts;
    // Paths and sections absent from these maps give nullopt, which makes the layout fall back to
    // its own item size or section inset.
    std::map<IndexPath, Size> sizes;
    std::map<int64_t, EdgeInsets> insets;

    int64_t numberOfSectionsInCollectionView(CollectionView&) override {
        return static_cast<int64_t>(counts.size());
    }
    int64_t collectionViewNumberOfItemsInSection(CollectionView&, int64_t section) override {
        return counts[static_cast<size_t>(section)];
    }
    std::shared_ptr<CollectionViewCell>
    collectionViewCellForItemAtIndexPath(CollectionView& view, const IndexPath& path) override {
        return view.dequeueReusableCellWithReuseIdentifierForIndexPath("Item", path);
    }
    std::optional<Size> collectionViewLayoutSizeForItemAtIndexPath(CollectionView&,
                                                                   CollectionViewLayout&,
                                                                   const IndexPath& path) override {
        auto it = sizes.find(path);
        if (it == sizes.end()) return std::nullopt;
        return it->second;
    }
    std::optional<EdgeInsets> collectionViewLayoutInsetForSectionAtIndex(CollectionView&,
                                                                         CollectionViewLayout&,
                                                                         int64_t section) override {
        auto it = insets.find(section);
        if (it == insets.end()) return std::nullopt;
        return it->second;
    }
};

struct FlowFixture : testing::Test {
    std::shared_ptr<CollectionViewFlowLayout> layout = std::make_shared<CollectionViewFlowLayout>();
    std::shared_ptr<FlowItems> items = std::make_shared<FlowItems>();
    // Null until make is called, so the helpers below can be used only after it.
    std::shared_ptr<CollectionView> view;

    void make(Rect frame) {
        view = std::make_shared<CollectionView>(frame, layout);
        view->registerClassForCellWithReuseIdentifier<CollectionViewCell>("Item");
        view->setDataSource(items);
        view->setDelegate(items);
    }
    // The optional is dereferenced unchecked, so the item must exist; a path past the end of its
    // section has no attributes.
    Rect item(int64_t section, int64_t row) {
        return view->layoutAttributesForItemAtIndexPath({section, row})->frame;
    }
    Rect supplementary(const std::string& kind, int64_t section) {
        return view->layoutAttributesForSupplementaryElementOfKindAtIndexPath(kind, {section, 0})
            ->frame;
    }
};

} // namespace

TEST_F(FlowFixture, VerticalLinesSpreadExceptTheLastOfASection) {
    layout->setItemSize({90, 50});
    layout->setSectionInset({10, 10, 10, 10});
    layout->setHeaderReferenceSize({0, 30});
    layout->setFooterReferenceSize({0, 20});
    items->counts = {5, 1};
    make({0, 0, 320, 480});
    // 300 points of line hold three 90-point items; the spare 30 goes between them.
    EXPECT_EQ(supplementary(CollectionElementKindSectionHeader, 0), (Rect{0, 0, 320, 30}));
    EXPECT_EQ(item(0, 0), (Rect{10, 40, 90, 50}));
    // Two gaps share the 30 points, 15 each: 10 + 90 + 15 = 115, then 115 + 90 + 15 = 220.
    EXPECT_EQ(item(0, 1), (Rect{115, 40, 90, 50}));
    EXPECT_EQ(item(0, 2), (Rect{220, 40, 90, 50}));
    EXPECT_EQ(item(0, 3), (Rect{10, 100, 90, 50}));
    // The last line is not spread. Its gap is the minimum spacing of 10, which gives 10 + 90 + 10
    // = 110.
    EXPECT_EQ(item(0, 4), (Rect{110, 100, 90, 50}));
    // The second line ends at 150 and the bottom inset adds 10. The reference width of 0 does not
    // matter, since a vertical flow stretches headers and footers across the view and uses only
    // their height.
    EXPECT_EQ(supplementary(CollectionElementKindSectionFooter, 0), (Rect{0, 160, 320, 20}));
    EXPECT_EQ(supplementary(CollectionElementKindSectionHeader, 1), (Rect{0, 180, 320, 30}));
    EXPECT_EQ(item(1, 0), (Rect{10, 220, 90, 50}));
    // The last item ends at 270; the bottom inset of 10 and the footer of 20 bring the height to
    // 300.
    EXPECT_EQ(layout->collectionViewContentSize(), (Size{320, 300}));
    EXPECT_EQ(view->layoutAttributesForItemAtIndexPath({1, 1}), std::nullopt);
}

TEST_F(FlowFixture, HorizontalColumnsMirrorTheVerticalFlow) {
    layout->setScrollDirection(CollectionViewScrollDirection::Horizontal);
    layout->setItemSize({50, 80});
    layout->setMinimumLineSpacing(20);
    layout->setSectionInset({10, 16, 10, 16});
    layout->setHeaderReferenceSize({40, 0});
    items->counts = {5};
    make({0, 0, 320, 200});
    EXPECT_EQ(supplementary(CollectionElementKindSectionHeader, 0), (Rect{0, 0, 40, 200}));
    // 180 points of column hold two items; the spare 20 goes between them.
    EXPECT_EQ(item(0, 0), (Rect{56, 10, 50, 80}));
    EXPECT_EQ(item(0, 1), (Rect{56, 110, 50, 80}));
    // Columns advance by item width plus line spacing: 40 of header + 16 of inset = 56, then 56 +
    // 50 + 20 = 126.
    EXPECT_EQ(item(0, 2), (Rect{126, 10, 50, 80}));
    EXPECT_EQ(item(0, 4), (Rect{196, 10, 50, 80}));
    // The third column ends at 196 + 50 = 246, and the right inset adds 16.
    EXPECT_EQ(layout->collectionViewContentSize(), (Size{262, 200}));
}

TEST_F(FlowFixture, DelegateSizesInsetsAndCentringInALine) {
    items->counts = {3, 2};
    items->sizes = {{{0, 0}, {100, 40}}, {{0, 1}, {100, 80}}, {{0, 2}, {300, 20}}};
    items->insets = {{1, {5, 0, 0, 0}}};
    layout->setItemSize({320, 10});
    layout->setMinimumLineSpacing(0);
    make({0, 0, 320, 480});
    // The shorter item is centred in its 80-point line; the wide one starts a line of its own.
    EXPECT_EQ(item(0, 0), (Rect{0, 20, 100, 40}));
    // Both 100-point items fit in the line, and the remaining 120 points form the single gap: 100
    // + 120 = 220.
    EXPECT_EQ(item(0, 1), (Rect{220, 0, 100, 80}));
    EXPECT_EQ(item(0, 2), (Rect{0, 80, 300, 20}));
    // Section 0 ends at 80 + 20 = 100, and the delegate's top inset of 5 applies to section 1
    // alone.
    EXPECT_EQ(item(1, 0), (Rect{0, 105, 320, 10}));
    EXPECT_EQ(item(1, 1), (Rect{0, 115, 320, 10}));
    // The strip spans y = 90 to 110. It cuts the item at 80 to 100 and the one at 105 to 115, but
    // misses the one that starts at 115.
    const auto found = layout->layoutAttributesForElementsInRect({0, 90, 320, 20});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].indexPath, (IndexPath{0, 2}));
    EXPECT_EQ(found[1].indexPath, (IndexPath{1, 0}));
}

TEST_F(FlowFixture, ANewWidthInvalidatesTheLayout) {
    layout->setItemSize({100, 100});
    // With any gap between them, four 100-point items would not fit in the 400 points, and the
    // first size below would have two lines.
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(0);
    items->counts = {4};
    make({0, 0, 400, 400});
    view->layoutIfNeeded();
    EXPECT_EQ(view->contentSize(), (Size{400, 100}));
    view->setFrame({0, 0, 200, 400});
    // No explicit invalidation comes before this: the new width alone must make the layout start
    // again, now with two items to a line.
    view->layoutIfNeeded();
    EXPECT_EQ(view->contentSize(), (Size{200, 200}));
    EXPECT_EQ(item(0, 3), (Rect{100, 100, 100, 100}));
    // Scrolling alone keeps the layout.
    EXPECT_FALSE(layout->shouldInvalidateLayoutForBoundsChange({0, 50, 200, 400}));
}
