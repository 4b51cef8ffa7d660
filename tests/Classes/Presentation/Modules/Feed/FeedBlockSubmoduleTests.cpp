/*
 * Tests the feed submodule that turns a block of news into a table section and passes row events
 * to its host. A module taken from the assembly gets its output, is configured and then builds
 * sections whose rows carry a select block and an action target. Taps and row actions travel from
 * the row through the module to the recording host, which notes them as text. The tests check the
 * section's layout, the object named in each event, what happens when the host is gone, and that
 * sections and modules are independent of each other.
 */
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Assembly/QVFeedNewsSimpleAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimpleModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimplePresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsSimpleBaseTableViewCellItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Container/Container.h"
#include "Platform/UI/TableView.h"
#include "tests/Classes/Presentation/Modules/Feed/FeedFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A host that records every call as "operation:uniqueID".
class RecordingNewsHost final : public feedtest::RowActionsRecorder<QVFeedNewsSimpleModuleOutput> {
public:
    // Keeps the module besides the note, so that a test can tell which of several modules reported
    // the tap.
    void moduleFeedNewsSimpleDidSelectCellWithObject(
        const std::shared_ptr<QVFeedNewsSimpleModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override {
        selectingModule = module;
        note("select", object);
    }

    std::shared_ptr<QVFeedNewsSimpleModuleInput> selectingModule;
};

class FeedBlockSubmoduleTest : public testing::Test {
protected:
    FeedBlockSubmoduleTest()
        : container({platform::AssemblyClass::of<QVFeedNewsSimpleAssembly>()}),
          host(std::make_shared<RecordingNewsHost>()) {}

    // A module as a host makes one: output, configuration, then the section.
    std::shared_ptr<QVFeedNewsSimplePresenter> hostedModule() {
        auto module =
            container.assembly<QVFeedNewsSimpleAssembly>()->presenterFeedNewsSimpleModule();
        module->setModuleOutput(host);
        module->configureModule();
        return module;
    }

    // Null when the item at the index is not a news row, such as a spacer, and at() throws past
    // the end. A spacer takes index 0, so the first news item is at 1.
    static std::shared_ptr<QVFeedNewsSimpleBaseTableViewCellItem>
    rowAt(const KVBTableViewSectionItem& section, size_t index) {
        return std::dynamic_pointer_cast<QVFeedNewsSimpleBaseTableViewCellItem>(
            section.cellItems().at(index));
    }

    platform::Container container;
    // This pointer is what keeps the host alive: a module refers to its output without owning it.
    std::shared_ptr<RecordingNewsHost> host;
};

TEST_F(FeedBlockSubmoduleTest, SectionHoldsSpacersAroundOneRowPerItemInBlockOrder) {
    auto module = hostedModule();
    // A block without items gives a section with no cells at all, not even the two spacers.
    EXPECT_TRUE(module->sectionItemWithBlock(feedtest::newsBlock({}))->cellItems().empty());

    auto section = module->sectionItemWithBlock(feedtest::newsBlock({"n1", "n2", "n3"}));
    // Three rows and two spacers make five cells, with the spacers at 0 and 4.
    ASSERT_EQ(section->cellItems().size(), 5u);
    for (size_t spacer : {0u, 4u}) {
        auto item =
            std::dynamic_pointer_cast<QVFeedSpacerTableViewCellItem>(section->cellItems()[spacer]);
        ASSERT_TRUE(item) << spacer;
        EXPECT_EQ(item->height, 16);
        // A spacer has no select block, so tapping it does nothing that could reach the host.
        EXPECT_FALSE(item->itemDidSelectBlock);
    }
    const char* ids[] = {"n1", "n2", "n3"};
    for (size_t i = 0; i < 3; ++i) {
        // The leading spacer shifts each row by one: item i of the block is at i + 1.
        auto row = rowAt(*section, i + 1);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->feedNews->uniqueID, ids[i]);
        EXPECT_EQ(row->bookmarkObject(), row->feedNews);
        // A row needs both: taps on it go through the block, its actions through the target.
        EXPECT_TRUE(row->itemDidSelectBlock && row->actionTarget);
    }
    EXPECT_FALSE(section->headerTitle);
    EXPECT_FALSE(section->footerTitle);
}

TEST_F(FeedBlockSubmoduleTest, TappingARowDeselectsItAndTellsTheHostWhichModuleAndObject) {
    auto module = hostedModule();
    auto section = module->sectionItemWithBlock(feedtest::newsBlock({"n1", "n2"}));
    auto table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 600});
    auto manager = KVBTableViewManager::createWithTableView(table);
    manager->setSectionItems({section});
    // The table has to load its rows before one of them can be selected.
    table->layoutIfNeeded();

    // Row 2 holds "n2", because row 0 is the spacer and row 1 is "n1".
    const auto second = platform::IndexPath::indexPathForRowInSection(2, 0);
    // Selected first, so that there is a selection to undo. The manager is then told of it as the
    // table's delegate, and the log must hold exactly one "select".
    table->selectRowAtIndexPathAnimatedScrollPosition(second, false,
                                                      platform::TableViewScrollPosition::None);
    manager->tableViewDidSelectRowAtIndexPath(*table, second);

    EXPECT_TRUE(table->indexPathsForSelectedRows().empty());
    EXPECT_EQ(host->calls, std::vector<std::string>{"select:n2"});
    EXPECT_EQ(host->selectingModule, module);
}

