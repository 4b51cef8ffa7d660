/*
 * Gets one event by id and maps it to QVEvent; the invitation, rsvp and cancel requests post to
 * paths below this same events/%@/ one.
 */
#pragma once

#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVEventRequest final : public QVRequestRow<QVEventRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "events/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVModelAnswer<QVEvent>;
};
