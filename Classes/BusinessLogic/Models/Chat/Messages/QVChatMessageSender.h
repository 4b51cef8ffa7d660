#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// The author of a chat message; `uniqueID` is the author's profile identifier.
class QVChatMessageSender : public QVModel<QVChatMessageSender, QVBaseObject> {
public:
    std::optional<std::string> name;
    platform::OptionalURL imageURL;

    static const ObjectMapping& objectMapping();
};
