/*
 * Checks how batches of chat messages and events become table sections, and how touches on the
 * rows travel back out. The manager, both item factories and the table are the real ones; only the
 * presenter at the end is a recorder. The manager gets sections from one factory, which uses the
 * other for its rows, and the rows' requests return through the manager to the presenter.
 * displayObjectsInTableView has to come first, since earlier calls have no effect.
 */
#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatCellItemsFactory.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatDataDisplayManager.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatSystemNoticeTableViewSectionItem.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewOutput.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records the rows' requests that reach the presenter.
class ChatRowsPresenter final : public QVChatViewOutput {
public:
    void didTriggerViewReadyEvent() override {}
    void didTriggerViewWillAppearEvent() override {}
    void didTriggerViewDidAppearEvent() override {}
    void didTriggerViewWillDisappearEvent() override {}
    void didTriggerInfiniteScrollEvent() override {}
    void didTriggerReverseInfiniteScrollEventInitially(bool) override {}
    void didTriggerContentSearchEvent() override {}
    void didTriggerRemoveMessageContentEvent() override {}
    void didTriggerCancelEvent() override {}
    void didTriggerChatTitleEvent() override {}
    void didTriggerGroupChatSettingsEvent() override {}
    void didTriggerNewGroupChatEvent() override {}
    // An entry is the kind of request followed by the message's text, such as "content look"; a
    // message without text leaves only the kind and a space.
    void didSelectContent(const std::shared_ptr<QVChatMessage>& m) override {
        journal.push_back("content " + m->text.value_or(""));
    }
    void didSelectProfile(const std::shared_ptr<QVChatMessage>& m) override {
        journal.push_back("profile " + m->text.value_or(""));
    }
    void didSelectMessage(const std::shared_ptr<QVChatMessage>& m) override {
        journal.push_back("message " + m->text.value_or(""));
    }
    void didRequestSendText(const std::string&) override {}
    void didChangeText(const std::string&) override {}
    bool canShowSettingsButtonForGroupChat() override { return false; }

    // Kept in order of arrival and compared as a whole, so a missing, extra or misplaced request
    // fails the test.
    std::vector<std::string> journal;
};

// Noon keeps the date well away from midnight, where one day's messages could fall under another's
// separator. Messages given the same day get equal dates. The day must exist in March, because the
// result is dereferenced unchecked.
QVDate chatListDay(int day) {
    return *platform::Calendar::current().dateFromComponents(
        {.year = 2017, .month = 3, .day = day, .hour = 12});
}

// Makes a message with text only; a test that wants a card row adds the feedObject itself. An
// empty optional for localUUID stands for history that carries no identifier.
std::shared_ptr<QVChatMessage> chatListMessage(int32_t type, std::string text,
                                               std::optional<std::string> localUUID, int day = 1) {
    auto message = std::make_shared<QVChatMessage>();
    message->messageType = type;
    message->text = std::move(text);
    message->localUUID = std::move(localUUID);
    message->date = chatListDay(day);
    return message;
}

class ChatDataDisplayManagerTest : public testing::Test {
protected:
    ChatDataDisplayManagerTest() {
        // The factories report to the manager and the manager to the presenter. Without these
        // links sections would have no source of rows, or a tap would end before reaching the
        // journal.
        sections->cellItemsFactory = rows;
        sections->output = manager;
        rows->output = manager;
        manager->sectionItemsFactory = sections;
        manager->output = presenter;
        // The table sits in a visible window so that it lays out real cells, which the touch test
        // needs.
        window->addSubview(table);
        window->makeKeyAndVisible();
    }
    ~ChatDataDisplayManagerTest() override { window->setHidden(true); }

    // Asks the table and not the manager, so it also shows that changes to the items have reached
    // the table. Sections are listed from the top, and empty ones count as 0.
    std::vector<size_t> rowCounts() {
        std::vector<size_t> counts;
        for (int64_t s = 0; s < table->numberOfSections(); ++s)
            counts.push_back(size_t(table->numberOfRowsInSection(s)));
        return counts;
    }
    // Gives null for a row that isn't a chat message item. The indices aren't checked, so the
    // section and row must exist; reading row counts first makes sure of that.
    std::shared_ptr<QVChatMessage> messageAt(int64_t section, int64_t row) {
        auto item = std::dynamic_pointer_cast<QVChatBaseTableViewCellItem>(
            manager->tableViewManager()->sectionItems()[size_t(section)]->cellItems()[size_t(row)]);
        return item ? item->object : nullptr;
    }

