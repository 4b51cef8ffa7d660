/*
 * Checks a table manager that keeps a list of section items, each with its cell items, and answers
 * the table's questions from it. A change goes through the manager, which alters its lists and
 * tells the table about the same change as a batch of updates; the tests compare the manager's
 * lists, what the table shows and the updates it received. The section and cell items are also
 * tested alone, for their heights, callbacks and missing overrides. The last tests cover the
 * manager outliving its table, the table outliving its manager, and misuse that stops on an
 * assertion.
 */
#include "Kit/KVBExtensions/KVBAbstractMethodException.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "tests/Kit/KitFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using kittest::TextCellItem;
using platform::IndexPath;
using platform::ListUpdateAction;
using platform::TableView;
using platform::TableViewRowAnimation;
using platform::TableViewUpdate;
using Animation = platform::TableViewRowAnimation;

namespace {

using Sections = KVBTableViewManager::SectionItems;
using Cells = KVBTableViewManager::CellItems;

std::shared_ptr<TextCellItem> row(const std::string& title) {
    return std::make_shared<TextCellItem>(title);
}

// Builds a fresh item for each title, so two sections made from equal titles share no items. That
// matters because items are looked up by identity and not by title.
std::shared_ptr<KVBTableViewSectionItem> tableSection(std::vector<std::string> titles) {
    Cells cells;
    for (const auto& title : titles)
        cells.push_back(row(title));
    return std::make_shared<KVBTableViewSectionItem>(std::move(cells));
}

// Sections joined by " | ", each its rows' titles joined by blanks: "a1 a2 | b1".
std::string joined(const std::vector<std::vector<std::string>>& sections) {
    std::string text;
    for (size_t s = 0; s < sections.size(); ++s) {
        // The separator is written for an empty section too, so a list whose first section has no
        // rows reads " | b1" and the loss of a row can be told from the loss of its section.
        if (s > 0) text += " | ";
        for (size_t r = 0; r < sections[s].size(); ++r)
            text += (r > 0 ? " " : "") + sections[s][r];
    }
    return text;
}

// The titles of the managed lists.
std::string layout(const KVBTableViewManager& manager) {
    std::vector<std::vector<std::string>> sections;
    for (const auto& sectionItem : manager.sectionItems()) {
        sections.emplace_back();
        // The cast is unchecked: the cells given to a manager in these tests must be
        // TextCellItems.
        for (const auto& cellItem : sectionItem->cellItems())
            sections.back().push_back(std::static_pointer_cast<TextCellItem>(cellItem)->title);
    }
    return joined(sections);
}

// The same, read back through the table's own questions and cells.
std::string tableLayout(TableView& tableView) {
    std::vector<std::vector<std::string>> sections;
    for (int64_t s = 0; s < tableView.numberOfSections(); ++s) {
        sections.emplace_back();
        for (int64_t r = 0; r < tableView.numberOfRowsInSection(s); ++r) {
            auto cell = tableView.cellForRowAtIndexPath(IndexPath::indexPathForRowInSection(r, s));
            // A row without a cell reads "?", so a table that counts more rows than it can show
            // fails the comparison instead of crashing on null.
            sections.back().push_back(cell ? cell->textLabel()->text() : "?");
        }
    }
    return joined(sections);
}

TableViewUpdate sectionUpdate(ListUpdateAction action, int64_t section, Animation animation) {
    // A path without a row stands for the whole section.
    const IndexPath path{section, IndexPath::kNotFound};
    // An insert names the place after the update and leaves the other path empty; a delete or a
    // reload names the place before it.
    platform::ListUpdateItem item{action, std::nullopt, std::nullopt};
    (action == ListUpdateAction::Insert ? item.indexPathAfterUpdate : item.indexPathBeforeUpdate) =
        path;
    return {item, animation};
}

TableViewUpdate rowUpdate(ListUpdateAction action, IndexPath path, Animation animation) {
    // Follows the same rule as for sections: an insert fills the path after the update, other
    // actions the path before it.
    platform::ListUpdateItem item{action, std::nullopt, std::nullopt};
    (action == ListUpdateAction::Insert ? item.indexPathAfterUpdate : item.indexPathBeforeUpdate) =
        path;
    return {item, animation};
}

class TableManagerTest : public testing::Test {
protected:
    TableManagerTest() {
        // The list is laid out once here so that the rows have cells before a test taps or reads
        // them.
        screen.root->addSubview(tableView);
        manager->setSectionItems({first, second});
        tableView->layoutIfNeeded();
    }
    ~TableManagerTest() override { kittest::drainMainQueue(); }

