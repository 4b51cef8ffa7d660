/*
 * Posts to an event's rsvp path with the id alone; the event itself is not returned, so the caller
 * gets just a status.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVEventRSVPRequest final : public QVRequestRow<QVEventRSVPRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::POST, "events/%@/rsvp/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVStatusAnswer;
};
