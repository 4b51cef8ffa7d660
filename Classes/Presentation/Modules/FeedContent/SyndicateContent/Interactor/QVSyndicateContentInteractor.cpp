/*
 * Passes the syndicate page's two requests to the syndicate service and brings the answers back to
 * the output. Each callback picks the failure or the success call by whether an error came, and
 * looks the output up only when the answer arrives.
 */
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Interactor/QVSyndicateContentInteractor.h"

#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Services/Syndicate/QVSyndicateService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Interactor/QVSyndicateContentInteractorOutput.h"

void QVSyndicateContentInteractor::fetchSyndicateWithUniqueID(const std::string& uniqueID) {
    // The callback holds a strong reference, so the interactor lives until the service lets go of
    // the callback. The object must already be owned by a shared_ptr here.
    auto self = std::static_pointer_cast<QVSyndicateContentInteractor>(shared_from_this());
    QVRequired(*this, syndicateService, "syndicateService")
        .fetchSyndicateWithUniqueIDCompletion(
            uniqueID, [self](std::shared_ptr<QVSyndicate> syndicate, std::optional<QVError> error) {
                auto out =
                    std::dynamic_pointer_cast<QVSyndicateContentInteractorOutput>(self->output());
                // With no output, or one of another type, the answer is dropped.
                if (!out) return;
                // An error wins over a syndicate that came with it; without an error the syndicate
                // is passed on unchecked, even when null.
                if (error)
                    out->didFailToFetchSyndicateWithError(*error);
                else
                    out->didFetchSyndicate(syndicate);
            });
}

void QVSyndicateContentInteractor::requestAccessToSyndicateWithUniqueID(
    const std::string& uniqueID) {
    auto self = std::static_pointer_cast<QVSyndicateContentInteractor>(shared_from_this());
    QVRequired(*this, syndicateService, "syndicateService")
        .requestAccessToSyndicateWithUniqueIDCompletion(
            uniqueID, [self](std::optional<QVError> error) {
                auto out =
                    std::dynamic_pointer_cast<QVSyndicateContentInteractorOutput>(self->output());
                if (!out) return;
                // The service returns no new access status on success, so the output has to update
                // its own copy.
                if (error)
                    out->didFailToRequestAccessWithError(*error);
                else
                    out->didRequestAccess();
            });
}
