#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVFeedObject;
class QVUser;

// What the bookmarks presenter asks of the storage and the services. A type is a bookmark type's
// identifier; none stands for all bookmarks.
class QVBookmarksMainInteractorInput {
public:
    using Type = std::optional<std::string>;
    using Object = std::shared_ptr<QVFeedObject>;

    virtual ~QVBookmarksMainInteractorInput() = default;

    // The storage's list of the type last asked for.
    virtual std::vector<Object> fetchedBookmarks() = 0;
    virtual void fetchFirstBookmarksWithType(const Type& type) = 0;
    virtual void fetchNextBookmarksWithType(const Type& type) = 0;
    virtual void fetchCachedBookmarksListWithType(const Type& type) = 0;
    virtual void removeFeedObjectFromBookmarks(const Object& object) = 0;
    virtual void startObservingBookmarks() = 0;
    virtual void stopObservingBookmarks() = 0;
    virtual void fetchShareInfoForObject(const Object& object) = 0;
    virtual size_t indexOfFeedObject(const Object& object) = 0;
    virtual std::shared_ptr<QVUser> currentUser() = 0;
    virtual void dislikeObject(const Object& object) = 0;
};
