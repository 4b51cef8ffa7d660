#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <optional>
#include <string>

// The addressee of a chat message: a member, or a group chat.
class QVChatMessageRecepient : public QVModel<QVChatMessageRecepient, QVBaseObject> {
public:
    std::optional<std::string> profileID;
    std::optional<std::string> groupChatID;
    bool isGroupChat = false;

    static const ObjectMapping& objectMapping();
};
