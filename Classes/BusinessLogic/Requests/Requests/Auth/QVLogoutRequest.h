#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// The caller turns validation off (shouldSkeepValidation): a 401 here is no lost session.
class QVLogoutRequest final : public QVRequestRow<QVLogoutRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "logout/"};
    using Answer = QVStatusAnswer;
};
