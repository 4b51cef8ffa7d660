/*
 * Fetches one ranking by handing its id, the request type and the ranking action type to the base
 * class's shared fetch, which receives the completion by move.
 */
#include "Classes/BusinessLogic/Services/Ranking/QVRankingServiceImplementation.h"

#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVRankingRequest.h"

void QVRankingServiceImplementation::fetchRankingWithUniqueIDCompletion(
    const std::string& uniqueID, QVCompletion<std::shared_ptr<QVRanking>> completion) {
    fetchObjectWithUniqueID<QVRankingRequest>(uniqueID, QVNetworkRequestActionTypeRanking,
                                              std::move(completion));
}
