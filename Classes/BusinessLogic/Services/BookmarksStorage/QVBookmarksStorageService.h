#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentStorage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBookmarkType;
class QVBookmarksStorageServiceObserver;
class QVFeedObject;

inline constexpr const char* QVBookmarksStorageServiceErrorDomain =
    "com.quovana.bookmarksstorageservice";
// A removal of an object without a bookmark id.
inline constexpr int64_t kQVBookmarksStorageServiceNoBookmarkInfoError = -1;

// The member's bookmarks as one list per bookmark type and one for all of them. The chunk
// operations address the list of the type last asked for (none: all bookmarks). Adding and
// removing are optimistic: the objects, the lists, the cache and the observers change at once,
// and the change is undone when the server refuses it.
class QVBookmarksStorageService : public QVContentStorage {
public:
    using Bookmarks = std::vector<std::shared_ptr<QVFeedObject>>;
    using BookmarkTypes = std::vector<std::shared_ptr<QVBookmarkType>>;
    using BookmarksCompletion = QVCompletion<std::optional<Bookmarks>>;
    // Whether that was the last page, the bookmark types the server offers, the list.
    using InitialCompletion =
        QVCompletion<bool, std::optional<BookmarkTypes>, std::optional<Bookmarks>>;
    // Whether that was the last page, the bookmarks that were new to the list.
    using NextCompletion = QVCompletion<bool, std::optional<Bookmarks>>;
    using Observer = QVBookmarksStorageServiceObserver;

    virtual void fetchInitialContentChunkWithTypeCompletion(const std::optional<std::string>& type,
                                                            InitialCompletion completion) = 0;
    // The type's cached list, newest first.
    virtual void fetchCurrentContentChunkWithTypeCompletion(const std::optional<std::string>& type,
                                                            BookmarksCompletion completion) = 0;
    virtual void fetchNextContentChunkWithTypeCompletion(const std::optional<std::string>& type,
                                                         NextCompletion completion) = 0;
    // `contentObject` is the full object of the reference, when the caller has it; `sender`, when
    // it is an observer, hears nothing of its own change.
    virtual void addFeedObjectToBookmarksWithContentObjectSenderCompletion(
        const std::shared_ptr<QVFeedObject>& feedObject,
        const std::shared_ptr<QVBaseObject>& contentObject, const std::shared_ptr<Observer>& sender,
        QVCompletion<> completion) = 0;
    virtual void removeFeedObjectFromBookmarksWithContentObjectSenderCompletion(
        const std::shared_ptr<QVFeedObject>& feedObject,
        const std::shared_ptr<QVBaseObject>& contentObject, const std::shared_ptr<Observer>& sender,
        QVCompletion<> completion) = 0;
    // Observers are held until removed and told in the order they were added.
    virtual void addBookmarksObserver(const std::shared_ptr<Observer>& observer) = 0;
    virtual void removeBookmarksObserver(const std::shared_ptr<Observer>& observer) = 0;
};
