/*
 * Drives the tag cloud, documents, info and people modules through a table on a host screen and
 * checks their rows, heights and tap reports. The fixture gets each presenter from a container of
 * assemblies and makes the host its output. The presenter turns model objects into a section item,
 * the host gives that section to its table manager, and synthesized touches come back as strings
 * in the host's event list. Output and configuration are set before a section is built, and a
 * section has to be shown before its cells or row rectangles are looked up.
 */
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicateDocument.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/Presentation/CommonCellItems/QVFeedBlockPlateTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVTagCloudTitleTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/Documents/Assembly/QVDocumentsAssembly.h"
#include "Classes/Presentation/Modules/Documents/Presenter/QVDocumentsModuleOutput.h"
#include "Classes/Presentation/Modules/Documents/Presenter/QVDocumentsPresenter.h"
#include "Classes/Presentation/Modules/Info/Assembly/QVInfoAssembly.h"
#include "Classes/Presentation/Modules/Info/Presenter/QVInfoModuleOutput.h"
#include "Classes/Presentation/Modules/Info/Presenter/QVInfoPresenter.h"
#include "Classes/Presentation/Modules/Info/View/Cells/QVInfoTableViewCell.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleOutput.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeoplePresenter.h"
#include "Classes/Presentation/Modules/People/Submodule/Assembly/QVPeopleSubmoduleAssembly.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleArrowHeaderTableViewCell.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleArrowHeaderTableViewCellItem.h"
#include "Classes/Presentation/Modules/People/View/QVPeopleViewInput.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudModuleOutput.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudPresenter.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Assembly/QVTagCloudSubmoduleAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/Cells/QVTagCloudSubmoduleBaseCollectionViewCell.h"
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudCollectionTableViewCell.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Container/Container.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewLayout.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using presentationtest::drainMainQueue;

// A screen that hosts section modules the way the firm, profile and syndicate pages do: it
// keeps the modules, puts their sections into its table and records what they report.
class SectionHostViewController final : public platform::ViewController,
                                        public QVTagCloudModuleOutput,
                                        public QVDocumentsModuleOutput,
                                        public QVInfoModuleOutput,
                                        public QVPeopleModuleOutput {
public:
    // The manager is created on the table, so the table comes first. Both pointers are null until
    // the view loads, and show() uses the manager before it touches view(), so the view must
    // already be loaded by then.
    void viewDidLoad() override {
        tableView = std::make_shared<platform::TableView>(view()->bounds());
        view()->addSubview(tableView);
        manager = KVBTableViewManager::createWithTableView(tableView);
    }
    // Layout runs right after the sections are set, and the main queue is drained last, so work
    // queued by either step is done before a test measures rows or taps them.
    void show(KVBTableViewManager::SectionItems sections) {
        manager->setSectionItems(std::move(sections));
        view()->layoutIfNeeded();
        drainMainQueue();
    }

    // The host, not the module, writes the selected flag on the tag. A missing name is recorded as
    // an empty string after the verb.
    void moduleTagCloudDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>&,
        const std::shared_ptr<QVTagCloudItem>& tag) override {
        tag->setIsSelected(true);
        events.push_back("select " + tag->getName().value_or(""));
    }
    // Clears the flag that the select callback sets. The isSelected() checks at the end of the
    // selectable chips test read what is written here.
    void moduleTagCloudDidDeselectCollectionViewCellWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>&,
        const std::shared_ptr<QVTagCloudItem>& tag) override {
        tag->setIsSelected(false);
        events.push_back("deselect " + tag->getName().value_or(""));
    }
    // Records whether an object came with the request, so the plain text "show more" also tells
    // that it was null. The empty update pair makes the table ask for row heights again, which
    // lets an opened row grow without new sections being set.
    void moduleTagCloudDidRequestShowMoreWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>&,
        const std::shared_ptr<QVBaseObject>& object) override {
        events.push_back(object ? "show more with an object" : "show more");
        tableView->beginUpdates();
        tableView->endUpdates();
    }
    // The suffix is added when the table still has a selected row at the moment of the report. A
    // test that expects the bare "document <title>" text therefore also checks that the row was
    // deselected before the module reported, not after.
    void
    moduleDocumentsDidSelectCellWithObject(const std::shared_ptr<QVDocumentsModuleInput>& module,
                                           const std::shared_ptr<QVDocument>& document) override {
        reportingModule = module;
        events.push_back("document " + document->getTitle().value_or("") +
                         (tableView->indexPathForSelectedRow() ? " (selected)" : ""));
    }
    // Uses the same suffix as the document callback, so the order of deselecting and reporting can
    // be read from the event text.
    void moduleInfoDidSelectCellWithObject(const std::shared_ptr<QVInfoModuleInput>& module,
                                           const std::shared_ptr<QVInfo>& pair) override {
        reportingModule = module;
        events.push_back("info " + pair->nameString.value_or("") +
                         (tableView->indexPathForSelectedRow() ? " (selected)" : ""));
    }
    // The body is empty because no test here looks at a profile selection; the people test follows
    // the arrow button alone.
    void modulePeopleDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVPeopleModuleInput>&,
        const std::shared_ptr<QVPeopleModuleProfile>&) override {}
    void modulePeopleDidRequestShowMore(const std::shared_ptr<QVPeopleModuleInput>&) override {}
    void modulePeopleDidSelectArrowButton(const std::shared_ptr<QVPeopleModuleInput>&) override {
        events.push_back("arrow");
    }

    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<KVBTableViewManager> manager;
    // Reports in order of arrival. Nothing clears the list, so a test compares the whole history
    // since its start, and an unexpected earlier report makes the comparison fail.
    std::vector<std::string> events;
    // Held as the common base type, so that a documents presenter and an info presenter can both
    // be stored here and compared with the pointer the test holds.
    std::shared_ptr<platform::ModuleInput> reportingModule;
};

