#pragma once

#include "Classes/BusinessLogic/Models/Paging/QVFeedPaging.h"
#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <optional>
#include <vector>

class QVFeedBlock;

// The home feed's pages of blocks, by sequence number.
class QVFeedService {
public:
    using Blocks = std::vector<std::shared_ptr<QVFeedBlock>>;
    // The blocks and the paging of the answer (both none after a failure), and whether the first
    // page was asked for.
    using FeedCompletion = QVCompletion<std::optional<Blocks>, std::optional<QVFeedPaging>, bool>;

    virtual ~QVFeedService() = default;

    // The page after the paging's sequence number; the first page for 0.
    virtual void feedWithPagingCompletion(const QVFeedPaging& paging,
                                          FeedCompletion completion) = 0;
    // Asks the server for its test stream instead of the member's.
    virtual void setTestMode(bool testMode) = 0;
};
