/*
 * Checks that a manager's lists of section and cell items stay in step with the collection view
 * they feed. Small test items supply sizes, cells and headers; the fixture hands two sections to
 * the manager and lays the view out. A change updates the manager's lists and the view at once,
 * while the completion waits in the main queue, so tests compare the lists first and drain the
 * queue before looking at completions. Item changes arrive as batch updates, and a changed number
 * of sections is checked through the view's counts.
 */
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionReusableViewItem.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewCellItem.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Kit/KVBCollectionViewManager/KVBCollectionViewManager.h"
#include "Kit/KVBExtensions/KVBAbstractMethodException.h"
#include "Platform/UI/CollectionElementKind.h"
#include "Platform/UI/CollectionReusableView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/CollectionViewFlowLayout.h"
#include "tests/Kit/KitFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::CollectionView;
using platform::IndexPath;
using platform::ListUpdateAction;
using platform::ListUpdateItem;
using platform::Rect;
using platform::Size;

namespace {

// A 100 x 50 tile registered under "Tile".
class TileItem : public KVBCollectionViewCellItem {
public:
    // The name is the tile's identity in these tests: it becomes the cell's accessibility
    // identifier and the word printed for the item in the list text.
    explicit TileItem(std::string tileName) : name(std::move(tileName)) {}
    Size sizeForCollectionViewLayoutIndexPath(CollectionView&, platform::CollectionViewLayout&,
                                              const IndexPath&) override {
        return {100, 50};
    }
    std::shared_ptr<platform::CollectionViewCell>
    cellForCollectionViewIndexPath(CollectionView& view, const IndexPath& indexPath) override {
        // The identifier must match the one used at registration, since a collection view hands
        // out cells only for identifiers it knows.
        return view.dequeueReusableCellWithReuseIdentifierForIndexPath("Tile", indexPath);
    }
    void registerCellForCollectionView(CollectionView& view) override {
        view.registerClassForCellWithReuseIdentifier<platform::CollectionViewCell>("Tile");
    }
    void configureCellAtIndexPath(const std::shared_ptr<platform::CollectionViewCell>& cell,
                                  const IndexPath&) override {
        // Cells are reused, so the name is written each time a cell is configured and replaces the
        // one left by an earlier item.
        cell->setAccessibilityIdentifier(name);
    }
    std::string name;
};

// A header 30 points high.
class HeaderItem : public KVBCollectionReusableViewItem {
public:
    Size sizeForCollectionViewLayoutSectionKind(CollectionView&, platform::CollectionViewLayout&,
                                                int64_t, const std::string&) override {
        // The width equals that of the fixture's collection view, 375.
        return {375, 30};
    }
    std::shared_ptr<platform::CollectionReusableView>
    reusableViewForCollectionViewKindIndexPath(CollectionView& view, const std::string& kind,
                                               const IndexPath& indexPath) override {
        // The kind is passed through as given, so the same item could serve another kind, provided
        // it was registered for that kind too.
        return view.dequeueReusableSupplementaryViewOfKindWithReuseIdentifierForIndexPath(
            kind, "Header", indexPath);
    }
    void registerReusableViewForCollectionViewKind(CollectionView& view,
                                                   const std::string& kind) override {
        view.registerClassForSupplementaryViewOfKindWithReuseIdentifier<
            platform::CollectionReusableView>(kind, "Header");
    }
};

// Builds a section with one tile for each name, in order. An empty list gives a section without
// items, which the scrolling test uses.
std::shared_ptr<KVBCollectionViewSectionItem> section(const std::vector<std::string>& names) {
    KVBCollectionViewSectionItem::CellItems items;
    for (const auto& name : names)
        items.push_back(std::make_shared<TileItem>(name));
    return std::make_shared<KVBCollectionViewSectionItem>(items);
}

// Writes the manager's lists as one line, with sections parted by a bar: {a1, a2} and {b1} become
// "a1 a2 | b1". Each item is cast without a check, so the sections must hold tiles and nothing
// else.
std::string names(const KVBCollectionViewManager& manager) {
    std::string text;
    for (const auto& sectionItem : manager.sectionItems()) {
        // The bar depends on text already being there, so an empty first section leaves no trace
        // in the result.
        if (!text.empty()) text += " |";
        for (const auto& item : sectionItem->cellItems())
            text += " " + std::static_pointer_cast<TileItem>(item)->name;
    }
    // Every word is added with a space before it; the cut removes the first one, and an empty text
    // has none to cut.
    return text.empty() ? text : text.substr(1);
}

class CollectionManagerTest : public testing::Test {
protected:
    // The members are already built when this body runs. The layout pass makes the view ask for
    // its sections and cells, so a test starts from a filled view.
    CollectionManagerTest() {
        screen.root->addSubview(collectionView);
        manager->setSectionItems({first, second});
        collectionView->layoutIfNeeded();
    }
    // Queued completions hold a pointer to this fixture. Draining here runs them while the members
    // still exist; later they would write to a destroyed list.
    ~CollectionManagerTest() override { kittest::drainMainQueue(); }

