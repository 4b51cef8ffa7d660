/*
 * Checks the Delete button that a TableView offers for a row, reached either by a left drag or by
 * the delete control shown while editing. A synthetic finger pans and taps in a test window, and
 * the table asks the data source whether a row may be deleted. Only a tap on the button reaches
 * the data source's commit, which records the row and removes it. Tests therefore check the
 * journal for deletions and deleteShown() for what is visible.
 */
#include "Platform/UI/Button.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewSwipeToDelete.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::IndexPath;
using platform::Point;
using platform::TableView;

// Rows "0".."n-1"; the row `locked` cannot be edited; commits are recorded and carried out.
class SwipeRows final : public platform::TableViewDataSource {
public:
    int64_t rows = 6;
    // -1 matches no row, so by default every row can be edited.
    int64_t locked = -1;
    // With false the data source reports that it doesn't implement commits, and the table then
    // offers no Delete at all.
    bool commits = true;
    std::vector<std::string> journal;

    int64_t tableViewNumberOfRowsInSection(TableView&, int64_t) override { return rows; }
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(TableView& table, const IndexPath& path) override {
        // Relies on the "Row" identifier that the fixture registers in its constructor.
        auto cell = table.dequeueReusableCellWithIdentifierForIndexPath("Row", path);
        cell->textLabel()->setText(std::to_string(path.row));
        return cell;
    }
    bool implementsCommitEditingStyle() const override { return commits; }
    bool tableViewCanEditRowAtIndexPath(TableView&, const IndexPath& path) override {
        return path.row != locked;
    }
    void tableViewCommitEditingStyleForRowAtIndexPath(TableView& table,
                                                      platform::TableViewCellEditingStyle,
                                                      const IndexPath& path) override {
        journal.push_back("delete " + std::to_string(path.row));
        // The count goes down before the table is told, so that it matches the table's rows once
        // the deletion is done.
        --rows;
        table.deleteRowsAtIndexPathsWithRowAnimation({path},
                                                     platform::TableViewRowAnimation::Automatic);
    }
};

class TableViewSwipeToDeleteTest : public testing::Test {
protected:
    TableViewSwipeToDeleteTest() {
        // The class is registered before the data source is set, because the data source dequeues
        // by this identifier.
        table->registerClassForCellReuseIdentifier<platform::TableViewCell>("Row");
        table->setDataSource(rows);
        screen.window->layoutIfNeeded();
        table->layoutIfNeeded();
    }

    // A finger drags across row `row` by `dx` points.
    bool drag(int64_t row, double dx) {
        const auto rect = table->rectForRowAtIndexPath({0, row});
        // Starts 60 points right of the middle, at 247.5 in a table 375 wide, so a drag of -150
        // ends at 97.5, still on the row.
        const Point from{rect.midX() + 60, rect.midY()};
        return finger.pan(table->convertPointToView(from, nullptr),
                          table->convertPointToView({from.x + dx, from.y}, nullptr));
    }
    bool deleteShown() const {
        // The button exists even when nothing is offered, so being shown means both not hidden and
        // placed in the table.
        const auto& button = table->swipeToDelete()->deleteButton();
        return !button->isHidden() && button->superview() == table;
    }

    qvtest::ManualClockScope clock;
    qvtest::ScreenWindow screen;
    std::shared_ptr<SwipeRows> rows = std::make_shared<SwipeRows>();
    // Built through screen, so it has to be declared after it.
    std::shared_ptr<TableView> table = screen.add<TableView>(platform::Rect{0, 0, 375, 667});
    platform::TouchSynthesizer finger;
};

} // namespace

TEST_F(TableViewSwipeToDeleteTest, ALeftDragShowsDeleteAtTheRowsEndAndItsTapDeletesTheRow) {
    ASSERT_TRUE(drag(2, -150));
    ASSERT_TRUE(deleteShown());
    EXPECT_EQ(table->swipeToDelete()->shownIndexPath(), (IndexPath{0, 2}));
    const auto row = table->rectForRowAtIndexPath({0, 2});
    const auto button = table->swipeToDelete()->deleteButton()->frame();
    // The button is flush with the row's right edge and covers its full height.
    EXPECT_EQ(button.maxX(), row.maxX());
    EXPECT_EQ(button.minY(), row.minY());
    EXPECT_EQ(button.height(), row.height());
    EXPECT_TRUE(rows->journal.empty()) << "showing Delete deletes nothing";
    ASSERT_TRUE(finger.tapView(table->swipeToDelete()->deleteButton()));
    EXPECT_EQ(rows->journal, (std::vector<std::string>{"delete 2"}));
    // One of the six rows is gone, and the button closed with it.
    EXPECT_EQ(table->numberOfRowsInSection(0), 5);
    EXPECT_FALSE(deleteShown());
}

TEST_F(TableViewSwipeToDeleteTest, ATapBesideTheButtonOnlyClosesIt) {
    ASSERT_TRUE(drag(1, -150));
    ASSERT_TRUE(deleteShown());
    // Any place off the button will do; this cell is in another row than the open one.
    auto cell = table->cellForRowAtIndexPath({0, 4});
    ASSERT_TRUE(finger.tapView(cell));
    EXPECT_FALSE(deleteShown());
    // The tap is used up by closing the button and doesn't go on to select row 4.
    EXPECT_FALSE(table->indexPathForSelectedRow()) << "the closing tap selected a row";
    EXPECT_TRUE(rows->journal.empty());
}

