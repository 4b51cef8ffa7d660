/*
 * Turns the page answers of the bookmarks service into one list in memory, and writes arriving
 * pages and local changes to the cached list as well. Both kinds of request go through
 * requestPage; the answer comes back through applyFirstPage, which replaces the list, or
 * applyNextPage, which extends it. paging_ and answered_ form the cursor together: an offset of 0
 * means the end of the list only once an answer has set it. Adding or removing a bookmark leaves
 * the cursor alone, so shiftNextPageOffsetBy has to be called for that.
 */
#include "Classes/BusinessLogic/Services/BookmarksStorage/QVBookmarksTypeList.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkType.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Services/Bookmarks/QVBookmarksService.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/BusinessLogic/Services/ContentStorage/QVContentObjects.h"
#include "Platform/Foundation/StringUtils.h"

#include <algorithm>
#include <set>

namespace {

// Types that differ only in case share one cached list: "Video" and "video" both give
// "bookmarks_video".
std::string listIdentifierForType(const std::optional<std::string>& type) {
    return "bookmarks_" + (type ? platform::lowercaseString(*type) : std::string("all"));
}

bool holds(const QVBookmarksTypeList::Bookmarks& bookmarks, const std::optional<std::string>& id) {
    return std::any_of(bookmarks.begin(), bookmarks.end(),
                       [&](const auto& entry) { return entry->uniqueID == id; });
}

} // namespace

// The identifier is built from type_, not from the parameter, which has been moved from by then.
// This relies on type_ being declared before listIdentifier_.
QVBookmarksTypeList::QVBookmarksTypeList(std::optional<std::string> type,
                                         std::shared_ptr<QVBookmarksService> bookmarksService,
                                         std::shared_ptr<QVCacheService> cacheService)
    : type_(std::move(type)), listIdentifier_(listIdentifierForType(type_)),
      bookmarksService_(std::move(bookmarksService)), cacheService_(std::move(cacheService)) {}

bool QVBookmarksTypeList::isOnLastPage() const {
    if (!paging_) return false;
    return paging_->isLastPage() || (answered_ && paging_->from == 0);
}

// Leaves the cursor untouched, so cached entries do not count as a fetched page. `done` runs even
// if the list was destroyed in the meantime.
void QVBookmarksTypeList::readCachedBookmarks(std::function<void()> done) {
    cacheService_->fetchCachedObjectsForObjectsListWithIdentifierWithCompletionBlock(
        listIdentifier_, [weak = weak_from_this(), done = std::move(done)](auto cached) {
            if (auto self = weak.lock()) {
                self->bookmarks_.clear();
                if (cached)
                    self->bookmarks_ = QVContentObjects::objectsOfClass<QVFeedObject>(*cached);
                // addBookmark appends to the cached list without sorting it, so the stored order
                // may differ from the order by date.
                self->sortNewestFirst();
            }
            done();
        });
}

void QVBookmarksTypeList::addBookmark(const std::shared_ptr<QVFeedObject>& bookmark) {
    if (!holds(bookmarks_, bookmark->uniqueID)) bookmarks_.push_back(bookmark);
    sortNewestFirst();
    // Runs for a bookmark already in the list too, so its stored object is written again.
    cacheService_->addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(listIdentifier_,
                                                                               {bookmark}, nullptr);
}

void QVBookmarksTypeList::removeBookmark(const std::shared_ptr<QVFeedObject>& bookmark) {
    std::erase_if(bookmarks_,
                  [&](const auto& entry) { return entry->uniqueID == bookmark->uniqueID; });
    cacheService_->removeObjectFromListWithIdentifierObjectCompletionBlock(listIdentifier_,
                                                                           bookmark, nullptr);
}

// With a next offset of 20, one removal (delta -1) gives 19, because the server's entry 20 has
// moved to 19 and would be skipped otherwise. One addition gives 21, which avoids fetching an
// entry twice.
void QVBookmarksTypeList::shiftNextPageOffsetBy(int64_t delta) {
    // A list read to its end stays complete.
    if (!paging_ || !answered_ || paging_->from == 0) return;
    paging_->from = std::max<int64_t>(paging_->from + delta, 0);
}

// A fresh cursor drops the old offset at once, while the old entries stay until a page arrives. If
// the request fails, answered_ stays false and nextChunkStep() asks for the first page again.
void QVBookmarksTypeList::requestFirstChunk(Reply reply) {
    paging_ = std::make_shared<QVPaging>();
    answered_ = false;
    requestPage(std::move(reply), true);
}

