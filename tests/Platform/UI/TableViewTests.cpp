/*
 * Checks how a table view asks its data source and delegate for counts, heights and cells, and
 * what geometry, selection and cell reuse come of the answers. One Model plays both roles: it
 * answers from plain fields that a test may change and writes calls into a journal, which is then
 * compared with an exact sequence. A test changes the model first and then tells the table by a
 * reload or a batch, since a batch whose counts disagree with the model throws
 * InconsistencyException. Cells usually appear in a layout pass, so most tests run one before they
 * look at the screen. The last test builds cells without a table.
 */
#include "Platform/UI/InconsistencyException.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using platform::InconsistencyException;
using platform::IndexPath;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::TableView;
using platform::TableViewCell;
using platform::TableViewCellEditingStyle;
using platform::TableViewCellStyle;
using platform::TableViewRowAnimation;
using platform::TableViewScrollPosition;
using platform::View;

namespace {

using Journal = std::vector<std::string>;

// Gives the "[section,row]" form that the expected journals spell out by hand, so a change to
// describe() would break those comparisons.
std::string at(const IndexPath& path) {
    return path.describe();
}

class CountingCell : public TableViewCell {
public:
    CountingCell(TableViewCellStyle style, const std::string& reuse)
        : TableViewCell(style, reuse) {}
    // Counts trips through the reuse queue. A cell that was just built stays at 0, which lets a
    // test tell a recycled cell from a new one.
    void prepareForReuse() override { ++reuses; }
    int reuses = 0;
};

// A list of sections of rows, with the table's questions written into a journal.
class Model : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    // The braces make a vector of one element: a single section of 100 rows, not 100 sections.
    std::vector<int64_t> rows{100};
    // Rows missing from this map are 44 points high. The keys are positions, not identities: after
    // an insertion the same key speaks of whichever row now stands there.
    std::map<IndexPath, double> heights;
    std::map<int64_t, std::string> headerTitles;
    // When set, a tap that is accepted selects this row instead of the tapped one. It has no
    // effect while refuseSelection is true.
    std::optional<IndexPath> redirectSelection;
    bool refuseSelection = false;
    bool refuseHighlight = false;
    // Off by default because tests compare the journal's exact size and order, and count and
    // height questions would mix with the cell and display lines. Tests about measuring turn it
    // on.
    bool logQuestions = false;
    Journal journal;

    int64_t numberOfSectionsInTableView(TableView&) override {
        return static_cast<int64_t>(rows.size());
    }
    int64_t tableViewNumberOfRowsInSection(TableView&, int64_t section) override {
        if (logQuestions) journal.push_back("rows " + std::to_string(section));
        // The section indexes the vector directly, so it must be below the count that
        // numberOfSectionsInTableView gives.
        return rows[static_cast<size_t>(section)];
    }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView& table,
                                                                  const IndexPath& path) override {
        // Written before the dequeue, so for a new row "cell" comes ahead of "willDisplay" in the
        // journal.
        journal.push_back("cell " + at(path));
        auto cell = table.dequeueReusableCellWithIdentifierForIndexPath("Row", path);
        // Set on every call because a recycled cell still carries the text of the row it showed
        // before.
        cell->textLabel()->setText("Row " + at(path));
        return cell;
    }
    std::optional<std::string> tableViewTitleForHeaderInSection(TableView&,
                                                                int64_t section) override {
        auto it = headerTitles.find(section);
        if (it == headerTitles.end()) return std::nullopt;
        return it->second;
    }
    std::optional<double> tableViewHeightForRowAtIndexPath(TableView&,
                                                           const IndexPath& path) override {
        if (logQuestions) journal.push_back("height " + at(path));
        auto it = heights.find(path);
        // With the default of 44, ten rows exactly fill the 440-point table. Most expected row
        // ranges below rest on that.
        return it == heights.end() ? 44 : it->second;
    }
    void tableViewWillDisplayCellForRowAtIndexPath(TableView&,
                                                   const std::shared_ptr<TableViewCell>&,
                                                   const IndexPath& path) override {
        journal.push_back("willDisplay " + at(path));
    }
    void tableViewDidEndDisplayingCellForRowAtIndexPath(TableView&,
                                                        const std::shared_ptr<TableViewCell>&,
                                                        const IndexPath& path) override {
        journal.push_back("didEndDisplaying " + at(path));
    }
    bool tableViewShouldHighlightRowAtIndexPath(TableView&, const IndexPath& path) override {
        journal.push_back("shouldHighlight " + at(path));
        return !refuseHighlight;
    }
    std::optional<IndexPath> tableViewWillSelectRowAtIndexPath(TableView&,
                                                               const IndexPath& path) override {
        journal.push_back("willSelect " + at(path));
        // An empty answer turns the selection down and leaves the earlier one in place; any other
        // answer names the row that gets selected, which need not be the tapped one.
        if (refuseSelection) return std::nullopt;
        return redirectSelection.value_or(path);
    }
    void tableViewDidSelectRowAtIndexPath(TableView&, const IndexPath& path) override {
        journal.push_back("didSelect " + at(path));
    }
    std::optional<IndexPath> tableViewWillDeselectRowAtIndexPath(TableView&,
                                                                 const IndexPath& path) override {
        journal.push_back("willDeselect " + at(path));
        return path;
    }
    void tableViewDidDeselectRowAtIndexPath(TableView&, const IndexPath& path) override {
        journal.push_back("didDeselect " + at(path));
    }
    void tableViewCommitEditingStyleForRowAtIndexPath(TableView& table,
                                                      TableViewCellEditingStyle style,
                                                      const IndexPath& path) override {
        journal.push_back("commit " + std::to_string(static_cast<int>(style)) + " " + at(path));
        // The count must drop before the table is told. The delete call below compares the table's
        // old count less one with what the model says now: for three rows, 3 - 1 must meet a model
        // that already answers 2.
        --rows[static_cast<size_t>(path.section)];
        table.deleteRowsAtIndexPathsWithRowAnimation({path}, TableViewRowAnimation::Automatic);
    }
};

