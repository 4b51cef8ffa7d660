/*
 * Sends the bookmark calls to the server and turns their answers into the caller's completion.
 * Adds and removals pass through requests_, one slot per key: occupySlot cancels an older request
 * under the key before the new one is performed, and releaseSlot empties the slot when the answer
 * arrives. Page fetches take no slot, so one fetch does not cancel another. The action reporter
 * runs only for answers without an error, before the completion.
 */
#include "Classes/BusinessLogic/Services/Bookmarks/QVBookmarksServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkType.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVAddBookmarkRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVBookmarksRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Bookmarks/QVRemoveBookmarkRequest.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Net/URLError.h"

namespace {

// The prefixes keep two kinds of id apart in one map: adding an item "7" uses "add:7", removing a
// bookmark "7" uses "remove:7".
constexpr const char* kAddKeyPrefix = "add:";
constexpr const char* kRemoveKeyPrefix = "remove:";
constexpr int64_t kHTTPNotFound = 404;

QVError bookmarksError(int64_t code, const char* description) {
    return QVError{QVBookmarksServiceErrorDomain,
                   code,
                   {{kQVLocalizedDescriptionKey, QVLocalizedString(description)}}};
}

} // namespace

void QVBookmarksServiceImplementation::fetchBookmarksWithFilterFromLimitCompletion(
    const std::optional<std::string>& filter, int64_t from, int64_t limit,
    FetchCompletion completion) {
    auto request = this->request<QVBookmarksRequest>();
    // The first lambda refers to this call's arguments, so it may run only before the call
    // returns; the second may run later and owns what it uses.
    request->perform(
        [&](QVBookmarksRequestParameters& parameters) {
            parameters.filter = filter;
            parameters.from = from;
            parameters.limit = limit;
        },
        [request, report = networkRequestActionReporter(QVNetworkRequestActionTypeBookmarks),
         done = std::move(completion).block()](BookmarkTypes types, Items items,
                                               std::shared_ptr<QVPaging> paging,
                                               std::optional<QVError> error) {
            if (error) {
                // An empty list would look like an empty page, so a failure passes no value at
                // all.
                done(std::nullopt, std::nullopt, nullptr, std::move(error));
                return;
            }
            report(*request);
            done(std::move(types), std::move(items), std::move(paging), std::nullopt);
        });
}

void QVBookmarksServiceImplementation::addObjectToBookmarksWithUniqueIDTypeCompletion(
    const std::optional<std::string>& uniqueID, const std::optional<std::string>& type,
    QVCompletion<std::shared_ptr<QVBookmarkInfo>> completion) {
    // Adds without an id share the key "add:", so a later one cancels an earlier one.
    const std::string key = kAddKeyPrefix + uniqueID.value_or("");
    auto request = this->request<QVAddBookmarkRequest>();
    // The slot is taken before the request starts, so that even an immediate answer finds its own
    // entry to remove.
    occupySlot(key, request);
    request->perform(
        [&](QVAddBookmarkRequestParameters& parameters) {
            parameters.uniqueID = uniqueID;
            parameters.type = type;
        },
        [weak = weak_from_this(), key, request,
         report = networkRequestActionReporter(QVNetworkRequestActionTypeBookmarkOn),
         done = std::move(completion).block()](std::shared_ptr<QVBookmarkInfo> info,
                                               std::optional<QVError> error) {
            // Released before the completion runs, so a new add started from there does not find
            // this ended request in the slot. The completion is called even when the service is
            // gone.
            if (auto self = weak.lock()) self->releaseSlot(key, request.get());
            if (error) {
                done(nullptr, std::move(error));
                return;
            }
            report(*request);
            done(std::move(info), std::nullopt);
        });
}

void QVBookmarksServiceImplementation::removeObjectFromBookmarksWithBookmarkIDCompletion(
    const std::optional<std::string>& bookmarkID, QVCompletion<> completion) {
    if (!bookmarkID || bookmarkID->empty()) {
        completion(bookmarksError(kQVBookmarksServiceNoBookmarkInfoError, "No bookmark info"));
        return;
    }
    const std::string key = kRemoveKeyPrefix + *bookmarkID;
    auto request = this->request<QVRemoveBookmarkRequest>();
    occupySlot(key, request);
    request->perform(
        QVBasePathComponents::withUniqueID(*bookmarkID),
        [weak = weak_from_this(), key, request,
         report = networkRequestActionReporter(QVNetworkRequestActionTypeBookmarkOff),
         done = std::move(completion).block()](auto, std::optional<QVError> error) {
            if (auto self = weak.lock()) self->releaseSlot(key, request.get());
            if (error) {
                // Only a 404 in the HTTP status domain becomes kQVBookmarksServiceNotFoundError,
                // which the bookmarks storage tests for; a 500 or a cancellation reaches the
                // caller unchanged.
                const bool notFound = error->is(platform::kHTTPStatusErrorDomain, kHTTPNotFound);
                done(notFound ? bookmarksError(kQVBookmarksServiceNotFoundError, "Not found")
                              : std::move(*error));
                return;
            }
            report(*request);
            done(std::nullopt);
        });
}

void QVBookmarksServiceImplementation::occupySlot(const std::string& key,
                                                  std::shared_ptr<QVRequest> request) {
    auto& slot = requests_[key];
    if (slot) slot->cancel();
    slot = std::move(request);
}

void QVBookmarksServiceImplementation::releaseSlot(const std::string& key,
                                                   const QVRequest* request) {
    auto found = requests_.find(key);
    // Compared by pointer: when add A was replaced by add B, a late answer to A finds B under the
    // key and leaves it there.
    if (found != requests_.end() && found->second.get() == request) requests_.erase(found);
}
