/*
 * Turns each event operation into one call of a shared base template, with the request type as the
 * template argument. The completions are moved straight through, so the base class alone decides
 * how answers and errors reach the caller.
 */
#include "Classes/BusinessLogic/Services/Event/QVEventServiceImplementation.h"

#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventInvitationRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventRSVPCancelRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventRSVPRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Events/QVEventRequest.h"

void QVEventServiceImplementation::fetchEventWithUniqueIDCompletion(
    const std::string& uniqueID, QVCompletion<std::shared_ptr<QVEvent>> completion) {
    // Only the fetch names a network action type; the three member actions below go through
    // another template without one.
    fetchObjectWithUniqueID<QVEventRequest>(uniqueID, QVNetworkRequestActionTypeEvent,
                                            std::move(completion));
}

void QVEventServiceImplementation::requestInvitationWithUniqueIDCompletion(
    const std::string& uniqueID, QVCompletion<std::optional<std::string>> completion) {
    performActionWithUniqueID<QVEventInvitationRequest>(uniqueID, std::move(completion));
}

void QVEventServiceImplementation::rsvpWithUniqueIDCompletion(
    const std::string& uniqueID, QVCompletion<std::optional<std::string>> completion) {
    performActionWithUniqueID<QVEventRSVPRequest>(uniqueID, std::move(completion));
}

void QVEventServiceImplementation::cancelRSVPWithUniqueIDCompletion(
    const std::string& uniqueID, QVCompletion<std::optional<std::string>> completion) {
    // Differs from the RSVP above in nothing but the request type, so mixing up the two types
    // would compile and do the opposite.
    performActionWithUniqueID<QVEventRSVPCancelRequest>(uniqueID, std::move(completion));
}
