#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVCoalescedChunkFetch.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentChunkSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBookmarkType;
class QVBookmarksService;
class QVCacheService;
class QVFeedObject;
class QVPaging;

// The bookmarks of one type, or of every type: paged from the server with requests of its own,
// one at a time (QVCoalescedChunkFetch), and kept in the object cache under "bookmarks_<type in
// lower case>" or "bookmarks_all". An entry is told apart by its unique id, and a list takes no
// second entry of one id but those the server repeats within one page. On the main queue.
class QVBookmarksTypeList final
    : public QVContentChunkSource<std::vector<std::shared_ptr<QVFeedObject>>>,
      public std::enable_shared_from_this<QVBookmarksTypeList> {
public:
    using Bookmarks = std::vector<std::shared_ptr<QVFeedObject>>;
    using BookmarkTypes = std::vector<std::shared_ptr<QVBookmarkType>>;
    using Completion = QVCoalescedChunkFetch<Bookmarks>::Completion;

    QVBookmarksTypeList(std::optional<std::string> type,
                        std::shared_ptr<QVBookmarksService> bookmarksService,
                        std::shared_ptr<QVCacheService> cacheService);

    const Bookmarks& bookmarks() const { return bookmarks_; }
    // The bookmark types of the last first page that arrived.
    const BookmarkTypes& bookmarkTypes() const { return bookmarkTypes_; }
    // Whether the server has no further page; false before any page.
    bool isOnLastPage() const;

    // The first page, which replaces the list; the completion receives the list.
    void fetchFirstPage(Completion completion) { chunks_.fetchFirstChunk(std::move(completion)); }
    // The entries of the next page that the list did not hold, appended; the completion receives
    // them.
    void fetchNextPage(Completion completion) { chunks_.fetchNextChunk(std::move(completion)); }
    // Replaces the list with the cached one (empty when none is cached), newest first.
    void readCachedBookmarks(std::function<void()> done);
    // Appends the bookmark unless an entry of its id is there, sorts newest first and adds it to
    // the cached list, which stores it in the object cache too.
    void addBookmark(const std::shared_ptr<QVFeedObject>& bookmark);
    // Removes every entry of its id, here and from the cached list.
    void removeBookmark(const std::shared_ptr<QVFeedObject>& bookmark);
    // Keeps the next page aligned with the server's list after one entry came or went there.
    void shiftNextPageOffsetBy(int64_t delta);

    void requestFirstChunk(Reply reply) override;
    void requestNextChunk(Reply reply) override;
    QVNextChunkStep nextChunkStep() const override;
    Outcome joinedFirstChunkOutcome() const override { return {bookmarks_, error_}; }

private:
    void requestPage(Reply reply, bool first);
    Outcome applyFirstPage(std::optional<BookmarkTypes> types, std::optional<Bookmarks> page,
                           std::shared_ptr<QVPaging> paging, std::optional<QVError> error);
    Outcome applyNextPage(std::optional<Bookmarks> page, std::shared_ptr<QVPaging> paging,
                          std::optional<QVError> error);
    // Makes the answer's paging the cursor; it asks for pages of the size asked this time.
    void adoptPaging(std::shared_ptr<QVPaging> paging, int64_t limit);
    void sortNewestFirst();

    std::optional<std::string> type_;
    std::string listIdentifier_;
    std::shared_ptr<QVBookmarksService> bookmarksService_;
    std::shared_ptr<QVCacheService> cacheService_;
    Bookmarks bookmarks_;
    BookmarkTypes bookmarkTypes_;
    // The cursor of the next request; an answer's once `answered_`.
    std::shared_ptr<QVPaging> paging_;
    bool answered_ = false;
    std::optional<QVError> error_;
    QVCoalescedChunkFetch<Bookmarks> chunks_{*this};
};
