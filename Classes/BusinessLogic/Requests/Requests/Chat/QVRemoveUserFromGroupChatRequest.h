#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/Chat/QVRemoveUserFromChatGroupPathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVRemoveUserFromGroupChatRequest final
    : public QVRequestRow<QVRemoveUserFromGroupChatRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::DELETE,
                                                 "messenger/group/%@/%@/"};
    using PathComponents = QVRemoveUserFromChatGroupPathComponents;
};