    // Makes a completion that records its name and the flag it got, such as "insert finished". It
    // captures the fixture, so it must not run after the fixture is gone.
    std::function<void(bool)> note(const std::string& name) {
        return [this, name](bool finished) {
            completions.push_back(name + (finished ? " finished" : " unfinished"));
        };
    }

    kittest::ScreenWindow screen;
    // Has to stay declared before the manager, whose initialiser reads it: members are built in
    // the order of declaration.
    std::shared_ptr<CollectionView> collectionView = std::make_shared<CollectionView>(
        Rect{0, 0, 375, 600}, std::make_shared<platform::CollectionViewFlowLayout>());
    std::shared_ptr<KVBCollectionViewManager> manager =
        KVBCollectionViewManager::createWithCollectionView(collectionView);
    std::shared_ptr<KVBCollectionViewSectionItem> first = section({"a1", "a2", "a3"});
    std::shared_ptr<KVBCollectionViewSectionItem> second = section({"b1"});
    std::vector<std::string> completions;
};

} // namespace

TEST(KVBCollectionViewItems, AnItemWithoutBlocksMayBeChosenAndAnIncompleteOneRaises) {
    CollectionView view({0, 0, 100, 100}, std::make_shared<platform::CollectionViewFlowLayout>());
    KVBCollectionViewCellItem item;
    // With no block set, the answer to both questions is yes, and the report of a selection below
    // has nothing to call and must simply return.
    EXPECT_TRUE(item.itemShouldSelectInCollectionViewAtIndexPath(view, {0, 0}));
    EXPECT_TRUE(item.itemShouldHighlightInCollectionViewAtIndexPath(view, {0, 0}));
    item.itemDidSelectInCollectionViewAtIndexPath(view, {0, 0});
    // Once a block is set it decides alone: item 0 is refused and item 1 allowed.
    item.itemShouldSelectBlock = [](CollectionView&, const IndexPath& p) { return p.item() > 0; };
    EXPECT_FALSE(item.itemShouldSelectInCollectionViewAtIndexPath(view, {0, 0}));
    EXPECT_TRUE(item.itemShouldSelectInCollectionViewAtIndexPath(view, {0, 1}));
    // Caught by hand instead of with a macro because the exception's name is checked too; the
    // failure line is reached only if nothing was thrown.
    try {
        item.registerCellForCollectionView(view);
        ADD_FAILURE() << "no exception";
    } catch (const KVBAbstractMethodException& exception) {
        EXPECT_EQ(exception.name(), "KVBCollectionViewCellItem exception");
    }
    KVBCollectionReusableViewItem header;
    EXPECT_THROW(header.registerReusableViewForCollectionViewKind(view, "kind"),
                 KVBAbstractMethodException);
}

