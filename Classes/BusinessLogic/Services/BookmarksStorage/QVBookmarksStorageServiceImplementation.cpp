/*
 * Keeps one QVBookmarksTypeList per bookmark type plus one for all, and applies adds and removals
 * locally before the server answers. A change flips the flag on the feed object and its content
 * object, updates the lists and tells the observers, then takes a number from beginChange and
 * sends the request. While the storage lives, the answer touches that state only if isLastChange
 * still holds for the number. The fetch methods with a type also store it in bookmarkType_, which
 * the methods without one read.
 */
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageServiceImplementation.h"

#include "Classes/BusinessLogic/Factories/QVContentObjectsFactory.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Services/Bookmarks/QVBookmarksService.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageServiceObserver.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksTypeList.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Net/URLError.h"

#include <algorithm>

namespace {

constexpr const char* kAllBookmarksKey = "all";

// The object's bookmark information with the flag set. A state may be shared by many objects, so
// a change is a new state, never made in place.
std::shared_ptr<QVBookmarkInfo> changedState(const QVBaseObject& object, bool bookmarked) {
    // Copying keeps the other fields, above all the bookmark id, which a refused removal needs
    // again when the flag goes back to true.
    auto state = object.bookmarkInfo
                     ? std::static_pointer_cast<QVBookmarkInfo>(object.bookmarkInfo->copy())
                     : std::make_shared<QVBookmarkInfo>();
    state->isBookmarked = bookmarked;
    return state;
}

void setBookmarked(const std::shared_ptr<QVBaseObject>& object, bool bookmarked) {
    if (object) object->bookmarkInfo = changedState(*object, bookmarked);
}

void setBookmarkInfo(const std::shared_ptr<QVBaseObject>& object,
                     const std::shared_ptr<const QVBookmarkInfo>& info) {
    if (object) object->bookmarkInfo = info;
}

QVContentStorage::ContentObjects
contentObjectsOf(const QVBookmarksStorageService::Bookmarks& bookmarks) {
    return QVContentObjects::baseObjects(bookmarks);
}

} // namespace

void QVBookmarksStorageServiceImplementation::fetchInitialContentChunkWithTypeCompletion(
    const std::optional<std::string>& type, InitialCompletion completion) {
    bookmarkType_ = type;
    auto list = bookmarksWithType(type);
    // The completion holds the list, so it survives a reset() that clears the dictionary
    // meanwhile. Last page and types are read when the page arrives, not when it is asked for.
    list->fetchFirstPage([list, done = std::move(completion).block()](auto bookmarks, auto error) {
        done(list->isOnLastPage(), list->bookmarkTypes(), std::move(bookmarks), std::move(error));
    });
}

void QVBookmarksStorageServiceImplementation::fetchCurrentContentChunkWithTypeCompletion(
    const std::optional<std::string>& type, BookmarksCompletion completion) {
    bookmarkType_ = type;
    auto list = bookmarksWithType(type);
    list->readCachedBookmarks(
        [list, done = std::move(completion).block()] { done(list->bookmarks(), std::nullopt); });
}

void QVBookmarksStorageServiceImplementation::fetchNextContentChunkWithTypeCompletion(
    const std::optional<std::string>& type, NextCompletion completion) {
    bookmarkType_ = type;
    auto list = bookmarksWithType(type);
    list->fetchNextPage([list, done = std::move(completion).block()](auto bookmarks, auto error) {
        done(list->isOnLastPage(), std::move(bookmarks), std::move(error));
    });
}

