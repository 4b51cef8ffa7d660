/*
 * Forwards each call to a base-service template, choosing the request type there: the instruction
 * request to apply, the job request to fetch.
 */
#include "Classes/BusinessLogic/Services/Job/QVJobServiceImplementation.h"

#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVJobInstructionRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVJobRequest.h"

void QVJobServiceImplementation::applyJobWithIDCompletion(const std::string& uniqueID,
                                                          QVCompletion<> completion) {
    // Uses the action template, not the fetch one: the completion carries no object, so no content
    // action type is passed.
    performActionWithUniqueID<QVJobInstructionRequest>(uniqueID, std::move(completion));
}

void QVJobServiceImplementation::jobWithIDCompletion(
    const std::string& uniqueID, QVCompletion<std::shared_ptr<QVJob>> completion) {
    fetchObjectWithUniqueID<QVJobRequest>(uniqueID, QVNetworkRequestActionTypeJob,
                                          std::move(completion));
}
