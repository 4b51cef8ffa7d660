#pragma once

#include "Classes/BusinessLogic/Services/ContentStorage/QVContentStorage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVFeedBlock;

// The home feed: the blocks loaded so far, and as content list their feed objects, block after
// block. The blocks are kept in the object cache under the list identifier "feed".
class QVFeedStorageService : public QVContentStorage {
public:
    using Blocks = std::vector<std::shared_ptr<QVFeedBlock>>;
    using BlocksCompletion = QVCompletion<std::optional<Blocks>>;

    // The first page, which replaces the blocks; the completion receives all blocks.
    virtual void fetchInitialFeedBlocksWithCompletion(BlocksCompletion completion) = 0;
    // The blocks in memory, at once; otherwise the cached ones (none when nothing is cached).
    virtual void fetchCurrentFeedBlocksWithCompletion(BlocksCompletion completion) = 0;
    // The page after the last one, appended; the completion receives the new blocks.
    virtual void fetchNextFeedBlocksWithCompletion(BlocksCompletion completion) = 0;
    // Drops the object from every block, and blocks left empty from the feed.
    virtual void removeObjectWithUniqueID(const std::string& uniqueID) = 0;
};
