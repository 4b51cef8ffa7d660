/*
 * Asks for an invitation to one event by posting to its request-invite path; the id is the only
 * input and the status the only result.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVEventInvitationRequest final : public QVRequestRow<QVEventInvitationRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST,
                                                 "events/%@/request-invite/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;
};
