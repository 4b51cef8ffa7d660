#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <optional>
#include <string>

// The addressee of a chat message: a member, or a group chat.
class QVChatMessageRecepient : public QVBaseObject {
public:
    std::optional<std::string> profileID;
    std::optional<std::string> groupChatID;
    bool isGroupChat = false;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
