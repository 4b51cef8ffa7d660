/*
 * Exercises the two syndicate parts of the feed, the banner rows and the card carousel, from a
 * block of objects down to laid-out cells and back up to the host. The fixture takes a module from
 * the container, gives it a recording host as output, configures it and asks it for the table
 * section of a made-up block. Tests then inspect that section or show it in a table inside a
 * window, tap or drag, and read the host's list of calls. Two tests skip the fixture and configure
 * a single card directly, for its status colour and its fade-in.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicate.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicateBanner.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicateBanner.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSyndicateView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Assembly/QVFeedSyndicateBannerAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Presenter/QVFeedSyndicateBannerModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Presenter/QVFeedSyndicateBannerPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/Cells/QVFeedSyndicateBannerBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/Cells/QVFeedSyndicateBannerTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Presenter/QVFeedSyndicateCarouselModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Presenter/QVFeedSyndicateCarouselPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Assembly/QVFeedSyndicateCarouselCollectionAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/Cells/QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/Cells/QVFeedSyndicateCarouselCollectionViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselTableViewCell.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Kit/KVBCollectionViewManager/KVBCollectionViewManager.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Container/Container.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One builder serves both block kinds, as their objects have the same text fields. Every text is
// derived from the id so that rows can be told apart: "alpha" gives the title "Syndicate alpha"
// and the description "Join the alpha syndicate". An empty id list gives a block with an empty
// object list.
template <class Block, class Object>
std::shared_ptr<Block> syndicateBlocksBlock(const std::vector<std::string>& ids) {
    auto block = std::make_shared<Block>();
    std::vector<std::shared_ptr<QVFeedObject>> objects;
    for (const auto& id : ids) {
        auto object = std::make_shared<Object>();
        object->uniqueID = id;
        object->title = "Syndicate " + id;
        object->objectDescription = "Join the " + id + " syndicate";
        object->additionalInfo = "Live";
        objects.push_back(object);
    }
    block->setFeedObjects(objects);
    return block;
}

// The feed as host of both syndicate blocks: records "operation:uniqueID".
class SyndicateBlocksHost final : public QVFeedSyndicateBannerModuleOutput,
                                  public QVFeedSyndicateCarouselModuleOutput {
public:
    // The module argument is ignored: a test sees which kind of block reported, through the
    // "banner" or "card" prefix, but not which instance.
    void moduleFeedSyndicateBannerDidSelectCellWithObject(
        const std::shared_ptr<QVFeedSyndicateBannerModuleInput>&,
        const std::shared_ptr<QVFeedObject>& object) override {
        note("banner", object);
    }
    void moduleFeedSyndicateCarouselDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVFeedSyndicateCarouselModuleInput>&,
        const std::shared_ptr<QVFeedObject>& object) override {
        note("card", object);
    }
    // Swipes carry no object, so they are recorded as a bare word without a colon.
    void moduleFeedSyndicateCarouselDidTriggerSwipeRightEvent() override {
        calls.push_back("swipeRight");
    }
    void moduleFeedSyndicateCarouselDidTriggerSwipeLeftEvent() override {
        calls.push_back("swipeLeft");
    }

    // Both interfaces write to this one list in the order of the calls, so comparing it whole also
    // catches repeated or unexpected calls.
    std::vector<std::string> calls;

private:
    // A null object and an object without an id read differently: "banner:none" against "banner:".
    void note(const std::string& what, const std::shared_ptr<QVFeedObject>& object) {
        calls.push_back(what + ":" + (object ? object->uniqueID.value_or("") : "none"));
    }
};

// Owns everything a section needs to live on screen: the container, the host, the modules, the
// window, the table and its manager. Members are initialised in declaration order before the
// constructor body runs, so the window and the table already exist when the body joins them.
class FeedSyndicateBlocksTest : public testing::Test {
protected:
    FeedSyndicateBlocksTest()
        : container({platform::AssemblyClass::of<QVFeedSyndicateBannerAssembly>(),
                     platform::AssemblyClass::of<QVFeedSyndicateCarouselAssembly>(),
                     platform::AssemblyClass::of<QVFeedSyndicateCarouselCollectionAssembly>(),
                     platform::AssemblyClass::of<
                         QVFeedSyndicateCarouselBaseTableViewCellItemAssembly>()}) {
        window->addSubview(table);
        window->makeKeyAndVisible();
    }
    // This body runs before any member is destroyed, so work still waiting on the main queue
    // finishes while the modules, the host and the table exist.
    ~FeedSyndicateBlocksTest() override {
        qvtest::runMainQueueUntilEmpty();
        window->setHidden(true);
    }

    // The output is set and the module configured before the section is requested, so the rows
    // come from a module that already knows its host.
    std::shared_ptr<KVBTableViewSectionItem> bannerSection(const std::vector<std::string>& ids) {
        auto module = container.assembly<QVFeedSyndicateBannerAssembly>()
                          ->presenterFeedSyndicateBannerModule();
        module->setModuleOutput(host);
        module->configureModule();
        // Holding the module until the end of the test keeps it alive for taps that come long
        // after this method has returned only the section.
        modules.push_back(module);
        return module->sectionItemWithBlock(
            syndicateBlocksBlock<QVFeedBlockSyndicateBanner, QVFeedSyndicateBanner>(ids));
    }
    // Follows the same order as bannerSection, with the carousel's assembly, block and object
    // types.
    std::shared_ptr<KVBTableViewSectionItem> carouselSection(const std::vector<std::string>& ids) {
        auto module = container.assembly<QVFeedSyndicateCarouselAssembly>()
                          ->presenterFeedSyndicateCarouselModule();
        module->setModuleOutput(host);
        module->configureModule();
        modules.push_back(module);
        return module->sectionItemWithBlock(
            syndicateBlocksBlock<QVFeedBlockSyndicate, QVFeedSyndicate>(ids));
    }
    // Lays the table out at once, because the tests ask it for cells straight after this call.
    void show(const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sections) {
        tableManager->setSectionItems(sections);
        table->layoutIfNeeded();
    }

    platform::Container container;
    // One host is shared by all modules of a test, so their calls end up in a single list.
    std::shared_ptr<SyndicateBlocksHost> host = std::make_shared<SyndicateBlocksHost>();
    std::vector<std::shared_ptr<QVFeedSubmoduleInput>> modules;
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<platform::TableView> table =
        std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 667});
    // Has to stay below the table, which its initialiser reads.
    std::shared_ptr<KVBTableViewManager> tableManager =
        KVBTableViewManager::createWithTableView(table);
};

} // namespace

TEST_F(FeedSyndicateBlocksTest, BannersAreOneRowEachAndATapReachesTheFeed) {
    // A block without objects still gives a section, one with no rows; the result is dereferenced
    // without a null check.
    EXPECT_TRUE(bannerSection({})->cellItems().empty());
    auto section = bannerSection({"alpha", "beta"});
    ASSERT_EQ(section->cellItems().size(), 2u);
    show({section});
    std::vector<std::string> texts;
    for (int64_t row = 0; row < 2; ++row) {
        auto cell = std::dynamic_pointer_cast<QVFeedSyndicateBannerTableViewCell>(
            table->cellForRowAtIndexPath({0, row}));
        ASSERT_TRUE(cell);
        // The banner's title label shows the object's description and not its title, hence the
        // "Join the ..." texts expected below.
        texts.push_back(cell->titleLabel->text());
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Join the alpha syndicate", "Join the beta syndicate"}));
    // Selecting in code puts the row in the selected state, and the item's handler is then called
    // by hand, as a tap would do. The single expected call shows that the selection by itself
    // reports nothing.
    table->selectRowAtIndexPathAnimatedScrollPosition(platform::IndexPath{0, 1}, false,
                                                      platform::TableViewScrollPosition::None);
    section->cellItems()[1]->didSelectInTableViewAtIndexPath(*table, {0, 1});
    EXPECT_EQ(host->calls, std::vector<std::string>{"banner:beta"});
    // The row was selected above, so an empty list means the handler has deselected it.
    EXPECT_TRUE(table->indexPathsForSelectedRows().empty());
}

TEST_F(FeedSyndicateBlocksTest, ABannerGrowsWithItsTextAndKeepsItsCallToActionCentred) {
    auto section = bannerSection({"a", "b"});
    auto shortItem = std::dynamic_pointer_cast<QVFeedSyndicateBannerBaseTableViewCellItem>(
        section->cellItems()[0]);
    auto longItem = std::dynamic_pointer_cast<QVFeedSyndicateBannerBaseTableViewCellItem>(
        section->cellItems()[1]);
    // The object is changed after the items were built, so the item has to measure the text its
    // object holds when the height is asked for. The 300 letters without a space cannot fit on one
    // line of a 375 point wide table.
    longItem->object->objectDescription = std::string(300, 'w') + " words";
    const double shortHeight = shortItem->heightForTableView(*table);
    EXPECT_GT(longItem->heightForTableView(*table), shortHeight);

    auto cell = std::make_shared<QVFeedSyndicateBannerTableViewCell>();
    // The cell is one point shorter than the row height the item reports, and the sum checked
    // below is made up for that frame.
    cell->setFrame({0, 0, 375, shortHeight - 1});
    shortItem->configureCell(cell);
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    const double image = cell->mainImageView->frame().size.height;
    const double title = cell->titleLabel->frame().size.height;
    const double action = cell->beginLabel->frame().size.height;
    // The row height is the sum of the three measured views plus a constant 93 points, so a change
    // to the cell's vertical layout has to be matched in the item's height calculation.
    EXPECT_NEAR(shortHeight, image + title + action + 93, 1e-9);
    const auto group = cell->beginContainerView->frame();
    // The frame is in the coordinates of the group's superview, where the centre is expected at
    // (375 - 32) / 2 = 171.5 and not at the cell's own middle of 187.5.
    EXPECT_NEAR(group.origin.x + group.size.width / 2, (375 - 32) / 2.0, 1e-9);
    // The picture starts 8 points beyond the label's width and takes the label's height, so it
    // moves and grows with the label.
    EXPECT_DOUBLE_EQ(cell->beginImageView->frame().origin.x,
                     cell->beginLabel->frame().size.width + 8);
    EXPECT_DOUBLE_EQ(cell->beginImageView->frame().size.height, action);
    EXPECT_EQ(cell->beginLabel->text(), "BEGIN QUESTIONNAIRE");

    const auto blue = ApplicationColors::qv_darkSkyBlueColor();
    // Highlighting darkens the content view, checked through a lower blue component, and ending it
    // has to bring back exactly the original colour.
    cell->setHighlightedAnimated(true, false);
    EXPECT_LT(cell->contentView()->backgroundColor()->blue, blue.blue);
    cell->setHighlightedAnimated(false, false);
    EXPECT_EQ(*cell->contentView()->backgroundColor(), blue);
    // Selection works on another layer than highlighting: the cell's own background darkens while
    // the content view keeps its normal colour.
    cell->setSelectedAnimated(true, false);
    EXPECT_LT(cell->backgroundColor()->blue, blue.blue);
    EXPECT_EQ(*cell->contentView()->backgroundColor(), blue);
}

TEST_F(FeedSyndicateBlocksTest, ACarouselIsOneStripBetweenTwoSpacersEvenWhenEmpty) {
    // The same three rows are expected for no cards and for three, because the row count comes
    // from spacer, strip and spacer and not from the number of objects.
    for (const auto& ids : {std::vector<std::string>{}, std::vector<std::string>{"a", "b", "c"}}) {
        auto section = carouselSection(ids);
        ASSERT_EQ(section->cellItems().size(), 3u);
        for (size_t index : {0u, 2u}) {
            auto spacer = std::dynamic_pointer_cast<QVFeedSpacerTableViewCellItem>(
                section->cellItems()[index]);
            ASSERT_TRUE(spacer);
            EXPECT_DOUBLE_EQ(spacer->height, 8);
        }
        auto row = std::dynamic_pointer_cast<QVFeedSyndicateCarouselBaseTableViewCellItem>(
            section->cellItems()[1]);
        ASSERT_TRUE(row);
        // For the table's width of 375 this is 1.05 times the width; it does not depend on the
        // number of cards.
        EXPECT_DOUBLE_EQ(row->heightForTableView(*table), 393.75);
        // The cards live in a section of their own inside the row item, one per object, and are
        // therefore absent from the table's rows.
        EXPECT_EQ(row->sectionItem->cellItems().size(), ids.size());
    }
}

TEST_F(FeedSyndicateBlocksTest, CardsAreSizedToTheStripAndATapReachesTheFeed) {
    auto section = carouselSection({"a", "b", "c"});
    show({section});
    auto rowCell = std::dynamic_pointer_cast<QVFeedSyndicateCarouselTableViewCell>(
        table->cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(rowCell);
    // The strip is a scrolling view inside the cell and gets its own layout pass here, so that its
    // cards exist before they are looked up.
    rowCell->collectionView()->layoutIfNeeded();
    // The strip leaves 12 points above and 12 below it in the row: 393.75 - 24 = 369.75.
    EXPECT_EQ(rowCell->collectionView()->frame(), (platform::Rect{0, 12, 375, 369.75}));
    auto card = std::dynamic_pointer_cast<QVFeedSyndicateCarouselCollectionViewCell>(
        rowCell->collectionView()->cellForItemAtIndexPath({0, 0}));
    ASSERT_TRUE(card);
    // The width follows from the strip's height: 0.725 * 369.75 is about 268.07, so a change of
    // row height also changes how many cards are in view.
    EXPECT_NEAR(card->frame().size.width, 0.725 * 369.75, 1e-9);
    EXPECT_DOUBLE_EQ(card->frame().origin.x, 16);
    EXPECT_EQ(card->syndicateView()->titleLabel()->text(), "Syndicate a");
    auto secondCard = rowCell->collectionView()->cellForItemAtIndexPath({0, 1});
    ASSERT_TRUE(secondCard);
    // The second card is only partly in view. With 16 points before the first card and 16 between
    // cards it starts near 16 + 268.07 + 16 = 300, which leaves about 75 of the strip's 375
    // points, so the tap has to aim at the visible part.
    EXPECT_TRUE(presentationtest::tapVisiblePartOf(secondCard));
    EXPECT_TRUE(table->indexPathsForSelectedRows().empty()) << "the card's tap selected its row";
    EXPECT_EQ(host->calls, std::vector<std::string>{"card:b"});
    // The card is deselected again after its tap, like the banner row.
    EXPECT_TRUE(rowCell->collectionView()->indexPathsForSelectedItems().empty());
}

TEST(FeedSyndicateCard, OnlyALiveStatusIsGreenAndTheTextStaysAsReceived) {
    // The match ignores case and looks only at the start of the text. "Olive" contains the word
    // but does not begin with it, " live" fails because the leading space is not skipped, and
    // "Livestock" counts as live because no word end is required.
    struct Case {
        std::string status;
        bool live;
    } cases[] = {{"Live", true},    {"LIVE", true}, {"live until May", true}, {"Olive", false},
                 {"Closed", false}, {"", false},    {" live", false},         {"Livestock", true}};
    for (const Case& c : cases) {
        auto item = std::make_shared<QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem>();
        auto syndicate = std::make_shared<QVFeedSyndicate>();
        syndicate->additionalInfo = c.status;
        item->setObject(syndicate);
        auto cell = std::make_shared<QVFeedSyndicateCarouselCollectionViewCell>();
        item->configureCellAtIndexPath(cell, {0, 0});
        const auto plate = cell->syndicateView()->plateView();
        // The plate keeps the received spelling, so "LIVE" and "live until May" are shown
        // unchanged even though the colour test treats them like "Live".
        EXPECT_EQ(plate->title(), c.status);
        // Whatever is not live gets the closed colour, the empty status included; there is no
        // third colour.
        EXPECT_EQ(plate->color(), c.live ? ApplicationColors::qv_appleGreenColor()
                                         : ApplicationColors::qv_closedSyndicateColor())
            << c.status;
    }
}

TEST(FeedSyndicateCard, TheTextsFadeInOnceWithTheFirstPicture) {
    auto item = std::make_shared<QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem>();
    auto syndicate = std::make_shared<QVFeedSyndicate>();
    // Nothing listens on port 1 of this machine: the load fails, later.
    syndicate->imageURL = platform::URL::parse("http://127.0.0.1:1/cover.png");
    item->setObject(syndicate);
    // The flag belongs to the item and not to the cell, so it outlives the reuse of cells and is
    // on until the first load has ended.
    EXPECT_TRUE(item->shouldAnimateCellSubviews);
    auto cell = std::make_shared<QVFeedSyndicateCarouselCollectionViewCell>();
    item->configureCellAtIndexPath(cell, {0, 0});
    const auto title = cell->syndicateView()->titleLabel();
    // The texts are hidden as soon as the cell is configured, while the load is still pending.
    EXPECT_DOUBLE_EQ(title->alpha(), 0);
    // The load ends asynchronously, so the main loop has to run for its completion to reach the
    // item.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return !item->shouldAnimateCellSubviews; }))
        << "a failed picture still clears the flag";
    EXPECT_DOUBLE_EQ(title->alpha(), 1);
    // The same cell is configured a second time; with the flag still on, its texts would be hidden
    // again.
    item->configureCellAtIndexPath(cell, {0, 0});
    EXPECT_DOUBLE_EQ(title->alpha(), 1) << "later configurations show the texts at once";
    // Work queued by the second configuration runs here, while the item and the cell still exist.
    qvtest::runMainQueueUntilEmpty();
}

TEST_F(FeedSyndicateBlocksTest, EachDragReportsOneSwipeAndTheStripKeepsItsPlaceAcrossReuse) {
    qvtest::ManualClockScope clock;
    // Four cards make the strip long enough to stand at its third card: four widths of 268.07 come
    // to about 1072 points, while an offset of 568 plus the visible 375 needs 943. Three cards
    // would fall short.
    auto section = carouselSection({"a", "b", "c", "d"});
    show({section});
    auto row = std::dynamic_pointer_cast<QVFeedSyndicateCarouselBaseTableViewCellItem>(
        section->cellItems()[1]);
    auto rowCell = std::dynamic_pointer_cast<QVFeedSyndicateCarouselTableViewCell>(
        table->cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(rowCell);
    auto strip = rowCell->collectionView();
    strip->layoutIfNeeded();
    // The swipe names follow the direction of travel through the cards and not that of the finger:
    // moving 40 points to the left is "swipeRight". A drag with no horizontal movement also counts
    // as "swipeRight".
    struct Case {
        double move;
        std::string swipe;
    } cases[] = {{-40, "swipeRight"}, {30, "swipeLeft"}, {0, "swipeRight"}};
    for (const Case& c : cases) {
        // Cleared for each drag, so the comparison below demands exactly one report per drag.
        host->calls.clear();
        ASSERT_TRUE(strip->beginDrag({100, 100}));
        // The case without horizontal movement moves 5 points vertically instead, so that the drag
        // is still a movement.
        strip->dragBy({c.move, c.move == 0 ? 5.0 : 0.0});
        strip->endDrag({0, 0});
        EXPECT_EQ(host->calls, std::vector<std::string>{c.swipe}) << c.move;
    }
    // Two steps of card width plus gap, 2 * (268.07 + 16), or about 568, bring the third card to
    // the place of the first.
    strip->setContentOffset({2 * (0.725 * 369.75 + 16), 0});
    // Nothing in the test writes this field, so a value above 500 shows that the row item follows
    // the strip's scrolling by itself. The copy stays as it was even if the configuration below
    // changed the row's offset.
    const auto remembered = row->collectionOffset;
    EXPECT_GT(remembered.x, 500);
    // A second, fresh cell plays the part of a reused one. The row item has to give it both the
    // remembered offset and the row's own collection manager as data source, otherwise the strip
    // would jump back or show another row's cards.
    auto other = std::make_shared<QVFeedSyndicateCarouselTableViewCell>();
    other->setFrame({0, 0, 375, 393.75});
    row->configureCell(other);
    EXPECT_EQ(other->collectionView()->contentOffset(), remembered);
    EXPECT_EQ(other->collectionView()->dataSource(),
              row->dataDisplayManager->collectionViewManager);
}
