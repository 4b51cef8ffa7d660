#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVFeedBlock;
class QVPaging;
class QVSearchTerm;

// Search on the server: results of a term in blocks of one kind each (search blocks only),
// suggestions while the member types, and the member's last five search terms on the device.
class QVSearchService {
public:
    using Blocks = std::vector<std::shared_ptr<QVFeedBlock>>;
    using Terms = std::vector<std::shared_ptr<QVSearchTerm>>;
    using BlocksCompletion = QVCompletion<std::optional<Blocks>>;
    // The page's blocks and a paging whose `from` is the offset of the next page.
    using PageCompletion = QVCompletion<std::optional<Blocks>, std::shared_ptr<QVPaging>>;

    virtual ~QVSearchService() = default;

    // Newest first; terms come back without their filter.
    virtual Terms lastSearches() = 0;
    // At sign-out: the next member starts without them.
    virtual void removeLastSearches() = 0;
    // Keeps the term among the last searches first, whatever the outcome. The people block, when
    // there is one, comes first; the others keep the server's order.
    virtual void
    fetchSearchResultsWithSearchTermCompletion(const std::shared_ptr<QVSearchTerm>& term,
                                               BlocksCompletion completion) = 0;
    virtual void
    fetchSearchSuggestionsWithTextCompletion(const std::string& text,
                                             QVCompletion<std::optional<Terms>> completion) = 0;
    // One page of the results of one block kind (the filter), in the server's order.
    virtual void fetchSearchResultsWithQueryFilterFromLimitCompletion(
        const std::optional<std::string>& query, const std::optional<std::string>& filter,
        int64_t from, int64_t limit, PageCompletion completion) = 0;
};
