/*
 * Callbacks that carry the results of the feed's requests, its real-time notices and its opened
 * card links to the presenter. A request that can fail has a failure callback beside its success
 * callback. Results about a single item hand the item back, so the receiver can find its row by id
 * without remembering which requests are still open. Card links arrive as a bare id, with one
 * callback for each kind of page.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVFeedBlock;
class QVFeedNotificationsPaging;
class QVFeedObject;
class QVNotification;
class QVShareInfo;

// What the home feed's interactor answers, always on the main queue.
class QVFeedMainInteractorOutput {
public:
    using Blocks = std::vector<std::shared_ptr<QVFeedBlock>>;
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;

    virtual ~QVFeedMainInteractorOutput() = default;

    // The presenter takes these blocks as the whole feed: earlier blocks are dropped and the page
    // count returns to 0.
    virtual void didFetchInitialFeedPage(const Blocks& blocks) = 0;
    // The page alone.
    virtual void didFetchNextFeedPage(const Blocks& blocks) = 0;
    virtual void didFailToFetchInitialFeedBlocksWithError(const QVError& error) = 0;
    virtual void didFailToFetchNextFeedBlocksWithError(const QVError& error) = 0;
    // The presenter stores the returned paging and sends it with its next notifications request.
    virtual void didFetchFeedNotificationsWithPaging(const Notifications& notifications,
                                                     const QVFeedNotificationsPaging& paging) = 0;
    virtual void didFailToFetchFeedNotificationsWithError(const QVError& error) = 0;
    virtual void didValidateYoutubeVideo(const std::shared_ptr<QVFeedObject>& object) = 0;
    // The presenter does not show this error; it opens the news page in place of the player.
    virtual void didFailToValidateVideoWithError(const std::shared_ptr<QVFeedObject>& object,
                                                 const QVError& error) = 0;
    // Carries only the newly arrived batch, which the receiver merges with the notifications it
    // already holds.
    virtual void didReceiveNotifications(const Notifications& notifications) = 0;
    virtual void didRequestEventWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestProfileWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestFirmWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestNewsWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestSyndicateWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestJobWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestSNHWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didRequestRankingWithUniqueID(const std::string& uniqueID) = 0;
    // None when the storage neither holds nor caches a feed.
    virtual void didFetchCachedFeedBlocks(const std::optional<Blocks>& blocks) = 0;
    // The object brings the new bookmark state, which the presenter copies onto the object its row
    // shows.
    virtual void didChangeBookmark(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didAddFeedObjectToBookmarks(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void
    didFailToAddFeedObjectToBookmarksWithError(const std::shared_ptr<QVFeedObject>& object,
                                               const QVError& error) = 0;
    virtual void didRemoveFeedObjectFromBookmarks(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void
    didFailToRemoveFeedObjectFromBookmarksWithError(const std::shared_ptr<QVFeedObject>& object,
                                                    const QVError& error) = 0;
    virtual void didFetchShareInfoForObject(const std::shared_ptr<QVShareInfo>& shareInfo,
                                            const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didDislikeObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    // The row stays in the feed, and the user may retry or cancel.
    virtual void didFailToDislikeObjectWithError(const std::shared_ptr<QVFeedObject>& object,
                                                 const QVError& error) = 0;
};