// Names count from 1 while items count from 0: with the stem "Credit", the chip at item 1 is
// "Credit 2".
std::vector<std::shared_ptr<QVTagCloudItem>> someTags(size_t count, const std::string& stem) {
    std::vector<std::shared_ptr<QVTagCloudItem>> tags;
    for (size_t i = 1; i <= count; ++i) {
        auto tag = std::make_shared<QVTag>();
        tag->name = stem + " " + std::to_string(i);
        tags.push_back(tag);
    }
    return tags;
}

// Takes a point in window coordinates. The main queue is drained before returning, so callbacks
// that the tap posted there have run by the time the caller reads the events. The result is the
// synthesizer's own answer to the tap.
bool tapAt(platform::Point point) {
    platform::TouchSynthesizer finger;
    const bool tapped = finger.tapAtPoint(point);
    drainMainQueue();
    return tapped;
}

// Members are built in declaration order, and the window is constructed from the host, so the host
// has to stay declared before it. Destruction runs the other way, with the window going first.
class SectionModulesHostTest : public testing::Test {
protected:
    // The tag cloud and people modules are registered together with their submodule and cell item
    // assemblies, while documents and info are registered with one assembly apiece.
    SectionModulesHostTest()
        : container({platform::AssemblyClass::of<QVTagCloudAssembly>(),
                     platform::AssemblyClass::of<QVTagCloudSubmoduleAssembly>(),
                     platform::AssemblyClass::of<QVTagCloudBaseTableViewCellItemAssembly>(),
                     platform::AssemblyClass::of<QVDocumentsAssembly>(),
                     platform::AssemblyClass::of<QVInfoAssembly>(),
                     platform::AssemblyClass::of<QVPeopleAssembly>(),
                     platform::AssemblyClass::of<QVPeopleSubmoduleAssembly>(),
                     platform::AssemblyClass::of<QVPeopleBaseTableViewCellItemAssembly>()}),
          host(std::make_shared<SectionHostViewController>()), window(host) {}