void QVBookmarksStorageServiceImplementation::
    addFeedObjectToBookmarksWithContentObjectSenderCompletion(
        const std::shared_ptr<QVFeedObject>& feedObject,
        const std::shared_ptr<QVBaseObject>& givenContentObject,
        const std::shared_ptr<Observer>& sender, QVCompletion<> completion) {
    // May still be null, for example when the feed object has no type; the setters and cacheBoth
    // skip a null, and the observers are handed it as it is.
    auto contentObject =
        givenContentObject ? givenContentObject : cachedContentObjectForFeedObject(*feedObject);
    setBookmarked(feedObject, true);
    setBookmarked(contentObject, true);
    // The lists get a copy dated now, because the server's information is not there yet and the
    // lists run newest first. The caller's own object only has its flag changed until the answer.
    auto copy = std::static_pointer_cast<QVFeedObject>(feedObject->copy());
    auto added = changedState(*copy, true);
    added->createdDate = platform::Clock::current()->now();
    copy->bookmarkInfo = std::move(added);
    addBookmarkToBookmarks(copy);
    bookmarkChanged(copy, contentObject, sender);

    const uint64_t change = beginChange(*feedObject);
    QVRequired(*this, bookmarksService, "bookmarksService")
        .addObjectToBookmarksWithUniqueIDTypeCompletion(
            feedObject->uniqueID, feedObject->type,
            [weak = weak_from_this(), feedObject, contentObject, copy, sender, change,
             done = std::move(completion).block()](std::shared_ptr<QVBookmarkInfo> info,
                                                   std::optional<QVError> error) {
                auto self = weak.lock();
                const bool cancelled =
                    error && error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled);
                // A newer change of the same item owns the state now. If this add is change 1 and
                // the item was added again as change 2, the first request is cancelled and its
                // answer only reaches its own completion.
                if (self && !self->isLastChange(*feedObject, change)) {
                    done(std::move(error));
                    return;
                }
                if (!cancelled) {
                    // On success the server's information, with the id a later removal needs,
                    // replaces the local guess; on an error both objects become not bookmarked.
                    auto settled = error ? QVBookmarkInfo::notBookmarked() : info;
                    setBookmarkInfo(feedObject, settled);
                    setBookmarkInfo(contentObject, settled);
                }
                if (self && !cancelled) {
                    self->cacheBoth(feedObject, contentObject);
                    // The server's list has grown by one at the top, so a next page due at offset
                    // 20 now starts at 21; otherwise it would repeat a bookmark already in the
                    // list. A refused add shifts nothing.
                    if (!error) self->shiftNextPageOffsetsBy(*feedObject, 1);
                    // The dated copy leaves on success and on failure; on success the caller's
                    // object, now holding the server's information, takes its place. Removing
                    // first keeps the item from being listed twice.
                    self->removeBookmarkFromBookmarks(copy);
                    if (!error) self->addBookmarkToBookmarks(feedObject);
                    self->bookmarkChanged(feedObject, contentObject, sender);
                }
                done(std::move(error));
            });
}

void QVBookmarksStorageServiceImplementation::
    removeFeedObjectFromBookmarksWithContentObjectSenderCompletion(
        const std::shared_ptr<QVFeedObject>& feedObject,
        const std::shared_ptr<QVBaseObject>& givenContentObject,
        const std::shared_ptr<Observer>& sender, QVCompletion<> completion) {
    // Kept by value before the flag changes, since the request below needs the id after the object
    // has got a new state.
    const auto bookmarkID =
        feedObject->bookmarkInfo ? feedObject->bookmarkInfo->bookmarkID : std::nullopt;
    if (!bookmarkID || bookmarkID->empty()) {
        completion(QVError{QVBookmarksStorageServiceErrorDomain,
                           kQVBookmarksStorageServiceNoBookmarkInfoError,
                           {{kQVLocalizedDescriptionKey, QVLocalizedString("No bookmark info")}}});
        return;
    }
    auto contentObject =
        givenContentObject ? givenContentObject : cachedContentObjectForFeedObject(*feedObject);
    setBookmarked(feedObject, false);
    setBookmarked(contentObject, false);
    cacheBoth(feedObject, contentObject);
    removeBookmarkFromBookmarks(feedObject);
    bookmarkChanged(feedObject, contentObject, sender);

    const uint64_t change = beginChange(*feedObject);
    QVRequired(*this, bookmarksService, "bookmarksService")
        .removeObjectFromBookmarksWithBookmarkIDCompletion(
            bookmarkID, [weak = weak_from_this(), feedObject, contentObject, sender, change,
                         done = std::move(completion).block()](std::optional<QVError> error) {
                auto self = weak.lock();
                // An item the server does not know is already gone there, so the local removal
                // stands: no restore and no offset shift. A removal overtaken by a newer change
                // leaves the state alone too.
                if ((self && !self->isLastChange(*feedObject, change)) ||
                    (error &&
                     error->is(QVBookmarksServiceErrorDomain, kQVBookmarksServiceNotFoundError))) {
                    done(std::move(error));
                    return;
                }
                if (!error) {
                    setBookmarkInfo(feedObject, QVBookmarkInfo::notBookmarked());
                    setBookmarkInfo(contentObject, QVBookmarkInfo::notBookmarked());
                } else {
                    // Only the flag goes back; the bookmark id in the state stays, so the removal
                    // can be tried again.
                    setBookmarked(feedObject, true);
                    setBookmarked(contentObject, true);
                }
                if (self) {
                    self->cacheBoth(feedObject, contentObject);
                    if (!error) {
                        // One bookmark fewer on the server moves the later ones up: an offset of
                        // 20 becomes 19, or the next page would skip one. The lists dropped the
                        // item before the request, so only a refusal changes them again.
                        self->shiftNextPageOffsetsBy(*feedObject, -1);
                    } else {
                        self->addBookmarkToBookmarks(feedObject);
                        self->bookmarkChanged(feedObject, contentObject, sender);
                    }
                }
                done(std::move(error));
            });
}

