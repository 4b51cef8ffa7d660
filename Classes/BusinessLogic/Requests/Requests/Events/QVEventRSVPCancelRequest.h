/*
 * Posts to an event's cancel path, the counterpart of its rsvp path; both take just the event's id
 * and read only a status.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVEventRSVPCancelRequest final : public QVRequestRow<QVEventRSVPCancelRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "events/%@/cancel/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;
};
