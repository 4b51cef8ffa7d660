#pragma once

#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
struct IndexPath;
class TableView;
class TableViewCell;
class ViewController;
} // namespace platform
class QVChat;
class QVChatViewController;
class QVChatsContactsViewController;
class QVTabBarViewController;

namespace chattest {

// The client as `quovana` builds it against the sample server in this process, signed in as the
// first sample member, with the signed-in tab bar on screen.
class ChatWorldFixture : public settingstest::SettingsFixture {
protected:
    // The tab bar as sign-in leaves it, on Home.
    std::shared_ptr<QVTabBarViewController> openTabBar();
    // Taps the tab bar's button of the tab; the tab's screen, or none.
    std::shared_ptr<platform::ViewController> tapTab(size_t index);
    // The screen on top: what the main navigation's top presents (the top of a presented
    // navigation), or the selected tab when the tab bar is on top and presents nothing.
    std::shared_ptr<platform::ViewController> presentedTop() const;
    // Scrolls the row into view and taps its centre.
    bool tapRow(const std::shared_ptr<platform::TableView>& table, const platform::IndexPath& path);
    // Opens the row's swipe buttons by a finger's drag and taps the button with the tag.
    bool tapSwipeButton(const std::shared_ptr<platform::TableView>& table,
                        const platform::IndexPath& path, int64_t tag);

    // Taps the chat row of the Contacts tab that `pick` chooses, and waits for its conversation.
    std::shared_ptr<QVChatViewController>
    openChatFromContacts(const std::function<bool(const QVChat&)>& pick);
    // Taps the first row of the chats list that `pick` chooses, once the list shows one.
    bool tapChatRow(const std::shared_ptr<QVChatsContactsViewController>& list,
                    const std::function<bool(const QVChat&)>& pick);
    // The conversation on top once it shows its rows, or none.
    std::shared_ptr<QVChatViewController> conversationOnTop();
    // The member's unread messages of the chat, as the server counts them.
    int64_t serverUnreadCount(const std::string& chatID);

    std::shared_ptr<QVTabBarViewController> tabs;
    // The signed-in member's profile id.
    std::string memberID;
};

} // namespace chattest
