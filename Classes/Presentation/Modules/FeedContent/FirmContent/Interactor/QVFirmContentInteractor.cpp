/*
 * Carries the firm page's requests to the services and reports the answers to the presenter. Each
 * completion looks the output up when it runs, so an answer that arrives after the output is gone
 * is dropped. Loading, downvoting and sharing keep the interactor alive until their answer, while
 * bookmark changes do not. Bookmark changes also arrive through an observer callback, which needs
 * startObservingBookmarks() first.
 */
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Interactor/QVFirmContentInteractor.h"

#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageService.h"
#include "Classes/BusinessLogic/Services/Firm/QVFirmService.h"
#include "Classes/BusinessLogic/Services/Opinion/QVOpinionService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/BusinessLogic/Services/ShareInfo/QVShareInfoService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Interactor/QVFirmContentInteractorOutput.h"

namespace {

// The base class stores the output under its general interface, and the firm interface derives
// from that virtually, so only a dynamic cast can get there. The result is null when the output is
// gone or is of another kind.
std::shared_ptr<QVFirmContentInteractorOutput>
firmOutput(const std::shared_ptr<QVFeedContentInteractorOutput>& output) {
    return std::dynamic_pointer_cast<QVFirmContentInteractorOutput>(output);
}

} // namespace

void QVFirmContentInteractor::fetchFirmWithID(const std::string& uniqueID) {
    // The completion holds this strong pointer, so the interactor lives until the service has
    // answered or dropped the completion.
    auto self = std::static_pointer_cast<QVFirmContentInteractor>(shared_from_this());
    QVRequired(*this, firmService, "firmService")
        .firmWithIDCompletion(uniqueID,
                              [self](std::shared_ptr<QVFirm> firm, std::optional<QVError> error) {
                                  auto out = firmOutput(self->output());
                                  if (!out) return;
                                  // An error takes precedence over a firm. With neither,
                                  // didFetchFirm receives null, which the presenter turns into a
                                  // failed load.
                                  if (error)
                                      out->didReceiveError(*error);
                                  else
                                      out->didFetchFirm(firm);
                              });
}

void QVFirmContentInteractor::addFeedObjectToBookmarks(
    const std::shared_ptr<QVFeedObject>& object) {
    changeBookmark(object, true);
}

void QVFirmContentInteractor::removeFeedObjectFromBookmarks(
    const std::shared_ptr<QVFeedObject>& object) {
    changeBookmark(object, false);
}

// Shared path of adding and removing. The completion reports failures alone; didChangeBookmark is
// sent from bookmarkDidChangeContentObject().
void QVFirmContentInteractor::changeBookmark(const std::shared_ptr<QVFeedObject>& object,
                                             bool adding) {
    // Weak, so that a pending bookmark change does not keep the interactor of a closed page alive;
    // the completion then finds nothing to report to.
    std::weak_ptr<QVFeedContentBaseInteractor> weak = shared_from_this();
    auto completion = [weak, object](std::optional<QVError> error) {
        auto self = weak.lock();
        auto out = self ? firmOutput(self->output()) : nullptr;
        if (out && error) out->didFailToChangeBookmarkOfObject(object);
    };
    auto& storage = QVRequired(*this, bookmarksStorageService, "bookmarksStorageService");
    // The interactor passes itself as the sender, under the same observer type it registers with.
    auto sender = std::static_pointer_cast<QVBookmarksStorageServiceObserver>(shared_from_this());
    if (adding)
        storage.addFeedObjectToBookmarksWithContentObjectSenderCompletion(object, nullptr, sender,
                                                                          completion);
    else
        storage.removeFeedObjectFromBookmarksWithContentObjectSenderCompletion(object, nullptr,
                                                                               sender, completion);
}

void QVFirmContentInteractor::startObservingBookmarks() {
    QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .addBookmarksObserver(
            std::static_pointer_cast<QVBookmarksStorageServiceObserver>(shared_from_this()));
}

// Called from the presenter's destructor, so unlike the start it accepts a missing service and
// does nothing.
void QVFirmContentInteractor::stopObservingBookmarks() {
    if (bookmarksStorageService)
        bookmarksStorageService->removeBookmarksObserver(
            std::static_pointer_cast<QVBookmarksStorageServiceObserver>(shared_from_this()));
}

// The object travels with the completion, because the presenter needs it to find the row again,
// whether to remove it or to offer a retry.
void QVFirmContentInteractor::dislikeObject(const std::shared_ptr<QVFeedObject>& object) {
    auto self = std::static_pointer_cast<QVFirmContentInteractor>(shared_from_this());
    QVRequired(*this, opinionService, "opinionService")
        .dislikeObjectCompletion(object, [self, object](std::optional<QVError> error) {
            auto out = firmOutput(self->output());
            if (!out) return;
            if (error)
                out->didFailToDislikeObjectWithError(object, *error);
            else
                out->didDislikeObject(object);
        });
}

void QVFirmContentInteractor::fetchShareInfoForObject(const std::shared_ptr<QVFeedObject>& object) {
    auto self = std::static_pointer_cast<QVFirmContentInteractor>(shared_from_this());
    QVRequired(*this, shareInfoService, "shareInfoService")
        .fetchShareInfoForObjectCompletion(
            object, [self, object](std::shared_ptr<QVShareInfo> shareInfo, std::optional<QVError>) {
                // The error is ignored and the output is told in either case, with whatever share
                // info came, so that the presenter can take down the row's loader.
                if (auto out = firmOutput(self->output()))
                    out->didFetchShareInfoForObject(shareInfo, object);
            });
}

// Null both without a session and with a session that has no user.
std::shared_ptr<QVUser> QVFirmContentInteractor::currentUser() {
    auto session = QVRequired(*this, sessionStorage, "sessionStorage").session();
    return session ? session->user : nullptr;
}

// Reports the feed object and ignores the content object; the presenter finds the row by the feed
// object's id.
void QVFirmContentInteractor::bookmarkDidChangeContentObject(
    const std::shared_ptr<QVFeedObject>& feedObject, const std::shared_ptr<QVBaseObject>&) {
    if (auto out = firmOutput(output())) out->didChangeBookmark(feedObject);
}