    // Type 0 goes through the overload without a type, so those tests cover the default
    // configuration; other values are passed on. The choice shows in the section: item 1 is a
    // title item in the type 0 test and a plate item in the type 1 test.
    std::shared_ptr<QVTagCloudPresenter> tagCloud(const std::string& title, int32_t type) {
        auto module = container.assembly<QVTagCloudAssembly>()->presenterTagCloudModule();
        module->setModuleOutput(host);
        if (type == 0)
            module->configureModuleWithTitle(title);
        else
            module->configureModuleWithTitleType(title, type);
        return module;
    }
    // Converting to a null view gives window coordinates, which is what tapAt() needs. The height
    // is read from the same rectangle, so a test can measure a row and tap it through one helper.
    platform::Rect rowOnScreen(int64_t row, int64_t section = 0) {
        const auto path = platform::IndexPath::indexPathForRowInSection(row, section);
        return host->tableView->convertRectToView(host->tableView->rectForRowAtIndexPath(path),
                                                  nullptr);
    }
    // In a tag cloud section the chips are in row 2, after the spacer and the title. The result is
    // null when the table has no cell there or the cell has another type, so callers assert on it
    // before use.
    std::shared_ptr<QVTagCloudCollectionTableViewCell> cloudCell(int64_t section = 0) {
        return std::dynamic_pointer_cast<QVTagCloudCollectionTableViewCell>(
            host->tableView->cellForRowAtIndexPath(
                platform::IndexPath::indexPathForRowInSection(2, section)));
    }
    // A missing item gives a zero rectangle, whose middle is (0, 0). A tap meant for such a chip
    // would land in the window's corner.
    static platform::Rect chipOnScreen(const QVTagCloudCollectionTableViewCell& cell,
                                       int64_t item) {
        const auto& chips = cell.collectionView();
        const auto attributes = chips->layoutAttributesForItemAtIndexPath(
            platform::IndexPath::indexPathForItemInSection(item, 0));
        return attributes ? chips->convertRectToView(attributes->frame, nullptr) : platform::Rect{};
    }
    static platform::Point middle(const platform::Rect& rect) { return {rect.midX(), rect.midY()}; }

    platform::Container container;
    std::shared_ptr<SectionHostViewController> host;
    presentationtest::NavigationWindow window;
};

// The collapsed row is fixed at 185 points, and the opened row is the height of the chips plus 1.
// The test measures the same row and cell in both states, with the "Show more" press in between.
TEST_F(SectionModulesHostTest, ManyChipsCollapseAt185PointsUntilShowMoreOpensThem) {
    auto module = tagCloud("firm attributes", 0);
    auto section = module->sectionItemWithCellItemsFromObjects(someTags(40, "Attribute"));
    host->show({section});

    // The four items are the spacer, the title, the chips and one closing row.
    ASSERT_EQ(section->cellItems().size(), 4u);
    auto title =
        std::dynamic_pointer_cast<QVTagCloudTitleTableViewCellItem>(section->cellItems()[1]);
    ASSERT_TRUE(title);
    // The title is shown with each word capitalised: "firm attributes" becomes "Firm Attributes".
    EXPECT_EQ(title->text(), "Firm Attributes");
    EXPECT_EQ(rowOnScreen(0).size.height, 16);
    EXPECT_EQ(rowOnScreen(1).size.height, 44);
    EXPECT_EQ(rowOnScreen(2).size.height, 185);

    auto cell = cloudCell();
    ASSERT_TRUE(cell);
    // Read before the tap, because the opened height is compared with this value later on.
    const double content =
        cell->collectionView()->collectionViewLayout()->collectionViewContentSize().height;
    // Checks that 40 chips really overflow. Chips of 184 points would need a row of 184 + 1 = 185,
    // which fits the limit exactly, and there would be nothing to open.
    ASSERT_GT(content, 184);
    ASSERT_FALSE(cell->showMoreButton->isHidden());
    // While the button is visible, the bottom 44 points of the cell are kept for it and the chips
    // are cut off above.
    EXPECT_EQ(cell->collectionView()->frame().size.height,
              cell->contentView()->bounds().size.height - 44);

    // Type 0: a chip tap reports nothing and selects nothing.
    ASSERT_TRUE(tapAt(middle(chipOnScreen(*cell, 0))));
    EXPECT_TRUE(host->events.empty());
    EXPECT_TRUE(cell->collectionView()->indexPathsForSelectedItems().empty());

    ASSERT_TRUE(tapAt(
        middle(cell->showMoreButton->convertRectToView(cell->showMoreButton->bounds(), nullptr))));
    // The list holds a single entry, so the chip tap before it really left no report, and the
    // button's request came without an object.
    EXPECT_EQ(host->events, std::vector<std::string>{"show more"});
    // The height is already new here, before any explicit layout, because the host ran the table's
    // update pair inside the callback.
    EXPECT_EQ(rowOnScreen(2).size.height, content + 1);
    // The row rectangle and the cell's inner frames are updated at different moments. The view is
    // laid out, the cell is looked up again instead of trusting the old pointer, and the cell is
    // laid out before its frames are read.
    host->view()->layoutIfNeeded();
    cell = cloudCell();
    ASSERT_TRUE(cell);
    cell->layoutIfNeeded();
    EXPECT_TRUE(cell->showMoreButton->isHidden());
    // With the button hidden, its 44 points go back to the chips, which now fill the cell.
    EXPECT_EQ(cell->collectionView()->frame().size.height,
              cell->contentView()->bounds().size.height);
}

