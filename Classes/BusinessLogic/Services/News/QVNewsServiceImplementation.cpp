/*
 * Loads one news item by handing its id to the shared content fetch, with the news request as the
 * type and the news action type alongside; the completion is passed straight through.
 */
#include "Classes/BusinessLogic/Services/News/QVNewsServiceImplementation.h"

#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVNewsRequest.h"

void QVNewsServiceImplementation::loadNewsWithUniqueIDCompletion(
    const std::string& uniqueID, QVCompletion<std::shared_ptr<QVNews>> completion) {
    fetchObjectWithUniqueID<QVNewsRequest>(uniqueID, QVNetworkRequestActionTypeNews,
                                           std::move(completion));
}
