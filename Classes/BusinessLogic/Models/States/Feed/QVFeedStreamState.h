#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QVFeedBlock;

// Where the home feed's stream stands between requests.
class QVFeedStreamState {
public:
    using Blocks = std::vector<std::shared_ptr<QVFeedBlock>>;

    // Every block since the last first-page or cached answer, in server order.
    Blocks feedBlocks;
    // The latest stream answer's blocks; none while a stream request runs.
    std::optional<Blocks> currentPageFeedBlocks;
    // The next build replaces the whole list (first page, cached feed) instead of appending.
    bool needsReload = false;
    // A refresh started from the new-posts popup hides the refresh control when it answers.
    bool needsHidePullToRefresh = false;
    uint64_t pageIndex = 0;
};
