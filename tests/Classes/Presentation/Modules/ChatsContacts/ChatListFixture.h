#pragma once

#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"

#include <memory>
#include <string>
#include <vector>

class QVChatTableViewCell;
class QVChatsContactsViewController;
class QVTabBarViewController;

namespace server {
class ChatService;
} // namespace server

namespace chatlisttest {

// The object cache as a sign-out leaves it, before the member signs in: an earlier test of this
// process may have left its chats there, from a server of its own, without signing out.
struct EmptiedObjectCache {
    EmptiedObjectCache();
};

// The first sample member signed in on the application's own wiring against the sample server in
// this process, her Contacts tab showing her chats. The other members act on the server as their
// own devices would have it act.
class ChatListFixture : private EmptiedObjectCache, public settingstest::SettingsFixture {
protected:
    // False, with a failure added, when the tab or its first rows do not come.
    bool openChatsTab();
    std::string me();
    // A sample member with an account other than the signed-in one.
    std::string otherMember();
    std::string nameOf(const std::string& profileID);
    server::ChatService chatService();
    // The chat rows' names, top to bottom.
    std::vector<std::string> chatNames() const;
    // The row of the chat as it shows, scrolled into view; null when the list has none.
    std::shared_ptr<QVChatTableViewCell> shownRow(const std::string& name);

    std::shared_ptr<QVTabBarViewController> tabBar;
    std::shared_ptr<QVChatsContactsViewController> screen;
};

} // namespace chatlisttest
