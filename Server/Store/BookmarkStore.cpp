/*
 * Stores bookmarks as rows owned by a profile and turns them back into `Bookmark` values through
 * one shared column list and one row reader. Adding looks for an existing row and inserts in the
 * same transaction, so a repeated request gets the first bookmark back. Reading goes either page
 * by page or all at once, keyed by item.
 */
#include "Server/Store/BookmarkStore.h"

#include "Server/Core/ServerTime.h"
#include "Server/Security/SecureRandom.h"
#include "Server/Store/ServerDatabase.h"

namespace server {

namespace {

BookmarkStore::Bookmark bookmarkFrom(const DatabaseRow& row) {
    return {row.text(0), row.text(1), row.text(2), row.integer(3)};
}

// The column order must match the indexes in `bookmarkFrom`, and the trailing space lets a WHERE
// clause follow directly.
constexpr const char* kBookmarkColumns =
    "SELECT bookmark_id, item_id, item_type, created FROM bookmarks ";

} // namespace

BookmarkStore::Bookmark BookmarkStore::add(const std::string& profileID, const std::string& itemID,
                                           const std::string& itemType) {
    std::optional<Bookmark> bookmark;
    database_.transaction([&] {
        auto existing = database_.queryOne(std::string(kBookmarkColumns) +
                                               "WHERE profile_id = ? AND item_id = ?",
                                           {profileID, itemID});
        // The earlier bookmark keeps its id, time and type, even when `itemType` now differs.
        if (existing) {
            bookmark = bookmarkFrom(*existing);
            return;
        }
        bookmark = Bookmark{"bm_" + SecureRandom::hex(8), itemID, itemType, ServerTime::now()};
        database_.execute("INSERT INTO bookmarks (bookmark_id, profile_id, item_id, item_type, "
                          "created) VALUES (?, ?, ?, ?, ?)",
                          {bookmark->bookmarkID, profileID, itemID, itemType, bookmark->created});
    });
    return *bookmark;
}

bool BookmarkStore::remove(const std::string& profileID, const std::string& bookmarkID) {
    bool removed = false;
    database_.transaction([&] {
        // Matching the profile as well keeps a member from removing someone else's bookmark by its
        // id.
        database_.execute("DELETE FROM bookmarks WHERE profile_id = ? AND bookmark_id = ?",
                          {profileID, bookmarkID});
        // The change count belongs to the latest statement, so it is read before the transaction
        // ends and another statement can replace it.
        removed = database_.changes() > 0;
    });
    return removed;
}

std::vector<BookmarkStore::Bookmark> BookmarkStore::page(const std::string& profileID,
                                                         const std::optional<std::string>& itemType,
                                                         int64_t offset, int64_t limit) {
    std::vector<Bookmark> bookmarks;
    // The id settles the order of bookmarks made at the same time; without it, rows could repeat
    // or go missing between pages. An offset of 20 with a limit of 10 gives the 21st to 30th.
    auto rows = itemType ? database_.query(std::string(kBookmarkColumns) +
                                               "WHERE profile_id = ? AND item_type = ? ORDER BY "
                                               "created DESC, bookmark_id LIMIT ? OFFSET ?",
                                           {profileID, *itemType, limit, offset})
                         : database_.query(std::string(kBookmarkColumns) +
                                               "WHERE profile_id = ? ORDER BY created DESC, "
                                               "bookmark_id LIMIT ? OFFSET ?",
                                           {profileID, limit, offset});
    for (const auto& row : rows)
        bookmarks.push_back(bookmarkFrom(row));
    return bookmarks;
}

std::unordered_map<std::string, BookmarkStore::Bookmark>
BookmarkStore::byItem(const std::string& profileID) {
    std::unordered_map<std::string, Bookmark> bookmarks;
    for (const auto& row :
         database_.query(std::string(kBookmarkColumns) + "WHERE profile_id = ?", {profileID})) {
        auto bookmark = bookmarkFrom(row);
        // The map's pair builds its key before its value, so the item id is copied before the
        // bookmark is moved from.
        bookmarks.emplace(bookmark.itemID, std::move(bookmark));
    }
    return bookmarks;
}

} // namespace server
