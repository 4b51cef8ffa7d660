#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class QVBaseObject;
class QVFeedNotificationsPaging;
class QVFeedObject;
class QVUser;
namespace platform {
class URL;
}

// The home feed's only way to the services.
class QVFeedMainInteractorInput {
public:
    virtual ~QVFeedMainInteractorInput() = default;

    virtual void unregisterLinkHandlers() = 0;
    virtual void stopListeningForFeedNotifications() = 0;
    virtual void fetchInitialFeedPage() = 0;
    virtual void fetchNextFeedPage() = 0;
    virtual void fetchCachedFeedObjects() = 0;
    // The object's place in the feed's flat list of objects; the platform's not-found value when
    // it is not there.
    virtual size_t indexOfFeedObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void feedNotificationsWithPaging(const QVFeedNotificationsPaging& paging) = 0;
    virtual void validateVideo(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void listenForFeedNotifications() = 0;
    // Whether the link reached one of the feed's destinations.
    virtual bool parseURL(const platform::URL& url) = 0;
    virtual void startObservingBookmarks() = 0;
    virtual void stopObservingBookmarks() = 0;
    virtual void addFeedObjectToBookmarks(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void removeFeedObjectFromBookmarks(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void fetchShareInfoForObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void updateStorage(const std::vector<std::shared_ptr<QVBaseObject>>& objects) = 0;
    // None without a session.
    virtual std::shared_ptr<QVUser> currentUser() = 0;
    virtual void dislikeObject(const std::shared_ptr<QVFeedObject>& object) = 0;
};
