/*
 * Stores the items in one vector, in the order they were added, and finds them through two hash
 * maps that hold positions in it. Lookups, type lists and searches hand out pointers into the
 * vector, so adding has to be finished before a result is kept: a later add may reallocate and
 * leave it dangling.
 */
#include "Server/Content/ContentCatalogue.h"

#include "Platform/Foundation/StringUtils.h"

#include <sstream>

namespace server {

// The position is the size before the push, and both keys are read before the move. A repeated id
// or slug leads to the later item, though the earlier one is still listed.
void ContentCatalogue::add(ContentItem item) {
    byID_[item.uniqueID] = items_.size();
    bySlug_[item.slug] = items_.size();
    items_.push_back(std::move(item));
}

void ContentCatalogue::addFeedBlock(FeedBlock block) {
    feedBlocks_.push_back(std::move(block));
}

const ContentItem* ContentCatalogue::find(const std::string& uniqueID) const {
    auto found = byID_.find(uniqueID);
    return found == byID_.end() ? nullptr : &items_[found->second];
}

const ContentItem* ContentCatalogue::findBySlug(const std::string& slug) const {
    auto found = bySlug_.find(slug);
    return found == bySlug_.end() ? nullptr : &items_[found->second];
}

std::vector<const ContentItem*> ContentCatalogue::ofType(const std::string& type) const {
    std::vector<const ContentItem*> items;
    for (const auto& item : items_)
        if (item.type == type) items.push_back(&item);
    return items;
}

std::vector<const ContentItem*> ContentCatalogue::search(const std::string& query,
                                                         const std::string& type) const {
    std::vector<std::string> words;
    std::istringstream stream(platform::lowercasedASCII(query));
    for (std::string word; stream >> word;)
        words.push_back(word);
    std::vector<const ContentItem*> found;
    if (words.empty()) return found;
    for (const auto& item : items_) {
        if (!type.empty() && item.type != type) continue;
        bool matches = true;
        // Words match as substrings in any order, so "vest" finds "investment".
        for (const auto& word : words)
            matches = matches && item.searchText.find(word) != std::string::npos;
        if (matches) found.push_back(&item);
    }
    return found;
}

} // namespace server
