/*
 * Stands between the feed's presenter, reached through the weak output, and the services for
 * storage, notifications, links, bookmarks, sharing and opinions. One-off requests hold the
 * interactor strongly until the answer comes, while notification and link handlers, which stay
 * registered, hold it weakly. Each answer locks the output again and is dropped if the presenter
 * has gone. The members that change here are the first-page flag, the two link flags and the list
 * of notification subscribers. The object must be owned by a shared pointer, because most calls
 * use shared_from_this() or weak_from_this().
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Interactor/QVFeedMainInteractor.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Messenger/QVSubscriber.h"
#include "Classes/BusinessLogic/Models/Paging/QVFeedNotificationsPaging.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageService.h"
#include "Classes/BusinessLogic/Services/FeedStorage/QVFeedStorageService.h"
#include "Classes/BusinessLogic/Services/GenericStorage/QVGenericStorageService.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/BusinessLogic/Services/Notifications/QVNotificationsService.h"
#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerService.h"
#include "Classes/BusinessLogic/Services/Opinion/QVOpinionService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/BusinessLogic/Services/ShareInfo/QVShareInfoService.h"
#include "Classes/BusinessLogic/Services/Validators/QVRegexValidator.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Interactor/QVFeedMainInteractorOutput.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/URL.h"

#include <algorithm>

namespace {

using LinkResult = void (QVFeedMainInteractorOutput::*)(const std::string&);

// The card link patterns in the order they are tried; the chat pattern takes its links and
// answers nothing.
const struct {
    // The group includes the prefix, so the text news_42 is captured as news_42 and not as 42. The
    // output therefore receives identifiers with their prefix still on.
    const char* pattern;
    // Null marks a route that matches but calls no output method; the handler tests for it before
    // use.
    LinkResult result;
} kFeedMainLinkRoutes[] = {
    {"(event_.*)", &QVFeedMainInteractorOutput::didRequestEventWithUniqueID},
    {"(news_.*)", &QVFeedMainInteractorOutput::didRequestNewsWithUniqueID},
    {"(job_.*)", &QVFeedMainInteractorOutput::didRequestJobWithUniqueID},
    {"(prof_.*)", &QVFeedMainInteractorOutput::didRequestProfileWithUniqueID},
    {"(catalogue_.*)", &QVFeedMainInteractorOutput::didRequestRankingWithUniqueID},
    {"(firm_.*)", &QVFeedMainInteractorOutput::didRequestFirmWithUniqueID},
    {"(syndicate_.*)", &QVFeedMainInteractorOutput::didRequestSyndicateWithUniqueID},
    {"(announcement_.*)", &QVFeedMainInteractorOutput::didRequestSNHWithUniqueID},
    {"(chat_.*)", nullptr},
};

// Uses the regex validator's error domain, so a missing link reaches the output through the same
// failure method and in the same domain as other validator errors.
QVError feedMainMissingVideoError() {
    return {QVRegexValidatorErrorDomain, -1, {{kQVLocalizedDescriptionKey, "No video link"}}};
}

} // namespace

// Several subscribers can be held at once; this gives the latest one, or null when there is none.
std::shared_ptr<QVSubscriber> QVFeedMainInteractor::notificationsSubscriber() const {
    return notificationsSubscribers_.empty() ? nullptr : notificationsSubscribers_.back();
}

// Clearing the flag makes the next parseURL() register the routes again. Without that, links would
// go unanswered after the handlers are removed.
void QVFeedMainInteractor::unregisterLinkHandlers() {
    if (linkService) linkService->unregisterAllRegexes();
    linkHandlersRegistered_ = false;
}

void QVFeedMainInteractor::stopListeningForFeedNotifications() {
    // The list is emptied before any unsubscribing, so a repeated or nested call finds nothing
    // left to do. The subscribers are let go even when there is no listener service.
    auto subscribers = std::exchange(notificationsSubscribers_, {});
    if (!notificationsListenerService) return;
    for (const auto& subscriber : subscribers)
        notificationsListenerService->unsubscribe(subscriber);
}

void QVFeedMainInteractor::fetchInitialFeedPage() {
    loadFirstPageFailingAs(&QVFeedMainInteractorOutput::didFailToFetchInitialFeedBlocksWithError);
}

// Until a first page has come, the storage answers a next-page request with its whole list;
// taken as a next page it would be appended below the blocks shown, so it is asked and shown as
// the first page it is.
void QVFeedMainInteractor::fetchNextFeedPage() {
    // A failed first load leaves the flag false, so the next request for a further page loads the
    // first page again. Its failure is then reported as a next-page failure, since that is what
    // the caller asked for, while its success still arrives through didFetchInitialFeedPage().
    if (!initialPageLoaded_) {
        loadFirstPageFailingAs(&QVFeedMainInteractorOutput::didFailToFetchNextFeedBlocksWithError);
        return;
    }
    QVRequired(*this, feedStorageService, "feedStorageService")
        .fetchNextFeedBlocksWithCompletion(
            [self = shared_from_this()](auto blocks, std::optional<QVError> error) {
                auto receiver = self->output.lock();
                if (!receiver) return;
                // An error takes precedence over any blocks, and an answer with neither is
                // delivered as an empty page.
                if (error)
                    receiver->didFailToFetchNextFeedBlocksWithError(*error);
                else
                    receiver->didFetchNextFeedPage(blocks.value_or(QVFeedStorageService::Blocks()));
            });
}

// Shared by the initial and next-page requests, which differ only in the output method that is
// told of a failure. The method is passed as a member pointer and applied to the locked output.
void QVFeedMainInteractor::loadFirstPageFailingAs(PageFailure failure) {
    QVRequired(*this, feedStorageService, "feedStorageService")
        .fetchInitialFeedBlocksWithCompletion([self = shared_from_this(),
                                               failure](auto blocks, std::optional<QVError> error) {
            // Set before the output is checked, so a page that arrives without a presenter still
            // counts. Because it is also set before the output is called, a next-page request made
            // from inside didFetchInitialFeedPage() already takes the next-page path.
            if (!error) self->initialPageLoaded_ = true;
            auto receiver = self->output.lock();
            if (!receiver) return;
            if (error)
                ((*receiver).*failure)(*error);
            else
                receiver->didFetchInitialFeedPage(blocks.value_or(QVFeedStorageService::Blocks()));
        });
}

// The error is ignored and the blocks are passed on just as the storage gave them, with no empty
// list put in their place, so the output has to handle an answer without blocks.
void QVFeedMainInteractor::fetchCachedFeedObjects() {
    QVRequired(*this, feedStorageService, "feedStorageService")
        .fetchCurrentFeedBlocksWithCompletion(
            [self = shared_from_this()](auto blocks, std::optional<QVError>) {
                if (auto receiver = self->output.lock()) receiver->didFetchCachedFeedBlocks(blocks);
            });
}

// Answers at once from the storage, and passes its result through unchanged, including whatever it
// returns for an object it does not hold.
size_t QVFeedMainInteractor::indexOfFeedObject(const std::shared_ptr<QVFeedObject>& object) {
    return QVRequired(*this, feedStorageService, "feedStorageService").indexOfContentObject(object);
}

// Missing notifications become an empty list and a missing paging becomes a default one, so on
// success the output gets usable values for both.
void QVFeedMainInteractor::feedNotificationsWithPaging(const QVFeedNotificationsPaging& paging) {
    QVRequired(*this, feedNotificationsService, "feedNotificationsService")
        .feedNotificationsWithPagingCompletion(
            paging, [self = shared_from_this()](auto notifications, auto answerPaging,
                                                std::optional<QVError> error) {
                auto receiver = self->output.lock();
                if (!receiver) return;
                if (error)
                    receiver->didFailToFetchFeedNotificationsWithError(*error);
                else
                    receiver->didFetchFeedNotificationsWithPaging(
                        notifications.value_or(QVNotificationsService::Notifications()),
                        answerPaging.value_or(QVFeedNotificationsPaging()));
            });
}

// Answers before returning, through exactly one of the two video methods, unless the output has
// gone, in which case nothing is checked.
void QVFeedMainInteractor::validateVideo(const std::shared_ptr<QVFeedObject>& object) {
    auto receiver = output.lock();
    if (!receiver) return;
    // A null object and an object without a video URL both end up as an empty link, handled just
    // below.
    const std::string link =
        object && object->videoURL ? object->videoURL->absoluteString() : std::string();
    // The validator takes an empty text as nothing to refuse; the player gets nothing to play.
    if (link.empty()) {
        receiver->didFailToValidateVideoWithError(object, feedMainMissingVideoError());
        return;
    }
    // A returned error means the link was refused; no error means it may be played.
    if (auto error = QVRequired(*this, youtubeVideoLinkValidator, "youtubeVideoLinkValidator")
                         .validateText(link))
        receiver->didFailToValidateVideoWithError(object, *error);
    else
        receiver->didValidateYoutubeVideo(object);
}

// Each call adds another subscription, and stopListeningForFeedNotifications() ends them all.
// Without a listener service the call does nothing.
void QVFeedMainInteractor::listenForFeedNotifications() {
    if (!notificationsListenerService) return;
    auto subscriber = notificationsListenerService->subscribeForFeedNotificationsWithHandler(
        [weak = weak_from_this()](const auto& notifications) {
            // The handler may run on another thread, so the work moves to the main queue with its
            // own copy of the notifications. The interactor is locked only there, so one destroyed
            // in the meantime is not called.
            platform::DispatchQueue::main()->async([weak, notifications] {
                auto self = weak.lock();
                auto receiver = self ? self->output.lock() : nullptr;
                if (receiver) receiver->didReceiveNotifications(notifications);
            });
        });
    if (subscriber) notificationsSubscribers_.push_back(std::move(subscriber));
}

void QVFeedMainInteractor::registerLinkHandlers() {
    auto& links = QVRequired(*this, linkService, "linkService");
    for (const auto& route : kFeedMainLinkRoutes) {
        // The route's result is copied into the handler. The interactor is held weakly because the
        // link service keeps the handler while the interactor keeps the service, and a strong
        // capture could keep both alive.
        links.registerRegexWithHandler(
            route.pattern,
            [weak = weak_from_this(), result = route.result](const auto& captures, const auto&) {
                auto self = weak.lock();
                auto receiver = self ? self->output.lock() : nullptr;
                // Leaving here keeps linkOpened_ false, so a chat link matches its route and yet
                // parseURL() reports that nothing was opened.
                if (!receiver || !result || captures.empty()) return;
                self->linkOpened_ = true;
                ((*receiver).*result)(captures.front());
            });
    }
    linkHandlersRegistered_ = true;
}

// Tells whether the URL led to a call on the output. The routes are registered on first use and
// the flag stops later calls from adding them twice. A URL that runs the news handler gives true;
// one that runs only the chat handler, or matches no route, gives false.
bool QVFeedMainInteractor::parseURL(const platform::URL& url) {
    if (!linkHandlersRegistered_) registerLinkHandlers();
    // Reset for each URL so an earlier success does not carry over. The answer is read right after
    // handleURL(), so it counts only handlers that run before that call returns.
    linkOpened_ = false;
    QVRequired(*this, linkService, "linkService").handleURL(url);
    return linkOpened_;
}

void QVFeedMainInteractor::startObservingBookmarks() {
    QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .addBookmarksObserver(shared_from_this());
}

// Runs while the presenter goes away, so it asks for nothing it could do without.
void QVFeedMainInteractor::stopObservingBookmarks() {
    // shared_from_this() needs a living owner, so this must be called before the last shared
    // pointer is released and cannot be moved into the destructor.
    if (bookmarksStorageService)
        bookmarksStorageService->removeBookmarksObserver(shared_from_this());
}

// Passes itself as the sender and no separate content object. The completion keeps the feed
// object, so the output learns which item succeeded or failed even with several requests under
// way.
void QVFeedMainInteractor::addFeedObjectToBookmarks(const std::shared_ptr<QVFeedObject>& object) {
    QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .addFeedObjectToBookmarksWithContentObjectSenderCompletion(
            object, nullptr, shared_from_this(),
            [self = shared_from_this(), object](std::optional<QVError> error) {
                auto receiver = self->output.lock();
                if (!receiver) return;
                if (error)
                    receiver->didFailToAddFeedObjectToBookmarksWithError(object, *error);
                else
                    receiver->didAddFeedObjectToBookmarks(object);
            });
}

// Mirrors addFeedObjectToBookmarks(), with its own pair of output methods.
void QVFeedMainInteractor::removeFeedObjectFromBookmarks(
    const std::shared_ptr<QVFeedObject>& object) {
    QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .removeFeedObjectFromBookmarksWithContentObjectSenderCompletion(
            object, nullptr, shared_from_this(),
            [self = shared_from_this(), object](std::optional<QVError> error) {
                auto receiver = self->output.lock();
                if (!receiver) return;
                if (error)
                    receiver->didFailToRemoveFeedObjectFromBookmarksWithError(object, *error);
                else
                    receiver->didRemoveFeedObjectFromBookmarks(object);
            });
}

// There is no failure method for this request: the error is dropped and the output is called
// either way, so it must check the share info it receives.
void QVFeedMainInteractor::fetchShareInfoForObject(const std::shared_ptr<QVFeedObject>& object) {
    QVRequired(*this, shareInfoService, "shareInfoService")
        .fetchShareInfoForObjectCompletion(
            object, [self = shared_from_this(), object](auto shareInfo, std::optional<QVError>) {
                if (auto receiver = self->output.lock())
                    receiver->didFetchShareInfoForObject(shareInfo, object);
            });
}

void QVFeedMainInteractor::updateStorage(
    const std::vector<std::shared_ptr<QVBaseObject>>& objects) {
    QVRequired(*this, genericStorageService, "genericStorageService").setObjects(objects);
}

// Gives null when there is no session, so callers must allow for a missing user.
std::shared_ptr<QVUser> QVFeedMainInteractor::currentUser() {
    auto session = QVRequired(*this, sessionStorage, "sessionStorage").session();
    return session ? session->user : nullptr;
}

// Reports back with the object itself, as the bookmark requests do, so the output can find the
// item concerned.
void QVFeedMainInteractor::dislikeObject(const std::shared_ptr<QVFeedObject>& object) {
    QVRequired(*this, opinionService, "opinionService")
        .dislikeObjectCompletion(object,
                                 [self = shared_from_this(), object](std::optional<QVError> error) {
                                     auto receiver = self->output.lock();
                                     if (!receiver) return;
                                     if (error)
                                         receiver->didFailToDislikeObjectWithError(object, *error);
                                     else
                                         receiver->didDislikeObject(object);
                                 });
}

// Called as a bookmarks observer, which startObservingBookmarks() makes this object. Only the feed
// object is passed on; the second argument is not used.
void QVFeedMainInteractor::bookmarkDidChangeContentObject(
    const std::shared_ptr<QVFeedObject>& feedObject, const std::shared_ptr<QVBaseObject>&) {
    if (auto receiver = output.lock()) receiver->didChangeBookmark(feedObject);
}
