/*
 * Registers the routes that page through, count, mark read and delete a member's notifications.
 * The handlers keep nothing themselves: they pass the caller's profile ID to the store with
 * whatever the path or query holds, so a request acts on the caller's own records. Where the store
 * answers false for a single record, the reply is a not-found error. The list and count routes
 * share one check of the "filter" parameter.
 */
#include "Server/Endpoints/NotificationEndpoints.h"

#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/Paging.h"

namespace server {

namespace {

// A missing filter means LIST here; the count route has to avoid that default.
std::string audience(ApiRequest& request) {
    std::string filter = request.optionalText("filter").value_or(NotificationStore::kList);
    if (filter != NotificationStore::kList && filter != NotificationStore::kStream)
        throw ApiError::invalidParameter("filter", "must be LIST or STREAM");
    return filter;
}

} // namespace

void NotificationEndpoints::addRoutes(ApiRouter& router) {
    router.add("GET", "notifications/", kMember, [this](ApiRequest& request) {
        int64_t offset = Paging::offset(request);
        auto records = context_.notifications.page(request.profileID(), audience(request), offset,
                                                   Paging::limit(request));
        // "from" is where the next page starts, not this one: offset 50 with 20 records answers
        // 70. An empty page gives back the offset it was asked for.
        return ApiAnswer({{"records", records},
                          {"from", offset + int64_t(records.size())},
                          {"count", records.size()}});
    });
    router.add("GET", "notifications/count/", kMember, [this](ApiRequest& request) {
        std::optional<std::string> filter;
        // Calling audience() for a missing filter would narrow the count to LIST, so the optional
        // stays empty then.
        if (request.optionalText("filter")) filter = audience(request);
        return ApiAnswer(
            {{"count", context_.notifications.unreadCount(request.profileID(), filter)}});
    });
    router.add("PUT", "notifications/{}/", kMember, [this](ApiRequest& request) {
        if (!context_.notifications.markRead(request.profileID(), request.pathValue(0)))
            throw ApiError::notFound("The notification");
        return ApiAnswer();
    });
    router.add("PUT", "notifications/", kMember, [this](ApiRequest& request) {
        context_.notifications.markAllRead(request.profileID());
        return ApiAnswer();
    });
    // A card's "Not now": the client posts to the action, then deletes the notification itself.
    router.add("POST", "notifications/{}/dismiss/", kMember, [this](ApiRequest& request) {
        // Marks the record read but leaves it in place, because the client's own delete follows
        // and has to find it.
        if (!context_.notifications.markRead(request.profileID(), request.pathValue(0)))
            throw ApiError::notFound("The notification");
        return ApiAnswer();
    });
    router.add("DELETE", "notifications/{}/", kMember, [this](ApiRequest& request) {
        if (!context_.notifications.remove(request.profileID(), request.pathValue(0)))
            throw ApiError::notFound("The notification");
        return ApiAnswer();
    });
    router.add("GET", "data/unread-count/", kMember, [this](ApiRequest& request) {
        // Unread STREAM records are left out of this number, unlike in the count route, where the
        // client chooses.
        return ApiAnswer({{"messages", context_.chats.unreadMessages(request.profileID())},
                          {"notifications", context_.notifications.unreadCount(
                                                request.profileID(), NotificationStore::kList)}});
    });
}

} // namespace server
