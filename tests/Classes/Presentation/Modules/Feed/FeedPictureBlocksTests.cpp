/*
 * Checks three kinds of picture blocks in the feed: big news, events and rankings. For each, a
 * module taken from the container turns a block of objects into a table section of rows between
 * two spacers. The tests then put those rows into cells made by hand and check heights, frames,
 * text visibility and the play button. A row is configured before its cell is read, and where
 * frames matter the cell is sized and laid out as well. Index 0 of a section is the top spacer, so
 * the first object's row is at index 1.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockEvents.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsBig.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsBig.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVEventView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Assembly/QVFeedEventsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Presenter/QVFeedEventsPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/Cells/QVFeedEventsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/Cells/QVFeedEventsTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Assembly/QVFeedNewsBigAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Presenter/QVFeedNewsBigModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Presenter/QVFeedNewsBigPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/Cells/QVFeedNewsBigBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/Cells/QVFeedNewsBigTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Assembly/QVFeedRankingsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Presenter/QVFeedRankingsPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/Cells/QVFeedRankingsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/Cells/QVFeedRankingsTableViewCell.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/Container/Container.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "tests/Classes/Presentation/Modules/Feed/FeedFixtures.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Texts are derived from the id, so a label shows which object it came from: id "a" gives "Title
// a" and "Line a". No image or video address is set; tests that need one add it to the row's
// object.
template <class Object> std::shared_ptr<Object> pictureBlocksObject(const std::string& id) {
    auto object = std::make_shared<Object>();
    object->uniqueID = id;
    object->title = "Title " + id;
    object->additionalInfo = "Line " + id;
    return object;
}

// Object must derive from QVFeedObject, as the block takes its objects through that base. An empty
// list of ids gives a block whose list is empty, not one whose list was never set.
template <class Block, class Object>
std::shared_ptr<Block> pictureBlocksBlock(const std::vector<std::string>& ids) {
    auto block = std::make_shared<Block>();
    std::vector<std::shared_ptr<QVFeedObject>> objects;
    for (const auto& id : ids)
        objects.push_back(pictureBlocksObject<Object>(id));
    block->setFeedObjects(objects);
    return block;
}

// A big news host that records every call as "operation:uniqueID".
class PictureBlocksNewsHost final : public feedtest::RowActionsRecorder<QVFeedNewsBigModuleOutput> {
public:
    void moduleFeedNewsBigDidSelectCellWithObject(const std::shared_ptr<QVFeedNewsBigModuleInput>&,
                                                  const std::shared_ptr<QVFeedObject>& o) override {
        note("select", o);
    }
    void moduleFeedNewsBigPlayVideoButtonPressedWithObject(
        const std::shared_ptr<QVFeedNewsBigModuleInput>&,
        const std::shared_ptr<QVFeedObject>& o) override {
        note("play", o);
    }
};

// The rows of a section as "spacer <height>" or "row <uniqueID>".
std::vector<std::string> pictureBlocksRows(const KVBTableViewSectionItem& section) {
    std::vector<std::string> rows;
    for (const auto& item : section.cellItems()) {
        if (auto spacer = std::dynamic_pointer_cast<QVFeedSpacerTableViewCellItem>(item)) {
            rows.push_back("spacer " + std::to_string(static_cast<int>(spacer->height)));
        } else if (auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(item)) {
            auto object = std::dynamic_pointer_cast<QVBaseObject>(row->bookmarkObject());
            rows.push_back("row " + (object ? object->uniqueID.value_or("") : std::string("?")));
            // Checked here so that every row of every section listed also proves that it can be
            // selected and has a target for its actions.
            EXPECT_TRUE(row->itemDidSelectBlock);
            EXPECT_TRUE(row->actionTarget);
        }
    }
    return rows;
}

class FeedPictureBlocksTest : public testing::Test {
protected:
    FeedPictureBlocksTest()
        : container({platform::AssemblyClass::of<QVFeedNewsBigAssembly>(),
                     platform::AssemblyClass::of<QVFeedEventsAssembly>(),
                     platform::AssemblyClass::of<QVFeedRankingsAssembly>()}) {}
    // Runs what is still queued, such as the end of an image load, while the modules and the
    // container exist.
    ~FeedPictureBlocksTest() override { qvtest::runMainQueueUntilEmpty(); }

    // Takes "big news" or "events"; any other name builds a rankings section, so a misspelt name
    // gives the wrong kind and no error. Each module is configured before it makes its section.
    // Only the big news module is given an output, so newsHost hears nothing from the other two.
    std::shared_ptr<KVBTableViewSectionItem> sectionOf(const std::string& member,
                                                       const std::vector<std::string>& ids) {
        if (member == "big news") {
            auto module = container.assembly<QVFeedNewsBigAssembly>()->presenterFeedNewsBigModule();
            module->setModuleOutput(newsHost);
            module->configureModule();
            // The module is otherwise held here only by a local variable. Keeping it lets the rows
            // go on calling back into it after this method has returned.
            modules.push_back(module);
            return module->sectionItemWithBlock(
                pictureBlocksBlock<QVFeedBlockNewsBig, QVFeedNewsBig>(ids));
        }
        if (member == "events") {
            auto module = container.assembly<QVFeedEventsAssembly>()->presenterFeedEventsModule();
            module->configureModule();
            modules.push_back(module);
            return module->sectionItemWithBlock(
                pictureBlocksBlock<QVFeedBlockEvents, QVFeedEvent>(ids));
        }
        auto module = container.assembly<QVFeedRankingsAssembly>()->presenterFeedRankingsModule();
        module->configureModule();
        modules.push_back(module);
        return module->sectionItemWithBlock(
            pictureBlocksBlock<QVFeedBlockRankings, QVFeedRankings>(ids));
    }

    platform::Container container;
    std::shared_ptr<PictureBlocksNewsHost> newsHost = std::make_shared<PictureBlocksNewsHost>();
    std::vector<std::shared_ptr<QVFeedSubmoduleInput>> modules;
    platform::TableView table{{0, 0, 375, 667}};
};

} // namespace

// The frame belongs to the block and not to its rows: an empty block still gives a section with
// both spacers. Events are the uneven case, with 12 above and 6 below; the others have 8 on both
// sides.
TEST_F(FeedPictureBlocksTest, EachMemberFramesItsRowsWithItsSpacersEvenWithoutItems) {
    struct Case {
        std::string member;
        std::vector<std::string> ids;
        std::vector<std::string> rows;
    } cases[] = {
        {"big news", {"a", "b", "c"}, {"spacer 8", "row a", "row b", "row c", "spacer 8"}},
        {"big news", {}, {"spacer 8", "spacer 8"}},
        {"events", {"a", "b"}, {"spacer 12", "row a", "row b", "spacer 6"}},
        {"events", {}, {"spacer 12", "spacer 6"}},
        {"rankings", {"a"}, {"spacer 8", "row a", "spacer 8"}},
        {"rankings", {}, {"spacer 8", "spacer 8"}},
    };
    for (const Case& c : cases) {
        auto section = sectionOf(c.member, c.ids);
        ASSERT_TRUE(section) << c.member;
        EXPECT_EQ(pictureBlocksRows(*section), c.rows) << c.member;
    }
}

TEST_F(FeedPictureBlocksTest, RowHeightsDependOnTheWidthAloneAndImagesStayInTheirFrames) {
    auto news = sectionOf("big news", {"a"});
    auto events = sectionOf("events", {"a"});
    auto rankings = sectionOf("rankings", {"a"});
    auto longNews =
        std::dynamic_pointer_cast<QVFeedNewsBigBaseTableViewCellItem>(news->cellItems()[1]);
    // A title of 400 characters would make the row taller if the text were measured. The height
    // below must be the same as for a short one.
    longNews->feedNews->title = std::string(400, 'x');
    // The picture is the width less 16 on each side, 375 - 32 = 343. Big news has aspect 1.34: 343
    // / 1.34 + 33 is about 288.97. Events and rankings have 0.75: 343 / 0.75 + 17 is about 474.33.
    // The tolerance covers rounding in the division.
    EXPECT_NEAR(news->cellItems()[1]->heightForTableView(table), (375 - 32) / 1.34 + 33, 1e-9);
    EXPECT_NEAR(events->cellItems()[1]->heightForTableView(table), (375 - 32) / 0.75 + 17, 1e-9);
    EXPECT_NEAR(rankings->cellItems()[1]->heightForTableView(table), (375 - 32) / 0.75 + 17, 1e-9);

    auto rankingCell = std::make_shared<QVFeedRankingsTableViewCell>();
    rankingCell->setFrame({0, 0, 375, 474});
    rankings->cellItems()[1]->configureCell(rankingCell);
    struct Case {
        double aspect;
        platform::Rect image;
    } cases[] = {{0, {0, 0, 343, 343 / 0.75}},
                 {2, {0, 343 / 0.75 - 171.5, 343, 171.5}},
                 {0.5, {0, 343 / 0.75 - 686, 343, 686}}};
    for (const Case& c : cases) {
        rankingCell->imageAspect = c.aspect;
        // The aspect is set straight on the cell, so a new layout has to be asked for;
        // layoutIfNeeded alone could find nothing to do and leave the frames of the case before.
        rankingCell->setNeedsLayout();
        rankingCell->layoutIfNeeded();
        EXPECT_EQ(rankingCell->containerView->frame(), (platform::Rect{16, 8, 343, 343 / 0.75}));
        EXPECT_EQ(rankingCell->mainImageView->frame(), c.image) << c.aspect;
    }
    // Needed for the 0.5 case above, where about 229 points of the image stand outside the
    // container and would be drawn over the row above.
    EXPECT_TRUE(rankingCell->containerView->clipsToBounds());
    EXPECT_TRUE(rankingCell->isSeparatorHidden());
    auto eventCell = std::make_shared<QVFeedEventsTableViewCell>();
    EXPECT_TRUE(eventCell->eventView()->mainImageView()->clipsToBounds());
    auto newsCell = std::make_shared<QVFeedNewsBigTableViewCell>();
    EXPECT_TRUE(newsCell->mainImageView->clipsToBounds());
}

// The text is split at " at " only if that occurs exactly once, since with two it is unclear which
// one divides date from place. "May 3 at noon at The Club" therefore stays on one line. A text
// that is only the separator gives two empty lines, "\n", and an empty text stays empty.
TEST(FeedEventsRow, DateAndPlaceGoOnTwoLinesOnlyForOneSeparator) {
    struct Case {
        std::string info;
        std::string text;
    } cases[] = {
        {"May 3 at The Harbour Club", "May 3\nThe Harbour Club"},
        {"May 3, The Harbour Club", "May 3, The Harbour Club"},
        {"May 3 at noon at The Club", "May 3 at noon at The Club"},
        {"", ""},
        {" at ", "\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QVFeedEventsBaseTableViewCellItem::datePlaceText(c.info), c.text) << c.info;
}

TEST_F(FeedPictureBlocksTest, AFreshEventCardShowsItsTextsOnceTheLoadEnds) {
    auto events = sectionOf("events", {"a", "b"});
    auto withPicture =
        std::dynamic_pointer_cast<QVFeedEventsBaseTableViewCellItem>(events->cellItems()[1]);
    // Nothing listens on port 1 of this machine: the load fails, later.
    withPicture->object->imageURL = platform::URL::parse("http://127.0.0.1:1/event.png");
    auto cell = std::make_shared<QVFeedEventsTableViewCell>();
    withPicture->configureCell(cell);
    // The text is set at once, and only its opacity waits for the load. An alpha of 0 here thus
    // means hidden and not missing.
    EXPECT_EQ(cell->eventView()->titleLabel()->text(), "Title a");
    EXPECT_DOUBLE_EQ(cell->eventView()->titleLabel()->alpha(), 0) << "no picture yet";
    EXPECT_DOUBLE_EQ(cell->eventView()->datePlaceLabel()->alpha(), 0);
    // The load's end is reported through the main loop, so the loop has to run before the texts
    // can appear. Success is not required: a broken picture must not leave the card without its
    // texts.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        return cell->eventView()->titleLabel()->alpha() == 1;
    })) << "a failed load shows the texts too";

    // A new cell is used because the first one already shows its texts and would prove nothing.
    // The row at index 2 is "b", which has no image address.
    auto fresh = std::make_shared<QVFeedEventsTableViewCell>();
    events->cellItems()[2]->configureCell(fresh);
    EXPECT_DOUBLE_EQ(fresh->eventView()->datePlaceLabel()->alpha(), 1)
        << "an event without a picture ends its load at once";
}

// One cell is configured again and again, as a table does when it reuses cells. Both the button's
// visibility and the news it reports must follow the latest configureCell.
TEST_F(FeedPictureBlocksTest, ThePlayButtonReportsTheNewsItsCellShowsNow) {
    auto section = sectionOf("big news", {"video", "plain"});
    auto video =
        std::dynamic_pointer_cast<QVFeedNewsBigBaseTableViewCellItem>(section->cellItems()[1]);
    auto plain =
        std::dynamic_pointer_cast<QVFeedNewsBigBaseTableViewCellItem>(section->cellItems()[2]);
    // The two addresses differ in host: the button shows for the YouTube one and stays hidden for
    // the other, so having a video address is not enough.
    video->feedNews->videoURL = platform::URL::parse("https://www.youtube.com/watch?v=abc");
    plain->feedNews->videoURL = platform::URL::parse("https://videos.example/abc");
    auto cell = std::make_shared<QVFeedNewsBigTableViewCell>();
    video->configureCell(cell);
    EXPECT_FALSE(cell->playButton->isHidden());
    plain->configureCell(cell);
    EXPECT_TRUE(cell->playButton->isHidden());
    // Without an address the button must be hidden again, even though this same row showed it the
    // first time.
    video->feedNews->videoURL.reset();
    video->configureCell(cell);
    EXPECT_TRUE(cell->playButton->isHidden());
    // The events are sent by code, so they arrive although the button is hidden. The cell has been
    // configured three times by now, yet one press gives one call: handlers from earlier rows must
    // not pile up.
    cell->playButton->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    EXPECT_EQ(newsHost->calls, std::vector<std::string>{"play:video"});
    plain->configureCell(cell);
    cell->playButton->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    EXPECT_EQ(newsHost->calls, (std::vector<std::string>{"play:video", "play:plain"}));
    EXPECT_FALSE(cell->isSeparatorHidden());
}

TEST_F(FeedPictureBlocksTest, TheBigNewsTextsStandAtTheFootOfTheImage) {
    auto section = sectionOf("big news", {"a"});
    auto cell = std::make_shared<QVFeedNewsBigTableViewCell>();
    // With this size the image has a margin of 16 on every side: 343 = 375 - 32 and 256 = 288 -
    // 32.
    cell->setFrame({0, 0, 375, 288});
    section->cellItems()[1]->configureCell(cell);
    cell->layoutIfNeeded();
    const auto image = cell->mainImageView->frame();
    EXPECT_EQ(image, (platform::Rect{16, 16, 343, 256}));
    const auto source = cell->sourceLabel->frame();
    const auto title = cell->titleLabel->frame();
    // Label frames are measured within the image, not the cell. The source line ends 16 above the
    // image's foot, at 240, and the title ends 4 above the top of the source line. Both are placed
    // from the bottom up, so a taller title grows upwards.
    EXPECT_DOUBLE_EQ(source.origin.y + source.size.height, 256 - 16);
    EXPECT_DOUBLE_EQ(title.origin.y + title.size.height, source.origin.y - 4);
    EXPECT_DOUBLE_EQ(title.origin.x, 16);
    EXPECT_DOUBLE_EQ(title.size.width, 343 - 32);
    // The middle of the image in its own coordinates: 343 / 2 = 171.5 and 256 / 2 = 128.
    EXPECT_EQ(cell->playButton->center(), (platform::Point{343 / 2.0, 128}));
}
