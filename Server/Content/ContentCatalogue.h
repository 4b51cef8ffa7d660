#pragma once

#include "Server/Content/ContentItem.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

// The content of the sample world, read-only once built: items by id and by slug, and the
// sequence of blocks the home feed is paged through.
class ContentCatalogue {
public:
    struct FeedBlock {
        std::string type;
        // Catalogue item ids, or profile ids for a "PROFILE" block.
        std::vector<std::string> itemIDs;
        std::optional<std::string> title;
    };

    void add(ContentItem item);
    void addFeedBlock(FeedBlock block);

    const ContentItem* find(const std::string& uniqueID) const;
    // A slug as the site's paths give it ("investment-news/some-title-12").
    const ContentItem* findBySlug(const std::string& slug) const;
    std::vector<const ContentItem*> ofType(const std::string& type) const;
    // Items of `type` (every type when empty) whose text holds every word of `query`, in
    // catalogue order.
    std::vector<const ContentItem*> search(const std::string& query, const std::string& type) const;
    const std::vector<FeedBlock>& feedBlocks() const { return feedBlocks_; }

private:
    std::vector<ContentItem> items_;
    std::unordered_map<std::string, size_t> byID_;
    std::unordered_map<std::string, size_t> bySlug_;
    std::vector<FeedBlock> feedBlocks_;
};

} // namespace server