TEST_F(CollectionManagerTest, ItemsAnswerEveryQuestionOfTheCollectionAndItsLayout) {
    EXPECT_EQ(collectionView->numberOfSections(), 2);
    EXPECT_EQ(collectionView->numberOfItemsInSection(0), 3);
    first->insets = {10, 5, 0, 0};
    first->minimumInteritemSpacing = 20;
    // The insets and spacing were changed on the section itself, so the sections are set again and
    // laid out before the new frames are read.
    manager->setSectionItems({first, second});
    collectionView->layoutIfNeeded();
    // The second tile starts after the left inset, one tile and one gap: 5 + 100 + 20 = 125. The
    // top inset puts it at 10.
    EXPECT_EQ(manager->frameForCellItemInSectionItem(first->cellItems()[1], first),
              (Rect{125, 10, 100, 50}));
    // An item looked up in a section that doesn't hold it gives the zero rectangle, not the frame
    // it has elsewhere.
    EXPECT_EQ(manager->frameForCellItemInSectionItem(second->cellItems()[0], first), Rect::zero());
    EXPECT_EQ(collectionView->cellForItemAtIndexPath({0, 2})->accessibilityIdentifier(), "a3");
    // Without reusable view items a section has no header.
    EXPECT_EQ(manager->collectionViewLayoutReferenceSizeForHeaderInSection(
                  *collectionView, *collectionView->collectionViewLayout(), 0),
              Size::zero());
    first->setReusableViewItems(
        {{platform::CollectionElementKindSectionHeader, std::make_shared<HeaderItem>()}});
    manager->setSectionItems({first, second});
    collectionView->layoutIfNeeded();
    EXPECT_NE(collectionView->supplementaryViewForElementKindAtIndexPath(
                  platform::CollectionElementKindSectionHeader, {0, 0}),
              nullptr);

    std::vector<std::string> selected;
    auto b1 = std::static_pointer_cast<TileItem>(second->cellItems()[0]);
    // The block takes local variables by reference, which is fine while the tap below runs it
    // within this test.
    b1->itemDidSelectBlock = [&](CollectionView&, const IndexPath& p) {
        selected.push_back(p.describe());
    };
    EXPECT_TRUE(collectionView->tapItemAtIndexPath({1, 0}));
    EXPECT_EQ(selected, std::vector<std::string>{"[1,0]"});
}

TEST_F(CollectionManagerTest, ItemChangesRunAsOneBatchEachWithTheirCompletion) {
    // The new tile goes to index 1, between a1 and a2, and the view records one insertion with no
    // old path and [0,1] as the new one.
    manager->insertCellItemsToSectionItemAtIndexesCompletion({std::make_shared<TileItem>("x")},
                                                             first, {1}, note("insert"));
    EXPECT_EQ(names(*manager), "a1 x a2 a3 | b1");
    EXPECT_EQ(
        collectionView->lastUpdates(),
        (std::vector<ListUpdateItem>{{ListUpdateAction::Insert, std::nullopt, IndexPath{0, 1}}}));

    // At this moment the section reads a1 x a2 a3, so the call names a3 and then a1. Giving the
    // later one first shows that the order of the list doesn't matter: x and a2 remain.
    manager->removeCellItemsFromSectionItemCompletion(
        {first->cellItems()[3], first->cellItems()[0]}, first, note("remove"));
    EXPECT_EQ(names(*manager), "x a2 | b1");
    EXPECT_EQ(collectionView->lastUpdates().size(), 2u);
    EXPECT_EQ(collectionView->numberOfItemsInSection(0), 2);

    // Only the second section changes; the first must come out as the removal left it.
    manager->replaceCellItemsAtIndexesWithCellItemsInSectionItemCompletion(
        {0}, {std::make_shared<TileItem>("y")}, second, note("replace"));
    EXPECT_EQ(names(*manager), "x a2 | y");
    // The lists have already changed three times, yet no completion has run. They come with the
    // main queue, in the order of the calls.
    EXPECT_TRUE(completions.empty());
    kittest::drainMainQueue();
    EXPECT_EQ(completions,
              (std::vector<std::string>{"insert finished", "remove finished", "replace finished"}));
}

