/*
 * Sends a dislike or a report about a feed item and, once the request comes back without an error,
 * removes the item locally. Both public methods address their request by the item's id and give it
 * the same kind of answer closure, built by opinionAnswer. On an error that closure only hands the
 * error on; otherwise it calls removeObject, which clears the cache first, then tells the caller,
 * then drops the item from the feed storage.
 */
#include "Classes/BusinessLogic/Services/Opinion/QVOpinionServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVDislikeRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVReportRequest.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageService.h"

void QVOpinionServiceImplementation::dislikeObjectCompletion(
    const std::shared_ptr<QVFeedObject>& object, QVCompletion<> completion) {
    // The object must not be null, as it is read here; one without an id is sent with an empty id
    // component.
    request<QVDislikeRequest>()->perform(
        QVBasePathComponents::withUniqueID(object->uniqueID.value_or("")),
        opinionAnswer(object, std::move(completion)));
}

void QVOpinionServiceImplementation::reportObjectWithReasonCompletion(
    const std::shared_ptr<QVFeedObject>& object, const std::string& reason,
    QVCompletion<> completion) {
    // The parameter closure borrows reason by reference, so it has to run before this method
    // returns.
    request<QVReportRequest>()->perform(
        [&](QVReportRequestParameters& parameters) { parameters.comment = reason; },
        QVBasePathComponents::withUniqueID(object->uniqueID.value_or("")),
        opinionAnswer(object, std::move(completion)));
}

std::function<void(std::shared_ptr<QVResponseStatus>, std::optional<QVError>)>
QVOpinionServiceImplementation::opinionAnswer(const std::shared_ptr<QVFeedObject>& object,
                                              QVCompletion<> completion) {
    // The answer keeps the service until it has run.
    return [self = shared_from_this(), object,
            done = std::move(completion).block()](auto, std::optional<QVError> error) {
        if (error) {
            done(std::move(error));
            return;
        }
        self->removeObject(object, done);
    };
}

void QVOpinionServiceImplementation::removeObject(const std::shared_ptr<QVFeedObject>& object,
                                                  QVCompletion<> completion) {
    // Asks for the feed storage before the cache removal starts, because the closure below uses
    // its own copy of the pointer without a test.
    QVRequired(*this, feedStorageService, "feedStorageService");
    QVRequired(*this, cacheService, "cacheService")
        .removeObjectFromCacheWithCompletionBlock(
            object, [storage = feedStorageService, uniqueID = object->uniqueID,
                     done = std::move(completion).block()](auto) {
                // The caller hears of success here while the feed storage still holds the item,
                // and whatever the cache removal answered is ignored.
                done(std::nullopt);
                if (uniqueID) storage->removeObjectWithUniqueID(*uniqueID);
            });
}
