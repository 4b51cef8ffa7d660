#pragma once

#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"

#include <memory>
#include <string>
#include <vector>

class QVChat;
class QVChatSettingsPresenter;
class QVChatSettingsViewController;
class QVChatViewController;
class QVTabBarViewController;

namespace platform {
class AlertController;
class TextField;
} // namespace platform

namespace chatsettingstest {

// Liora signed in on the application's own wiring against the sample server in this process, her
// group "Deal team" open in its conversation and its settings pushed over it by the settings
// button.
class ChatSettingsFixture : public settingstest::SettingsFixture {
protected:
    // False, with a failure added, when a step does not come.
    bool openDealTeamSettings();
    std::shared_ptr<QVChatSettingsPresenter> presenter() const;
    // The member rows' names, top to bottom, after the rows settled.
    std::vector<std::string> memberNames();
    std::shared_ptr<platform::TableViewCell> memberRow(const std::string& name);
    std::shared_ptr<platform::TextField> nameField();
    bool loading() const;
    bool waitUntilLoaded();
    std::shared_ptr<platform::AlertController> alert() const;
    // Back to the conversation; true when it shows again.
    bool backToConversation();
    std::string memberID(const std::string& name) const;

    std::shared_ptr<QVTabBarViewController> tabBar;
    std::shared_ptr<QVChat> chat;
    std::shared_ptr<platform::NavigationController> chatNavigation;
    std::shared_ptr<QVChatViewController> conversation;
    std::shared_ptr<QVChatSettingsViewController> screen;
};

} // namespace chatsettingstest