TEST_F(CollectionManagerTest, ChangingTheNumberOfSectionsReloadsEverythingAndStillCompletes) {
    // An item is selected while the sections move beneath it: [1,0] is b1 now, but names a1 once a
    // section is put in front.
    collectionView->selectItemAtIndexPathAnimatedScrollPosition(IndexPath{1, 0}, false, 0);
    manager->insertSectionItemsAtIndexesCompletion({section({"n1"})}, {0}, note("insert"));
    EXPECT_EQ(names(*manager), "n1 | a1 a2 a3 | b1");
    EXPECT_EQ(collectionView->numberOfSections(), 3);
    EXPECT_EQ(collectionView->numberOfItemsInSection(0), 1);

    // Counts go from three sections to two here and to one with the next call, so each of these
    // calls changes the number of sections.
    manager->removeSectionItemsCompletion({first}, note("remove"));
    EXPECT_EQ(names(*manager), "n1 | b1");
    EXPECT_EQ(collectionView->numberOfSections(), 2);

    manager->setSectionItemsCompletion({second}, note("set fewer"));
    EXPECT_EQ(collectionView->numberOfSections(), 1);
    manager->replaceSectionItemsAtIndexesWithSectionItemsCompletion({0}, {section({"r"})},
                                                                    note("replace"));
    // Replacing one section by one keeps the count, so it shows up as a single reload. The item
    // index is the not-found value because the path means the whole section.
    const ListUpdateItem reload{ListUpdateAction::Reload, IndexPath{0, IndexPath::kNotFound},
                                std::nullopt};
    EXPECT_EQ(collectionView->lastUpdates(), std::vector<ListUpdateItem>{reload});
    manager->setSectionItemsCompletion({section({"s"})}, note("set same count"));
    EXPECT_EQ(collectionView->numberOfItemsInSection(0), 1);
    kittest::drainMainQueue();
    EXPECT_EQ(completions,
              (std::vector<std::string>{"insert finished", "remove finished", "set fewer finished",
                                        "replace finished", "set same count finished"}));

    // No sections and an empty completion: the view must end up without sections, and there is
    // nothing to report.
    manager->setSectionItemsCompletion({}, {});
    EXPECT_EQ(collectionView->numberOfSections(), 0);
}

TEST_F(CollectionManagerTest, ScrollingFindsItsItemOrDoesNothing) {
    // At most three tiles of 100 fit into 375 points, so 60 tiles need at least 20 rows of 50.
    // That is 1000 points in a view 600 high, enough to scroll to 300.
    KVBCollectionViewSectionItem::CellItems many;
    for (int i = 0; i < 60; ++i)
        many.push_back(std::make_shared<TileItem>("t" + std::to_string(i)));
    auto tall = std::make_shared<KVBCollectionViewSectionItem>(many);
    manager->setSectionItems({section({}), tall});
    collectionView->layoutIfNeeded();
    collectionView->setContentOffset({0, 300});
    // The first section is empty and so has no first item to scroll to; the offset must stay at
    // 300 although the next section has items.
    manager->scrollToTopAnimated(false);
    EXPECT_EQ(collectionView->contentOffset().y, 300);
    // The section named here was never given to the manager in this test's lists, so the request
    // finds nothing and moves nothing.
    manager->scrollToCellItemInSectionItemAtScrollPositionAnimated(
        many[0], first, platform::CollectionViewScrollPositionTop, false);
    EXPECT_EQ(collectionView->contentOffset().y, 300);
    // With the tall section first there is an item at the top, and the same call now goes to 0.
    manager->setSectionItems({tall});
    manager->scrollToTopAnimated(false);
    EXPECT_EQ(collectionView->contentOffset().y, 0);
}

TEST_F(CollectionManagerTest, WithoutItsCollectionTheListsChangeAndCompletionsHearSo) {
    // The collection view is a temporary that only this call receives. It is gone once the
    // statement ends, because the manager doesn't keep it alive.
    auto orphan =
        KVBCollectionViewManager::createWithCollectionView(std::make_shared<CollectionView>(
            Rect{0, 0, 10, 10}, std::make_shared<platform::CollectionViewFlowLayout>()));
    auto kept = section({"k"});
    orphan->setSectionItems({kept});
    orphan->insertCellItemsToSectionItemAtIndexesCompletion({std::make_shared<TileItem>("l")}, kept,
                                                            {1}, note("orphan"));
    // The list changes even with no view to update; the completion still comes, but with false.
    EXPECT_EQ(names(*orphan), "k l");
    kittest::drainMainQueue();
    EXPECT_EQ(completions, std::vector<std::string>{"orphan unfinished"});
}
