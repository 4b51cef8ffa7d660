#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Bookmarks/QVBookmarksService.h"

#include <map>
#include <memory>
#include <string>

class QVRequest;

// An add is keyed by the item's unique id and a removal by its bookmark id: the only ids each is
// given. A removal of an item whose add still runs cannot happen, as the item has no bookmark id
// until the add is answered. Answers are never written to the console.
class QVBookmarksServiceImplementation final
    : public QVBaseService,
      public QVBookmarksService,
      public std::enable_shared_from_this<QVBookmarksServiceImplementation> {
public:
    void fetchBookmarksWithFilterFromLimitCompletion(const std::optional<std::string>& filter,
                                                     int64_t from, int64_t limit,
                                                     FetchCompletion completion) override;
    void addObjectToBookmarksWithUniqueIDTypeCompletion(
        const std::optional<std::string>& uniqueID, const std::optional<std::string>& type,
        QVCompletion<std::shared_ptr<QVBookmarkInfo>> completion) override;
    void
    removeObjectFromBookmarksWithBookmarkIDCompletion(const std::optional<std::string>& bookmarkID,
                                                      QVCompletion<> completion) override;

private:
    // Cancels the request running under the key and keeps `request` there instead.
    void occupySlot(const std::string& key, std::shared_ptr<QVRequest> request);
    // Forgets the request once it has ended, unless a newer one took its place.
    void releaseSlot(const std::string& key, const QVRequest* request);

    // The running add and removal requests, on the main queue.
    std::map<std::string, std::shared_ptr<QVRequest>> requests_;
};
