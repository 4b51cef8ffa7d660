#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentStorage.h"

#include <memory>
#include <optional>
#include <vector>

class QVFeedBlock;
class QVSearchTerm;

// All results of one block kind for one query (the term's text and filter), page by page; its
// content list holds every block's results, block after block.
class QVSearchDetailsStorageService : public QVContentStorage {
public:
    using Blocks = std::vector<std::shared_ptr<QVFeedBlock>>;
    using BlocksCompletion = QVCompletion<std::optional<Blocks>>;

    // The first page, which replaces the blocks; the completion receives all blocks.
    virtual void fetchInitialSearchBlocksWithCompletion(BlocksCompletion completion) = 0;
    virtual void fetchCurrentSearchBlocksWithCompletion(BlocksCompletion completion) = 0;
    // The page after the last one, appended; the completion receives its blocks.
    virtual void fetchNextSearchBlocksWithCompletion(BlocksCompletion completion) = 0;
    virtual std::shared_ptr<QVSearchTerm> searchTerm() const = 0;
    // The blocks of the earlier term stay until the new term's first page arrives.
    virtual void setSearchTerm(std::shared_ptr<QVSearchTerm> searchTerm) = 0;
};