struct TableFixture : testing::Test {
    // The height is chosen to hold ten rows of 44 points, from row 0 at the top to row 9 ending at
    // 440.
    std::shared_ptr<TableView> table = std::make_shared<TableView>(Rect{0, 0, 320, 440});
    std::shared_ptr<Model> model = std::make_shared<Model>();

    TableFixture() {
        // Must come before the first layout: the model dequeues "Row" by index path, and that call
        // throws for an identifier nobody registered.
        table->registerClassForCellReuseIdentifier<CountingCell>("Row");
        table->setDataSource(model);
        table->setDelegate(model);
    }

    void layout() {
        // Marks the table first so that a pass runs even when nothing else has asked for one;
        // layoutIfNeeded alone may do nothing.
        table->setNeedsLayout();
        table->layoutIfNeeded();
    }
    // The heights the table asked for since the last call.
    Journal heightsAsked() {
        Journal asked;
        // Picks out the height lines by their prefix, so cell and display lines do not disturb the
        // comparison. It finds something only while logQuestions is on.
        for (const auto& entry : model->journal)
            if (entry.starts_with("height")) asked.push_back(entry);
        // Drops the whole journal, not just the height lines, so a caller that also wants the
        // other entries must read them first.
        model->journal.clear();
        return asked;
    }
    // Both ends are included: rowsOf(0, 0, 9) gives ten paths. If to is below from, the result is
    // empty.
    std::vector<IndexPath> rowsOf(int64_t section, int64_t from, int64_t to) {
        std::vector<IndexPath> paths;
        for (int64_t r = from; r <= to; ++r)
            paths.push_back({section, r});
        return paths;
    }
};

} // namespace

TEST_F(TableFixture, OnlyVisibleRowsHaveCells) {
    layout();
    EXPECT_EQ(table->indexPathsForVisibleRows(), rowsOf(0, 0, 9));
    EXPECT_EQ(model->journal.front(), "cell [0,0]");
    EXPECT_EQ(model->journal[1], "willDisplay [0,0]");
    // Ten visible rows with two entries apiece, "cell" and "willDisplay". Row 10 starts at 440,
    // exactly on the lower edge, and so gets no cell.
    EXPECT_EQ(model->journal.size(), 20u);
    EXPECT_EQ(table->contentSize(), (Size{320, 4400}));
    // Row 3 starts below three rows of 44 points: 3 * 44 = 132.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 3})->frame(), (Rect{0, 132, 320, 44}));
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 10}), nullptr);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 50}), nullptr);
    // Cells lie in row order among the table's subviews.
    const auto cells = table->visibleCells();
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(table->subviews()[i], cells[i]);
}

TEST_F(TableFixture, ScrollingReusesTheCellsThatLeft) {
    layout();
    std::set<TableViewCell*> first;
    for (const auto& cell : table->visibleCells())
        first.insert(cell.get());
    model->journal.clear();
    // 462 is ten and a half rows. The window now runs from 462 to 902, cutting through row 10 (440
    // to 484) and row 20 (880 to 924), so eleven rows show instead of ten.
    table->setContentOffset({0, 462});
    table->layoutIfNeeded();
    EXPECT_EQ(table->indexPathsForVisibleRows(), rowsOf(0, 10, 20));
    // Rows that left are given up before rows that came are asked for.
    ASSERT_EQ(model->journal.size(), 10u + 22u);
    EXPECT_EQ(model->journal[0], "didEndDisplaying [0,0]");
    EXPECT_EQ(model->journal[10], "cell [0,10]");
    int reused = 0;
    for (const auto& cell : table->visibleCells()) {
        auto counting = std::dynamic_pointer_cast<CountingCell>(cell);
        // Matching by address shows that the same objects came back. They were prepared once, on
        // their way out of the queue.
        if (first.contains(cell.get())) {
            ++reused;
            EXPECT_EQ(counting->reuses, 1);
        }
    }
    // Ten cells left and eleven rows came, so the queue covers ten of them and the eleventh needs
    // a cell that was not there before.
    EXPECT_EQ(reused, 10);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), nullptr);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 15})->textLabel()->text(), "Row [0,15]");
}