TEST_F(TableViewSwipeToDeleteTest, DragsThatDoNotAskForDeleteShowNothing) {
    // Each case breaks one condition: the direction, the length of 30 points, the row's
    // permission, or the list's support for commits.
    struct Case {
        const char* name;
        int64_t row;
        double dx;
        int64_t locked;
        bool commits;
    };
    for (const Case& c : {Case{"rightwards", 1, 150, -1, true}, Case{"too short", 1, -30, -1, true},
                          Case{"a row that cannot be edited", 1, -150, 1, true},
                          Case{"a list that deletes nothing", 1, -150, -1, false}}) {
        SCOPED_TRACE(c.name);
        // The data source is shared by the cases, so both settings are written anew each time.
        rows->locked = c.locked;
        rows->commits = c.commits;
        // The result isn't checked, since only what shows afterwards matters here.
        drag(c.row, c.dx);
        EXPECT_FALSE(deleteShown());
        EXPECT_TRUE(rows->journal.empty());
    }
}

// While the table edits, each row it can delete shows the delete control at its left edge; a tap
// on it offers the row's Delete button, whose tap deletes the row.
TEST_F(TableViewSwipeToDeleteTest, InEditingTheDeleteControlOffersDeleteAndItsTapDeletesTheRow) {
    rows->locked = 1;
    table->setEditing(true);
    table->layoutIfNeeded();
    for (int64_t row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        auto cell = table->cellForRowAtIndexPath({0, row});
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->showsDeleteControl(), row != 1);
        // The locked row has no control, so the shift of the content is checked for the others
        // only.
        if (row == 1) continue;
        EXPECT_EQ(cell->contentView()->frame().minX(), platform::TableViewCell::kDeleteControlWidth)
            << "the content steps aside for the control";
    }
    auto cell = table->cellForRowAtIndexPath({0, 2});
    // Deleting takes two taps: the control only opens the same button that a swipe does, and the
    // button deletes.
    ASSERT_TRUE(finger.tapView(cell->deleteControl()));
    ASSERT_TRUE(deleteShown());
    EXPECT_EQ(table->swipeToDelete()->shownIndexPath(), (IndexPath{0, 2}));
    EXPECT_TRUE(rows->journal.empty()) << "the control alone deletes nothing";
    ASSERT_TRUE(finger.tapView(table->swipeToDelete()->deleteButton()));
    EXPECT_EQ(rows->journal, (std::vector<std::string>{"delete 2"}));
    EXPECT_FALSE(deleteShown());
}

TEST_F(TableViewSwipeToDeleteTest, TheDeleteControlShowsOnlyWhileEditingARowThatCanBeDeleted) {
    struct Case {
        const char* name;
        bool editing;
        bool commits;
        bool shown;
    };
    for (const Case& c :
         {Case{"not editing", false, true, false}, Case{"editing", true, true, true},
          Case{"a list that deletes nothing", true, false, false}}) {
        SCOPED_TRACE(c.name);
        rows->commits = c.commits;
        table->setEditing(c.editing);
        // The table is reloaded so that its cells are set up again under the changed answers of
        // the data source.
        table->reloadData();
        table->layoutIfNeeded();
        auto cell = table->cellForRowAtIndexPath({0, 0});
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->showsDeleteControl(), c.shown);
        // The control can be null on a cell that hasn't needed one, so it is tested before its
        // superview is read.
        EXPECT_EQ(cell->deleteControl() && cell->deleteControl()->superview() == cell, c.shown);
    }
}

TEST_F(TableViewSwipeToDeleteTest, LeavingEditingHidesTheControlsAndAnOpenDelete) {
    table->setEditing(true);
    table->layoutIfNeeded();
    // The cell is kept and checked again after editing ends, without a reload, so the visible cell
    // itself has to change back.
    auto cell = table->cellForRowAtIndexPath({0, 3});
    ASSERT_TRUE(finger.tapView(cell->deleteControl()));
    ASSERT_TRUE(deleteShown());
    table->setEditing(false);
    table->layoutIfNeeded();
    EXPECT_FALSE(deleteShown());
    EXPECT_FALSE(cell->showsDeleteControl());
    // The content returns to the left edge once the control no longer needs the space.
    EXPECT_EQ(cell->contentView()->frame().minX(), 0);
    EXPECT_TRUE(rows->journal.empty());
}

TEST_F(TableViewSwipeToDeleteTest, TheDeleteButtonIsRed) {
    const auto color = table->swipeToDelete()->deleteButton()->backgroundColor();
    ASSERT_TRUE(color);
    EXPECT_DOUBLE_EQ(color->red, 1);
    // Components run from 0 to 1, so 59 of 255 is about 0.231; the tolerance only allows for
    // rounding.
    EXPECT_NEAR(color->green, 59 / 255.0, 1e-9);
    EXPECT_NEAR(color->blue, 48 / 255.0, 1e-9);
}
