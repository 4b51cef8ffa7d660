/*
 * Turns the two syndicate calls into requests through the content-fetch base class. Each method
 * only picks the request type and moves the completion on, so the sending and the reporting of
 * results are the base class's work.
 */
#include "Classes/BusinessLogic/Services/Syndicate/QVSyndicateServiceImplementation.h"

#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSyndicateAccessRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSyndicateRequest.h"

void QVSyndicateServiceImplementation::fetchSyndicateWithUniqueIDCompletion(
    const std::string& uniqueID, QVCompletion<std::shared_ptr<QVSyndicate>> completion) {
    fetchObjectWithUniqueID<QVSyndicateRequest>(uniqueID, QVNetworkRequestActionTypeSyndicate,
                                                std::move(completion));
}

void QVSyndicateServiceImplementation::requestAccessToSyndicateWithUniqueIDCompletion(
    const std::string& uniqueID, QVCompletion<> completion) {
    // Unlike the fetch, this passes no action type, and its completion carries no object, only the
    // outcome.
    performActionWithUniqueID<QVSyndicateAccessRequest>(uniqueID, std::move(completion));
}