TEST_F(TableFixture, SectionsHeadersAndHeightsMakeTheGeometry) {
    model->rows = {2, 3};
    model->headerTitles = {{1, "Second"}};
    // Row [0,1] is made tall so that a mistake in adding up mixed heights shows in all that lies
    // below it.
    model->heights = {{{0, 1}, 100}};
    // The width of 1 is deliberately wrong: the table stretches its header view to its own 320
    // points and keeps the height of 50.
    auto header = std::make_shared<View>(Rect{0, 0, 1, 50});
    table->setTableHeaderView(header);
    table->reloadData();
    layout();
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(1), 3);
    EXPECT_EQ(header->frame(), (Rect{0, 0, 320, 50}));
    // Header view 50 plus row [0,0] of 44 gives 94. Section 0 has no title and so takes no room
    // for a header.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}), (Rect{0, 94, 320, 100}));
    // Row [0,1] ends at 94 + 100 = 194, where the titled header starts. Its 22 points put row
    // [1,0] at 216.
    EXPECT_EQ(table->rectForHeaderInSection(1), (Rect{0, 194, 320, 22}));
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 0}), (Rect{0, 216, 320, 44}));
    // Section 1 has rows 0 to 2. A path past the end gives the zero rectangle rather than an
    // exception.
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 3}), Rect::zero());
    EXPECT_EQ(table->contentSize().height, 50 + 144 + 22 + 132);
    auto title = std::dynamic_pointer_cast<platform::Label>(table->headerViewForSection(1));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Second");
    EXPECT_EQ(table->indexPathForRowAtPoint({10, 230}), (IndexPath{1, 0}));
    // A height of 200 lies inside the header of section 1, from 194 to 216, and a header is not a
    // row.
    EXPECT_EQ(table->indexPathForRowAtPoint({10, 200}), std::nullopt);
}

TEST_F(TableFixture, EstimatedHeightsAreReplacedOnlyForRowsOnScreen) {
    model->logQuestions = true;
    // At the estimate of 60 points eight rows would cover the screen. Measured at 44 they leave a
    // gap, so the layout has to go on measuring until ten rows fill the 440 points.
    table->setEstimatedRowHeight(60);
    table->reloadData();
    layout();
    int asked = 0;
    for (const auto& line : model->journal)
        asked += line.starts_with("height ") ? 1 : 0;
    // 440 points of 44-point rows: ten rows measured, the other 90 still estimated.
    EXPECT_EQ(asked, 10);
    EXPECT_EQ(table->contentSize().height, 10 * 44 + 90 * 60);
    EXPECT_EQ(table->indexPathsForVisibleRows(), rowsOf(0, 0, 9));
}

// A row measured on screen moves every row below it, in its section and in the sections after.
TEST_F(TableFixture, MeasuredRowsMoveTheRowsBelowThem) {
    model->rows = {20, 20};
    table->setEstimatedRowHeight(60);
    table->reloadData();
    layout();
    // Section 0 has ten measured rows and ten estimated ones, 440 + 600 = 1040, and that is where
    // section 1 must start. Its first row is still off screen and keeps the estimated 60.
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 0}), (Rect{0, 10 * 44 + 10 * 60, 320, 60}));
    EXPECT_EQ(table->contentSize().height, 10 * 44 + 30 * 60);
    table->setContentOffset({0, 10 * 44 + 10 * 60});
    layout();
    EXPECT_EQ(table->indexPathsForVisibleRows(), rowsOf(1, 0, 9));
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 19}),
              (Rect{0, 10 * 44 + 10 * 60 + 10 * 44 + 9 * 60, 320, 60}));
    EXPECT_EQ(table->contentSize().height, 20 * 44 + 20 * 60);
}

