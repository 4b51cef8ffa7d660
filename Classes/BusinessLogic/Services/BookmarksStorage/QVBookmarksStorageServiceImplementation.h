#pragma once

#include "Classes/BusinessLogic/Services/ApplicationSetup/QVSignOutObserver.h"
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksStorageService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBookmarkInfo;
class QVBookmarksService;
class QVBookmarksTypeList;
class QVCacheService;
class QVContentObjectsFactory;

// Each list pages on its own (QVBookmarksTypeList), so an answer for one type never lands in
// another's list. When one item changes again before the server answered its last change, the
// older answer changes nothing locally: the newer change has taken the item over. On the main
// queue.
class QVBookmarksStorageServiceImplementation final
    : public QVBookmarksStorageService,
      public std::enable_shared_from_this<QVBookmarksStorageServiceImplementation> {
public:
    std::shared_ptr<QVBookmarksService> bookmarksService;
    std::shared_ptr<QVCacheService> cacheService;
    std::shared_ptr<QVContentObjectsFactory> contentObjectsFactory;

    void fetchInitialContentChunkWithTypeCompletion(const std::optional<std::string>& type,
                                                    InitialCompletion completion) override;
    void fetchCurrentContentChunkWithTypeCompletion(const std::optional<std::string>& type,
                                                    BookmarksCompletion completion) override;
    void fetchNextContentChunkWithTypeCompletion(const std::optional<std::string>& type,
                                                 NextCompletion completion) override;
    void addFeedObjectToBookmarksWithContentObjectSenderCompletion(
        const std::shared_ptr<QVFeedObject>& feedObject,
        const std::shared_ptr<QVBaseObject>& contentObject, const std::shared_ptr<Observer>& sender,
        QVCompletion<> completion) override;
    void removeFeedObjectFromBookmarksWithContentObjectSenderCompletion(
        const std::shared_ptr<QVFeedObject>& feedObject,
        const std::shared_ptr<QVBaseObject>& contentObject, const std::shared_ptr<Observer>& sender,
        QVCompletion<> completion) override;
    void addBookmarksObserver(const std::shared_ptr<Observer>& observer) override;
    void removeBookmarksObserver(const std::shared_ptr<Observer>& observer) override;

    void fetchInitialContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchCurrentContentChunkWithCompletion(ContentCompletion completion) override;
    void fetchNextContentChunkWithCompletion(ContentCompletion completion) override;
    std::optional<ContentObjects> currentContentChunk() const override;
    // By unique id.
    size_t indexOfContentObject(const std::shared_ptr<QVBaseObject>& object) const override;
    bool canFetchNextContentChunk() const override;
    // Forgets every list and the changes under way, whose answers then change nothing; the
    // observers stay. Run at sign-out.
    void reset() override;

private:
    // The list of the type, made empty on first use; "all" for none.
    const std::shared_ptr<QVBookmarksTypeList>&
    bookmarksWithType(const std::optional<std::string>& type);
    // The lists a bookmark of the object's type belongs to: its type's, then all bookmarks'.
    std::vector<std::shared_ptr<QVBookmarksTypeList>> listsOf(const QVFeedObject& feedObject);
    void addBookmarkToBookmarks(const std::shared_ptr<QVFeedObject>& bookmark);
    void removeBookmarkFromBookmarks(const std::shared_ptr<QVFeedObject>& bookmark);
    void shiftNextPageOffsetsBy(const QVFeedObject& feedObject, int64_t delta);
    std::shared_ptr<QVBaseObject> cachedContentObjectForFeedObject(const QVFeedObject& feedObject);
    void bookmarkChanged(const std::shared_ptr<QVFeedObject>& feedObject,
                         const std::shared_ptr<QVBaseObject>& contentObject,
                         const std::shared_ptr<Observer>& sender);
    // Writes both to the object cache, the reference first.
    void cacheBoth(const std::shared_ptr<QVFeedObject>& feedObject,
                   const std::shared_ptr<QVBaseObject>& contentObject);
    // A number for a new change of the item; an answer acts only while it is the item's last.
    uint64_t beginChange(const QVFeedObject& feedObject);
    bool isLastChange(const QVFeedObject& feedObject, uint64_t change) const;

    std::optional<std::string> bookmarkType_;
    std::map<std::string, std::shared_ptr<QVBookmarksTypeList>> bookmarksDictionary_;
    std::vector<std::shared_ptr<Observer>> observers_;
    std::map<std::optional<std::string>, uint64_t> lastChanges_;
    uint64_t changeCount_ = 0;
    QVSignOutObserver signOut_{[this] { reset(); }};
};
