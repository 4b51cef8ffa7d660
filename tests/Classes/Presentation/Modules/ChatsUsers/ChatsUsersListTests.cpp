/*
 * Checks how the picker's data display manager turns chats and a top offset into table rows, using
 * a real table without a screen. One test replays short sequences of manager calls on a new
 * manager and table and compares the resulting items, written as short strings, with the expected
 * order. The other uses the shared fixture to check that greying and selecting find their rows by
 * chat identifier. The spacer, when present, is item 0, so chats then start at item 1.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVChatTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/CellItemsFactory/QVChatsUsersCellItemsFactory.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/DataDisplayManager/QVChatsUsersDataDisplayManager.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chatsuserslisttest {

// Builds a new object on each call, so two calls with the same identifier give separate chats that
// can differ in their unread count.
std::shared_ptr<QVChat> user(const std::string& id, int64_t unread = 0) {
    auto chat = std::make_shared<QVChat>();
    chat->uniqueID = id;
    chat->displayName = "Member " + id;
    chat->recepientProfileID = "prof_" + id;
    chat->unreadMessagesCount = unread;
    return chat;
}

// The picker's list on a real table, without a screen.
class ChatsUsersList : public testing::Test {
protected:
    // Multiple selection has to be on because a test selects a chat and then the spacer; with
    // single selection the second would replace the first.
    ChatsUsersList() {
        manager.cellItemsFactory = std::make_shared<QVChatsUsersCellItemsFactory>();
        table->setAllowsMultipleSelection(true);
    }

    // "S60" for a spacer of 60 points, else the chat's id, in row order.
    std::vector<std::string> rows() const {
        // Before a list has been displayed there may be no table manager, and the result is then
        // empty. Items that are neither a spacer nor a chat are skipped.
        std::vector<std::string> found;
        auto tableManager = manager.tableViewManager();
        if (!tableManager) return found;
        for (const auto& item : tableManager->sectionItems().front()->cellItems()) {
            if (auto spacer = std::dynamic_pointer_cast<QVFeedSpacerTableViewCellItem>(item))
                found.push_back("S" + std::to_string(static_cast<int>(spacer->height)));
            else if (auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(item))
                found.push_back(*row->object->uniqueID);
        }
        return found;
    }

    QVChatsUsersDataDisplayManager manager;
    std::shared_ptr<platform::TableView> table =
        std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 667});
};

// The spacer row that keeps room for the search strip, through every way the list changes.
TEST_F(ChatsUsersList, TheTopSpacerFollowsTheOffset) {
    using Step = std::function<void(QVChatsUsersDataDisplayManager&,
                                    const std::shared_ptr<platform::TableView>&)>;
    // The steps run in order on one manager and table. The expected rows describe the end state,
    // so a step's effect in between is not checked.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> rows;
    };
    // This setter just stores the offset: a list already shown keeps its spacer until something
    // else changes the rows, as the last case proves by expecting S60 after offset(0).
    auto offset = [](double value) {
        return [value](auto& m, const auto&) { m.setTopOffset(value); };
    };
    auto animated = [](double value, bool animate) {
        return [value, animate](auto& m, const auto&) { m.setTopOffsetAnimated(value, animate); };
    };
    // The optional lets a case pass nullopt for no list at all, which must end without rows even
    // when an offset is set.
    auto display = [](std::optional<QVChatsUsersDataDisplayManager::Chats> chats) {
        return [chats](auto& m, const auto& t) { m.displayObjectsInTableView(chats, t); };
    };
    auto append = [](QVChatsUsersDataDisplayManager::Chats chats) {
        return [chats](auto& m, const auto& t) { m.appendObjectsInTableView(chats, t); };
    };
    // Displaying an empty list gives no spacer despite an offset of 60, yet
    // setTopOffsetAnimated(60) on a displayed empty list inserts one on its own. Appending before
    // a first display adds nothing. With a spacer in place, a positive value resizes it, so 60
    // then 44 gives one S44 row, while 0 takes it out.
    const std::vector<Case> cases = {
        {"empty list, no spacer", {offset(60), display({{}})}, {}},
        {"no list at all", {offset(60), display(std::nullopt)}, {}},
        {"spacer then chats", {offset(60), display({{user("a"), user("b")}})}, {"S60", "a", "b"}},
        {"no offset, no spacer", {display({{user("a")}})}, {"a"}},
        {"append before display", {offset(60), append({user("a")})}, {}},
        {"append keeps the spacer",
         {offset(60), display({{user("a")}}), append({user("b"), user("c")})},
         {"S60", "a", "b", "c"}},
        {"animated 0 removes it", {offset(60), display({{user("a")}}), animated(0, true)}, {"a"}},
        {"positive resizes it",
         {offset(60), display({{user("a")}}), animated(44, false)},
         {"S44", "a"}},
        {"positive inserts it", {display({{user("a")}}), animated(60, true)}, {"S60", "a"}},
        {"empty list takes it alone", {display({{}}), animated(60, false)}, {"S60"}},
        {"0 without a spacer", {display({{user("a")}}), animated(0, false)}, {"a"}},
        {"plain setter leaves the table",
         {offset(60), display({{user("a")}}), offset(0)},
         {"S60", "a"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new manager per case keeps an offset or spacer from carrying over to the next. Since
        // the fixture's manager is left alone, the rows are collected here and not through rows().
        QVChatsUsersDataDisplayManager fresh;
        fresh.cellItemsFactory = std::make_shared<QVChatsUsersCellItemsFactory>();
        auto freshTable = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 667});
        for (const auto& step : testCase.steps)
            step(fresh, freshTable);
        std::vector<std::string> found;
        if (auto tableManager = fresh.tableViewManager()) {
            for (const auto& item : tableManager->sectionItems().front()->cellItems()) {
                if (auto spacer = std::dynamic_pointer_cast<QVFeedSpacerTableViewCellItem>(item))
                    found.push_back("S" + std::to_string(static_cast<int>(spacer->height)));
                else if (auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(item))
                    found.push_back(*row->object->uniqueID);
            }
            // The manager's items and the table's own row count must agree; a change made to the
            // items without telling the table would show up here.
            EXPECT_EQ(freshTable->numberOfRowsInSection(0), static_cast<int64_t>(found.size()));
        }
        EXPECT_EQ(found, testCase.rows);
    }
}

// Chats that come back with other unread counts are still the rows shown: they are greyed and
// picked by chat identifier; a selected spacer adds no chat.
TEST_F(ChatsUsersList, DisableAndSelectMatchByChatIdentifier) {
    manager.setTopOffset(60);
    manager.displayObjectsInTableView({{user("a"), user("b"), user("c")}}, table);
    // Both calls get new objects whose unread counts, 5 and 2, differ from the zeros displayed, so
    // matching by object or by full contents would find no row.
    manager.disableObjects({user("a", 5)});
    manager.selectObjects({user("c", 2)});
    // The spacer is selected directly on the table. Rows 0 and 3 are then selected, but
    // selectedObjects must return just the chat "c".
    table->selectRowAtIndexPathAnimatedScrollPosition(
        platform::IndexPath::indexPathForRowInSection(0, 0), false,
        platform::TableViewScrollPosition::None);
    EXPECT_EQ(rows(), (std::vector<std::string>{"S60", "a", "b", "c"}));
    auto items = manager.tableViewManager()->sectionItems().front()->cellItems();
    // Item 0 is the spacer, so "a" is item 1 and "b" is item 2.
    EXPECT_TRUE(std::dynamic_pointer_cast<QVChatTableViewCellItem>(items[1])->isDisabled);
    EXPECT_FALSE(std::dynamic_pointer_cast<QVChatTableViewCellItem>(items[2])->isDisabled);
    const auto selected = manager.selectedObjects();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front()->uniqueID, "c");
    EXPECT_EQ(manager.displayedObjects().size(), 3u);
}

} // namespace chatsuserslisttest
