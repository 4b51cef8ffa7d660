#pragma once

#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageServiceObserver.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Interactor/QVFeedMainInteractorInput.h"

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <vector>

class QVBookmarksStorageService;
class QVFeedMainInteractorOutput;
class QVFeedStorageService;
class QVGenericStorageService;
class QVLinkService;
class QVNotificationsListenerService;
class QVNotificationsService;
class QVOpinionService;
class QVSessionStorage;
class QVShareInfoService;
class QVSubscriber;
class QVTextValidating;

// Turns every service answer into one result for the feed presenter. Requests keep it alive until
// they answer; the presenter is held weakly, so a late answer for a closed feed finds nobody.
class QVFeedMainInteractor final : public QVFeedMainInteractorInput,
                                   public QVBookmarksStorageServiceObserver,
                                   public std::enable_shared_from_this<QVFeedMainInteractor> {
public:
    std::weak_ptr<QVFeedMainInteractorOutput> output;
    std::shared_ptr<QVFeedStorageService> feedStorageService;
    std::shared_ptr<QVNotificationsService> feedNotificationsService;
    // Without it the feed simply hears no real-time notices.
    std::shared_ptr<QVNotificationsListenerService> notificationsListenerService;
    // The feed's own instance, apart from the application's URL routing.
    std::shared_ptr<QVLinkService> linkService;
    std::shared_ptr<QVTextValidating> youtubeVideoLinkValidator;
    std::shared_ptr<QVBookmarksStorageService> bookmarksStorageService;
    std::shared_ptr<QVShareInfoService> shareInfoService;
    std::shared_ptr<QVGenericStorageService> genericStorageService;
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVOpinionService> opinionService;

    // The newest subscription.
    std::shared_ptr<QVSubscriber> notificationsSubscriber() const;

    void unregisterLinkHandlers() override;
    void stopListeningForFeedNotifications() override;
    void fetchInitialFeedPage() override;
    void fetchNextFeedPage() override;
    void fetchCachedFeedObjects() override;
    size_t indexOfFeedObject(const std::shared_ptr<QVFeedObject>& object) override;
    void feedNotificationsWithPaging(const QVFeedNotificationsPaging& paging) override;
    void validateVideo(const std::shared_ptr<QVFeedObject>& object) override;
    void listenForFeedNotifications() override;
    bool parseURL(const platform::URL& url) override;
    void startObservingBookmarks() override;
    void stopObservingBookmarks() override;
    void addFeedObjectToBookmarks(const std::shared_ptr<QVFeedObject>& object) override;
    void removeFeedObjectFromBookmarks(const std::shared_ptr<QVFeedObject>& object) override;
    void fetchShareInfoForObject(const std::shared_ptr<QVFeedObject>& object) override;
    void updateStorage(const std::vector<std::shared_ptr<QVBaseObject>>& objects) override;
    std::shared_ptr<QVUser> currentUser() override;
    void dislikeObject(const std::shared_ptr<QVFeedObject>& object) override;

    void
    bookmarkDidChangeContentObject(const std::shared_ptr<QVFeedObject>& feedObject,
                                   const std::shared_ptr<QVBaseObject>& contentObject) override;

private:
    using PageFailure = void (QVFeedMainInteractorOutput::*)(const QVError&);

    void loadFirstPageFailingAs(PageFailure failure);
    void registerLinkHandlers();

    // Every subscription made, so that all of them end with the module, not only the newest.
    std::vector<std::shared_ptr<QVSubscriber>> notificationsSubscribers_;
    // The card link patterns go on the link service once, not again with every link.
    bool linkHandlersRegistered_ = false;
    // Set by a link handler that opened something; a matched pattern alone (chat) opens nothing.
    bool linkOpened_ = false;
    bool initialPageLoaded_ = false;
};