// Below the 185 limit the row is the chips' height plus 1: one line gives 40 + 1 = 41, and no
// chips give 0 + 1 = 1.
TEST_F(SectionModulesHostTest, FewOrNoChipsTakeTheirOwnHeightWithoutShowMore) {
    auto module = tagCloud("interests", 0);
    auto few = module->sectionItemWithCellItemsFromObjects(someTags(3, "Tag"));
    auto none = module->sectionItemWithCellItemsFromObjects({});
    host->show({few, none});

    auto cell = cloudCell(0);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->showMoreButton->isHidden());
    // Three short chips share one 40-point line.
    EXPECT_EQ(rowOnScreen(2, 0).size.height, 41);
    // An empty list keeps the full set of four items, because the chips share one row whatever
    // their number. The documents and info sections differ: they have a row per object and drop to
    // three items when empty.
    EXPECT_EQ(none->cellItems().size(), 4u);
    EXPECT_EQ(rowOnScreen(2, 1).size.height, 1);
}

// Walks the chips in item order and uses a change of top edge to tell where a new line starts. The
// names are long enough for 12 chips to need more than one line.
TEST_F(SectionModulesHostTest, ChipsStartEachLineAtTheLeftInsetEightPointsApart) {
    auto module = tagCloud("interests", 0);
    host->show({module->sectionItemWithCellItemsFromObjects(someTags(12, "Private equity"))});
    auto cell = cloudCell();
    ASSERT_TRUE(cell);
    const auto& chips = cell->collectionView();
    double previousRight = -1;
    // No real top edge is expected at -1, so the first chip takes the new line branch, and the
    // spacing check, which needs an earlier line, is skipped for it.
    double lineTop = -1;
    int lines = 0;
    for (int64_t i = 0; i < 12; ++i) {
        const auto frame = chips
                               ->layoutAttributesForItemAtIndexPath(
                                   platform::IndexPath::indexPathForItemInSection(i, 0))
                               ->frame;
        EXPECT_EQ(frame.size.height, 40);
        // A new line starts at the left inset of 16. Its top is 48 below the previous one, which
        // is the chip height of 40 plus a gap of 8: a line at 0 is followed by one at 48, then 96.
        if (frame.origin.y != lineTop) {
            EXPECT_EQ(frame.origin.x, 16) << i;
            if (lineTop >= 0) {
                EXPECT_EQ(frame.origin.y, lineTop + 48) << i;
            }
            lineTop = frame.origin.y;
            ++lines;
        } else {
            // On the same line a chip starts 8 points after the right edge of the one before, so a
            // chip ending at 150 is followed by one at 158.
            EXPECT_EQ(frame.origin.x, previousRight + 8) << i;
        }
        previousRight = frame.origin.x + frame.size.width;
    }
    // If everything fitted on one line, the loop would pass without checking the line spacing
    // once.
    EXPECT_GT(lines, 1);
}

