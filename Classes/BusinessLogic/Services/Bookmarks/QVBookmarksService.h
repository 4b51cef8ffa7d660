#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBookmarkInfo;
class QVBookmarkType;
class QVFeedObject;
class QVPaging;

inline constexpr const char* QVBookmarksServiceErrorDomain = "com.quovana.bookmarksservice";
// A removal without a bookmark id.
inline constexpr int64_t kQVBookmarksServiceNoBookmarkInfoError = -1;
// A removal of a bookmark the server does not know.
inline constexpr int64_t kQVBookmarksServiceNotFoundError = -30000;

// The member's bookmarks on the server: pages of one bookmark type, adding and removing. A newer
// add or removal of the same item cancels the one still running (its completion receives -999);
// those of different items never touch each other.
class QVBookmarksService {
public:
    using BookmarkTypes = std::vector<std::shared_ptr<QVBookmarkType>>;
    using Items = std::vector<std::shared_ptr<QVFeedObject>>;
    // The bookmark types the server offers, the page's items and its paging (the answer's "from"
    // and "count"; its limit is 0); none of them after a failure.
    using FetchCompletion =
        QVCompletion<std::optional<BookmarkTypes>, std::optional<Items>, std::shared_ptr<QVPaging>>;

    virtual ~QVBookmarksService() = default;

    // `filter` is a bookmark type's identifier; none for all bookmarks.
    virtual void
    fetchBookmarksWithFilterFromLimitCompletion(const std::optional<std::string>& filter,
                                                int64_t from, int64_t limit,
                                                FetchCompletion completion) = 0;
    // Receives the server's bookmark information.
    virtual void addObjectToBookmarksWithUniqueIDTypeCompletion(
        const std::optional<std::string>& uniqueID, const std::optional<std::string>& type,
        QVCompletion<std::shared_ptr<QVBookmarkInfo>> completion) = 0;
    // Without a bookmark id it fails at once, on the caller's thread, with
    // kQVBookmarksServiceNoBookmarkInfoError.
    virtual void
    removeObjectFromBookmarksWithBookmarkIDCompletion(const std::optional<std::string>& bookmarkID,
                                                      QVCompletion<> completion) = 0;
};