    // The order of these members matters: the manager is created from the table, so the table must
    // come first, and it is then also destroyed after the manager.
    kittest::ScreenWindow screen;
    std::shared_ptr<TableView> tableView =
        std::make_shared<TableView>(platform::Rect{0, 0, 375, 600});
    std::shared_ptr<KVBTableViewManager> manager =
        KVBTableViewManager::createWithTableView(tableView);
    std::shared_ptr<KVBTableViewSectionItem> first = tableSection({"a1", "a2"});
    std::shared_ptr<KVBTableViewSectionItem> second = tableSection({"b1"});
};

} // namespace

TEST(KVBTableViewItems, SectionTitlesGiveTheirHeightsAndAPlainSectionHasNoRows) {
    TableView tableView;
    // An empty title is still a title and takes 22 points; no title at all takes none.
    struct Case {
        std::optional<std::string> title;
        double height;
    } cases[] = {{std::nullopt, 0}, {"", 22}, {"Jobs", 22}};
    for (const Case& c : cases) {
        KVBTableViewSectionItem item;
        item.headerTitle = c.title;
        item.footerTitle = c.title;
        EXPECT_EQ(item.heightForHeaderInTableView(tableView), c.height);
        EXPECT_EQ(item.heightForFooterInTableView(tableView), c.height);
        EXPECT_EQ(item.titleForHeaderInTableView(tableView), c.title);
        EXPECT_EQ(item.titleForFooterInTableView(tableView), c.title);
        EXPECT_TRUE(item.cellItems().empty());
        EXPECT_EQ(item.viewForHeaderInTableView(tableView), nullptr);
    }
}

namespace {

// A row item whose author forgot to override anything.
class ForgetfulItem : public KVBTableViewCellItem {};

} // namespace

TEST(KVBTableViewItems, OperationsASubclassMustOverrideRaiseNamingTheSubclass) {
    TableView tableView;
    ForgetfulItem item;
    // Wrapped in functions so that one loop can run them separately: the exception of one does not
    // keep the next from being tried.
    const std::vector<std::function<void()>> calls = {
        [&] { item.heightForTableView(tableView); },
        [&] { item.cellForTableView(tableView); },
        [&] { item.registerCellForTableView(tableView); },
    };
    for (const auto& call : calls) {
        try {
            call();
            // Reached when the call returns normally, which would mean that a subclass could leave
            // the method out unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const KVBAbstractMethodException& exception) {
            // The name is that of the object's real class, not of the base class that raises the
            // exception.
            EXPECT_EQ(exception.name(), "ForgetfulItem exception");
            EXPECT_EQ(exception.reason(), "This method should be overriden by subclass");
        }
    }
    // Editing has a default and may be left out: a row cannot be edited unless its item says so.
    EXPECT_FALSE(item.canEditInTableView(tableView));
}

TEST(KVBTableViewItems, CallbacksRunWhenSetAndAreReadAtEachEvent) {
    TableView tableView;
    TextCellItem item("a");
    std::vector<std::string> heard;
    const IndexPath path{1, 2};
    // With no blocks set the three events pass silently.
    item.didSelectInTableViewAtIndexPath(tableView, path);
    item.didDeselectInTableViewAtIndexPath(tableView, path);
    item.didRemoveFromTableViewAtIndexPath(tableView, path);
    EXPECT_TRUE(heard.empty());

    item.itemDidSelectBlock = [&](TableView& t, const IndexPath& p) {
        // Compares addresses, so a callback handed another table would add " elsewhere" and fail
        // the comparison below.
        heard.push_back("select " + p.describe() + (&t == &tableView ? "" : " elsewhere"));
    };
    item.itemDidDeselectBlock = [&](TableView&, const IndexPath& p) {
        heard.push_back("deselect " + p.describe());
    };
    item.itemDidDeleteBlock = [&](TableView&, const IndexPath& p) {
        heard.push_back("delete " + p.describe());
    };
    item.didSelectInTableViewAtIndexPath(tableView, path);
    // Replaced between two events to show that the block is looked up when the event comes: the
    // second selection must run this one.
    item.itemDidSelectBlock = [&](TableView&, const IndexPath&) { heard.push_back("replaced"); };
    item.didSelectInTableViewAtIndexPath(tableView, path);
    item.didDeselectInTableViewAtIndexPath(tableView, path);
    item.didRemoveFromTableViewAtIndexPath(tableView, path);
    EXPECT_EQ(heard, (std::vector<std::string>{"select [1,2]", "replaced", "deselect [1,2]",
                                               "delete [1,2]"}));
}

