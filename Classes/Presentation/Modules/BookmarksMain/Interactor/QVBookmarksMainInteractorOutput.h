/*
 * Declares the callbacks through which the bookmarks interactor reports to its presenter. A
 * first-page request ends in the types followed by the page, or in one failure; a next-page
 * request ends in a page or a failure. Cached lists and share info have no failure call, and
 * bookmark changes arrive unasked.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBookmarkType;
class QVFeedObject;
class QVShareInfo;

// The answers the bookmarks interactor hands back, on the main queue. Pages carry the type they
// were asked for, so the presenter can drop the answer of a filter no longer in force.
class QVBookmarksMainInteractorOutput {
public:
    using Type = std::optional<std::string>;
    using Object = std::shared_ptr<QVFeedObject>;
    using Objects = std::vector<Object>;

    virtual ~QVBookmarksMainInteractorOutput() = default;

    // An empty list also stands for a success that came without one.
    virtual void didFetchFirstBookmarksIsLastPageOfType(const Objects& bookmarks, bool isLastPage,
                                                        const Type& type) = 0;
    virtual void didFetchNextBookmarksIsLastPageOfType(const Objects& bookmarks, bool isLastPage,
                                                       const Type& type) = 0;
    // Carries no type, so it is taken whatever filter is in force.
    virtual void
    didFetchBookmarksTypes(const std::vector<std::shared_ptr<QVBookmarkType>>& types) = 0;
    virtual void didFailToFetchFirstBookmarksOfTypeWithError(const Type& type,
                                                             const QVError& error) = 0;
    virtual void didFailToFetchNextBookmarksOfTypeWithError(const Type& type,
                                                            const QVError& error) = 0;
    // May be empty, also after a failed read.
    virtual void didFetchCachedBookmarksOfType(const Objects& bookmarks, const Type& type) = 0;
    virtual void didRemoveFeedObjectFromBookmarks(const Object& object) = 0;
    virtual void didFailToRemoveFeedObjectFromBookmarksWithError(const Object& object,
                                                                 const QVError& error) = 0;
    // The object may lie outside the filter in force; the receiver has to check.
    virtual void didChangeBookmark(const Object& object) = 0;
    // Also called after a failed fetch, with whatever share info came.
    virtual void didFetchShareInfoForObject(const std::shared_ptr<QVShareInfo>& shareInfo,
                                            const Object& object) = 0;
    virtual void didDislikeObject(const Object& object) = 0;
    virtual void didFailToDislikeObjectWithError(const Object& object, const QVError& error) = 0;
};