// A section appended below rows measured on screen leaves them measured and the others estimated.
TEST_F(TableFixture, AnAppendedSectionKeepsWhatWasMeasuredAbove) {
    model->rows = {20, 20};
    table->setEstimatedRowHeight(60);
    table->reloadData();
    layout();
    // Turned on after the first layout, so the ten measurements already made stay out of the
    // journal and any height line from here on is a new question.
    model->logQuestions = true;
    model->rows = {20, 20, 3};
    table->insertSectionsWithRowAnimation({2}, TableViewRowAnimation::None);
    // The three new rows enter at the estimate: 440 for the measured rows and 33 * 60 = 1980 for
    // the others, 2420 in all.
    EXPECT_EQ(table->contentSize().height, 10 * 44 + 33 * 60);
    EXPECT_EQ(heightsAsked(), Journal{});
    // This is where section 2 starts, 440 + 1800 = 2240. Just its three rows lie below that point,
    // so three heights are asked.
    table->setContentOffset({0, 10 * 44 + 30 * 60});
    layout();
    EXPECT_EQ(heightsAsked(), (Journal{"height [2,0]", "height [2,1]", "height [2,2]"}));
    table->setContentOffset({0, 0});
    layout();
    EXPECT_EQ(heightsAsked(), Journal{}) << "measured before the batch";
    // Row 10 starts here, just below the ten rows measured at the start, so it is the first whose
    // height is still unknown.
    table->setContentOffset({0, 10 * 44});
    layout();
    EXPECT_EQ(heightsAsked().front(), "height [0,10]");
    EXPECT_EQ(table->rectForRowAtIndexPath({2, 0}).height(), 44);
}

TEST_F(TableFixture, BatchUpdateWithWrongCountsThrows) {
    layout();
    // The model still has 100 rows: deleting one does not add up.
    try {
        // The table expects 100 - 1 = 99 rows and the model answers 100. The message must give the
        // counts before and after as well as every kind of change, since it is compared word for
        // word.
        table->deleteRowsAtIndexPathsWithRowAnimation({{0, 5}}, TableViewRowAnimation::Fade);
        FAIL() << "no exception";
    } catch (const InconsistencyException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Invalid update: invalid number of rows in section 0. The number of rows "
                  "contained in an existing section after the update (100) must be equal to the "
                  "number of rows contained in that section before the update (100), plus or "
                  "minus the number of rows inserted or deleted from that section (0 inserted, 1 "
                  "deleted) and plus or minus the number of rows moved into or out of that "
                  "section (0 moved in, 0 moved out).");
    }
    model->rows = {100, 4};
    // One old section and two inserted ones make three, but the model has two.
    EXPECT_THROW(table->insertSectionsWithRowAnimation({0, 1}, TableViewRowAnimation::None),
                 InconsistencyException);
    model->rows = {100};
    EXPECT_THROW(
        table->deleteRowsAtIndexPathsWithRowAnimation({{0, 100}}, TableViewRowAnimation::None),
        InconsistencyException);
    // A section above the batch's change that changed its count all the same.
    model->rows = {101, 2};
    EXPECT_THROW(table->insertSectionsWithRowAnimation({1}, TableViewRowAnimation::None),
                 InconsistencyException);
    // Put back so that model and table agree again before the table is asked what it shows.
    model->rows = {100};
    // Nothing changed: the table still shows its first ten rows.
    EXPECT_EQ(table->indexPathsForVisibleRows(), rowsOf(0, 0, 9));
}

TEST_F(TableFixture, BatchUpdateWithMatchingCountsMovesCells) {
    layout();
    const auto cell5 = table->cellForRowAtIndexPath({0, 5});
    const auto cell8 = table->cellForRowAtIndexPath({0, 8});
    table->selectRowAtIndexPathAnimatedScrollPosition(IndexPath{0, 8}, false,
                                                      TableViewScrollPosition::None);
    model->journal.clear();
    model->rows = {100, 2};
    // Deletions name rows as they stood before the batch and insertions name them as they stand
    // after it, whatever the order of the calls. Old row 5 moves up one for the deleted row 2 and
    // down one for the new row 0, and so ends at 5 again with the same cell.
    table->beginUpdates();
    table->deleteRowsAtIndexPathsWithRowAnimation({{0, 2}}, TableViewRowAnimation::Left);
    table->insertRowsAtIndexPathsWithRowAnimation({{0, 0}}, TableViewRowAnimation::Right);
    table->insertSectionsWithRowAnimation({1}, TableViewRowAnimation::Fade);
    table->endUpdates();
    // The deleted row's cell went; the new first row got a cell before endUpdates returned.
    EXPECT_EQ(model->journal,
              (Journal{"didEndDisplaying [0,2]", "cell [0,0]", "willDisplay [0,0]"}));
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 5}), cell5);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 8}), cell8);
    // The selection follows the row through the batch; row 8 lands on 8, as row 5 does on 5.
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 8}));
    ASSERT_EQ(table->lastUpdates().size(), 3u);
    EXPECT_EQ(table->lastUpdates()[0].animation, TableViewRowAnimation::Left);
    // Updates are kept in the order of the calls, so the section insertion is third. A change to a
    // whole section carries kNotFound in place of a row.
    EXPECT_EQ(table->lastUpdates()[2].item.indexPathAfterUpdate,
              (IndexPath{1, IndexPath::kNotFound}));
    EXPECT_EQ(table->numberOfSections(), 2);
}

