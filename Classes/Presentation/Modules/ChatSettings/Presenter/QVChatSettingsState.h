#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <memory>
#include <string>
#include <vector>

class QVChat;
class QVChatMember;
class QVMessengerConfiguration;

// One group settings screen: the chat (its `members` as the server confirmed them), the members
// as the screen lists them, the removals still awaiting the server, the member's own profile id,
// the messenger configuration once fetched and the edit mode.
class QVChatSettingsState final : public QVBaseState {
public:
    std::shared_ptr<QVChat> chat;
    std::vector<std::shared_ptr<QVChatMember>> chatMembers;
    std::vector<std::shared_ptr<QVChatMember>> removeCandidatesFromChatMembers;
    std::string currentUserID;
    std::shared_ptr<QVMessengerConfiguration> messengerConfiguration;
    bool editedMode = false;
};
