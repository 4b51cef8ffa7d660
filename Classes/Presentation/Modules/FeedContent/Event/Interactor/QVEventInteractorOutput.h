/*
 * Declares the answers to the event page's requests, as a success and a failure method for the
 * fetch and for each member action.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorOutput.h"

#include <memory>
#include <optional>
#include <string>

class QVEvent;

// The event page's results besides the base's; messages are the server's text for the member.
class QVEventInteractorOutput : public virtual QVFeedContentInteractorOutput {
public:
    // The event can be null when the service gave neither an event nor an error.
    virtual void didFetchEvent(const std::shared_ptr<QVEvent>& event) = 0;
    virtual void didFailToFetchEventWithError(const QVError& error) = 0;
    virtual void didRequestInvitationWithMessage(const std::optional<std::string>& message) = 0;
    // The message may be missing or empty; the presenter shows the text if there is one and
    // otherwise falls back on the error with a retry.
    virtual void
    didFailToRequestInvitationWithErrorMessage(const QVError& error,
                                               const std::optional<std::string>& message) = 0;
    virtual void didRequestRSVPWithMessage(const std::optional<std::string>& message) = 0;
    virtual void
    didFailToRequestRSVPWithErrorMessage(const QVError& error,
                                         const std::optional<std::string>& message) = 0;
    virtual void didCancelRSVPWithMessage(const std::optional<std::string>& message) = 0;
    virtual void didFailToCancelRSVPWithErrorMessage(const QVError& error,
                                                     const std::optional<std::string>& message) = 0;
};