TEST_F(TableFixture, MovesAndReloadsKeepTheRestInPlace) {
    layout();
    const auto cell0 = table->cellForRowAtIndexPath({0, 0});
    const auto cell1 = table->cellForRowAtIndexPath({0, 1});
    const auto cell3 = table->cellForRowAtIndexPath({0, 3});
    model->journal.clear();
    table->beginUpdates();
    // Taking row 0 out and putting it down at 2 moves old row 1 to 0 and old row 2 to 1. Row 3
    // stays where it is, so its reload path means the same before and after the move.
    table->moveRowAtIndexPathToIndexPath({0, 0}, {0, 2});
    table->reloadRowsAtIndexPathsWithRowAnimation({{0, 3}}, TableViewRowAnimation::None);
    table->endUpdates();
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 2}), cell0);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), cell1);
    // The move itself leaves no entry ahead of this one: a moved cell stays on screen and is not
    // given up.
    EXPECT_EQ(model->journal.front(), "didEndDisplaying [0,3]");
    EXPECT_EQ(model->journal[1], "cell [0,3]");
    // The reloaded row's old cell was queued and came straight back.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 3}), cell3);
}

// Rows a batch keeps keep their heights where they land, so adding a row to a long list asks one
// height; a batch with no change asks every height again, as screens use it to resize rows.
TEST_F(TableFixture, ABatchAsksTheHeightsOfNewAndReloadedRowsOnly) {
    model->rows = {3, 2};
    model->heights = {{{0, 0}, 10}, {{0, 1}, 20}, {{0, 2}, 30}, {{1, 0}, 40}, {{1, 1}, 50}};
    layout();
    model->logQuestions = true;

    // A row inserted at the top of the first section and the second section's first row
    // reloaded: the stayed rows' heights move with them, whatever the model now says of their
    // new places.
    model->rows = {4, 2};
    // The model now says 44 for [0,1], where the old first row of 10 points has landed. A table
    // that asked again would show 44 there, so the 10 expected below proves that the height
    // travelled with the row.
    model->heights = {{{0, 0}, 5}, {{1, 0}, 45}};
    table->beginUpdates();
    table->insertRowsAtIndexPathsWithRowAnimation({{0, 0}}, TableViewRowAnimation::None);
    table->reloadRowsAtIndexPathsWithRowAnimation({{1, 0}}, TableViewRowAnimation::None);
    table->endUpdates();
    EXPECT_EQ(heightsAsked(), (Journal{"height [0,0]", "height [1,0]"}));
    // Pairs of top and height. The new row takes 5, the kept rows bring 10, 20 and 30, the
    // reloaded one takes 45 and the last keeps 50, so the tops are 0, 5, 15, 35, 65 and 110.
    const double expected[][2] = {{0, 5}, {5, 10}, {15, 20}, {35, 30}, {65, 45}, {110, 50}};
    const IndexPath paths[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}};
    for (size_t i = 0; i < std::size(paths); ++i) {
        const Rect row = table->rectForRowAtIndexPath(paths[i]);
        EXPECT_EQ(row.minY(), expected[i][0]) << at(paths[i]);
        EXPECT_EQ(row.height(), expected[i][1]) << at(paths[i]);
    }

    // An empty batch asks them all.
    table->beginUpdates();
    table->endUpdates();
    EXPECT_EQ(heightsAsked().size(), 6u);
    // Now that every height has been asked again, the row drops the 10 it had carried and takes
    // the model's present answer.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}).height(), 44);
    EXPECT_EQ(table->contentSize().height, 5 + 44 * 3 + 45 + 44);
}