    std::shared_ptr<ChatRowsPresenter> presenter = std::make_shared<ChatRowsPresenter>();
    std::shared_ptr<QVChatCellItemsFactory> rows = std::make_shared<QVChatCellItemsFactory>();
    std::shared_ptr<QVChatSectionItemsFactory> sections =
        std::make_shared<QVChatSectionItemsFactory>();
    std::shared_ptr<QVChatDataDisplayManager> manager =
        std::make_shared<QVChatDataDisplayManager>();
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<platform::TableView> table =
        std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 667});
};

} // namespace

TEST_F(ChatDataDisplayManagerTest, BatchesBecomeSectionsInTimeOrderAndNoticesStayOnTop) {
    // Before the first display there is no table manager yet, so neither a notice nor an update
    // may create one or fail.
    manager->prependSystemNotice("too early");
    manager->updateObjectsInTableView({chatListMessage(1, "x", "u")}, table);
    EXPECT_FALSE(manager->tableViewManager());

    manager->displayObjectsInTableView({}, table);
    // Even an empty batch makes a section. It stays as the 0 in the counts that follow.
    EXPECT_EQ(rowCounts(), (std::vector<size_t>{0}));
    auto event = std::make_shared<QVChatEvent>();
    event->date = chatListDay(2);
    event->title = "Odalys joined";
    manager->appendObjectsInTableView({chatListMessage(0, "a", {}, 2), event}, table);
    // Day separator, message, event.
    EXPECT_EQ(rowCounts(), (std::vector<size_t>{0, 3}));
    // A message of the event's day follows it without a second separator.
    manager->appendObjectsInTableView({chatListMessage(0, "b", {}, 2)}, table);
    EXPECT_EQ(rowCounts(), (std::vector<size_t>{0, 3, 1}));

    // Two notices in a row leave a single notice section of one row on top: {1, 0, 3, 1} and not
    // {1, 1, 0, 3, 1}.
    manager->prependSystemNotice("Could not load");
    manager->prependSystemNotice("Could not load again");
    EXPECT_EQ(rowCounts(), (std::vector<size_t>{1, 0, 3, 1}));
    EXPECT_TRUE(std::dynamic_pointer_cast<QVChatSystemNoticeTableViewSectionItem>(
        manager->tableViewManager()->sectionItems().front()));
    // Older messages clear the notice and go first, under their own day; the next day's separator
    // stays below them.
    manager->prependObjectsInTableView({chatListMessage(0, "old", {}, 1)}, table);
    // The 1 of the notice is gone, and the new 2 is the separator of day 1 plus the message. The
    // message is therefore at row 1, below its separator.
    EXPECT_EQ(rowCounts(), (std::vector<size_t>{2, 0, 3, 1}));
    EXPECT_EQ(messageAt(0, 1)->text, "old");
    // With no notice left this must change nothing; in particular it must not take away the
    // section of messages that is now first.
    manager->removeTopSystemNotice();
    EXPECT_EQ(rowCounts(), (std::vector<size_t>{2, 0, 3, 1}));
    // A batch of the top day takes that day's separator over.
    manager->prependObjectsInTableView({chatListMessage(0, "older", {}, 1)}, table);
    // The new section holds the separator and "older". The section below gives its separator up
    // and shrinks from 2 rows to 1, which moves "old" from row 1 to row 0.
    EXPECT_EQ(rowCounts(), (std::vector<size_t>{2, 1, 0, 3, 1}));
    EXPECT_EQ(messageAt(0, 1)->text, "older");
    EXPECT_EQ(messageAt(1, 0)->text, "old");
}

