/*
 * Declares the requests a content page's presenter makes of its interactor. They return nothing:
 * outcomes such as a fetched object or a failed bookmark have their counterparts in
 * QVFeedContentInteractorOutput.
 */
#pragma once

#include "Platform/Foundation/URL.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBaseObject;
class QVFeedObject;

// What every content page's interactor does for its presenter.
class QVFeedContentInteractorInput {
public:
    virtual ~QVFeedContentInteractorInput() = default;

    virtual void fetchDeeplinkedObjectWithSlug(const std::string& slug) = 0;
    virtual void handleURL(const platform::URL& url) = 0;
    virtual void addFeedObjectToBookmarksWithContentObject(
        const std::shared_ptr<QVFeedObject>& feedObject,
        const std::shared_ptr<QVBaseObject>& contentObject) = 0;
    virtual void removeFeedObjectFromBookmarksWithContentObject(
        const std::shared_ptr<QVFeedObject>& feedObject,
        const std::shared_ptr<QVBaseObject>& contentObject) = 0;
    virtual void cacheObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    // The id is optional, so an implementation has to handle a call that names a class but no
    // object.
    virtual void fetchCachedObjectWithClassUniqueID(const std::string& className,
                                                    const std::optional<std::string>& uniqueID) = 0;
    // Takes a whole list, which may be empty, where cacheObject takes a single object.
    virtual void updateStorage(const std::vector<std::shared_ptr<QVBaseObject>>& objects) = 0;
};