// Each batch below lays out again only the sections it changed; every row, header and the
// content's height must still stack as if the whole table had been laid out afresh.
TEST_F(TableFixture, RowsStackAfterEveryKindOfBatch) {
    const auto setModel = [&](const std::vector<std::vector<double>>& sections) {
        model->rows.clear();
        // Cleared first because a batch renumbers rows; a height left under an old path would
        // otherwise be given for a different row.
        model->heights.clear();
        model->headerTitles.clear();
        for (size_t s = 0; s < sections.size(); ++s) {
            model->rows.push_back(static_cast<int64_t>(sections[s].size()));
            model->headerTitles[static_cast<int64_t>(s)] = "Section";
            for (size_t r = 0; r < sections[s].size(); ++r)
                model->heights[{static_cast<int64_t>(s), static_cast<int64_t>(r)}] = sections[s][r];
        }
    };
    const auto expectStacked = [&](const std::vector<std::vector<double>>& sections,
                                   const std::string& step) {
        // Adds up headers and rows independently of the table. For the first layout, section 0
        // takes 22 + 60 = 82, section 1 ends at 82 + 22 + 90 = 194 and section 2 at 276, the full
        // content height.
        double y = 0;
        for (size_t s = 0; s < sections.size(); ++s) {
            const auto section = static_cast<int64_t>(s);
            EXPECT_EQ(table->rectForHeaderInSection(section), (Rect{0, y, 320, 22}))
                << step << " header " << s;
            y += 22;
            for (size_t r = 0; r < sections[s].size(); ++r) {
                const IndexPath path{section, static_cast<int64_t>(r)};
                EXPECT_EQ(table->rectForRowAtIndexPath(path), (Rect{0, y, 320, sections[s][r]}))
                    << step << " " << at(path);
                // Probes the middle of the row, since a point on an edge could belong to either
                // neighbour.
                EXPECT_EQ(table->indexPathForRowAtPoint({10, y + sections[s][r] / 2}), path)
                    << step << " " << at(path);
                y += sections[s][r];
            }
        }
        EXPECT_EQ(table->contentSize().height, y) << step;
    };
    std::vector<std::vector<double>> sections = {{10, 20, 30}, {40, 50}, {60}};
    setModel(sections);
    table->reloadData();
    layout();
    expectStacked(sections, "loaded");

    sections.push_back({70, 80});
    setModel(sections);
    table->insertSectionsWithRowAnimation({3}, TableViewRowAnimation::None);
    expectStacked(sections, "section appended");

    // Five points taller than before, so everything below row [1,0], in later sections too, has to
    // move down by 5.
    sections[1][0] = 45;
    setModel(sections);
    table->reloadRowsAtIndexPathsWithRowAnimation({{1, 0}}, TableViewRowAnimation::None);
    expectStacked(sections, "row reloaded taller");

    // A new first section shifts all later ones by one, so the former section 1 is number 2 in the
    // steps that follow.
    sections.insert(sections.begin(), {5});
    setModel(sections);
    table->insertSectionsWithRowAnimation({0}, TableViewRowAnimation::None);
    expectStacked(sections, "section prepended");

    sections[2].pop_back();
    sections[4].push_back(90);
    setModel(sections);
    table->beginUpdates();
    // The path is the one before the batch, when section 2 still had its rows of 45 and 50; the
    // insertion below uses the place after it. Section 3 lies between the two and is unchanged,
    // but must still move up.
    table->deleteRowsAtIndexPathsWithRowAnimation({{2, 1}}, TableViewRowAnimation::None);
    table->insertRowsAtIndexPathsWithRowAnimation({{4, 2}}, TableViewRowAnimation::None);
    table->endUpdates();
    expectStacked(sections, "rows deleted and inserted");

    sections.erase(sections.begin() + 3);
    setModel(sections);
    table->deleteSectionsWithRowAnimation({3}, TableViewRowAnimation::None);
    expectStacked(sections, "section deleted");
}

TEST_F(TableFixture, TapsAskTheDelegateButProgrammaticSelectionDoesNot) {
    layout();
    model->journal.clear();
    table->selectRowAtIndexPathAnimatedScrollPosition(IndexPath{0, 1}, false,
                                                      TableViewScrollPosition::None);
    // Selection from code changes the state without asking or telling the delegate; only the tap
    // below goes through it.
    EXPECT_TRUE(model->journal.empty());
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 1})->isSelected());

    EXPECT_TRUE(table->tapRowAtIndexPath({0, 4}));
    EXPECT_EQ(model->journal,
              (Journal{"shouldHighlight [0,4]", "willSelect [0,4]", "willDeselect [0,1]",
                       "didDeselect [0,1]", "didSelect [0,4]"}));
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 1})->isSelected());
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 4})->isSelected());
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 4}}));

    model->journal.clear();
    model->refuseSelection = true;
    table->tapRowAtIndexPath({0, 6});
    EXPECT_EQ(model->journal, (Journal{"shouldHighlight [0,6]", "willSelect [0,6]"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 4}));

    model->journal.clear();
    model->refuseSelection = false;
    // The tap lands on row 6, but the answer to willSelect names row 7, and both the selection and
    // didSelect follow the answer.
    model->redirectSelection = IndexPath{0, 7};
    table->tapRowAtIndexPath({0, 6});
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 7}));
    EXPECT_EQ(model->journal.back(), "didSelect [0,7]");

    model->journal.clear();
    model->refuseHighlight = true;
    EXPECT_FALSE(table->tapRowAtIndexPath({0, 2}));
    // A refused highlight ends the tap at its first question: willSelect is not asked and the tap
    // reports false.
    EXPECT_EQ(model->journal, (Journal{"shouldHighlight [0,2]"}));

    table->deselectRowAtIndexPathAnimated({0, 7}, true);
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
}

