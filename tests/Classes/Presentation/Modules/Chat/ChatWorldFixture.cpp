/*
 * Drives the client through its screens by touch for the chat tests and reads the sample server's
 * own state beside it. openTabBar has to run first: it fills tabs and memberID, which tapTab,
 * presentedTop and serverUnreadCount read later. Opening a chat goes from tapTab to the list,
 * through tapChatRow and tapRow to the row, and ends in conversationOnTop, which looks for the
 * result with presentedTop. A tap that cannot be carried out gives null or false instead of
 * failing the test, so callers assert on the result.
 */
#include "tests/Classes/Presentation/Modules/Chat/ChatWorldFixture.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVTableViewCellScrollView.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVChatTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVChatsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "Server/Store/ChatStore.h"
#include "tests/support/MainLoop.h"

namespace chattest {

namespace {
// Home, Bookmarks, Contacts, ...
constexpr size_t kContactsTab = 2;
} // namespace

std::shared_ptr<QVTabBarViewController> ChatWorldFixture::openTabBar() {
    if (auto me = member(); me && me->uniqueID) memberID = *me->uniqueID;
    if (!openSettingsTab()) return nullptr;
    tabs = std::dynamic_pointer_cast<QVTabBarViewController>(topController());
    // A failed cast above leaves tabs null, which tapTab answers with null, so no separate check
    // is needed.
    return tapTab(0) ? tabs : nullptr;
}

std::shared_ptr<platform::ViewController> ChatWorldFixture::tapTab(size_t index) {
    if (!tabs || index >= tabs->tabBar()->itemViews().size()) return nullptr;
    mainWindow->layoutIfNeeded();
    if (!tap(tabs->tabBar()->itemViews()[index])) return nullptr;
    return tabs->selectedViewController();
}

std::shared_ptr<platform::ViewController> ChatWorldFixture::presentedTop() const {
    std::shared_ptr<platform::ViewController> top = topController();
    while (top && top->presentedViewController())
        top = top->presentedViewController();
    // When both are null the comparison is true, so the second test keeps selectedViewController
    // from being called on null.
    if (top == tabs && tabs) top = tabs->selectedViewController();
    if (auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(top))
        return navigation->topViewController();
    return top;
}

bool ChatWorldFixture::tapRow(const std::shared_ptr<platform::TableView>& table,
                              const platform::IndexPath& path) {
    // cellForRowAtIndexPath gives a cell only for a row the table has laid out, so the jump is not
    // animated and the layout is forced before the lookup.
    table->scrollToRowAtIndexPathAtScrollPositionAnimated(
        path, platform::TableViewScrollPosition::Middle, false);
    table->layoutIfNeeded();
    auto cell = table->cellForRowAtIndexPath(path);
    return cell && tap(cell);
}

bool ChatWorldFixture::tapSwipeButton(const std::shared_ptr<platform::TableView>& table,
                                      const platform::IndexPath& path, int64_t tag) {
    table->scrollToRowAtIndexPathAtScrollPositionAnimated(
        path, platform::TableViewScrollPosition::Middle, false);
    table->layoutIfNeeded();
    auto cell =
        std::dynamic_pointer_cast<QVSwipeableTableViewCell>(table->cellForRowAtIndexPath(path));
    if (!cell) return false;
    // The buttons on the right open by a drag to the left, those on the left by one to the right.
    const bool right = tag < 200;
    if (!presentationtest::dragRowSideways(*cell->scrollView(), cell->bounds().center(), right))
        return false;
    for (const auto& button : right ? cell->rightButtons() : cell->leftButtons()) {
        if (button->tag() == tag) return tap(button);
    }
    return false;
}

std::shared_ptr<QVChatViewController>
ChatWorldFixture::openChatFromContacts(const std::function<bool(const QVChat&)>& pick) {
    auto contacts = std::dynamic_pointer_cast<QVChatsContactsViewController>(tapTab(kContactsTab));
    return contacts && tapChatRow(contacts, pick) ? conversationOnTop() : nullptr;
}

bool ChatWorldFixture::tapChatRow(const std::shared_ptr<QVChatsContactsViewController>& list,
                                  const std::function<bool(const QVChat&)>& pick) {
    // Stays -1 until a row is picked; the result of waitFor is not needed, since the row number
    // tells whether one was found.
    int64_t row = -1;
    waitFor([&] {
        presentationtest::drainMainQueue();
        auto manager = list->chatsDataDisplayManager->tableViewManager();
        if (!manager || manager->sectionItems().empty()) return false;
        const auto& items = manager->sectionItems().front()->cellItems();
        // The index counts cell items of other kinds too, so it serves as the row number in
        // section 0. pick is called again from the first row on each poll, so whatever it captures
        // must bear being written more than once.
        for (size_t index = 0; index < items.size(); ++index) {
            auto item = std::dynamic_pointer_cast<QVChatTableViewCellItem>(items[index]);
            if (item && item->object && pick(*item->object)) {
                row = int64_t(index);
                return true;
            }
        }
        return false;
    });
    return row >= 0 &&
           tapRow(list->chatsTableView(), platform::IndexPath::indexPathForRowInSection(row, 0));
}

std::shared_ptr<QVChatViewController> ChatWorldFixture::conversationOnTop() {
    std::shared_ptr<QVChatViewController> conversation;
    waitFor([&] {
        // Runs the work queued on the main thread before each look, so that a screen change
        // waiting there can take place.
        presentationtest::drainMainQueue();
        conversation = std::dynamic_pointer_cast<QVChatViewController>(presentedTop());
        return conversation && conversation->tableView &&
               conversation->tableView->numberOfSections() > 0;
    });
    return conversation;
}

int64_t ChatWorldFixture::serverUnreadCount(const std::string& chatID) {
    auto& chats = sampleServer->context().chats;
    const auto chat = chats.find(chatID);
    // -1 marks an unknown chat or member, so it cannot pass for a chat read down to 0.
    if (!chat || memberID.empty()) return -1;
    return chats.summary(*chat, memberID).unreadMessages;
}

} // namespace chattest
