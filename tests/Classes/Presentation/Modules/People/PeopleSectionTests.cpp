/*
 * Follows the people section from its presenter down to taps on the screen. Apart from the refusal
 * test, each test takes a presenter from the container, gives it the recording host and a type,
 * and asks it for a table section built from people or from a feed block. That section has five
 * rows: spacers at 0, 2 and 4, the header at 1 and the carousel at 3, and the carousel holds a
 * section item of its own with the cards. The last test puts the carousel row in a window and
 * reads the host's log to see what reached it.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/Presentation/CommonCellItems/QVFeedBlockPlateTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVTagCloudTitleTableViewCellItem.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleOutput.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeoplePresenter.h"
#include "Classes/Presentation/Modules/People/Submodule/Assembly/QVPeopleSubmoduleAssembly.h"
#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVPeopleSubmoduleShowMoreCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVShowMoreCollectionViewCell.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVFeedPeoplePlateTableViewCellItem.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCell.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCellItem.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewCellItem.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/Container/Container.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewFlowLayout.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using People = std::vector<std::shared_ptr<QVPeopleModuleProfile>>;

// The ids count from one, so the person at index i has the id "p" followed by i + 1: somePeople(3)
// gives p1, p2, p3. The card checks rely on this to prove that order is kept. A count of 0 gives
// an empty list.
People somePeople(size_t count) {
    People people;
    for (size_t i = 1; i <= count; ++i) {
        auto person = std::make_shared<QVFeedPeople>();
        person->uniqueID = "p" + std::to_string(i);
        people.push_back(person);
    }
    return people;
}

// Writes all four kinds of event into one list, so a test can compare their order across kinds and
// notice one that comes twice.
class RecordingPeopleHost final : public QVPeopleModuleOutput {
public:
    void modulePeopleDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVPeopleModuleInput>& module,
        const std::shared_ptr<QVPeopleModuleProfile>& person) override {
        // Kept so that a test can check that the presenter passes itself along with the person.
        selectingModule = module;
        calls.push_back("card:" + person->getUniqueID().value_or(""));
    }
    void modulePeopleDidRequestShowMore(const std::shared_ptr<QVPeopleModuleInput>&) override {
        calls.push_back("all");
    }
    void modulePeopleDidTriggerSwipeRightEvent() override { calls.push_back("swipeRight"); }
    void modulePeopleDidTriggerSwipeLeftEvent() override { calls.push_back("swipeLeft"); }

    std::vector<std::string> calls;
    std::shared_ptr<QVPeopleModuleInput> selectingModule;
};

class PeopleSectionTest : public testing::Test {
protected:
    PeopleSectionTest()
        : container({platform::AssemblyClass::of<QVPeopleAssembly>(),
                     platform::AssemblyClass::of<QVPeopleSubmoduleAssembly>(),
                     platform::AssemblyClass::of<QVPeopleBaseTableViewCellItemAssembly>()}),
          host(std::make_shared<RecordingPeopleHost>()) {}

    // The host is set before the type, so it is already in place while the presenter configures
    // itself. Modules made in the same test share one host, and their calls end up in the same
    // list.
    std::shared_ptr<QVPeoplePresenter> hostedModule(int64_t type) {
        auto module = container.assembly<QVPeopleAssembly>()->presenterPeopleModule();
        module->setModuleOutput(host);
        module->configureModuleWithType(type);
        return module;
    }
    static std::shared_ptr<QVPeopleBaseTableViewCellItem>
    carouselOf(const KVBTableViewSectionItem& section) {
        // The carousel is the fourth row. at() throws when the section is shorter than that, and
        // the cast gives null when the row is of another class.
        return std::dynamic_pointer_cast<QVPeopleBaseTableViewCellItem>(section.cellItems().at(3));
    }

    platform::Container container;
    std::shared_ptr<RecordingPeopleHost> host;
};

// The exception is caught by hand because its exact text is compared too. FAIL covers the case
// where nothing is thrown, and an exception that is not a logic_error leaves the test and fails
// it.
TEST_F(PeopleSectionTest, ConfiguringWithoutATypeIsRefused) {
    auto module = container.assembly<QVPeopleAssembly>()->presenterPeopleModule();
    try {
        module->configureModule();
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "Don't use this method. Use configureModuleWithType: method instead.");
    }
}

// A limit of 0 means no limit, and the show-more card appears only when people are left out. Five
// people with limit 3 give three cards and the show-more card, four items in all; with limit 5 or
// 8 they give five cards and no extra one. With no people the carousel is empty, yet the section
// keeps its five rows.
TEST_F(PeopleSectionTest, CardsByPeopleAndLimit) {
    const struct {
        size_t people;
        uint64_t limit;
        size_t cards;
        bool all;
    } cases[] = {
        {5, 0, 5, false}, {5, 3, 3, true}, {5, 5, 5, false}, {5, 8, 5, false}, {0, 3, 0, false}};
    auto module = hostedModule(1);
    // Serves only as the argument for the size questions. Its height of 256 is also the height
    // expected of a person's card.
    platform::CollectionView collection({0, 0, 375, 256},
                                        std::make_shared<platform::CollectionViewFlowLayout>());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.people) + " x " + std::to_string(c.limit));
        auto section = module->sectionItemWithCellItemsFromObjects(somePeople(c.people), c.limit);
        // Has to be fatal, since rows 3 and 1 are read below.
        ASSERT_EQ(section->cellItems().size(), 5u);
        auto cards = carouselOf(*section)->sectionItem->cellItems();
        // Also fatal: the loop indexes up to c.cards, and back() needs at least one item.
        ASSERT_EQ(cards.size(), c.cards + (c.all ? 1 : 0));
        for (size_t i = 0; i < c.cards; ++i) {
            auto card =
                std::dynamic_pointer_cast<QVPeopleSubmoduleBaseCollectionViewCellItem>(cards[i]);
            ASSERT_TRUE(card && card->object);
            EXPECT_EQ(card->object->getUniqueID(), "p" + std::to_string(i + 1));
            const auto size = card->sizeForCollectionViewLayoutIndexPath(
                collection, *collection.collectionViewLayout(), {});
            EXPECT_EQ(size.width, 192);
            EXPECT_EQ(size.height, 256);
        }
        if (c.all) {
            // The show-more card follows the people and carries no person, so code that reads
            // object from the carousel's items has to allow for null.
            auto all = std::dynamic_pointer_cast<QVPeopleSubmoduleShowMoreCollectionViewCellItem>(
                cards.back());
            ASSERT_TRUE(all);
            EXPECT_FALSE(all->object);
            EXPECT_EQ(all->sizeForCollectionViewLayoutIndexPath(
                             collection, *collection.collectionViewLayout(), {})
                          .width,
                      64);
        }
        auto header =
            std::dynamic_pointer_cast<QVTagCloudTitleTableViewCellItem>(section->cellItems()[1]);
        ASSERT_TRUE(header);
        // The header counts the people given, not the cards shown: five people with limit 3 still
        // give 5.
        EXPECT_EQ(header->count, static_cast<int64_t>(c.people));
    }
}

// The header by type, with a title given, absent or empty: the plate for type 0, the counted
// upper-case title row otherwise, whatever the title.
TEST_F(PeopleSectionTest, HeaderByTypeAndTitle) {
    // Indexed by type. Type 0 takes the plate branch below, so its slot is not read. The 4 in each
    // text is the number of people put into the block.
    const char* counted[] = {"", "4 MUTUAL CONTACTS", "4 TEAM MEMBERS", "4 SYNDICATE LEADS",
                             "4 SYNDICATE FOLLOWERS"};
    const std::optional<std::string> titles[] = {"People to know", std::nullopt, ""};
    for (int64_t type = 0; type <= 4; ++type) {
        auto module = hostedModule(type);
        for (const auto& title : titles) {
            SCOPED_TRACE(std::to_string(type) + " " + title.value_or("(none)"));
            auto block = std::make_shared<QVFeedBlockPeople>();
            std::vector<std::shared_ptr<QVFeedObject>> objects;
            // The block takes feed objects, so each profile is cast to that side of the same
            // person, and the new pointer shares ownership with the old one. The temporary list
            // lives until the loop ends.
            for (const auto& person : somePeople(4))
                objects.push_back(std::dynamic_pointer_cast<QVFeedObject>(person));
            block->setFeedObjects(objects);
            block->feedTitle = title;
            auto section = module->sectionItemWithBlock(block);
            const auto& rows = section->cellItems();
            ASSERT_EQ(rows.size(), 5u);
            const double heights[] = {16, 7, 16};
            // Runs parallel to heights: row 0 is 16 high, row 2 is 7 and row 4 is 16.
            const size_t spacers[] = {0, 2, 4};
            for (size_t i = 0; i < 3; ++i) {
                auto spacer =
                    std::dynamic_pointer_cast<QVFeedSpacerTableViewCellItem>(rows[spacers[i]]);
                ASSERT_TRUE(spacer);
                EXPECT_EQ(spacer->height, heights[i]);
            }
            if (type == 0) {
                auto plate = std::dynamic_pointer_cast<QVFeedPeoplePlateTableViewCellItem>(rows[1]);
                ASSERT_TRUE(plate);
                // The fallback applies only when the block has no title at all; a title that is
                // present has to arrive on the plate unchanged.
                EXPECT_EQ(plate->title, title.value_or("Recommended People"));
            } else {
                auto row = std::dynamic_pointer_cast<QVTagCloudTitleTableViewCellItem>(rows[1]);
                ASSERT_TRUE(row);
                EXPECT_EQ(row->text(), counted[type]);
            }
        }
    }
}

// The carousel's row on screen as a list shows it: a finger taps a card and the show-more card,
// and drags the cards both ways.
TEST_F(PeopleSectionTest, CardTapsAndSwipesReachTheHost) {
    auto module = hostedModule(0);
    // Three people with limit 2 give two cards and the show-more card. At widths of 192, 192 and
    // 64 they need at least 448 points in a row 375 wide, so the show-more card starts at 384 or
    // later and is off screen until the cards are dragged.
    auto section = module->sectionItemWithCellItemsFromObjects(somePeople(3), 2);
    auto carousel = carouselOf(*section);
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    auto row = std::make_shared<QVPeopleBaseTableViewCell>();
    row->setFrame({0, 100, 375, QVPeopleBaseTableViewCellItem::kHeight});
    window->addSubview(row);
    window->makeKeyAndVisible();
    carousel->configureCell(row);
    // The row is laid out before its collection view, which needs its final frame before it can
    // work out which cells are visible.
    row->layoutIfNeeded();
    auto cards = row->collectionView;
    cards->layoutIfNeeded();
    // Searches only the cells on screen, so null can mean that the card exists but has not been
    // scrolled into view.
    const auto visibleCard = [&](const auto& matches) -> std::shared_ptr<platform::View> {
        for (const auto& cell : cards->visibleCells())
            if (matches(cell)) return cell;
        return nullptr;
    };
    platform::TouchSynthesizer finger;
    // Waits until the scrolling has come to rest and then lays out again, so that the visible
    // cells belong to the final position. A failed ASSERT in here returns from the lambda only,
    // not from the test.
    const auto drag = [&](double distance) {
        const auto middle = platform::TouchSynthesizer::screenPointOfViewCenter(cards);
        ASSERT_TRUE(finger.pan(middle, {middle.x + distance, middle.y}));
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !cards->isDecelerating(); }));
        cards->layoutIfNeeded();
    };

    // Item 1 is the second card, p2. It begins at 192 or later and ends past the right edge at
    // 375, which is why the tap aims at its visible part.
    auto second = visibleCard([&](const auto& cell) {
        return cards->indexPathForCell(cell) ==
               platform::IndexPath::indexPathForItemInSection(1, 0);
    });
    ASSERT_TRUE(second);
    ASSERT_TRUE(presentationtest::tapVisiblePartOf(second));
    // The finger moves left, which the host gets as swipeRight; the drag by +300 further down is
    // logged as swipeLeft.
    drag(-300);
    auto showMore = visibleCard([](const auto& cell) {
        return std::dynamic_pointer_cast<QVShowMoreCollectionViewCell>(cell) != nullptr;
    });
    ASSERT_TRUE(showMore) << "the drag did not bring the show-more card on screen";
    ASSERT_TRUE(presentationtest::tapVisiblePartOf(showMore));
    drag(300);
    window->setHidden(true);
    // The whole list is compared, so a swipe reported twice in one drag would fail as surely as a
    // missing one.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"card:p2", "swipeRight", "all", "swipeLeft"}));
    EXPECT_EQ(host->selectingModule, module);
}

} // namespace