TEST_F(TableFixture, MultipleSelectionTogglesAndReloadClearsIt) {
    table->setAllowsMultipleSelection(true);
    layout();
    table->tapRowAtIndexPath({0, 1});
    table->tapRowAtIndexPath({0, 2});
    model->journal.clear();
    table->tapRowAtIndexPath({0, 1});
    // A second tap on a selected row deselects it, so the delegate hears the deselect pair and no
    // willSelect. Row 2 stays selected.
    EXPECT_EQ(model->journal,
              (Journal{"shouldHighlight [0,1]", "willDeselect [0,1]", "didDeselect [0,1]"}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 2}}));
    table->reloadData();
    EXPECT_TRUE(table->indexPathsForSelectedRows().empty());
    // Switching selection off wins over the multiple selection that is still on.
    table->setAllowsSelection(false);
    EXPECT_FALSE(table->tapRowAtIndexPath({0, 3}));
}

TEST_F(TableFixture, ScrollToRowHonoursThePositionAndTheInsets) {
    // The inset covers the top 64 points, so the resting offset is -64 and 440 - 64 = 376 points
    // are left for rows.
    table->setContentInset({64, 0, 0, 0});
    layout();
    struct Case {
        TableViewScrollPosition position;
        int64_t row;
        double offset;
    };
    // The cases run in order on one table. Top puts row 20 at 880 - 64 = 816. Middle puts its
    // centre, 902, at half of the free 376 points: 902 - 188 - 64 = 650. Row 99 would need 4356 -
    // 64 = 4292, but the content ends at 4400, so the offset stops at 3960.
    for (const Case& c : {Case{TableViewScrollPosition::Top, 20, 880 - 64},
                          Case{TableViewScrollPosition::Bottom, 20, 924 - 440},
                          Case{TableViewScrollPosition::Middle, 20, 902 - 188 - 64},
                          Case{TableViewScrollPosition::Top, 99, 4400 - 440},
                          Case{TableViewScrollPosition::Top, 0, -64},
                          Case{TableViewScrollPosition::None, 5, -64}}) {
        table->scrollToRowAtIndexPathAtScrollPositionAnimated({0, c.row}, c.position, false);
        EXPECT_EQ(table->contentOffset().y, c.offset) << c.row;
    }
    EXPECT_THROW(table->scrollToRowAtIndexPathAtScrollPositionAnimated(
                     {0, 100}, TableViewScrollPosition::Top, false),
                 InconsistencyException);
}

TEST_F(TableFixture, DequeueingAnUnregisteredIdentifierFails) {
    // Without a path an unknown identifier gives null, which the caller has to check; with a path
    // it is an error.
    EXPECT_EQ(table->dequeueReusableCellWithIdentifier("Nope"), nullptr);
    EXPECT_THROW(table->dequeueReusableCellWithIdentifierForIndexPath("Nope", {0, 0}),
                 InconsistencyException);
    // No layout has run, so no cell can have been queued. A registered class still yields one,
    // built on demand.
    auto cell = table->dequeueReusableCellWithIdentifier("Row");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "Row");
}

TEST_F(TableFixture, SwipeToDeleteCommitsTheDeleteStyle) {
    model->rows = {3};
    table->reloadData();
    layout();
    model->journal.clear();
    EXPECT_TRUE(table->swipeToDeleteRowAtIndexPath({0, 1}));
    // The number is the editing style cast to int by the model. The handler deletes the row during
    // the swipe, so the new count can be read as soon as the call returns.
    EXPECT_EQ(model->journal.front(), "commit 1 [0,1]");
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    EXPECT_EQ(table->indexPathsForVisibleRows(), rowsOf(0, 0, 1));
}

TEST_F(TableFixture, BatchCompletionRunsOnTheNextTurn) {
    layout();
    bool finished = false;
    // Raised before the batch because the counts are compared when the updates end, before
    // performBatchUpdates returns.
    model->rows = {101};
    table->performBatchUpdates(
        [&] {
            table->insertRowsAtIndexPathsWithRowAnimation({{0, 100}}, TableViewRowAnimation::None);
        },
        [&](bool done) { finished = done; });
    // The row is already in, but the completion waits for the main loop. It writes to a local by
    // reference, so the test has to stay here until it has run.
    EXPECT_FALSE(finished);
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return finished; }));
    EXPECT_EQ(table->numberOfRowsInSection(0), 101);
}

TEST_F(TableFixture, ScreenDumpListsTheVisibleCellsInOrder) {
    model->rows = {3};
    table->setFrame({0, 0, 320, 100});
    table->reloadData();
    // The content ends at 132, so 32 would be the furthest resting offset, yet a directly set
    // offset is kept as given. The window from 50 to 150 leaves out row 0, which ends at 44.
    table->setContentOffset({0, 50});
    EXPECT_EQ(platform::ScreenDump::dumpView(table),
              "TableView (0,0,320,100) offset=(0,50) content=(320,132) sections=1 rows=3\n"
              "  CountingCell (0,44,320,44) reuse=Row\n"
              "    View (0,0,320,44)\n"
              "      Label (15,0,290,44) text=\"Row [0,1]\"\n"
              "  CountingCell (0,88,320,44) reuse=Row\n"
              "    View (0,0,320,44)\n"
              "      Label (15,0,290,44) text=\"Row [0,2]\"\n");
}

