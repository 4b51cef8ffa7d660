#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVAddUsersToGroupChatRequestParameters.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the chat.
class QVAddUsersToGroupChatRequest final : public QVRequestRow<QVAddUsersToGroupChatRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::PUT, "messenger/group/%@/"};
    using Parameters = QVAddUsersToGroupChatRequestParameters;
    using PathComponents = QVBasePathComponents;
};