void QVBookmarksStorageServiceImplementation::addBookmarksObserver(
    const std::shared_ptr<Observer>& observer) {
    // Duplicates are not filtered: an observer added twice is told twice, and a single removal
    // erases both entries.
    if (observer) observers_.push_back(observer);
}

void QVBookmarksStorageServiceImplementation::removeBookmarksObserver(
    const std::shared_ptr<Observer>& observer) {
    std::erase(observers_, observer);
}

void QVBookmarksStorageServiceImplementation::fetchInitialContentChunkWithCompletion(
    ContentCompletion completion) {
    // The type is the one last asked for, or all bookmarks before the first typed fetch and after
    // reset().
    bookmarksWithType(bookmarkType_)
        ->fetchFirstPage([done = std::move(completion).block()](auto bookmarks, auto error) {
            std::optional<ContentObjects> objects;
            if (bookmarks) objects = contentObjectsOf(*bookmarks);
            done(std::move(objects), std::move(error));
        });
}

void QVBookmarksStorageServiceImplementation::fetchCurrentContentChunkWithCompletion(
    ContentCompletion completion) {
    auto list = bookmarksWithType(bookmarkType_);
    list->readCachedBookmarks([list, done = std::move(completion).block()] {
        done(contentObjectsOf(list->bookmarks()), std::nullopt);
    });
}

void QVBookmarksStorageServiceImplementation::fetchNextContentChunkWithCompletion(
    ContentCompletion completion) {
    bookmarksWithType(bookmarkType_)
        ->fetchNextPage([done = std::move(completion).block()](auto bookmarks, auto error) {
            std::optional<ContentObjects> objects;
            if (bookmarks) objects = contentObjectsOf(*bookmarks);
            done(std::move(objects), std::move(error));
        });
}

std::optional<QVContentStorage::ContentObjects>
QVBookmarksStorageServiceImplementation::currentContentChunk() const {
    auto found = bookmarksDictionary_.find(bookmarkType_.value_or(kAllBookmarksKey));
    // Looked up with find, as a const query must not create a list; one that was never asked for
    // counts as empty.
    if (found == bookmarksDictionary_.end()) return ContentObjects();
    return contentObjectsOf(found->second->bookmarks());
}

size_t QVBookmarksStorageServiceImplementation::indexOfContentObject(
    const std::shared_ptr<QVBaseObject>& object) const {
    auto found = bookmarksDictionary_.find(bookmarkType_.value_or(kAllBookmarksKey));
    if (!object || found == bookmarksDictionary_.end()) return kQVContentObjectNotFound;
    const auto& bookmarks = found->second->bookmarks();
    // Matched by unique id rather than by pointer, since the list may hold the copy made by an
    // add.
    auto entry = std::find_if(bookmarks.begin(), bookmarks.end(), [&](const auto& bookmark) {
        return bookmark->uniqueID == object->uniqueID;
    });
    return entry == bookmarks.end() ? kQVContentObjectNotFound
                                    : static_cast<size_t>(entry - bookmarks.begin());
}

bool QVBookmarksStorageServiceImplementation::canFetchNextContentChunk() const {
    auto found = bookmarksDictionary_.find(bookmarkType_.value_or(kAllBookmarksKey));
    // Without a list nothing has been fetched for the type yet, so there is a page to ask for.
    return found == bookmarksDictionary_.end() || !found->second->isOnLastPage();
}

