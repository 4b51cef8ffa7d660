/*
 * Lays out items of fixed widths in a 200-point-wide collection view and checks that each line is
 * packed from the left inset. A single object acts as data source and delegate, feeding the layout
 * its sizes, insets and spacings from one table of widths. The fixture builds a new view for that
 * table and forces layout, after which tests read item frames, the content size and rectangle
 * queries.
 */
#include "Kit/KVBLeftAlignedFlowLayout/KVBLeftAlignedCollectionViewFlowLayout.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegateFlowLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Items of given widths, 30 points high, in one or more sections.
class LeftAlignedItems : public platform::CollectionViewDataSource,
                         public platform::CollectionViewDelegateFlowLayout {
public:
    // The outer index is the section and the inner one the item. The callbacks index it without a
    // bounds check, so they rely on being asked just for the sections and items they reported.
    std::vector<std::vector<double>> widths;

    int64_t numberOfSectionsInCollectionView(platform::CollectionView&) override {
        return static_cast<int64_t>(widths.size());
    }
    int64_t collectionViewNumberOfItemsInSection(platform::CollectionView&,
                                                 int64_t section) override {
        return static_cast<int64_t>(widths[static_cast<size_t>(section)].size());
    }
    std::shared_ptr<platform::CollectionViewCell>
    collectionViewCellForItemAtIndexPath(platform::CollectionView& view,
                                         const platform::IndexPath& path) override {
        return view.dequeueReusableCellWithReuseIdentifierForIndexPath("Chip", path);
    }
    std::optional<platform::Size>
    collectionViewLayoutSizeForItemAtIndexPath(platform::CollectionView&,
                                               platform::CollectionViewLayout&,
                                               const platform::IndexPath& path) override {
        return platform::Size{
            widths[static_cast<size_t>(path.section)][static_cast<size_t>(path.row)], 30};
    }
    std::optional<platform::EdgeInsets>
    collectionViewLayoutInsetForSectionAtIndex(platform::CollectionView&,
                                               platform::CollectionViewLayout&, int64_t) override {
        // Side insets of 16 leave 200 - 32 = 168 points for a line. The zero top and bottom insets
        // let the first line start at y 0.
        return platform::EdgeInsets{0, 16, 0, 16};
    }
    std::optional<double> collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(
        platform::CollectionView&, platform::CollectionViewLayout&, int64_t) override {
        return 8;
    }
    std::optional<double> collectionViewLayoutMinimumLineSpacingForSectionAtIndex(
        platform::CollectionView&, platform::CollectionViewLayout&, int64_t) override {
        return 8;
    }
};

class LeftAlignedLayoutTest : public testing::Test {
protected:
    // The widths are stored and the cell class registered before layoutIfNeeded, because laying
    // out calls back into items for counts, sizes and cells.
    void show(std::vector<std::vector<double>> widths) {
        items->widths = std::move(widths);
        view = std::make_shared<platform::CollectionView>(platform::Rect{0, 0, 200, 400}, layout);
        view->registerClassForCellWithReuseIdentifier<platform::CollectionViewCell>("Chip");
        view->setDataSource(items);
        view->setDelegate(items);
        view->layoutIfNeeded();
    }
    platform::Rect frame(int64_t section, int64_t item) {
        // The result is dereferenced unchecked, so the item must exist; a path outside the data
        // yields an empty result.
        return view->layoutAttributesForItemAtIndexPath({section, item})->frame;
    }

    std::shared_ptr<KVBLeftAlignedCollectionViewFlowLayout> layout =
        std::make_shared<KVBLeftAlignedCollectionViewFlowLayout>();
    std::shared_ptr<LeftAlignedItems> items = std::make_shared<LeftAlignedItems>();
    std::shared_ptr<platform::CollectionView> view;
};

// 168 points of room: 50 + 8 + 60 fit, 40 more does not; a full line keeps the minimum spacing
// where the plain flow would spread it.
TEST_F(LeftAlignedLayoutTest, LinesStartAtTheInsetAndKeepTheMinimumSpacing) {
    show({{50, 60, 70, 40, 168}});
    // The second item starts at 16 + 50 + 8 = 74 and ends at 134. The 70-point item would then end
    // at 212, past the right limit of 184, so it opens the next line at y 30 + 8 = 38.
    const double xs[] = {16, 74, 16, 94, 16};
    const double ys[] = {0, 0, 38, 38, 76};
    for (int64_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frame(0, i).origin.x, xs[i]);
        EXPECT_EQ(frame(0, i).origin.y, ys[i]);
    }
    EXPECT_EQ(layout->collectionViewContentSize().height, 106);
    EXPECT_EQ(view->cellForItemAtIndexPath({0, 1})->frame().origin.x, 74);
}

TEST_F(LeftAlignedLayoutTest, EverySectionStartsAgainAtTheLeftAndTheQueryFindsMovedItems) {
    show({{150}, {120, 30}});
    EXPECT_EQ(frame(1, 0).origin.x, 16);
    // Both items fit on one line, as 120 + 8 + 30 = 158, and the second starts at 16 + 120 + 8 =
    // 144. That keeps it clear of the query below, which spans x 0 to 20.
    EXPECT_EQ(frame(1, 1).origin.x, 144);
    // Only the item's left-aligned place answers a query for it.
    const auto found = layout->layoutAttributesForElementsInRect({0, frame(1, 0).origin.y, 20, 30});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].indexPath, (platform::IndexPath{1, 0}));
    EXPECT_FALSE(view->layoutAttributesForItemAtIndexPath({2, 0}));
}

TEST_F(LeftAlignedLayoutTest, NoItemsGiveNoHeight) {
    show({{}});
    EXPECT_EQ(layout->collectionViewContentSize().height, 0);
}

} // namespace
