#pragma once

#include "Platform/Device/PhotoAssetFetchResult.h"

#include <cstdint>
#include <set>

namespace platform {

// What a library change did to one fetch: the result before and after, the removed indexes (of
// the result before), the inserted and changed ones (of the result after), and whether assets
// that stayed changed their order.
struct PhotoFetchResultChangeDetails {
    PhotoAssetFetchResult fetchResultBeforeChanges;
    PhotoAssetFetchResult fetchResultAfterChanges;
    std::set<int64_t> removedIndexes;
    std::set<int64_t> insertedIndexes;
    std::set<int64_t> changedIndexes;
    bool hasIncrementalChanges = true;
    bool hasMoves = false;
};

} // namespace platform