const std::shared_ptr<QVBookmarksTypeList>&
QVBookmarksStorageServiceImplementation::bookmarksWithType(const std::optional<std::string>& type) {
    // The first use of a type inserts an empty entry, filled below. The result refers into the
    // dictionary, so callers that need the list past a reset() copy the pointer.
    auto& list = bookmarksDictionary_[type.value_or(kAllBookmarksKey)];
    if (!list) {
        QVRequired(*this, bookmarksService, "bookmarksService");
        QVRequired(*this, cacheService, "cacheService");
        list = std::make_shared<QVBookmarksTypeList>(type, bookmarksService, cacheService);
    }
    return list;
}

std::vector<std::shared_ptr<QVBookmarksTypeList>>
QVBookmarksStorageServiceImplementation::listsOf(const QVFeedObject& feedObject) {
    std::vector<std::shared_ptr<QVBookmarksTypeList>> lists{bookmarksWithType(feedObject.type)};
    const auto& all = bookmarksWithType(std::nullopt);
    // An object without a type yields the same list both times; keeping it once stops a bookmark
    // from being added twice and an offset of 20 from moving to 22 instead of 21.
    if (all != lists.front()) lists.push_back(all);
    return lists;
}

void QVBookmarksStorageServiceImplementation::addBookmarkToBookmarks(
    const std::shared_ptr<QVFeedObject>& bookmark) {
    for (const auto& list : listsOf(*bookmark))
        list->addBookmark(bookmark);
}

void QVBookmarksStorageServiceImplementation::removeBookmarkFromBookmarks(
    const std::shared_ptr<QVFeedObject>& bookmark) {
    for (const auto& list : listsOf(*bookmark))
        list->removeBookmark(bookmark);
}

void QVBookmarksStorageServiceImplementation::shiftNextPageOffsetsBy(const QVFeedObject& feedObject,
                                                                     int64_t delta) {
    for (const auto& list : listsOf(feedObject))
        list->shiftNextPageOffsetBy(delta);
}

std::shared_ptr<QVBaseObject>
QVBookmarksStorageServiceImplementation::cachedContentObjectForFeedObject(
    const QVFeedObject& feedObject) {
    if (!feedObject.type || !contentObjectsFactory) return nullptr;
    auto className = contentObjectsFactory->contentObjectClassWithType(*feedObject.type);
    if (!className) return nullptr;
    return QVRequired(*this, cacheService, "cacheService")
        .cachedObjectWithClassUniqueID(*className, feedObject.uniqueID);
}

void QVBookmarksStorageServiceImplementation::bookmarkChanged(
    const std::shared_ptr<QVFeedObject>& feedObject,
    const std::shared_ptr<QVBaseObject>& contentObject, const std::shared_ptr<Observer>& sender) {
    if (!feedObject) return;
    // A copy, so an observer may remove itself.
    const auto observers = observers_;
    // A null sender excludes nobody. An observer removed during the round is still told, as the
    // copy holds it.
    for (const auto& observer : observers) {
        if (observer != sender) observer->bookmarkDidChangeContentObject(feedObject, contentObject);
    }
}

void QVBookmarksStorageServiceImplementation::cacheBoth(
    const std::shared_ptr<QVFeedObject>& feedObject,
    const std::shared_ptr<QVBaseObject>& contentObject) {
    auto& cache = QVRequired(*this, cacheService, "cacheService");
    cache.cacheObjectWithCompletionBlock(feedObject, nullptr);
    if (contentObject) cache.cacheObjectWithCompletionBlock(contentObject, nullptr);
}

uint64_t QVBookmarksStorageServiceImplementation::beginChange(const QVFeedObject& feedObject) {
    // The count runs across all items, so a number is not given out twice; the entry stays until
    // reset().
    return lastChanges_[feedObject.uniqueID] = ++changeCount_;
}

bool QVBookmarksStorageServiceImplementation::isLastChange(const QVFeedObject& feedObject,
                                                           uint64_t change) const {
    auto found = lastChanges_.find(feedObject.uniqueID);
    // After reset() there is no entry, so answers to earlier changes fail this test and touch
    // neither objects nor lists.
    return found != lastChanges_.end() && found->second == change;
}

void QVBookmarksStorageServiceImplementation::reset() {
    // changeCount_ keeps running: if it started over, an item's new change 1 could be mistaken for
    // its old change 1 whose answer is still due. The observers stay registered.
    bookmarkType_.reset();
    bookmarksDictionary_.clear();
    lastChanges_.clear();
}