// With type 1 the chips can be selected. The test covers a chip that starts resting and one that
// starts selected, since their first taps must report opposite things.
TEST_F(SectionModulesHostTest, SelectableChipsReportSelectionThenDeselection) {
    auto module = tagCloud("ASSET CLASSES", 1);
    auto tags = someTags(3, "Credit");
    // Set before the section is built and shown, so that the collection takes the chip as selected
    // from the start.
    tags[2]->setIsSelected(true);
    auto section = module->sectionItemWithCellItemsFromObjects(tags);
    host->show({section});

    auto plate =
        std::dynamic_pointer_cast<QVFeedBlockPlateTableViewCellItem>(section->cellItems()[1]);
    ASSERT_TRUE(plate);
    // The rest of each word is lowered as well: "ASSET CLASSES" becomes "Asset Classes".
    EXPECT_EQ(plate->title, "Asset Classes");
    auto cell = cloudCell();
    ASSERT_TRUE(cell);
    // The same chip is tapped twice: the first tap selects it and the second deselects it.
    ASSERT_TRUE(tapAt(middle(chipOnScreen(*cell, 1))));
    ASSERT_TRUE(tapAt(middle(chipOnScreen(*cell, 1))));
    // A tag shown selected is selected in the collection: the first tap on it deselects it.
    ASSERT_TRUE(tapAt(middle(chipOnScreen(*cell, 2))));
    EXPECT_EQ(host->events, (std::vector<std::string>{"select Credit 2", "deselect Credit 2",
                                                      "deselect Credit 3"}));
    // Both flags end up false through the host's deselect callback. The third tag began as true,
    // so its value shows that the callback received the very tag object passed in.
    EXPECT_FALSE(tags[1]->isSelected());
    EXPECT_FALSE(tags[2]->isSelected());
}

// Whether a cloud is open is kept in its row item and not in the module. Both sections come from
// one presenter and hold equal names, so shared state would open them together.
TEST_F(SectionModulesHostTest, TwoSectionsOfOneCloudOpenApart) {
    auto module = tagCloud("interests", 0);
    auto first = module->sectionItemWithCellItemsFromObjects(someTags(40, "Tag"));
    auto second = module->sectionItemWithCellItemsFromObjects(someTags(40, "Tag"));
    auto firstRow =
        std::dynamic_pointer_cast<QVTagCloudBaseTableViewCellItem>(first->cellItems()[2]);
    auto secondRow =
        std::dynamic_pointer_cast<QVTagCloudBaseTableViewCellItem>(second->cellItems()[2]);
    host->show({first, second});
    ASSERT_TRUE(firstRow && secondRow);
    // Calls the row's handler directly with its own cell, without a touch, so that only the first
    // row item is told to open.
    firstRow->tagCloudCollectionTableViewCellDidRequestShowMore(cloudCell(0));
    EXPECT_TRUE(firstRow->expanded);
    EXPECT_FALSE(secondRow->expanded);
    // Asks the item itself for its height, so the answer does not depend on whether the table has
    // measured the second row again.
    EXPECT_EQ(secondRow->heightForTableView(*host->tableView), 185);
}

// Resting, mutual, selected: the chip's look for each.
TEST_F(SectionModulesHostTest, ChipLookBySelectedAndMutual) {
    // Either flag gives full alpha, but the fill follows the selected flag alone. A mutual chip
    // that is not selected is opaque with a clear background, and a chip with neither flag fades
    // to 0.5.
    const struct {
        bool selected;
        bool mutual;
        double alpha;
        bool filled;
    } cases[] = {{false, false, 0.5, false},
                 {false, true, 1, false},
                 {true, false, 1, true},
                 {true, true, 1, true}};
    for (const auto& c : cases) {
        // The trace is two digits, selected then mutual, so "01" is the case that is mutual but
        // not selected.
        SCOPED_TRACE(std::to_string(c.selected) + std::to_string(c.mutual));
        auto tags = someTags(1, "Look");
        tags[0]->setIsSelected(c.selected);
        tags[0]->setIsMutual(c.mutual);
        host->show({tagCloud("look", 1)->sectionItemWithCellItemsFromObjects(tags)});
        auto cell = cloudCell();
        ASSERT_TRUE(cell);
        auto chip = std::dynamic_pointer_cast<QVTagCloudSubmoduleBaseCollectionViewCell>(
            cell->collectionView()->cellForItemAtIndexPath(
                platform::IndexPath::indexPathForItemInSection(0, 0)));
        ASSERT_TRUE(chip);
        EXPECT_EQ(chip->text(), "Look 1");
        EXPECT_EQ(chip->contentView()->alpha(), c.alpha);
        // Any background other than the clear colour counts as filled, and the white label text
        // has to change together with it.
        EXPECT_EQ(chip->contentView()->backgroundColor() != platform::Color::clearColor(),
                  c.filled);
        EXPECT_EQ(chip->label->textColor() == platform::Color::whiteColor(), c.filled);
    }
    // Empty text leaves just the fixed part of the size: 32 points of width around the text, and
    // the 40 points of height that a line of chips has.
    EXPECT_EQ(QVTagCloudSubmoduleBaseCollectionViewCell::sizeWithText("").width, 32);
    EXPECT_EQ(QVTagCloudSubmoduleBaseCollectionViewCell::sizeWithText("").height, 40);
}

