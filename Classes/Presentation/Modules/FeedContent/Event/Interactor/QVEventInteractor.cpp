/*
 * Sends the event page's requests to the event service and passes each answer to the interactor's
 * output. The fetch has an answer of its own, while the three member actions share one that is
 * given a pair of output methods, one for success and one for failure. The output is looked up
 * when the answer arrives, not when the request is sent, so an answer that finds no output is
 * dropped. The service has to be set before the first request.
 */
#include "Classes/Presentation/Modules/FeedContent/Event/Interactor/QVEventInteractor.h"

#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/BusinessLogic/Services/Event/QVEventService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Interactor/QVEventInteractorOutput.h"

namespace {

using EventActionMessage = std::optional<std::string>;
using EventActionSuccess = void (QVEventInteractorOutput::*)(const EventActionMessage&);
using EventActionFailure = void (QVEventInteractorOutput::*)(const QVError&,
                                                             const EventActionMessage&);

// Holds the interactor until the answer came.
QVCompletion<EventActionMessage> eventActionAnswer(std::shared_ptr<QVEventInteractor> self,
                                                   EventActionSuccess success,
                                                   EventActionFailure failure) {
    return [self, success, failure](EventActionMessage message, std::optional<QVError> error) {
        auto out = std::dynamic_pointer_cast<QVEventInteractorOutput>(self->output());
        if (!out) return;
        // The error alone decides between the two; the message goes along either way, as a refusal
        // can carry a text too. Calls through member pointers are still virtual, so the output's
        // own overrides run.
        if (error)
            ((*out).*failure)(*error, message);
        else
            ((*out).*success)(message);
    };
}

} // namespace

void QVEventInteractor::fetchEventWithUniqueID(const std::string& uniqueID) {
    // The completion captures this pointer and so keeps the interactor alive while the request is
    // under way.
    auto self = std::static_pointer_cast<QVEventInteractor>(shared_from_this());
    QVRequired(*this, eventService, "eventService")
        .fetchEventWithUniqueIDCompletion(
            uniqueID, [self](std::shared_ptr<QVEvent> event, std::optional<QVError> error) {
                auto out = std::dynamic_pointer_cast<QVEventInteractorOutput>(self->output());
                if (!out) return;
                // A missing event without an error is passed on as null; the presenter treats that
                // as a failed fetch.
                if (error)
                    out->didFailToFetchEventWithError(*error);
                else
                    out->didFetchEvent(event);
            });
}

// The two methods given here have to belong to this request, because the presenter takes the
// action to retry from the failure method that was called.
void QVEventInteractor::requestEventInviteWithUniqueID(const std::string& uniqueID) {
    QVRequired(*this, eventService, "eventService")
        .requestInvitationWithUniqueIDCompletion(
            uniqueID, eventActionAnswer(
                          std::static_pointer_cast<QVEventInteractor>(shared_from_this()),
                          &QVEventInteractorOutput::didRequestInvitationWithMessage,
                          &QVEventInteractorOutput::didFailToRequestInvitationWithErrorMessage));
}

void QVEventInteractor::requestEventRSVPWithUniqueID(const std::string& uniqueID) {
    QVRequired(*this, eventService, "eventService")
        .rsvpWithUniqueIDCompletion(
            uniqueID,
            eventActionAnswer(std::static_pointer_cast<QVEventInteractor>(shared_from_this()),
                              &QVEventInteractorOutput::didRequestRSVPWithMessage,
                              &QVEventInteractorOutput::didFailToRequestRSVPWithErrorMessage));
}

// With a pair of its own, a failed cancellation is retried as a cancellation and not as a new
// RSVP.
void QVEventInteractor::cancelEventRSVPWithUniqueID(const std::string& uniqueID) {
    QVRequired(*this, eventService, "eventService")
        .cancelRSVPWithUniqueIDCompletion(
            uniqueID,
            eventActionAnswer(std::static_pointer_cast<QVEventInteractor>(shared_from_this()),
                              &QVEventInteractorOutput::didCancelRSVPWithMessage,
                              &QVEventInteractorOutput::didFailToCancelRSVPWithErrorMessage));
}
