#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentStorage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVFeedBlock;
class QVSearchTerm;

// The results of the member's current search term: its blocks, people first, and as content list
// every block's results, block after block. A search is one request; there is no next page.
class QVSearchMainStorageService : public QVContentStorage {
public:
    using Blocks = std::vector<std::shared_ptr<QVFeedBlock>>;
    using Terms = std::vector<std::shared_ptr<QVSearchTerm>>;
    using BlocksCompletion = QVCompletion<std::optional<Blocks>>;

    // Searches the term; the results stay until a newer search succeeds.
    virtual void fetchInitialSearchBlocksWithCompletion(BlocksCompletion completion) = 0;
    virtual void fetchCurrentSearchBlocksWithCompletion(BlocksCompletion completion) = 0;
    // Answers none at once.
    virtual void fetchNextSearchBlocksWithCompletion(BlocksCompletion completion) = 0;
    virtual void
    fetchSearchSuggestionsWithTextCompletion(const std::string& text,
                                             QVCompletion<std::optional<Terms>> completion) = 0;
    virtual Terms lastSearches() = 0;
    virtual std::shared_ptr<QVSearchTerm> searchTerm() const = 0;
    virtual void setSearchTerm(std::shared_ptr<QVSearchTerm> searchTerm) = 0;
};