// Two documents sit in rows 2 and 3, after two leading rows and before a closing one. The test
// taps both leading rows first, to show that they report nothing.
TEST_F(SectionModulesHostTest, ADocumentTapDeselectsItsRowThenReportsTheDocument) {
    auto module = container.assembly<QVDocumentsAssembly>()->presenterDocumentsModule();
    module->setModuleOutput(host);
    module->configureModule();
    std::vector<std::shared_ptr<QVDocument>> documents;
    for (const char* name : {"Term sheet", "Data room index"}) {
        auto document = std::make_shared<QVSyndicateDocument>();
        // The name set here is what getTitle() gives back in the host's event text.
        document->name = name;
        documents.push_back(document);
    }
    auto section = module->sectionItemWithCellItemsFromObjects(documents);
    // This section is never shown; only its item count is checked.
    auto empty = module->sectionItemWithCellItemsFromObjects({});
    host->show({section});

    // Three fixed items plus one per document: 3 + 2 = 5 here, and 3 + 0 = 3 for the empty list
    // below.
    ASSERT_EQ(section->cellItems().size(), 5u);
    EXPECT_EQ(empty->cellItems().size(), 3u);
    auto title =
        std::dynamic_pointer_cast<QVTagCloudTitleTableViewCellItem>(section->cellItems()[1]);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "PROTECTED DOCUMENTS");
    EXPECT_EQ(rowOnScreen(3).size.height, 44);

    ASSERT_TRUE(tapAt(middle(rowOnScreen(1))));
    ASSERT_TRUE(tapAt(middle(rowOnScreen(0))));
    EXPECT_TRUE(host->events.empty());
    // Row 3 is the second document, so the report must name "Data room index"; an index counted
    // from the wrong row would name the other one or nothing.
    ASSERT_TRUE(tapAt(middle(rowOnScreen(3))));
    EXPECT_EQ(host->events, std::vector<std::string>{"document Data room index"});
    EXPECT_EQ(host->reportingModule, module);
}

