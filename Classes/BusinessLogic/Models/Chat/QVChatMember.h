#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// One member of a chat; `uniqueID` is the member's profile identifier.
class QVChatMember : public QVModel<QVChatMember, QVBaseObject> {
public:
    std::optional<std::string> name;
    platform::OptionalURL imageURL;
    // Local: set and cleared by the chat's message storage on typing events.
    bool isTyping = false;

    static const ObjectMapping& objectMapping();
};
