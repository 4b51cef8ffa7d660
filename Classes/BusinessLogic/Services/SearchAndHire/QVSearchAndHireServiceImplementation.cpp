/*
 * Fetches one search-and-hire announcement by passing its id, the request type and the matching
 * action type to the base class's shared fetch, along with the completion.
 */
#include "Classes/BusinessLogic/Services/SearchAndHire/QVSearchAndHireServiceImplementation.h"

#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSearchAndHireRequest.h"

void QVSearchAndHireServiceImplementation::searchAndHireWithIDCompletion(
    const std::string& uniqueID, QVCompletion<std::shared_ptr<QVSearchAndHire>> completion) {
    fetchObjectWithUniqueID<QVSearchAndHireRequest>(
        uniqueID, QVNetworkRequestActionTypeSearchesHires, std::move(completion));
}
