/*
 * Brings the signed-in member to her Contacts tab and gives tests two views of the chats: the rows
 * on the client and the records on the sample server in the same process. openChatsTab() has to
 * succeed first, because chatNames() and shownRow() read through the screen it stores. Waiting
 * there covers both the loaded rows and the client's subscription, so that what a test then does
 * on the server can reach the list.
 */
#include "tests/Classes/Presentation/Modules/ChatsContacts/ChatListFixture.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVChatTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVChatTableViewCell.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVChatsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlProtocol.h"
#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/ChatService.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/PubSub/PubSubServer.h"

namespace chatlisttest {

namespace {

// Either control may be missing from the table, and a missing one counts as not loading.
bool loading(const std::shared_ptr<platform::TableView>& table) {
    auto pull = RefreshControls::pullToRefreshControl(*table);
    auto more = RefreshControls::infiniteScrollingRefreshControl(*table);
    return (pull && pull->isLoading()) || (more && more->isLoading());
}

} // namespace

// The fixture names this base before SettingsFixture, and C++ constructs bases in that order, so
// the cache is empty before any of the fixture's own setup runs.
EmptiedObjectCache::EmptiedObjectCache() {
    platform::ObjectCache::shared()->removeAllObjects();
}

bool ChatListFixture::openChatsTab() {
    if (!openSettingsTab()) {
        ADD_FAILURE() << "no tab bar";
        return false;
    }
    tabBar = std::dynamic_pointer_cast<QVTabBarViewController>(topController());
    const auto& items = tabBar->tabBar()->items();
    // Ends at the first tab that yields the chats screen. A tab titled "Contacts" with another
    // controller leaves screen null, and the search goes on.
    for (size_t index = 0; index < items.size() && !screen; ++index) {
        if (items[index]->title() != "Contacts") continue;
        // Lays out the bar so that the item view has its frame when the tap aims at it. Item views
        // are taken to stand in the same order as the items.
        mainWindow->layoutIfNeeded();
        if (!tap(tabBar->tabBar()->itemViews()[index])) break;
        screen = std::dynamic_pointer_cast<QVChatsContactsViewController>(
            tabBar->selectedViewController());
    }
    if (!screen) {
        ADD_FAILURE() << "no Contacts tab";
        return false;
    }
    // Rows alone are not enough: they could be there while a refresh is still running and about to
    // replace them. The queue is drained on each poll so that pending updates can land.
    if (!waitFor([&] {
            presentationtest::drainMainQueue();
            return !chatNames().empty() && !loading(screen->chatsTableView());
        })) {
        ADD_FAILURE() << "the chats did not show";
        return false;
    }
    // What is published before the client's first subscribe reaches no one: the list is live once
    // the client stands on its own channel.
    const std::string own = server::ChannelNames::member(me());
    if (!waitFor([&] { return !sampleServer->pubSub().occupants(own).empty(); })) {
        ADD_FAILURE() << "the client did not subscribe";
        return false;
    }
    // Lets work queued while subscribing finish before the test makes its first change.
    presentationtest::drainMainQueue();
    return true;
}

std::string ChatListFixture::me() {
    auto user = member();
    return user ? user->uniqueID.value_or("") : "";
}

// Takes the first fitting record in the server's order, so repeated calls name the same member
// while the records stay as they are.
std::string ChatListFixture::otherMember() {
    const std::string mine = me();
    for (const auto& record : sampleServer->context().members.withAccounts())
        if (record.profileID != mine) return record.profileID;
    // ADD_FAILURE marks the test as failed but does not stop it, so a value must still be
    // returned.
    ADD_FAILURE() << "the sample world has one member only";
    return "";
}

std::string ChatListFixture::nameOf(const std::string& profileID) {
    auto record = sampleServer->context().members.find(profileID);
    return record ? record->name() : "";
}

// Built anew on each call over the one server context, so a chat made through one instance is
// known to the next.
server::ChatService ChatListFixture::chatService() {
    return server::ChatService(sampleServer->context());
}

// Reads the table's items, not its cells, so chats scrolled out of sight are included. Only the
// first section counts, and items of other kinds are skipped.
std::vector<std::string> ChatListFixture::chatNames() const {
    std::vector<std::string> names;
    auto manager = screen->chatsDataDisplayManager->tableViewManager();
    if (!manager || manager->sectionItems().empty()) return names;
    for (const auto& item : manager->sectionItems().front()->cellItems())
        if (auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(item))
            names.push_back(row->object->displayName.value_or(""));
    return names;
}

std::shared_ptr<QVChatTableViewCell> ChatListFixture::shownRow(const std::string& name) {
    auto manager = screen->chatsDataDisplayManager->tableViewManager();
    if (!manager || manager->sectionItems().empty()) return nullptr;
    const auto& items = manager->sectionItems().front()->cellItems();
    // The index runs over all items, not just chats, because it becomes the table row: with
    // another kind of item at 0, the first chat is row 1. Of two chats with the same name the
    // upper one is taken.
    for (size_t index = 0; index < items.size(); ++index) {
        auto row = std::dynamic_pointer_cast<QVChatTableViewCellItem>(items[index]);
        if (!row || row->object->displayName != name) continue;
        auto table = screen->chatsTableView();
        const auto path =
            platform::IndexPath::indexPathForRowInSection(static_cast<int64_t>(index), 0);
        // A table keeps cells only for rows near the visible area, so the row is scrolled in
        // without animation and laid out before its cell is asked for.
        table->scrollToRowAtIndexPathAtScrollPositionAnimated(
            path, platform::TableViewScrollPosition::Middle, false);
        table->layoutIfNeeded();
        return std::dynamic_pointer_cast<QVChatTableViewCell>(table->cellForRowAtIndexPath(path));
    }
    return nullptr;
}

} // namespace chatlisttest
