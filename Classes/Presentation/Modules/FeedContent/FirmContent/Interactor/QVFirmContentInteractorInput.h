#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"

#include <memory>
#include <string>

class QVFeedObject;
class QVUser;

// What the firm page's interactor does besides every page's work.
class QVFirmContentInteractorInput : public virtual QVFeedContentInteractorInput {
public:
    virtual void fetchFirmWithID(const std::string& uniqueID) = 0;
    virtual void addFeedObjectToBookmarks(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void removeFeedObjectFromBookmarks(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void startObservingBookmarks() = 0;
    virtual void stopObservingBookmarks() = 0;
    virtual void dislikeObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void fetchShareInfoForObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    // None when no member is signed in.
    virtual std::shared_ptr<QVUser> currentUser() = 0;
};
