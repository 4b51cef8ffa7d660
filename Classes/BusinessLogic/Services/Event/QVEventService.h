#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <optional>
#include <string>

class QVEvent;

// The events: one event by its unique id, and the member's invitation request, RSVP and its
// cancellation, each answered with the server's text for the member.
class QVEventService {
public:
    virtual ~QVEventService() = default;

    virtual void
    fetchEventWithUniqueIDCompletion(const std::string& uniqueID,
                                     QVCompletion<std::shared_ptr<QVEvent>> completion) = 0;
    virtual void requestInvitationWithUniqueIDCompletion(
        const std::string& uniqueID, QVCompletion<std::optional<std::string>> completion) = 0;
    virtual void
    rsvpWithUniqueIDCompletion(const std::string& uniqueID,
                               QVCompletion<std::optional<std::string>> completion) = 0;
    virtual void
    cancelRSVPWithUniqueIDCompletion(const std::string& uniqueID,
                                     QVCompletion<std::optional<std::string>> completion) = 0;
};
