/*
 * Builds the localized entries of the contacts tab's switch and "more" menu, and finds an entry
 * again by its title or type. Each list is made on first read and kept in the state, so its titles
 * stay in the language of that moment. Switch lookups search switchMenuItems, which this code
 * doesn't fill, while the "more" lookup builds its own list when needed.
 */
#include "Classes/BusinessLogic/Models/States/ChatsContacts/QVChatsContactsState.h"

#include "Platform/Foundation/LocalizedString.h"

namespace {

std::shared_ptr<QVChatsSwitchMenuItem> switchItem(const char* title, uint64_t type) {
    auto item = std::make_shared<QVChatsSwitchMenuItem>();
    item->title = QVLocalizedString(title);
    item->type = type;
    return item;
}

} // namespace

const QVChatsContactsState::MoreItems& QVChatsContactsState::moreMenuItems() {
    if (!moreMenuItems_) {
        auto item = std::make_shared<QVChatsMoreMenuItem>();
        item->title = QVLocalizedString("Create group");
        item->type = QVChatsMoreMenuItem::kTypeCreateGroup;
        moreMenuItems_ = MoreItems{item};
    }
    return *moreMenuItems_;
}

// The reference points into this state and must not outlive it.
const QVChatsContactsState::SwitchItems& QVChatsContactsState::defaultSwitchMenuItems() {
    if (!defaultSwitchMenuItems_)
        defaultSwitchMenuItems_ =
            SwitchItems{switchItem("Your network", QVChatsSwitchMenuItem::kTypeChats),
                        switchItem("All contacts", QVChatsSwitchMenuItem::kTypeContacts)};
    return *defaultSwitchMenuItems_;
}

// "Your network" is a separate object here and in the default list, so compare entries by type,
// not by pointer.
const QVChatsContactsState::SwitchItems& QVChatsContactsState::chatGroupSwitchMenuItems() {
    if (!chatGroupSwitchMenuItems_)
        chatGroupSwitchMenuItems_ =
            SwitchItems{switchItem("Your network", QVChatsSwitchMenuItem::kTypeChats),
                        switchItem("New group", QVChatsSwitchMenuItem::kTypeNewGroup)};
    return *chatGroupSwitchMenuItems_;
}

std::shared_ptr<QVChatsSwitchMenuItem>
QVChatsContactsState::switchItemWithTitle(const std::string& title) const {
    for (const auto& item : switchMenuItems) {
        // The titles are localized, so the argument must be the shown text, not the English key.
        // With equal titles the first entry wins.
        if (item->title == title) return item;
    }
    return nullptr;
}

std::shared_ptr<QVChatsSwitchMenuItem>
QVChatsContactsState::switchItemWithType(uint64_t type) const {
    // Entries are dereferenced unchecked, so the list must hold no null pointers.
    for (const auto& item : switchMenuItems) {
        if (item->type == type) return item;
    }
    return nullptr;
}

// Not const, unlike the switch lookups, because the first call may build the list.
std::shared_ptr<QVChatsMoreMenuItem>
QVChatsContactsState::moreItemWithTitle(const std::string& title) {
    for (const auto& item : moreMenuItems()) {
        if (item->title == title) return item;
    }
    return nullptr;
}
