#pragma once

#include <optional>
#include <string>
#include <unordered_set>

namespace server {

class ServerDatabase;

// Downvotes and reports. Either takes the item out of that member's feed.
class OpinionStore {
public:
    static constexpr const char* kDislike = "dislike";
    static constexpr const char* kReport = "report";

    explicit OpinionStore(ServerDatabase& database) : database_(database) {}

    // A second report of the same item replaces the comment of the first.
    void record(const std::string& profileID, const std::string& itemID, const std::string& kind,
                const std::optional<std::string>& comment);
    std::unordered_set<std::string> hiddenItems(const std::string& profileID);

private:
    ServerDatabase& database_;
};

} // namespace server
