/*
 * Passes the bookmarks presenter's calls to the storage, share, opinion and session services and
 * turns their completions into calls on `output`. No rows are kept here: the list stays in the
 * storage, and a completion carries its own copy of the type or object it was asked for. The
 * output is locked only when an answer arrives, so an answer that outlives the presenter ends
 * there. A shared_ptr must own the interactor, because the callbacks and the observer registration
 * use shared_from_this().
 */
#include "Classes/Presentation/Modules/BookmarksMain/Interactor/QVBookmarksMainInteractor.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageService.h"
#include "Classes/BusinessLogic/Services/Opinion/QVOpinionService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/BusinessLogic/Services/ShareInfo/QVShareInfoService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/BookmarksMain/Interactor/QVBookmarksMainInteractorOutput.h"

// Reads the chunk the storage holds now and hands it back directly. Entries that are null or not a
// QVFeedObject fail the cast and are left out, so a chunk of three with one of another kind gives
// two; no chunk gives an empty vector.
std::vector<QVBookmarksMainInteractor::Object> QVBookmarksMainInteractor::fetchedBookmarks() {
    std::vector<Object> bookmarks;
    auto chunk =
        QVRequired(*this, bookmarksStorageService, "bookmarksStorageService").currentContentChunk();
    for (const auto& object : chunk.value_or(QVContentStorage::ContentObjects{})) {
        if (auto feedObject = std::dynamic_pointer_cast<QVFeedObject>(object))
            bookmarks.push_back(feedObject);
    }
    return bookmarks;
}

// Success makes two calls on the output, the types and then the page; failure makes one. The
// lambda copies `type` because the reference may be gone when the answer comes, and it keeps the
// interactor alive until the completion is released.
void QVBookmarksMainInteractor::fetchFirstBookmarksWithType(const Type& type) {
    QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .fetchInitialContentChunkWithTypeCompletion(type, [self = shared_from_this(),
                                                           type](bool isLastPage, auto types,
                                                                 auto bookmarks,
                                                                 std::optional<QVError> error) {
            auto out = self->output.lock();
            if (!out) return;
            // An error wins over whatever came with it: neither types nor rows go out, so the
            // presenter keeps the types it already has.
            if (error) {
                out->didFailToFetchFirstBookmarksOfTypeWithError(type, *error);
                return;
            }
            // The types go first, so the filter sheet is up to date by the time the rows are
            // shown. A missing value becomes an empty vector in both calls.
            out->didFetchBookmarksTypes(types.value_or(QVBookmarksStorageService::BookmarkTypes{}));
            out->didFetchFirstBookmarksIsLastPageOfType(
                bookmarks.value_or(QVBookmarksStorageService::Bookmarks{}), isLastPage, type);
        });
}

// No page number is passed: where the next page starts is the storage's to know. The types are not
// part of this answer, so only a first page refreshes them.
void QVBookmarksMainInteractor::fetchNextBookmarksWithType(const Type& type) {
    QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .fetchNextContentChunkWithTypeCompletion(
            type, [self = shared_from_this(), type](bool isLastPage, auto bookmarks,
                                                    std::optional<QVError> error) {
                auto out = self->output.lock();
                if (!out) return;
                if (error) {
                    out->didFailToFetchNextBookmarksOfTypeWithError(type, *error);
                    return;
                }
                out->didFetchNextBookmarksIsLastPageOfType(
                    bookmarks.value_or(QVBookmarksStorageService::Bookmarks{}), isLastPage, type);
            });
}

// A failed read is not reported: what came with it is used as it is.
void QVBookmarksMainInteractor::fetchCachedBookmarksListWithType(const Type& type) {
    // This answer has no last-page flag, so it cannot settle whether infinite scrolling goes on. A
    // missing list goes out as an empty one, which the presenter ignores.
    QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .fetchCurrentContentChunkWithTypeCompletion(
            type, [self = shared_from_this(), type](auto bookmarks, std::optional<QVError>) {
                if (auto out = self->output.lock())
                    out->didFetchCachedBookmarksOfType(
                        bookmarks.value_or(QVBookmarksStorageService::Bookmarks{}), type);
            });
}

void QVBookmarksMainInteractor::removeFeedObjectFromBookmarks(const Object& object) {
    QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .removeFeedObjectFromBookmarksWithContentObjectSenderCompletion(
            object, nullptr, shared_from_this(),
            [weak = weak_from_this(), object](std::optional<QVError> error) {
                // Only a weak reference was captured, so a pending removal does not keep the
                // interactor alive; once it or the output is gone, the result is dropped.
                auto self = weak.lock();
                auto out = self ? self->output.lock() : nullptr;
                if (!out) return;
                if (error)
                    out->didFailToRemoveFeedObjectFromBookmarksWithError(object, *error);
                else
                    out->didRemoveFeedObjectFromBookmarks(object);
            });
}

// Changes then arrive in bookmarkDidChangeContentObject() until stopObservingBookmarks() is
// called.
void QVBookmarksMainInteractor::startObservingBookmarks() {
    QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .addBookmarksObserver(shared_from_this());
}

// Runs from the presenter's destructor, so an unset storage is passed over here instead of going
// through QVRequired. shared_from_this() still works at that point because the presenter's pointer
// is released only after the destructor body.
void QVBookmarksMainInteractor::stopObservingBookmarks() {
    if (bookmarksStorageService)
        bookmarksStorageService->removeBookmarksObserver(shared_from_this());
}

// The error is ignored and the share info goes out as it came. The output is called after a
// failure too, since that call is what takes the share indicator off the row.
void QVBookmarksMainInteractor::fetchShareInfoForObject(const Object& object) {
    QVRequired(*this, shareInfoService, "shareInfoService")
        .fetchShareInfoForObjectCompletion(
            object, [self = shared_from_this(), object](auto shareInfo, std::optional<QVError>) {
                if (auto out = self->output.lock())
                    out->didFetchShareInfoForObject(shareInfo, object);
            });
}

// The storage counts over its own list, not over the filtered result of fetchedBookmarks().
size_t QVBookmarksMainInteractor::indexOfFeedObject(const Object& object) {
    return QVRequired(*this, bookmarksStorageService, "bookmarksStorageService")
        .indexOfContentObject(object);
}

// Null when there is no session.
std::shared_ptr<QVUser> QVBookmarksMainInteractor::currentUser() {
    auto session = QVRequired(*this, sessionStorage, "sessionStorage").session();
    return session ? session->user : nullptr;
}

// Sends the opinion only; taking the object out of the bookmarks is left to the presenter once
// didDislikeObject() arrives.
void QVBookmarksMainInteractor::dislikeObject(const Object& object) {
    QVRequired(*this, opinionService, "opinionService")
        .dislikeObjectCompletion(object,
                                 [self = shared_from_this(), object](std::optional<QVError> error) {
                                     auto out = self->output.lock();
                                     if (!out) return;
                                     if (error)
                                         out->didFailToDislikeObjectWithError(object, *error);
                                     else
                                         out->didDislikeObject(object);
                                 });
}

// Passes on only the feed object. Whether it belongs to the filter in force is checked by the
// presenter.
void QVBookmarksMainInteractor::bookmarkDidChangeContentObject(
    const std::shared_ptr<QVFeedObject>& feedObject, const std::shared_ptr<QVBaseObject>&) {
    if (auto out = output.lock()) out->didChangeBookmark(feedObject);
}