// Checks the layout of a name and value row, then the same tap order as for documents. The pairs
// are in rows 2 and 3.
TEST_F(SectionModulesHostTest, AnInformationTapDeselectsItsRowThenReportsThePair) {
    auto module = container.assembly<QVInfoAssembly>()->presenterInfoModule();
    module->setModuleOutput(host);
    module->configureModule();
    // A QVTag stands as the pair here: the module takes it as a QVInfo and uses its nameString and
    // valueString.
    auto minimum = std::make_shared<QVTag>();
    minimum->nameString = "Minimum ticket";
    minimum->valueString = "$250,000";
    auto longValue = std::make_shared<QVTag>();
    longValue->nameString = "Structure";
    // Long enough to press against the width limit of the value label, which is checked below.
    longValue->valueString = "Special purpose vehicle with a very long description of terms";
    auto section = module->sectionItemWithCellItemsFromObjects({minimum, longValue});
    host->show({section});

    auto title =
        std::dynamic_pointer_cast<QVTagCloudTitleTableViewCellItem>(section->cellItems()[1]);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "ADDITIONAL INFO");
    auto cell =
        std::dynamic_pointer_cast<QVInfoTableViewCell>(host->tableView->cellForRowAtIndexPath(
            platform::IndexPath::indexPathForRowInSection(3, 0)));
    ASSERT_TRUE(cell);
    // The label frames are read next, so the cell is laid out first.
    cell->layoutIfNeeded();
    const double inner = cell->containerView->bounds().size.width;
    // The value may take at most 40 percent of the container, so 120 points in a container of 300,
    // and it must end exactly at the container's right edge.
    EXPECT_LE(cell->descriptionLabel->frame().size.width, 0.4 * inner);
    EXPECT_EQ(cell->descriptionLabel->frame().origin.x + cell->descriptionLabel->frame().size.width,
              inner);
    // At least 16 points stay free between the name and the value, so the two cannot touch however
    // long the value is.
    EXPECT_LE(cell->titleLabel->frame().origin.x + cell->titleLabel->frame().size.width + 16,
              cell->descriptionLabel->frame().origin.x);
    // The row's height follows the name label, with 24 points of space and 1 more added: a label
    // of 20 points gives a row of 45.
    EXPECT_EQ(rowOnScreen(3).size.height, cell->titleLabel->frame().size.height + 24 + 1);

    ASSERT_TRUE(tapAt(middle(rowOnScreen(1))));
    EXPECT_TRUE(host->events.empty());
    ASSERT_TRUE(tapAt(middle(rowOnScreen(2))));
    EXPECT_EQ(host->events, std::vector<std::string>{"info Minimum ticket"});
    EXPECT_EQ(host->reportingModule, module);
    // The event text covers the moment of the report; this covers the state afterwards, when no
    // row may be left selected.
    EXPECT_FALSE(host->tableView->indexPathForSelectedRow());

    auto empty = module->sectionItemWithCellItemsFromObjects({});
    host->show({empty});
    EXPECT_EQ(empty->cellItems().size(), 3u);
    // With no pairs, just the fixed rows remain. Their sum is checked, not the height of each.
    EXPECT_EQ(rowOnScreen(0).size.height + rowOnScreen(1).size.height + rowOnScreen(2).size.height,
              76);
}

// Tests the header's text on its own first, then a press that has to travel from the cell through
// the module to the host.
TEST_F(SectionModulesHostTest, TheArrowHeaderCountsAndReportsItsPress) {
    // The title is given in the singular. Counts of 0 and 1 leave it unchanged, and 3 adds an S,
    // as does the count of 2 used further down.
    const struct {
        int64_t count;
        const char* text;
    } cases[] = {{0, "0 TEAM MEMBER"}, {1, "1 TEAM MEMBER"}, {3, "3 TEAM MEMBERS"}};
    for (const auto& c : cases) {
        QVPeopleArrowHeaderTableViewCellItem header;
        header.title = "TEAM MEMBER";
        header.count = c.count;
        EXPECT_EQ(header.text(), c.text);
    }
    auto module = container.assembly<QVPeopleAssembly>()->presenterPeopleModule();
    module->setModuleOutput(host);
    module->configureModuleWithType(2);
    auto header = std::make_shared<QVPeopleArrowHeaderTableViewCellItem>();
    header->title = "TEAM MEMBER";
    header->count = 2;
    // The section is put together by hand around one header item, so the presenter has not
    // prepared it and the events have to be connected separately.
    auto section =
        std::make_shared<KVBTableViewSectionItem>(KVBTableViewSectionItem::CellItems{header});
    // Connects the header's events to the module's view. It is done before the section is shown,
    // and it is the link by which the press can reach the host as "arrow".
    module->view->setupEventsHandlingForSectionItems({section});
    host->show({section});

    auto cell = std::dynamic_pointer_cast<QVPeopleArrowHeaderTableViewCell>(
        host->tableView->cellForRowAtIndexPath(
            platform::IndexPath::indexPathForRowInSection(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->arrowButton->titleLabel()->text(), "2 TEAM MEMBERS");
    EXPECT_EQ(cell->arrowButton->frame().origin.x, 16);
    // Taps the middle of the button itself and not of the row, since the button reports the press.
    ASSERT_TRUE(
        tapAt(middle(cell->arrowButton->convertRectToView(cell->arrowButton->bounds(), nullptr))));
    EXPECT_EQ(host->events, std::vector<std::string>{"arrow"});
}

} // namespace
