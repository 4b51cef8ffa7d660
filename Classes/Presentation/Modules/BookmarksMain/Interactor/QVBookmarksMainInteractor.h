/*
 * Declares the interactor that stands between the bookmarks presenter and the data services. Its
 * collaborators are public fields to be filled in before the first request: requests go out
 * through the services, answers come back through `output`, and storage changes enter through the
 * observer callback.
 */
#pragma once

#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageServiceObserver.h"
#include "Classes/Presentation/Modules/BookmarksMain/Interactor/QVBookmarksMainInteractorInput.h"

#include <memory>

class QVBookmarksMainInteractorOutput;
class QVBookmarksStorageService;
class QVOpinionService;
class QVSessionStorage;
class QVShareInfoService;

// Turns the bookmarks presenter's requests into calls on the shared bookmarks storage and the
// services, and hears the bookmark changes other screens make. Main thread only.
class QVBookmarksMainInteractor final
    : public QVBookmarksMainInteractorInput,
      public QVBookmarksStorageServiceObserver,
      public std::enable_shared_from_this<QVBookmarksMainInteractor> {
public:
    // Weak because the presenter owns the interactor; a strong pointer here would close a cycle.
    std::weak_ptr<QVBookmarksMainInteractorOutput> output;
    // Holds the list itself and is the source of the change callbacks.
    std::shared_ptr<QVBookmarksStorageService> bookmarksStorageService;
    std::shared_ptr<QVShareInfoService> shareInfoService;
    // Read only by currentUser().
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVOpinionService> opinionService;

    std::vector<Object> fetchedBookmarks() override;
    void fetchFirstBookmarksWithType(const Type& type) override;
    void fetchNextBookmarksWithType(const Type& type) override;
    void fetchCachedBookmarksListWithType(const Type& type) override;
    void removeFeedObjectFromBookmarks(const Object& object) override;
    void startObservingBookmarks() override;
    // Needs a shared_ptr that still owns the interactor.
    void stopObservingBookmarks() override;
    void fetchShareInfoForObject(const Object& object) override;
    size_t indexOfFeedObject(const Object& object) override;
    std::shared_ptr<QVUser> currentUser() override;
    void dislikeObject(const Object& object) override;

    void
    bookmarkDidChangeContentObject(const std::shared_ptr<QVFeedObject>& feedObject,
                                   const std::shared_ptr<QVBaseObject>& contentObject) override;
};