TEST_F(ChatDataDisplayManagerTest, UpdatesAndRemovalsFindOnlyTheMembersOwnMessageByItsIdentifier) {
    // A message with a feed object of a known type takes two rows, one for its text and one for
    // its card, and both refer to the same message.
    auto card = chatListMessage(1, "with card", "mine");
    card->feedObject = std::make_shared<QVFeedObject>();
    card->feedObject->type = "NEWS";
    manager->displayObjectsInTableView(
        {chatListMessage(0, "seeded a", {}), chatListMessage(0, "seeded b", {}), card}, table);
    // One separator, two seeded messages and the two rows of the card message make 5, so that
    // message fills rows 3 and 4.
    EXPECT_EQ(rowCounts(), (std::vector<size_t>{5}));

    // History without identifiers matches nothing, nor does another member's copy of mine.
    manager->updateObjectsInTableView({chatListMessage(0, "no id", {})}, table);
    // An empty identifier counts as none. The next call has the right identifier but type 0 where
    // the stored message has type 1, so it must not match either.
    manager->updateObjectsInTableView({chatListMessage(1, "empty id", "")}, table);
    manager->updateObjectsInTableView({chatListMessage(0, "forged", "mine")}, table);
    EXPECT_EQ(messageAt(0, 1)->text, "seeded a");
    EXPECT_EQ(messageAt(0, 3)->text, "with card");
    EXPECT_EQ(messageAt(0, 4)->text, "with card");

    // A separate object with the same type and identifier. Both rows must now point at it, which
    // the comparison of pointers proves, and both stay although it carries no feed object.
    auto echo = chatListMessage(1, "with card", "mine");
    echo->messageStatus = QVChatMessageStatusSent;
    manager->updateObjectsInTableView({echo}, table);
    EXPECT_EQ(messageAt(0, 3), echo);
    EXPECT_EQ(messageAt(0, 4), echo);

    // Removal follows the same matching as updates: the forged copy removes nothing, while the
    // echo takes both rows of its message with it, 5 - 2 = 3.
    manager->removeObjectsInTableView({chatListMessage(0, "forged", "mine")}, table);
    EXPECT_EQ(rowCounts(), (std::vector<size_t>{5}));
    manager->removeObjectsInTableView({echo}, table);
    EXPECT_EQ(rowCounts(), (std::vector<size_t>{3}));
}

// A finger on the rows: beside one's own message selects it, a shared item's card asks for the
// item, and a group member's picture asks for the member.
TEST_F(ChatDataDisplayManagerTest, RowRequestsReachThePresenter) {
    auto withCard = chatListMessage(QVChatMessageTypeGroupInbound, "look", {});
    withCard->feedObject = std::make_shared<QVFeedObject>();
    withCard->feedObject->type = "NEWS";
    withCard->feedObject->title = "A shared item";
    manager->displayObjectsInTableView({chatListMessage(QVChatMessageTypeOutbound, "mine", "u"),
                                        chatListMessage(QVChatMessageTypeGroupInbound, "hey", {}),
                                        withCard},
                                       table);
    // Needed before visibleCells is read, so that the cells of the new rows exist.
    table->layoutIfNeeded();
    // The row of the message whose text is given: its card row, or its text row.
    const auto rowOf = [&](const std::string& text,
                           bool card) -> std::shared_ptr<QVChatBaseTableViewCell> {
        for (const auto& cell : table->visibleCells()) {
            const auto path = table->indexPathForCell(cell);
            if (!path) continue;
            auto item = std::dynamic_pointer_cast<QVChatBaseTableViewCellItem>(
                manager->tableViewManager()
                    ->sectionItems()[size_t(path->section)]
                    ->cellItems()[size_t(path->row)]);
            // The text alone can't tell the rows apart, since both rows of "look" share one
            // message. The card row is the one whose item has a content request block as well as a
            // message with a feed object; for "hey", which has no feed object, the test is false,
            // as the text row requires.
            if (item && item->object && item->object->text == text &&
                (item->object->feedObject != nullptr && item->didRequestContentBlock) == card)
                return std::dynamic_pointer_cast<QVChatBaseTableViewCell>(cell);
        }
        return nullptr;
    };
    platform::TouchSynthesizer finger;
    // The tap goes to x 8 at half the row's height, given in the cell's coordinates and converted
    // to the window's for the finger.
    auto mine = rowOf("mine", false);
    ASSERT_TRUE(mine);
    // Left of the member's own bubble, which sits at the right edge.
    ASSERT_TRUE(
        finger.tapAtPoint(mine->convertPointToView({8, mine->bounds().size.height / 2}, nullptr)));
    auto card = rowOf("look", true);
    ASSERT_TRUE(card && card->messageContentView());
    ASSERT_TRUE(presentationtest::tapVisiblePartOf(card->messageContentView()));
    auto hey = rowOf("hey", false);
    // The picture must be showing before it can be tapped, so a hidden one fails here and not as a
    // missing journal entry.
    ASSERT_TRUE(hey && !hey->avatarImageView()->isHidden());
    ASSERT_TRUE(presentationtest::tapVisiblePartOf(hey->avatarImageView()));
    // Lets requests that were queued on the main queue arrive before the journal is compared.
    presentationtest::drainMainQueue();
    EXPECT_EQ(presenter->journal,
              (std::vector<std::string>{"message mine", "content look", "profile hey"}));
}
