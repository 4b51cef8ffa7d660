/*
 * Checks which view gets a tap when a horizontal collection view and a button sit inside a table
 * row. The data source builds the nested views while the table lays out its first row, so the
 * fixture lays out window, table and collection in that order before a finger comes down. Item
 * selection, button action and row selection all write into one shared journal. The tap cases
 * compare the whole journal, so a tap that reached two targets fails just as one that reached the
 * wrong target does.
 */
#include "Platform/UI/Button.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/UI/CollectionViewFlowLayout.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::IndexPath;
using platform::Point;

namespace {

using NestedJournal = std::vector<std::string>;

// A strip of 80 x 80 items, 10 points apart, that writes the items it selects.
class NestedStrip final : public platform::CollectionViewDataSource,
                          public platform::CollectionViewDelegate {
public:
    explicit NestedStrip(NestedJournal& journal) : journal_(journal) {}

    // Six items and five gaps take 6 x 80 + 5 x 10 = 530 points, more than the strip's 375. Items
    // 0 and 1 lie at x 0 to 80 and 90 to 170, in view without scrolling.
    int64_t collectionViewNumberOfItemsInSection(platform::CollectionView&, int64_t) override {
        return 6;
    }
    std::shared_ptr<platform::CollectionViewCell>
    collectionViewCellForItemAtIndexPath(platform::CollectionView& view,
                                         const IndexPath& path) override {
        return view.dequeueReusableCellWithReuseIdentifierForIndexPath("Item", path);
    }
    void collectionViewDidSelectItemAtIndexPath(platform::CollectionView&,
                                                const IndexPath& path) override {
        journal_.push_back("item " + std::to_string(path.item()));
    }

private:
    NestedJournal& journal_;
};

// One row of 200 points holding, in its content view, a strip from y 0 to 100 and a button at
// (20, 120, 100, 44); the rest of the row is plain.
class NestedRows final : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    explicit NestedRows(NestedJournal& journal)
        : journal_(journal), strip_(std::make_shared<NestedStrip>(journal)) {}

    std::shared_ptr<platform::CollectionView> collection;
    std::shared_ptr<platform::Button> button;

    // Three rows of 200 points end at y 600, so they all fit in the 667-point table and can be
    // tapped without scrolling.
    int64_t tableViewNumberOfRowsInSection(platform::TableView&, int64_t) override { return 3; }
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                           const IndexPath&) override {
        return 200;
    }
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCellWithIdentifierForIndexPath("Row", path);
        // The nested views are built once, on the first request for row 0. Other rows stay plain,
        // and a later request for row 0 returns the dequeued cell as it is, without a second strip
        // or button.
        if (path.row != 0 || collection) return cell;
        auto layout = std::make_shared<platform::CollectionViewFlowLayout>();
        layout->setScrollDirection(platform::CollectionViewScrollDirection::Horizontal);
        layout->setItemSize({80, 80});
        layout->setMinimumLineSpacing(10);
        collection =
            std::make_shared<platform::CollectionView>(platform::Rect{0, 0, 375, 100}, layout);
        collection->registerClassForCellWithReuseIdentifier<platform::CollectionViewCell>("Item");
        collection->setDataSource(strip_);
        collection->setDelegate(strip_);
        cell->contentView()->addSubview(collection);
        button = std::make_shared<platform::Button>(platform::Button::Type::System);
        button->setFrame({20, 120, 100, 44});
        // The action captures this without owning it, so the button must not be tapped once the
        // rows object is gone.
        button->addTarget(
            nullptr, "tap", [this](const auto&) { journal_.push_back("button"); },
            platform::ControlEvents::TouchUpInside);
        cell->contentView()->addSubview(button);
        return cell;
    }
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, const IndexPath& path) override {
        journal_.push_back("row " + std::to_string(path.row));
    }

private:
    NestedJournal& journal_;
    std::shared_ptr<NestedStrip> strip_;
};

class NestedTouchTargets : public testing::Test {
protected:
    NestedTouchTargets() {
        table->registerClassForCellReuseIdentifier<platform::TableViewCell>("Row");
        table->setDataSource(rows);
        table->setDelegate(rows);
        screen.window->layoutIfNeeded();
        table->layoutIfNeeded();
        // The collection is null until the table has asked for row 0, so this call has to follow
        // the table's layout.
        rows->collection->layoutIfNeeded();
    }

    qvtest::ManualClockScope clock;
    qvtest::ScreenWindow screen;
    NestedJournal journal;
    // Members are initialized in the order they are declared: the journal must exist before the
    // rows take a reference to it, and the screen before the table is added to it.
    std::shared_ptr<NestedRows> rows = std::make_shared<NestedRows>(journal);
    std::shared_ptr<platform::TableView> table =
        screen.add<platform::TableView>(platform::Rect{0, 0, 375, 667});
    platform::TouchSynthesizer finger;
};

} // namespace

// A tap reaches the deepest view that takes touches: an item of a collection inside a row, or a
// button inside a row, before the row itself; only a tap on the row's plain part selects the row.
TEST_F(NestedTouchTargets, ATapReachesTheItemOrButtonInsideARowBeforeTheRow) {
    struct Case {
        Point point;
        NestedJournal expected;
    };
    // Item 1 holds x 135. The button covers x 20 to 120 and y 120 to 164, so (60, 140) hits it,
    // while (300, 150) is below the strip and right of the button. Row 1 covers y 200 to 400. Each
    // case has its own target, so none taps something already selected.
    const Case cases[] = {
        {{40, 40}, {"item 0"}},  {{135, 40}, {"item 1"}}, {{60, 140}, {"button"}},
        {{300, 150}, {"row 0"}}, {{100, 300}, {"row 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        journal.clear();
        ASSERT_TRUE(finger.tapAtPoint(c.point));
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(NestedTouchTargets, ATapOnAnItemLeavesNoRowSelected) {
    ASSERT_TRUE(finger.tapAtPoint({40, 40}));
    EXPECT_EQ(rows->collection->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 0}}));
    // This asks the table for its state, since the journal would miss a row selected without a
    // delegate call.
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
}