// Needs paging_ to be set, as requestPage reads it unchecked; nextChunkStep() gives NextChunk only
// when it is.
void QVBookmarksTypeList::requestNextChunk(Reply reply) {
    requestPage(std::move(reply), false);
}

QVNextChunkStep QVBookmarksTypeList::nextChunkStep() const {
    if (!paging_ || !answered_) return QVNextChunkStep::FirstChunk;
    if (paging_->from == 0) return QVNextChunkStep::LastChunk;
    return QVNextChunkStep::NextChunk;
}

void QVBookmarksTypeList::requestPage(Reply reply, bool first) {
    // Copied so that the answer's handler knows the size this request asked for, whatever paging_
    // points to by then.
    const int64_t limit = paging_->limit;
    bookmarksService_->fetchBookmarksWithFilterFromLimitCompletion(
        type_, paging_->from, limit,
        [weak = weak_from_this(), reply = std::move(reply), first,
         limit](auto types, auto page, std::shared_ptr<QVPaging> paging, auto error) {
            auto self = weak.lock();
            // The reply is dropped here: chunks_ is a member of the list and is gone with it.
            if (!self) return;
            if (first) {
                reply(self->applyFirstPage(std::move(types), std::move(page), paging,
                                           std::move(error)));
                return;
            }
            if (paging) paging->limit = limit;
            reply(self->applyNextPage(std::move(page), std::move(paging), std::move(error)));
        });
}

QVBookmarksTypeList::Outcome QVBookmarksTypeList::applyFirstPage(std::optional<BookmarkTypes> types,
                                                                 std::optional<Bookmarks> page,
                                                                 std::shared_ptr<QVPaging> paging,
                                                                 std::optional<QVError> error) {
    // A failure keeps the old entries, types and cached list. The error is stored because
    // joinedFirstChunkOutcome() hands it out later, until a first page succeeds.
    if (error) {
        error_ = error;
        return {std::nullopt, std::move(error)};
    }
    const int64_t limit = paging_->limit;
    // An answer without a page counts as an empty one, and the cached list is emptied with it.
    bookmarks_ = page.value_or(Bookmarks());
    cacheService_->cacheObjectsForObjectsListWithIdentifierObjectsCompletionBlock(
        listIdentifier_, QVContentObjects::baseObjects(bookmarks_), nullptr);
    bookmarkTypes_ = types.value_or(BookmarkTypes());
    adoptPaging(std::move(paging), limit);
    error_.reset();
    return {bookmarks_, std::nullopt};
}

QVBookmarksTypeList::Outcome QVBookmarksTypeList::applyNextPage(std::optional<Bookmarks> page,
                                                                std::shared_ptr<QVPaging> paging,
                                                                std::optional<QVError> error) {
    // A failed page leaves the cursor where it was, so the next call asks for it again.
    if (error) return {Bookmarks(), std::move(error)};
    // Compared with the list only, not with the entries already picked: a list of a, b and a page
    // of b, c, c give c, c.
    Bookmarks fresh;
    for (const auto& entry : page.value_or(Bookmarks())) {
        if (!holds(bookmarks_, entry->uniqueID)) fresh.push_back(entry);
    }
    if (!fresh.empty()) {
        bookmarks_.insert(bookmarks_.end(), fresh.begin(), fresh.end());
        cacheService_->addObjectsToObjectsListWithIdentifierObjectsCompletionBlock(
            listIdentifier_, QVContentObjects::baseObjects(fresh), nullptr);
        adoptPaging(std::move(paging), paging_->limit);
    }
    return {std::move(fresh), std::nullopt};
}

// The page size comes from the caller and overwrites the one in the answer, so it stays the same
// from page to page.
void QVBookmarksTypeList::adoptPaging(std::shared_ptr<QVPaging> paging, int64_t limit) {
    paging_ = paging ? std::move(paging) : std::make_shared<QVPaging>();
    paging_->limit = limit;
    answered_ = true;
}

// An empty optional compares less than any date, so entries without a date go last: 5, none, 9
// becomes 9, 5, none. The stable sort keeps entries of equal date in their previous order.
void QVBookmarksTypeList::sortNewestFirst() {
    auto created = [](const std::shared_ptr<QVFeedObject>& entry) {
        return entry->bookmarkInfo ? entry->bookmarkInfo->createdDate : std::nullopt;
    };
    std::stable_sort(bookmarks_.begin(), bookmarks_.end(),
                     [&](const auto& lhs, const auto& rhs) { return created(lhs) > created(rhs); });
}
