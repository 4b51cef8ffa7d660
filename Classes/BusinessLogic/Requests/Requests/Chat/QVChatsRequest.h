#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVChatsRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVChatsRequest final : public QVRequestRow<QVChatsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "messenger/list2/"};
    using Parameters = QVChatsRequestParameters;
};