TEST_F(TableManagerTest, TheTableShowsTheItemsAndAsksThemEveryQuestion) {
    EXPECT_EQ(tableView->dataSource(), manager);
    EXPECT_EQ(tableView->delegate(), manager);
    EXPECT_EQ(tableLayout(*tableView), "a1 a2 | b1");
    first->headerTitle = "Jobs";
    // The title was changed behind the table's back; setting the sections again makes it ask for
    // the heights anew.
    manager->setSectionItems({first, second});
    EXPECT_EQ(tableView->rectForHeaderInSection(0).height(), 22);
    EXPECT_EQ(tableView->rectForHeaderInSection(1).height(), 0);
    // The first row starts below the header of 22 points.
    EXPECT_EQ(tableView->rectForRowAtIndexPath({0, 0}), (platform::Rect{0, 22, 375, 44}));

    std::vector<std::string> selected;
    std::static_pointer_cast<TextCellItem>(second->cellItems()[0])->itemDidSelectBlock =
        [&](TableView&, const IndexPath& p) { selected.push_back(p.describe()); };
    tableView->layoutIfNeeded();
    EXPECT_TRUE(tableView->tapRowAtIndexPath({1, 0}));
    EXPECT_EQ(selected, std::vector<std::string>{"[1,0]"});

    // An empty list is allowed and leaves the table without sections.
    manager->setSectionItems({});
    EXPECT_EQ(tableView->numberOfSections(), 0);
}

