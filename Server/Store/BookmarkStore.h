#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

class ServerDatabase;

// The items each member has bookmarked.
class BookmarkStore {
public:
    struct Bookmark {
        std::string bookmarkID;
        std::string itemID;
        std::string itemType;
        int64_t created = 0;
    };

    explicit BookmarkStore(ServerDatabase& database) : database_(database) {}

    // Bookmarking an item twice gives back the first bookmark.
    Bookmark add(const std::string& profileID, const std::string& itemID,
                 const std::string& itemType);
    // False when the member has no bookmark of that id.
    bool remove(const std::string& profileID, const std::string& bookmarkID);
    // Newest first; every type when `itemType` is empty.
    std::vector<Bookmark> page(const std::string& profileID,
                               const std::optional<std::string>& itemType, int64_t offset,
                               int64_t limit);
    std::unordered_map<std::string, Bookmark> byItem(const std::string& profileID);

private:
    ServerDatabase& database_;
};

} // namespace server
