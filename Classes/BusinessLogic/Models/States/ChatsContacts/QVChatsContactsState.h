#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"
#include "Classes/BusinessLogic/Models/States/ChatsContacts/QVChatsMoreMenuItem.h"
#include "Classes/BusinessLogic/Models/States/ChatsContacts/QVChatsSwitchMenuItem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVMessengerConfiguration;

// The contacts tab module's own state: its mode, its switch and menu entries, the messenger
// configuration that decides on groups. The entry lists are built once, on first read.
class QVChatsContactsState : public QVBaseState {
public:
    using SwitchItems = std::vector<std::shared_ptr<QVChatsSwitchMenuItem>>;
    using MoreItems = std::vector<std::shared_ptr<QVChatsMoreMenuItem>>;

    std::shared_ptr<QVMessengerConfiguration> messengerConfiguration;
    std::shared_ptr<QVChatsSwitchMenuItem> currentSwitchMenuItem;
    SwitchItems switchMenuItems;
    bool isViewReady = false;
    bool openedModally = false;
    bool searchEnabled = false;

    bool isOpenedModally() const { return openedModally; }
    const MoreItems& moreMenuItems();
    const SwitchItems& defaultSwitchMenuItems();
    const SwitchItems& chatGroupSwitchMenuItems();

    // The first entry with that title or type, or none.
    std::shared_ptr<QVChatsSwitchMenuItem> switchItemWithTitle(const std::string& title) const;
    std::shared_ptr<QVChatsSwitchMenuItem> switchItemWithType(uint64_t type) const;
    std::shared_ptr<QVChatsMoreMenuItem> moreItemWithTitle(const std::string& title);

private:
    std::optional<MoreItems> moreMenuItems_;
    std::optional<SwitchItems> defaultSwitchMenuItems_;
    std::optional<SwitchItems> chatGroupSwitchMenuItems_;
};
