#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the chat.
class QVChatRequest final : public QVRequestRow<QVChatRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "messenger/detail/%@/"};
    using PathComponents = QVBasePathComponents;
};