TEST_F(TableFixture, ReloadAsksForCountsAtOnceSoAnInsertMayFollow) {
    layout();
    model->rows = {5};
    table->reloadData();
    // Read without a layout in between: reloadData has already asked for the counts. Had it put
    // that off, the table would still hold 100 rows and the insertion below would not add up to 6.
    EXPECT_EQ(table->contentSize().height, 5 * 44);
    model->rows = {6};
    table->insertRowsAtIndexPathsWithRowAnimation({{0, 5}}, TableViewRowAnimation::Bottom);
    EXPECT_EQ(table->numberOfRowsInSection(0), 6);
    EXPECT_EQ(table->indexPathsForVisibleRows(), rowsOf(0, 0, 5));
}

TEST_F(TableFixture, EditingModeReachesVisibleAndNewCells) {
    struct Transitions : CountingCell {
        using CountingCell::CountingCell;
        void didTransitionToState(uint32_t state) override { states.push_back(state); }
        std::vector<uint32_t> states;
    };
    // Takes the place of the fixture's registration under the same identifier, and must do so
    // before the first layout creates cells.
    table->registerClassForCellReuseIdentifier<Transitions>("Row");
    layout();
    table->setEditing(true);
    auto first = std::dynamic_pointer_cast<Transitions>(table->cellForRowAtIndexPath({0, 0}));
    EXPECT_TRUE(first->isEditing());
    table->setEditingAnimated(false, true);
    // Exactly two entries: being created and shown outside editing reports no transition, and
    // entering and leaving the mode report one apiece.
    EXPECT_EQ(first->states,
              (std::vector<uint32_t>{platform::TableViewCellStateShowingEditControlMask,
                                     platform::TableViewCellStateDefaultMask}));
    table->setEditing(true);
    // 880 is the top of row 20, so rows 20 to 29 show, none of which were on screen when editing
    // was switched on. Their cells must take the mode from the table as they arrive.
    table->setContentOffset({0, 880});
    table->layoutIfNeeded();
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 25})->isEditing());
    EXPECT_FALSE(table->tapRowAtIndexPath({0, 25})) << "no selection while editing by default";
}

TEST(TableViewCell, StylesGiveTheirLabelsAndTheAccessorySitsInFront) {
    // The cell is given no frame, so the figures below rest on its starting size of 320 by 44.
    auto plain = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "Plain");
    EXPECT_EQ(plain->detailTextLabel(), nullptr);
    plain->textLabel()->setText("Title");
    plain->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
    plain->layoutIfNeeded();
    // 8 points of indicator, 15 to the edge and 10 to the content: 287 of 320.
    EXPECT_EQ(plain->contentView()->frame(), (Rect{0, 0, 287, 44}));
    // The indicator's left edge is 320 - 15 - 8 = 297, and (44 - 13) / 2 = 15.5 centres it in
    // height. Being last among the subviews, it is drawn over the content.
    EXPECT_EQ(plain->subviews().back()->frame(), (Rect{297, 15.5, 8, 13}));
    // The label keeps 15 points free on both sides of the content view: 287 - 30 = 257.
    EXPECT_EQ(plain->textLabel()->frame(), (Rect{15, 0, 257, 44}));
    plain->setEditing(true);
    plain->layoutIfNeeded();
    // Editing hides the disclosure indicator and gives its room back, so the content view is 320
    // wide again.
    EXPECT_TRUE(plain->subviews().back()->isHidden());
    EXPECT_EQ(plain->contentView()->frame(), (Rect{0, 0, 320, 44}));

    auto subtitle = std::make_shared<TableViewCell>(TableViewCellStyle::Subtitle, "Sub");
    subtitle->setFrame({0, 0, 320, 60});
    subtitle->textLabel()->setText("Title");
    subtitle->detailTextLabel()->setText("Detail");
    subtitle->layoutIfNeeded();
    const Rect text = subtitle->textLabel()->frame();
    const Rect detail = subtitle->detailTextLabel()->frame();
    // The detail starts where the title ends. With equal room above the title and below the
    // detail, the pair sits centred whatever the font's line heights are.
    EXPECT_EQ(text.maxY(), detail.minY());
    EXPECT_DOUBLE_EQ(text.minY(), 60 - detail.maxY()) << "the pair is centred";
    EXPECT_EQ(std::make_shared<TableViewCell>(TableViewCellStyle::Value2)->imageView(), nullptr);
}