TEST_F(TableManagerTest, ChangesKeepTheTableConsistentAndPassTheirAnimationsThrough) {
    struct Case {
        const char* name;
        std::function<void(KVBTableViewManager&, std::shared_ptr<KVBTableViewSectionItem>&,
                           std::shared_ptr<KVBTableViewSectionItem>&)>
            change;
        std::string layout;
        std::vector<TableViewUpdate> updates;
        // Where the selected row b1 is afterwards: an update carries the selection along, where
        // a reload would drop it.
        std::optional<IndexPath> selection;
    };
    using Manager = KVBTableViewManager;
    using SectionPtr = std::shared_ptr<KVBTableViewSectionItem>;
    const Case cases[] = {
        {"insert sections around",
         [](Manager& m, SectionPtr&, SectionPtr&) {
             // The indexes count places in the finished list. From a, b the first insert makes n1,
             // a, b, and only then is 3 a valid place for n2.
             m.insertSectionItemsAtIndexesWithRowAnimation(
                 {tableSection({"n1"}), tableSection({"n2"})}, {0, 3}, Animation::Fade);
         },
         "n1 | a1 a2 | b1 | n2",
         {sectionUpdate(ListUpdateAction::Insert, 0, Animation::Fade),
          sectionUpdate(ListUpdateAction::Insert, 3, Animation::Fade)},
         IndexPath{2, 0}},
        {"remove a section",
         [](Manager& m, SectionPtr& a, SectionPtr&) {
             // Removing section 0 moves b1 up, so its selection goes from [1,0] to [0,0].
             m.removeSectionItemsWithRowAnimation({a}, Animation::Left);
         },
         "b1",
         {sectionUpdate(ListUpdateAction::Delete, 0, Animation::Left)},
         IndexPath{0, 0}},
        {"replace a section",
         [](Manager& m, SectionPtr&, SectionPtr&) {
             // A replacement reaches the table as a reload of section 1. The selected row was in
             // it, so the selection is lost.
             m.replaceSectionItemsAtIndexesWithSectionItemsRowAnimation(
                 {1}, {tableSection({"c1", "c2"})}, Animation::Top);
         },
         "a1 a2 | c1 c2",
         {sectionUpdate(ListUpdateAction::Reload, 1, Animation::Top)},
         std::nullopt},
        {"insert rows",
         [](Manager& m, SectionPtr& a, SectionPtr&) {
             // Rows count the same way: x at 0 gives x a1 a2, and y at 3 then lands at the end.
             m.insertCellItemsToSectionItemAtIndexesWithRowAnimation({row("x"), row("y")}, a,
                                                                     {0, 3}, Animation::Right);
         },
         "x a1 a2 y | b1",
         {rowUpdate(ListUpdateAction::Insert, {0, 0}, Animation::Right),
          rowUpdate(ListUpdateAction::Insert, {0, 3}, Animation::Right)},
         IndexPath{1, 0}},
        {"remove rows given in descending order",
         [](Manager& m, SectionPtr& a, SectionPtr&) {
             // The updates keep the order in which the rows were given, row 1 before row 0. The
             // section itself stays when its last row goes, so b1 remains in section 1.
             m.removeCellItemsFromSectionItemWithRowAnimation(
                 {a->cellItems()[1], a->cellItems()[0]}, a, Animation::Bottom);
         },
         " | b1",
         {rowUpdate(ListUpdateAction::Delete, {0, 1}, Animation::Bottom),
          rowUpdate(ListUpdateAction::Delete, {0, 0}, Animation::Bottom)},
         IndexPath{1, 0}},
        {"replace a row",
         [](Manager& m, SectionPtr&, SectionPtr& b) {
             // This reloads the selected row itself, so nothing is selected afterwards.
             m.replaceCellItemsAtIndexesWithCellItemsInSectionItemWithRowAnimation(
                 {0}, {row("z")}, b, Animation::Middle);
         },
         "a1 a2 | z",
         {rowUpdate(ListUpdateAction::Reload, {1, 0}, Animation::Middle)},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has changed these sections in place, so new ones are made. They are
        // stored in the fixture because the change functions receive them by reference.
        first = tableSection({"a1", "a2"});
        second = tableSection({"b1"});
        manager->setSectionItems({first, second});
        tableView->layoutIfNeeded();
        // Selects b1 before the change; where the selection ends up tells an update from a full
        // reload.
        ASSERT_TRUE(tableView->tapRowAtIndexPath({1, 0}));
        c.change(*manager, first, second);
        EXPECT_EQ(tableView->indexPathForSelectedRow(), c.selection);
        // The manager's lists and the table are read separately, because a change that reached one
        // without the other would leave the table asking for rows that are not there.
        EXPECT_EQ(layout(*manager), c.layout);
        EXPECT_EQ(tableLayout(*tableView), c.layout);
        EXPECT_EQ(tableView->lastUpdates(), c.updates);
    }
}

TEST_F(TableManagerTest, SwipeToDeleteLeavesAnEmptySectionAndTellsTheItemAfterwards) {
    struct Deletable : TextCellItem {
        using TextCellItem::TextCellItem;
        // Opens this row for editing, which the swipe needs: the same gesture on a1, a plain item,
        // is refused below.
        bool canEditInTableView(TableView&) override { return true; }
    };
    auto deletable = std::make_shared<Deletable>("b1");
    std::vector<std::string> heard;
    deletable->itemDidDeleteBlock = [&](TableView& t, const IndexPath& p) {
        // Asks the table from inside the callback. The answer 0 shows that the row has already
        // left when its item is told, while the path is still the one it had.
        heard.push_back("deleted " + p.describe() + " rows left " +
                        std::to_string(t.numberOfRowsInSection(1)));
    };
    second->setCellItems({deletable});
    manager->setSectionItems({first, second});
    tableView->layoutIfNeeded();

    EXPECT_FALSE(tableView->swipeToDeleteRowAtIndexPath({0, 0}));
    EXPECT_TRUE(tableView->swipeToDeleteRowAtIndexPath({1, 0}));
    EXPECT_EQ(heard, std::vector<std::string>{"deleted [1,0] rows left 0"});
    EXPECT_EQ(layout(*manager), "a1 a2 | ");
    EXPECT_EQ(tableLayout(*tableView), "a1 a2 | ");
    EXPECT_EQ(tableView->lastUpdates(),
              std::vector<TableViewUpdate>{
                  rowUpdate(ListUpdateAction::Delete, {1, 0}, Animation::Automatic)});
}

TEST_F(TableManagerTest, GeometryAndScrollingFindTheItemsOrDoNothing) {
    auto other = second->cellItems()[0];
    // The second row follows one row of 44 points, and there is no header above it.
    EXPECT_EQ(manager->frameForCellItemInSectionItem(first->cellItems()[1], first),
              (platform::Rect{0, 44, 375, 44}));
    // An item looked up in a section that does not hold it, or in a section the table does not
    // show, gets the zero rectangle.
    EXPECT_EQ(manager->frameForCellItemInSectionItem(other, first), platform::Rect::zero());
    EXPECT_EQ(manager->frameForCellItemInSectionItem(other, tableSection({"x"})),
              platform::Rect::zero());

    Cells many;
    // Forty rows of 44 points make 1760, enough for the offsets 500 and 880 used below to lie
    // within the content of a table 600 high.
    for (int i = 0; i < 40; ++i)
        many.push_back(row("r" + std::to_string(i)));
    auto empty = tableSection({});
    auto full = std::make_shared<KVBTableViewSectionItem>(many);
    // Scrolling to the top aims at the first row of the first section. Where that section is empty
    // or missing, the offset stays at 500, even if a later section has rows.
    struct Case {
        const char* name;
        Sections sections;
        double expected;
    } cases[] = {
        {"empty first section", {empty, full}, 500},
        {"empty list", {}, 500},
        {"rows first", {full}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->setSectionItems({full});
        tableView->setContentOffset({0, 500});
        manager->setSectionItems(c.sections);
        // Set again after the sections have changed, so that 500 is the starting point whatever
        // the new list did to the offset.
        tableView->setContentOffset({0, 500});
        manager->scrollToTopAnimated(false);
        EXPECT_EQ(tableView->contentOffset().y, c.expected);
    }
    // The loop has left `full` as the only section, so row 20 can be found; with no header above,
    // it starts at 20 * 44 = 880.
    manager->scrollToCellItemInSectionItemAtScrollPositionAnimated(
        many[20], full, platform::TableViewScrollPosition::Top, false);
    EXPECT_EQ(tableView->contentOffset().y, 20 * 44);
}

namespace {

class CountingScrollDelegate : public platform::ScrollViewDelegate {
public:
    void scrollViewDidScroll(platform::ScrollView&) override { ++scrolls; }
    // Refuses, where the manager alone would agree, so the answer shows which of the two was
    // asked.
    bool scrollViewShouldScrollToTop(platform::ScrollView&) override { return false; }
    int scrolls = 0;
};

} // namespace

TEST_F(TableManagerTest, ScrollCallbacksReachTheScrollDelegateWhileItLives) {
    EXPECT_TRUE(manager->scrollViewShouldScrollToTop(*tableView));
    auto scrollDelegate = std::make_shared<CountingScrollDelegate>();
    manager->setScrollDelegate(scrollDelegate);
    tableView->setContentOffset({0, 10});
    EXPECT_EQ(scrollDelegate->scrolls, 1);
    EXPECT_FALSE(tableView->performScrollToTop());
    // The last pointer to the delegate goes here. The manager does not keep it alive, so the next
    // scroll finds nobody to tell and the manager's own answer, true, is back.
    scrollDelegate.reset();
    tableView->setContentOffset({0, 20});
    EXPECT_TRUE(manager->scrollViewShouldScrollToTop(*tableView));
}

TEST_F(TableManagerTest, AManagerLeavesItsTableWhenItGoes) {
    // The table stays behind and must not go on pointing at a manager that is gone.
    manager.reset();
    EXPECT_EQ(tableView->dataSource(), nullptr);
    EXPECT_EQ(tableView->delegate(), nullptr);

    auto orphan = KVBTableViewManager::createWithTableView(tableView);
    tableView.reset();
    // The fixture's pointer is already dropped, so the table is reached through the root view, and
    // leaving that view lets it go.
    screen.root->subviews().front()->removeFromSuperview();
    auto kept = tableSection({"k"});
    orphan->setSectionItems({kept});
    // Without a table the lists still change; there is just nothing to update on screen, and
    // frames come back as zero.
    orphan->insertCellItemsToSectionItemAtIndexesWithRowAnimation({row("l")}, kept, {1},
                                                                  Animation::Fade);
    EXPECT_EQ(layout(*orphan), "k l");
    EXPECT_EQ(orphan->frameForCellItemInSectionItem(kept->cellItems()[0], kept),
              platform::Rect::zero());
}

TEST_F(TableManagerTest, MisuseStopsOnItsAssertionBeforeAnythingChangesDeathTest) {
    // The checked call runs in a child process that dies, so the fixture here keeps its two
    // sections for the next check. Two indexes with one section cannot be paired.
    EXPECT_DEATH(manager->replaceSectionItemsAtIndexesWithSectionItemsRowAnimation(
                     {0, 1}, {tableSection({"x"})}, Animation::Fade),
                 "It's impossible to replace not equals count of section items");
    // Two sections allow an insert at 2 at the latest. Index 3 worked in the earlier case because
    // another section had gone in before it.
    EXPECT_DEATH(manager->insertSectionItemsAtIndexesWithRowAnimation({tableSection({"x"})}, {3},
                                                                      Animation::Fade),
                 "It's impossible to insert item at index that is larger than count of section");
    // A fresh row belongs to no section, and the message names the section that was searched.
    EXPECT_DEATH(
        manager->removeCellItemsFromSectionItemWithRowAnimation({row("x")}, first, Animation::Fade),
        "It's impossible to remove cell items that are not contained in section item "
        "<KVBTableViewSectionItem: ");
    EXPECT_EQ(layout(*manager), "a1 a2 | b1");
}
