/*
 * Checks how one module turns jobs and searches into a table section and what that section does
 * when it is tapped. Small factories build numbered objects and blocks, and the fixture joins the
 * module to a host that records what reaches it. Actions start at a row item or at the table
 * manager, pass through the module and end as strings such as "select:s1", which the tests compare
 * in order. Opening a collapsed section needs both sides: the module hands over the hidden rows,
 * and the host writes them into the section.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockJobs.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSearchesAndHires.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"
#include "Classes/Presentation/CommonCellItems/QVFeedBlockPlateTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSeparatorTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVTagCloudTitleTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVTagCloudTitleTableViewCell.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Assembly/QVJobsSearchAndHiresAssembly.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVJobsSearchAndHiresBaseSectionItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresModuleOutput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresPresenter.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVFeedShowMoreTableViewCell.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVFeedShowMoreTableViewCellItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresJobTableViewCellItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresPlateTableViewCellItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresSNHTableViewCellItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresTableViewCell.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchesAndHiresPlateTableViewCellItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Container/Container.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "tests/Classes/Presentation/Modules/Feed/FeedFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using CellItems = KVBTableViewSectionItem::CellItems;

// Numbers the ids from 1, so ("j", 2, "JOB") gives j1 and j2, and a count of 0 gives an empty
// list. Only the exact type "SNH" picks the search-and-hire class; any other string makes a job.
std::vector<std::shared_ptr<QVFeedObject>> jobsObjects(const std::string& prefix, size_t count,
                                                       const std::string& type) {
    std::vector<std::shared_ptr<QVFeedObject>> objects;
    for (size_t i = 1; i <= count; ++i) {
        std::shared_ptr<QVFeedObject> object;
        if (type == "SNH")
            object = std::make_shared<QVFeedSearchAndHire>();
        else
            object = std::make_shared<QVFeedJob>();
        object->uniqueID = prefix + std::to_string(i);
        object->type = type;
        object->title = "Title " + *object->uniqueID;
        // The two texts start with different words so that a test can tell which field a row took
        // its second line from.
        object->additionalInfo = "Place " + *object->uniqueID;
        object->objectDescription = "About " + *object->uniqueID;
        objects.push_back(object);
    }
    return objects;
}

// Each call makes a new block, yet equal counts repeat the same ids. The rebuild test relies on
// this to tell the identity of a block from the ids inside it.
std::shared_ptr<QVFeedBlock> jobsBlock(size_t count) {
    auto block = std::make_shared<QVFeedBlockJobs>();
    block->type = "JOB";
    block->setFeedObjects(jobsObjects("j", count, "JOB"));
    return block;
}

// The "s" prefix keeps these ids apart from job ids when a test mixes both kinds in one block.
std::shared_ptr<QVFeedBlock> searchesBlock(size_t count) {
    auto block = std::make_shared<QVFeedBlockSearchesAndHires>();
    block->type = "SNH";
    block->setFeedObjects(jobsObjects("s", count, "SNH"));
    return block;
}

// The ids of the section's job rows, in order.
std::string rowIDs(const CellItems& items) {
    std::string text;
    // Spacers, headings and the show-more row fail the cast and are skipped, so the result gives
    // the order of the job rows but not their positions in the section.
    for (const auto& item : items)
        if (auto row = std::dynamic_pointer_cast<QVJobsSearchAndHiresBaseTableViewCellItem>(item)) {
            if (!text.empty()) text += ",";
            text += row->object->uniqueID.value_or("?");
        }
    return text;
}

// A host that records the row actions and the tapped rows; on show-more it puts the hidden rows
// in place of the show-more row, unless told to refuse.
class RecordingJobsHost final
    : public feedtest::RowActionsRecorder<QVJobsSearchAndHiresModuleOutput> {
public:
    void moduleJobsSearchAndHiresDidSelectCellWithObject(
        const std::shared_ptr<QVJobsSearchAndHiresModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override {
        // Kept so that a test can check which module was passed along with the selected object.
        selectingModule = module;
        note("select", object);
    }
    void
    moduleJobsSearchAndHiresDidSelectShowMoreCellWithItemShouldShowCellsWithItemsInSectionWithItem(
        const std::shared_ptr<QVJobsSearchAndHiresModuleInput>&, const CellItem& showMoreItem,
        const std::vector<CellItem>& hiddenItems,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) override {
        // Logged before the refusal is looked at, so a refused tap still leaves its "showMore:1"
        // entry.
        calls.push_back("showMore:" + std::to_string(hiddenItems.size()));
        if (refuseInsert) return;
        // Works on a copy of the rows; the section changes only when setCellItems is called at the
        // end.
        auto rows = sectionItem->cellItems();
        auto at = std::find(rows.begin(), rows.end(), showMoreItem);
        ASSERT_NE(at, rows.end());
        // erase returns the position after the removed row, so the hidden rows land exactly where
        // show-more stood. With j1 to j3 visible that is index 5, ahead of the closing spacer.
        at = rows.erase(at);
        rows.insert(at, hiddenItems.begin(), hiddenItems.end());
        sectionItem->setCellItems(rows);
    }

    // When true, the section is left untouched, which stands for a host that could not insert the
    // rows.
    bool refuseInsert = false;
    std::shared_ptr<QVJobsSearchAndHiresModuleInput> selectingModule;
};

// Each test gets its own container, host and table, so recorded calls start out empty.
class JobsSectionTest : public testing::Test {
protected:
    JobsSectionTest()
        : container({platform::AssemblyClass::of<QVJobsSearchAndHiresAssembly>()}),
          host(std::make_shared<RecordingJobsHost>()) {}

    // Attaches the fixture's host before configuring the module, so whatever the module reports
    // ends up in host->calls.
    std::shared_ptr<QVJobsSearchAndHiresPresenter> hostedModule() {
        auto module =
            container.assembly<QVJobsSearchAndHiresAssembly>()->presenterJobsSearchAndHiresModule();
        module->setModuleOutput(host);
        module->configureModule();
        return module;
    }

    // Returns null when the section has no show-more row, which is how the tests recognise a
    // section that is open or short enough to need none.
    static std::shared_ptr<QVFeedShowMoreTableViewCellItem>
    showMoreRow(const KVBTableViewSectionItem& section) {
        for (const auto& item : section.cellItems())
            if (auto row = std::dynamic_pointer_cast<QVFeedShowMoreTableViewCellItem>(item))
                return row;
        return nullptr;
    }
    // Taps the show-more row through the table, as the member does.
    void tapShowMore(const std::shared_ptr<KVBTableViewSectionItem>& section) {
        auto manager = KVBTableViewManager::createWithTableView(table);
        manager->setSectionItems({section});
        const auto rows = section->cellItems();
        // Without a show-more row the search looks for null, finds nothing, and the assertion
        // below stops the tap.
        const auto at = std::find(rows.begin(), rows.end(), showMoreRow(*section));
        ASSERT_NE(at, rows.end());
        // The row index is the distance from the start: with three visible jobs it is 5, after the
        // spacer, the heading and the jobs. The section is the manager's only one, hence section
        // 0.
        manager->tableViewDidSelectRowAtIndexPath(
            *table, platform::IndexPath::indexPathForRowInSection(at - rows.begin(), 0));
    }

    platform::Container container;
    std::shared_ptr<RecordingJobsHost> host;
    std::shared_ptr<platform::TableView> table =
        std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 600});
};

// Counts of 0 and below show the title alone; from 1 the number goes in front, and from 2 a
// capital S is added straight after the title. A missing title counts as empty text, so 3 gives "3
// S" with the space kept.
TEST(JobsSectionTitleRow, ShowsTheTitleAloneOrCountedWithAPluralS) {
    const struct {
        int64_t count;
        std::optional<std::string> title;
        std::string text;
    } cases[] = {{-1, "POSTED JOBS", "POSTED JOBS"},
                 {0, "Tag", "Tag"},
                 {1, "Tag", "1 Tag"},
                 {2, "Tag", "2 TagS"},
                 {0, std::nullopt, ""},
                 {3, std::nullopt, "3 S"}};
    platform::TableView table({0, 0, 375, 600});
    // One item registers the cell for the table, and the separate items made in the loop then get
    // their cells from that registration.
    QVTagCloudTitleTableViewCellItem registrar;
    registrar.registerCellForTableView(table);
    for (const auto& c : cases) {
        QVTagCloudTitleTableViewCellItem item;
        item.title = c.title;
        item.count = c.count;
        auto cell = item.cellForTableView(table);
        ASSERT_TRUE(std::dynamic_pointer_cast<QVTagCloudTitleTableViewCell>(cell));
        item.configureCell(cell);
        EXPECT_EQ(cell->textLabel()->text(), c.text) << c.count;
        EXPECT_EQ(item.heightForTableView(table), 44);
    }
}

// Rows by kind and count: the heading, the first three rows (every row for posted jobs), the
// hidden rest behind a show-more row, and the closing spacer, separator and spacer.
TEST_F(JobsSectionTest, SectionRowsByKindAndCount) {
    enum Kind { Jobs, Searches, Posted };
    auto module = hostedModule();
    for (Kind kind : {Jobs, Searches, Posted}) {
        // The counts sit around the limit of three: 3 still fits, 4 is the first to hide a row,
        // and 0 leaves a heading with no rows under it.
        for (size_t count : {0u, 1u, 3u, 4u, 5u, 7u}) {
            SCOPED_TRACE(std::to_string(kind) + " x " + std::to_string(count));
            std::shared_ptr<QVJobsSearchAndHiresBaseSectionItem> section;
            // Posted jobs come in as a plain list without a block, and they are never collapsed.
            if (kind == Posted)
                section = std::dynamic_pointer_cast<QVJobsSearchAndHiresBaseSectionItem>(
                    module->sectionItemWithJobCellItemsFromObjects(jobsObjects("p", count, "JOB")));
            else
                section = std::dynamic_pointer_cast<QVJobsSearchAndHiresBaseSectionItem>(
                    module->sectionItemWithBlock(kind == Jobs ? jobsBlock(count)
                                                              : searchesBlock(count)));
            ASSERT_TRUE(section);
            const auto& rows = section->cellItems();
            const size_t visible = kind == Posted ? count : std::min<size_t>(count, 3);
            const size_t hidden = count - visible;
            // Two leading rows and three closing ones frame the rest: five jobs give 2 + 3 + 1 + 3
            // = 9 rows, five posted jobs 2 + 5 + 0 + 3 = 10. Stopping here on a mismatch keeps the
            // indexing below within range.
            ASSERT_EQ(rows.size(), 2 + visible + (hidden ? 1 : 0) + 3);

            // The outer height belongs to the first spacer only; the inner one is shared by both
            // spacers at the end.
            const double outer = kind == Searches ? 8 : 12;
            const double inner = kind == Searches ? 8 : 16;
            // Gives -1 for a row of another kind, so a misplaced row fails the comparison instead
            // of dereferencing null.
            auto spacer = [&](size_t index) {
                auto item = std::dynamic_pointer_cast<QVFeedSpacerTableViewCellItem>(rows[index]);
                return item ? item->height : -1;
            };
            EXPECT_EQ(spacer(0), outer);
            EXPECT_EQ(spacer(rows.size() - 3), inner);
            EXPECT_TRUE(
                std::dynamic_pointer_cast<QVFeedSeparatorTableViewCellItem>(rows[rows.size() - 2]));
            EXPECT_EQ(spacer(rows.size() - 1), inner);
            // The closing spacers are equal in height but must be two objects, because a search by
            // pointer, like the host's, would always stop at the first.
            EXPECT_NE(rows[rows.size() - 3], rows[rows.size() - 1]);

            if (kind == Posted) {
                auto title = std::dynamic_pointer_cast<QVTagCloudTitleTableViewCellItem>(rows[1]);
                ASSERT_TRUE(title);
                EXPECT_EQ(title->text(), "POSTED JOBS");
            } else {
                auto plate = std::dynamic_pointer_cast<QVFeedBlockPlateTableViewCellItem>(rows[1]);
                ASSERT_TRUE(plate);
                const std::string n = std::to_string(count);
                // The singular covers 0 as well as 1, so an empty block reads "0 new job".
                if (kind == Jobs)
                    EXPECT_EQ(plate->title, n + (count > 1 ? " new jobs" : " new job"));
                else
                    EXPECT_EQ(plate->title,
                              n + (count > 1 ? " new searches and hires" : " new search and hire"));
                // The two plate classes have nearly the same name; the one with "Searches" belongs
                // to searches and hires. The double negation turns both pointers into bool, so the
                // branches share a type.
                EXPECT_TRUE(
                    kind == Jobs
                        ? !!std::dynamic_pointer_cast<QVJobsSearchAndHiresPlateTableViewCellItem>(
                              plate)
                        : !!std::dynamic_pointer_cast<QVJobsSearchesAndHiresPlateTableViewCellItem>(
                              plate));
            }
            EXPECT_EQ(section->hiddenCellItems.size(), hidden);
            auto showMore = showMoreRow(*section);
            // Holds in both states: the same row when something is hidden, null on both sides when
            // nothing is.
            EXPECT_EQ(showMore, section->showMoreCellItem);
            if (hidden) {
                ASSERT_TRUE(showMore);
                // The row counts what is hidden, not the total: seven jobs give 4.
                EXPECT_EQ(showMore->count, hidden);
                EXPECT_EQ(rows[2 + visible], showMore);
            }
            for (const auto& row : rows) {
                if (!std::dynamic_pointer_cast<QVJobsSearchAndHiresBaseTableViewCellItem>(row))
                    continue;
                EXPECT_EQ(
                    !!std::dynamic_pointer_cast<QVJobsSearchAndHiresSNHTableViewCellItem>(row),
                    kind == Searches);
            }
        }
    }
    // A block of another kind yields no section, and after it the module has no current section
    // either, despite all those built in the loop.
    EXPECT_FALSE(module->sectionItemWithBlock(feedtest::newsBlock({"n1"})));
    EXPECT_FALSE(module->sectionItem());
}

// The row kind follows each object's own type, not its block's.
TEST_F(JobsSectionTest, RowKindFollowsTheObjectsType) {
    // Starts from an empty jobs block so that the mixed list is its whole content.
    auto block = jobsBlock(0);
    auto objects = jobsObjects("j", 1, "JOB");
    auto announcement = jobsObjects("s", 1, "SNH");
    objects.push_back(announcement.front());
    block->setFeedObjects(objects);
    auto rows = hostedModule()->sectionItemWithBlock(block)->cellItems();
    // Index 2 is the first object's row, after the spacer and the heading.
    EXPECT_TRUE(std::dynamic_pointer_cast<QVJobsSearchAndHiresJobTableViewCellItem>(rows[2]));
    EXPECT_TRUE(std::dynamic_pointer_cast<QVJobsSearchAndHiresSNHTableViewCellItem>(rows[3]));
}

// A job shows its additional info on the second line, a search its description. The actions are
// sent from the second row, so a mix-up of rows would show as j1 instead of s1.
TEST_F(JobsSectionTest, RowsShowTitleAndSecondLineAndReportTheirOwnObject) {
    auto module = hostedModule();
    auto block = jobsBlock(2);
    block->setFeedObjects(std::vector<std::shared_ptr<QVFeedObject>>{
        block->feedObjects()->at(0), searchesBlock(1)->feedObjects()->at(0)});
    auto section = module->sectionItemWithBlock(block);
    auto manager = KVBTableViewManager::createWithTableView(table);
    manager->setSectionItems({section});
    table->layoutIfNeeded();
    const struct {
        int64_t row;
        const char* title;
        const char* second;
    } rows[] = {{2, "Title j1", "Place j1"}, {3, "Title s1", "About s1"}};
    for (const auto& r : rows) {
        auto cell = std::dynamic_pointer_cast<QVJobsSearchAndHiresTableViewCell>(
            table->cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(r.row, 0)));
        ASSERT_TRUE(cell) << r.row;
        EXPECT_EQ(cell->titleLabel->text(), r.title);
        EXPECT_EQ(cell->locationLabel->text(), r.second);
        EXPECT_TRUE(cell->isSeparatorHidden());
    }

    auto row = std::dynamic_pointer_cast<QVJobsSearchAndHiresBaseTableViewCellItem>(
        section->cellItems()[3]);
    row->triggerAction(QVActionableTableViewCellItemAction::Report);
    row->triggerAction(QVActionableTableViewCellItemAction::SwipeRight);
    row->triggerAction(QVActionableTableViewCellItemAction::Downvote);
    const auto at = platform::IndexPath::indexPathForRowInSection(3, 0);
    // The row is selected first because calling the manager's handler directly selects nothing;
    // only then does the check below prove that the handler clears the selection.
    table->selectRowAtIndexPathAnimatedScrollPosition(at, false,
                                                      platform::TableViewScrollPosition::None);
    manager->tableViewDidSelectRowAtIndexPath(*table, at);
    EXPECT_FALSE(table->indexPathForSelectedRow());
    EXPECT_EQ(host->calls,
              (std::vector<std::string>{"report:s1", "swipeRight:s1", "downvote:s1", "select:s1"}));
    EXPECT_EQ(host->selectingModule, module);
}

// Five jobs leave j4 and j5 hidden. After the tap they take indexes 5 and 6, and the show-more row
// is gone.
TEST_F(JobsSectionTest, ShowMoreHandsTheHiddenRowsOverAndWiresThemOnceInserted) {
    auto module = hostedModule();
    auto section = std::dynamic_pointer_cast<QVJobsSearchAndHiresBaseSectionItem>(
        module->sectionItemWithBlock(jobsBlock(5)));
    EXPECT_EQ(rowIDs(section->cellItems()), "j1,j2,j3");
    tapShowMore(section);
    EXPECT_EQ(host->calls, std::vector<std::string>{"showMore:2"});
    EXPECT_EQ(rowIDs(section->cellItems()), "j1,j2,j3,j4,j5");
    EXPECT_FALSE(section->showMoreCellItem);
    EXPECT_TRUE(section->hiddenCellItems.empty());
    // Index 6 is j5, a row that was hidden when the section was built, so its action reaching the
    // host shows that late rows are connected too.
    std::dynamic_pointer_cast<QVJobsSearchAndHiresBaseTableViewCellItem>(section->cellItems()[6])
        ->triggerAction(QVActionableTableViewCellItemAction::Bookmark);
    EXPECT_EQ(host->calls.back(), "bookmark:j5");
}

// A host that inserted nothing leaves the section collapsed with its hidden rows kept, so the
// next tap can still open them.
TEST_F(JobsSectionTest, HiddenRowsStayUntilTheHostHasInsertedThem) {
    auto module = hostedModule();
    auto section = std::dynamic_pointer_cast<QVJobsSearchAndHiresBaseSectionItem>(
        module->sectionItemWithBlock(jobsBlock(4)));
    host->refuseInsert = true;
    tapShowMore(section);
    EXPECT_EQ(section->hiddenCellItems.size(), 1u);
    EXPECT_TRUE(section->showMoreCellItem);
    host->refuseInsert = false;
    // The second tap needs the show-more row still in the section; without it the helper's
    // assertion would fail.
    tapShowMore(section);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"showMore:1", "showMore:1"}));
    EXPECT_EQ(rowIDs(section->cellItems()), "j1,j2,j3,j4");
}

// Built again from its block (after a downvote), an opened section stays open; another block
// starts collapsed.
TEST_F(JobsSectionTest, AnOpenedSectionStaysOpenWhenRebuiltFromItsBlock) {
    auto module = hostedModule();
    auto block = jobsBlock(5);
    auto section = module->sectionItemWithBlock(block);
    tapShowMore(section);
    auto objects = *block->feedObjects();
    // Drops j2, as a downvote would. The four jobs left still exceed the limit of three, so a
    // section that forgot it was open would hide j5 again.
    objects.erase(objects.begin() + 1);
    block->setFeedObjects(objects);
    auto rebuilt = module->sectionItemWithBlock(block);
    EXPECT_EQ(rowIDs(rebuilt->cellItems()), "j1,j3,j4,j5");
    EXPECT_FALSE(showMoreRow(*rebuilt));
    EXPECT_EQ(module->sectionItem(), rebuilt);

    // The new block holds the same ids as the first one did, which shows that the open state
    // follows the block and not its objects.
    auto other = module->sectionItemWithBlock(jobsBlock(5));
    EXPECT_EQ(rowIDs(other->cellItems()), "j1,j2,j3");
    EXPECT_TRUE(showMoreRow(*other));
}

TEST_F(JobsSectionTest, ShowMoreRowSaysHowManyAndEventsAfterTheHostIsGoneAreDropped) {
    auto module = hostedModule();
    auto section = module->sectionItemWithBlock(jobsBlock(7));
    auto manager = KVBTableViewManager::createWithTableView(table);
    manager->setSectionItems({section});
    table->layoutIfNeeded();
    // Index 5 comes after the spacer, the heading and three jobs; the label counts the remaining 7
    // - 3 = 4.
    auto cell = std::dynamic_pointer_cast<QVFeedShowMoreTableViewCell>(
        table->cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(5, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->loadMoreLabel->text(), "SHOW 4 MORE");

    // Held separately so that it can still be read once the host is destroyed.
    auto journal = host->journal;
    // Drops the fixture's reference to the host. The module must not keep the host alive, or the
    // events below would still be recorded.
    host.reset();
    tapShowMore(section);
    std::dynamic_pointer_cast<QVJobsSearchAndHiresBaseTableViewCellItem>(section->cellItems()[2])
        ->triggerAction(QVActionableTableViewCellItemAction::Share);
    EXPECT_TRUE(journal->empty());
}

} // namespace