TEST_F(FeedBlockSubmoduleTest, EachRowActionReachesTheHostAsItsOwnOperationWithTheRowsObject) {
    auto module = hostedModule();
    auto section = module->sectionItemWithBlock(feedtest::newsBlock({"n1", "n2"}));
    using Action = QVActionableTableViewCellItemAction;
    // Pairs each action with the one note it must leave. "n2" is used, so a target that reported
    // the section's first object would fail.
    const struct {
        Action action;
        const char* expected;
    } cases[] = {
        {Action::Bookmark, "bookmark:n2"},   {Action::Chat, "chat:n2"},
        {Action::Share, "share:n2"},         {Action::SwipeRight, "swipeRight:n2"},
        {Action::SwipeLeft, "swipeLeft:n2"}, {Action::Report, "report:n2"},
        {Action::Downvote, "downvote:n2"},   {Action::More, "more:n2"},
    };
    auto row = rowAt(*section, 2);
    for (const auto& c : cases) {
        // The log is cleared for each action and compared as a whole, so an extra or repeated call
        // fails as well as a missing one.
        host->calls.clear();
        row->triggerAction(c.action);
        EXPECT_EQ(host->calls, std::vector<std::string>{c.expected});
    }

    // The rows of a section share one target, which tells each row's object apart.
    auto first = rowAt(*section, 1);
    // With the target shared, the object has to come from the row that fires, and the two shares
    // below must name n1 and then n2.
    EXPECT_EQ(first->actionTarget, row->actionTarget);
    host->calls.clear();
    first->triggerAction(QVActionableTableViewCellItemAction::Share);
    row->triggerAction(QVActionableTableViewCellItemAction::Share);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"share:n1", "share:n2"}));

    // The object the row holds when the button is tapped is the one reported.
    row->feedNews = feedtest::newsItem("replacement");
    host->calls.clear();
    row->triggerAction(QVActionableTableViewCellItemAction::Report);
    EXPECT_EQ(host->calls, std::vector<std::string>{"report:replacement"});
}

TEST_F(FeedBlockSubmoduleTest, RowEventsAreDroppedOnceTheHostIsGone) {
    auto module = hostedModule();
    auto section = module->sectionItemWithBlock(feedtest::newsBlock({"n1"}));
    auto row = rowAt(*section, 1);
    row->triggerAction(QVActionableTableViewCellItemAction::Share);
    ASSERT_EQ(host->calls, std::vector<std::string>{"share:n1"}) << "the row reaches its host";
    // A second pointer to the log, which can still be read after the host is destroyed.
    const auto journal = host->journal;
    journal->clear();
    std::weak_ptr<RecordingNewsHost> formerHost = host;
    host.reset();
    // Shows that neither the module, the section nor the row keeps the host alive; otherwise the
    // events below would still have a receiver.
    EXPECT_TRUE(formerHost.expired());
    EXPECT_EQ(module->moduleOutput(), nullptr);
    row->triggerAction(QVActionableTableViewCellItemAction::Share);
    row->triggerAction(QVActionableTableViewCellItemAction::Report);
    // Taps take another way than actions, so the select block is called directly too, with a bare
    // table, and must cope with a host that is gone.
    row->itemDidSelectBlock(*std::make_shared<platform::TableView>(),
                            platform::IndexPath::indexPathForRowInSection(1, 0));
    // The message is built just on failure, so front() is not called on an empty log.
    EXPECT_TRUE(journal->empty()) << journal->front();
}

TEST_F(FeedBlockSubmoduleTest, TheSameBlockTwiceGivesTwoIndependentWiredSections) {
    auto module = hostedModule();
    auto block = feedtest::newsBlock({"n1"});
    auto first = module->sectionItemWithBlock(block);
    auto second = module->sectionItemWithBlock(block);
    // Neither the section nor its row is reused for the same block, yet both report to the one
    // host, each with its own action.
    EXPECT_NE(first, second);
    EXPECT_NE(first->cellItems()[1], second->cellItems()[1]);
    rowAt(*first, 1)->triggerAction(QVActionableTableViewCellItemAction::Bookmark);
    rowAt(*second, 1)->triggerAction(QVActionableTableViewCellItemAction::Downvote);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"bookmark:n1", "downvote:n1"}));
}

TEST_F(FeedBlockSubmoduleTest, EveryPresenterRequestBuildsANewModuleWiredToItself) {
    auto assembly = container.assembly<QVFeedNewsSimpleAssembly>();
    auto first = assembly->presenterFeedNewsSimpleModule();
    auto second = assembly->presenterFeedNewsSimpleModule();
    // Presenter, view and factory all differ between two requests, so no state is shared through
    // them.
    EXPECT_NE(first, second);
    EXPECT_NE(first->view, second->view);
    EXPECT_NE(first->sectionItemsFactory, second->sectionItemsFactory);
    // The second module is left without an output on purpose: it must still have none after the
    // first has been wired and used.
    first->setModuleOutput(host);
    first->configureModule();
    auto section = first->sectionItemWithBlock(feedtest::newsBlock({"n1"}));
    rowAt(*section, 1)->triggerAction(QVActionableTableViewCellItemAction::Chat);
    EXPECT_EQ(host->calls, std::vector<std::string>{"chat:n1"});
    EXPECT_EQ(second->moduleOutput(), nullptr);
}

} // namespace
