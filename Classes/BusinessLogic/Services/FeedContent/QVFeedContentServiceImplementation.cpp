/*
 * Looks at the type word of a feed reference and forwards its id to the one service that fetches
 * that kind. Each service answers with its own content class, so the caller's completion is
 * wrapped to accept that class and pass it on as the common base. Nothing is stored, and the
 * chosen service answers the caller directly.
 */
#include "Classes/BusinessLogic/Services/FeedContent/QVFeedContentServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Event/QVEventService.h"
#include "Classes/BusinessLogic/Services/Firm/QVFirmService.h"
#include "Classes/BusinessLogic/Services/Job/QVJobService.h"
#include "Classes/BusinessLogic/Services/News/QVNewsService.h"
#include "Classes/BusinessLogic/Services/Ranking/QVRankingService.h"
#include "Classes/BusinessLogic/Services/SearchAndHire/QVSearchAndHireService.h"
#include "Classes/BusinessLogic/Services/Syndicate/QVSyndicateService.h"
#include "Classes/BusinessLogic/Services/Users/QVUsersService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

namespace {

// The caller's completion, for a fetch of a content class T.
template <class T>
QVCompletion<std::shared_ptr<T>> passedOn(QVCompletion<std::shared_ptr<QVBaseObject>> completion) {
    // The move turns a pointer to T into one to QVBaseObject, which compiles only where T's full
    // definition is known; that is why the model headers are included above. A null object stays
    // null, and the error goes through unchanged.
    return [done = std::move(completion).block()](std::shared_ptr<T> object,
                                                  std::optional<QVError> error) {
        done(std::move(object), std::move(error));
    };
}

} // namespace

void QVFeedContentServiceImplementation::fetchContentObjectWithFeedObjectCompletion(
    const std::shared_ptr<QVFeedObject>& feedObject,
    QVCompletion<std::shared_ptr<QVBaseObject>> completion) {
    // The reference itself must not be null. A missing type becomes an empty word, which matches
    // no branch.
    const std::string type = feedObject->type.value_or("");
    // A missing id does not stop the fetch: the chosen service receives an empty string.
    const std::string uniqueID = feedObject->uniqueID.value_or("");
    if (type == "PROFILE") {
        // Only the service of the matching branch is required, so the others may be unset for this
        // call. The completion is moved in that one branch alone.
        QVRequired(*this, usersService, "usersService")
            .userWithUniqueIDCompletion(uniqueID, passedOn<QVUser>(std::move(completion)));
    } else if (type == "EVENT") {
        QVRequired(*this, eventService, "eventService")
            .fetchEventWithUniqueIDCompletion(uniqueID, passedOn<QVEvent>(std::move(completion)));
    } else if (type == "SIMPLE_NEWS" || type == "NEWS") {
        QVRequired(*this, newsService, "newsService")
            .loadNewsWithUniqueIDCompletion(uniqueID, passedOn<QVNews>(std::move(completion)));
    } else if (type == "JOB") {
        QVRequired(*this, jobService, "jobService")
            .jobWithIDCompletion(uniqueID, passedOn<QVJob>(std::move(completion)));
    } else if (type == "SNH") {
        QVRequired(*this, searchAndHireService, "searchAndHireService")
            .searchAndHireWithIDCompletion(uniqueID,
                                           passedOn<QVSearchAndHire>(std::move(completion)));
    } else if (type == "RANKING") {
        QVRequired(*this, rankingService, "rankingService")
            .fetchRankingWithUniqueIDCompletion(uniqueID,
                                                passedOn<QVRanking>(std::move(completion)));
    } else if (type == "SYNDICATE") {
        QVRequired(*this, syndicateService, "syndicateService")
            .fetchSyndicateWithUniqueIDCompletion(uniqueID,
                                                  passedOn<QVSyndicate>(std::move(completion)));
    } else if (type == "FIRM") {
        // The chain has no final else: for an unlisted word the completion is still unmoved here
        // and is destroyed on return. A new kind needs its own branch, its service field and its
        // model header.
        QVRequired(*this, firmService, "firmService")
            .firmWithIDCompletion(uniqueID, passedOn<QVFirm>(std::move(completion)));
    }
}
